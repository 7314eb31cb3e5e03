#pragma once
// Typing into the boxes that refuse characters, as the desktop delivers it: keys and an input
// method's events go through one helper that knows when a delivery is under way, and a test
// fails when a message box opens inside one. A message box opened there runs its event loop in
// the middle of the delivery, where the input method still holds what it is committing and
// commits it again when the box takes the focus.
#include "platform/messagebox.h"
#include "support/windowtest.h"

#include <QApplication>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QStringList>
#include <QWidget>
#include <functional>

// How many input events are on their way into a box at this moment.
inline int g_delivering = 0;

inline void Deliver(QWidget* box, QEvent& event) {
    ++g_delivering;
    QApplication::sendEvent(box, &event);
    --g_delivering;
}

// An input method as IBus drives one through Qt: it shows a preedit while a dead key waits for
// its letter (or Rime's pinyin for its character), commits text, and forgets its preedit only
// once the commit has been delivered. When the focus moves (a message box showing takes it), Qt
// has it commit the preedit it still holds, to the box that had the focus.
class InputMethod {
public:
    explicit InputMethod(QWidget* box) : box_(box) {}

    void preedit(const QString& text) {
        QInputMethodEvent event(text, {{QInputMethodEvent::Cursor, static_cast<int>(text.size()), 1, QVariant()}});
        Deliver(box_, event);
        preedit_ = text;
    }
    void commit(const QString& text) {
        QInputMethodEvent event;
        event.setCommitString(text);
        Deliver(box_, event);
        preedit_.clear();
    }
    void focusMoved() {
        if (preedit_.isEmpty()) return;
        commit(preedit_);
    }

private:
    QWidget* box_;
    QString preedit_;
};

class TypingTest : public WindowTest {
protected:
    void TearDown() override {
        EXPECT_EQ(openedInDelivery.join(QLatin1Char('|')).toStdString(), "")
            << "messages opened while a key or a commit was being delivered";
        WindowTest::TearDown();
    }

    // Notes each message the recorder opens while an input event is being delivered, then does
    // what the desktop does while a real box is open ($atShow, and the box's own event loop).
    void WatchDeliveries(platform::MessageBoxRecorder& recorder, std::function<void()> atShow = {}) {
        recorder.setAtShow([this, atShow](const platform::MessageRecord& message) {
            if (g_delivering > 0) openedInDelivery << message.text;
            if (atShow) atShow();
            QCoreApplication::processEvents();
        });
    }

    // Sends one key press and release as typing it would; the event loop runs after it, as it
    // does between two keys.
    static void Type(QWidget* box, int key, Qt::KeyboardModifiers modifiers, const QString& text) {
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
        Deliver(box, press);
        Deliver(box, release);
        QCoreApplication::processEvents();
    }

    // One repeat of a held key as Qt gives it: a release and a press at one time, both marked
    // as a repeat (unless Qt's X11 plugin missed it).
    static void Repeat(QWidget* box, int key, const QString& text, quint64 time, bool marked = true) {
        KeyAt(box, QEvent::KeyRelease, key, text, time, marked);
        KeyAt(box, QEvent::KeyPress, key, text, time, marked);
    }

    static void KeyAt(QWidget* box, QEvent::Type type, int key, const QString& text, quint64 time,
                      bool repeat = false) {
        QKeyEvent event(type, key, Qt::NoModifier, text, repeat);
        event.setTimestamp(time);
        Deliver(box, event);
        QCoreApplication::processEvents();
    }

    QStringList openedInDelivery;
};
