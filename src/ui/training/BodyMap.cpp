/*
 * Draws a front and a back figure side by side and fills the muscle regions of an exercise by
 * degree. Every shape is defined once in figure units, mostly as a left half that is mirrored
 * across x = 50, and viewTransform() maps those units into widget pixels for either view.
 * setMuscles() is the only writer of m_degrees; paintEvent(), describe(), degreeOf() and the
 * geometry queries regionPath() and samplePoint() all read the same region table, so a group
 * missing from kRegions is never stored or drawn.
 */
#include "ui/training/BodyMap.h"

#include <QPainter>
#include <QPalette>

#include <array>

namespace kk {

namespace {

// The figure is drawn in a box of kFigureWidth x kFigureHeight units, centred on x = 50.
constexpr qreal kFigureWidth = 100;
constexpr qreal kFigureHeight = 220;
constexpr qreal kGap = 16;        // between the two views, in units
constexpr int kLegendHeight = 22; // pixels

QPolygonF polygon(std::initializer_list<QPointF> points)
{
    return QPolygonF(QList<QPointF>(points));
}

// Reflects across the centre line, x becoming 100 - x: the arm corner (31, 41) becomes (69, 41).
QPolygonF mirrored(const QPolygonF& p)
{
    QPolygonF out;
    for (const QPointF& pt : p)
        out.append({kFigureWidth - pt.x(), pt.y()});
    return out;
}

// A shape on both sides of the body.
QPainterPath pair(const QPolygonF& left)
{
    // Each half is closed as its own subpath, so the pair fills as two separate shapes.
    QPainterPath path;
    path.addPolygon(left);
    path.closeSubpath();
    path.addPolygon(mirrored(left));
    path.closeSubpath();
    return path;
}

// The right ellipse mirrors only the centre; a left centre at x 14 gives a right one at x 86.
QPainterPath ellipsePair(QPointF leftCentre, qreal rx, qreal ry)
{
    QPainterPath path;
    path.addEllipse(leftCentre, rx, ry);
    path.addEllipse(QPointF(kFigureWidth - leftCentre.x(), leftCentre.y()), rx, ry);
    return path;
}

QPainterPath roundedRect(const QRectF& r, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    return path;
}

// The outline of the figure: head, neck, torso, arms and legs.
QPainterPath silhouette()
{
    // Parts are united one by one and simplified at the end, so overlapping pieces give a single
    // outline with no inner edges when stroked.
    QPainterPath body;
    body.addEllipse(QPointF(50, 17), 11, 14);
    body.addRect(QRectF(43, 28, 14, 12));
    QPainterPath torso;
    torso.addPolygon(polygon({{30, 40},
                              {70, 40},
                              {74, 48},
                              {67, 80},
                              {66, 106},
                              {62, 114},
                              {38, 114},
                              {34, 106},
                              {33, 80},
                              {26, 48}}));
    torso.closeSubpath();
    body = body.united(torso);
    const QPolygonF arm =
        polygon({{31, 41}, {21, 44}, {17, 58}, {15, 82}, {11, 112}, {19, 114}, {24, 86}, {29, 62}});
    body = body.united(pair(arm));
    body = body.united(ellipsePair({14, 119}, 4.5, 7));
    const QPolygonF leg = polygon({{36, 106},
                                   {50, 112},
                                   {49, 150},
                                   {47, 168},
                                   {47, 200},
                                   {45, 208},
                                   {36, 208},
                                   {34, 170},
                                   {32, 150},
                                   {31, 124}});
    body = body.united(pair(leg));
    body = body.united(ellipsePair({41, 210}, 7, 4));
    return body.simplified();
}

// group is UTF-8 text compared against QString group names through QString::fromUtf8.
struct Region {
    const char* group;
    bool front; // drawn on the front view
    bool back;  // drawn on the back view
};

// Each group and the views it shows on; shapes in shapeOf().
constexpr std::array<Region, 13> kRegions{{
    {"Трапеция", true, true},
    {"Плечи", true, true},
    {"Бицепс", true, false},
    {"Трицепс", false, true},
    {"Предплечье", true, true},
    {"Грудь", true, false},
    {"Спина", false, true},
    {"Пресс", true, false},
    {"Ягодицы", false, true},
    {"Бедра квадрицепс", true, false},
    {"Бедра бицепс", false, true},
    {"Голень", true, true},
    {"Шея", true, true},
}};

// Only "Трапеция" and "Голень" differ between the views; every other group returns the same shape
// for both, including "Бицепс" and "Трицепс", which kRegions places on opposite views. An unknown
// group gives an empty path.
QPainterPath shapeOf(const QString& group, bool back)
{
    if (group == QStringLiteral("Трапеция")) {
        if (!back)
            return pair(polygon({{44, 35}, {44, 40}, {32, 42}}));
        QPainterPath p;
        p.addPolygon(polygon({{50, 33}, {67, 43}, {50, 78}, {33, 43}}));
        p.closeSubpath();
        return p;
    }
    if (group == QStringLiteral("Плечи"))
        return ellipsePair({27, 50}, 7, 8);
    if (group == QStringLiteral("Бицепс") || group == QStringLiteral("Трицепс"))
        return pair(polygon({{21, 60}, {27, 61}, {24, 80}, {18, 80}}));
    if (group == QStringLiteral("Предплечье"))
        return pair(polygon({{18, 86}, {23, 87}, {18, 110}, {13, 109}}));
    if (group == QStringLiteral("Грудь")) {
        QPainterPath p = roundedRect({35, 45, 14, 19}, 5);
        p.addRoundedRect(QRectF(51, 45, 14, 19), 5, 5);
        return p;
    }
    if (group == QStringLiteral("Спина"))
        return pair(polygon({{33, 50}, {38, 60}, {46, 80}, {46, 104}, {37, 100}, {34, 80}}));
    if (group == QStringLiteral("Пресс"))
        return roundedRect({41, 68, 18, 36}, 4);
    if (group == QStringLiteral("Ягодицы"))
        return ellipsePair({42, 116}, 8, 9);
    if (group == QStringLiteral("Бедра квадрицепс"))
        return ellipsePair({41, 140}, 6.5, 19);
    if (group == QStringLiteral("Бедра бицепс"))
        return ellipsePair({41, 146}, 6, 17);
    if (group == QStringLiteral("Голень"))
        return back ? ellipsePair({41, 182}, 5, 13) : ellipsePair({41, 184}, 3.5, 12);
    if (group == QStringLiteral("Шея"))
        return roundedRect({45.5, 29, 9, 7}, 2);
    return {};
}

// A linear search over the table; nullptr for an unknown group, which setMuscles() and the
// geometry queries use to ignore it.
const Region* regionOf(const QString& group)
{
    for (const Region& r : kRegions)
        if (group == QString::fromUtf8(r.group))
            return &r;
    return nullptr;
}

// Per-channel linear blend: share 0 gives a, share 1 gives b; the result is always opaque.
QColor mix(const QColor& a, const QColor& b, qreal share)
{
    return QColor::fromRgbF(a.redF() * (1 - share) + b.redF() * share,
                            a.greenF() * (1 - share) + b.greenF() * share,
                            a.blueF() * (1 - share) + b.blueF() * share);
}

} // namespace

BodyMap::BodyMap(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("BodyMap"));
    setAccessibleName(QStringLiteral("Схема мышц"));
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(false);
    setSizePolicy(policy);
    // Sets the accessible description for the empty map before any muscles are given.
    describe();
}

void BodyMap::setMuscles(const QList<MuscleEntry>& muscles)
{
    m_degrees.clear();
    for (const MuscleEntry& m : muscles) {
        // Entries outside kMainDegree..kLightDegree or naming a group not in kRegions are dropped
        // here, so m_degrees never holds them.
        if (m.degree < kMainDegree || m.degree > kLightDegree || !regionOf(m.group))
            continue;
        // A missing group reads as 0, and a lower degree is stronger: a group given 3 and then 1
        // keeps 1, given 1 and then 2 keeps 1.
        const int had = m_degrees.value(m.group);
        if (had == 0 || m.degree < had)
            m_degrees.insert(m.group, m.degree);
    }
    describe();
    update();
}

void BodyMap::clear()
{
    setMuscles({});
}

// Any other degree, including 0, gives an invalid colour; paintEvent() only asks for stored
// degrees and the legend's 1 to 3.
QColor BodyMap::degreeColor(int degree)
{
    switch (degree) {
    case 1:
        return QColor(0xD3, 0x2F, 0x2F);
    case 2:
        return QColor(0xF5, 0x7C, 0x00);
    case 3:
        return QColor(0xF9, 0xD3, 0x6B);
    default:
        return {};
    }
}

QTransform BodyMap::viewTransform(bool back) const
{
    // Both views plus the gap span 216 units. The scale is the tighter of the width fit and the
    // height left after the legend and captions: a 240 x 280 widget with a 16-pixel font line
    // gives min(1.11, 1.09) = 1.09. The figure is then centred horizontally, with about 2 pixels
    // on each side. The 0.01 floor keeps the scale positive in a tiny widget.
    const qreal unitsWide = 2 * kFigureWidth + kGap;
    // The captions under the views keep a line of the font at any size.
    const qreal captionHeight = fontMetrics().height() + 2;
    const qreal scale = qMax<qreal>(
        0.01, qMin(width() / unitsWide, (height() - kLegendHeight - captionHeight) / kFigureHeight));
    const qreal left = (width() - unitsWide * scale) / 2;
    QTransform t;
    // Translation is applied after scaling, so a point maps as scale then shift; the back view
    // shifts by a further 116 units of scale, and y starts at the widget's top.
    t.translate(left + (back ? (kFigureWidth + kGap) * scale : 0), 0);
    t.scale(scale, scale);
    return t;
}

QRectF BodyMap::legendRect() const
{
    return QRectF(0, height() - kLegendHeight, width(), kLegendHeight);
}

QPainterPath BodyMap::regionPath(const QString& group) const
{
    const Region* r = regionOf(group);
    if (!r)
        return {};
    QPainterPath path;
    if (r->front)
        path.addPath(viewTransform(false).map(shapeOf(group, false)));
    if (r->back)
        path.addPath(viewTransform(true).map(shapeOf(group, true)));
    return path;
}

QPointF BodyMap::samplePoint(const QString& group) const
{
    const Region* r = regionOf(group);
    if (!r)
        return {};
    // Front-only and two-view groups are sampled on the front view, back-only groups on the back.
    const bool back = !r->front;
    const QPainterPath shape = shapeOf(group, back);
    // The first closed shape of the group is convex enough for the mean of its corners to lie inside.
    QPolygonF first = shape.toSubpathPolygons().value(0);
    // Subpath polygons repeat their first point at the end; dropping it keeps that corner from
    // counting twice in the mean. For a mirrored pair only the left half is averaged, and an empty
    // shape maps the origin.
    if (first.size() > 1 && first.first() == first.last())
        first.removeLast();
    QPointF sum;
    for (const QPointF& pt : first)
        sum += pt;
    return viewTransform(back).map(first.isEmpty() ? sum : sum / qreal(first.size()));
}

void BodyMap::describe()
{
    QStringList worked;
    // Listed by degree first and table order second, so the strongest groups lead: "Работают:
    // Грудь (1), Трицепс (2)".
    for (int degree = kMainDegree; degree <= kLightDegree; ++degree)
        for (const Region& r : kRegions)
            if (m_degrees.value(QString::fromUtf8(r.group)) == degree)
                worked.append(QString::fromUtf8(r.group) + QStringLiteral(" (") + QString::number(degree) +
                              QLatin1Char(')'));
    setAccessibleDescription(worked.isEmpty()
                                 ? QStringLiteral("Мышцы не указаны")
                                 : QStringLiteral("Работают: ") + worked.join(QStringLiteral(", ")));
}

void BodyMap::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPalette& pal = palette();
    const QColor ink = pal.color(QPalette::WindowText);
    // Fills are the window colour pulled 8 % and 22 % toward the text colour, so they stay visible
    // on light and dark palettes.
    const QColor body = mix(pal.color(QPalette::Window), ink, 0.08);
    const QColor idle = mix(pal.color(QPalette::Window), ink, 0.22);
    // Built once and shared by every BodyMap; it is in figure units, so each view maps it through
    // its own transform.
    static const QPainterPath outline = silhouette();

    for (bool back : {false, true}) {
        const QTransform t = viewTransform(back);
        // The transform has no rotation or shear, so m11 is the scale factor.
        const qreal scale = t.m11();
        // Line width grows with the scale but never goes below one pixel: scale 1.09 gives 0.65,
        // drawn as 1.
        p.setPen(QPen(ink, qMax<qreal>(1, 1.2 * scale / 2)));
        p.setBrush(body);
        p.drawPath(t.map(outline));
        p.setPen(QPen(mix(idle, ink, 0.45), qMax<qreal>(0.6, 0.6 * scale / 2)));
        for (const Region& r : kRegions) {
            if (back ? !r.back : !r.front)
                continue;
            const QString group = QString::fromUtf8(r.group);
            const int degree = m_degrees.value(group);
            // A group with no stored degree reads as 0 and gets the idle fill.
            p.setBrush(degree ? degreeColor(degree) : idle);
            p.drawPath(t.map(shapeOf(group, back)));
        }
        p.setPen(ink);
        const QRectF figure = t.mapRect(QRectF(0, 0, kFigureWidth, kFigureHeight));
        // The caption box is widened by the gap on both sides so the word is not clipped when the
        // figure is narrow, and sits in the line viewTransform() reserved below the figure.
        const QRectF caption(figure.left() - kGap, figure.bottom() + 1, figure.width() + 2 * kGap,
                             fontMetrics().height() + 1);
        p.drawText(caption, Qt::AlignHCenter | Qt::AlignTop,
                   back ? QStringLiteral("Сзади") : QStringLiteral("Спереди"));
    }

    // Legend: a swatch and a word per degree.
    const QRectF legend = legendRect();
    const QStringList words{QStringLiteral("основная"), QStringLiteral("средняя"), QStringLiteral("слабая")};
    const QFontMetricsF fm(font());
    // With the 22-pixel legend strip, height - 6 is 16, so the swatch is 12 pixels.
    const qreal swatch = qMin<qreal>(12, legend.height() - 6);
    qreal total = 0;
    for (const QString& w : words)
        total += swatch + 4 + fm.horizontalAdvance(w) + 12;
    // The widths are summed first to centre the row; a row wider than the widget starts at the
    // left edge instead of going negative.
    qreal x = legend.left() + qMax<qreal>(0, (legend.width() - total) / 2);
    for (int i = 0; i < words.size(); ++i) {
        const QRectF box(x, legend.center().y() - swatch / 2, swatch, swatch);
        p.setPen(ink);
        // Index i matches degree i + 1, so the words line up with degreeColor().
        p.setBrush(degreeColor(i + 1));
        p.drawRect(box);
        x += swatch + 4;
        const qreal w = fm.horizontalAdvance(words.at(i));
        p.drawText(QRectF(x, legend.top(), w + 2, legend.height()), Qt::AlignVCenter | Qt::AlignLeft,
                   words.at(i));
        x += w + 12;
    }
}

} // namespace kk
