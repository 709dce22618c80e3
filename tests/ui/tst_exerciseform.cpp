// "Добавить упражнение в базу" as a user fills it: type a new exercise with its muscles and
// add it, see it in "userex2.csv" and in the exercise lists, delete it, pick a picture.
#include "core/files.h"
#include "core/scramble.h"
#include "support/testregistry.h"
#include "support/workspacefixture.h"
#include "typing.h"
#include "ui/training/ExerciseCard.h"
#include "ui/training/ExerciseChooser.h"
#include "ui/training/TForm14.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace kk;
using namespace kk::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// The built-in base as the bytes that loadexe is handed: two exercises, each row in the order
// name, muscles with their degrees, picture, description and link. This is the same layout the
// tests expect back in userex2.csv.
QByteArray builtin()
{
    return scrambleBase({u"Жим штанги лёжа;1.Грудь,2.Трицепс,3.Плечи;;Лягте на скамью.;;"_s,
                         u"Подъём на носки;1.Голень;;Встаньте на носки.;;"_s});
}

// An 8 by 8 PNG encoded in memory. The picture test compares the copied file with a second call,
// so the two calls must give equal bytes.
QByteArray pngBytes()
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The item texts in display order, so a whole list can be checked with one QCOMPARE.
QStringList itemTexts(const QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out.append(list->item(i)->text());
    return out;
}

// Pairs a TForm14 with a second ExerciseChooser on the same workspace. Tests can then check that a
// change made in the form reaches a list outside it.
struct FormFixture : WorkspaceFixture {
    // Members are built before the constructor body runs, so the form and the chooser exist before
    // loadexe fills the base. The tests still find the built-in names in their lists, so both
    // follow the base as it changes.
    TForm14 form{ws};
    // The programs page's chooser, as another page shows the list.
    ExerciseChooser pageChooser{ws, u"sListView1"_s, u"sListBox1"_s};

    explicit FormFixture(const QStringList& user = {}) : WorkspaceFixture(false)
    {
        // Set before the files are put, because cats.txt must land under this folder's data
        // directory.
        session.programFolder = dir.folder() + u"program/"_s;
        dir.put(u"program/data/cats.txt"_s, encodeLines(muscleGroups(), {false, false}));
        // Without user rows no userex2.csv exists. The refusal test relies on this when it checks
        // that the file was never created.
        if (!user.isEmpty())
            dir.put(u"userex2.csv"_s, encodeLines(user));
        // Loaded after userex2.csv is in place. With one user row the grid starts with one row, as
        // the first test checks.
        ws.exercises().loadexe(builtin());
        form.show();
        // Key clicks go to the active window. If activation fails the fixture only warns, so a
        // keyboard step fails later rather than here.
        QApplication::setActiveWindow(&form);
        if (!QTest::qWaitForWindowActive(&form))
            qWarning("the window did not become active");
    }

    QComboBox* degreeOf(const QString& group) const
    {
        // degreeBoxes is indexed in muscleGroups() order. An unknown group gives index -1, and
        // value() then returns a null pointer.
        return form.degreeBoxes.value(muscleGroups().indexOf(group));
    }
    // Chooses a degree as a user does: focus the box and type the digit.
    void chooseDegree(const QString& group, const QString& degree)
    {
        // Typing the digit lets the combo box pick its entry by keyboard search, as a user would,
        // instead of setting the index directly.
        QComboBox* box = degreeOf(group);
        box->setFocus();
        QTest::keyClicks(box, degree);
    }
    void type(QLineEdit* edit, const QString& text) { retype(edit, text); }
    // userFile gives the decoded lines. userBytes gives the raw file, which the byte-order-mark
    // check needs.
    QStringList userFile() const { return TryToLoadFile(dir.path(u"userex2.csv"_s)); }
    QByteArray userBytes() const { return dir.bytes(u"userex2.csv"_s); }
    void clickDelete(int row)
    {
        QTableWidget* grid = form.StringGrid5;
        // The delete action lives in column 5 of StringGrid5. Clicking that cell's centre in the
        // viewport is what a mouse click on the icon does.
        const QRect cell = grid->visualRect(grid->model()->index(row, 5));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    }
};

} // namespace

class TestExerciseForm : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void typedExerciseIsAddedAndListed()
    {
        // One existing user row, so the new exercise must be appended after it and the grid grows
        // from 1 to 2.
        FormFixture f({u"Своё упражнение;1.Пресс;;;;"_s});
        QCOMPARE(f.form.StringGrid5->rowCount(), 1);
        f.type(f.form.sEdit1, u"Тяга резины к поясу"_s);
        f.chooseDegree(u"Спина"_s, u"1"_s);
        f.chooseDegree(u"Бицепс"_s, u"2"_s);
        f.chooseDegree(u"Плечи"_s, u"3"_s);
        f.type(f.form.sEdit13, u"Сидя на полу; тяните ленту к поясу."_s);
        f.type(f.form.sEdit2, u"https://video.example/tyaga"_s);
        QTest::mouseClick(f.form.sSpeedButton3, Qt::LeftButton);

        // The main load first, then the medium and the light one; ";" cannot split a field.
        QCOMPARE(f.userFile(),
                 QStringList({u"Своё упражнение;1.Пресс;;;;"_s,
                              u"Тяга резины к поясу;1.Спина,2.Бицепс,3.Плечи;;Сидя на полу, тяните "
                              u"ленту к поясу.;https://video.example/tyaga;"_s}));
        // The file begins with the UTF-8 byte order mark EF BB BF.
        QVERIFY(f.userBytes().startsWith("\xEF\xBB\xBF"));
        // The form is empty again, the grid and every chooser show the new exercise.
        QCOMPARE(f.form.sEdit1->text(), QString());
        QCOMPARE(f.degreeOf(u"Спина"_s)->currentText(), QString());
        QCOMPARE(f.form.StringGrid5->rowCount(), 2);
        QCOMPARE(f.form.StringGrid5->item(1, 1)->text(), u"1.Спина,2.Бицепс,3.Плечи"_s);
        QVERIFY(itemTexts(f.pageChooser.exercises).contains(u"Тяга резины к поясу"_s));
        QVERIFY(itemTexts(f.form.chooser->exercises).contains(u"Тяга резины к поясу"_s));
        // Neither built-in exercise loads the biceps, so the only one listed under Бицепс is the
        // new one.
        f.pageChooser.categories->setCurrentRow(int(f.ws.exercises().categories().indexOf(u"Бицепс"_s)));
        QCOMPARE(itemTexts(f.pageChooser.exercises), QStringList({u"Тяга резины к поясу"_s}));
    }

    void refusalsLeaveTheFileAlone_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("balloon");
        // The balloon points at the field to fix: the empty name, or the button otherwise.
        QTest::newRow("no name") << u"   "_s
                                 << u"sEdit1||Сперва нужно ввести название создаваемого упражнения"_s;
        // The name is typed in lower case. The duplicate check still matches it, and the balloon
        // quotes the base's own spelling.
        QTest::newRow("name of the base")
            << u"жим штанги лёжа"_s << u"sSpeedButton3||Упражнение \"Жим штанги лёжа\" уже есть в базе."_s;
    }
    void refusalsLeaveTheFileAlone()
    {
        QFETCH(QString, name);
        QFETCH(QString, balloon);
        FormFixture f;
        f.type(f.form.sEdit1, name);
        f.chooseDegree(u"Грудь"_s, u"1"_s);
        QTest::mouseClick(f.form.sSpeedButton3, Qt::LeftButton);
        // Each refusal shows exactly one balloon, in the "widget||text" form, and nothing else.
        QCOMPARE(f.prompts.texts(u"balloon"_s), QStringList{balloon});
        QVERIFY(!QFile::exists(f.dir.path(u"userex2.csv"_s)));
        QCOMPARE(f.form.StringGrid5->rowCount(), 0);
        QCOMPARE(f.degreeOf(u"Грудь"_s)->currentText(), u"1"_s); // nothing typed is lost
    }

    void deleteIconAsksAndDeletes()
    {
        FormFixture f({u"Первое;1.Пресс;;;;"_s, u"Второе;1.Спина;;;;"_s});
        // Answers are used in order: the first confirm is refused, the second accepted.
        f.prompts.answers = {false, true};
        f.clickDelete(0);
        QCOMPARE(f.prompts.texts(u"confirm"_s), QStringList{u"Удалить - Первое?"_s});
        // After the refused confirm both rows remain.
        QCOMPARE(f.form.StringGrid5->rowCount(), 2);
        f.clickDelete(0);
        QCOMPARE(f.userFile(), QStringList{u"Второе;1.Спина;;;;"_s});
        QCOMPARE(f.form.StringGrid5->rowCount(), 1);
        QVERIFY(!itemTexts(f.pageChooser.exercises).contains(u"Первое"_s));
        // A click on a name is no delete.
        QTest::mouseClick(f.form.StringGrid5->viewport(), Qt::LeftButton, {},
                          f.form.StringGrid5->visualRect(f.form.StringGrid5->model()->index(0, 0)).center());
        // Still two confirms, so the click in the name column asked nothing.
        QCOMPARE(f.prompts.texts(u"confirm"_s).size(), 2);
    }

    void pictureIsCopiedIntoTheExerciseFolder()
    {
        FormFixture f;
        f.dir.put(u"photos/тяга.png"_s, pngBytes());
        // What the file dialog returns to the form when sSpeedButton1 opens it.
        f.prompts.dialogResults = {f.dir.path(u"photos/тяга.png"_s)};
        QTest::mouseClick(f.form.sSpeedButton1, Qt::LeftButton);
        QCOMPARE(f.form.sEdit12->text(), u"тяга.png"_s);
        // The picture is copied under data/ex with its own file name, and sEdit12 shows only that
        // name. The saved row then carries it in the picture field.
        QCOMPARE(f.dir.bytes(u"data/ex/тяга.png"_s), pngBytes());
        f.type(f.form.sEdit1, u"Тяга с картинкой"_s);
        QTest::mouseClick(f.form.sSpeedButton3, Qt::LeftButton);
        QCOMPARE(f.userFile(), QStringList{u"Тяга с картинкой;;тяга.png;;;"_s});
        // The card shows the user's picture instead of the map.
        f.form.chooser->selectPosition(f.ws.exercises().indexOf(u"Тяга с картинкой"_s));
        QVERIFY(!f.form.card->Image10->pixmap().isNull());

        // Not a picture: refused with a message, nothing copied.
        f.dir.put(u"photos/notes.png"_s, "text");
        f.prompts.dialogResults = {f.dir.path(u"photos/notes.png"_s)};
        QTest::mouseClick(f.form.sSpeedButton1, Qt::LeftButton);
        QCOMPARE(f.prompts.texts(u"error"_s).size(), 1);
        QCOMPARE(f.form.sEdit12->text(), QString());
        QVERIFY(!QFile::exists(f.dir.path(u"data/ex/notes.png"_s)));
    }

    void doubleClickStartsFromAnExercise()
    {
        FormFixture f;
        QListWidget* list = f.form.chooser->exercises;
        // value(0) is null when nothing matches, so QVERIFY fails cleanly instead of dereferencing
        // it.
        const QListWidgetItem* item = list->findItems(u"Жим штанги лёжа"_s, Qt::MatchExactly).value(0);
        QVERIFY(item);
        // A freshly filled list may not be laid out yet, and visualItemRect would give an empty
        // rectangle.
        list->doItemsLayout();
        const QPoint at = list->visualItemRect(item).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(f.form.card->nameLabel->text(), u"Жим штанги лёжа"_s);
        // The single click only shows the exercise in the card. The double click copies its name,
        // degrees and description into the form's fields.
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(f.form.sEdit1->text(), u"Жим штанги лёжа"_s);
        QCOMPARE(f.degreeOf(u"Грудь"_s)->currentText(), u"1"_s);
        QCOMPARE(f.degreeOf(u"Трицепс"_s)->currentText(), u"2"_s);
        QCOMPARE(f.degreeOf(u"Плечи"_s)->currentText(), u"3"_s);
        QCOMPARE(f.form.sEdit13->text(), u"Лягте на скамью."_s);
        // The selected name is typed over.
        typeText(f.form.sEdit1, u"Жим штанги лёжа с паузой"_s);
        QTest::mouseClick(f.form.sSpeedButton3, Qt::LeftButton);
        // Muscles and description come from the built-in exercise. The new name differs from any
        // in the base, so nothing is refused.
        QCOMPARE(f.userFile(),
                 QStringList{u"Жим штанги лёжа с паузой;1.Грудь,2.Трицепс,3.Плечи;;Лягте на скамью.;;"_s});
    }

    void closingReadsTheBasesAgain()
    {
        FormFixture f;
        // Written after the base was loaded. Only closing the form with Escape reads the files
        // again, which is why the page chooser then lists the row.
        f.dir.put(u"userex2.csv"_s, encodeLines({u"Записано рядом;1.Шея;;;;"_s}));
        QTest::keyClick(&f.form, Qt::Key_Escape);
        QVERIFY(!f.form.isVisible());
        QVERIFY(itemTexts(f.pageChooser.exercises).contains(u"Записано рядом"_s));
    }

    void everyFieldHasAName()
    {
        FormFixture f;
        // Checks every line edit, combo box and item view for an accessible name. Anything drawn
        // in another window, or a header view, is skipped.
        for (QWidget* w : f.form.findChildren<QWidget*>()) {
            if (!qobject_cast<QLineEdit*>(w) && !qobject_cast<QComboBox*>(w) &&
                !qobject_cast<QAbstractItemView*>(w))
                continue;
            if (w->window() != &f.form || qobject_cast<QHeaderView*>(w))
                continue; // a drop-down's list, a grid's header
            QVERIFY2(
                !w->accessibleName().isEmpty(),
                qPrintable(w->objectName() + u" "_s + QString::fromLatin1(w->metaObject()->className())));
        }
    }
};

KK_TEST(TestExerciseForm)

#include "tst_exerciseform.moc"
