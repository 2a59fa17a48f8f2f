/*
 * Shows the game's questions as modal Qt boxes and loads Qt's Dutch texts. Once the presenter is
 * installed, a box without a parent opens over the registered window if that is visible, and the
 * caller waits until the player answers.
 */
#include "platform/dialogs.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPointer>
#include <QTranslator>

namespace platform {
namespace {

QMessageBox::Icon toQt(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::Information: return QMessageBox::Information;
    case MsgIcon::Exclamation: return QMessageBox::Warning;
    case MsgIcon::Critical: return QMessageBox::Critical;
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

QPointer<QWidget>& owner()
{
    // QPointer turns null when the window is destroyed, so a later box does not get a dangling
    // parent.
    static QPointer<QWidget> current;
    return current;
}

MsgResult showMessageBox(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title,
                         QWidget* parent)
{
    if (!parent && owner() && owner()->isVisible())
        parent = owner();
    QMessageBox box(toQt(icon), title, text,
                    buttons == MsgButtons::YesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok,
                    parent);
    box.setAccessibleName(title);
    const int result = box.exec();
    if (buttons == MsgButtons::Ok)
        return MsgResult::Ok;
    // Every result but Yes counts as No, so closing the box with Escape declines.
    return result == QMessageBox::Yes ? MsgResult::Yes : MsgResult::No;
}

} // namespace

void useWidgetMessageBoxes()
{
    setMsgPresenter(showMessageBox);
}

void setMessageBoxOwner(QWidget* newOwner)
{
    owner() = newOwner;
}

void loadDutchTranslation()
{
    // Static because installTranslator does not take ownership: the translator must outlive this
    // call.
    static QTranslator translator;
    if (translator.load(QStringLiteral("qtbase_nl"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&translator);
}

} // namespace platform
