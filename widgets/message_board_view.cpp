#include "widgets/message_board_view.h"

#include "base/global.h"
#include "base/message_board.h"
#include "base/game_sounds.h"
#include "widgets/twips.h"

#include <algorithm>

#include <QFont>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QStyle>
#include <QStyleOption>
#include <QTextLayout>

namespace {

constexpr double DesignedWidth = 10000;
constexpr double LineHeight = 375; // one line of the board's letters

// Characters drawn beyond the label's right edge, so that a glyph reaching back over the edge
// is still drawn as the whole line would draw it.
constexpr int CharactersPastEdge = 2;

// A character that can move text around when the line is laid out from right to left or
// embedded; a line holding one is drawn whole, as its visible start may depend on its end.
bool reordersText(QChar c)
{
    switch (c.direction()) {
    case QChar::DirR:
    case QChar::DirAL:
    case QChar::DirAN:
    case QChar::DirRLE:
    case QChar::DirRLO:
    case QChar::DirLRE:
    case QChar::DirLRO:
    case QChar::DirPDF:
    case QChar::DirRLI:
    case QChar::DirLRI:
    case QChar::DirFSI:
    case QChar::DirPDI:
        return true;
    default:
        return false;
    }
}

// True when `line` is `text` moved on by `shift` code units.
bool isMovedOn(const QString& text, qsizetype shift, const QString& line)
{
    const QStringView head = QStringView(text).mid(shift);
    return line.size() == text.size() && QStringView(line).left(head.size()) == head
           && QStringView(line).mid(head.size()) == QStringView(text).left(shift);
}

} // namespace

MessageBoardLabel::MessageBoardLabel(QWidget* parent)
    : ClickLabel(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void MessageBoardLabel::showLine(const QString& line)
{
    const QString message = text();
    const qsizetype length = message.size();
    if (boardForm() && length > 0 && message == movedText_) {
        // Usually the same line as before, or one character on (two for a pair of surrogates).
        for (const qsizetype step : {0, 1, 2}) {
            const qsizetype shift = (shift_ + step) % length;
            if (isMovedOn(message, shift, line)) {
                if (shift != shift_) {
                    shift_ = shift;
                    update();
                }
                return;
            }
        }
    }
    movedText_ = line;
    shift_ = 0;
    setText(line);
    update(); // also when the text was the same, moved on
}

QString MessageBoardLabel::shownLine() const
{
    const qsizetype shift = this->shift();
    return text().mid(shift) + text().left(shift);
}

bool MessageBoardLabel::boardForm() const
{
    return textFormat() == Qt::PlainText && !wordWrap() && margin() == 0 && indent() <= 0 && frameShape() == QFrame::NoFrame
           && buddy() == nullptr && pixmap().isNull();
}

qsizetype MessageBoardLabel::shift() const
{
    return text() == movedText_ ? shift_ : 0;
}

void MessageBoardLabel::paintEvent(QPaintEvent* event)
{
    // The background as the window would fill it for the label.
    QPainter painter(this);
    painter.fillRect(event->rect(), palette().brush(backgroundRole()));
    if (!boardForm()) {
        painter.end();
        QLabel::paintEvent(event);
        return;
    }
    const QRect area = contentsRect();
    const qsizetype shift = this->shift();
    const bool centredLine = (alignment() & Qt::AlignHorizontal_Mask) == Qt::AlignLeft
                             && (alignment() & Qt::AlignVertical_Mask) == Qt::AlignVCenter;
    if (centredLine && isEnabled() && drawFromGlyphs(painter, area, shift))
        return;

    // As a plain label draws one line of plain text: its direction is that of the line, and a
    // line from right to left goes against the other side.
    const QString line = shownLine();
    const Qt::LayoutDirection direction = line.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    const int flags = static_cast<int>(QStyle::visualAlignment(direction, alignment()))
                      | (direction == Qt::LeftToRight ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft);
    QStyleOption option;
    option.initFrom(this);
    style()->drawItemText(&painter, area, flags, option.palette, isEnabled(),
                          direction == Qt::LeftToRight ? visibleStart(line, area.width()) : line, foregroundRole());
}

void MessageBoardLabel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange) {
        advances_.clear();
        shaped_.clear();
        glyphs_.clear();
        cell_ = 0;
    }
    ClickLabel::changeEvent(event);
}

bool MessageBoardLabel::drawFromGlyphs(QPainter& painter, const QRect& area, qsizetype shift)
{
    shape(text());
    if (cell_ <= 0)
        return false;
    // The glyphs that reach into the label, and a few more, each in its own cell from the left.
    const qsizetype count = glyphs_.size();
    const qsizetype shown = std::min(count, static_cast<qsizetype>(area.width() / cell_) + 1 + CharactersPastEdge);
    QList<quint32> glyphs(shown);
    QList<QPointF> positions(shown);
    for (qsizetype i = 0; i < shown; ++i) {
        glyphs[i] = glyphs_[(shift + i) % count];
        positions[i] = QPointF(static_cast<qreal>(i) * cell_, 0);
    }
    QGlyphRun run;
    run.setRawFont(glyphFont_);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);

    // Left-aligned and centred in height, as a label places one line of text.
    QStyleOption option;
    option.initFrom(this);
    painter.setPen(QPen(option.palette.brush(foregroundRole()), painter.pen().widthF()));
    const qreal top = area.y() + (area.height() - (ascent_ + descent_)) / 2;
    painter.drawGlyphRun(QPointF(area.x(), top + ascent_), run);
    return true;
}

// Lays the message out once, as a label would, and keeps its glyphs when each character became
// one glyph of one cell width in one font; otherwise the message keeps no glyphs and is drawn
// as text. A message without letters that reorder or pair up keeps its glyphs in every
// rotation, one per character.
void MessageBoardLabel::shape(const QString& message)
{
    if (message == shaped_)
        return;
    shaped_ = message;
    glyphs_.clear();
    cell_ = 0;
    if (message.isEmpty()
        || std::any_of(message.cbegin(), message.cend(), [](QChar c) { return reordersText(c) || c.isSurrogate(); }))
        return;
    QTextLayout layout(message, font());
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine textLine = layout.createLine();
    textLine.setPosition(QPointF(0, 0));
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    if (runs.size() != 1 || runs.front().glyphIndexes().size() != message.size())
        return;
    const QList<QPointF> positions = runs.front().positions();
    const qreal cell = textLine.naturalTextWidth() / static_cast<qreal>(message.size());
    for (qsizetype i = 0; i < positions.size(); ++i) {
        if (positions[i].x() != static_cast<qreal>(i) * cell)
            return;
    }
    glyphs_ = runs.front().glyphIndexes();
    glyphFont_ = runs.front().rawFont();
    ascent_ = textLine.ascent();
    descent_ = textLine.descent();
    cell_ = cell;
}

int MessageBoardLabel::advance(QStringView character)
{
    if (character.size() != 1)
        return fontMetrics().horizontalAdvance(character.toString());
    const char16_t unit = character.front().unicode();
    auto known = advances_.constFind(unit);
    if (known == advances_.cend())
        known = advances_.insert(unit, fontMetrics().horizontalAdvance(character.front()));
    return *known;
}

// The start of `line` that reaches the width `width` in pixels, and a few characters more; the
// whole line when it may be reordered. A pair of surrogates stays together.
QString MessageBoardLabel::visibleStart(const QString& line, int width)
{
    if (std::any_of(line.cbegin(), line.cend(), reordersText))
        return line;
    qsizetype end = 0;
    int reached = 0;
    int past = 0;
    while (end < line.size() && past < CharactersPastEdge) {
        const qsizetype length = line.at(end).isHighSurrogate() && end + 1 < line.size() ? 2 : 1;
        if (reached > width)
            ++past;
        reached += advance(QStringView(line).mid(end, length));
        end += length;
    }
    return line.left(end);
}

void setUpMessageBoard(QLabel& msgBoard)
{
    // Courier New has the same metrics as Liberation Mono, which fontconfig gives in its place;
    // the style hint keeps the text fixed-pitch where neither is installed.
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSizeF(14.25);
    font.setBold(true);
    msgBoard.setFont(font);

    QPalette palette = msgBoard.palette();
    palette.setColor(QPalette::Window, QColor(255, 255, 128));
    msgBoard.setPalette(palette);
    msgBoard.setAutoFillBackground(true);

    msgBoard.setTextFormat(Qt::PlainText);
    msgBoard.setWordWrap(false);
    msgBoard.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The layout places the board; until then it has its designed width and one line's height.
    twips::resize(&msgBoard, DesignedWidth, LineHeight);
    msgBoard.hide();
}

bool Timer_Scroll(MessageBoardLabel& msgBoard, GameSounds& sound)
{
    BoardText& text = global().BoardMessage;
    if (text.isEmpty()) {
        msgBoard.hide();
        return false;
    }
    if (msgBoard.isHidden()) {
        msgBoard.show();
        sound.Speel(2);
    }
    text.scroll();
    msgBoard.showLine(text);
    return true;
}
