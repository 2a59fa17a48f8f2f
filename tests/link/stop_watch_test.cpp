#include "link_core.h"
#include "game_stop_fixture.h"

#include "platform/clock.h"
#include "platform/folder_kind.h"
#include "platform/folder_watch.h"
#include "platform/wait.h"

namespace {

using StopWatchTest = GameStopFixture<LinkCore>;

} // namespace

// The watch for his stop file looks into the folder at most once per poll, however often the
// waits ask. A change the system reported in the folder since its last look is looked at at
// once: his stop file, renamed in just after a look (the notice of his temporary file woke the
// wait a moment before), ends the game then, not a poll later. Where the folder cannot be
// watched, the next poll finds it.
TEST_F(StopWatchTest, AChangeSinceTheLastLookIsLookedAtAtOnce)
{
    for (const platform::FolderKind kind : {platform::FolderKind::Watched, platform::FolderKind::Polled}) {
        const bool watched = kind == platform::FolderKind::Watched;
        SCOPED_TRACE(watched ? "watched" : "polled");
        const platform::ScopedFolderKind faked(kind);
        const platform::ScopedTimeScale slow(1000);  // a poll of the watch lasts 40 s
        guards.SpelActief = true;
        const platform::FolderWatch folder(shared.path());
        gameButtons.stop.watch(true);
        const quint64 seen = folder.changes();
        ASSERT_TRUE(bob_.send(Kind::StopBestand, {{"STATUS", "SAVE"}}));
        if (watched)
            platform::waitUntil([&] { return folder.changes() != seen; });
        gameButtons.stop.watch(true);
        EXPECT_EQ(guards.SpelActief, !watched);
        EXPECT_EQ(QFile::exists(bob_.ownFile(Kind::StopBestand)), !watched);
        QFile::remove(bob_.ownFile(Kind::StopBestand));
    }
}
