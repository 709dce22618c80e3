// The body map, the exercise card and the exercise chooser as a user sees and clicks them.
#include "core/files.h"
#include "core/scramble.h"
#include "support/testregistry.h"
#include "support/workspacefixture.h"
#include "ui/training/BodyMap.h"
#include "ui/training/ExerciseCard.h"
#include "ui/training/ExerciseChooser.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

using namespace kk;
using namespace kk::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// Four built-in exercises. The first has a muscle with a subname after " : ", a description with
// <br> and a link. Приседания loads "Бедра квадрицепс", which the search test finds by typing
// "бедра".
QByteArray builtin()
{
    return scrambleBase({u"Жим штанги лёжа;1.Грудь : Большая грудная,2.Трицепс,3.Плечи;;Лягте на "
                         u"скамью.<br>Выжмите штангу.;http://video.example/zhim;"_s,
                         u"Подъём на носки;1.Голень;;Встаньте на носки.;;"_s,
                         u"Приседания;1.Бедра квадрицепс,2.Ягодицы;;Присядьте.;;"_s,
                         u"Отжимания на брусьях;1.Трицепс,2.Грудь;;Брусья.;;"_s});
}

// Each call fills the image with a different colour, so a test can tell which of two copies the
// card loaded.
QByteArray pngBytes(const QColor& colour)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The same base setup as the form tests, without a window, for testing widgets on their own.
struct ExerciseFixture : WorkspaceFixture {
    explicit ExerciseFixture(const QStringList& user = {}) : WorkspaceFixture(false)
    {
        session.programFolder = dir.folder() + u"program/"_s;
        dir.put(u"program/data/cats.txt"_s, encodeLines(muscleGroups(), {false, false}));
        if (!user.isEmpty())
            dir.put(u"userex2.csv"_s, encodeLines(user));
        ws.exercises().loadexe(builtin());
    }
    // Converts a name into its position in the base. Cards and signals use these positions.
    int at(const QString& name) const { return ws.exercises().indexOf(name); }
};

QStringList itemTexts(const QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out.append(list->item(i)->text());
    return out;
}

void clickItem(QListWidget* list, const QString& text, bool twice = false)
{
    const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
    QVERIFY2(!found.isEmpty(), qPrintable(text));
    list->doItemsLayout(); // a list refilled lays its items out later
    // Scrolled into view so the clicked point lies inside the viewport.
    list->scrollToItem(found.first());
    const QPoint at = list->visualItemRect(found.first()).center();
    if (twice) {
        // A double click as the system delivers it: a click, then the second press.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    } else
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
}

} // namespace

class TestExerciseWidgets : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each degree fills its group's region with its colour; an unworked group keeps none of them.
    void bodyMapFillsWorkedGroups_data()
    {
        QTest::addColumn<QString>("skin");
        QTest::newRow("light") << u"light"_s;
        QTest::newRow("dark") << u"dark"_s;
    }
    void bodyMapFillsWorkedGroups()
    {
        QFETCH(QString, skin);
        BodyMap map;
        // The dark palette checks that the fill colours do not depend on the palette. Unworked
        // groups must still avoid all three degree colours.
        if (skin == u"dark"_s) {
            QPalette dark;
            dark.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
            dark.setColor(QPalette::Base, QColor(0x2A, 0x2A, 0x2A));
            dark.setColor(QPalette::WindowText, QColor(0xEE, 0xEE, 0xEE));
            map.setPalette(dark);
        }
        map.resize(600, 700);
        // Грудь appears twice, at 1 and at 2, and its subname after " : " is dropped to reach the
        // group. Degree 1 wins, as the next checks show.
        map.setMuscles(parseMuscles(u"1.Грудь : Большая грудная,2.Трицепс,3.Ягодицы,2.Грудь"_s));
        // grab renders the map into a pixmap, so pixels can be read without showing the widget.
        const QImage image = map.grab().toImage();
        const auto colourAt = [&](const QString& group) {
            const QPointF p = map.samplePoint(group);
            // QVERIFY2 returns from its function on failure. The outer lambda must return a
            // QColor, so the check sits in an inner void lambda called at once.
            [&] { QVERIFY2(map.regionPath(group).contains(p), qPrintable(group)); }();
            return QColor(image.pixel(p.toPoint()));
        };
        QCOMPARE(colourAt(u"Грудь"_s), BodyMap::degreeColor(1)); // the strongest of two entries
        QCOMPARE(colourAt(u"Трицепс"_s), BodyMap::degreeColor(2));
        QCOMPARE(colourAt(u"Ягодицы"_s), BodyMap::degreeColor(3));
        // Only groups with degree 0 are checked, so that their colour at the sample point is none
        // of the degree colours.
        for (const QString& group : muscleGroups()) {
            if (map.degreeOf(group) != 0)
                continue;
            const QColor c = colourAt(group);
            for (int degree = 1; degree <= 3; ++degree)
                QVERIFY2(c != BodyMap::degreeColor(degree), qPrintable(group));
        }
        QVERIFY(map.accessibleDescription().contains(u"Грудь (1)"_s));
        // The map draws no fill for entries it cannot place.
        map.setMuscles(parseMuscles(u"1.Крылья,0.Грудь"_s));
        QCOMPARE(map.degreeOf(u"Грудь"_s), 0);
        QCOMPARE(map.degreeOf(u"Крылья"_s), 0);
    }

    void regionsAreOwnAndSharpAtAnyScale()
    {
        BodyMap map;
        // Two sizes, one small and one large. Every sample point must stay inside the widget and
        // outside every other group's region.
        for (const QSize size : {QSize(200, 240), QSize(900, 1000)}) {
            map.resize(size);
            for (const QString& group : muscleGroups()) {
                const QPointF p = map.samplePoint(group);
                QVERIFY2(map.rect().contains(p.toPoint()), qPrintable(group));
                // No other group's region covers this group's sample point.
                for (const QString& other : muscleGroups())
                    if (other != group)
                        QVERIFY2(!map.regionPath(other).contains(p), qPrintable(group + u" in "_s + other));
            }
        }
    }

    void cardShowsMusclesDescriptionAndLink()
    {
        ExerciseFixture f;
        ExerciseCard card(f.ws);
        card.resize(320, 600);
        card.show();
        card.showExercise(f.at(u"Жим штанги лёжа"_s));
        QCOMPARE(card.nameLabel->text(), u"Жим штанги лёжа"_s);
        // The built-in bench press has no picture, so the stack shows the body map.
        QCOMPARE(card.pictureStack->currentWidget(), card.bodyMap);
        QCOMPARE(card.bodyMap->degreeOf(u"Грудь"_s), 1);
        QCOMPARE(card.bodyMap->degreeOf(u"Плечи"_s), 3);
        QStringList lines;
        for (const QToolButton* b : card.muscleList->findChildren<QToolButton*>())
            lines.append(b->text());
        QCOMPARE(lines, QStringList({u"Грудь : Большая грудная"_s, u"Трицепс"_s, u"Плечи"_s}));
        // The <br> in the stored description becomes a line break in the plain text.
        QCOMPARE(card.description->toPlainText(), u"Лягте на скамью.\nВыжмите штангу."_s);
        QVERIFY(card.sBitBtn40->isVisible());
        QTest::mouseClick(card.sBitBtn40, Qt::LeftButton);
        // The opener records the link with a "url:" prefix.
        QCOMPARE(f.opener.opened, QStringList({u"url:http://video.example/zhim"_s}));

        // A muscle line offers the exercises that load that muscle.
        QSignalSpy muscle(&card, &ExerciseCard::muscleClicked);
        // The second button is Трицепс, and the signal carries the muscle's text.
        QTest::mouseClick(card.muscleList->findChildren<QToolButton*>().at(1), Qt::LeftButton);
        QCOMPARE(muscle.size(), 1);
        QCOMPARE(muscle.value(0).value(0).toString(), u"Трицепс"_s);

        // Without a link the button goes; an empty card shows nothing.
        card.showExercise(f.at(u"Подъём на носки"_s));
        QVERIFY(!card.sBitBtn40->isVisible());
        card.clear();
        QCOMPARE(card.nameLabel->text(), QString());
        QVERIFY(!card.muscleList->isVisible());
        QCOMPARE(card.bodyMap->degreeOf(u"Голень"_s), 0);
    }

    void cardPictureFromDataFolderFirst()
    {
        // own.png will exist in both data/ex and program/data/ex in different colours. missing.png
        // exists nowhere.
        ExerciseFixture f(
            {u"Своё;1.Пресс;own.png;;;"_s, u"Чужое;1.Пресс;missing.png;;javascript:alert(1);"_s});
        f.dir.put(u"data/ex/own.png"_s, pngBytes(Qt::green));
        f.dir.put(u"program/data/ex/own.png"_s, pngBytes(Qt::blue));
        // The base is read again now that both picture files are on disk.
        f.ws.exercises().loadexe(builtin());
        ExerciseCard card(f.ws);
        card.show();
        card.showExercise(f.at(u"Своё"_s));
        QCOMPARE(card.pictureStack->currentWidget(), card.Image10);
        const QImage shown = card.Image10->pixmap().toImage();
        // Green, not blue: the copy in the data folder is used before the one in the program
        // folder.
        QCOMPARE(QColor(shown.pixel(shown.width() / 2, shown.height() / 2)), QColor(Qt::green));
        // A missing picture gives the map; a link that is not a web address is not offered.
        card.showExercise(f.at(u"Чужое"_s));
        QCOMPARE(card.pictureStack->currentWidget(), card.bodyMap);
        QVERIFY(!card.sBitBtn40->isVisible());
    }

    void chooserListsCategoriesAndFollowsTheBase()
    {
        ExerciseFixture f;
        ExerciseChooser chooser(f.ws, u"sListView1"_s, u"sListBox1"_s);
        chooser.resize(500, 400);
        chooser.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chooser));
        QCOMPARE(chooser.categories->objectName(), u"sListView1"_s);
        QCOMPARE(chooser.exercises->objectName(), u"sListBox1"_s);
        // The category list is the all-exercises item followed by the muscle groups. The exercise
        // list starts with every name in base order.
        QCOMPARE(itemTexts(chooser.categories), QStringList{allExercisesItem()} + muscleGroups());
        QCOMPARE(itemTexts(chooser.exercises), f.ws.exercises().names());

        // Трицепс is degree 2 in the bench press and 1 in the dips. Both are listed, in base order
        // rather than by degree.
        clickItem(chooser.categories, u"Трицепс"_s);
        QCOMPARE(itemTexts(chooser.exercises),
                 QStringList({u"Жим штанги лёжа"_s, u"Отжимания на брусьях"_s}));

        QSignalSpy selected(&chooser, &ExerciseChooser::exerciseSelected);
        QSignalSpy activated(&chooser, &ExerciseChooser::exerciseActivated);
        clickItem(chooser.exercises, u"Отжимания на брусьях"_s);
        QVERIFY(!selected.isEmpty());
        QCOMPARE(selected.last().value(0).toInt(), f.at(u"Отжимания на брусьях"_s));
        clickItem(chooser.exercises, u"Жим штанги лёжа"_s, true);
        QVERIFY(!activated.isEmpty());
        QCOMPARE(activated.last().value(0).toInt(), f.at(u"Жим штанги лёжа"_s));
        // After the double click the bench press is current, so Down moves to the dips and Return
        // activates them.
        QTest::keyClick(chooser.exercises, Qt::Key_Down);
        QTest::keyClick(chooser.exercises, Qt::Key_Return);
        QCOMPARE(activated.last().value(0).toInt(), f.at(u"Отжимания на брусьях"_s));

        // A new user exercise of the category shows at once, the current one stays current.
        QVERIFY(
            f.ws.exercises().addExercise({u"Разгибание с резиной"_s, {{u"Трицепс"_s, 1}}, {}, {}, {}}).ok);
        // The new exercise is appended to the open category, and the dips stay the current item.
        QCOMPARE(itemTexts(chooser.exercises),
                 QStringList({u"Жим штанги лёжа"_s, u"Отжимания на брусьях"_s, u"Разгибание с резиной"_s}));
        QCOMPARE(chooser.exercises->currentItem()->text(), u"Отжимания на брусьях"_s);

        // Typing lists names and main muscles; "Все упражнения" reads the file again.
        chooser.showMatching(u"бедра"_s);
        QCOMPARE(itemTexts(chooser.exercises), QStringList({u"Приседания"_s}));
        f.dir.put(u"userex2.csv"_s, encodeLines({u"Из файла;1.Шея;;;;"_s}));
        // All exercises now come from the rewritten file, so the exercise added through
        // addExercise, which the file no longer holds, is gone.
        clickItem(chooser.categories, allExercisesItem());
        QVERIFY(itemTexts(chooser.exercises).contains(u"Из файла"_s));
        QVERIFY(!itemTexts(chooser.exercises).contains(u"Разгибание с резиной"_s));
    }
};

KK_TEST(TestExerciseWidgets)

#include "tst_exercisewidgets.moc"
