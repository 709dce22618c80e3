#pragma once

#include "health/dayrating.h"

#include <QWidget>

class QToolButton;

namespace kk {

class Workspace;

// The day rating on the Meals page: three empty stars star1 to star3 with the filled
// stars star4 to star6 drawn over them as the score grows. Each star's hint explains the
// score; a click copies it. Hidden while "Отключить мотивирующие Звездочки" is on.
class DayStars : public QWidget {
    Q_OBJECT
public:
    explicit DayStars(Workspace& ws, QWidget* parent = nullptr);

    // check_stars: rates the open day and shows the result.
    void checkStars();
    const DayRating& rating() const { return m_rating; }

    QToolButton* star1 = nullptr;
    QToolButton* star2 = nullptr;
    QToolButton* star3 = nullptr;
    QToolButton* star4 = nullptr;
    QToolButton* star5 = nullptr;
    QToolButton* star6 = nullptr;

private:
    void starClick(const QToolButton* star);
    void applySettings();

    Workspace& m_ws;
    DayRating m_rating;
    bool m_hidden = false;
};

} // namespace kk
