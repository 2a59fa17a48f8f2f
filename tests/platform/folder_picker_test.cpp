/*
 * Tests the folder picker along two paths: the real dialog, which a timer inspects and cancels
 * while it is open, and an answerer that replies in the user's place. The answerer stays set
 * between calls, so each path sets or clears it itself.
 */
#include "platform/folder_picker.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Opens the real folder picker from a working folder that is not the home folder, notes the
// folder it shows and cancels it.
QString folderShownBy(const QString& startIn)
{
    QTemporaryDir workingFolder;
    const QString savedWorking = QDir::currentPath();
    QDir::setCurrent(workingFolder.path());
    platform::setFolderPickerAnswerer({});
    QString shown = QStringLiteral("<no picker>");
    QTimer look;
    int tries = 0;
    // The picker call below blocks until the dialog closes, so the look inside has to come from a
    // timer.
    QObject::connect(&look, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            shown = QDir(dialog->directory()).canonicalPath();
            dialog->reject();
        } else if (++tries > 250) {
            // After about 5 seconds without a file dialog (250 ticks of 20 ms) this ends the wait,
            // and "<no picker>" is returned.
            QApplication::closeAllWindows();
        }
    });
    look.start(20);
    const QString answer = platform::Browse_For_Folder(nullptr, startIn);
    look.stop();
    QDir::setCurrent(savedWorking);
    EXPECT_EQ(answer, QString()) << "cancelled";
    return shown;
}

TEST(FolderPicker, OpensInTheHomeFolderUnlessToldOtherwise)
{
    EXPECT_EQ(folderShownBy(QString()), QDir(QDir::homePath()).canonicalPath());
    QTemporaryDir elsewhere;
    EXPECT_EQ(folderShownBy(elsewhere.path()), QDir(elsewhere.path()).canonicalPath());
}

TEST(FolderPicker, AnswerWithoutTrailingSeparator)
{
    struct Case { const char* answer; const char* path; };
    // The root keeps its separator, as stripping it would leave the empty answer of a cancelled
    // picker.
    const Case cases[] = {{"/srv/deel/", "/srv/deel"}, {"/srv/deel", "/srv/deel"}, {"", ""}, {"/", "/"}};
    for (const Case& c : cases) {
        platform::setFolderPickerAnswerer([&c] { return QString::fromLatin1(c.answer); });
        EXPECT_EQ(platform::Browse_For_Folder(), QString::fromLatin1(c.path)) << c.answer;
    }
    platform::setFolderPickerAnswerer({});
}

} // namespace
