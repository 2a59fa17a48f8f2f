#include "base/global.h"
#include "app/hoofdvenster.h"
#include "base/message_board.h"
#include "widgets/message_board_view.h"
#include "widgets/picture.h"
#include "widgets/sound.h"
#include "platform/clock.h"
#include "platform/wait.h"
#include "tests/support/global_reset.h"

#include <QElapsedTimer>
#include <QFontInfo>
#include <QImage>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

// A window with the board, a sound that records every request, and the scroll tick by hand.
class MessageBoardView : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.resize(800, 200);
        board = new MessageBoardLabel(&window);
        setUpMessageBoard(*board);
        QObject::connect(board, &ClickLabel::clicked, [] { msgBoard_Click(); });
        sound.onSpeel = [this](int s) { played.push_back(s); };
        window.show();
    }

    void tick() { Timer_Scroll(*board, sound); }

    GlobalReset globals;
    QWidget window;
    MessageBoardLabel* board = nullptr;
    Sound sound;
    std::vector<int> played;
};

} // namespace

TEST_F(MessageBoardView, StartsHiddenWithItsLook)
{
    EXPECT_TRUE(board->isHidden());
    EXPECT_TRUE(board->font().bold());
    EXPECT_DOUBLE_EQ(board->font().pointSizeF(), 14.25);
    EXPECT_TRUE(QFontInfo(board->font()).fixedPitch());
    EXPECT_EQ(board->palette().color(QPalette::Window), QColor(255, 255, 128));
    EXPECT_TRUE(board->autoFillBackground());
    EXPECT_FALSE(board->wordWrap());
    // A text with markup shows as it is.
    EXPECT_EQ(board->textFormat(), Qt::PlainText);
}

TEST_F(MessageBoardView, TickShowsTheTextMovedByOneCharacterWithoutSettingItAgain)
{
    const QString text = Format_Board_Message(QStringLiteral("ja nee"));
    global().BoardMessage = text;
    tick();
    EXPECT_FALSE(board->isHidden());
    EXPECT_EQ(global().BoardMessage, text.mid(1) + text.left(1));
    EXPECT_EQ(board->shownLine(), global().BoardMessage);
    // The label's text (what a screen reader reads, what its layout is made of) stays.
    const QString first = board->text();
    for (int step = 2; step < 5; ++step) {
        tick();
        EXPECT_EQ(board->shownLine(), text.mid(step) + text.left(step));
    }
    EXPECT_EQ(board->text(), first);
}

TEST_F(MessageBoardView, EmptyTextHidesTheBoard)
{
    global().BoardMessage = Format_Board_Message(QStringLiteral("beurt"));
    tick();
    ASSERT_FALSE(board->isHidden());
    global().BoardMessage.clear();
    tick();
    EXPECT_TRUE(board->isHidden());
    tick();
    EXPECT_TRUE(board->isHidden());
}

TEST_F(MessageBoardView, ChimesOnlyWhenAHiddenBoardIsShown)
{
    global().BoardMessage = Format_Board_Message(QStringLiteral("eerste"));
    for (int i = 0; i < 10; ++i)
        tick();
    EXPECT_EQ(played, std::vector<int>{2});

    // A new text on a visible board replaces the old one silently, from its own start.
    const QString second = Format_Board_Message(QStringLiteral("tweede"));
    global().BoardMessage = second;
    tick();
    EXPECT_EQ(board->shownLine(), second.mid(1) + second.left(1));
    EXPECT_EQ(played, std::vector<int>{2});

    // Hidden again, then a text: one more chime.
    global().BoardMessage.clear();
    tick();
    global().BoardMessage = second;
    tick();
    tick();
    EXPECT_EQ(played, (std::vector<int>{2, 2}));
}

TEST_F(MessageBoardView, ClickClearsTheTextAndTheNextTickHidesTheBoard)
{
    global().BoardMessage = Format_Board_Message(QStringLiteral("klik mij"));
    tick();
    QTest::mouseClick(board, Qt::LeftButton);
    EXPECT_TRUE(global().BoardMessage.isEmpty());
    tick();
    EXPECT_TRUE(board->isHidden());
}

TEST_F(MessageBoardView, WaitForClickReturnsOnTheClickAndNotBefore)
{
    QTimer scroll;
    scroll.setInterval(10);
    QObject::connect(&scroll, &QTimer::timeout, [this] { tick(); });
    scroll.start();

    const QString prompt = QStringLiteral("klik op deze boodschap om verder te gaan");
    QString boardAtClick;
    bool clicked = false;
    QObject timers;
    QTimer::singleShot(400, &timers, [&] {
        boardAtClick = global().BoardMessage;
        clicked = true;
        QTest::mouseClick(board, Qt::LeftButton);
    });
    // Ends a wait that the click failed to end, so a fault fails the test instead of hanging it.
    bool rescued = false;
    QTimer rescue;
    rescue.setSingleShot(true);
    QObject::connect(&rescue, &QTimer::timeout, [&] { rescued = true; global().BoardMessage.clear(); });
    rescue.start(5000);
    QElapsedTimer elapsed;
    elapsed.start();
    showBoardMessageAndWait(prompt);
    EXPECT_FALSE(rescued);
    EXPECT_TRUE(clicked);
    EXPECT_GE(elapsed.elapsed(), 400);
    EXPECT_TRUE(global().BoardMessage.isEmpty());
    // Until the click the board was shown and scrolling, and the wait went on through it.
    EXPECT_EQ(played, std::vector<int>{2});
    EXPECT_FALSE(boardAtClick.isEmpty());
    EXPECT_NE(boardAtClick, Format_Board_Message(prompt));
}

// The click is the player's "continue", not the board's text: a text that takes the prompt's
// place without a click keeps the wait going, and a click stays a click when another text (the
// presence poll's notice, say) is stored before the wait looks again.
TEST_F(MessageBoardView, WaitForClickGoesByTheClickNotByTheText)
{
    const QString notice = Format_Board_Message(QStringLiteral("een andere speler in deze map"));
    bool replacedWithoutClick = false;
    bool clicked = false;
    QObject timers;
    QTimer::singleShot(50, &timers, [&] {
        tick();
        global().BoardMessage = Format_Board_Message(QStringLiteral("tweede prompt"));
        replacedWithoutClick = true;
    });
    QTimer::singleShot(150, &timers, [&] {
        tick();
        clicked = true;
        QTest::mouseClick(board, Qt::LeftButton);
        global().BoardMessage = notice;
    });
    // Ends a wait that the click failed to end, so a fault fails the test instead of hanging it.
    bool rescued = false;
    QTimer rescue;
    rescue.setSingleShot(true);
    QObject::connect(&rescue, &QTimer::timeout, [&] { rescued = true; msgBoard_Click(); global().BoardMessage.clear(); });
    rescue.start(5000);
    showBoardMessageAndWait(QStringLiteral("klik om verder te gaan"));
    EXPECT_FALSE(rescued);
    EXPECT_TRUE(replacedWithoutClick);
    EXPECT_TRUE(clicked);
    // The notice stays on the board for the player to read.
    EXPECT_EQ(global().BoardMessage, notice);
}

TEST_F(MessageBoardView, WaitForClickReturnsAtOnceOnAnEmptyBoard)
{
    // A wait that did not return at once would wait for a click that only the rescue gives.
    bool rescued = false;
    QTimer rescue;
    rescue.setSingleShot(true);
    QObject::connect(&rescue, &QTimer::timeout, [&] { rescued = true; msgBoard_Click(); });
    rescue.start(5000);
    waitForBoardClick();
    EXPECT_FALSE(rescued);
}

// The board draws only the start of its text that reaches into it; on screen that must be the
// same picture as a plain label drawing the whole line, scrolled or not, whatever the letters.
TEST(MessageBoardPicture, SameAsAPlainLabelDrawingTheWholeLine)
{
    GlobalReset globals;
    const QString emoji = QString::fromUcs4(U"\U0001F600", 1);
    struct Case {
        const char* what;
        QString text;
    };
    const Case cases[] = {
        {"a long message", Format_Board_Message(QStringLiteral(
                               "klik op de knop 'gooien' om de dobbelstenen te gooien, of op 'einde beurt' om je beurt te beeindigen."))},
        {"shorter than the board", Format_Board_Message(QStringLiteral("ja"))},
        {"accents and sharp s", Format_Board_Message(QStringLiteral("één straße çà ñ ü øå ẞ ij ").repeated(6))},
        {"a character outside the basic plane at the edge", Format_Board_Message(QStringLiteral("x").repeated(40) + emoji + QStringLiteral("abc").repeated(20))},
        {"a right-to-left name", Format_Board_Message(QStringLiteral("welkom ") + QString::fromUtf8("\u05e9\u05dc\u05d5\u05dd") + QStringLiteral(" en veel plezier met het spel vandaag"))},
        // Right-to-left letters and an override that reach over the right edge while it scrolls.
        {"right-to-left words across the edge", Format_Board_Message(QStringLiteral("abcdefghijklmno") + QString::fromUtf8("\u0645\u0631\u062d\u0628\u0627 \u0628\u0627\u0644\u0639\u0627\u0644\u0645 ok"))},
        {"an override across the edge", Format_Board_Message(QStringLiteral("abc ").repeated(3) + QChar(0x202E) + QStringLiteral("defghijklmnopqrst"))},
        {"combining marks", Format_Board_Message(QStringLiteral("e\u0301a\u0308 ").repeated(30))},
    };
    QWidget window;
    window.resize(800, 200);
    auto* drawn = new MessageBoardLabel(&window);
    auto* plain = new QLabel(&window);
    for (QLabel* label : {static_cast<QLabel*>(drawn), plain}) {
        setUpMessageBoard(*label);
        label->show();
    }
    plain->move(0, 60);
    window.show();
    // The board is given each line as a scroll tick gives it; the plain label gets it as its text.
    const auto compare = [&](const Case& c) {
        QString text = c.text;
        for (int step = 0; step < 25; ++step) {
            drawn->showLine(text);
            plain->setText(text);
            const QImage ours = drawn->grab().toImage();
            const QImage whole = plain->grab().toImage();
            ASSERT_EQ(ours, whole) << c.what << ", scrolled by " << step;
            text = scrolledBoardMessage(text);
        }
    };
    for (const Case& c : cases)
        compare(c);

    // The board keeps the glyphs of the message it shaped last; each change below must be
    // drawn as the plain label draws it, not from glyphs kept from before the change.
    const auto both = [&](const std::function<void(QLabel&)>& change) {
        change(*drawn);
        change(*plain);
        // The text shown before the change, now drawn after it.
        ASSERT_EQ(drawn->grab().toImage(), plain->grab().toImage()) << "right after the change";
    };
    // Narrower letters after a change of font: more of them reach into the board.
    compare(cases[0]);
    both([](QLabel& label) {
        QFont narrow = label.font();
        narrow.setPointSizeF(9);
        label.setFont(narrow);
    });
    compare(cases[0]);
    // A wider and a narrower board show more and fewer letters.
    both([](QLabel& label) { label.resize(780, label.height()); });
    compare(cases[0]);
    both([](QLabel& label) { label.resize(150, label.height()); });
    compare(cases[0]);
    // Another message of the same length, which is no rotation of the shown one.
    both([](QLabel& label) { label.resize(700, label.height()); });
    compare({"a long message", Format_Board_Message(QStringLiteral("klik op de knop 'gooien' om de dobbelstenen te gooien, of op 'einde beurt' om je beurt te beeindigen!"))});
    // A disabled board draws its letters in the disabled colours.
    both([](QLabel& label) { label.setEnabled(false); });
    compare(cases[0]);
    both([](QLabel& label) { label.setEnabled(true); });
    // A text set from outside, right after the board was moved on, is drawn from its start.
    compare(cases[0]);
    both([&](QLabel& label) { label.setText(cases[2].text); });
    compare(cases[0]);
}

// The board's timer runs only while the board has a text: the tick that hides the board stops
// it, and storing a text starts it again, so that the board shows within one tick.
TEST(MainWindowMessageBoard, TimerRunsWhileTheBoardHasATextAndAClickClearsIt)
{
    GlobalReset globals;
    Hoofdvenster window;
    std::vector<int> played;
    window.sound.onSpeel = [&](int s) { played.push_back(s); };
    QTimer& timer = *window.ui.Scroll_Timer;
    EXPECT_EQ(timer.interval(), platform::scaledInterval(40));
    EXPECT_TRUE(window.ui.msgBoard->isHidden());

    // Until start-up switches the board on, a stored text starts nothing.
    global().BoardMessage = Format_Board_Message(QStringLiteral("te vroeg"));
    EXPECT_FALSE(timer.isActive());
    global().BoardMessage.clear();

    window.startMessageBoard();
    platform::Wait(200);
    EXPECT_FALSE(timer.isActive()) << "the timer ticks on while the board is hidden";

    for (const char* message : {"welkom", "tot ziens"}) {
        const QString text = Format_Board_Message(QString::fromLatin1(message));
        global().BoardMessage = text;
        EXPECT_TRUE(timer.isActive()) << message;
        // Shown by the timer's first tick: counted in ticks, not in milliseconds.
        int ticks = 0;
        const QMetaObject::Connection counting = QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
        QElapsedTimer shown;
        shown.start();
        while (window.ui.msgBoard->isHidden() && shown.elapsed() < 2000)
            platform::Wait(1);
        QObject::disconnect(counting);
        EXPECT_FALSE(window.ui.msgBoard->isHidden()) << message;
        EXPECT_EQ(ticks, 1) << message << " shown only after " << ticks << " ticks";
        platform::Wait(200);
        EXPECT_NE(global().BoardMessage, text) << message;

        emit window.ui.msgBoard->clicked();
        EXPECT_TRUE(global().BoardMessage.isEmpty());
        platform::Wait(100);
        EXPECT_TRUE(window.ui.msgBoard->isHidden()) << message;
        EXPECT_FALSE(timer.isActive()) << message;
    }
    EXPECT_EQ(played, (std::vector<int>{2, 2}));
}
