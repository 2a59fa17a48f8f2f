#include <QApplication>
#include <gtest/gtest.h>

#include "base/fatal_error.h"
#include "platform/dialogs.h"

// Widget tests run on the offscreen platform unless the caller chose another one.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::useWidgetMessageBoxes();
    ::testing::InitGoogleTest(&argc, argv);
    // An index out of range throws in tests, where it is expected, instead of ending the run.
    fatal_error::setHandler([](const QString&) {});
    return RUN_ALL_TESTS();
}
