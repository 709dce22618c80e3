// The photo list of a profile: names of added photos, the list file, renames and deletes.
#include "health/photos.h"

#include "core/files.h"
#include "core/session.h"
#include "support/sessionfixture.h"
#include "support/testregistry.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace kk;
using kk::test::SessionFixture;
using namespace Qt::Literals::StringLiterals;

namespace {

// Builds the bytes of a list file from plain lines through encodeLines, so each fixture can state
// its list entries as strings.
QByteArray fileBytes(const QStringList& lines)
{
    return encodeLines(lines);
}

// Profile "p" with the given files in its photo folder and list.
struct PhotoProfile : SessionFixture {
    // Built before the constructor body runs, so it gets the session before the profile name is
    // set; the tests rely on the load() call at the end of the constructor to read the folder
    // prepared there.
    Photos photos{session};
    explicit PhotoProfile(const QStringList& files = {}, const QStringList& list = {})
    {
        session.profile = u"p"_s;
        QDir().mkpath(session.profileFolder());
        for (const QString& f : files)
            dir.put(u"p/photo/"_s + f, "picture " + f.toUtf8());
        // An empty list means no list file at all, which is the case where the folder's pictures
        // are shown on their own.
        if (!list.isEmpty())
            dir.put(u"p/photo/list.txt"_s, fileBytes(list));
        // Load runs last, after every file and the list are on disk, so the first state the tests
        // see already reflects them.
        photos.load();
    }
    QString photoPath(const QString& name) const { return dir.path(u"p/photo/"_s + name); }
    // Each returned string is one line of the list, in the form name;comment; as the expectations
    // below spell it out.
    QStringList listFile() const { return TryToLoadFile(dir.path(u"p/photo/list.txt"_s)); }
    QStringList names() const
    {
        QStringList out;
        // Keeps the order of photos(), so comparisons also check the order of the list.
        for (const PhotoEntry& p : photos.photos())
            out.append(p.name);
        return out;
    }
    // A picture outside the profile, to be added.
    QString source(const QString& name, const QByteArray& bytes = "source bytes")
    {
        // Placed under src/, outside the profile's photo folder, so an add has to copy it in; the
        // returned path is what add receives.
        dir.put(u"src/"_s + name, bytes);
        return dir.path(u"src/"_s + name);
    }
};

} // namespace

class TestPhotos : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Two adds on one date are numbered 1 and 2, and the newer one goes to the top of both the
    // list and the file; current is the newest and previous the one just before it.
    void addingTwoForOneDateNumbersThemNewestOnTop()
    {
        PhotoProfile f;
        // The name is lower-cased here, so the source file is img_1.jpg, as the byte check below
        // reads it, and the stored copy keeps the lower-case extension.
        const QString jpg = f.source(u"IMG_1.JPG"_s.toLower(), "jpeg bytes");
        const QString png = f.source(u"shot.png"_s, "png bytes");
        QVERIFY(f.photos.add(jpg, QDate(2026, 12, 12)).ok);
        QVERIFY(f.photos.add(png, QDate(2026, 12, 12)).ok);
        QCOMPARE(f.names(), (QStringList{u"12.12.2026 2.png"_s, u"12.12.2026 1.jpg"_s}));
        QCOMPARE(f.listFile(), (QStringList{u"12.12.2026 2.png;;"_s, u"12.12.2026 1.jpg;;"_s}));
        QCOMPARE(f.photos.current(), u"12.12.2026 2.png"_s);
        QCOMPARE(f.photos.previous(), u"12.12.2026 1.jpg"_s);
        // Copies: the sources stay where they were, unchanged.
        QCOMPARE(f.dir.bytes(u"src/img_1.jpg"_s), QByteArray("jpeg bytes"));
        QCOMPARE(f.dir.bytes(u"p/photo/12.12.2026 1.jpg"_s), QByteArray("jpeg bytes"));
        QCOMPARE(f.dir.bytes(u"p/photo/12.12.2026 2.png"_s), QByteArray("png bytes"));
    }

    void aFileOfTheNextNameIsNeverOverwritten()
    {
        // A file of that date and number, not in the list: the next number is taken.
        PhotoProfile f({u"12.12.2026 1.jpg"_s}, {u"other.jpg;;"_s});
        // The list holds only other.jpg, but number 1 for this date is already taken on disk, so
        // the added photo gets number 2 and the old file keeps its bytes.
        QVERIFY(f.photos.add(f.source(u"a.jpg"_s), QDate(2026, 12, 12)).ok);
        QCOMPARE(f.photos.current(), u"12.12.2026 2.jpg"_s);
        QCOMPARE(f.dir.bytes(u"p/photo/12.12.2026 1.jpg"_s), QByteArray("picture 12.12.2026 1.jpg"));
    }

    void aListLineWhoseFileIsGoneIsNotShown()
    {
        // b.jpg is listed but has no file; the remaining entries keep their comments and order.
        PhotoProfile f({u"a.jpg"_s, u"c.png"_s}, {u"a.jpg;first;"_s, u"b.jpg;gone;"_s, u"c.png;third;"_s});
        QCOMPARE(f.photos.photos(), (QList<PhotoEntry>{{u"a.jpg"_s, u"first"_s}, {u"c.png"_s, u"third"_s}}));
        // Row 1 of the grid is c.png, so the grid rows follow the filtered list and not the raw
        // lines.
        QCOMPARE(f.photos.grid().cell(1, kPhotoNameColumn), u"c.png"_s);
        QCOMPARE(f.photos.current(), u"a.jpg"_s);
        QVERIFY(f.prompts.calls.isEmpty());
    }

    void withoutAListTheFolderPicturesAreShown()
    {
        // notes.txt does not appear in the names, so only the picture extensions png, jpg and jpeg
        // are taken from the folder.
        PhotoProfile f(
            {u"b.jpeg"_s, u"жук.jpg"_s, u"ёлка.jpg"_s, u"Елена.jpg"_s, u"z.png"_s, u"notes.txt"_s});
        // By extension, then by name in Russian order ("ё" beside "е").
        QCOMPARE(f.names(),
                 (QStringList{u"z.png"_s, u"Елена.jpg"_s, u"ёлка.jpg"_s, u"жук.jpg"_s, u"b.jpeg"_s}));
    }

    void namesLeavingTheFolderAreNotRead()
    {
        // The relative path and the drive path are dropped while a.jpg is kept, which raises a
        // single prompt for the whole file.
        PhotoProfile f({u"a.jpg"_s}, {u"../../settings.ini;x;"_s, u"a.jpg;ok;"_s, u"C:\\x.jpg;;"_s});
        QCOMPARE(f.names(), QStringList{u"a.jpg"_s});
        // The lines are kept beside the file before the next save drops them.
        QCOMPARE(f.prompts.calls.size(), 1);
        QVERIFY(!QDir(f.dir.path(u"p/photo"_s)).entryList({u"list.txt.unreadable*"_s}).isEmpty());
    }

    // Each row renames row 0, photo a.jpg, which has the comment c, while b.jpg exists beside it.
    void rename_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("name");    // the photo's name afterwards
        QTest::addColumn<QString>("message"); // the refusal, empty when done
        QTest::newRow("extension appended") << u"before"_s << u"before.jpg"_s << QString();
        QTest::newRow("extension typed") << u"before.jpg"_s << u"before.jpg"_s << QString();
        QTest::newRow("blanks trimmed") << u"  before "_s << u"before.jpg"_s << QString();
        // Typing the current name is no error and leaves the file where it is.
        QTest::newRow("same name") << u"a.jpg"_s << u"a.jpg"_s << QString();
        // A name that is only blanks is trimmed to nothing and keeps the old name without a
        // message.
        QTest::newRow("empty keeps") << u"  "_s << u"a.jpg"_s << QString();
        const QString refused = u"Имя фото не может содержать \"/\", \"\\\", \":\", \";\" и \"..\""_s;
        QTest::newRow("slash") << u"../settings.ini"_s << u"a.jpg"_s << refused;
        QTest::newRow("backslash") << u"x\\y"_s << u"a.jpg"_s << refused;
        QTest::newRow("colon") << u"c:x"_s << u"a.jpg"_s << refused;
        QTest::newRow("dots") << u".."_s << u"a.jpg"_s << refused;
        // The extension is appended before the check, so "b" becomes b.jpg and clashes with the
        // other photo.
        QTest::newRow("taken") << u"b"_s << u"a.jpg"_s << u"Фото с именем \"b.jpg\" уже есть"_s;
    }
    void rename()
    {
        QFETCH(QString, typed);
        QFETCH(QString, name);
        QFETCH(QString, message);
        PhotoProfile f({u"a.jpg"_s, u"b.jpg"_s}, {u"a.jpg;c;"_s, u"b.jpg;;"_s});
        // Success and refusal are both told apart by the message alone, which is empty when the
        // rename is done.
        const OpResult r = f.photos.rename(0, typed);
        QCOMPARE(r.message, message);
        QCOMPARE(f.photos.photos().at(0).name, name);
        QCOMPARE(f.photos.current(), name);
        QVERIFY(QFile::exists(f.photoPath(name)));
        // No case, refused or not, touches the other photo's file.
        QCOMPARE(f.dir.bytes(u"p/photo/b.jpg"_s), QByteArray("picture b.jpg"));
        if (name != u"a.jpg"_s) {
            QVERIFY(!QFile::exists(f.photoPath(u"a.jpg"_s)));
            // The comment c moves with the new name, and the second line stays as it was.
            QCOMPARE(f.listFile(), (QStringList{name + u";c;"_s, u"b.jpg;;"_s}));
        }
    }

    void deletingAsksAndTheLastTakesTheList()
    {
        PhotoProfile f({u"a.jpg"_s, u"b.jpg"_s}, {u"a.jpg;;"_s, u"b.jpg;;"_s});
        // One scripted answer: the first confirm is declined.
        f.prompts.answers = {false};
        // A declined confirm fails the removal, and the file stays on disk.
        QVERIFY(!f.photos.remove(0).ok);
        QCOMPARE(f.prompts.texts(u"confirm"_s), QStringList{u"Удалить фото \"a.jpg\"?"_s});
        QVERIFY(QFile::exists(f.photoPath(u"a.jpg"_s)));

        // With the scripted answer used up, this and the next removal go through.
        QVERIFY(f.photos.remove(0).ok);
        QVERIFY(!QFile::exists(f.photoPath(u"a.jpg"_s)));
        QCOMPARE(f.listFile(), QStringList{u"b.jpg;;"_s});
        // Removing the last photo deletes list.txt itself rather than leaving an empty list.
        QVERIFY(f.photos.remove(0).ok);
        QVERIFY(!QFile::exists(f.dir.path(u"p/photo/list.txt"_s)));
        QCOMPARE(f.photos.count(), 0);
        QVERIFY(f.photos.current().isEmpty());
    }

    void commentsMovesAndSelection()
    {
        PhotoProfile f({u"a.jpg"_s, u"b.jpg"_s, u"c.jpg"_s}, {u"a.jpg;;"_s, u"b.jpg;;"_s, u"c.jpg;;"_s});
        // The semicolon in the comment is stored as a comma, so the field separator in the list
        // line stays unique.
        QVERIFY(f.photos.setComment(1, u"до; после"_s).ok);
        // Moving row 2 to row 0 puts c.jpg on top, so b.jpg ends up at row 2 for the select below.
        QVERIFY(f.photos.move(2, 0).ok);
        QCOMPARE(f.listFile(), (QStringList{u"c.jpg;;"_s, u"a.jpg;;"_s, u"b.jpg;до, после;"_s}));
        // Selecting b.jpg makes the photo shown before it, a.jpg, the previous one, and
        // previousPath points into the photo folder.
        QVERIFY(f.photos.select(2).ok);
        QCOMPARE(f.photos.current(), u"b.jpg"_s);
        QCOMPARE(f.photos.previous(), u"a.jpg"_s);
        QCOMPARE(f.photos.previousPath(), f.photoPath(u"a.jpg"_s));
        QVERIFY(!f.photos.select(2).ok); // already shown
    }

    // The written name always ends in the photo's own extension .jpg; a different extension is
    // kept and .jpg is appended after it.
    void saveAs_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("written");
        QTest::newRow("same extension") << u"out/copy.jpg"_s << u"out/copy.jpg"_s;
        QTest::newRow("no extension") << u"out/copy"_s << u"out/copy.jpg"_s;
        QTest::newRow("other extension") << u"out/copy.png"_s << u"out/copy.png.jpg"_s;
    }
    void saveAs()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, written);
        PhotoProfile f({u"a.jpg"_s}, {u"a.jpg;;"_s});
        QDir().mkpath(f.dir.path(u"out"_s));
        QVERIFY(f.photos.saveAs(0, f.dir.path(chosen)).ok);
        QCOMPARE(f.dir.bytes(written), QByteArray("picture a.jpg"));
        // The second time the file is there: it is not replaced.
        f.dir.put(written, "mine");
        const OpResult again = f.photos.saveAs(0, f.dir.path(chosen));
        QVERIFY(!again.ok);
        QVERIFY(again.message.contains(u"уже существует"_s));
        QCOMPARE(f.dir.bytes(written), QByteArray("mine"));
    }

    void listReadBackUnchanged()
    {
        // One entry has a comment and the other none, so both field shapes go through writing and
        // reading.
        const QList<PhotoEntry> list{{u"12.12.2026 1.jpg"_s, u"до"_s}, {u"x.png"_s, QString()}};
        const PhotoListRead read = readPhotoList(photoListLines(list));
        QCOMPARE(read.entries, list);
        // leftOut counts the lines reading had to skip; none here.
        QCOMPARE(read.leftOut, 0);
    }
};

KK_TEST(TestPhotos)

#include "tst_photos.moc"
