#pragma once

#include "base/global.h"

// The program-wide variables start fresh for the life of this object and get back what they
// held before when it ends, however the test ends: a failing assertion that leaves a test
// early no longer leaves them changed for the next one. A fixture holds one as its first
// member (made before SetUp, ended after TearDown); a plain test holds one as a local.
class GlobalReset {
public:
    GlobalReset()
        : saved_(global())
    {
        global() = Global();
    }
    ~GlobalReset() { global() = saved_; }

    GlobalReset(const GlobalReset&) = delete;
    GlobalReset& operator=(const GlobalReset&) = delete;

private:
    Global saved_;
};
