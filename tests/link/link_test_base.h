#pragma once

#include "base/logboek.h"
#include "tests/support/log_texts.h"
#include "platform/clock.h"
#include "platform/message_box.h"
#include "platform/temporary_files.h"
#include "temp_settings.h"
#include "tests/support/global_reset.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// What every test of the link starts from: fresh program-wide variables, settings and log, and
// message boxes answered and recorded. The game's waits run at a hundredth of their time for
// the life of the test, and the owner of the temporary files that a start-up sets is put back.
class LinkTestBase : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(logboek::open(logDir.filePath(QStringLiteral("Tarvelon.log"))));
        platform::setMsgAnswerer([this](const QString& title, const QString& text) {
            messageTitles.push_back(title);
            messageTexts.push_back(text);
            return platform::MsgResult::Ok;
        });
    }

    void TearDown() override
    {
        platform::setMsgAnswerer({});
        logboek::close();
    }

    // The log's lines without their time ("getting data of extern players at ").
    QStringList logTexts() const { return ::logTexts(logDir.filePath(QStringLiteral("Tarvelon.log"))); }

    platform::ScopedTimeScale timeScale{0.01};
    platform::ScopedTemporaryFileOwner temporaryOwner;
    GlobalReset globals;
    TempSettings settings;
    QTemporaryDir logDir;
    QStringList messageTitles;
    QStringList messageTexts;
};
