// Writes a demo profile for screenshots and trying the program: the settings of a
// 35-year-old man losing weight and a diary of the last DAYS days, written by the program's
// own savers. Usage: kk_demo_profile DATA_FOLDER PROFILE [DAYS] [TAB]
// (TAB: the page shown after the log-in, 0 "Профиль" ... 2 "Статистика" ... 4 "Сжигатель").
#include "core/profilesettings.h"
#include "core/text.h"
#include "diary/dayfile.h"
#include "diary/daystore.h"
#include "diary/openday.h"
#include "diary/recalculation.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

using namespace kk;

namespace {

// Each food gets its nutrients per 100 g and an inclusive range of portion sizes in grams.
struct Food {
    const char* name;
    double protein, fat, carbs, kcal; // per 100 g
    int gramsFrom, gramsTo;
};

const Food kBreakfast[] = {{"Овсянка на воде", 3, 1.7, 15, 88, 250, 350},
                           {"Творог 5%", 17, 5, 3, 121, 200, 250},
                           {"Яйцо куриное", 12.7, 11.5, 0.7, 157, 100, 120}};
const Food kLunch[] = {{"Гречка отварная", 4.2, 1.1, 21.3, 110, 200, 300},
                       {"Куриная грудка отварная", 29.8, 1.8, 0.5, 137, 150, 250},
                       {"Суп овощной", 1.5, 1.5, 6.5, 45, 250, 350}};
const Food kDinner[] = {{"Рыба запечённая", 20, 5, 0, 125, 200, 250},
                        {"Салат из свежих овощей", 1.2, 3, 4.5, 50, 150, 250},
                        {"Рис отварной", 2.4, 0.3, 28, 123, 200, 250}};
const Food kBread = {"Хлеб ржаной", 6.6, 1.2, 34.2, 174, 60, 100};
const Food kSnack[] = {{"Яблоко", 0.4, 0.4, 9.8, 47, 120, 200}, {"Кефир 1%", 3, 1, 4, 40, 200, 250}};
const char* kActivities[] = {"Ходьба, 5 км/ч", "Бег, 8 км/ч", "Плавание", "Велосипед, 16-19 км/ч"};
// Indexed by i % 10, so most days have no comment and the same comments come back every ten days.
const char* kComments[] = {"", "", "", "Гости", "", "Тяжёлый день", "", "", "Тренировка утром", ""};

QString entry(const Food& f, int step, const QString& time)
{
    // Picks a portion within the range. For example, oatmeal has 250 to 350 g (101 sizes), and
    // step 3 gives 3×37=111, 111 % 101=10, so 260 g.
    const int grams = f.gramsFrom + (step * 37) % (f.gramsTo - f.gramsFrom + 1);
    // Scales a per-100 g value to the portion. 88 kcal at 260 g gives 228.8.
    const auto part = [grams](double v) { return truncDigits(1, v * grams / 100); };
    // The name, grams, protein, fat, carbs and energy come first, and the time goes in the tenth
    // field.
    return QStringLiteral("%1;%2;%3;%4;%5;%6;;;;%7;;;;;;;;")
        .arg(QString::fromUtf8(f.name))
        .arg(grams)
        .arg(part(f.protein), part(f.fat), part(f.carbs), part(f.kcal), time);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: kk_demo_profile DATA_FOLDER PROFILE [DAYS] [TAB]\n");
        return 2;
    }
    const QString dataFolder = QDir(args.at(1)).absolutePath() + QLatin1Char('/');
    const QString profile = args.at(2);
    // A DAYS that does not parse becomes 0, so the loop writes no day and only the settings are
    // saved.
    const int days = args.size() > 3 ? args.at(3).toInt() : 30;
    const QString folder = dataFolder + profile + QLatin1Char('/');

    ProfileSettings s;
    s.sexIndex = 0;
    s.age = QStringLiteral("35");
    s.height = QStringLiteral("180");
    s.activityIndex = 1;
    s.goal = 0;
    s.goalWeight = QStringLiteral("75");
    s.limitText = QStringLiteral("2000");
    s.limit = 2000;
    s.waterNormText = QStringLiteral("2000");
    s.waterNorm = 2000;
    s.customProtein = 120;
    s.customFat = 65;
    s.customCarbs = 220;
    s.roundEnergyFactors = true;
    // Page 2 is shown after the log-in unless TAB is given.
    s.mainTab = args.size() > 4 ? args.at(4).toInt() : 2;
    s.statDays = QStringLiteral("30");

    const QDate today = QDate::currentDate();
    double weight = 82 + days * 0.02;
    // The loop runs from the oldest day to today, so the weight falls forward in time.
    for (int i = days - 1; i >= 0; --i) {
        const QDate date = today.addDays(-i);
        QStringList lines{QString::fromUtf8(kComments[i % 10])};
        lines << entry(kBreakfast[i % 3], i, QStringLiteral("08:00"))
              << entry(kLunch[(i + 1) % 3], i, QStringLiteral("13:00"))
              << entry(kLunch[(i + 2) % 3], i + 1, QStringLiteral("13:10"))
              << entry(kBread, i, QStringLiteral("13:05"))
              << entry(kDinner[i % 3], i, QStringLiteral("19:00"))
              << entry(kDinner[(i + 2) % 3], i + 3, QStringLiteral("19:05"));
        // Snacks alternate between the apple and kefir on even days.
        if (i % 2 == 0)
            lines << entry(kSnack[(i / 2) % 2], i, QStringLiteral("16:30"));
        if (i % 7 == 3)
            lines << entry(kDinner[(i + 1) % 3], i + 2, QStringLiteral("21:00"));
        weight -= 0.06 + ((i * 13) % 7 - 3) * 0.05;
        // Days with i % 4 == 2 are left without a weight.
        const QString dayWeight = i % 4 == 2 ? QString() : truncDigits(1, weight);
        lines << QStringLiteral("1%%") << QStringLiteral("0") << dayWeight << QStringLiteral("0")
              << QStringLiteral("0") << QStringLiteral("0") << QStringLiteral("2%%");
        // Every third day gets an activity, cycling through the four kinds.
        if (i % 3 == 0)
            lines << QStringLiteral("%1;%2;%3;;%4")
                         .arg(QString::fromUtf8(kActivities[(i / 3) % 4]))
                         .arg(30 + (i % 4) * 10)
                         .arg(200 + (i % 5) * 40)
                         .arg(17 + i % 4);
        lines << QStringLiteral("3%%") << QStringLiteral("0") << QString::number(1250 + (i % 6) * 150)
              << QStringLiteral("4%%") << QStringLiteral("5%%") << QStringLiteral("6%%");
        OpenDay day;
        day.date = date;
        // The lines are parsed into an OpenDay, and its burned total and summary are then worked
        // out from what was parsed.
        readDayFileLines(lines, day);
        day.burned = burnedTotal(day.activities);
        // The norms are the same 2000/120/65/220 as the settings' limit and custom nutrients
        // above.
        day.summary =
            peresch1(day.sg, TotalsOptions(), DayNorms{2000, 120, 65, 220}, day.burned, day.waterMl);
        if (!savedata(day, dayFilePath(folder, date), dataFolder, profile).ok()) {
            std::fprintf(stderr, "cannot write the day %s\n", qPrintable(formatDate(date)));
            return 1;
        }
        // Today's weight in the settings comes from the diary when it holds one, and from the
        // running value otherwise.
        if (i == 0)
            s.weight = day.weight.isEmpty() ? truncDigits(1, weight) : day.weight;
    }
    // The settings are written only after every day has been saved.
    if (!savesettings(folder, s, ColumnWidths()).ok) {
        std::fprintf(stderr, "cannot write the settings\n");
        return 1;
    }
    std::printf("%d days written to %s\n", days, qPrintable(folder));
    return 0;
}
