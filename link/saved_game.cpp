#include "link/saved_game.h"

#include "base/global.h"
#include "base/logboek.h"
#include "board/invariants.h"
#include "board/occupancy.h"
#include "link/player_names.h"
#include "link/saved_game_fields.h"
#include "platform/ini_file.h"

#include <QFile>
#include <QFileInfo>

using player_names::isPlayerName;

namespace saved_game {

namespace {

// The sound order of the cards: every card once, in the deck's first StackPoint places or in a
// hand, and nothing in the empty places above the top.
QString deckFault(const turn::Deck& deck)
{
    const QStringList faults = turn::checkDeck(deck);
    if (!faults.isEmpty())
        return faults.first();
    if (deck.StackPoint + deck.CardCnt(board::Geregeld) + deck.CardCnt(board::Rebellen) != turn::KaartenTotaal)
        return QStringLiteral("the deck and the hands do not hold 32 cards");
    return {};
}

} // namespace

QString BewaardSpel()
{
    const Global& g = global();
    const QString name = g.ExtUsers.currentName();
    if (name.isEmpty() || g.DataFolder.isEmpty())
        return {};
    if (!isPlayerName(name))
        return {};
    return g.DataFolder + name + QStringLiteral(".tvl");
}

bool Bewaar_Spel(const turn::Spel& spel, const QString& path)
{
    platform::ProfileText text;
    for (const Field& field : savedGameFields())
        text.setString(field.section, field.key, field.write(spel));
    if (!path.isEmpty() && text.save(path))
        return true;
    Logboek(QStringLiteral("could not save the game to ") + path + QStringLiteral(" at "));
    return false;
}

std::optional<Bewaard> readSavedGame(const QString& path, QString* error)
{
    auto refuse = [error](const QString& what) -> std::optional<Bewaard> {
        if (error)
            *error = what;
        return std::nullopt;
    };
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return refuse(QStringLiteral("there is no saved game"));

    // Every key in the table's order, into a game of its own; the first fault refuses the file.
    const platform::ProfileText text = platform::ProfileText::loadStart(path);
    Bewaard saved;
    turn::Spel& spel = saved.spel;
    for (const Field& field : savedGameFields()) {
        const QString fault = field.read(spel, text.string(field.section, field.key, field.missing));
        if (!fault.isEmpty())
            return refuse(fault);
    }

    // The position as a whole: what follows from the positions, then the rules it keeps.
    if (const QString fault = deckFault(spel.deck); !fault.isEmpty())
        return refuse(fault);
    board::rebuildOccupancy(spel.state);
    if (const QStringList faults = board::checkInvariants(spel.state); !faults.isEmpty())
        return refuse(faults.first());
    return saved;
}

void Laad_Spel(turn::Spel& spel, const Bewaard& saved, const QString& path)
{
    const turn::Spel& from = saved.spel;
    spel.Lok = from.Lok;
    spel.Ext = from.Ext;
    spel.beurt.Beurt = from.beurt.Beurt;
    spel.Brandstof = from.Brandstof;
    spel.Tsetse = from.Tsetse;
    spel.TsetseVeh = from.TsetseVeh;
    spel.deck = from.deck;
    const board::Leger zicht = spel.state.ZichtLeger;
    spel.state = from.state;
    spel.state.ZichtLeger = zicht;
    board::rebuildOccupancy(spel.state);
    if (!path.isEmpty() && QFileInfo::exists(path))
        QFile::remove(path);
}

} // namespace saved_game
