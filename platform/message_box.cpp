/*
 * Sends each question to one of two replaceable functions: an installed answerer replies first,
 * else the presenter shows the box, and with neither the program aborts.
 */
#include "platform/message_box.h"

#include <QtGlobal>

namespace platform {
namespace {

MsgAnswerer& answerer()
{
    static MsgAnswerer current;
    return current;
}

MsgPresenter& presenter()
{
    static MsgPresenter current;
    return current;
}

} // namespace

MsgResult MsgBox(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title,
                 QWidget* parent)
{
    if (answerer())
        return answerer()(title, text);
    if (!presenter())
        qFatal("No way to show the message box \"%s\"", qPrintable(text));
    return presenter()(text, buttons, icon, title, parent);
}

void setMsgAnswerer(MsgAnswerer newAnswerer)
{
    // An empty function removes the answerer, so questions go to the presenter again.
    answerer() = std::move(newAnswerer);
}

void setMsgPresenter(MsgPresenter newPresenter)
{
    presenter() = std::move(newPresenter);
}

} // namespace platform
