#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class QTableView;
class QWidget;

namespace kk {

class Workspace;

// The column widths of a grid as the program's own font needs them, shown scaled to the
// grid's font: a larger font widens the columns with their text. A column the user drags
// keeps its new width, counted back to the program's font; a stretching column keeps its
// own width for when it stops stretching.
class ScaledColumns : public QObject {
    Q_OBJECT
public:
    // `widths`: every column's width at the program's font. A grid drawn for a smaller
    // font than the program's gives a `sample` text that must fit in `sampleWidth` pixels.
    ScaledColumns(QTableView* grid, const QList<int>& widths, const QString& sample = QString(),
                  int sampleWidth = 0);

    // Widths at the program's font, from column 0 on.
    void setWidths(const QList<int>& widths);
    void setWidth(int column, int width);
    QList<int> widths() const { return m_widths; }
    // Which columns are hidden now.
    QList<bool> hidden() const;
    // Shown width / width at the program's font.
    double scale() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void apply(int column);
    void sectionResized(int column, int newSize);

    QTableView* m_grid;
    QList<int> m_widths;
    QString m_sample;
    int m_sampleWidth;
    bool m_applying = false;
};

// Grids of a window made or shown after the font was set take the program's font: the font
// of the main window, the first window up from `from` that has no parent, with its row height.
void followProgramFont(const QWidget* from, const QList<QTableView*>& grids);

// Ties a grid's widths to the open profile: `load` gives them at every log-in, `store`
// takes them (with the hidden columns) before every save.
void keepProfileWidths(ScaledColumns* columns, Workspace& ws, std::function<QList<int>()> load,
                       std::function<void(const QList<int>&, const QList<bool>&)> store);

} // namespace kk
