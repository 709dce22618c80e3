/*
 * Applies the settings window's edits to the session's profile settings and, for a few values, to
 * the machine store. Each checked setter compares the new value with the current one and returns
 * without a signal when it is equal or out of range; otherwise it writes the field and emits
 * settingsChanged through changed(). The view setters near the end write into the settings without
 * emitting. readEncoding, setReadEncoding, setSkin and the second-copy pair reach the machine
 * store directly.
 */
#include "features/profileoptions.h"

#include "core/colortext.h"
#include "core/platform/machinestore.h"
#include "core/session.h"

namespace kk {

ProfileOptions::ProfileOptions(Session& session, QObject* parent) : QObject(parent), m_session(session) {}

const ProfileSettings& ProfileOptions::settings() const
{
    return m_session.settings;
}

void ProfileOptions::changed()
{
    Q_EMIT settingsChanged();
}

// A null member pointer or an unchanged value ends the call, so ticking a box that is already on
// emits nothing.
void ProfileOptions::setFlag(bool ProfileSettings::*option, bool on)
{
    if (!option || m_session.settings.*option == on)
        return;
    m_session.settings.*option = on;
    changed();
}

// The text is validated first. A valid text equal to the stored one still returns true without
// emitting, so a caller can tell a refused text from one that was already kept.
bool ProfileOptions::setBreadUnitGrams(const QString& text)
{
    if (!isBreadUnitGrams(text))
        return false;
    if (m_session.settings.breadUnitGrams != text) {
        m_session.settings.breadUnitGrams = text;
        changed();
    }
    return true;
}

bool ProfileOptions::setMealGapMinutes(const QString& text)
{
    if (!isMealGapMinutes(text))
        return false;
    if (m_session.settings.newMealMinutes != text) {
        m_session.settings.newMealMinutes = text;
        changed();
    }
    return true;
}

void ProfileOptions::setAlarmSound(const QString& path)
{
    if (m_session.settings.alarmSound == path)
        return;
    m_session.settings.alarmSound = path;
    changed();
}

void ProfileOptions::setExtraColumnName(const QString& name)
{
    if (m_session.settings.extraColumnName == name)
        return;
    m_session.settings.extraColumnName = name;
    changed();
}

// Only 0 and 1 are accepted; any other index is ignored without a signal.
void ProfileOptions::setCsvEncoding(int index)
{
    if (index < 0 || index > 1 || m_session.settings.csvEncoding == index)
        return;
    m_session.settings.csvEncoding = index;
    changed();
}

// Any stored value other than 1, including the default 0 used when nothing is stored, reads as 0.
int ProfileOptions::readEncoding() const
{
    return m_session.store.integer(QString::fromLatin1(store::Codepage), 0) == 1 ? 1 : 0;
}

// The machine store is synced before the profile copy changes, so the value lasts even if the
// profile is not saved. The signal is emitted even when the index is unchanged.
void ProfileOptions::setReadEncoding(int index)
{
    if (index < 0 || index > 1)
        return;
    MachineStore& store = m_session.store;
    store.setValue(QString::fromLatin1(store::Codepage), index);
    store.sync();
    m_session.settings.readEncoding = index;
    changed();
}

bool ProfileOptions::secondCopyAllowed() const
{
    return m_session.store.integer(QString::fromLatin1(store::RunCopy), 0) == 1;
}

void ProfileOptions::setSecondCopyAllowed(bool allowed)
{
    MachineStore& store = m_session.store;
    store.setValue(QStringLiteral("RunCopy"), allowed ? 1 : 0); // the name this window always wrote
    store.sync();
}

// Both off keeps the Russian base: (false, false) gives baseRu true and baseUsda false, while
// (false, true) turns the Russian one off.
void ProfileOptions::setBases(bool russian, bool usda)
{
    ProfileSettings& s = m_session.settings;
    s.baseRu = russian || !usda;
    s.baseUsda = usda;
    changed();
}

// Pickers 0-3 index gaugeColors directly and 4-7 index colors at picker - 4, so picker 6 reads
// colors[2]. An unreadable stored text falls back to that slot's default, and an out-of-range
// picker gives an invalid QColor.
QColor ProfileOptions::colour(int picker) const
{
    const ProfileSettings& s = m_session.settings;
    if (picker < 0 || picker >= kColours)
        return {};
    return picker < 4 ? colorFromText(s.gaugeColors[picker], defaultGaugeColor(picker))
                      : colorFromText(s.colors[picker - 4], defaultDiaryColor(picker - 4));
}

// An invalid colour is ignored. A valid one is stored and emits even when it equals the current
// colour.
void ProfileOptions::setColour(int picker, const QColor& colour)
{
    if (picker < 0 || picker >= kColours || !colour.isValid())
        return;
    ProfileSettings& s = m_session.settings;
    QString& stored = picker < 4 ? s.gaugeColors[picker] : s.colors[picker - 4];
    stored = colorToText(colour);
    changed();
}

void ProfileOptions::setMainTab(int index)
{
    m_session.settings.mainTab = index;
}

void ProfileOptions::setSkin(const QString& name)
{
    m_session.store.setValue(QString::fromLatin1(store::Skin), name);
    m_session.settings.skin = name;
}

void ProfileOptions::setDiaryColumnWidths(const QList<int>& stored)
{
    m_session.settings.diaryColumnWidths = stored;
}

// The curves fill weightSeries slots 0-2 in order.
void ProfileOptions::setStatisticsView(const QString& days, bool mainOnly, const QList<int>& columnWidths,
                                       const bool (&curves)[3])
{
    ProfileSettings& s = m_session.settings;
    s.statDays = days;
    s.statMainOnly = mainOnly;
    s.statColumnWidths = columnWidths;
    for (int i = 0; i < 3; ++i)
        s.weightSeries[i] = curves[i];
}

// A null function leaves the widths untouched.
void ProfileOptions::storeColumnWidths(const std::function<void(ColumnWidths&)>& change)
{
    if (change)
        change(m_session.widths);
}

const ColumnWidths& ProfileOptions::columnWidths() const
{
    return m_session.widths;
}

} // namespace kk
