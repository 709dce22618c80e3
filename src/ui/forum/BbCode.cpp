/*
 * Turns forum BB code into HTML for a preview in one regex pass. Each matched tag it accepts is
 * replaced by its HTML, and the text before it is HTML-escaped, as is the text after the last tag.
 * Tags it declines, unknown names and anything the regex does not match stay in the output as
 * escaped text.
 */
#include "ui/forum/BbCode.h"

#include <QRegularExpression>

namespace kk {

namespace {

QString attributeValue(const QString& value)
{
    return value.toHtmlEscaped();
}

bool isColour(const QString& value)
{
    // Admits an optional # and then 1 to 20 letters or digits, so "red" and "#ff0000" pass and
    // "red;x" does not. The value then goes into the style attribute without escaping.
    static const QRegularExpression colour(QStringLiteral("^#?[A-Za-z0-9]{1,20}$"));
    return colour.match(value).hasMatch();
}

bool isLink(const QString& value)
{
    return value.startsWith(QLatin1String("https://"), Qt::CaseInsensitive) ||
           value.startsWith(QLatin1String("http://"), Qt::CaseInsensitive);
}

} // namespace

QString bbCodeToHtml(const QString& bb)
{
    static const QRegularExpression tag(QStringLiteral("\\[(/?)(b|table|tr|td|color|url)(?:=([^\\]]*))?\\]"),
                                        QRegularExpression::CaseInsensitiveOption);
    QString out;
    qsizetype at = 0;
    int openColours = 0; // a closing tag is ours only after an opening one we took
    int openLinks = 0;
    QRegularExpressionMatchIterator it = tag.globalMatch(bb);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const bool closing = !m.captured(1).isEmpty();
        const QString name = m.captured(2).toLower();
        const QString value = m.captured(3);
        QString html;
        // [b], [table], [tr] and [td] are converted whether or not they are balanced, and any
        // =value on them is dropped.
        if (name == QLatin1String("b"))
            html = closing ? QStringLiteral("</b>") : QStringLiteral("<b>");
        else if (name == QLatin1String("table"))
            html = closing ? QStringLiteral("</table>")
                           : QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">");
        else if (name == QLatin1String("tr"))
            html = closing ? QStringLiteral("</tr>") : QStringLiteral("<tr>");
        else if (name == QLatin1String("td"))
            html = closing ? QStringLiteral("</td>") : QStringLiteral("<td>");
        else if (name == QLatin1String("color") && (closing ? openColours > 0 : isColour(value))) {
            // A [/color] with no open colour fails the test above and stays text: the input
            // "[/color]a" comes out as "[/color]a".
            openColours += closing ? -1 : 1;
            html = closing ? QStringLiteral("</span>")
                           : QStringLiteral("<span style=\"color:") + value + QStringLiteral("\">");
        } else if (name == QLatin1String("url") && (closing ? openLinks > 0 : isLink(value))) {
            openLinks += closing ? -1 : 1;
            html = closing ? QStringLiteral("</a>")
                           : QStringLiteral("<a href=\"") + attributeValue(value) + QStringLiteral("\">");
        } else
            continue; // not one of ours: stays text
        out += bb.mid(at, m.capturedStart() - at).toHtmlEscaped();
        out += html;
        at = m.capturedEnd();
    }
    out += bb.mid(at).toHtmlEscaped();
    return out;
}

} // namespace kk
