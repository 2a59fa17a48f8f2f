#pragma once

#include <QByteArray>
#include <QSaveFile>
#include <QString>
#include <chrono>
#include <functional>
#include <thread>

// The other copy changing the shared folder: `change` runs on a thread of its own after
// `delayMs`, as another process changes files, so that no window event of this copy follows
// it. A wait that reads files must see such a change by itself; one that waits for window
// events only never would. The thread is joined when the object ends.
class ChangeFromElsewhere {
public:
    ChangeFromElsewhere(int delayMs, std::function<void()> change)
        : thread_([delayMs, change = std::move(change)] {
            std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
            change();
        })
    {
    }

private:
    std::jthread thread_;
};

// Writes `contents` to `path` in one step (a new file renamed over the old one), as the other
// copy writes its messages. False when it could not.
inline bool writeWhole(const QString& path, const QByteArray& contents)
{
    QSaveFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(contents) == contents.size() && f.commit();
}
