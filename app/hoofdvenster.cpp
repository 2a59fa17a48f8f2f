#include "app/hoofdvenster.h"

#include "base/dice.h"
#include "base/global.h"
#include "app/help_pages.h"
#include "app/turn_mouse_controls.h"
#include "base/logboek.h"
#include "base/message_board.h"
#include "widgets/message_board_view.h"
#include "messages/message_kinds.h"
#include "widgets/picture.h"
#include "widgets/twips.h"
#include "app/window_sizes.h"
#include "app/window_layout.h"
#include "platform/dialogs.h"
#include "platform/exit.h"
#include "platform/single_instance.h"
#include "platform/folders.h"
#include "platform/wait.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QGroupBox>
#include <QIcon>
#include <QPushButton>
#include <QScreen>
#include <QStyleHints>
#include <QTimer>
#include <cmath>

using platform::MsgBox;
using platform::MsgButtons;
using platform::MsgIcon;
using platform::MsgResult;
using platform::Wait;

Hoofdvenster::Hoofdvenster(QWidget* parent)
    : QWidget(parent)
{
    setWindowTitle(platform::ProgramTitle);
    setWindowIcon(QIcon(QStringLiteral(":/pictures/icoon.png")));
    setObjectName(QStringLiteral("Hoofdvenster"));
    setAccessibleName(platform::ProgramTitle);
    // The game's boxes open over this window, as the link's dialogs do.
    platform::setMessageBoxOwner(this);
    createControls(this, ui);
    window_layout::applyDesign(ui);
    connectTurnMouse(ui, mouse);
    players.setUp(*ui.Action_Timer);
    wireLink();
    connect(ui.cmdStop, &QPushButton::clicked, this, &Hoofdvenster::cmdStop_Click);
    connect(ui.cmdStart, &QPushButton::clicked, this, [this] { gameButtons.cmdStart_Click(); });
    wireGame();
    connect(ui.cmdSluiten, &QPushButton::clicked, this, &Hoofdvenster::cmdSluiten_Click);
    connect(ui.cmdRules, &QPushButton::clicked, this, [this] { cmdRules_Click(sound, this); });
    connect(ui.Cmd_HowTo, &QPushButton::clicked, this, [this] { Cmd_HowTo_Click(sound, this); });
    setUpMessageBoard(*ui.msgBoard);
    connect(ui.msgBoard, &ClickLabel::clicked, this, [] { msgBoard_Click(); });
    // The board's timer rests while the board is hidden.
    connect(ui.Scroll_Timer, &QTimer::timeout, this, [this] {
        if (!Timer_Scroll(*ui.msgBoard, sound))
            ui.Scroll_Timer->stop();
    });
}

Hoofdvenster::~Hoofdvenster()
{
    if (boardRuns_)
        onBoardText({});
}

void Hoofdvenster::startMessageBoard()
{
    boardRuns_ = true;
    // A stored text starts the resting timer; a running one keeps its pace.
    onBoardText([this] {
        if (!ui.Scroll_Timer->isActive())
            ui.Scroll_Timer->start();
    });
    ui.Scroll_Timer->start();
}

void Hoofdvenster::Form_Load()
{
    Global& g = global();

    // One copy per user; a second copy touches nothing, not even the log.
    instance_ = std::make_unique<platform::SingleInstance>(QStringLiteral("Tarvelon"));
    if (!instance_->tryAcquire()) {
        MsgBox(QStringLiteral("Tarvelon is al gestart!"), MsgButtons::Ok, MsgIcon::None);
        platform::exitNow(0);
    }
    platform::SingleInstance* lock = instance_.get();
    platform::addExitHook([lock] { lock->release(); });

    // Names and folders.
    g.ProgName = QStringLiteral("Tarvelon");
    g.RegSection = QStringLiteral("DropBox");
    g.AppPath = platform::Add_Backslash(platform::programFolder());
    g.LocalAppData = platform::Add_Backslash(platform::localDataFolder());
    g.ArmyFolder[0] = g.AppPath + QStringLiteral("groen_leger/");
    g.ArmyFolder[1] = g.AppPath + QStringLiteral("bruin_leger/");
    g.DataFolder = g.LocalAppData + g.ProgName;
    QDir().mkpath(g.DataFolder);
    g.DataFolder = platform::Add_Backslash(g.DataFolder);

    // The log, recreated at every start; the exit path closes it.
    g.LogFile = g.DataFolder + g.ProgName + QStringLiteral(".log");
    logboek::open(g.LogFile);
    platform::addExitHook([] { logboek::close(); });

    // Splash: the title picture in a small window in the middle of the screen.
    twips::resize(ui.Speelveld, 11630, 5720);
    ui.Speelveld->loadPicture(QStringLiteral(":/pictures/titel.png"));
    Form_Resize();
    centreOnScreen();
    Logboek(QStringLiteral("Showing splash screen at "));
    show();
    repaint();

    // Sound and the intro.
    sound.setOwnerWindow(this);
    sound.Init_Sound(g.AppPath);
    MinBreedte = 25545;
    MinHoogte = 13800;
    Wait(500);
    sound.Speel(0);
    Wait(5800);

    // The board picture, behind the hidden window.
    Logboek(QStringLiteral("Hiding splash screen at "));
    hide();
    Logboek(QStringLiteral("Loading playboard at "));
    spel.state.ZichtLeger = board::Geregeld;
    ui.Speelveld->loadPicture(g.ArmyFolder[board::armyIndex(spel.state.ZichtLeger)] + QStringLiteral("yambo_1.bmp"));
    repaint();
    Wait(1000);

    // The screen must hold the game window.
    Logboek(QStringLiteral("Testing requirements of computer screen at "));
    enforceScreenSize();
    Form_Resize();

    // The game window in the middle of the screen.
    Logboek(QStringLiteral("Positioning program window at "));
    centreOnScreen();
    twips::place(ui.Speelveld, 0, 0, 25300, 13210);

    // Program data.
    Logboek(QStringLiteral("Initiating program data at "));
    guards.SpelActief = false;
    guards.PersBezig = false;
    guards.Wachten = false;
    // Tells a vehicle click from a double-click: it follows the player's hand, not the game's
    // pace, so it is not scaled with the other timers.
    ui.VehDblClickTimer->setInterval(static_cast<int>(std::lround(QGuiApplication::styleHints()->mouseDoubleClickInterval() * 1.2)));

    // The board model and the layout.
    Init_Speelveld();

    // The window and the message board.
    Logboek(QStringLiteral("Showing program window at "));
    show();
    repaint();
    Logboek(QStringLiteral("Enabling scroll timer at "));
    startMessageBoard();

    // The players.
    Logboek(QStringLiteral("Initiating players at "));
    Init_ExternUsers();
    ui.cmdStart->setEnabled(false);
    ui.cmdDisconnect->setEnabled(false);

    // The dice.
    Logboek(QStringLiteral("Invoking randomizer at "));
    Build_Dice_Table();
    guards.SpeelveldBezig = false;

    Logboek(QStringLiteral("End of Form Load at "));
    LogboekSeparator(53);
}

void Hoofdvenster::Init_Speelveld()
{
    window_layout::Init_Speelveld(ui, spel.state);
}

void Hoofdvenster::Init_ExternUsers()
{
    players.Init_ExternUsers();
}

void Hoofdvenster::cmdStop_Click()
{
    gameButtons.cmdStop_Click();
}

void Hoofdvenster::cmdSluiten_Click()
{
    Global& g = global();
    sound.Speel(2);
    if (MsgBox(QStringLiteral("Bent u zeker dat u 'Tarvelon!' wilt afsluiten?"), MsgButtons::YesNo,
               MsgIcon::Question, QStringLiteral("Programma Afsluiten"), this) != MsgResult::Yes)
        return;
    // The polls write nothing more from here on; the program ends, so nothing lowers it.
    guards.Busy = true;
    Wait(200);
    for (const ExternalPlayer& player : g.ExtUsers)
        message_kinds::deleteMessageFiles(player.folder);
    platform::exitNow(0);
}

const QScreen* Hoofdvenster::currentScreen() const
{
    return screen() ? screen() : QGuiApplication::primaryScreen();
}

bool Hoofdvenster::screenTooSmall() const
{
    const QScreen* s = currentScreen();
    if (!s)
        return false;
    const QSize available = s->availableGeometry().size();
    return available.width() < window_sizes::ScreenMinimum.width()
        || available.height() < window_sizes::ScreenMinimum.height();
}

// Maximising is asynchronous under X and does nothing without a window manager, so the test
// reads the screen's available size instead of watching the maximised window.
void Hoofdvenster::enforceScreenSize()
{
    if (!screenTooSmall())
        return;
    MsgBox(QStringLiteral("Spijtig, maar je scherm is niet groot genoeg om dit spel te spelen. Het programma wordt afgesloten."),
           MsgButtons::Ok, MsgIcon::Critical, QStringLiteral("Scherm voldoet niet!"), this);
    platform::exitNow(0);
}

void Hoofdvenster::Form_Resize()
{
    const bool gamePhase = MinBreedte != 0;
    if (gamePhase) {
        setMinimumSize(window_sizes::GameMinimum);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else {
        setFixedSize(window_sizes::Splash);
    }
    if (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    const QSize wanted = window_sizes::enforced(size(), gamePhase);
    if (wanted != size())
        resize(wanted);
}

void Hoofdvenster::centreOnScreen()
{
    const QScreen* s = currentScreen();
    if (!s)
        return;
    const QRect area = s->geometry();
    const QSize outer = frameGeometry().size().expandedTo(size());
    move(area.x() + (area.width() - outer.width()) / 2, area.y() + (area.height() - outer.height()) / 2);
}

void Hoofdvenster::closeEvent(QCloseEvent* event)
{
    // The window never closes this way: the quit button is the only end.
    event->ignore();
}

void Hoofdvenster::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMaximized))
        enforceScreenSize();
}
