#pragma once

#include "diary/diarycellrules.h"

#include <QPixmap>
#include <QStyledItemDelegate>

#include <functional>

namespace kk {

class GridModel;

// Draws the diary's cells (sgDrawCell): the shown texts of DiaryCellRules and the pictures
// for deleting an entry, its reminder and its animal-fat mark. Colours and bold rows come
// from the model's style.
class DiaryDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using LookFn = std::function<const DiaryLook&()>;
    DiaryDelegate(const GridModel* model, LookFn look, QObject* parent = nullptr);

    // Drawn for `ratio` device pixels a pixel (the screen's when not given), so it stays sharp.
    static QPixmap picture(DiaryPicture kind, int size, qreal ratio = 0);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    const GridModel* m_model;
    LookFn m_look;
};

} // namespace kk
