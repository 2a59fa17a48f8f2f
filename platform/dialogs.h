#pragma once

#include "platform/message_box.h"

// The widget side of the game's message boxes.
namespace platform {

// Message boxes are shown as Qt message boxes from now on (the program and the widget tests
// call this once at start).
void useWidgetMessageBoxes();

// The window a box opens over when its caller names no parent: the game's parts ask their
// questions without knowing the window, so the main window names itself here once it exists.
// While that window is not shown (a second copy's start, before the window appears) or once it
// is gone, such a box has no parent and opens in the middle of the screen.
void setMessageBoxOwner(QWidget* owner);

// Loads Qt's Dutch translation so the buttons read "Ja", "Nee" and "OK".
void loadDutchTranslation();

} // namespace platform
