#include "cards/radio_yambo_mirror.h"

#include "base/logboek.h"
#include "cards/radio_yambo_effects.h"
#include "radio_yambo_fixture.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

using namespace cards_test;

// The other copy's log while it mirrors.
class MirrorLog : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        logboek::open(folder.filePath(QStringLiteral("test.log")));
    }
    void TearDown() override { logboek::close(); }

    // The lines written after the log's opening line.
    QStringList lines() const
    {
        QFile f(folder.filePath(QStringLiteral("test.log")));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QStringList all = QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        all.removeFirst();
        return all;
    }

    QTemporaryDir folder;
};

// Cards 8 and 17 write their one line, the text followed by the time, then take the drawer's
// companies; the other automatic cards write nothing.
TEST_F(MirrorLog, TheAttackCardsWriteTheirLineAndHitTheDrawer)
{
    const QRegularExpression line(QStringLiteral("^opponent looses 3 compagnies due to radio yambo card at \\d\\d:\\d\\d:\\d\\d$"));
    for (int card : {8, 17}) {
        TwoCopies c(busyBoard(), Rebellen);
        const qint16 before = qint16(c.otherCopy.state.KompKmp(Rebellen));
        c.otherCopy.beurt.Card = qint16(card);
        cards::Spiegel_RadioYambo(c.otherCopy, c.otherPictures);
        EXPECT_EQ(c.otherCopy.state.KompKmp(Rebellen), before - 3) << card;
    }
    TwoCopies c(busyBoard(), Rebellen);
    c.otherCopy.beurt.Card = 3;
    cards::Spiegel_RadioYambo(c.otherCopy, c.otherPictures);

    const QStringList written = lines();
    ASSERT_EQ(written.size(), 2) << written.join(u'\n').toStdString();
    for (const QString& l : written)
        EXPECT_TRUE(line.match(l).hasMatch()) << l.toStdString();
}

// The cards only shown, the cards with a choice and other numbers change nothing on the copy
// that mirrors.
TEST_F(MirrorLog, CardsThatAreNotAutomaticChangeNothing)
{
    TwoCopies c(busyBoard(), Geregeld);
    const turn::Spel before = c.otherCopy;
    for (int card : {0, 1, 4, 6, 11, 12, 18, 19, 21, -1}) {
        c.otherCopy.beurt.Card = qint16(card);
        cards::Spiegel_RadioYambo(c.otherCopy, c.otherPictures);
    }
    EXPECT_TRUE(c.otherCopy.state == before.state);
    EXPECT_EQ(c.otherCopy.Brandstof, before.Brandstof);
    EXPECT_EQ(c.otherCopy.Tsetse, before.Tsetse);
    EXPECT_TRUE(lines().isEmpty());
}

// Card 2 on the copy that mirrors takes companies from its own army, the drawer's opponent.
TEST_F(MirrorLog, TheAirRaidHitsThisCopysOwnArmy)
{
    TwoCopies c(busyBoard(), Geregeld);
    const qint16 own = qint16(c.otherCopy.state.KompKmp(Rebellen));
    const qint16 drawers = qint16(c.otherCopy.state.KompKmp(Geregeld));
    c.otherCopy.beurt.Card = 2;
    cards::Spiegel_RadioYambo(c.otherCopy, c.otherPictures);
    EXPECT_EQ(c.otherCopy.state.KompKmp(Rebellen), own - 2);
    EXPECT_EQ(c.otherCopy.state.KompKmp(Geregeld), drawers);
}

} // namespace
