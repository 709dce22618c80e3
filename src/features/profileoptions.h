#pragma once

#include "core/profilesettings.h"

#include <QColor>
#include <QObject>
#include <QString>

#include <functional>

namespace kk {

struct Session;

// The options of the settings window: the open profile's settings ("settings.ini") and the
// machine's values. Each operation checks the value, changes it and emits settingsChanged
// (the workspace then recalculates the open day); the profile's next save writes
// "settings.ini", and closing the settings window saves the profile.
class ProfileOptions : public QObject {
    Q_OBJECT
public:
    explicit ProfileOptions(Session& session, QObject* parent = nullptr);

    const ProfileSettings& settings() const;

    // An on/off option of the profile.
    void setFlag(bool ProfileSettings::*option, bool on);
    // "1 ХЕ равна (грамм)" and "Новый прием пищи при разнице (мин)": false, and nothing
    // changes, for a text out of range.
    bool setBreadUnitGrams(const QString& text);
    bool setMealGapMinutes(const QString& text);
    void setAlarmSound(const QString& path);
    void setExtraColumnName(const QString& name);
    void setCsvEncoding(int index); // 0 "Default", 1 "UTF8"
    // The code page of files that are not Unicode: the machine's value, kept by the open
    // profile too. 0 Windows-1251, 1 the system's.
    void setReadEncoding(int index);
    int readEncoding() const;
    // "Разрешить запуск 2х копий программы", a value of the machine.
    void setSecondCopyAllowed(bool allowed);
    bool secondCopyAllowed() const;
    // The built-in bases to load at the next start; at least one: the Russian one stays
    // when both are off. The bases in use afterwards.
    void setBases(bool russian, bool usda);
    // The colours of the nutrient gauges (0-3) and of the diary (4-7).
    static constexpr int kColours = 8;
    QColor colour(int picker) const;
    void setColour(int picker, const QColor& colour);

    // The view the windows keep with the profile: the open tab, the skin, the column
    // widths and the statistics view. Kept here, written with the profile's next save;
    // no recalculation follows, so no signal.
    void setMainTab(int index);
    // The skin's name, kept by the machine too (the next start's look).
    void setSkin(const QString& name);
    void setDiaryColumnWidths(const QList<int>& stored);
    void setStatisticsView(const QString& days, bool mainOnly, const QList<int>& columnWidths,
                           const bool (&curves)[3]);
    // The grids' widths of "ColWidths2.ini", changed by `change`.
    void storeColumnWidths(const std::function<void(ColumnWidths&)>& change);
    const ColumnWidths& columnWidths() const;

Q_SIGNALS:
    void settingsChanged();

private:
    void changed();

    Session& m_session;
};

} // namespace kk
