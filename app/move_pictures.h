#pragma once

#include "turn/piece_pictures.h"

struct Controls;
namespace board { struct GameState; }

// The vehicle and mine pictures of the main window, moved as the rules say: every army-1 place
// is shown in the view of the state's ZichtLeger and every file comes from that view's picture
// folder. The move and shot routines take it as their PiecePictures.
class MovePictures : public turn::PiecePictures {
public:
    MovePictures(Controls& ui, const board::GameState& state) : ui_(ui), state_(state) {}

    void setVehiclePicture(board::Leger army, int veh, const QString& name) override;
    void placeVehicle(board::Leger army, int veh, turn::PicturePlace place) override;
    void resizeVehicle(board::Leger army, int veh, board::Size size) override;
    void vehicleToStock(board::Leger army, int veh, bool inStockFrame, board::Point place) override;
    void placeMine(board::Leger owner, int i, turn::PicturePlace place) override;
    void setMinePicture(board::Leger owner, int i, const QString& file) override;
    void setMineVisible(board::Leger owner, int i, bool visible) override;
    void showCapturedMine(board::Leger captor, int i) override;
    void countersChanged(board::Leger army) override;

private:
    Controls& ui_;
    const board::GameState& state_;
};
