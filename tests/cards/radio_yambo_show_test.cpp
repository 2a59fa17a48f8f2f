#include "cards/radio_yambo_show.h"

#include "base/global.h"
#include "base/logboek.h"
#include "base/message_board.h"
#include "board/kaart_bestand.h"
#include "board/window_layout.h"
#include "cards/card_boxes.h"
#include "cards/radio_yambo_effects.h"
#include "cards/radio_yambo_mirror.h"
#include "platform/dialogs.h"
#include "radio_yambo_fixture.h"
#include "tests/board/board_window_fixture.h"
#include "widgets/controls.h"
#include "widgets/picture.h"
#include "widgets/twips.h"
#include "tests/cards/window_views.h"
#include "tests/support/test_names.h"
#include "tests/support/test_opponent_wait.h"

#include <QFrame>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

using namespace cards_test;

const QString NaarRechts = QStringLiteral("Dubbelklik om deze kaart naar rechts te verplaatsen");
const QString NaarMidden = QStringLiteral("Dubbelklik om deze kaart naar het midden te verplaatsen");
const QString Sluiten = QStringLiteral("Dubbelklik op deze kaart om te sluiten.");

void doubleClick(QWidget* w) { QTest::mouseDClick(w, Qt::LeftButton, {}, QPoint(5, 5)); }

// The drawer's window: its controls laid out as at start-up, the card boxes wired as the main
// window wires them, and the drawer's side of the two copies of one game.
class RadioYamboShowTest : public BoardWindow {
protected:
    void SetUp() override
    {
        BoardWindow::SetUp();
        boxes.init();
        QObject::connect(ui.imgPersonnel, &Picture::doubleClicked, [this] { boxes.imgPersonnel_DblClick(); });
        QObject::connect(ui.imgPersTekst, &Picture::doubleClicked, [this] { boxes.imgPersTekst_DblClick(); });
        QObject::connect(ui.imgRadioYambo, &Picture::doubleClicked, [this] { boxes.imgRadioYambo_DblClick(); });
        QObject::connect(ui.imgRaYaTekst, &Picture::doubleClicked, [this] { boxes.imgRaYaTekst_DblClick(); });
        QObject::connect(ui.msgBoard, &ClickLabel::clicked, [] { msgBoard_Click(); });
        window.show();
        guards.SpelActief = true;
        platform::setMsgAnswerer([this](const QString& title, const QString& text) {
            boxTexts << title + QStringLiteral(": ") + text;
            return platform::MsgResult::Ok;
        });
    }

    void TearDown() override { platform::setMsgAnswerer({}); }

    // The player clicks the message board once its text is there, and records what it showed.
    void clickBoardWhenShown()
    {
        clicker.callOnTimeout([this] {
            if (global().BoardMessage.isEmpty())
                return;
            shownBoard = global().BoardMessage;
            boxShown = !ui.RadioYambo->isHidden();
            cardPicture = ui.imgRaYaTekst->picturePath();
            QTest::mouseClick(ui.msgBoard, Qt::LeftButton, {}, QPoint(5, 5));
        });
        clicker.start(20);
    }

    void draw(RadioYamboShow& show, turn::Spel& spel, int card)
    {
        spel.beurt.Card = qint16(card);
        clickBoardWhenShown();
        show.Toon_RadioYambo_Kaart();
        clicker.stop();
    }

    TestOpponentWait opponentWait;
    Guards guards{opponentWait};
    WindowViews shown{ui, state};
    CardBoxes boxes{shown.views};
    QStringList boxTexts;
    QTimer clicker;
    QString shownBoard;
    bool boxShown = false;
    QString cardPicture;
};

// Every automatic card and card 7, drawn by either army: the drawer's window shows it until the
// board is clicked and carries it out, the other copy mirrors it, and both end with one game.
class DrawnAndMirrored : public RadioYamboShowTest, public ::testing::WithParamInterface<std::tuple<int, Leger>> {};

TEST_P(DrawnAndMirrored, BothCopiesEndEqual)
{
    const auto [card, drawer] = GetParam();
    TwoCopies c(busyBoard(), drawer);
    const GameState before = c.drawerCopy.state;
    RadioYamboShow show{shown.views, c.drawerCopy, c.drawerPictures, guards, boxes};

    draw(show, c.drawerCopy, card);
    c.otherCopy.beurt.Card = qint16(card);
    cards::Spiegel_RadioYambo(c.otherCopy, c.otherPictures);

    EXPECT_EQ(shownBoard, Format_Board_Message(cards::radioYamboTitle(card) +
                                               QStringLiteral(" - klik op deze boodschap om de Radio Yambo kaart te sluiten en uit te voeren")));
    EXPECT_TRUE(boxShown);
    EXPECT_TRUE(cardPicture.endsWith(board::KaartBestand(card)));
    EXPECT_TRUE(ui.RadioYambo->isHidden());
    c.expectSameGame();
    EXPECT_FALSE(c.drawerCopy.state == before) << "card " << card << " changed nothing";
    EXPECT_GT(c.drawerPictures.counterRedraws[drawer], 0);
    EXPECT_GT(c.otherPictures.counterRedraws[drawer], 0);
}

INSTANTIATE_TEST_SUITE_P(AutomaticCards, DrawnAndMirrored,
                         ::testing::Combine(::testing::Values(2, 3, 5, 7, 8, 9, 10, 13, 14, 15, 16, 17, 20),
                                            ::testing::Values(Geregeld, Rebellen)),
                         test_names::ByCardAndArmy());

// Only the click on the message board closes the card: clicks and double-clicks elsewhere do
// not, and the effect waits for it.
TEST_F(RadioYamboShowTest, OnlyTheBoardClickClosesTheCard)
{
    TwoCopies c(busyBoard(), Geregeld);
    RadioYamboShow show{shown.views, c.drawerCopy, c.drawerPictures, guards, boxes};
    c.drawerCopy.beurt.Card = 1;
    int fuelWhileOpen = -1;
    bool hiddenWhileOpen = true;
    QTimer::singleShot(100, [&] {
        QTest::mouseClick(ui.imgRaYaTekst, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseClick(ui.Speelveld, Qt::LeftButton, {}, QPoint(5, 5));
        doubleClick(ui.imgRadioYambo);
    });
    QTimer::singleShot(400, [&] {
        fuelWhileOpen = c.drawerCopy.Brandstof(Geregeld);
        hiddenWhileOpen = ui.RadioYambo->isHidden();
        QTest::mouseClick(ui.msgBoard, Qt::LeftButton, {}, QPoint(5, 5));
    });
    show.Toon_RadioYambo_Kaart();

    EXPECT_EQ(fuelWhileOpen, 0) << "card 1 acted before the board was clicked";
    EXPECT_FALSE(hiddenWhileOpen);
    EXPECT_EQ(c.drawerCopy.Brandstof(Geregeld), 4);
    EXPECT_TRUE(ui.RadioYambo->isHidden());
}

// The cards with a choice go to the choice; a number outside 1..20 shows nothing.
TEST_F(RadioYamboShowTest, ChoiceCardsGoToTheChoiceAndOtherNumbersShowNothing)
{
    TwoCopies c(busyBoard(), Rebellen);
    RadioYamboShow show{shown.views, c.drawerCopy, c.drawerPictures, guards, boxes};
    QList<int> chosen;
    QObject::connect(&show, &RadioYamboShow::RadioYamboKeuze, [&](turn::KompasKaart card) { chosen << card; });
    for (int card : {4, 6, 12, 18})
        draw(show, c.drawerCopy, card);
    EXPECT_EQ(chosen, (QList<int>{4, 6, 12, 18}));

    shownBoard.clear();
    for (int card : {0, 21}) {
        c.drawerCopy.beurt.Card = qint16(card);
        show.Toon_RadioYambo_Kaart();
    }
    EXPECT_TRUE(shownBoard.isEmpty());
    EXPECT_TRUE(ui.RadioYambo->isHidden());
}

// Card 19 with an empty hand: only the box saying so.
TEST_F(RadioYamboShowTest, SpyingOnAnEmptyHandSaysSo)
{
    TwoCopies c(busyBoard(), Geregeld);
    RadioYamboShow show{shown.views, c.drawerCopy, c.drawerPictures, guards, boxes};
    draw(show, c.drawerCopy, 19);
    EXPECT_EQ(boxTexts, QStringList{QStringLiteral(
                            "Geheime Spionage: Uw tegenstander heeft momenteel geen Personnel kaarten in bezit.")});
    EXPECT_TRUE(ui.Personnel->isHidden());
}

// Card 19 with two cards: each shown until one of the box's images is double-clicked; the Tags
// and tooltips are set only meanwhile.
TEST_F(RadioYamboShowTest, SpyingShowsTheOpponentsHandCardByCard)
{
    TwoCopies c(busyBoard(), Geregeld);
    turn::Deck& deck = c.drawerCopy.deck;
    deck.CardCnt(Rebellen) = 2;
    deck.CardCrd(Rebellen, 1) = 23;
    deck.CardCrd(Rebellen, 2) = 30;
    c.drawerCopy.beurt.Card = 19;
    RadioYamboShow show{shown.views, c.drawerCopy, c.drawerPictures, guards, boxes};

    QStringList shownCards;
    QStringList tooltips;
    QTimer closer;
    int ticks = 0;
    closer.callOnTimeout([&] {
        if (!global().BoardMessage.isEmpty()) {
            QTest::mouseClick(ui.msgBoard, Qt::LeftButton, {}, QPoint(5, 5));
            return;
        }
        if (ui.Personnel->isHidden())
            return;
        // The box stays open for a few ticks: it waits for the double-click.
        if (++ticks % 4 != 0)
            return;
        shownCards << ui.imgPersTekst->picturePath();
        tooltips << ui.imgPersonnel->toolTip() << ui.imgPersTekst->toolTip();
        doubleClick(shownCards.size() == 1 ? static_cast<QWidget*>(ui.imgPersTekst) : ui.imgPersonnel);
    });
    closer.start(20);
    show.Toon_RadioYambo_Kaart();
    closer.stop();

    ASSERT_EQ(shownCards.size(), 2);
    EXPECT_TRUE(shownCards[0].endsWith(board::KaartBestand(23)));
    EXPECT_TRUE(shownCards[1].endsWith(board::KaartBestand(30)));
    EXPECT_EQ(tooltips, QStringList(4, Sluiten));
    EXPECT_TRUE(ui.Personnel->isHidden());
    EXPECT_TRUE(boxes.imgPersonnelTag.isEmpty());
    EXPECT_TRUE(boxes.imgPersTekstTag.isEmpty());
    EXPECT_TRUE(ui.imgPersonnel->toolTip().isEmpty());
    EXPECT_TRUE(ui.imgPersTekst->toolTip().isEmpty());
    EXPECT_TRUE(boxTexts.isEmpty());
    EXPECT_EQ(deck.CardCnt(Rebellen), 2) << "the hand is only shown";
}

// The Radio Yambo box moves between the centre and the right edge on a double-click on either
// image; the Personnel box closes only while it shows the opponent's hand.
TEST_F(RadioYamboShowTest, TheCardBoxesDoubleClicks)
{
    const double centre = (board::SpeelveldBreedte - 7545) / 2;
    ui.RadioYambo->show();
    EXPECT_EQ(ui.imgRadioYambo->toolTip(), NaarRechts);

    doubleClick(ui.imgRadioYambo);
    EXPECT_EQ(twips::geometry(ui.RadioYambo).left, board::SpeelveldBreedte - 7545);
    EXPECT_EQ(twips::geometry(ui.RadioYambo).top, 0);
    EXPECT_EQ(ui.imgRadioYambo->toolTip(), NaarMidden);
    EXPECT_EQ(ui.imgRaYaTekst->toolTip(), NaarMidden);
    EXPECT_FALSE(ui.RadioYambo->isHidden());

    doubleClick(ui.imgRaYaTekst);
    EXPECT_EQ(twips::geometry(ui.RadioYambo).left, int(centre));
    EXPECT_EQ(ui.imgRadioYambo->toolTip(), NaarRechts);
    EXPECT_EQ(ui.imgRaYaTekst->toolTip(), NaarRechts);

    // A player's own Personnel card stays open; the opponent's hand closes.
    ui.Personnel->show();
    doubleClick(ui.imgPersonnel);
    doubleClick(ui.imgPersTekst);
    EXPECT_FALSE(ui.Personnel->isHidden());
    boxes.setOpponentHandShown(true);
    doubleClick(ui.imgPersonnel);
    EXPECT_TRUE(ui.Personnel->isHidden());
}

} // namespace
