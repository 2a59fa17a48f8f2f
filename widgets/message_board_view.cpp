#include "widgets/message_board_view.h"

#include "base/global.h"
#include "base/message_board.h"
#include "widgets/sound.h"
#include "widgets/twips.h"

#include <QFont>
#include <QLabel>
#include <QPalette>

namespace {

constexpr double DesignedWidth = 10000;
constexpr double LineHeight = 375; // one line of the board's letters

} // namespace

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
