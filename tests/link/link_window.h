#pragma once

#include "base/global.h"
#include "app/hoofdvenster.h"
#include "base/logboek.h"
#include "platform/dialogs.h"
#include "platform/folder_picker.h"
#include "temp_settings.h"
#include "tests/support/global_reset.h"
#include "tests/support/log_texts.h"

#include <QFile>
#include <QGroupBox>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

// The main window with fresh settings and log, a machine without network identity, message
// boxes answered and recorded, and every chime recorded. The game's waits run at a hundredth
// of their time when the test chooses the time scale (a process of its own, as ctest runs it).
class LinkWindow : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (qEnvironmentVariableIsEmpty("TARVELON_TIME_SCALE"))
            qputenv("TARVELON_TIME_SCALE", "0.01");
    }

    void SetUp() override
    {
        ASSERT_TRUE(logboek::open(logDir.filePath(QStringLiteral("Tarvelon.log"))));
        window = std::make_unique<Hoofdvenster>();
        window->sound.onSpeel = [this](int sound) { chimes.push_back(sound); };
        platform::setMsgAnswerer([this](const QString& title, const QString& text) {
            messageTitles.push_back(title);
            messageTexts.push_back(text);
            return platform::MsgResult::Ok;
        });
        // The player frames as the window's layout shows them at start-up.
        window->ui.frLokaal->show();
        window->ui.frExtern->show();
        window->resize(1200, 800);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    void TearDown() override
    {
        platform::setMsgAnswerer({});
        platform::setFolderPickerAnswerer({});
        window.reset();
        logboek::close();
    }

    // The log's lines without their time ("getting data of extern players at ").
    QStringList logTexts() const { return ::logTexts(logDir.filePath(QStringLiteral("Tarvelon.log"))); }

    // The picker answers with these folders, one per click, then cancels.
    void pickFolders(const QStringList& folders)
    {
        auto left = std::make_shared<QStringList>(folders);
        platform::setFolderPickerAnswerer([left] { return left->isEmpty() ? QString() : left->takeFirst(); });
    }

    GlobalReset globals;
    TempSettings settings;
    QTemporaryDir logDir;
    std::unique_ptr<Hoofdvenster> window;
    std::vector<int> chimes;
    QStringList messageTitles;
    QStringList messageTexts;
};
