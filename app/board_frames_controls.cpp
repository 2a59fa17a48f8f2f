/*
 * Puts the red and blue frames around pieces and shows or hides them. A vehicle or mine is framed
 * by copying the place and size its picture has at that moment, so the picture must be placed
 * first, and a frame does not follow a picture that moves later.
 */
#include "app/board_frames_controls.h"

#include "board/game_state.h"
#include "board/mirror.h"
#include "widgets/controls.h"
#include "widgets/picture.h"
#include "widgets/twips.h"

#include <QFrame>

using turn::BoardFrame;

QFrame* BoardFramesControls::control(BoardFrame frame) const
{
    return frame == BoardFrame::Red ? ui_.Kader : ui_.Kader2;
}

void BoardFramesControls::frameOn(BoardFrame frame, const QWidget* picture)
{
    const twips::Rect r = twips::geometry(picture);
    twips::place(control(frame), r.left, r.top, r.width, r.height);
}

void BoardFramesControls::frameVehicle(BoardFrame frame, board::Leger army, int veh)
{
    frameOn(frame, ui_.Voertuig(army).at(std::size_t(veh)));
}

void BoardFramesControls::frameMine(BoardFrame frame, board::Leger owner, int i)
{
    frameOn(frame, (board::isArmyOne(owner) ? ui_.Mijn_1 : ui_.Mijn_2).at(std::size_t(i)));
}

void BoardFramesControls::framePlace(BoardFrame frame, turn::PicturePlace place)
{
    // A PicturePlace is an army-1 place and still has to be turned for the view shown; frameOn
    // copies widget geometry, which is already turned.
    const board::Point at = board::placeInView(state_.ZichtLeger, place.at, place.size);
    twips::place(control(frame), at.x, at.y, place.size.width, place.size.height);
}

void BoardFramesControls::setShown(BoardFrame frame, bool shown)
{
    control(frame)->setVisible(shown);
}
