#pragma once
// Text boxes that refuse characters, however they come: a key, an input method's commit, a
// repeat of a held key.
#include "platform/messagebox.h"

#include <QObject>
#include <QString>
#include <deque>
#include <functional>

class QKeyEvent;
class QWidget;

namespace platform {

// The character code a key press types into a text box, or -1 when it types none (focus
// keys, arrows, Delete and other keys without a character). Control combinations give
// their control codes (Ctrl+C 3, Ctrl+V 22).
int TypedCharacterCode(const QKeyEvent& event);

// Keeps out of the boxes given to it the characters their rules refuse. Each refused character
// gives its box's message, shown once the delivery of the key or commit has returned: Qt's IBus
// module holds its preedit until then and commits it again when the focus moves, so a message
// opened inside the delivery brings another commit. While a message is up, a character a rule
// refuses is dropped without another message, and one it accepts still reaches its box; a key
// held through a refusal types nothing until it is pressed afresh. After each message its box
// has the focus again. The rest of a commit that is refused in part reaches the box; keys and
// commits the rule accepts, and pasted text, pass as they are.
class TypedRules : public QObject {
public:
    // Whether a box takes the character with this code (Backspace is 8, Ctrl+Backspace 127).
    using Accepts = std::function<bool(int code)>;

    explicit TypedRules(QObject* parent);

    void guard(QWidget* box, Accepts accepts, const QString& message, MsgIcon icon);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Rule {
        QWidget* box;
        Accepts accepts;
        QString message;
        MsgIcon icon;
    };
    // True when the event is not to reach the box as it is.
    bool filter(const Rule& rule, QEvent* event);
    // Discards refused characters: one message each, shown once the event has been delivered.
    void refuse(const Rule& rule, int characters);
    void showRefusals();

    // Grows at the end only, so the rules keep their places for the refusals that point to them.
    std::deque<Rule> rules_;
    // The rule of each refusal whose message is still to come, in order.
    std::deque<const Rule*> refusals_;
    bool refusalShowing_ = false;
    // After a refusal the key may still be held: its repeats type nothing until a fresh press.
    bool repeatsRefused_ = false;
    struct KeyAtTime {
        int key = 0;
        quint64 time = 0;
        bool operator==(const KeyAtTime&) const = default;
    };
    KeyAtTime lastRelease_;
};

}  // namespace platform
