#pragma once

#include <QString>

#include <functional>

class QWidget;

// Message boxes in the styles the game uses. Line breaks inside a text are written "\n".
// The box itself is drawn by the widget layer (platform/dialogs.h installs it); tests install
// an answerer that replies instead of showing a box, so the game's flow can ask its questions
// without a window.
namespace platform {

enum class MsgIcon { None, Information, Exclamation, Critical, Question };
enum class MsgButtons { Ok, YesNo };
enum class MsgResult { Ok, Yes, No };

inline const QString ProgramTitle = QStringLiteral("Tarvelon!");

MsgResult MsgBox(const QString& text, MsgButtons buttons, MsgIcon icon,
                 const QString& title = ProgramTitle, QWidget* parent = nullptr);

using MsgAnswerer = std::function<MsgResult(const QString& title, const QString& text)>;
void setMsgAnswerer(MsgAnswerer answerer);

// What shows a box and waits for the player's answer; the widget layer's is installed at start.
// A box asked for with neither an answerer nor a presenter ends the program: that is a test or
// a start-up that forgot to say how its questions are answered.
using MsgPresenter = std::function<MsgResult(const QString& text, MsgButtons buttons, MsgIcon icon,
                                             const QString& title, QWidget* parent)>;
void setMsgPresenter(MsgPresenter presenter);

} // namespace platform
