#pragma once

#include <QString>

#include <functional>

namespace kk {

struct ProfileSettings;

enum class PasswordField { None, Old, New };

struct PasswordChange {
    bool changed = false;
    PasswordField field = PasswordField::None; // the field a refusal points at
    // The hint at that field, or the message after a change; empty after a failed save,
    // which the save reports itself.
    QString message;
};

// "Установить пароль": the old password must match when the profile has one, and the new
// one must be storable. It is kept scrambled and saved through `save`; a failed save puts
// the previous password back, so memory never claims what the file does not hold.
PasswordChange changePassword(ProfileSettings& s, const QString& oldTyped, const QString& fresh,
                              const std::function<bool()>& save);

} // namespace kk
