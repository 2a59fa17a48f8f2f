#pragma once

struct Controls;
namespace turn { struct TurnMouse; }

// Connects the main window's vehicle, mine and board pictures and its double-click timer to the
// mouse of the own turn, once the controls exist.
void connectTurnMouse(Controls& ui, turn::TurnMouse& mouse);
