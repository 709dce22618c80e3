#pragma once

#include <QString>
#include <QVariant>

#include <memory>

namespace kk {

// Machine-wide values of the current user (the registry key of the Windows copies).
// Names are compared case-insensitively, as registry value names are.
namespace store {
inline constexpr const char* RunCopy = "runcopy";
inline constexpr const char* Codepage = "codepage";
inline constexpr const char* FontSize = "fontsize";
inline constexpr const char* UserData = "userdata";
inline constexpr const char* TrenPage = "trenpage";
inline constexpr const char* Profile = "profile";
inline constexpr const char* Keyboard = "keyboard";
inline constexpr const char* SyncAcc = "syncacc";
inline constexpr const char* SyncKey = "synckey";
inline constexpr const char* Skin = "skin";
inline constexpr const char* Install = "install";
inline constexpr const char* FullScreen = "fullscreen";
inline constexpr const char* ALeft = "aleft";
inline constexpr const char* ATop = "atop";
inline constexpr const char* Width = "width";
inline constexpr const char* Height = "height";
inline constexpr const char* Tren = "tren";
inline constexpr const char* Info = "info";
inline constexpr const char* SiteAddress = "siteaddress";
} // namespace store

class MachineStore {
public:
    virtual ~MachineStore() = default;
    virtual bool contains(const QString& name) const = 0;
    virtual QVariant value(const QString& name) const = 0;
    virtual void setValue(const QString& name, const QVariant& value) = 0;
    virtual void remove(const QString& name) = 0;
    virtual void sync() {}

    QString text(const QString& name) const { return value(name).toString(); }
    // The value as an integer, or nullopt-like `fallback` when absent or not a number.
    int integer(const QString& name, int fallback) const;
};

// The web address named in picture captions, report footers and forum signatures: the
// store's "siteaddress", else the program's own site.
QString siteAddress(const MachineStore& store);

// QSettings("mavo-soft", "mavo kk"): ~/.config/mavo-soft/mavo kk.conf on Linux.
std::unique_ptr<MachineStore> makeSettingsStore();

} // namespace kk
