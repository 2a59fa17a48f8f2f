#pragma once

#include "widgets/controls.h"

#include <QFrame>
#include <QString>
#include <QVariant>

// The Tag of the Personnel card box: which card it shows, "1" or "2" for a hand slot, "3" for
// a drawn third card, empty while it shows none.
namespace card_box {

inline QString shownSlot(const Controls& ui)
{
    return ui.Personnel->property("Tag").toString();
}

inline void setShownSlot(Controls& ui, const QString& slot)
{
    ui.Personnel->setProperty("Tag", slot);
}

} // namespace card_box
