#include "widgets/message_board_view.h"

#include "base/global.h"
#include "base/message_board.h"
#include "widgets/sound.h"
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

} // namespace

MessageBoardLabel::MessageBoardLabel(QWidget* parent)
    : ClickLabel(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void MessageBoardLabel::paintEvent(QPaintEvent* event)
{
    // The background as the window would fill it for the label.
    QPainter painter(this);
    painter.fillRect(event->rect(), palette().brush(backgroundRole()));

    // Anything but the board's own form (one left-aligned line of plain text, no margins) is
    // drawn by the label itself.
    if (textFormat() != Qt::PlainText || wordWrap() || margin() != 0 || indent() > 0 || frameShape() != QFrame::NoFrame
        || buddy() != nullptr || !pixmap().isNull()) {
        painter.end();
        QLabel::paintEvent(event);
        return;
    }
    const QRect area = contentsRect();
    const bool centredLine = (alignment() & Qt::AlignHorizontal_Mask) == Qt::AlignLeft
                             && (alignment() & Qt::AlignVertical_Mask) == Qt::AlignVCenter;
    if (centredLine && drawFromGlyphs(painter, area))
        return;
    if (text().isRightToLeft()) {
        painter.end();
        QLabel::paintEvent(event);
        return;
    }
    QStyleOption option;
    option.initFrom(this);
    const int flags = static_cast<int>(QStyle::visualAlignment(Qt::LeftToRight, alignment())) | Qt::TextForceLeftToRight;
    style()->drawItemText(&painter, area, flags, option.palette, isEnabled(), visibleStart(area.width()),
                          foregroundRole());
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

bool MessageBoardLabel::drawFromGlyphs(QPainter& painter, const QRect& area)
{
    if (!isEnabled() || !findRotation(text()) || cell_ <= 0)
        return false;
    // The glyphs that reach into the label, and a few more, each in its own cell from the left.
    const qsizetype count = glyphs_.size();
    const qsizetype shown = std::min(count, static_cast<qsizetype>(area.width() / cell_) + 1 + CharactersPastEdge);
    QList<quint32> glyphs(shown);
    QList<QPointF> positions(shown);
    for (qsizetype i = 0; i < shown; ++i) {
        glyphs[i] = glyphs_[(rotation_ + i) % count];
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

bool MessageBoardLabel::findRotation(const QString& line)
{
    const qsizetype length = shaped_.size();
    if (length > 0 && line.size() == length) {
        // Usually the same rotation as at the last paint, or one character on.
        for (const qsizetype rotation : {rotation_, (rotation_ + 1) % length}) {
            const QStringView head = QStringView(shaped_).mid(rotation);
            const QStringView tail = QStringView(shaped_).left(rotation);
            if (QStringView(line).left(head.size()) == head && QStringView(line).mid(head.size()) == tail) {
                rotation_ = rotation;
                return true;
            }
        }
    }
    shape(line);
    return !shaped_.isEmpty();
}

// Lays the line out once, as a label would, and keeps its glyphs when each character became
// one glyph of one cell width in one font; otherwise the line keeps no glyphs and is drawn as
// text.
void MessageBoardLabel::shape(const QString& line)
{
    shaped_ = line;
    rotation_ = 0;
    glyphs_.clear();
    cell_ = 0;
    if (line.isEmpty() || std::any_of(line.cbegin(), line.cend(), [](QChar c) { return reordersText(c) || c.isSurrogate(); }))
        return;
    QTextLayout layout(line, font());
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine textLine = layout.createLine();
    textLine.setPosition(QPointF(0, 0));
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    if (runs.size() != 1 || runs.front().glyphIndexes().size() != line.size())
        return;
    const QList<QPointF> positions = runs.front().positions();
    const qreal cell = textLine.naturalTextWidth() / static_cast<qreal>(line.size());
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

// The start of the text that reaches the width `width` in pixels, and a few characters more;
// the whole text when it may be reordered. A pair of surrogates stays together.
QString MessageBoardLabel::visibleStart(int width)
{
    const QString line = text();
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

void Timer_Scroll(QLabel& msgBoard, Sound& sound)
{
    QString& text = global().BoardMessage;
    if (text.isEmpty()) {
        msgBoard.hide();
        return;
    }
    if (msgBoard.isHidden()) {
        msgBoard.show();
        sound.Speel(2);
    }
    text = scrolledBoardMessage(text);
    msgBoard.setText(text);
}
