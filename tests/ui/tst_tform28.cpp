// "Анкета клиента" opened from the Profile tab: typed, saved, copied, printed, and the
// switch to another profile.
#include "core/files.h"
#include "core/profilesettings.h"
#include "core/scramble.h"
#include "mainfixture.h"
#include "session/workspace.h"
#include "support/testregistry.h"
#include "typing.h"
#include "ui/photos/PhotoView.h"
#include "ui/profile/ProfilePage.h"
#include "ui/questionnaire/TForm28.h"

#include <QAccessible>
#include <QBuffer>
#include <QComboBox>
#include <QDateEdit>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace kk;
using namespace kk::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// Encodes a 30×40 red image as PNG in memory, so the profile's photo folder holds a picture that
// can be loaded.
QByteArray pngBytes()
{
    QImage image(30, 40, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// "Оля" logged in on 12.12.2026, the Profile tab open; "Маша" without and "Катя" with a password.
struct CardFixture : MainFixture {
    // Set at the end of the constructor, after the button click has created the card.
    TForm28* card = nullptr;

    explicit CardFixture(const QStringList& anketa = {})
    {
        // With no lines given, Оля gets no anketa.ini, and the card opens empty.
        if (!anketa.isEmpty())
            dir.put(u"Оля/anketa.ini"_s, encodeLines(anketa));
        dir.put(u"Оля/photo/первое.png"_s, pngBytes());
        dir.put(u"Маша/anketa.ini"_s, encodeLines({u"Мария"_s}));
        // Катя's settings carry a scrambled password while Маша's carry none; this decides which
        // switch the card can make without asking.
        ProfileSettings katya;
        katya.password = scramblePassword(u"секрет"_s);
        savesettings(dir.path(u"Катя"_s), katya, ColumnWidths());
        ProfileSettings masha;
        savesettings(dir.path(u"Маша"_s), masha, ColumnWidths());
        // Every file is in place before compose() and the login.
        compose();
        form().show();
        login(u"Оля"_s);
        openPage(0);
        // Earlier prompts are dropped so that tests see only those raised after the card opens.
        prompts.calls.clear();
        QTest::mouseClick(form().profilePage()->sSpeedButton2, Qt::LeftButton);
        card = form().questionnaireWindow();
    }
    QStringList file(const QString& profile = u"Оля"_s) const
    {
        // Reads anketa.ini from disk, so it shows only what a save has written.
        return TryToLoadFile(dir.path(profile + u"/anketa.ini"_s));
    }
    void type(QLineEdit* edit, const QString& text) { retype(edit, text); }
};

} // namespace

class TestTForm28 : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void typedCardIsSaved()
    {
        CardFixture f;
        QVERIFY(f.card->isVisible());
        QVERIFY(!f.card->isModal());
        QCOMPARE(f.card->sComboBox1->currentText(), u"Оля"_s);
        QTRY_VERIFY(!f.card->Image1->pixmap().isNull());

        f.type(f.card->sEdit1, u"Ольга Петрова"_s);
        f.type(f.card->sEdit3, u"+7 900"_s);
        // The weight takes a comma decimal and is written to the file as typed.
        f.type(f.card->sSpinEdit1, u"82,5"_s);
        // Each further 9 is refused as typed, so at most three characters remain.
        f.type(f.card->sSpinEdit2, u"9999"_s); // refused as typed: 999 is over 500 too
        QVERIFY(f.card->sSpinEdit2->text().size() <= 3);
        f.type(f.card->sSpinEdit2, u"78"_s);
        f.type(f.card->sSpinEdit3, u"151"_s);
        // The third digit would pass the bound, so it is refused and 15 remains.
        QCOMPARE(f.card->sSpinEdit3->text(), u"15"_s); // 151 is over the bound
        f.type(f.card->sSpinEdit3, u"34"_s);
        QTest::mouseClick(f.card->sSpeedButton1, Qt::LeftButton);
        f.card->sMemo1->setFocus();
        typeText(f.card->sMemo1, u"A"_s);
        QTest::keyClick(f.card->sMemo1, Qt::Key_Return);
        QTest::keyClick(f.card->sMemo1, Qt::Key_Return);
        typeText(f.card->sMemo1, u"B"_s);
        f.type(f.card->sEdit8, u"Рацион Ольги"_s);
        QTest::mouseClick(f.card->sBitBtn3, Qt::LeftButton);

        // The memo typed as A, two Returns and B is stored on one line as "~A~~B"; fields left
        // empty are kept as empty lines, so each value stays at its index.
        QCOMPARE(f.file(), (QStringList{u"Ольга Петрова"_s, QString(), u"+7 900"_s, QString(), QString(),
                                        QString(), QString(), u"82,5"_s, u"78"_s, u"34"_s, QString(),
                                        u"12.12.2026"_s, u"~A~~B"_s, u"Рацион Ольги"_s}));
        // The file starts with the UTF-8 byte-order mark EF BB BF.
        QCOMPARE(f.dir.bytes(u"Оля/anketa.ini"_s).left(3), QByteArray("\xEF\xBB\xBF"));
        QVERIFY(f.prompts.texts(u"error"_s).isEmpty());

        // "Отменить" drops what was typed since.
        f.type(f.card->sEdit1, u"другое"_s);
        // Closing with sBitBtn1 writes nothing: the file keeps the name saved before.
        QTest::mouseClick(f.card->sBitBtn1, Qt::LeftButton);
        QVERIFY(!f.card->isVisible());
        QCOMPARE(f.file().first(), u"Ольга Петрова"_s);
        f.form().menuBar()->findChild<QAction*>(u"N_questionnaire"_s)->trigger();
        QVERIFY(f.card->isVisible());
        QCOMPARE(f.card->sEdit1->text(), u"Ольга Петрова"_s);
        // The reopened card shows the saved values, and the memo comes back as "A\nB".
        QCOMPARE(f.card->sMemo1->toPlainText(), u"A\nB"_s);
    }

    void copiedAndPrinted()
    {
        CardFixture f({u"Ольга"_s, u"Москва"_s});
        QTest::mouseClick(f.card->copyButton, Qt::LeftButton);
        // The copied text is one "label: value" line for each field, in the card's order.
        QVERIFY(f.clipboard.content.startsWith(u"ФИО: Ольга\nАдрес: Москва\n"_s));
        QTest::mouseClick(f.card->printButton, Qt::LeftButton);
        QCOMPARE(f.printer.previewed.size(), 1);
        // Each printed row pairs a label with its value; the title ends with the name field.
        QCOMPARE(f.printer.previewed.first().rows.first(), (QStringList{u"ФИО"_s, u"Ольга"_s}));
        QCOMPARE(f.printer.previewed.first().title, u"Анкета клиента: Ольга"_s);

        f.prompts.dialogResults = {f.dir.path(u"анкета"_s)};
        QTest::mouseClick(f.card->pdfButton, Qt::LeftButton);
        // The file name chosen without an extension gets ".pdf" added.
        QCOMPARE(f.printer.pdfs, QStringList{f.dir.path(u"анкета.pdf"_s)});
        f.printer.pdfWritable = false;
        f.prompts.dialogResults = {f.dir.path(u"x.pdf"_s)};
        QTest::mouseClick(f.card->pdfButton, Qt::LeftButton);
        // When the PDF cannot be written, the error names the full path.
        QCOMPARE(f.prompts.texts(u"error"_s),
                 QStringList{u"Не удалось сохранить файл "_s + f.dir.path(u"x.pdf"_s)});
    }

    // Choosing the profile already open is a no-op: no new login, the unsaved text stays, the file
    // is unchanged and no prompt appears.
    void theOpenProfileChosenChangesNothing()
    {
        CardFixture f({u"Ольга"_s});
        const QByteArray before = f.dir.bytes(u"Оля/anketa.ini"_s);
        f.type(f.card->sEdit1, u"не сохранено"_s);
        f.card->sComboBox1->setCurrentText(u"Оля"_s);
        QTest::mouseClick(f.card->sBitBtn2, Qt::LeftButton);
        QCOMPARE(f.ws().session().profile, u"Оля"_s);
        QVERIFY(f.form().isVisible());
        QCOMPARE(f.card->sEdit1->text(), u"не сохранено"_s);
        QCOMPARE(f.dir.bytes(u"Оля/anketa.ini"_s), before);
        QVERIFY(f.prompts.calls.isEmpty());
    }

    void anotherProfileOpensWithItsCard()
    {
        CardFixture f({u"Ольга"_s});
        f.card->sComboBox1->setCurrentText(u"Маша"_s);
        QTest::mouseClick(f.card->sBitBtn2, Qt::LeftButton);
        QCOMPARE(f.ws().session().profile, u"Маша"_s);
        QCOMPARE(f.card->sEdit1->text(), u"Мария"_s);
        QVERIFY(f.card->Image1->isHidden()); // Маша has no photos
        // Switching profiles neither saves nor changes the previous profile's card file.
        QCOMPARE(f.file().first(), u"Ольга"_s);
    }

    void aProfileWithAPasswordAsksForIt()
    {
        CardFixture f;
        f.card->sComboBox1->setCurrentText(u"Катя"_s);
        QTest::mouseClick(f.card->sBitBtn2, Qt::LeftButton);
        // Not opened without its password: the profile window asks for it.
        QVERIFY(f.ws().session().profile != u"Катя"_s);
        // Instead of switching, the profile window opens with Катя preselected, so the password
        // can be typed there.
        QVERIFY(f.form().profileWindow()->isVisible());
        QCOMPARE(f.form().profileWindow()->sComboBox1->currentText(), u"Катя"_s);
    }

    void buttonAndFieldsHaveNames()
    {
        CardFixture f;
        QAccessibleInterface* button =
            QAccessible::queryAccessibleInterface(f.form().profilePage()->sSpeedButton2);
        QCOMPARE(button->text(QAccessible::Name), u"Анкета клиента"_s);
        QCOMPARE(f.form().profilePage()->sSpeedButton2->toolTip(), u"Анкета клиента"_s);
        QStringList missing;
        for (QWidget* w : f.card->findChildren<QWidget*>()) {
            // Hidden widgets and Qt's internal children named qt_ are skipped.
            if (!w->isVisibleTo(f.card) || w->objectName().startsWith(u"qt_"_s))
                continue;
            // A line edit inside a spin box is skipped, since the spin box itself is checked as
            // the field.
            const bool field =
                (qobject_cast<QLineEdit*>(w) && !qobject_cast<QAbstractSpinBox*>(w->parentWidget())) ||
                qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w) ||
                qobject_cast<QPlainTextEdit*>(w);
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
            if (field && (!a || a->text(QAccessible::Name).trimmed().isEmpty()))
                missing.append(w->objectName());
        }
        // On failure the message lists the object names of the fields that have no accessible
        // name.
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u", "_s)));
    }
};

KK_TEST(TestTForm28)

#include "tst_tform28.moc"
