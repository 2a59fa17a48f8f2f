#include "link/saved_game.h"

#include "platform/ini_file.h"
#include "tests/turn/rules_fixture.h"
#include "turn/game_digest.h"

#include <QTemporaryDir>

using namespace board;

namespace {

// One game as each side keeps it: its own army LOK, and only the drawer's copy knowing that
// his army is without fuel.
turn::Spel side(Leger lok)
{
    rules_test::Board b;
    b.put(Geregeld, 0, 40, Oost, 2);
    b.put(Rebellen, 6, 44, West, 1);
    b.carryMine(Rebellen, 6, Rebellen, 1);
    b.putInHq(Rebellen, 1, 0, 2);
    b.layMine(Geregeld, 2, 30);
    turn::Spel spel;
    spel.state = b.s;
    spel.state.ZichtLeger = lok;
    spel.Lok = lok;
    spel.Ext = otherArmy(lok);
    spel.beurt.Beurt = 6;
    if (lok == Rebellen) {
        spel.Brandstof(Rebellen) = 2;
        spel.Tsetse(Rebellen) = 1;
        spel.TsetseVeh = 3;
    }
    for (int i = 1; i <= turn::KaartenTotaal; ++i)
        spel.deck.Stack(i) = qint16(i);
    spel.deck.StackPoint = turn::KaartenTotaal;
    spel.deck.takeTopCard(Geregeld);
    return spel;
}

} // namespace

// Two saved games that mirror each other give one digest; a turn raised by hand in one of
// them gives another.
TEST(SavedDigest, MirroredSavedGamesAgreeAndAnEditedOneDiffers)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString green = dir.filePath(QStringLiteral("bob.tvl"));
    const QString brown = dir.filePath(QStringLiteral("anna.tvl"));
    saved_game::Bewaar_Spel(side(Geregeld), green);
    saved_game::Bewaar_Spel(side(Rebellen), brown);
    QString fault;
    const std::optional<saved_game::Bewaard> a = saved_game::readSavedGame(green, &fault);
    ASSERT_TRUE(a) << fault.toStdString();
    const std::optional<saved_game::Bewaard> b = saved_game::readSavedGame(brown, &fault);
    ASSERT_TRUE(b) << fault.toStdString();
    EXPECT_EQ(turn::gameDigest(a->spel), turn::gameDigest(b->spel));

    ASSERT_TRUE(platform::writeProfileString(QStringLiteral("MAIN"), QStringLiteral("BEURT"), QStringLiteral("8"), brown));
    const std::optional<saved_game::Bewaard> edited = saved_game::readSavedGame(brown, &fault);
    ASSERT_TRUE(edited) << "a plausible value passes the checks of the file";
    EXPECT_EQ(turn::differingParts(a->spel, turn::gameDigest(edited->spel)), QStringList{QStringLiteral("turn")});
}
