#include "app/soundplayer.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QUrl>

namespace kk {

namespace {

// The media backend is started at the first alarm, not with the program: it connects to the
// sound server, which costs time at start and may wait where no server runs.
class MediaSoundPlayer final : public SoundPlayer {
public:
    void play(const QString& path) override
    {
        if (m_player)
            m_player->stop();
        // A missing file rings silently; an unplayable one fails inside the player, silently too.
        if (!QFileInfo(path).isFile())
            return;
        if (!m_player) {
            m_output = std::make_unique<QAudioOutput>();
            m_player = std::make_unique<QMediaPlayer>();
            m_player->setAudioOutput(m_output.get());
        }
        m_player->setSource(QUrl::fromLocalFile(path));
        m_player->play();
    }
    void stop() override
    {
        if (m_player)
            m_player->stop();
    }

private:
    std::unique_ptr<QAudioOutput> m_output;
    std::unique_ptr<QMediaPlayer> m_player;
};

} // namespace

std::unique_ptr<SoundPlayer> makeMediaSoundPlayer()
{
    return std::make_unique<MediaSoundPlayer>();
}

} // namespace kk
