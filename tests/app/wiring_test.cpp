#include "app/hoofdvenster.h"
#include "messages/opponent_wait.h"
#include "tests/support/global_reset.h"

#include <QMetaMethod>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// QObject::isSignalConnected is protected; named through a class that makes it public, its
// pointer may be called on any object.
struct SignalProbe : QObject {
    using QObject::isSignalConnected;
};

bool isConnected(const QObject& object, const QMetaMethod& signal)
{
    return (object.*(&SignalProbe::isSignalConnected))(signal);
}

// The signals that the game's own classes declare on `object`; Qt's classes, whose names start
// with Q, are left out.
QList<QMetaMethod> gameSignals(const QObject& object)
{
    QList<QMetaMethod> found;
    for (const QMetaObject* m = object.metaObject(); m && m->className()[0] != 'Q'; m = m->superClass())
        for (int i = m->methodOffset(); i < m->methodCount(); ++i)
            if (m->method(i).methodType() == QMetaMethod::Signal)
                found << m->method(i);
    return found;
}

QString nameOf(const QObject& object, const QMetaMethod& signal)
{
    const QString owner = object.objectName().isEmpty() ? QString::fromLatin1(object.metaObject()->className())
                                                        : object.objectName();
    return owner + QStringLiteral("::") + QString::fromLatin1(signal.name());
}

} // namespace

// The parts of the game hand on to the parts above them through signals that the main window
// connects when it is built. A signal left unconnected there, a button that does nothing or a
// timer that wakes nobody is a routine the game would silently never run.
TEST(Wiring, TheWindowLeavesNoSignalUnconnected)
{
    const GlobalReset fresh;
    Hoofdvenster window;
    QStringList parts;
    QStringList loose;
    for (const QObject* object : window.findChildren<const QObject*>()) {
        if (!object->isWidgetType()) {
            const QList<QMetaMethod> signalList = gameSignals(*object);
            if (!signalList.isEmpty())
                parts << QString::fromLatin1(object->metaObject()->className());
            for (const QMetaMethod& signal : signalList)
                if (!isConnected(*object, signal))
                    loose << nameOf(*object, signal);
        }
        if (const auto* button = qobject_cast<const QPushButton*>(object);
            button && !isConnected(*button, QMetaMethod::fromSignal(&QPushButton::clicked)))
            loose << nameOf(*button, QMetaMethod::fromSignal(&QPushButton::clicked));
        if (const auto* timer = qobject_cast<const QTimer*>(object);
            timer && !isConnected(*timer, QMetaMethod::fromSignal(&QTimer::timeout)))
            loose << nameOf(*timer, QMetaMethod::fromSignal(&QTimer::timeout));
    }
    EXPECT_TRUE(loose.isEmpty()) << "unconnected: " << loose.join(QStringLiteral(", ")).toStdString();

    // The walk reaches every part that hands on through signals: each is a child of the window.
    for (const char* part : {"GameSequence", "LocalTurn", "CardDraws", "OpponentTurn", "RadioYamboShow",
                             "turn::VehicleClicks"})
        EXPECT_TRUE(parts.contains(QString::fromLatin1(part))) << part;
}

// Every wait for the other copy reaches the stop of the game: the stop button is usable while
// it waits and gets back its state afterwards. A window whose guards kept their first, inert
// wait would leave a player waiting for a vanished opponent with no way out.
TEST(Wiring, TheWaitsForTheOtherCopyOfferTheStopButton)
{
    const GlobalReset fresh;
    Hoofdvenster window;
    window.guards.SpelActief = true;
    window.ui.cmdStop->setEnabled(false);
    int looks = 0;
    bool usableWhileWaiting = false;
    EXPECT_TRUE(message_file::waitForOpponent(window.guards, [&] {
        usableWhileWaiting = window.ui.cmdStop->isEnabled();
        return ++looks == 2;
    }));
    EXPECT_TRUE(usableWhileWaiting);
    EXPECT_FALSE(window.ui.cmdStop->isEnabled());
    window.guards.SpelActief = false;
}
