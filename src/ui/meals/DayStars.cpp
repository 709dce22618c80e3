/*
 * Shows the open day's rating on the Meals page as up to three gold stars. Six tool buttons share
 * three grid cells, a filled star over each empty one. checkStars shows as many filled stars as
 * rateDay gives for the day's norms, sums, water and workout. Workspace signals for profile,
 * settings, day and norm changes re-rate the day, and the noStars setting hides all six buttons
 * while it is on. A click on any star copies its hint to the clipboard.
 */
#include "ui/meals/DayStars.h"

#include "core/platform/clipboard.h"
#include "core/platform/prompts.h"
#include "session/workspace.h"
#include "ui/common/PaintedIcon.h"

#include <QGridLayout>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>

#include <cmath>

namespace kk {

namespace {

// Traces ten points alternating between an outer radius of 47% of size and an inner radius of 45%
// of that, starting at the top (angle -π/2) and stepping 36°. For size 22 this gives radii of
// about 10.3 and 4.65 px, with the centre 0.88 px below the middle. Empty stars get a transparent
// brush, so only the outline shows.
QIcon starIcon(bool filled, int size)
{
    return paintedIcon(QSizeF(size, size), [filled, size](QPainter& p) {
        QPainterPath star;
        const QPointF c(size / 2.0, size / 2.0 + size * 0.04);
        const qreal outer = size * 0.47, inner = outer * 0.45;
        for (int i = 0; i < 10; ++i) {
            const qreal a = M_PI / 5 * i - M_PI / 2;
            const qreal r = i % 2 ? inner : outer;
            const QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
            i ? star.lineTo(pt) : star.moveTo(pt);
        }
        star.closeSubpath();
        p.setPen(
            QPen(QColor(200, 140, 0), qMax(1.0, size / 16.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(filled ? QColor(255, 196, 30) : QColor(0, 0, 0, 0));
        p.drawPath(star);
    });
}

QToolButton* star(const char* name, bool filled, QWidget* parent)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setAutoRaise(true);
    b->setCursor(Qt::PointingHandCursor);
    // Example: a 16 px font height gives a 22 px star icon.
    const int size = parent->fontMetrics().height() + 6;
    b->setIcon(starIcon(filled, size));
    b->setIconSize(QSize(size, size));
    b->setAccessibleName(QStringLiteral("Оценка дня"));
    b->setStyleSheet(QStringLiteral("QToolButton { border: none; padding: 0px; background: transparent; }"));
    return b;
}

} // namespace

DayStars::DayStars(Workspace& ws, QWidget* parent) : QWidget(parent), m_ws(ws)
{
    setObjectName(QStringLiteral("DayStars"));
    star1 = star("star1", false, this);
    star2 = star("star2", false, this);
    star3 = star("star3", false, this);
    star4 = star("star4", true, this);
    star5 = star("star5", true, this);
    star6 = star("star6", true, this);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(0);
    QToolButton* empty[] = {star1, star2, star3};
    QToolButton* filled[] = {star4, star5, star6};
    for (int i = 0; i < 3; ++i) {
        // The filled star lies over the empty one in the same place.
        grid->addWidget(empty[i], 0, i);
        grid->addWidget(filled[i], 0, i);
        // The filled star stays hidden until checkStars decides how many to show.
        filled[i]->raise();
        filled[i]->hide();
    }
    for (QToolButton* b : {star1, star2, star3, star4, star5, star6})
        connect(b, &QToolButton::clicked, this, [this, b] { starClick(b); });

    connect(&ws, &Workspace::profileOpened, this, &DayStars::applySettings);
    connect(&ws, &Workspace::settingsChanged, this, &DayStars::applySettings);
    connect(&ws, &Workspace::dayEdited, this, &DayStars::checkStars);
    connect(&ws, &Workspace::dayChanged, this, &DayStars::checkStars);
    connect(&ws, &Workspace::normsChanged, this, &DayStars::checkStars);
    connect(&ws, &Workspace::profileClosed, this, &DayStars::checkStars);
    checkStars();
}

void DayStars::applySettings()
{
    const bool off = m_ws.settings().noStars;
    if (off) {
        for (QToolButton* b : {star1, star2, star3, star4, star5, star6})
            b->hide();
        m_hidden = true;
        return;
    }
    // Only the empty stars come back here; checkStars below decides which filled ones show.
    if (m_hidden) {
        for (QToolButton* b : {star1, star2, star3})
            b->show();
        m_hidden = false;
    }
    checkStars();
}

void DayStars::checkStars()
{
    // While stars are off the day is not rated, so m_rating keeps its last result.
    if (m_ws.settings().noStars)
        return;
    const DayDiary& diary = m_ws.dayDiary();
    const DayNorms& norms = diary.norms();
    const DaySums& sums = diary.summary().sums;
    RatingInput in;
    in.limit = norms.limit;
    in.proteinNorm = norms.protein;
    in.fatNorm = norms.fat;
    in.carbsNorm = norms.carbs;
    in.kcal = sums.kcal;
    in.protein = sums.protein;
    in.fat = sums.fat;
    in.carbs = sums.carbs;
    in.waterMl = diary.waterMl();
    in.workout = &diary.day().workout;
    m_rating = rateDay(in);
    const int stars = m_rating.stars();
    QToolButton* filled[] = {star4, star5, star6};
    // For example, with 2 stars, star4 and star5 show and star6 stays hidden.
    for (int i = 0; i < 3; ++i)
        filled[i]->setVisible(i < stars);
    for (QToolButton* b : {star1, star2, star3, star4, star5, star6})
        b->setToolTip(m_rating.hint);
}

void DayStars::starClick(const QToolButton* b)
{
    // checkStars gives all six stars the same hint, so any star copies the same rating text,
    // passed through ratingPlainText.
    m_ws.services().clipboard.setText(ratingPlainText(b->toolTip()));
    m_ws.services().prompts.message(QStringLiteral("Скопировано в буфер обмена (Ctrl+V для вставки)"));
}

} // namespace kk
