/*
 * Carries the rules' calls about a vehicle or mine, named by army and number, over to the matching
 * picture control. A call looks the picture up in the controls and then hands it to a board view
 * helper or changes it directly. No copy of places or files is kept here, and the state is only
 * read: its ZichtLeger decides how a place is turned and which folder a file comes from.
 */
#include "app/move_pictures.h"

#include "widgets/controls.h"
#include "widgets/picture.h"
#include "widgets/twips.h"
#include "board/board_views.h"
#include "board/counters_view.h"
#include "board/game_state.h"
#include "board/mirror.h"

#include <QGroupBox>

using namespace board;

namespace {

// The row of the army that laid the mines; mines taken from the enemy have rows of their own, used
// by showCapturedMine.
std::array<Picture*, 5>& ownMines(Controls& ui, Leger owner)
{
    return isArmyOne(owner) ? ui.Mijn_1 : ui.Mijn_2;
}

} // namespace

// The name comes without an extension, whereas setMinePicture takes a complete file name.
void MovePictures::setVehiclePicture(Leger army, int veh, const QString& name)
{
    Picture* picture = ui_.Voertuig(army).at(std::size_t(veh));
    board_view::loadViewPicture(picture, state_.ZichtLeger, name + QStringLiteral(".gif"));
}

void MovePictures::placeVehicle(Leger army, int veh, turn::PicturePlace place)
{
    // A vehicle back from out of play leaves the Stock frame first.
    Picture* picture = ui_.Voertuig(army).at(std::size_t(veh));
    board_view::putOnBoard(ui_, picture);
    board_view::placePicture(picture, state_.ZichtLeger, place.at, place.size);
}

void MovePictures::resizeVehicle(Leger army, int veh, Size size)
{
    twips::resize(ui_.Voertuig(army).at(std::size_t(veh)), size.width, size.height);
}

void MovePictures::vehicleToStock(Leger army, int veh, bool inStockFrame, Point place)
{
    board_view::moveOutOfPlay(ui_, ui_.Voertuig(army).at(std::size_t(veh)), inStockFrame, place);
}

void MovePictures::placeMine(Leger owner, int i, turn::PicturePlace place)
{
    board_view::placePicture(ownMines(ui_, owner).at(std::size_t(i)), state_.ZichtLeger, place.at, place.size);
}

void MovePictures::setMinePicture(Leger owner, int i, const QString& file)
{
    board_view::loadViewPicture(ownMines(ui_, owner).at(std::size_t(i)), state_.ZichtLeger, file);
}

void MovePictures::setMineVisible(Leger owner, int i, bool visible)
{
    ownMines(ui_, owner).at(std::size_t(i))->setVisible(visible);
}

// The start layout has already put these pictures in the captor's depot, so showing one is enough.
// The owner's picture of the mine stays as it is; hiding that takes setMineVisible.
void MovePictures::showCapturedMine(Leger captor, int i)
{
    (isArmyOne(captor) ? ui_.Mijn_1_2 : ui_.Mijn_2_1).at(std::size_t(i))->setVisible(true);
}

// Both displays are made from the state as it stands, so change the state first.
void MovePictures::countersChanged(Leger army)
{
    counters_view::Toon_Kompagnies(ui_, state_, army);
    counters_view::Toon_Vlagdekking(ui_, state_, army);
}
