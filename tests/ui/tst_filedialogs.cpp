// File dialogs: the portal is chosen only where it can answer, and Qt's own dialog reads in
// Russian with columns wide enough for their captions, as the user opens and saves files.
#include "support/testregistry.h"
#include "typing.h"
#include "ui/common/qtprompts.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <functional>

using namespace kk;
using namespace Qt::Literals::StringLiterals;

namespace {

// Runs `step` on the file dialog once its folder shows `rows` entries; the dialog is
// cancelled if that never happens.
void whenDialogShows(int rows, std::function<void(QFileDialog&, QTreeView&)> step)
{
    // The timer and clock live on the heap because this function returns before the dialog exists.
    // The lambda frees them itself. Call it before the blocking prompt call, whose event loop is
    // what lets the timer fire.
    auto* timer = new QTimer;
    auto* clock = new QElapsedTimer;
    clock->start();
    timer->setInterval(30);
    QObject::connect(timer, &QTimer::timeout, timer, [=] {
        // activeModalWidget is null, or not a QFileDialog, until Qt's own file dialog is up, so
        // each tick before that finds nothing.
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        auto* view = dialog ? dialog->findChild<QTreeView*>(u"treeView"_s) : nullptr;
        // The folder's model fills in asynchronously, so readiness waits for the expected row
        // count. In the Russian test that is 2: the folder "Дни" and the csv file.
        const bool ready = view && view->model()->rowCount(view->rootIndex()) == rows;
        // After 5 s the dialog is rejected so the prompt call returns and the test fails on its
        // comparisons instead of hanging. If no dialog ever appeared, the timer just stops.
        if (ready || clock->elapsed() > 5000) {
            timer->stop();
            // deleteLater rather than delete, since this runs inside the timer's own timeout
            // signal.
            timer->deleteLater();
            delete clock;
            // The timer is stopped before step runs, so events processed during step's clicks
            // cannot trigger it again.
            if (ready)
                step(*dialog, *view);
            else if (dialog)
                dialog->reject();
        }
    });
    timer->start();
}

// Every section is read, hidden ones included, so list positions match column numbers.
QStringList headerTexts(const QTreeView& view)
{
    QStringList out;
    for (int c = 0; c < view.header()->count(); ++c)
        out.append(view.model()->headerData(c, Qt::Horizontal).toString());
    return out;
}

QPushButton* acceptButton(QFileDialog& dialog)
{
    // The dialog's button box is looked up by object name. The Save or Open button is chosen by
    // the dialog's accept mode.
    return dialog.findChild<QDialogButtonBox*>(u"buttonBox"_s)
        ->button(dialog.acceptMode() == QFileDialog::AcceptSave ? QDialogButtonBox::Save
                                                                : QDialogButtonBox::Open);
}

} // namespace

class TestFileDialogs : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // In these rows a portal is expected only with a session bus, the plugin and the service all
    // present, no theme set, and a platform other than offscreen or minimal.
    void portalOnlyWhereItAnswers_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("theme");
        QTest::addColumn<bool>("bus");
        QTest::addColumn<bool>("plugin");
        QTest::addColumn<bool>("service");
        QTest::addColumn<bool>("portal");
        QTest::newRow("desktop with a portal") << QString() << QString() << true << true << true << true;
        QTest::newRow("x11 named") << u"xcb"_s << QString() << true << true << true << true;
        QTest::newRow("wayland") << u"wayland"_s << QString() << true << true << true << true;
        QTest::newRow("offscreen tests") << u"offscreen"_s << QString() << true << true << true << false;
        QTest::newRow("minimal") << u"minimal"_s << QString() << true << true << true << false;
        QTest::newRow("user's own theme") << QString() << u"gtk3"_s << true << true << true << false;
        QTest::newRow("no session bus") << QString() << QString() << false << true << true << false;
        QTest::newRow("plugin missing") << QString() << QString() << true << false << true << false;
        QTest::newRow("no portal service") << QString() << QString() << true << true << false << false;
    }

    void portalOnlyWhereItAnswers()
    {
        QFETCH(QString, platform);
        QFETCH(QString, theme);
        QFETCH(bool, bus);
        QFETCH(bool, plugin);
        QFETCH(bool, service);
        QFETCH(bool, portal);
        // The braced values must follow the field order of usePortalTheme's argument.
        QCOMPARE(usePortalTheme({platform, theme, bus, plugin, service}), portal);
    }

    void qtDialogReadsInRussian()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(u"Дни"_s));
        QFile file(dir.filePath(u"замеры.csv"_s));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The file is 15 bytes: 10 for the date, 1 for ';', 2 for "80" and 2 for CRLF. That is why
        // "15 байт" is expected below.
        file.write("12.12.2026;80\r\n");
        file.close();

        QStringList captions, types, sizes, dates, tooSmall;
        QString acceptText, rejectText;
        // The step runs inside openFile's modal loop, so the captured locals are filled before
        // openFile returns.
        whenDialogShows(2, [&](QFileDialog& dialog, QTreeView& view) {
            captions = headerTexts(view);
            // A visible column narrower than its caption plus an 8 px margin counts as too small.
            const QFontMetrics fm(view.header()->font());
            for (int c = 0; c < view.header()->count(); ++c)
                if (!view.header()->isSectionHidden(c) &&
                    view.header()->sectionSize(c) < fm.horizontalAdvance(captions.value(c)) + 8)
                    tooSmall.append(captions.value(c));
            // Columns are read by position as name 0, size 1, type 2 and date 3. The folder and
            // the file may come in either order, which is why types and sizes are sorted before
            // comparing.
            for (int r = 0; r < 2; ++r) {
                const QModelIndex name = view.model()->index(r, 0, view.rootIndex());
                types.append(name.siblingAtColumn(2).data().toString());
                sizes.append(name.siblingAtColumn(1).data().toString());
                dates.append(name.siblingAtColumn(3).data().toString());
            }
            acceptText = acceptButton(dialog)->text();
            rejectText =
                dialog.findChild<QDialogButtonBox*>(u"buttonBox"_s)->button(QDialogButtonBox::Cancel)->text();
            // The user types the file's name and clicks "Открыть".
            auto* name = dialog.findChild<QLineEdit*>(u"fileNameEdit"_s);
            // Typing the name and clicking accept closes the dialog, and openFile returns that
            // path.
            kk::test::retype(name, u"замеры.csv"_s);
            QTest::mouseClick(acceptButton(dialog), Qt::LeftButton);
        });
        QtPrompts prompts;
        const QString chosen = prompts.openFile(u"Импорт"_s, dir.path(), u"CSV (*.csv)"_s);

        QCOMPARE(captions, (QStringList{u"Имя"_s, u"Размер"_s, u"Тип"_s, u"Дата изменения"_s}));
        QCOMPARE(tooSmall, QStringList());
        types.sort();
        QCOMPARE(types, (QStringList{u"Папка"_s, u"Файл CSV"_s}));
        sizes.sort();
        // The folder has no size, so its empty string sorts first.
        QCOMPARE(sizes, (QStringList{QString(), u"15 байт"_s}));
        // The expected date form is dd.MM.yyyy hh:mm.
        static const QRegularExpression dateForm(u"^\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d$"_s);
        for (const QString& date : dates)
            QVERIFY2(dateForm.match(date).hasMatch(), qPrintable(date));
        QCOMPARE(acceptText, u"Открыть"_s);
        QCOMPARE(rejectText, u"Отмена"_s);
        QCOMPARE(chosen, dir.filePath(u"замеры.csv"_s));
    }

    void saveDialogProposesTheName()
    {
        QTemporaryDir dir;
        QString proposed, acceptText;
        // The temporary folder is empty, so the dialog is ready at 0 rows.
        whenDialogShows(0, [&](QFileDialog& dialog, QTreeView&) {
            proposed = dialog.findChild<QLineEdit*>(u"fileNameEdit"_s)->text();
            acceptText = acceptButton(dialog)->text();
            QTest::mouseClick(acceptButton(dialog), Qt::LeftButton);
        });
        QtPrompts prompts;
        const QString chosen =
            prompts.saveFile(u"Сохранить в PDF"_s, dir.filePath(u"дневник.pdf"_s), u"PDF (*.pdf)"_s);
        QCOMPARE(proposed, u"дневник.pdf"_s);
        QCOMPARE(acceptText, u"Сохранить"_s);
        QCOMPARE(chosen, dir.filePath(u"дневник.pdf"_s));
    }

    void folderDialogChoosesTheTypedFolder()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(u"Фото"_s));
        QString nameCaption, acceptText;
        // One row: the folder "Фото".
        whenDialogShows(1, [&](QFileDialog& dialog, QTreeView&) {
            nameCaption = dialog.findChild<QLabel*>(u"fileNameLabel"_s)->text();
            // The folder dialog still uses the Open button role; only its caption reads "Выбрать".
            auto* accept =
                dialog.findChild<QDialogButtonBox*>(u"buttonBox"_s)->button(QDialogButtonBox::Open);
            acceptText = accept->text();
            kk::test::retype(dialog.findChild<QLineEdit*>(u"fileNameEdit"_s), u"Фото"_s);
            QTest::mouseClick(accept, Qt::LeftButton);
        });
        QtPrompts prompts;
        const QString chosen = prompts.chooseFolder(u"Папка с фото"_s, dir.path());
        QCOMPARE(nameCaption, u"Имя папки:"_s);
        QCOMPARE(acceptText, u"Выбрать"_s);
        QCOMPARE(chosen, dir.filePath(u"Фото"_s));
    }
};

KK_TEST(TestFileDialogs)
#include "tst_filedialogs.moc"
