// At 200 % scaling the pictures of icon-only buttons are drawn for the screen's pixels: a
// picture blown up from its 1x pixels would be blurred.
#include "mainfixture.h"
#include "support/testregistry.h"
#include "ui/common/PaintedIcon.h"
#include "ui/common/Screenshot.h"
#include "ui/reminders/TForm32.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTest>

using namespace kk;
using namespace kk::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// Pixels of `icon` drawn for `ratio` device pixels a pixel, or why not.
QString sharpness(const QIcon& icon, QSize size, qreal ratio)
{
    const QPixmap pm = icon.pixmap(size, ratio);
    if (pm.size() != size * ratio)
        return u"%1x%2 pixels instead of %3x%4"_s.arg(pm.width())
            .arg(pm.height())
            .arg(size.width() * ratio)
            .arg(size.height() * ratio);
    if (!qFuzzyCompare(pm.devicePixelRatio(), ratio))
        return u"pixel ratio %1"_s.arg(pm.devicePixelRatio());
    // Drawn anew, not the 1x picture scaled up: the two differ in some pixel.
    const QImage sharp = pm.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage blown = icon.pixmap(size, 1.0)
                       .toImage()
                       .scaled(sharp.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation)
                       .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    blown.setDevicePixelRatio(sharp.devicePixelRatio());
    if (ratio > 1 && sharp == blown)
        return u"the 1x pixels blown up"_s;
    return QString();
}

} // namespace

class TestHiDpi : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void drawnIconsAreSharpAtEveryRatio_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("100 %") << 1.0;
        QTest::newRow("150 %") << 1.5;
        QTest::newRow("200 %") << 2.0;
        QTest::newRow("300 %") << 3.0;
    }

    void drawnIconsAreSharpAtEveryRatio()
    {
        QFETCH(qreal, ratio);
        const QList<std::pair<QString, QIcon>> icons = {{u"screenshot"_s, screenshotIcon()},
                                                        {u"clock"_s, clockIcon(QApplication::palette(), 16)}};
        for (const auto& [name, icon] : icons)
            for (const QSize size : {QSize(16, 16), QSize(20, 20), QSize(32, 32)})
                QVERIFY2(sharpness(icon, size, ratio).isEmpty(),
                         qPrintable(name + u": "_s + sharpness(icon, size, ratio)));
    }

    // The fault the check catches: a picture drawn once at 1x.
    void pixmapIconIsCaught()
    {
        QPixmap once(16, 16);
        once.fill(Qt::red);
        QVERIFY(!sharpness(QIcon(once), QSize(16, 16), 2.0).isEmpty());
    }

    void iconButtonsOfThePagesAreSharpAt200()
    {
        MainFixture f;
        f.compose();
        f.form().show();
        f.login(u"Оля"_s);
        for (int page = 0; page < f.form().sPageControl1->count(); ++page)
            f.openPage(page);
        QStringList blurred;
        int checked = 0;
        for (QAbstractButton* b : f.form().findChildren<QAbstractButton*>()) {
            // The program's own: each icon-only button of it has an accessible name.
            if (!b->text().isEmpty() || b->icon().isNull() || b->accessibleName().isEmpty())
                continue;
            ++checked;
            const QString why = sharpness(b->icon(), b->iconSize(), 2.0);
            if (!why.isEmpty())
                blurred.append(b->accessibleName() + u" ("_s + b->objectName() + u"): "_s + why);
        }
        QVERIFY(checked > 0);
        QVERIFY2(blurred.isEmpty(), qPrintable(blurred.join(u"\n"_s)));
    }
};

KK_TEST(TestHiDpi)
#include "tst_hidpi.moc"
