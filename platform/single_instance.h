#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

// One running copy per user: a lock file in the user's runtime folder. A lock left behind by a
// copy that died is recognised as stale and taken over.
namespace platform {

class SingleInstance {
public:
    explicit SingleInstance(const QString& name);
    ~SingleInstance();

    // False when another copy of this user holds the lock.
    bool tryAcquire();
    void release();
    QString lockPath() const { return path_; }

private:
    QString path_;
    std::unique_ptr<QLockFile> lock_;
};

} // namespace platform
