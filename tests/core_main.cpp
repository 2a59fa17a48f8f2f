#include <QCoreApplication>
#include <gtest/gtest.h>

#include "base/fatal_error.h"

// Headless tests get a core application so that waits and timers have an event loop.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    // An index out of range throws in tests, where it is expected, instead of ending the run.
    fatal_error::setHandler([](const QString&) {});
    return RUN_ALL_TESTS();
}
