#pragma once

#include "widgets/picture.h"

#include <QGlyphRun>
#include <QHash>

class QLabel;
class QPainter;
class Sound;

// The message board on screen: the label msgBoard and its 40 ms scroll tick.

// The board's label. Its text is a long line of which only the start fits; it draws just the
// characters that reach into the label, so a scroll tick lays out and draws a few dozen
// characters instead of the whole message. What it shows is the same as a plain label's.
//
// A scroll tick only moves the text on by one character. A line of plain letters in one cell
// width (the board's fixed-pitch font) is shaped once per message: its glyphs are kept, and
// every later rotation of the same message is drawn from them, one glyph per cell, without
// laying the text out again. The label fills its own background, so a tick opens one painter
// on it and none on the window behind it.
class MessageBoardLabel : public ClickLabel {
    Q_OBJECT
public:
    explicit MessageBoardLabel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Draws the text from the kept glyphs; false when the text cannot be drawn that way.
    bool drawFromGlyphs(QPainter& painter, const QRect& area);
    // Finds the text as a rotation of the shaped message, shaping it anew when it is not one.
    bool findRotation(const QString& line);
    void shape(const QString& line);

    // The width in pixels of one character (or one pair of surrogates) in the label's font.
    int advance(QStringView character);
    QString visibleStart(int width);

    QHash<char16_t, int> advances_; // by character, for the current font

    // The message as last shaped, and its glyphs, one per character, all one cell wide.
    QString shaped_;
    QList<quint32> glyphs_;
    QRawFont glyphFont_;
    qreal cell_ = 0;   // 0: the message has no single cell width; it is drawn as text
    qreal ascent_ = 0; // of the shaped line, as a label's text layout has them
    qreal descent_ = 0;
    qsizetype rotation_ = 0; // the text is shaped_ moved on by this many characters
};

// Gives the board its look (fixed-pitch bold letters on light yellow, one line) and hides it
// until a text is stored.
void setUpMessageBoard(QLabel& msgBoard);

// One step of the board: an empty text hides it; a hidden board with a text is shown with the
// message chime; the text moves one character to the left and is shown.
void Timer_Scroll(QLabel& msgBoard, Sound& sound);
