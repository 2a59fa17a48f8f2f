#pragma once

#include "base/global.h"
#include "app/hoofdvenster.h"
#include "platform/dialogs.h"
#include "platform/folder_picker.h"
#include "link_test_base.h"

#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>
#include <vector>

// The main window with fresh settings and log, a machine without network identity, message
// boxes answered and recorded, and every chime recorded. The game's waits run at a hundredth
// of their time when the test chooses the time scale (a process of its own, as ctest runs it).
class LinkWindow : public LinkTestBase {
protected:
    void SetUp() override
    {
        LinkTestBase::SetUp();
        window = std::make_unique<Hoofdvenster>();
        window->sound.onSpeel = [this](int sound) { chimes.push_back(sound); };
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
        platform::setFolderPickerAnswerer({});
        window.reset();
        LinkTestBase::TearDown();
    }

    // The picker answers with these folders, one per click, then cancels.
    void pickFolders(const QStringList& folders)
    {
        auto left = std::make_shared<QStringList>(folders);
        platform::setFolderPickerAnswerer([left] { return left->isEmpty() ? QString() : left->takeFirst(); });
    }

    std::unique_ptr<Hoofdvenster> window;
    std::vector<int> chimes;
};
