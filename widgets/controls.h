#pragma once

#include "widgets/message_board_view.h"

#include <array>
#include <type_traits>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTimer;
class QString;
class QWidget;
class Picture;

// Every control of the main window, by its layout name. Picture boxes are plain frames that
// hold other controls; images are Pictures; the frames with a caption are group boxes.
struct Controls {
    QFrame* Gevang_2 = nullptr;
    std::array<Picture*, 20> GV2{};
    QFrame* Gevang_1 = nullptr;
    std::array<Picture*, 20> GV1{};
    QTimer* VehDblClickTimer = nullptr;
    QFrame* Personnel = nullptr;
    QPushButton* cmd_Info = nullptr;
    Picture* imgPersTekst = nullptr;
    Picture* imgPersonnel = nullptr;
    QFrame* RadioYambo = nullptr;
    Picture* imgRaYaTekst = nullptr;
    Picture* imgRadioYambo = nullptr;
    QGroupBox* frmGameControl = nullptr;
    QPushButton* Cmd_HowTo = nullptr;
    QPushButton* cmdSluiten = nullptr;
    QPushButton* cmdStop = nullptr;
    QPushButton* cmdStart = nullptr;
    QPushButton* cmdRules = nullptr;
    QTimer* Action_Timer = nullptr;
    QTimer* Scroll_Timer = nullptr;
    QGroupBox* frDices = nullptr;
    QPushButton* cmdEindeBeurt = nullptr;
    QPushButton* cmdGooi = nullptr;
    QPushButton* cmdKompasGebruik = nullptr;
    QPushButton* cmdKompasSluit = nullptr;
    QFrame* DiceKader = nullptr;
    Picture* Dices = nullptr;
    Picture* Dice_1 = nullptr;
    Picture* KK3 = nullptr;
    Picture* KK2 = nullptr;
    Picture* KK1 = nullptr;
    Picture* MiniDice_2 = nullptr;
    Picture* MiniDice_1 = nullptr;
    Picture* Dice_2 = nullptr;
    QFrame* Vlagdekking_2 = nullptr;
    QFrame* Vlagdekking_1 = nullptr;
    std::array<QFrame*, 2> KampComp{};
    std::array<Picture*, 25> KmpCmp_2{};
    std::array<Picture*, 25> KmpCmp_1{};
    QGroupBox* Homers = nullptr;
    std::array<Picture*, 25> Image2{};
    QGroupBox* frLokaal = nullptr;
    QPushButton* cmdDisconnect = nullptr;
    QCheckBox* ShareStatus = nullptr;
    QLineEdit* User_Name = nullptr;
    QGroupBox* Stock = nullptr;
    QGroupBox* frExtern = nullptr;
    QPushButton* cmdRequestToPlay = nullptr;
    QComboBox* Combo_ExternUsers = nullptr;
    QCheckBox* Check1 = nullptr;
    QPushButton* Cmd_RemoveFolder = nullptr;
    QPushButton* Cmd_AddFolder = nullptr;
    std::array<Picture*, 5> Mijn_2_1{};
    std::array<Picture*, 5> Mijn_2{};
    std::array<Picture*, 5> Mijn_1_2{};
    std::array<Picture*, 5> Mijn_1{};
    std::array<Picture*, 11> Voertuig_2{};
    std::array<Picture*, 11> Voertuig_1{};
    MessageBoardLabel* msgBoard = nullptr;
    QFrame* Kader = nullptr;
    QFrame* Kader2 = nullptr;
    Picture* Speelveld = nullptr;

    // The vehicle pictures of army 1 or 2; the army is the game's army type, whose number
    // 1 picks Voertuig_1.
    template <typename Army>
        requires std::is_enum_v<Army>
    std::array<Picture*, 11>& Voertuig(Army army)
    {
        return static_cast<int>(army) == 1 ? Voertuig_1 : Voertuig_2;
    }
};

// Gives a control its layout name. Buttons and check boxes keep their caption as accessible
// name (`captionIsName`); every other control carries its layout name ("Voertuig_1(3)"). All
// carry the layout name as accessible description.
void nameControl(QWidget* widget, const QString& layoutName, bool captionIsName = false);

// Creates every control on `window` with its layout name, caption and container, stacked as
// the game needs them (board picture at the bottom, card boxes on top). Nothing is placed yet.
void createControls(QWidget* window, Controls& c);
