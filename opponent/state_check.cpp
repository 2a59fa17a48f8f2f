/*
 * Keeps one flag between comparisons, so a lasting difference is logged at each call while the
 * message box opens only when the games first part.
 */
#include "opponent/state_check.h"

#include "base/logboek.h"
#include "platform/message_box.h"
#include "turn/game_digest.h"

namespace opponent {

bool StateCheck::compare(const turn::Spel& spel, const QString& theirs)
{
    // An empty digest clears the flag too, so a difference found after it opens the box again.
    if (theirs.isEmpty() || turn::differingParts(spel, theirs).isEmpty()) {
        apart_ = false;
        return true;
    }
    Logboek(QStringLiteral("game state differs from the opponent's at "));
    for (const QString& line : turn::differenceReport(spel, theirs))
        LogboekRaw(line);
    if (!apart_)
        platform::MsgBox(QStringLiteral("Uw spel en dat van uw tegenstander lopen niet meer gelijk. U kunt het spel stoppen."),
                         platform::MsgButtons::Ok, platform::MsgIcon::Exclamation);
    apart_ = true;
    return false;
}

} // namespace opponent
