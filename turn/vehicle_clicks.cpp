#include "turn/vehicle_clicks.h"

#include "base/guards.h"

#include <QTimer>
#include <algorithm>
#include <utility>

namespace turn {

void VehicleClicks::connectTimer(QTimer& timer)
{
    timer_ = &timer;
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, this, [this] { VehDblClickTimer_Timer(); });
}

void VehicleClicks::Voertuig_Click(board::Leger army, qint16 veh)
{
    if (guards_.Wachten)
        return;
    pending_.push_back({army, veh});
    timer_->start();
}

void VehicleClicks::Voertuig_DblClick(board::Leger army, qint16 veh)
{
    const auto it = std::find_if(pending_.begin(), pending_.end(),
                                 [&](const PendingClick& c) { return c.army == army && c.veh == veh; });
    if (it == pending_.end())
        return;
    pending_.erase(it);
    emit dubbelKlik(army, veh);
}

void VehicleClicks::VehDblClickTimer_Timer()
{
    // Every click still pending has matured into a single click. The list is taken first: a
    // procedure may wait, and a click that arrives meanwhile starts a list of its own.
    const std::vector<PendingClick> matured = std::exchange(pending_, {});
    for (const PendingClick& c : matured)
        emit enkelKlik(c.army, c.veh);
}

} // namespace turn
