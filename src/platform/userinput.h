#pragma once
// What counts as user input, and holding it while the program works.
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

// What counts as a person's input to a window: mouse button presses, releases and double-clicks,
// key presses and releases, shortcuts and their overrides, the wheel, context menus, touches
// begun, moved and ended, and tablet presses and releases. Pointer and tablet moves, a cancelled
// touch and an input method's events are not among them, nor is a window manager's close
// request, which is refused or dropped on its own.
bool IsUserInput(QEvent::Type type);

// While a hold lives, no user input reaches any window: what arrives waits and is delivered once
// the hold ends, and requests to close a window are refused. Casts, deals and the pauses before
// them run under one.
class UserInputHold : public QObject {
public:
    UserInputHold();
    ~UserInputHold() override;
    UserInputHold(const UserInputHold&) = delete;
    UserInputHold& operator=(const UserInputHold&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<std::pair<QPointer<QObject>, std::unique_ptr<QEvent>>> held_;
};

}  // namespace platform
