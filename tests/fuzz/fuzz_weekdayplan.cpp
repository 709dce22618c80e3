// "chered.ini", the norms of each weekday.
#include "fuzzsupport.h"
#include "health/weekdayplan.h"

using namespace kk;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::put(QStringLiteral("p/chered.ini"), fuzz::bytesOf(data, size));
    WeekdayPlan plan;
    const int leftOut = plan.load(fuzz::folder() + QStringLiteral("p/"));
    fuzz::check(leftOut >= 0, "lines left out are counted");
    for (int d = 0; d < 7; ++d)
        plan.dayFor(QDate(2026, 12, 7).addDays(d));
    plan.dayFor(QDate());
    plan.recalcLimits(KcalFactors());
    fuzz::check(plan.toLines().size() == 7, "seven lines written");
    // The plan's own file holds nothing its grid cannot.
    fuzz::check(WeekdayPlan::linesLeftOut(plan.toLines()) == 0, "a written plan leaves nothing out");
    return 0;
}
