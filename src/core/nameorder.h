#pragma once

#include <QCollator>

namespace kk {

// The case-insensitive order of names in the program's language (Russian), the same in any
// environment: "ё" sorts beside "е", not after "я" as the character codes would put it.
QCollator nameCollator();

} // namespace kk
