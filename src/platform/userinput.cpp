/*
 * Lists the event types that count as user input and implements the hold that defers them. While a
 * UserInputHold lives, its application filter refuses closes and keeps copies of user input, and
 * its destructor posts those copies back.
 */
#include "platform/userinput.h"

#include <QCoreApplication>

namespace platform {

bool IsUserInput(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
        return true;
    default:
        return false;
    }
}

UserInputHold::UserInputHold() { QCoreApplication::instance()->installEventFilter(this); }

UserInputHold::~UserInputHold() {
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
    // Held events go back in arrival order, each only to a receiver that still exists. postEvent
    // takes ownership of the released copy.
    for (auto& [receiver, event] : held_) {
        if (receiver) QCoreApplication::postEvent(receiver, event.release());
    }
}

bool UserInputHold::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Close) {
        event->ignore();
        return true;
    }
    if (IsUserInput(event->type())) {
        held_.emplace_back(watched, std::unique_ptr<QEvent>(event->clone()));
        event->accept();
        return true;
    }
    return false;
}

}  // namespace platform
