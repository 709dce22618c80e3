#pragma once

#include "core/platform/sound.h"

#include <memory>

namespace kk {

// The alarm sound through Qt Multimedia.
std::unique_ptr<SoundPlayer> makeMediaSoundPlayer();

} // namespace kk
