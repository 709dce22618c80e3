#pragma once

#include <QString>

namespace kk {

// The local socket a running copy of the program listens on: named after the user id, so
// that only this user's copies meet there.
QString instanceServerName();

// What the copy listening on `name` answers to "STATE" ("STARTING", "SELECTING",
// "OPEN <profile>"); empty when no copy answers within `timeoutMs`.
QString askInstanceState(const QString& name, int timeoutMs = 2000);

// The profile a "STATE" answer says is open; empty for any other answer.
QString openProfileOfState(const QString& state);

} // namespace kk
