// The synchronisation document a merge reads: the element tree and the day files it rebuilds.
#include "fuzzsupport.h"
#include "sync/syncdoc.h"
#include "sync/transferfile.h"

#include <functional>

using namespace kk;

namespace {

// Counts levels including the node itself: a leaf gives 1, and a root with one leaf child gives 2.
// The check below expects at most 32.
int depth(const SyncNode& node)
{
    int deepest = 0;
    for (const SyncNode& c : node.children)
        deepest = std::max(deepest, depth(c));
    return deepest + 1;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SyncNode root;
    const SyncReadStatus status = readSyncDocument(fuzz::bytesOf(data, size), root);
    // A refused document must leave root as it was constructed, with no name and no children.
    if (status != SyncReadStatus::Read) {
        fuzz::check(root.name.isEmpty() && root.children.isEmpty(), "a refused document gives no tree");
        return 0;
    }
    fuzz::check(depth(root) <= 32, "the tree is no deeper than the reader allows");
    const SyncNode* profile = root.child(QStringLiteral("profile"));
    // Only documents with profile/days reach the day checks; the rest end here.
    const SyncNode* days = profile ? profile->child(QStringLiteral("days")) : nullptr;
    if (!days)
        return 0;
    for (const SyncNode& day : days->children) {
        const QStringList lines = syncDayLines(day);
        int food = 0;
        for (const SyncNode& c : day.children)
            food += c.name == QLatin1String("eating_item");
        fuzz::check(lines.indexOf(QStringLiteral("1%%")) == food + 1, "one food line per eating item");
        int at = 0;
        for (const char* marker : {"1%%", "2%%", "3%%", "4%%", "5%%", "6%%"}) {
            // Searching from the previous marker's index enforces the order; a missing marker
            // gives -1, which fails next >= at.
            const int next = int(lines.indexOf(QString::fromLatin1(marker), at));
            fuzz::check(next >= at, "the sections follow in order");
            at = next;
        }
        fuzz::check(lines.indexOf(QStringLiteral("5%%")) == lines.indexOf(QStringLiteral("4%%")) + 1,
                    "the readings section stays empty");
        fuzz::check(lines.last() == QLatin1String("6%%"), "the day ends with its last marker");
        for (const QString& line : lines)
            fuzz::check(!line.contains(QLatin1Char('\n')) && !line.contains(QLatin1Char('\r')),
                        "a value never breaks a line");
        for (int i = 1; i <= food; ++i)
            fuzz::check(lines.at(i).count(QLatin1Char(';')) == 17, "a food line has its eighteen fields");
    }
    return 0;
}
