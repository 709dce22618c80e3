#pragma once

#include "session/appservices.h"
#include "support/fakeprompts.h"
#include "support/fakes.h"

namespace kk::test {

// Every service of the program as a scripted fake, and the bundle the owner takes.
struct FakeServices {
    FakeStore store;
    FakePrompts prompts;
    FakeClock clock;
    FakeClipboard clipboard;
    FakeOpener opener;
    FakeDrives drives;
    FakeHttp http;
    FakePrinter printer;
    FakeSound sound;
    AppServices services{store, prompts, clock, clipboard, opener, drives, http, printer, sound};
};

} // namespace kk::test
