/*
 * Hands out numbered handles for loaded sound effects: initialising looks for an audio output,
 * loading is refused until one was found, and playing turns the handle back into its effect.
 */
#include "platform/sound_control.h"

#include <QAudioDevice>
#include <QFile>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace platform {

SoundControl::SoundControl() = default;

// Here QSoundEffect is a complete type, which deleting the vector's elements needs.
SoundControl::~SoundControl() = default;

void SoundControl::setOwnerWindow(QWidget* owner)
{
    owner_ = owner;
}

int SoundControl::initialise()
{
    usable_ = !QMediaDevices::audioOutputs().isEmpty();
    return usable_ ? 1 : 0;
}

bool isWaveFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(12);
    // A shorter file fails the length test; bytes 4 to 7, the chunk size, are not compared.
    return head.size() == 12 && head.startsWith("RIFF") && head.mid(8, 4) == "WAVE";
}

qint32 SoundControl::load(const QString& path)
{
    if (!usable_ || !isWaveFile(path))
        return -1;
    auto effect = std::make_unique<QSoundEffect>();
    effect->setSource(QUrl::fromLocalFile(path));
    effects_.push_back(std::move(effect));
    return static_cast<qint32>(effects_.size());
}

bool SoundControl::play(qint32 handle, qint32)
{
    if (handle < 1 || static_cast<std::size_t>(handle) > effects_.size())
        return false;
    QSoundEffect* effect = effects_[static_cast<std::size_t>(handle - 1)].get();
    // Loading checked only the header, so a file Qt cannot decode shows its error here.
    if (effect->status() == QSoundEffect::Error)
        return false;
    effect->play();
    return true;
}

} // namespace platform
