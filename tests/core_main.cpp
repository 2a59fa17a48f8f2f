#include <QCoreApplication>
#include <gtest/gtest.h>

// Headless tests get a core application so that waits and timers have an event loop.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
