// The skins read well on any desktop: a light skin on a dark desktop and a dark skin on a
// light one; without a skin the window follows the desktop's palette.
#include "core/session.h"
#include "mainfixture.h"
#include "session/workspace.h"
#include "support/testregistry.h"
#include "ui/common/SkinPalette.h"
#include "ui/info/InfoPage.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMap>
#include <QStyle>
#include <QTest>
#include <QTextBrowser>

#include <cmath>

using namespace kk;
using namespace kk::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// Relative luminance of an sRGB colour as defined by WCAG: each channel is made linear and then
// weighted. It gives 1.0 for white and 0.0 for black.
double luminance(QRgb c)
{
    const auto channel = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c) / 255.0) + 0.7152 * channel(qGreen(c) / 255.0) +
           0.0722 * channel(qBlue(c) / 255.0);
}

// The contrast of the text shown in `area` of the picture: its commonest colour is the
// background, the pixel that differs most from it the text.
double textContrast(const QImage& picture, const QRect& area)
{
    // Alpha is forced to opaque, so pixels of the same colour are counted together whatever their
    // alpha.
    QMap<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[picture.pixel(x, y) | 0xff000000u];
    QRgb background = 0;
    int most = -1;
    // The commonest colour is taken as the background. On a tie, the colour that comes first in
    // the map's key order is kept.
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    const double lb = luminance(background);
    // Starting at 1 means an area of a single colour scores 1, the lowest possible ratio. White on
    // black gives (1 + 0.05) / (0 + 0.05) = 21.
    double best = 1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const double lt = luminance(it.key());
        best = std::max(best, (std::max(lb, lt) + 0.05) / (std::min(lb, lt) + 0.05));
    }
    return best;
}

QPalette darkDesktop()
{
    // The window is #353535 and the buttons #2a2a2a, with white text and a darker base.
    QPalette p(QColor(0x35, 0x35, 0x35), QColor(0x2a, 0x2a, 0x2a));
    p.setColor(QPalette::WindowText, Qt::white);
    p.setColor(QPalette::Text, Qt::white);
    p.setColor(QPalette::ButtonText, Qt::white);
    p.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
    return p;
}

QByteArray shippedSkin(const QString& name)
{
    QFile qss(fixturePath(u"../../data/skins/"_s + name + u".qss"_s));
    // An unreadable file gives an empty sheet, which the rows then test as having no skin.
    return qss.open(QIODevice::ReadOnly) ? qss.readAll() : QByteArray();
}

} // namespace

class TestSkinPalette : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup()
    {
        // Resets the application's sheet and palette after each test, so that one test's skin or
        // desktop does not carry into the next.
        qApp->setStyleSheet(QString());
        qApp->setPalette(QPalette());
    }

    // Only a window background set outside a comment decides darkness. A background set on other
    // widgets, or a text colour alone, counts as light.
    void windowColourDecides_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<bool>("dark");
        QTest::newRow("shipped light") << QString::fromUtf8(shippedSkin(u"Светлая"_s)) << false;
        QTest::newRow("shipped dark") << QString::fromUtf8(shippedSkin(u"Тёмная"_s)) << true;
        QTest::newRow("no window colour") << u"QWidget { color: #010203; }"_s << false;
        QTest::newRow("colour in a comment only") << u"/* QWidget { background: #000000; } */"_s << false;
        QTest::newRow("main window, dark")
            << u"QMainWindow, QDialog { background-color: #101010; }"_s << true;
        QTest::newRow("other widgets only") << u"QTableView { background: #000000; }"_s << false;
    }

    void windowColourDecides()
    {
        QFETCH(QString, sheet);
        QFETCH(bool, dark);
        QCOMPARE(isDarkSkin(sheet), dark);
        const QPalette p = skinPalette(sheet);
        // A lightness of 128 is the dividing line: a dark skin must have a dark window with light
        // text and light tooltip text.
        QCOMPARE(p.color(QPalette::Window).lightness() < 128, dark);
        QCOMPARE(p.color(QPalette::WindowText).lightness() > 128, dark);
        QCOMPARE(p.color(QPalette::ToolTipText).lightness() > 128, dark);
    }

    // Six rows: each of the two desktops with each shipped skin and with no skin.
    void textReadableOnEveryDesktop_data()
    {
        QTest::addColumn<bool>("darkDesk");
        QTest::addColumn<QString>("skin");
        for (const bool dark : {false, true})
            for (const QString& skin : {u"Светлая"_s, u"Тёмная"_s, QString()})
                QTest::newRow(qPrintable((dark ? u"dark desktop, "_s : u"light desktop, "_s) +
                                         (skin.isEmpty() ? u"no skin"_s : skin)))
                    << dark << skin;
    }

    void textReadableOnEveryDesktop()
    {
        QFETCH(bool, darkDesk);
        QFETCH(QString, skin);
        // The light desktop uses the style's standard palette.
        qApp->setPalette(darkDesk ? darkDesktop() : qApp->style()->standardPalette());
        MainFixture f;
        // Both shipped skins are copied into the program's skins folder before compose.
        for (const QString& name : {u"Светлая"_s, u"Тёмная"_s})
            f.dir.put(u"prog/skins/"_s + name + u".qss"_s, shippedSkin(name));
        f.compose();
        f.form().show();
        f.login(u"Оля"_s);
        f.openPage(10);
        // With no skin, the session setting is switched on and applied. Otherwise the skin is
        // chosen through the combo, as a user would.
        if (skin.isEmpty()) {
            f.ws().mutableSession().settings.noSkins = true;
            f.form().applySkinSettings();
        } else {
            f.form().sComboBox2->setCurrentText(skin);
        }
        // Pending events are handled before the grab, so the picture shows the new skin.
        QApplication::processEvents();
        auto* page = f.form().findChild<InfoPage*>();
        QVERIFY(page);
        const QImage shown = f.form().grab().toImage();
        // A null rectangle means the whole widget. The area is mapped into the window's
        // coordinates, which the grabbed picture uses.
        const auto areaOf = [&](QWidget* w, QRect r) {
            r = r.isNull() ? w->rect() : r;
            return QRect(w->mapTo(&f.form(), r.topLeft()), r.size());
        };
        const QWidget* browser = page->helpText->viewport();
        const struct {
            const char* what;
            QRect area;
        } parts[] = {
            {"version", areaOf(page->versionLabel, {})},
            {"help heading", areaOf(page->helpText->viewport(), QRect(0, 0, browser->width() / 3, 40))},
            {"status line", areaOf(f.form().motivatorLabel, {})},
        };
        // 4.5 is the WCAG minimum contrast for normal text.
        for (const auto& part : parts)
            QVERIFY2(
                textContrast(shown, part.area) >= 4.5,
                qPrintable(
                    u"%1: contrast %2"_s.arg(QLatin1String(part.what)).arg(textContrast(shown, part.area))));
    }

    void noSkinGivesTheDesktopPaletteBack()
    {
        // The desktop palette is taken before the window exists, so it is the one that must come
        // back.
        const QPalette desktop = qApp->palette();
        MainFixture f;
        f.dir.put(u"prog/skins/Тёмная.qss"_s, shippedSkin(u"Тёмная"_s));
        f.compose();
        f.form().show();
        f.login(u"Оля"_s);
        f.form().sComboBox2->setCurrentText(u"Тёмная"_s);
        // This check proves that the dark skin did change the palette before no-skin is applied.
        QVERIFY(qApp->palette().color(QPalette::Window).lightness() < 128);
        f.ws().mutableSession().settings.noSkins = true;
        f.form().applySkinSettings();
        for (const QPalette::ColorRole role : {QPalette::Window, QPalette::WindowText, QPalette::Base,
                                               QPalette::Text, QPalette::ToolTipBase, QPalette::Highlight})
            QCOMPARE(qApp->palette().color(role), desktop.color(role));
    }
};

KK_TEST(TestSkinPalette)
#include "tst_skinpalette.moc"
