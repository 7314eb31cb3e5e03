#include "platform/keepmaximised.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace platform {
namespace {

// Notes a minimise of its window while it is maximised, and maximises it again when it is next
// activated without being maximised.
class MaximisedKeeper : public QObject {
public:
    explicit MaximisedKeeper(QWidget* window) : QObject(window), window_(window) {
        window->installEventFilter(this);
        watch(window->windowHandle());
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != window_) return false;
        if (event->type() == QEvent::Show) watch(window_->windowHandle());
        if (event->type() != QEvent::WindowActivate || !minimisedMaximised_) return false;
        minimisedMaximised_ = false;
        if (!window_->isMaximized() && !window_->isMinimized() && !window_->isFullScreen()) {
            window_->setWindowState((window_->windowState() & ~Qt::WindowActive) | Qt::WindowMaximized);
        }
        return false;
    }

private:
    // Follows the window's native window: the one it has, or the new one it is shown in.
    void watch(QWindow* handle) {
        if (handle == handle_) return;
        if (handle_) disconnect(handle_, nullptr, this, nullptr);
        handle_ = handle;
        minimisedMaximised_ = false;
        if (!handle) return;
        // Told as the minimise is asked for, before the window system's answer changes the
        // widget's state.
        connect(handle, &QWindow::windowStateChanged, this, [this](Qt::WindowState state) {
            if (state == Qt::WindowMinimized && window_->isMaximized()) minimisedMaximised_ = true;
        });
    }

    QWidget* window_;
    QPointer<QWindow> handle_;
    bool minimisedMaximised_ = false;
};

}  // namespace

void KeepMaximised(QWidget* window) { new MaximisedKeeper(window); }

}  // namespace platform
