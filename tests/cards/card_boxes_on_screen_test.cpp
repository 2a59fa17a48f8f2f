#include "cards/radio_yambo_show.h"

#include "base/message_board.h"
#include "cards/card_boxes.h"
#include "platform/message_box.h"
#include "radio_yambo_fixture.h"
#include "tests/app/board_window_fixture.h"
#include "tests/cards/window_views.h"
#include "tests/support/test_opponent_wait.h"

#include <QFrame>
#include <QTest>
#include <QTimer>

namespace {

using namespace cards_test;

const QString NaarRechts = QStringLiteral("Dubbelklik om deze kaart naar rechts te verplaatsen");
const QString NaarMidden = QStringLiteral("Dubbelklik om deze kaart naar het midden te verplaatsen");

void doubleClick(QWidget* w) { QTest::mouseDClick(w, Qt::LeftButton, {}, QPoint(5, 5)); }

// The drawer's window: its controls laid out as at start-up and the card boxes wired as the main
// window wires them.
class CardBoxesOnScreen : public BoardWindow {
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
    }

    TestOpponentWait opponentWait;
    Guards guards{opponentWait};
    WindowViews shown{ui, state};
    CardBoxes boxes{shown.views};
};

// Only the click on the message board closes the card: clicks and double-clicks elsewhere do
// not, and the effect waits for it.
TEST_F(CardBoxesOnScreen, OnlyTheBoardClickClosesTheCard)
{
    TwoCopies c(busyBoard(), Geregeld);
    RadioYamboShow show{shown.views, c.drawerCopy, c.drawerPictures, guards, boxes};
    c.drawerCopy.beurt.Card = 1;
    int fuelWhileOpen = -1;
    bool hiddenWhileOpen = true;
    QObject timers;
    QTimer::singleShot(100, &timers, [&] {
        QTest::mouseClick(ui.imgRaYaTekst, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseClick(ui.Speelveld, Qt::LeftButton, {}, QPoint(5, 5));
        doubleClick(ui.imgRadioYambo);
    });
    QTimer::singleShot(400, &timers, [&] {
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

// The Radio Yambo box moves between the centre and the right edge on a double-click on either
// image; the Personnel box closes on either of its images only while it shows the opponent's
// hand.
TEST_F(CardBoxesOnScreen, TheCardBoxesDoubleClicks)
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
    for (Picture* image : {ui.imgPersonnel, ui.imgPersTekst}) {
        ui.Personnel->show();
        doubleClick(image);
        EXPECT_TRUE(ui.Personnel->isHidden()) << image->objectName().toStdString();
    }
}

} // namespace
