#pragma once

#include "widgets/picture.h"

#include <QHash>

class QLabel;
class Sound;

// The message board on screen: the label msgBoard and its 40 ms scroll tick.

// The board's label. Its text is a long line of which only the start fits; it draws just the
// characters that reach into the label, so a scroll tick lays out and draws a few dozen
// characters instead of the whole message. What it shows is the same as a plain label's.
class MessageBoardLabel : public ClickLabel {
    Q_OBJECT
public:
    using ClickLabel::ClickLabel;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The width in pixels of one character (or one pair of surrogates) in the label's font.
    int advance(QStringView character);
    QString visibleStart(int width);

    QHash<char16_t, int> advances_; // by character, for the current font
};

// Gives the board its look (fixed-pitch bold letters on light yellow, one line) and hides it
// until a text is stored.
void setUpMessageBoard(QLabel& msgBoard);

// One step of the board: an empty text hides it; a hidden board with a text is shown with the
// message chime; the text moves one character to the left and is shown.
void Timer_Scroll(QLabel& msgBoard, Sound& sound);
