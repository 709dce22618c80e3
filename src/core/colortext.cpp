/*
 * Converts colours between the settings file's text forms and QColor. Named colours, "$"
 * hexadecimal values and decimal values all pass through fromBgr, since each keeps red in the low
 * byte. colorToText writes the "$" form that colorFromText reads back, and the default functions
 * return fixed colours by index.
 */
#include "core/colortext.h"

#include <QHash>

namespace kk {

namespace {

// Blue, green, red bytes from the low end up, as the stored values are.
QColor fromBgr(quint32 v)
{
    return QColor(int(v & 0xff), int((v >> 8) & 0xff), int((v >> 16) & 0xff));
}

const QHash<QString, quint32>& namedColors()
{
    static const QHash<QString, quint32> names = {
        {QStringLiteral("clblack"), 0x000000},      {QStringLiteral("clmaroon"), 0x000080},
        {QStringLiteral("clgreen"), 0x008000},      {QStringLiteral("clolive"), 0x008080},
        {QStringLiteral("clnavy"), 0x800000},       {QStringLiteral("clpurple"), 0x800080},
        {QStringLiteral("clteal"), 0x808000},       {QStringLiteral("clgray"), 0x808080},
        {QStringLiteral("clsilver"), 0xc0c0c0},     {QStringLiteral("clred"), 0x0000ff},
        {QStringLiteral("cllime"), 0x00ff00},       {QStringLiteral("clyellow"), 0x00ffff},
        {QStringLiteral("clblue"), 0xff0000},       {QStringLiteral("clfuchsia"), 0xff00ff},
        {QStringLiteral("claqua"), 0xffff00},       {QStringLiteral("clwhite"), 0xffffff},
        {QStringLiteral("clmoneygreen"), 0xc0dcc0}, {QStringLiteral("clskyblue"), 0xf0caa6},
        {QStringLiteral("clcream"), 0xf0fbff},      {QStringLiteral("clmedgray"), 0xa4a0a0},
    };
    return names;
}

} // namespace

QColor colorFromText(const QString& text, const QColor& fallback)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return fallback;
    // Names are compared after trimming and lower-casing, so "clLime" and " CLLIME " both match.
    if (const auto it = namedColors().constFind(t.toLower()); it != namedColors().cend())
        return fromBgr(*it);
    bool ok = false;
    quint32 v = 0;
    // Only "$" marks hexadecimal; anything else is read as decimal, so a bare "FF" fails and gives
    // the fallback.
    if (t.startsWith(QLatin1Char('$')))
        v = t.mid(1).toUInt(&ok, 16);
    else
        v = t.toUInt(&ok, 10);
    // Values with a high byte are system colours, which have no fixed value here.
    if (!ok || v > 0xffffff)
        return fallback;
    return fromBgr(v);
}

QString colorToText(const QColor& color)
{
    // Red goes into the low byte: QColor(255, 0, 0) gives 0xff, written as "$000000FF", which
    // colorFromText reads back as red.
    const quint32 v = quint32(color.red()) | quint32(color.green()) << 8 | quint32(color.blue()) << 16;
    return QStringLiteral("$%1").arg(v, 8, 16, QLatin1Char('0')).toUpper();
}

QColor defaultGaugeColor(int gauge)
{
    static const QColor colors[4] = {fromBgr(8421440), QColor(0xd0, 0xa0, 0x30), QColor(0x60, 0x90, 0xd0),
                                     QColor(0x50, 0xb0, 0x50)};
    // Indices outside 0 to 3 are clamped, so -1 gives the first colour and 7 the last.
    return colors[qBound(0, gauge, 3)];
}

QColor defaultDiaryColor(int which)
{
    static const QColor colors[4] = {Qt::green, Qt::yellow, fromBgr(11184895), Qt::yellow};
    return colors[qBound(0, which, 3)];
}

} // namespace kk
