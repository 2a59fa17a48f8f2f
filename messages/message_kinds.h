#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <span>

// The message files of the exchange between the two copies: one table of every kind, with the
// section it is written in, the completion keys its reader waits for and whether its writer
// waits until the opponent has consumed it. Writers and readers take their facts from here.
namespace message_kinds {

enum class Kind {
    IdBestand,               // .xid presence and identity
    UitnodigingBestand,      // .rqs invitation
    AanvaardingBestand,      // .acc acceptance
    StartBestand,            // .goo start
    OpgooiBestand,           // .d + two digits: the toss
    KaartenBestand,          // .mkk the shuffled deck
    EindeBeurtBestand,       // .eot end of turn
    StopBestand,             // .stp the game stopped
    WorpBestand,             // .wrp the dice of a turn
    ActieBestand,            // .act one action
    RadioYamboBestand,       // .ryc a Radio Yambo card drawn
    PersonnelTrekBestand,    // .pna a Personnel card drawn into the hand
    PersonnelRuilBestand,    // .pnc a third Personnel card exchanged
    RadioYamboKeuzeBestand,  // .ray the choice of a Radio Yambo card
    PersonnelGebruikBestand, // .pnu a Personnel card played
    VraagBestand,            // .ask a question to the opponent
    AntwoordBestand,         // .ans the answer
};

// One key that the reader polls until it has been written.
struct CompletionKey {
    enum Test {
        TextDiffers,   // complete when the text differs from the kind's default
        NumberDiffers, // complete when it is a number other than the default (-1)
        NumberEquals,  // complete when it is the number `target`
    };
    const char* key = nullptr;
    Test test = TextDiffers;
    qint16 target = 0;
};

struct KindInfo {
    Kind kind;
    const char* name;      // the game's name of the file, e.g. "WorpBestand"
    const char* extension; // with its dot; the toss files add two digits to ".d"
    const char* section;   // "GENERAL", or "GAME" for the stop file
    // What the completion keys read while they are missing: "-1", "" or "FAIL". Kinds without
    // a completion key have none; their readers give their own default per key.
    const char* defaultValue;
    std::array<CompletionKey, 2> completion; // polled in this order; unused ones have no key
    bool pending;          // the writer sets PendingFile to it and awaits its deletion
    bool deleteUntilGone;  // the reader repeats the deletion until the file is gone

    // The completion keys in the order the reader polls them; empty for kinds the reader
    // acts on as soon as the file exists.
    std::span<const CompletionKey> completionKeys() const;
};

// Every kind, in the order of the enumeration.
std::span<const KindInfo> kinds();
const KindInfo& info(Kind kind);

// The kinds of a game's exchange, from the start file to the stop file; the presence and
// invitation files are the player link's and no part of a game.
bool belongsToGame(Kind kind);

// The kinds only the side whose turn it is writes (his end of turn, dice, actions and cards):
// one of them found during the reader's own turn belongs to a turn already finished.
bool writtenInOwnTurn(Kind kind);

// Every extension of a message kind, with its dot; the toss files ".d" + two digits come on top.
const QStringList& extensions();

// True when `fileName` ends in a message extension (or ".d" + exactly two digits), in any case.
bool isMessageFile(const QString& fileName);

// Deletes the message files in `folder`: regular files only, no recursion, errors ignored.
// Every other file in the folder stays. A missing or unreadable folder is left alone.
void deleteMessageFiles(const QString& folder);

} // namespace message_kinds
