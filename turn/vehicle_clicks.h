#pragma once

#include "board/squares.h"

#include <QObject>
#include <vector>

class QTimer;
struct Guards;

// Tells a single click on a vehicle picture from a double-click. The first press of a
// double-click arrives as a click, so a click is held back until either the double-click of the
// same vehicle arrives or VehDblClickTimer runs out; then exactly one of the two procedures is
// called for it. Nothing waits in between: the click is kept as pending and the event loop runs
// on. Every pending click is kept apart, so a stray click on one vehicle followed by a
// double-click on another is a single click on the first and a double-click on the second.
namespace turn {

class VehicleClicks : public QObject {
    Q_OBJECT
public:
    VehicleClicks(Guards& guards, QObject* parent = nullptr) : QObject(parent), guards_(guards) {}
    // Times the clicks with `timer` (VehDblClickTimer, set to the player's double-click time),
    // once the window has made it and before the pictures' clicks are connected.
    void connectTimer(QTimer& timer);

    // Voertuig_1_Click and Voertuig_2_Click: ignored while this side waits for the opponent.
    void Voertuig_Click(board::Leger army, qint16 veh);
    // Voertuig_1_DblClick and Voertuig_2_DblClick: the pending click on that vehicle was the
    // first half of a double-click.
    void Voertuig_DblClick(board::Leger army, qint16 veh);

signals:
    // The single-click procedure (Lading_Kampvoertuig) and the double-click one (Kies_Voertuig).
    void enkelKlik(board::Leger army, qint16 veh);
    void dubbelKlik(board::Leger army, qint16 veh);

private:
    struct PendingClick {
        board::Leger army;
        qint16 veh;
    };

    void VehDblClickTimer_Timer();

    Guards& guards_;
    QTimer* timer_ = nullptr;
    std::vector<PendingClick> pending_;
};

} // namespace turn
