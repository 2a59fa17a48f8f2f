/*
 * Loads three wave files through one sound control and plays them by number; a sound's number is
 * its index in both SoundFile and SoundHandle.
 */
#include "widgets/sound.h"

#include "base/logboek.h"

namespace {

const char* const SoundFile[] = {"intro.wav", "rolldice.wav", "message.wav"};

} // namespace

void Sound::setOwnerWindow(QWidget* owner)
{
    control_.setOwnerWindow(owner);
}

void Sound::Init_Sound(const QString& appPath)
{
    // Without sound the game plays silently: every handle stays 0 and nothing is logged.
    if (control_.initialise() != 1)
        return;
    for (int i = 0; i < 3; ++i) {
        // Joined without a separator, so appPath must end in one: "game/" gives "game/intro.wav".
        const QString path = appPath + QLatin1String(SoundFile[i]);
        SoundHandle[i] = control_.load(path);
        if (SoundHandle[i] < 0)
            Logboek(QStringLiteral("Could not load sound %1 at ").arg(path));
    }
}

void Sound::Speel(int sound)
{
    if (onSpeel)
        onSpeel(sound);
    // By now onSpeel has heard an out-of-range number too.
    if (sound < 0 || sound > 2)
        return;
    const qint32 handle = SoundHandle[static_cast<std::size_t>(sound)];
    if (handle >= 0)
        control_.play(handle, 0);
}
