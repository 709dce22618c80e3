#include "app/soundplayer.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QUrl>

namespace kk {

namespace {

class MediaSoundPlayer final : public SoundPlayer {
public:
    MediaSoundPlayer() { m_player.setAudioOutput(&m_output); }

    void play(const QString& path) override
    {
        m_player.stop();
        // A missing file rings silently; an unplayable one fails inside the player, silently too.
        if (!QFileInfo(path).isFile())
            return;
        m_player.setSource(QUrl::fromLocalFile(path));
        m_player.play();
    }
    void stop() override { m_player.stop(); }

private:
    QAudioOutput m_output;
    QMediaPlayer m_player;
};

} // namespace

std::unique_ptr<SoundPlayer> makeMediaSoundPlayer()
{
    return std::make_unique<MediaSoundPlayer>();
}

} // namespace kk
