// The exercise list without windows: the built-in base and "userex2.csv", the categories,
// the muscles field, pictures and the add window's operations.
#include "core/files.h"
#include "core/scramble.h"
#include "core/session.h"
#include "support/sessionfixture.h"
#include "support/testregistry.h"
#include "training/exercisebase.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

using namespace kk;
using namespace kk::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// A small built-in base, unsorted on purpose, with upper and lower case and "ё".
QByteArray smallBuiltin()
{
    // Seven lines go in, so builtinCount() is 7 here, and every count of 7 or 8 further down rests
    // on this list. Each line has six semicolon-separated fields: name, muscles, picture,
    // description, link and an empty sixth.
    return scrambleBase(
        {u"жим гантелей лёжа;1.Грудь,2.Трицепс;;Гантели.;;"_s,
         u"Ягодичный мост;1.Ягодицы,2.Бедра бицепс;;Мост.;;"_s, u"Ёлочка;2.Пресс;;Наклоны.;;"_s,
         u"Жим штанги лёжа;1.Грудь : Большая грудная,2.Трицепс,2.Плечи;;Штанга.;;"_s,
         u"Отжимания на брусьях;1.Трицепс,2.Грудь;;Брусья.;;"_s,
         u"Приседания;1.Бедра квадрицепс,2.Ягодицы;;Присед.;;"_s, u"Еще тяга;1.Спина;;Тяга.;;"_s});
}

// The fixture writes the user file through this helper, and the kept-aside copy is compared
// against it, so both sides go through the same encoding.
QByteArray userFileBytes(const QStringList& lines)
{
    return encodeLines(lines);
}

// The base member is built from the session before the constructor body sets programFolder.
// Reading of cats.txt and the user file therefore waits for the loadexe call at the end of the
// body.
struct Fixture : SessionFixture {
    ExerciseBase base{session};

    // With no lines and withFile false, no "userex2.csv" is written at all. withFile forces an
    // empty user file to exist.
    explicit Fixture(const QStringList& userLines = {}, bool withFile = false)
    {
        session.programFolder = dir.folder() + u"program/"_s;
        QDir().mkpath(session.programFolder + u"data"_s);
        // cats.txt under the program folder holds muscleGroups(). categories() later returns that
        // list after allExercisesItem().
        dir.put(u"program/data/cats.txt"_s, encodeLines(muscleGroups(), {false, false}));
        if (withFile || !userLines.isEmpty())
            dir.put(u"userex2.csv"_s, userFileBytes(userLines));
        base.loadexe(smallBuiltin());
    }
    // Raw bytes are returned so tests can check the exact output, including the UTF-8 mark and the
    // CRLF line ends.
    QByteArray userFile() const { return dir.bytes(u"userex2.csv"_s); }
    QStringList names() const { return base.names(); }
    // matching and inCategory return positions into the full list. This turns them into names so
    // the expected lists stay readable.
    QStringList namesAt(const QList<int>& positions) const
    {
        QStringList out;
        for (int p : positions)
            out.append(base.at(p).name);
        return out;
    }
};

// The default is one main-load chest muscle, so each refusal row below breaks only the rule it
// names.
NewExercise newExercise(const QString& name, QList<MuscleChoice> muscles = {{u"Грудь"_s, 1}})
{
    NewExercise e;
    e.name = name;
    e.muscles = std::move(muscles);
    return e;
}

// The result is a real 4x4 PNG that decodes. importPicture accepts it, while a file holding plain
// text under a .png name is refused.
QByteArray pngBytes()
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

class TestExerciseBase : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void builtinSortedThenUserInFileOrder()
    {
        Fixture f({u"Яблочко;1.Пресс;;;;"_s, u"Альпинист;1.Пресс;;;;"_s});
        // Russian order without regard to case: "ё" sorts as "е", not after "я".
        QCOMPARE(f.names(), QStringList({u"Ёлочка"_s, u"Еще тяга"_s, u"жим гантелей лёжа"_s,
                                         u"Жим штанги лёжа"_s, u"Отжимания на брусьях"_s, u"Приседания"_s,
                                         u"Ягодичный мост"_s, u"Яблочко"_s, u"Альпинист"_s}));
        // Position 7 is the first user exercise. Alphabetically "Альпинист" would come first, yet
        // it stays last because user entries keep file order after the sorted built-ins.
        QCOMPARE(f.base.builtinCount(), 7);
        QVERIFY(!f.base.isUserExercise(6));
        QVERIFY(f.base.isUserExercise(7));
        QCOMPARE(f.base.indexOf(u"Альпинист"_s), 8);
        // The lookup is by exact name, so a case change finds nothing.
        QCOMPARE(f.base.indexOf(u"альпинист"_s), -1); // by exact name
        // After sorting, position 3 is "Жим штанги лёжа", whose fourth field is "Штанга.".
        QCOMPARE(f.base.at(3).description, u"Штанга."_s);
        // An index past the end gives a default-constructed Exercise rather than failing.
        QCOMPARE(f.base.at(99), Exercise());
        QCOMPARE(f.base.categories().first(), allExercisesItem());
        QCOMPARE(f.base.categories().mid(1), muscleGroups());
    }

    // The real shipped resource must hold at least 150 entries with names unique ignoring case.
    // Each entry needs a non-empty muscle list and description. Every degree must be 1 to 3, and
    // every group must come from muscleGroups().
    void shippedBaseIsWellFormed()
    {
        const QList<Exercise> shipped = builtinExercises(exerciseResource());
        QVERIFY(shipped.size() >= 150);
        QSet<QString> seen;
        for (const Exercise& e : shipped) {
            QVERIFY2(!seen.contains(e.name.toLower()), qPrintable(e.name));
            seen.insert(e.name.toLower());
            const QList<MuscleEntry> m = parseMuscles(e.muscles);
            QVERIFY2(!m.isEmpty() && !e.description.isEmpty(), qPrintable(e.name));
            for (const MuscleEntry& entry : m)
                QVERIFY2(entry.degree >= 1 && entry.degree <= 3 && muscleGroups().contains(entry.group),
                         qPrintable(e.name));
        }
    }

    // Each expected entry lists, in order, the degree, the group, the text after " : " and the
    // entry text without its degree prefix.
    void musclesParse_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QList<MuscleEntry>>("entries");
        using L = QList<MuscleEntry>;
        QTest::newRow("degrees") << u"1.Грудь,2.Трицепс,3.Плечи"_s
                                 << L{{1, u"Грудь"_s, {}, u"Грудь"_s},
                                      {2, u"Трицепс"_s, {}, u"Трицепс"_s},
                                      {3, u"Плечи"_s, {}, u"Плечи"_s}};
        QTest::newRow("group : muscle")
            << u"1.Грудь : Большая грудная,2.Плечи : передние дельты"_s
            << L{{1, u"Грудь"_s, u"Большая грудная"_s, u"Грудь : Большая грудная"_s},
                 {2, u"Плечи"_s, u"передние дельты"_s, u"Плечи : передние дельты"_s}};
        // Only the first entry gets degree 1 when it has no prefix. The next row shows a later one
        // without a prefix getting 0, and empty or blank pieces dropped.
        QTest::newRow("first without degree is the main load")
            << u"Грудь,2.Трицепс"_s
            << L{{1, u"Грудь"_s, {}, u"Грудь"_s}, {2, u"Трицепс"_s, {}, u"Трицепс"_s}};
        QTest::newRow("later without degree, empty entries skipped")
            << u"1.Спина,,Бицепс, "_s
            << L{{1, u"Спина"_s, {}, u"Спина"_s}, {0, u"Бицепс"_s, {}, u"Бицепс"_s}};
        // A prefix outside 1 to 3, or with nothing after the dot, is not a degree. The whole piece
        // becomes the group, and as the first entry it still gets degree 1.
        QTest::newRow("degree out of range is text")
            << u"4.Спина"_s << L{{1, u"4.Спина"_s, {}, u"4.Спина"_s}};
        QTest::newRow("degree alone") << u"2."_s << L{{1, u"2."_s, {}, u"2."_s}};
        QTest::newRow("empty") << QString() << L{};
    }
    void musclesParse()
    {
        QFETCH(QString, field);
        QFETCH(QList<MuscleEntry>, entries);
        QCOMPARE(parseMuscles(field), entries);
    }

    // search true runs matching, false runs inCategory. Both use the small built-in base with no
    // user file.
    void categoryAndSearch_data()
    {
        QTest::addColumn<bool>("search");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("names");
        // A category lists every exercise that works the group, at any degree.
        QTest::newRow("category, any degree")
            << false << u"Трицепс"_s
            << QStringList{u"жим гантелей лёжа"_s, u"Жим штанги лёжа"_s, u"Отжимания на брусьях"_s};
        // "Жим штанги лёжа" counts for "Грудь" through its entry "Грудь : Большая грудная", so the
        // group part alone decides.
        QTest::newRow("category with a named muscle")
            << false << u"Грудь"_s
            << QStringList{u"жим гантелей лёжа"_s, u"Жим штанги лёжа"_s, u"Отжимания на брусьях"_s};
        // The base has "Бедра квадрицепс" and "Бедра бицепс", but "Бедра" matches neither because
        // the category must equal the whole group.
        QTest::newRow("category is the whole group, not its start") << false << u"Бедра"_s << QStringList{};
        QTest::newRow("all") << false << allExercisesItem() << QStringList{u"Ёлочка"_s,
                                                                           u"Еще тяга"_s,
                                                                           u"жим гантелей лёжа"_s,
                                                                           u"Жим штанги лёжа"_s,
                                                                           u"Отжимания на брусьях"_s,
                                                                           u"Приседания"_s,
                                                                           u"Ягодичный мост"_s};
        // Typing finds names and exercises whose main muscle begins with the text.
        QTest::newRow("search by name and main muscle")
            << true << u"грудь"_s << QStringList{u"жим гантелей лёжа"_s, u"Жим штанги лёжа"_s};
        // Search ignores case and also looks inside names. "ЖИМ" finds "Отжимания на брусьях"
        // through the "жим" in its middle, while "грудь" does not find it, because there chest is
        // only degree 2.
        QTest::newRow("search by name part")
            << true << u"ЖИМ"_s
            << QStringList{u"жим гантелей лёжа"_s, u"Жим штанги лёжа"_s, u"Отжимания на брусьях"_s};
        // "Плечи" appears only at degree 2, in "Жим штанги лёжа", so searching by muscle finds
        // nothing.
        QTest::newRow("medium load is not found by muscle") << true << u"плечи"_s << QStringList{};
    }
    void categoryAndSearch()
    {
        QFETCH(bool, search);
        QFETCH(QString, text);
        QFETCH(QStringList, names);
        Fixture f;
        QCOMPARE(f.namesAt(search ? f.base.matching(text) : f.base.inCategory(text)), names);
    }

    // The nameless line and the blank line are not loaded as exercises. "Лишнее" is kept even
    // though text follows its sixth field. The unchanged file is then copied once under a
    // ".unreadable-" name and the user is shown a prompt.
    void unreadableLinesAreKeptAside()
    {
        const QStringList lines{u"Своё;1.Пресс;;;;"_s, u";1.Грудь;;без названия;;"_s,
                                u"Лишнее;1.Спина;;;;потерялось бы"_s, u"   "_s};
        Fixture f(lines);
        QCOMPARE(f.base.userExercises().size(), 2);
        QCOMPARE(f.base.userExercises().at(1).name, u"Лишнее"_s);
        const QStringList copies =
            QDir(f.dir.folder()).entryList({u"userex2.csv.unreadable-*"_s}, QDir::Files);
        QCOMPARE(copies.size(), 1);
        QCOMPARE(f.dir.bytes(copies.first()), userFileBytes(lines));
        QVERIFY(!f.prompts.calls.isEmpty());
    }

    // leftOut counts lines or text that were dropped. written is what userExerciseLines produces
    // from the records that were read.
    void readAndWriteLines_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("leftOut");
        QTest::addColumn<QStringList>("written");
        QTest::newRow("six fields") << QStringList{u"А;1.Грудь;a.png;Текст<br>ещё;http://x;"_s} << 0
                                    << QStringList{u"А;1.Грудь;a.png;Текст<br>ещё;http://x;"_s};
        QTest::newRow("short line gains empty fields")
            << QStringList{u"Б;1.Пресс"_s} << 0 << QStringList{u"Б;1.Пресс;;;;"_s};
        QTest::newRow("no name") << QStringList{u";1.Пресс;;;;"_s} << 1 << QStringList{};
        // "Г;;;;;;;" has extra fields, but they are empty. Only the "x" after the sixth field of
        // the first line counts as left out, so leftOut is 1 with both lines still written.
        QTest::newRow("text after the sixth field") << QStringList{u"В;1.Пресс;;;;x"_s, u"Г;;;;;;;"_s} << 1
                                                    << QStringList{u"В;1.Пресс;;;;"_s, u"Г;;;;;"_s};
    }
    void readAndWriteLines()
    {
        QFETCH(QStringList, lines);
        QFETCH(int, leftOut);
        QFETCH(QStringList, written);
        const UserExerciseRead read = readUserExerciseLines(lines);
        QCOMPARE(read.leftOut, leftOut);
        QCOMPARE(userExerciseLines(read.records), written);
        // Reading the written lines back must give the same records, so writing loses nothing that
        // was read.
        QCOMPARE(readUserExerciseLines(written).records, read.records);
    }

    // The expected file shows how addExercise stores input. The name is trimmed and its ";"
    // becomes ",". The description's newline becomes a space and its ";" a ",". The muscles are
    // written as "1.Грудь,3.Плечи". The existing line comes first, after the UTF-8 mark, and every
    // line ends in CRLF.
    void addWritesTheFile()
    {
        Fixture f({u"Своё;1.Пресс;;;;"_s});
        QSignalSpy changed(&f.base, &ExerciseBase::changed);
        NewExercise e = newExercise(u"  Жим; своего веса  "_s, {{u"Грудь"_s, 1}, {u"Плечи"_s, 3}});
        e.description = u"Первая строка\nвторая; третья"_s;
        e.link = u"http://video.example/1"_s;
        const OpResult r = f.base.addExercise(e);
        QVERIFY2(r.ok, qPrintable(r.message));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(f.userFile(),
                 QByteArray("\xEF\xBB\xBF") +
                     u"Своё;1.Пресс;;;;\r\nЖим, своего веса;1.Грудь,3.Плечи;;Первая строка вторая, "
                     u"третья;http://video.example/1;\r\n"_s.toUtf8());
        QCOMPARE(f.names().last(), u"Жим, своего веса"_s);
        // A reload reads what was written.
        f.base.loadexe(smallBuiltin());
        // Reloading the same built-in bytes re-reads the user file, so the new line must parse
        // back with its muscle field unchanged.
        QCOMPARE(f.base.userExercises().size(), 2);
        QCOMPARE(f.base.userExercises().last().muscles, u"1.Грудь,3.Плечи"_s);
    }

    // Messages are matched by substring in addRefusals, so each row gives only a telling part of
    // the text.
    void addRefusals_data()
    {
        QTest::addColumn<NewExercise>("exercise");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty name") << newExercise(u"   "_s) << u"Сперва нужно ввести название"_s;
        // Duplicate names are caught ignoring case, both against built-ins and against the user's
        // own "Своё".
        QTest::newRow("built-in name, other case")
            << newExercise(u"ЖИМ ШТАНГИ ЛЁЖА"_s) << u"уже есть в базе"_s;
        QTest::newRow("user name") << newExercise(u"своё"_s) << u"уже есть в базе"_s;
        QTest::newRow("unknown group")
            << newExercise(u"Новое"_s, {{u"Крылья"_s, 1}}) << u"Неизвестная группа"_s;
        QTest::newRow("no degree") << newExercise(u"Новое"_s, {{u"Грудь"_s, 0}}) << u"Заполните степень"_s;
        QTest::newRow("degree 4") << newExercise(u"Новое"_s, {{u"Грудь"_s, 4}}) << u"Заполните степень"_s;
        QTest::newRow("group twice") << newExercise(u"Новое"_s, {{u"Грудь"_s, 1}, {u"Грудь"_s, 2}})
                                     << u"выбрана дважды"_s;
        NewExercise path = newExercise(u"Новое"_s);
        path.picture = u"../../etc/a.png"_s;
        // A picture must be a bare file name, so a value with folders is refused.
        QTest::newRow("picture with a folder") << path << u"именем файла"_s;
    }
    void addRefusals()
    {
        QFETCH(NewExercise, exercise);
        QFETCH(QString, message);
        // The fixture holds 7 built-ins plus one user line. The file bytes, the changed signal and
        // the count of 8 are checked, so a refused add must leave everything untouched.
        Fixture f({u"Своё;1.Пресс;;;;"_s});
        const QByteArray before = f.userFile();
        QSignalSpy changed(&f.base, &ExerciseBase::changed);
        const OpResult r = f.base.addExercise(exercise);
        QVERIFY(!r.ok);
        QVERIFY2(r.message.contains(message), qPrintable(r.message));
        QCOMPARE(f.userFile(), before);
        QCOMPARE(changed.size(), 0);
        QCOMPARE(f.base.count(), 8);
    }

    void writeFailureIsReported()
    {
        Fixture f;
        // A directory made at the file's own path makes the write fail, and the returned message
        // must name the file.
        QVERIFY(QDir().mkpath(f.dir.path(u"userex2.csv/inside"_s)));
        const OpResult r = f.base.addExercise(newExercise(u"Новое"_s));
        QVERIFY(!r.ok);
        QVERIFY(r.message.contains(u"userex2.csv"_s));
        QCOMPARE(f.base.count(), 7); // the list shows what the file holds
    }

    void deleteAsks()
    {
        Fixture f({u"Первое;1.Пресс;;;;"_s, u"Второе;1.Спина;;;;"_s});
        // prompts.answers are used in order. The first delete is declined and changes nothing, and
        // the second is confirmed. Both show the same confirm text.
        f.prompts.answers = {false, true};
        // The index counts within the user exercises, so 0 is "Первое" and not the first built-in.
        QVERIFY(!f.base.deleteUserExercise(0).ok);
        QCOMPARE(f.base.userExercises().size(), 2);
        QVERIFY(f.base.deleteUserExercise(0).ok);
        QCOMPARE(f.prompts.texts(u"confirm"_s),
                 QStringList({u"Удалить - Первое?"_s, u"Удалить - Первое?"_s}));
        // After a delete the file is rewritten in full, with the UTF-8 mark and only the remaining
        // line.
        QCOMPARE(f.userFile(), QByteArray("\xEF\xBB\xBF") + u"Второе;1.Спина;;;;\r\n"_s.toUtf8());
        QCOMPARE(f.names().last(), u"Второе"_s);
        QVERIFY(!f.base.deleteUserExercise(5).ok);
        QVERIFY(!f.base.deleteUserExercise(-1).ok);
    }

    // The four user lines give the cases in order: picture in both folders, only in the program
    // folder, missing, and a path leading out.
    void picturesDataFolderFirst()
    {
        Fixture f({u"Оба;1.Пресс;both.png;;;"_s, u"Программа;1.Пресс;prog.png;;;"_s,
                   u"Нет;1.Пресс;none.png;;;"_s, u"Путь;1.Пресс;../userex2.csv;;;"_s});
        f.dir.put(u"data/ex/both.png"_s, pngBytes());
        f.dir.put(u"program/data/ex/both.png"_s, pngBytes());
        f.dir.put(u"program/data/ex/prog.png"_s, pngBytes());
        const int first = f.base.builtinCount();
        // The session's data/ex folder is checked before the program folder's, so "both.png"
        // resolves there.
        QCOMPARE(f.base.picturePath(first), f.dir.path(u"data/ex/both.png"_s));
        QCOMPARE(f.base.picturePath(first + 1), f.dir.path(u"program/data/ex/prog.png"_s));
        QCOMPARE(f.base.picturePath(first + 2), QString());
        QCOMPARE(f.base.picturePath(first + 3), QString()); // no way out of the folder
        // Built-in position 0 has an empty picture field, so it gives no path.
        QCOMPARE(f.base.picturePath(0), QString());
    }

    // importPicture copies into data/ex under the source's own file name and reports that name
    // through the pointer.
    void importPicture()
    {
        Fixture f;
        f.dir.put(u"elsewhere/жим.png"_s, pngBytes());
        f.dir.put(u"elsewhere/notes.png"_s, "not a picture");
        QString name;
        QVERIFY(f.base.importPicture(f.dir.path(u"elsewhere/жим.png"_s), &name).ok);
        QCOMPARE(name, u"жим.png"_s);
        QCOMPARE(f.dir.bytes(u"data/ex/жим.png"_s), pngBytes());
        // A picture of that name already there is kept.
        f.dir.put(u"data/ex/жим.png"_s, "kept");
        // An existing file of that name is not overwritten, and the call still succeeds.
        QVERIFY(f.base.importPicture(f.dir.path(u"elsewhere/жим.png"_s), &name).ok);
        QCOMPARE(f.dir.bytes(u"data/ex/жим.png"_s), QByteArray("kept"));
        // A file that is not an image is refused, and nothing is copied. A missing source is
        // refused too.
        QVERIFY(!f.base.importPicture(f.dir.path(u"elsewhere/notes.png"_s), &name).ok);
        QVERIFY(!QFile::exists(f.dir.path(u"data/ex/notes.png"_s)));
        QVERIFY(!f.base.importPicture(f.dir.path(u"elsewhere/missing.png"_s), &name).ok);
    }

    // close empties the list, the names and the categories, and emits changed once.
    void closeForgets()
    {
        Fixture f({u"Своё;1.Пресс;;;;"_s});
        QSignalSpy changed(&f.base, &ExerciseBase::changed);
        f.base.close();
        QCOMPARE(changed.size(), 1);
        QCOMPARE(f.base.count(), 0);
        QVERIFY(f.base.names().isEmpty());
        QVERIFY(f.base.categories().isEmpty());
    }
};

KK_TEST(TestExerciseBase)

#include "tst_exercisebase.moc"
