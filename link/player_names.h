#pragma once

#include <QString>

// The rule for player names. A name names every message file its player writes into a shared
// folder, so a name typed in the name box, read from the settings or learned from a shared
// folder is used only when it fits this rule.
namespace player_names {

// The name box's rule for one typed character code (0-255): true when the character is
// accepted, false when the key press is swallowed. Accepted are backspace (8), tab (9),
// escape (27), the blank and ! " # $ % & ' ( (32-40), the hyphen (45), the full stop (46)
// and the letters A-Z and a-z; digits and the underscore are refused. Enter (13) is not a
// character of the name: the name box handles it on its own.
bool nameKeyAccepted(int code);

// The longest name the name box takes.
inline constexpr int MaxNameLength = 10;

// True when `name` may name a player: 1 to 10 printable characters that the name box accepts,
// and not "." or "..".
bool isPlayerName(const QString& name);

// The two-digit suffix of a slot or counter: the last two characters of the decimal text of
// n + 100 ("01" for 1, "10" for 10, "00" for 100).
QString twoDigitSuffix(int n);

// The name an external player has until his presence file tells his own: "ExtSpeler" + nn.
QString placeholderName(int slot);

// True for a name that may name the files of the external player in `slot`: a player name, or
// that slot's placeholder name.
bool isExternalPlayerName(const QString& name, int slot);

} // namespace player_names
