#pragma once

#include "turn/piece_pictures.h"
#include "turn/spel.h"
#include "turn/target_states.h"

// The load a vehicle takes out of its camp: the first load when it has just been chosen to
// leave, then one step per single click on it (companies 1 up to what the camp and its kind
// allow, and for a commando its army's mine from the camp). The load lives in the game state;
// the values of the cycle are kept per army for the whole run of the program.
namespace turn {

class CampLoading {
public:
    CampLoading(Spel& spel, PiecePictures& pictures) : spel_(spel), pictures_(pictures) {}

    // Lading_Kampvoertuig_1 and _2: the chosen camp vehicle Index (0..10) of army A. Acts only
    // for the local army in its own turn, in a camp state, on a vehicle in its camp; silent
    // otherwise.
    void Lading_Kampvoertuig(board::Leger A, qint16 Index);

private:
    // What one choice of a camp vehicle allows, renewed by its first load.
    struct LoadValues {
        qint16 MaxKomp = 0;
        bool MijnBeschikbaar = false;
        bool MijnGeladen = false;
        qint16 MijnIndex = 0;
        bool IsCommando = false;
    };

    void firstLoad(LoadValues& v, board::Leger A, qint16 Index);
    void stepLoad(LoadValues& v, board::Leger A, qint16 Index);
    void companyStep(const LoadValues& v, board::Leger A, qint16 Index);
    void rebuildPicture(const LoadValues& v, board::Leger A, qint16 Index);

    Spel& spel_;
    PiecePictures& pictures_;
    board::PerArmy<LoadValues> values_;
};

} // namespace turn
