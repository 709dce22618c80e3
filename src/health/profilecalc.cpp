/*
 * Computes what the Profile tab shows from the typed profile texts, as a function from
 * ProfileInputs to a ProfileResult whose optional fields mark which labels change.
 * calculateProfile checks the inputs through readBody, which either yields the body values or puts
 * the tab into the reset state with a reason. An age or height above its range gives Refused, and
 * a daily norm below the limit range's minimum gives the reset state. Otherwise it fills the body
 * mass index, calorie limits, water norm and, when the measures allow, a body-fat estimate. The
 * other public functions serve single input changes: goal distance, a sex switch and the water
 * gauge.
 */
#include "health/profilecalc.h"

#include "core/profilesettings.h"
#include "core/text.h"
#include "health/roundint.h"

#include <cmath>

namespace kk {

namespace {

const QString kKcal = QStringLiteral(" ккал");
const QChar kLineBreak = QLatin1Char('\n');

// Every label is given a value, so the reset state fully overwrites the tab: captions are emptied
// and the titles go back to their plain names.
void showReset(ProfileResult& r, const QString& reason)
{
    r.outcome = ProfileOutcome::Reset;
    r.dailyNormText = reason;
    r.dailyNormCaption = QString();
    r.bodyMassClassText = QString();
    r.waterNormCaption = QString();
    r.recommendedLimitCaption = QString();
    r.recommendedLimitText = QStringLiteral("Лимит калорий");
    r.bmiText = QStringLiteral("ИМТ");
    r.waterNormText = QStringLiteral("Норма воды");
}

// A refused value changes nothing on the tab: every label keeps its text.
void refuse(ProfileResult& r, const QString& message, ProfileFocus focus)
{
    // calculateProfile set bodyFatText to empty before the checks. Clearing it back to nullopt
    // here lets the fat label keep its text as well.
    r.bodyFatText.reset();
    r.outcome = ProfileOutcome::Refused;
    r.message = message;
    r.focus = focus;
}

struct Body {
    double age = 0;
    double height = 0;
    double weight = 0;
};

// Steps up to the checked body values; false when the tab shows the reset state instead.
bool readBody(const ProfileInputs& in, ProfileResult& r, Body& b)
{
    // The sex must be 0 or 1, and the activity must index an existing list item.
    const bool listsSet = in.sexIndex >= 0 && in.sexIndex <= 1 && in.activityIndex >= 0 &&
                          in.activityIndex < activityItems().size();
    if (in.height.isEmpty() || in.weight.isEmpty() || in.age.isEmpty() || !listsSet ||
        in.weight == QLatin1String("0")) {
        showReset(r, QStringLiteral("Заполните профиль"));
        return false;
    }
    const auto height = parseNumber(in.height);
    const auto weight = parseNumber(in.weight);
    const auto age = parseNumber(in.age);
    // Text that does not parse, or a negative value, gives the data-error reason, not the
    // fill-in-the-profile reason.
    if (!height || !weight || !age || *height < 0 || *weight < 0 || *age < 0) {
        showReset(r, QStringLiteral("Ошибка в данных"));
        return false;
    }
    // A zero height would divide the body mass index by zero, an age or height below its range is
    // one still being typed: the profile is not filled in.
    if (*height == 0 || *weight == 0 || *age < profileRange(ProfileField::Age).min ||
        *height < profileRange(ProfileField::Height).min) {
        showReset(r, QStringLiteral("Заполните профиль"));
        return false;
    }
    // The weight must also be accepted by profileValue, which gives its own reason.
    if (!profileValue(ProfileField::Weight, in.weight)) {
        showReset(r, QStringLiteral("Укажите вес в (кг.)"));
        return false;
    }
    b = {*age, *height, *weight};
    return true;
}

void showBodyMass(const Body& b, ProfileResult& r)
{
    const double metres = b.height / 100;
    // For 170 cm and 65 kg, 65 / 1.7² is about 22.49, which falls in the normal class.
    r.bmi = b.weight / (metres * metres);
    // The index is still computed for any age but is shown only from 18 years.
    r.bmiVisible = b.age >= 18;
    r.bmiText = QStringLiteral("ИМТ: ") + truncDigits(1, r.bmi);
    r.bodyMassClassText = bodyMassClass(r.bmi);
}

double dailyNormOf(const ProfileInputs& in, const Body& b)
{
    // For a man of 30 years, 180 cm and 80 kg: 799.2 + 1125 − 147.6 + 5 = 1781.6, and with
    // activity 1 this is multiplied by 1.2 to give 2137.92.
    const double basal = 9.99 * b.weight + 6.25 * b.height - 4.92 * b.age + (in.sexIndex == 1 ? -161 : 5);
    return basal * activityFactor(in.activityIndex);
}

void showLimits(const ProfileInputs& in, const Body& b, ProfileResult& r)
{
    const bool woman = in.sexIndex == 1;
    r.dailyNorm = dailyNormOf(in, b);
    r.dailyNormText = QString::number(roundToInt(r.dailyNorm)) + kKcal;
    r.dailyNormCaption = QStringLiteral("Суточная норма калорий");

    // Losing is 80% of the norm but never below 1200 kcal for a woman or 1500 for a man. From
    // 2137.92 it is 1710.3, and gaining at 120% is 2565.5.
    double losing = r.dailyNorm * 80 / 100;
    const double floor = woman ? 1200 : 1500;
    if (losing < floor)
        losing = floor;
    const double gaining = r.dailyNorm * 120 / 100;

    r.recommendedLimitCaption = QStringLiteral("Рекомендуемый лимит");
    // Goal 1 keeps and goal 2 gains. Any other value, 0 included, loses. Keep and gain are shown
    // with one digit, and losing is rounded to a whole number.
    if (in.goal == 1) {
        r.recommended = r.dailyNorm;
        r.recommendedLimitText = truncDigits(1, r.dailyNorm) + kKcal;
    } else if (in.goal == 2) {
        r.recommended = gaining;
        r.recommendedLimitText = truncDigits(1, gaining) + kKcal;
    } else {
        r.recommended = losing;
        r.recommendedLimitText = QString::number(roundToInt(losing)) + kKcal;
    }
    // The limit field is overwritten only for a new profile or with the automatic limit on.
    // Otherwise the typed limit stays.
    if (in.newProfile || in.autoLimit)
        r.limitText = QString::number(roundToInt(r.recommended));
}

void showWater(const ProfileInputs& in, const Body& b, ProfileResult& r)
{
    // This is 21 ml per kilogram, so 80 kg gives 1680 ml.
    r.waterNorm = b.weight * 35 * 60 / 100;
    const QString rounded = QString::number(roundToInt(r.waterNorm));
    if (in.newProfile || in.autoWater)
        r.waterText = rounded;
    r.waterNormText = rounded + QStringLiteral(" мл");
    r.waterNormCaption = QStringLiteral("Норма чистой воды");
}

QString fatHint(bool woman)
{
    const QStringList lines =
        woman ? QStringList{QStringLiteral("> 31% большой процент жира"),
                            QStringLiteral("25-31% средний процент жира"), QStringLiteral("23-25% хорошо"),
                            QStringLiteral("15-23% очень хорошо"),
                            QStringLiteral("10-15% только необходимый жир")}
              : QStringList{QStringLiteral("> 25% большой процент жира"),
                            QStringLiteral("19-25% удовлетворительно"), QStringLiteral("16-19% хорошо"),
                            QStringLiteral("10-16% очень хорошо")};
    // The lines are the class texts of bodyFatClass, without the "< 10%" line.
    return lines.join(kLineBreak);
}

} // namespace

const QStringList& activityItems()
{
    static const QStringList items{
        QStringLiteral("Без учета физической нагрузки"),
        QStringLiteral(
            "Сидячий образ жизни = ООВ х 1.2 (мало или совсем не делаете упражнения, сидячая работа)"),
        QStringLiteral(
            "Небольшая активность = ООВ х 1.375 (небольшая физическая нагрузка / занятия спортом 1-3 "
            "раза в неделю)"),
        QStringLiteral("Умеренная активность = ООВ х 1.55 (достаточно большая физическая нагрузка / занятия "
                       "спортом 3-5 раз в неделю)"),
        QStringLiteral(
            "Высокая активность = ООВ х 1.725 (большая физическая нагрузка / занятия спортом 6-7 раз "
            "в неделю)"),
        QStringLiteral("Очень высокая активность = ООВ х 1.9 (очень большая ежедневная физическая нагрузка / "
                       "занятия спортом и физическая работа или тренировки 2 раза в день, например, марафон, "
                       "соревнования) "),
    };
    return items;
}

double activityFactor(int index)
{
    // Items 2 and 4 name 1.375 and 1.725, but the norm has always used 1.38 and 1.73.
    static const double factors[] = {1, 1.2, 1.38, 1.55, 1.73, 1.9};
    // Any index outside 0..5 falls back to factor 1, as for index 0.
    return index >= 0 && index < 6 ? factors[index] : 1;
}

QString bodyMassClass(double bmi)
{
    if (bmi < 16)
        return QStringLiteral("Выраженный дефицит массы");
    if (bmi < 18.5)
        return QStringLiteral("Недостаточная (дефицит) масса тела");
    // The bounds are strict, so a BMI of exactly 18.5 is normal and a value from 24.99 up is
    // overweight.
    if (bmi < 24.99)
        return QStringLiteral("Нормальный вес");
    if (bmi < 30)
        return QStringLiteral("Избыточная масса тела (предожирение)");
    if (bmi < 35)
        return QStringLiteral("Ожирение");
    if (bmi < 40)
        return QStringLiteral("Ожирение резкое");
    return QStringLiteral("Очень резкое ожирение");
}

QString bodyFatClass(bool woman, double p)
{
    if (woman) {
        // Bounds fall to the lower class: a woman at exactly 31% gets "25-31%", and exactly 10%
        // gets "< 10%".
        if (p > 31)
            return QStringLiteral("> 31% большой процент жира");
        if (p > 25)
            return QStringLiteral("25-31% средний процент жира");
        if (p > 23)
            return QStringLiteral("23-25% хорошо");
        if (p > 15)
            return QStringLiteral("15-23% очень хорошо");
        if (p <= 10)
            return QStringLiteral("< 10% недостаток жира");
        return QStringLiteral("10-15% только необходимый жир");
    }
    if (p > 25)
        return QStringLiteral("> 25% большой процент жира");
    if (p > 19)
        return QStringLiteral("19-25% удовлетворительно");
    if (p > 16)
        return QStringLiteral("16-19% хорошо");
    if (p <= 10)
        return QStringLiteral("< 10% недостаток жира");
    return QStringLiteral("10-16% очень хорошо");
}

ProfileResult calculateProfile(const ProfileInputs& in)
{
    ProfileResult r;
    // This is set before the open-profile check, so it is passed on even when nothing else
    // changes.
    r.clearManualNorms = in.autoLimit;
    if (!in.profileOpen)
        return r;
    // An empty text clears the fat label unless the estimate below fills it.
    r.bodyFatText = QString();
    // The goal distance is computed before the checks, so it is shown in the reset state too.
    r.goalDistance = goalDistanceText(in.weight, in.goalWeight);

    Body b;
    if (!readBody(in, r, b))
        return r;
    // The current weight is passed on before the age and height refusals.
    r.currentWeight = b.weight;
    if (b.age > profileRange(ProfileField::Age).max) {
        refuse(r, QStringLiteral("Введите правильный возраст."), ProfileFocus::Age);
        return r;
    }
    if (b.height > profileRange(ProfileField::Height).max) {
        refuse(r, QStringLiteral("Введите правильный рост."), ProfileFocus::Height);
        return r;
    }
    // An old age with a small body can give a norm below any sound limit, even a negative one.
    if (dailyNormOf(in, b) < profileRange(ProfileField::Limit).min) {
        showReset(r, QStringLiteral("Ошибка в данных"));
        return r;
    }
    r.outcome = ProfileOutcome::Calculated;
    showBodyMass(b, r);
    showLimits(in, b, r);
    showWater(in, b, r);
    // The height passed in is the checked height, not the typed text.
    if (const auto fat = bodyFatEstimate(in.sexIndex, b.height, in.waist, in.neck, in.hips)) {
        r.bodyFat = fat->percent;
        r.bodyFatText = fat->label;
        r.bodyFatHint = fat->hint;
    }
    return r;
}

QString goalDistanceText(const QString& weight, const QString& goalWeight)
{
    if (weight.isEmpty() || goalWeight.isEmpty())
        return {};
    const auto w = profileValue(ProfileField::Weight, weight);
    const auto g = profileValue(ProfileField::GoalWeight, goalWeight);
    if (!w || !g)
        return {};
    // The distance is the absolute difference, so 80 and 72.5 give 7.5 either way.
    return QStringLiteral("До цели: ") + truncDigits(2, std::fabs(*w - *g)) + QStringLiteral(" кг | ");
}

std::optional<BodyFat> bodyFatEstimate(int sexIndex, double height, const QString& waistText,
                                       const QString& neckText, const QString& hipsText)
{
    if (waistText.isEmpty() || neckText.isEmpty() || hipsText.isEmpty())
        return std::nullopt;
    const auto waist = parseNumber(waistText);
    const auto neck = parseNumber(neckText);
    if (!waist || !neck)
        return std::nullopt;
    // The hips text must be non-empty above but is read with a default of 0. Only a woman's hips
    // are then range-checked and used.
    const double hips = toNumber(hipsText, 0);
    const bool woman = sexIndex == 1;
    if (woman && (hips < 45 || hips > 200))
        return std::nullopt;
    // The waist may not exceed the height, both in centimetres.
    if (*waist < 45 || *waist > height || *neck < 20 || *neck > 60)
        return std::nullopt;
    // The logarithm needs a positive circumference difference.
    const double girth = woman ? *waist + hips - *neck : *waist - *neck;
    if (girth <= 0)
        return std::nullopt;

    const double denominator = woman ? 1.29579 - 0.35004 * std::log10(girth) + 0.221 * std::log10(height)
                                     : 1.0324 - 0.19077 * std::log10(girth) + 0.15456 * std::log10(height);
    BodyFat f;
    // For a man of 180 cm with a 85 cm waist and a 38 cm neck: the girth is 47 and the denominator
    // is about 1.06199. 495 / 1.06199 − 450 is about 16.1%, which gives "16-19% хорошо".
    f.percent = 495 / denominator - 450;
    f.label = QStringLiteral("Приблизительно жира в организме: ") +
              truncDigitsStr(formatNumber(f.percent), 1) + QLatin1Char('%') + kLineBreak +
              bodyFatClass(woman, f.percent);
    f.hint = fatHint(woman);
    return f;
}

SexChange sexChanged(int sexIndex, const QString& hips)
{
    SexChange c;
    if (sexIndex == 0) {
        c.hipsVisible = false;
        // For a man, an empty hips field becomes "0", so the hidden field still holds a number.
        c.hips = hips.isEmpty() ? QStringLiteral("0") : hips;
        c.manPicture = true;
    } else {
        // The hips measured before a switch to a man and back are kept; "0" only stood in
        // for the hidden field.
        c.hipsVisible = true;
        c.hips = hips == QLatin1String("0") ? QString() : hips;
        c.manPicture = false;
    }
    return c;
}

WaterGauge waterGauge(const QString& waterNormText, int dayWater, int currentMaximum)
{
    WaterGauge g;
    if (waterNormText.isEmpty()) {
        // An empty norm gives 1500. Text that profileValue rejects leaves maximum empty, and the
        // hint then shows currentMaximum.
        g.maximum = 1500;
    } else if (const auto ml = profileValue(ProfileField::WaterNorm, waterNormText)) {
        g.maximum = int(*ml);
    }
    g.progress = dayWater;
    g.hint = QStringLiteral("Вода: ") + QString::number(dayWater) + QStringLiteral(" мл. ") + kLineBreak +
             QStringLiteral("Лимит: ") + QString::number(g.maximum.value_or(currentMaximum));
    return g;
}

} // namespace kk
