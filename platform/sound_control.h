#pragma once

#include <QString>
#include <QtGlobal>
#include <memory>
#include <vector>

class QSoundEffect;
class QWidget;

// The game's sound control: the four operations the game uses (owner window, initialise, load a
// wave file, play) over Qt's sound effects. Without an audio output the control reports itself
// unusable and creates no sound effect at all, so a machine without sound stays quiet and fast.
namespace platform {

class SoundControl {
public:
    SoundControl();
    ~SoundControl();
    SoundControl(const SoundControl&) = delete;
    SoundControl& operator=(const SoundControl&) = delete;

    // The window the sounds belong to; set once before initialising. Qt plays a sound without
    // a window, so the owner is only remembered.
    void setOwnerWindow(QWidget* owner);
    QWidget* ownerWindow() const { return owner_; }

    // 1 when sound can be used on this machine, 0 when not (no audio output).
    int initialise();

    // Loads a wave file; returns its handle (1 and up), or a negative number when the control is
    // not initialised or the file is not a readable wave file.
    qint32 load(const QString& path);

    // Starts the sound of `handle` and returns at once. A handle the control never gave (0 after
    // a failed initialise, a negative one) is ignored; returns whether a sound was started.
    bool play(qint32 handle, qint32 flags = 0);

private:
    QWidget* owner_ = nullptr;
    bool usable_ = false;
    std::vector<std::unique_ptr<QSoundEffect>> effects_; // handle h is effects_[h - 1]
};

// True when `path` names a readable RIFF/WAVE file.
bool isWaveFile(const QString& path);

} // namespace platform
