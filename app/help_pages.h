#pragma once

class QWidget;
class GameSounds;

// The two help buttons: "Spelregels..." opens help/rules.html and "Hoe verbinden?" opens
// help/sharebox.html from the program folder in the player's own browser. The page opens once
// the desktop has said which browser it has; the window goes on meanwhile.
void cmdRules_Click(GameSounds& sound, QWidget* window);
void Cmd_HowTo_Click(GameSounds& sound, QWidget* window);
