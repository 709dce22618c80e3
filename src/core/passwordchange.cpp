/*
 * Checks the old password against the stored scrambled one and stores the new one scrambled. It
 * then saves through the caller's callback and restores the previous value if saving fails.
 */
#include "core/passwordchange.h"

#include "core/profilesettings.h"

namespace kk {

PasswordChange changePassword(ProfileSettings& s, const QString& oldTyped, const QString& fresh,
                              const std::function<bool()>& save)
{
    PasswordChange r;
    // With no stored password, any old entry is accepted.
    if (!s.password.isEmpty() && oldTyped != unscramblePassword(s.password)) {
        r.field = PasswordField::Old;
        r.message = QStringLiteral("Указан не верный старый пароль!");
        return r;
    }
    if (!isPasswordStorable(fresh)) {
        // Its scrambled form would break the settings file apart.
        r.field = PasswordField::New;
        r.message = QStringLiteral("Этот пароль нельзя сохранить: выберите другие символы.");
        return r;
    }
    const QString before = s.password;
    s.password = scramblePassword(fresh);
    // A failed save returns with changed false and no message.
    if (!save()) {
        s.password = before;
        return r;
    }
    r.changed = true;
    // An empty new password is reported as the password being removed.
    r.message = fresh.isEmpty() ? QStringLiteral("Пароль на вход в профиль был снят.")
                                : QStringLiteral("Установлен новый пароль на вход в профиль!");
    return r;
}

} // namespace kk
