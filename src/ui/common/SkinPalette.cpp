/*
 * Derives a QPalette from a skin's style sheet. windowColours reads the colours of whole-window
 * rules with regular expressions. isDarkSkin and skinPalette both use it with the same lightness
 * threshold of 128, so they always agree. A light or unknown window gets the style's standard
 * palette with only the window colour set; a dark one gets a palette derived from its window
 * colour.
 */
#include "ui/common/SkinPalette.h"

#include <QApplication>
#include <QRegularExpression>
#include <QStyle>

namespace kk {

namespace {

// Either colour stays invalid when the sheet does not set it.
struct WindowColours {
    QColor window;
    QColor text;
};

// The background and text colours of the first rule for the whole window.
WindowColours windowColours(const QString& sheet)
{
    // Comments are removed first, so rules that are commented out are not read.
    static const QRegularExpression comments(QStringLiteral("/\\*.*?\\*/"),
                                             QRegularExpression::DotMatchesEverythingOption);
    // Matches a selector list and a body without nested braces.
    static const QRegularExpression rule(QStringLiteral("([^{}]*)\\{([^{}]*)\\}"));
    static const QRegularExpression background(
        QStringLiteral("(?:^|[;\\s])background(?:-color)?\\s*:\\s*(#[0-9a-fA-F]{3,8}|[a-zA-Z]+)"));
    static const QRegularExpression text(
        QStringLiteral("(?:^|[;\\s])color\\s*:\\s*(#[0-9a-fA-F]{3,8}|[a-zA-Z]+)"));
    QString plain = sheet;
    plain.remove(comments);
    WindowColours out;
    for (auto it = rule.globalMatch(plain); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        bool whole = false;
        // Any selector in the comma list that is exactly QWidget or QMainWindow counts;
        // "QWidget:hover" does not.
        for (const QString& selector : m.captured(1).split(QLatin1Char(',')))
            whole = whole || selector.trimmed() == QLatin1String("QWidget") ||
                    selector.trimmed() == QLatin1String("QMainWindow");
        if (!whole)
            continue;
        const QString body = m.captured(2);
        // The first colour found wins; later rules only fill in a colour still missing.
        if (const auto b = background.match(body); b.hasMatch() && !out.window.isValid())
            out.window = QColor::fromString(b.captured(1));
        if (const auto t = text.match(body); t.hasMatch() && !out.text.isValid())
            out.text = QColor::fromString(t.captured(1));
    }
    return out;
}

} // namespace

bool isDarkSkin(const QString& sheet)
{
    const QColor window = windowColours(sheet).window;
    // For example, #202020 has lightness 32 and counts as dark.
    return window.isValid() && window.lightness() < 128;
}

QPalette skinPalette(const QString& sheet)
{
    const WindowColours colours = windowColours(sheet);
    if (!colours.window.isValid() || colours.window.lightness() >= 128) {
        QPalette light = QApplication::style()->standardPalette();
        if (colours.window.isValid())
            light.setColor(QPalette::Window, colours.window);
        return light;
    }
    const QColor window = colours.window;
    const QColor text =
        colours.text.isValid() && colours.text.lightness() >= 160 ? colours.text : QColor(0xe6e6e6);
    const QColor faded(0x7d838d);
    // Button colour is a bit lighter than the window.
    QPalette dark(window.lighter(120), window);
    dark.setColor(QPalette::WindowText, text);
    dark.setColor(QPalette::Base, window.darker(125));
    dark.setColor(QPalette::AlternateBase, window.lighter(110));
    dark.setColor(QPalette::Text, text);
    dark.setColor(QPalette::ButtonText, text);
    dark.setColor(QPalette::BrightText, Qt::white);
    dark.setColor(QPalette::ToolTipBase, window.darker(125));
    dark.setColor(QPalette::ToolTipText, text);
    dark.setColor(QPalette::PlaceholderText, faded);
    dark.setColor(QPalette::Highlight, QColor(0x3d6fb5));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    dark.setColor(QPalette::Link, QColor(0x8ab4f8));
    dark.setColor(QPalette::LinkVisited, QColor(0xc58af9));
    // Disabled text in all three roles is drawn in the faded grey.
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(QPalette::Disabled, role, faded);
    return dark;
}

} // namespace kk
