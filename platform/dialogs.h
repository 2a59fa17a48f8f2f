#pragma once

#include "platform/message_box.h"

// The widget side of the game's message boxes.
namespace platform {

// Message boxes are shown as Qt message boxes from now on (the program and the widget tests
// call this once at start).
void useWidgetMessageBoxes();

// Loads Qt's Dutch translation so the buttons read "Ja", "Nee" and "OK".
void loadDutchTranslation();

} // namespace platform
