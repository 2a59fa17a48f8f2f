#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <optional>

// An environment variable of this process set to `value`, or removed when there is none, for the
// life of the object; afterwards it holds what it held before, or is removed again if it was
// not set. A test that changes the environment holds one, so the next test finds it as it was.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, std::optional<QByteArray> value)
        : name_(name)
    {
        if (qEnvironmentVariableIsSet(name_))
            before_ = qgetenv(name_);
        if (value)
            qputenv(name_, *value);
        else
            qunsetenv(name_);
    }
    ~ScopedEnvironment()
    {
        if (before_)
            qputenv(name_, *before_);
        else
            qunsetenv(name_);
    }

    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    const char* name_;
    std::optional<QByteArray> before_;
};
