#include "platform/typedrule.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QWidget>

namespace platform {

int TypedCharacterCode(const QKeyEvent& event) {
    const int key = event.key();
    switch (key) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Delete:
            return -1;
        default:
            break;
    }
    const Qt::KeyboardModifiers mods = event.modifiers();
    const bool control = mods.testFlag(Qt::ControlModifier) && !mods.testFlag(Qt::AltModifier);
    if (control && key >= Qt::Key_A && key <= Qt::Key_Z) return key - Qt::Key_A + 1;
    if (key == Qt::Key_Backspace) return control ? 127 : 8;
    if (key == Qt::Key_Return || key == Qt::Key_Enter) return 13;
    if (key == Qt::Key_Escape) return 27;
    const QString text = event.text();
    if (text.isEmpty()) return -1;
    return text.at(0).unicode();
}

TypedRules::TypedRules(QObject* parent) : QObject(parent) {}

void TypedRules::guard(QWidget* box, Accepts accepts, const QString& message, MsgIcon icon) {
    rules_.push_back({box, std::move(accepts), message, icon});
    box->installEventFilter(this);
}

bool TypedRules::eventFilter(QObject* watched, QEvent* event) {
    for (const Rule& rule : rules_) {
        if (rule.box == watched) return filter(rule, event);
    }
    return false;
}

bool TypedRules::filter(const Rule& rule, QEvent* event) {
    if (event->type() == QEvent::KeyRelease) {
        const auto& key = *static_cast<QKeyEvent*>(event);
        lastRelease_ = {key.key(), key.timestamp()};
        return false;
    }
    if (event->type() == QEvent::KeyPress) {
        const auto& key = *static_cast<QKeyEvent*>(event);
        // A held key repeats as a release and a press at one time. Qt's X11 plugin marks the
        // pair as a repeat only when it finds the press already queued behind the release, so a
        // busy moment (a message box closing) lets one through as typed afresh. Keys the program
        // sends itself carry no time.
        const bool repeat = key.isAutoRepeat() ||
                            (key.timestamp() != 0 && lastRelease_ == KeyAtTime{key.key(), key.timestamp()});
        if (repeat) {
            if (repeatsRefused_) return true;
        } else {
            repeatsRefused_ = false;
        }
        const int code = TypedCharacterCode(key);
        if (code < 0 || rule.accepts(code)) return false;
        refuse(rule, 1);
        return true;
    }
    if (event->type() != QEvent::InputMethod) return false;

    // An input method's commit can hold several characters: the box takes those the rule lets
    // through, and the event still reaches it, so that the box's preedit ends with it.
    const auto& input = *static_cast<QInputMethodEvent*>(event);
    QString kept;
    int refused = 0;
    for (const char32_t c : QStringView(input.commitString()).toUcs4()) {
        if (rule.accepts(static_cast<int>(c))) {
            kept += QString::fromUcs4(&c, 1);
        } else {
            ++refused;
        }
    }
    if (refused == 0) return false;
    // A commit refused in part replaces nothing: the text before it stays as it was typed.
    QInputMethodEvent allowed(input.preeditString(), input.attributes());
    allowed.setCommitString(kept);
    QCoreApplication::sendEvent(rule.box, &allowed);
    refuse(rule, refused);
    return true;
}

void TypedRules::refuse(const Rule& rule, int characters) {
    repeatsRefused_ = true;
    // While a message is up the box can take no typing; what reaches it then, the box's own
    // message made the input method commit (it commits its preedit when the focus moves).
    if (refusalShowing_) return;
    const bool idle = refusals_.empty();
    refusals_.insert(refusals_.end(), characters, &rule);
    // Not from inside the delivery: a modal box opened there runs its event loop while the input
    // method, or the key repeat of Qt's Wayland plugin, is still in the middle of the key.
    if (idle) QMetaObject::invokeMethod(this, [this] { showRefusals(); }, Qt::QueuedConnection);
}

void TypedRules::showRefusals() {
    while (!refusals_.empty()) {
        const Rule& rule = *refusals_.front();
        refusalShowing_ = true;
        MsgBox(rule.message, rule.icon);
        refusalShowing_ = false;
        refusals_.pop_front();
        rule.box->setFocus();
    }
}

}  // namespace platform
