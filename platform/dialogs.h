#pragma once

#include <QString>
#include <functional>

class QWidget;

// Message boxes in the styles the game uses. Line breaks inside a text are written "\n".
// Tests install an answerer that replies instead of showing a box.
namespace platform {

enum class MsgIcon { None, Information, Exclamation, Critical, Question };
enum class MsgButtons { Ok, YesNo };
enum class MsgResult { Ok, Yes, No };

inline const QString ProgramTitle = QStringLiteral("Tarvelon!");

MsgResult MsgBox(const QString& text, MsgButtons buttons, MsgIcon icon,
                 const QString& title = ProgramTitle, QWidget* parent = nullptr);

using MsgAnswerer = std::function<MsgResult(const QString& title, const QString& text)>;
void setMsgAnswerer(MsgAnswerer answerer);

// Loads Qt's Dutch translation so the buttons read "Ja", "Nee" and "OK".
void loadDutchTranslation();

} // namespace platform
