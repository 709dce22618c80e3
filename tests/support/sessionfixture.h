#pragma once

#include "core/session.h"
#include "support/fakeprompts.h"
#include "support/fakes.h"
#include "support/tempprofile.h"

namespace kk::test {

// A session over a throw-away data folder with scripted prompts, store and clock.
struct SessionFixture {
    TempData dir;
    FakeStore store;
    FakePrompts prompts;
    FakeClock clock;
    Session session{store, prompts, clock};

    SessionFixture() { session.dataFolder = dir.folder(); }
};

} // namespace kk::test
