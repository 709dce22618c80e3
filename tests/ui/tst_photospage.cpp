// The photo reports tab as a user drives it: add pictures through the open dialog, pick,
// rename, comment, move and delete them, compare two side by side.
#include "core/files.h"
#include "health/photos.h"
#include "mainfixture.h"
#include "session/workspace.h"
#include "support/testregistry.h"
#include "typing.h"
#include "ui/common/TForm19.h"
#include "ui/photos/PhotoView.h"
#include "ui/photos/PhotosPage.h"

#include <QAccessible>
#include <QApplication>
#include <QBuffer>
#include <QContextMenuEvent>
#include <QDateEdit>
#include <QFile>
#include <QHeaderView>
#include <QImageWriter>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using namespace kk;
using namespace kk::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// A JPEG of `size` in one colour, with an EXIF orientation when `orientation` is set.
QByteArray jpeg(QSize size, int orientation = 0)
{
    // The plain JPEG from the writer begins with its two-byte start-of-image marker, and the
    // splice at the end of this function relies on that.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.write(image);
    // With no orientation asked for, the bytes are returned as written, with no APP1 segment
    // added.
    if (orientation == 0)
        return bytes;
    // APP1 "Exif": a big-endian TIFF header and one IFD entry 0x0112 (orientation), SHORT.
    QByteArray tiff = QByteArray::fromHex("4d4d002a00000008"
                                          "0001"
                                          "011200030000000100000000"
                                          "00000000");
    // The entry's value starts at offset 18: 8 bytes of TIFF header, 2 bytes of entry count, then
    // tag, type and count (2+2+4) inside the entry. A big-endian SHORT puts its high byte first,
    // so that byte is zeroed and the next one takes the orientation; for example, 6 gives the
    // bytes 0 and 6.
    tiff[8 + 2 + 8] = 0;
    tiff[8 + 2 + 9] = char(orientation);
    const QByteArray payload = QByteArray("Exif\0\0", 6) + tiff;
    // A JPEG segment length counts its own two bytes but not the marker. Here 6 bytes of
    // "Exif\0\0" plus 26 bytes of TIFF make a payload of 32, so the length is 34.
    const int length = int(payload.size()) + 2;
    QByteArray app1 = QByteArray::fromHex("ffe1");
    // The length is written big-endian, so 34 becomes the bytes 0 and 34.
    app1.append(char(length >> 8)).append(char(length & 0xff)).append(payload);
    // The APP1 segment goes right after the two-byte start-of-image marker and before everything
    // else the writer produced.
    return bytes.left(2) + app1 + bytes.mid(2);
}

// Makes a PNG of `size` in one colour, saved by QImage into memory; it serves where a second file
// format is needed.
QByteArray png(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkBlue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// "Оля" logged in on 12.12.2026 with the photo tab open.
struct PhotoFixture : MainFixture {
    // Set in the constructor to the main form's photo page, and every helper below reaches the
    // grid, labels and views through it.
    PhotosPage* page = nullptr;

    // Photos are written into the profile's photo folder, and the list file only when lines are
    // given. Both are written before compose() and login, so they are already on disk when the
    // page first reads them.
    explicit PhotoFixture(const QMap<QString, QByteArray>& photos = {}, const QStringList& list = {})
    {
        for (auto it = photos.cbegin(); it != photos.cend(); ++it)
            dir.put(u"Оля/photo/"_s + it.key(), it.value());
        if (!list.isEmpty())
            dir.put(u"Оля/photo/list.txt"_s, encodeLines(list));
        compose();
        form().resize(1000, 700);
        form().show();
        login(u"Оля"_s);
        openPage(7);
        page = form().photosPage();
        QApplication::setActiveWindow(&form());
        // QTest mouse and key events are aimed at the active window. If activation does not come
        // in time, the fixture only warns and goes on.
        if (!QTest::qWaitForWindowActive(&form()))
            qWarning("the main window did not become active");
        prompts.calls.clear(); // the new profile's question
    }

    // Writes the bytes under src/ in the test folder, outside the profile, and returns the
    // absolute path for a dialog to answer with.
    QString source(const QString& name, const QByteArray& bytes)
    {
        dir.put(u"src/"_s + name, bytes);
        return dir.path(u"src/"_s + name);
    }
    // The dialog answer is queued before the click, because the click on the add button is what
    // asks for a file. The fake prompts record that call, so its kind can be checked.
    void addThroughDialog(const QString& path)
    {
        prompts.dialogResults = {path};
        QTest::mouseClick(page->sBitBtn15, Qt::LeftButton);
    }
    // Returns the list file read back as lines, each compared in the form name;comment;.
    QStringList listFile() const { return TryToLoadFile(dir.path(u"Оля/photo/list.txt"_s)); }
    // Reads rows in model order, not in the order shown, and joins name and comment with '|'. An
    // empty comment leaves a trailing bar, as in "a.jpg|".
    QStringList gridNames() const
    {
        QStringList out;
        QAbstractItemModel* m = page->StringGrid7->model();
        for (int r = 0; r < m->rowCount(); ++r)
            out.append(m->index(r, kPhotoNameColumn).data().toString() + u'|' +
                       m->index(r, kPhotoCommentColumn).data().toString());
        return out;
    }
    // Returns the centre of the cell in viewport coordinates, which is what the QTest mouse calls
    // on the viewport expect.
    QPoint cellCentre(int r, int c) const
    {
        return page->StringGrid7->visualRect(page->StringGrid7->model()->index(r, c)).center();
    }
    void clickCell(int r, int c)
    {
        QTest::mouseClick(page->StringGrid7->viewport(), Qt::LeftButton, {}, cellCentre(r, c));
    }
    // Clicks once first, so the row is current before the double click arrives.
    void doubleClickCell(int r, int c)
    {
        clickCell(r, c);
        QTest::mouseDClick(page->StringGrid7->viewport(), Qt::LeftButton, {}, cellCentre(r, c));
    }
    // Types into the small text window and clicks OK.
    void answerTextWindow(const QString& text)
    {
        // The text window may appear only after the event that opens it, so its visibility is
        // polled before typing.
        QTRY_VERIFY(page->form19->isVisible());
        retype(page->form19->sEdit1, text);
        QTest::mouseClick(page->form19->sBitBtn2, Qt::LeftButton);
    }
    // A view counts as showing a picture once loading has stopped and it holds a pixmap. Loading
    // finishes apart from the caller, so tests poll this with QTRY_VERIFY.
    static bool shown(const PhotoView* view) { return !view->pixmap().isNull() && !view->isLoading(); }
};

} // namespace

class TestPhotosPage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void addingTwoPhotosOfOneDay()
    {
        PhotoFixture f;
        const QString first = f.source(u"IMG_0001.jpg"_s, jpeg({64, 48}));
        f.addThroughDialog(first);
        // The first recorded prompt call is the open-file dialog, because the fixture cleared the
        // profile's question.
        QCOMPARE(f.prompts.calls.first().kind, u"open"_s);
        f.addThroughDialog(f.source(u"screen.png"_s, png({30, 60})));

        // Each photo takes the date field's date, a running number and the source file's
        // extension. The newer one, number 2, is listed first, and the grid and the list file
        // agree.
        QCOMPARE(f.gridNames(), (QStringList{u"12.12.2026 2.png|"_s, u"12.12.2026 1.jpg|"_s}));
        QCOMPARE(f.listFile(), (QStringList{u"12.12.2026 2.png;;"_s, u"12.12.2026 1.jpg;;"_s}));
        QCOMPARE(f.dir.bytes(u"Оля/photo/12.12.2026 1.jpg"_s), jpeg({64, 48}));
        QVERIFY(QFile::exists(first)); // copied, never moved
        // Label7 shows the current photo's name padded with one space on each side, and the photo
        // just added is the current one.
        QCOMPARE(f.page->Label7->text(), u" 12.12.2026 2.png "_s);
        QVERIFY(f.page->Label7->isVisible());
        QTRY_VERIFY(PhotoFixture::shown(f.page->Image7));
        QVERIFY(f.prompts.texts(u"error"_s).isEmpty());

        // Another date in the field names the next photo after it.
        f.page->sDateEdit3->setDate(QDate(2026, 11, 1));
        f.addThroughDialog(f.source(u"b.jpg"_s, jpeg({10, 10})));
        // Numbering counts per date: the first photo of 01.11.2026 gets 1 although other photos
        // exist, and it still lands on top.
        QCOMPARE(f.gridNames().first(), u"01.11.2026 1.jpg|"_s);
    }

    void anExifTurnedPhotoShowsUpright()
    {
        PhotoFixture f;
        // Stored wide, to be shown turned a quarter: upright it is taller than wide.
        f.addThroughDialog(f.source(u"turned.jpg"_s, jpeg({240, 120}, 6)));
        QTRY_VERIFY(PhotoFixture::shown(f.page->Image7));
        const QPixmap shown = f.page->Image7->pixmap();
        // Orientation 6 turns the stored 240x120 picture a quarter, so the shown pixmap must be
        // taller than it is wide. Its size goes into the failure message.
        QVERIFY2(shown.height() > shown.width(),
                 qPrintable(u"%1x%2"_s.arg(shown.width()).arg(shown.height())));
        // The turned picture must still fit inside the view's inner height.
        QVERIFY(shown.height() <= f.page->Image7->contentsRect().height());
        // The same picture without the mark stays wide.
        const QImage plain = readPhotoScaled(f.source(u"plain.jpg"_s, jpeg({240, 120})), {1000, 1000});
        // In a 1000x1000 box the 240x120 picture keeps its own size, so it is not enlarged;
        // without the mark it is not turned either.
        QCOMPARE(plain.size(), QSize(240, 120));
    }

    void aListLineWithoutItsFileIsNotShown()
    {
        PhotoFixture f({{u"a.jpg"_s, jpeg({20, 20})}, {u"c.jpg"_s, jpeg({20, 20})}},
                       {u"a.jpg;первое;"_s, u"b.jpg;пропало;"_s, u"c.jpg;третье;"_s});
        // b.jpg has a line but no file, so only a and c appear, and the first shown row becomes
        // the current photo.
        QCOMPARE(f.gridNames(), (QStringList{u"a.jpg|первое"_s, u"c.jpg|третье"_s}));
        QCOMPARE(f.page->Label7->text(), u" a.jpg "_s);
        // Shown again during the run, the tab does not read the list again.
        f.dir.put(u"Оля/photo/list.txt"_s, encodeLines({u"c.jpg;;"_s}));
        // Switching to another tab and back shows the page again. The grid still holds the first
        // read, not the rewritten list.
        f.openPage(6);
        f.openPage(7);
        QCOMPARE(f.gridNames(), (QStringList{u"a.jpg|первое"_s, u"c.jpg|третье"_s}));
    }

    void renamingAndCommenting()
    {
        PhotoFixture f({{u"a.jpg"_s, jpeg({20, 20})}}, {u"a.jpg;;"_s});
        // A double click on the name opens the text window holding the whole file name.
        f.doubleClickCell(0, kPhotoNameColumn);
        QCOMPARE(f.page->form19->sEdit1->text(), u"a.jpg"_s);
        f.answerTextWindow(u"до"_s);
        // The typed name keeps the old extension, so "до" becomes "до.jpg". The file on disk is
        // renamed and the old name no longer exists.
        QCOMPARE(f.gridNames(), QStringList{u"до.jpg|"_s});
        QVERIFY(QFile::exists(f.dir.path(u"Оля/photo/до.jpg"_s)));
        QVERIFY(!QFile::exists(f.dir.path(u"Оля/photo/a.jpg"_s)));
        QCOMPARE(f.page->Label7->text(), u" до.jpg "_s);

        // A name that would leave the folder is refused with a message.
        f.doubleClickCell(0, kPhotoNameColumn);
        // This path steps out of the photo folder, so exactly one error is shown and the row keeps
        // its name.
        f.answerTextWindow(u"../../settings"_s);
        QCOMPARE(f.prompts.texts(u"error"_s).size(), 1);
        QCOMPARE(f.gridNames(), QStringList{u"до.jpg|"_s});

        f.clickCell(0, kPhotoCommentColumn);
        // A single click on the comment opens the same window. The ';' comes back as ',' because
        // ';' separates the fields in the list file.
        f.answerTextWindow(u"старт; март"_s);
        QCOMPARE(f.gridNames(), QStringList{u"до.jpg|старт, март"_s});
        QCOMPARE(f.listFile(), QStringList{u"до.jpg;старт, март;"_s});
    }

    void deletingAsksAndTheLastTakesTheList()
    {
        PhotoFixture f({{u"a.jpg"_s, jpeg({20, 20})}, {u"b.jpg"_s, jpeg({20, 20})}},
                       {u"a.jpg;;"_s, u"b.jpg;;"_s});
        // Confirmation answers are used in order: the first delete is refused and the next two are
        // accepted.
        f.prompts.answers = {false, true, true};
        // A click in column 1 of a row asks to delete that row's photo.
        f.clickCell(0, 1);
        QCOMPARE(f.prompts.texts(u"confirm"_s), QStringList{u"Удалить фото \"a.jpg\"?"_s});
        QCOMPARE(f.gridNames().size(), 2);
        f.clickCell(0, 1);
        QCOMPARE(f.gridNames(), QStringList{u"b.jpg|"_s});
        QVERIFY(!QFile::exists(f.dir.path(u"Оля/photo/a.jpg"_s)));
        QCOMPARE(f.listFile(), QStringList{u"b.jpg;;"_s});
        f.clickCell(0, 1);
        QVERIFY(f.gridNames().isEmpty());
        // Removing the last photo deletes list.txt itself instead of leaving an empty file, and it
        // also hides the name label and empties the picture.
        QVERIFY(!QFile::exists(f.dir.path(u"Оля/photo/list.txt"_s)));
        QVERIFY(!f.page->Label7->isVisible());
        QTRY_VERIFY(f.page->Image7->pixmap().isNull());
    }

    void comparingTwoPhotos()
    {
        PhotoFixture f({{u"a.jpg"_s, jpeg({40, 20})}, {u"b.png"_s, png({20, 40})}},
                       {u"a.jpg;;"_s, u"b.png;;"_s});
        // sBitBtn25 turns comparison on and off. While it is on, Image3 and Label14 show the photo
        // that was current before.
        QTest::mouseClick(f.page->sBitBtn25, Qt::LeftButton);
        QVERIFY(f.page->Image3->isVisible());
        QCOMPARE(f.page->Label14->text(), QString()); // nothing shown before yet
        f.clickCell(1, kPhotoNameColumn);
        QCOMPARE(f.page->Label7->text(), u" b.png "_s);
        // Picking b.png moves a.jpg, the photo shown until then, to the compare side.
        QCOMPARE(f.page->Label14->text(), u" a.jpg "_s);
        QTRY_VERIFY(PhotoFixture::shown(f.page->Image3) && PhotoFixture::shown(f.page->Image7));
        // Side by side, each about half of the panel.
        QVERIFY(f.page->Image7->width() < f.page->sPanel15->width() / 2 + 10);

        // A double click on either view opens its file through the opener, recorded with a file:
        // prefix in click order.
        QTest::mouseDClick(f.page->Image3, Qt::LeftButton);
        QTest::mouseDClick(f.page->Image7, Qt::LeftButton);
        QCOMPARE(f.opener.opened, (QStringList{u"file:"_s + f.dir.path(u"Оля/photo/a.jpg"_s),
                                               u"file:"_s + f.dir.path(u"Оля/photo/b.png"_s)}));

        // A second click turns comparison off and hides the second view and its label.
        QTest::mouseClick(f.page->sBitBtn25, Qt::LeftButton);
        QVERIFY(!f.page->Image3->isVisible());
        QVERIFY(!f.page->Label14->isVisible());
    }

    void picturesFollowTheViewSize()
    {
        PhotoFixture f({{u"big.jpg"_s, jpeg({1600, 800})}}, {u"big.jpg;;"_s});
        // Fitted to the view, not to the file: inside it and touching two of its sides.
        auto fitted = [&f] {
            const QSize shown = f.page->Image7->pixmap().size();
            const QSize box = f.page->Image7->contentsRect().size();
            // Loading must be over, the pixmap must lie inside the view's contents, and one side
            // must be within a pixel of the box to allow for rounding while scaling.
            return !f.page->Image7->isLoading() && shown.width() <= box.width() &&
                   shown.height() <= box.height() &&
                   (qAbs(shown.width() - box.width()) <= 1 || qAbs(shown.height() - box.height()) <= 1);
        };
        QTRY_VERIFY(fitted());
        // The 1600x800 file is scaled down to the full-width view, and its shown width is kept for
        // comparison once the view narrows.
        const int wide = f.page->Image7->pixmap().width();
        // Half the panel for each picture: the shown one is read again at the new size.
        QTest::mouseClick(f.page->sBitBtn25, Qt::LeftButton);
        QTRY_VERIFY(fitted());
        QVERIFY(f.page->Image7->pixmap().width() < wide);
    }

    void anOlderRequestIsNotShown()
    {
        PhotoFixture f;
        // A view of its own, not the page's, so only the calls below load into it.
        PhotoView view("view", u"Фото"_s, nullptr);
        view.resize(300, 300);
        view.show();
        const QString wide = f.source(u"wide.jpg"_s, jpeg({3000, 1000}));
        const QString tall = f.source(u"tall.png"_s, png({100, 200}));
        view.showPhoto(wide);
        // Two requests in a row: the second must win whatever order the loads finish in, so the
        // path and the pixmap both belong to tall.png.
        view.showPhoto(tall);
        QTRY_VERIFY(!view.isLoading());
        QCOMPARE(view.path(), tall);
        // 100x200 fits inside the 300x300 view, so the picture keeps its own size.
        QCOMPARE(view.pixmap().size(), QSize(100, 200));
        view.showPhoto(wide);
        // An empty path given after a pending load empties the view, and the wide picture still
        // being read never appears.
        view.showPhoto(QString());
        QTRY_VERIFY(!view.isLoading());
        QVERIFY(view.pixmap().isNull());
    }

    void popupSavesACopyAndOpensTheFolder()
    {
        PhotoFixture f({{u"a.jpg"_s, jpeg({20, 20})}}, {u"a.jpg;;"_s});
        f.clickCell(0, kPhotoNameColumn);
        QDir().mkpath(f.dir.path(u"out"_s));
        // The save dialog answers without an extension. The copy gets the photo's .jpg, and its
        // bytes match the stored photo.
        f.prompts.dialogResults = {f.dir.path(u"out/копия"_s)};
        f.page->saveAsItem->trigger();
        QCOMPARE(f.dir.bytes(u"out/копия.jpg"_s), jpeg({20, 20}));
        // The same name again: the copy there is kept and the user told.
        f.prompts.dialogResults = {f.dir.path(u"out/копия.jpg"_s)};
        f.page->saveAsItem->trigger();
        // Saving over the existing copy is refused with exactly one error message.
        QCOMPARE(f.prompts.texts(u"error"_s).size(), 1);

        f.page->folderItem->trigger();
        // The folder item opens the profile's photo folder, recorded with a folder: prefix and the
        // path as the fixture builds it.
        QCOMPARE(f.opener.opened, QStringList{u"folder:"_s + f.dir.path(u"Оля/photo/"_s)});
    }

    void theRightButtonPicksTheRowOfThePopup()
    {
        PhotoFixture f({{u"a.jpg"_s, jpeg({8, 8})}, {u"b.jpg"_s, jpeg({8, 8})}},
                       {u"a.jpg;;"_s, u"b.jpg;;"_s});
        QWidget* cells = f.page->StringGrid7->viewport();
        // A mouse context-menu event over row 1, with local and global positions, as a right click
        // would send it.
        QContextMenuEvent menu(QContextMenuEvent::Mouse, f.cellCentre(1, kPhotoNameColumn),
                               cells->mapToGlobal(f.cellCentre(1, kPhotoNameColumn)));
        QApplication::sendEvent(cells, &menu);
        QTRY_VERIFY(f.page->PopupMenu->isVisible());
        f.page->deleteItem->trigger();
        // The popup stays open after an action is triggered from code, so it is closed here.
        f.page->PopupMenu->close();
        // The confirmation names b.jpg, the row under the right click, not the first row.
        QCOMPARE(f.prompts.texts(u"confirm"_s), QStringList{u"Удалить фото \"b.jpg\"?"_s});
        QCOMPARE(f.gridNames(), QStringList{u"a.jpg|"_s});
        QCOMPARE(f.listFile(), QStringList{u"a.jpg;;"_s});
    }

    void movedRowsKeepTheirOrder()
    {
        PhotoFixture f({{u"a.jpg"_s, jpeg({8, 8})}, {u"b.jpg"_s, jpeg({8, 8})}, {u"c.jpg"_s, jpeg({8, 8})}},
                       {u"a.jpg;;"_s, u"b.jpg;;"_s, u"c.jpg;;"_s});
        // Dragging the row header of c to the top.
        f.page->StringGrid7->verticalHeader()->moveSection(2, 0);
        // Moving header section 2 to the top reorders the model itself. Rows read in model order
        // come out c, a, b, and the list file follows the same order.
        QCOMPARE(f.gridNames(), (QStringList{u"c.jpg|"_s, u"a.jpg|"_s, u"b.jpg|"_s}));
        QCOMPARE(f.listFile(), (QStringList{u"c.jpg;;"_s, u"a.jpg;;"_s, u"b.jpg;;"_s}));
        // The header's own move is undone, so section 2 is back at visual position 2 and the shown
        // order equals the model order.
        QCOMPARE(f.page->StringGrid7->verticalHeader()->visualIndex(2), 2);
    }

    void fieldsAndButtonsHaveNames()
    {
        PhotoFixture f;
        QStringList missing;
        for (QWidget* w : f.page->findChildren<QWidget*>()) {
            // Hidden widgets and Qt's internal children, whose object names start with qt_, are
            // skipped.
            if (!w->isVisibleTo(f.page) || w->objectName().startsWith(u"qt_"_s))
                continue;
            // Only line edits, tables, spin boxes (which include QDateEdit) and photo views must
            // carry an accessible name; buttons are not checked here.
            const bool field = qobject_cast<QLineEdit*>(w) || qobject_cast<QTableView*>(w) ||
                               qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<PhotoView*>(w);
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
            if (field && (!a || a->text(QAccessible::Name).trimmed().isEmpty()))
                missing.append(w->objectName());
        }
        // Every field without a name is listed by object name in the failure message.
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u", "_s)));
    }
};

KK_TEST(TestPhotosPage)

#include "tst_photospage.moc"
