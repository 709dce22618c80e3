#pragma once

#include "core/platform/clipboard.h"
#include "core/platform/clock.h"
#include "core/platform/drives.h"
#include "core/platform/http.h"
#include "core/platform/machinestore.h"
#include "core/platform/opener.h"
#include "core/platform/printer.h"
#include "core/platform/sound.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QUrl>

namespace kk::test {

class FakeClock final : public Clock {
public:
    explicit FakeClock(QDateTime t = QDateTime(QDate(2026, 12, 12), QTime(12, 0))) : current(t) {}
    QDateTime now() const override { return current; }
    void advanceDays(int n) { current = current.addDays(n); }
    void advanceSecs(int n) { current = current.addSecs(n); }
    QDateTime current;
};

// In-memory store; names compare case-insensitively like registry value names.
class FakeStore final : public MachineStore {
public:
    bool contains(const QString& name) const override { return values.contains(name.toLower()); }
    QVariant value(const QString& name) const override { return values.value(name.toLower()); }
    void setValue(const QString& name, const QVariant& v) override { values.insert(name.toLower(), v); }
    void remove(const QString& name) override { values.remove(name.toLower()); }
    QHash<QString, QVariant> values;
};

class FakeClipboard final : public Clipboard {
public:
    QString text() const override { return content; }
    void setText(const QString& t) override { content = t; }
    void setImage(const QImage& i) override { image = i; }
    QString content;
    QImage image;
};

class FakeOpener final : public Opener {
public:
    bool openFile(const QString& p) override
    {
        opened.append(QStringLiteral("file:") + p);
        return true;
    }
    bool openFolder(const QString& p) override
    {
        opened.append(QStringLiteral("folder:") + p);
        return !failFolders;
    }
    bool openUrl(const QString& u) override
    {
        opened.append(QStringLiteral("url:") + u);
        return true;
    }
    bool hasCalculator() const override { return calculator; }
    bool openCalculator() override
    {
        opened.append(QStringLiteral("calculator"));
        return calculator;
    }
    bool calculator = true;
    bool failFolders = false; // the desktop cannot open folders
    QStringList opened;
};

// Reports one drive type for every path below `prefix`, Fixed elsewhere. `prefix` and
// `mounts` are drive roots: a path lies on the longest one it starts with, else on "/".
class FakeDrives final : public DriveProbe {
public:
    DriveType driveType(const QString& path) const override
    {
        return (!prefix.isEmpty() && path.startsWith(prefix)) ? type : DriveType::Fixed;
    }
    QString rootOf(const QString& path) const override
    {
        QString root = QStringLiteral("/");
        for (const QString& m : mounts + QStringList{prefix})
            if (!m.isEmpty() && path.startsWith(m) && m.size() > root.size())
                root = m;
        return root;
    }
    QString prefix;
    DriveType type = DriveType::Fixed;
    QStringList mounts;
};

// Answers GET requests from `responder` when set, else from a script, in order; an
// unscripted request gets status 200. Every requested address is recorded. Requests started
// without waiting stay pending until `answerPending` (so a test sees the window meanwhile).
class FakeHttp final : public HttpClient {
public:
    HttpReply get(const QUrl& url) override
    {
        requests.append(url);
        return answer(url);
    }
    void getAsync(const QUrl& url, QObject* context, HttpDone done) override
    {
        requests.append(url);
        pending.append({url, context, context != nullptr, std::move(done)});
    }
    // Answers the waiting requests in the order they were started; returns how many.
    int answerPending()
    {
        int answered = 0;
        while (!pending.isEmpty()) {
            const Pending p = pending.takeFirst();
            const HttpReply r = answer(p.url);
            if (p.done && (!p.watched || p.context))
                p.done(r);
            ++answered;
        }
        return answered;
    }
    qsizetype pendingCount() const { return pending.size(); }
    QList<HttpReply> replies;
    QList<QUrl> requests;
    std::function<HttpReply(const QUrl&)> responder;

private:
    HttpReply answer(const QUrl& url)
    {
        if (responder)
            return responder(url);
        return replies.isEmpty() ? HttpReply{200, {}, {}} : replies.takeFirst();
    }
    struct Pending {
        QUrl url;
        QPointer<QObject> context;
        bool watched = false;
        HttpDone done;
    };
    QList<Pending> pending;
};

// Records every table previewed and every PDF written; `pdfWritable` false makes the writes fail.
class FakePrinter final : public Printer {
public:
    void preview(const PrintTable& table) override { previewed.append(table); }
    bool savePdf(const PrintTable& table, const QString& path) override
    {
        pdfs.append(path);
        saved.append(table);
        return pdfWritable;
    }
    QList<PrintTable> previewed;
    QList<PrintTable> saved;
    QStringList pdfs;
    bool pdfWritable = true;
};

// Records the files played and whether the sound is still playing.
class FakeSound final : public SoundPlayer {
public:
    void play(const QString& path) override
    {
        played.append(path);
        playing = true;
    }
    void stop() override
    {
        ++stops;
        playing = false;
    }
    QStringList played;
    int stops = 0;
    bool playing = false;
};

} // namespace kk::test

// Replies as columns of data-driven tests.
Q_DECLARE_METATYPE(kk::HttpReply)
