#pragma once

#include "widgets/picture.h"

#include <QGlyphRun>
#include <QHash>

class QLabel;
class QPainter;
class GameSounds;

// The message board on screen: the label msgBoard and its 40 ms scroll tick.

// The board's label. Its text is the message as it was stored; a scroll tick moves the message
// on by one character without setting the text again (no new layout, no change of the text a
// screen reader reads), and the label draws the message moved on by that many characters.
// What it shows is what a plain label shows with the moved-on line as its text.
//
// Of a long line only the start fits: it draws just the characters that reach into the label.
// A line of plain letters in one cell width (the board's fixed-pitch font) is shaped once per
// message: its glyphs are kept, and every tick draws the visible ones from them, one glyph per
// cell, without laying the text out again. The label fills its own background, so a tick opens
// one painter on it and none on the window behind it.
class MessageBoardLabel : public ClickLabel {
    Q_OBJECT
public:
    explicit MessageBoardLabel(QWidget* parent = nullptr);

    // Shows `line`: a line that is the one on show moved on by a character or two (a scroll
    // tick) only moves the message on and repaints the label; any other line becomes its text.
    void showLine(const QString& line);

    // The line on show: the text moved on by the ticks since it was set.
    QString shownLine() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // One left-aligned line of plain text without margins, frame, buddy or picture: the form the
    // board is given, which this label draws itself; any other form the plain label draws.
    bool boardForm() const;
    // How many characters (UTF-16 code units) the text is moved on by; none once the text was
    // set from outside showLine.
    qsizetype shift() const;

    // Draws the line from the kept glyphs; false when it cannot be drawn that way.
    bool drawFromGlyphs(QPainter& painter, const QRect& area, qsizetype shift);
    // Keeps the glyphs of `message` unless they are kept already.
    void shape(const QString& message);

    // The width in pixels of one character (or one pair of surrogates) in the label's font.
    int advance(QStringView character);
    QString visibleStart(const QString& line, int width);

    QHash<char16_t, int> advances_; // by character, for the current font

    // The text the shift belongs to, and the shift.
    QString movedText_;
    qsizetype shift_ = 0;

    // The message as last shaped, and its glyphs, one per character, all one cell wide.
    QString shaped_;
    QList<quint32> glyphs_;
    QRawFont glyphFont_;
    qreal cell_ = 0;   // 0: the message has no single cell width; it is drawn as text
    qreal ascent_ = 0; // of the shaped line, as a label's text layout has them
    qreal descent_ = 0;
};

// Gives the board its look (fixed-pitch bold letters on light yellow, one line) and hides it
// until a text is stored.
void setUpMessageBoard(QLabel& msgBoard);

// One step of the board: an empty text hides it; a hidden board with a text is shown with the
// message chime; the text moves one character to the left and is shown. False when the board
// is hidden: its timer can rest until a text is stored (onBoardText).
bool Timer_Scroll(MessageBoardLabel& msgBoard, GameSounds& sound);
