#pragma once

#include <QString>

namespace kk {

// Plays the alarm sound. A file that is missing or cannot be played rings silently.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void play(const QString& path) = 0;
    virtual void stop() = 0;
};

} // namespace kk
