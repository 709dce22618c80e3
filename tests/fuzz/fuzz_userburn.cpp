// "userburn.csv", the user's own activities: as the burner reads it and as the add window
// reads and writes it. No rate out of bounds (negative, 20 digits, not a number) survives
// a read or a write, and no kcal the burner derives from a rate leaves its bounds.
#include "core/files.h"
#include "core/text.h"
#include "fuzzsupport.h"
#include "training/activitybase.h"

using namespace kk;

namespace {

bool rateWithinBounds(const QString& rate)
{
    return rate.isEmpty() || activityRateValue(rate).has_value();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    const QStringList lines = decodeLines(bytes);
    const QStringList records = userBurnRecords(lines);
    fuzz::check(records.size() <= lines.size(), "no more records than lines");
    for (const QString& record : records)
        fuzz::check(rateWithinBounds(getparam(record, 1)), "a record's rate is empty or within the bounds");

    ActivityBases bases;
    bases.user = records;
    for (qsizetype i = 0; i < qMin<qsizetype>(records.size(), 8); ++i) {
        const QString name = getparam(records.at(i), 0);
        const ChooserResult chosen = chooseActivities(bases, name, false, 0);
        fuzz::check(chosen.rate == 0 || (chosen.rate >= kMinActivityRate && chosen.rate <= kMaxActivityRate),
                    "the chooser's rate is 0 or within the bounds");
        const int kcal = burnKcal(kMaxActivityMinutes, chosen.rate, kMaxBurnWeight);
        fuzz::check(kcal >= 0 && kcal <= kMaxActivityKcal,
                    "the kcal of a chosen activity stay within the bounds");
        if (const std::optional<double> rate = activityRate(bases, name))
            fuzz::check(*rate >= kMinActivityRate && *rate <= kMaxActivityRate,
                        "a row's rate is within the bounds");
    }

    const QList<UserActivity> rows = userActivities(lines);
    for (const UserActivity& a : rows)
        fuzz::check(rateWithinBounds(a.rate), "the add window shows no rate out of bounds");

    // What the add window writes reads back to the same lines and holds no rate out of bounds.
    const QStringList written = userActivityLines(rows);
    for (const QString& line : written)
        fuzz::check(rateWithinBounds(getparam(line, 1)), "no rate out of bounds is written back");
    const QStringList again = userActivityLines(userActivities(decodeLines(encodeLines(written))));
    fuzz::check(fuzz::hasNul(bytes) || again == written, "written activities read back unchanged");
    return 0;
}
