#pragma once

class QLabel;
class Sound;

// The message board on screen: the label msgBoard and its 40 ms scroll tick.

// Gives the board its look (fixed-pitch bold letters on light yellow, one line) and hides it
// until a text is stored.
void setUpMessageBoard(QLabel& msgBoard);

// One step of the board: an empty text hides it; a hidden board with a text is shown with the
// message chime; the text moves one character to the left and is shown.
void Timer_Scroll(QLabel& msgBoard, Sound& sound);
