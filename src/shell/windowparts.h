#pragma once
// What the program's windows share: the set-up of a window of fixed size, caption, icon,
// centring, colours, labels that take a click, the card back, the "Please Wait ..." panel and its
// pause, the forum advert, the promotional frame, the button face and the Help and Donate menus.
#include "platform/userinput.h"

#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

class QAction;
class QGroupBox;
class QMenu;
class QMenuBar;
class QPushButton;

namespace windowparts {
inline constexpr char kCaption[] = "CV Vezor Adarizu Dudiruvo v1.55";
inline constexpr char kBackgroundPicture[] = ":/pictures/background.jpg";
// The maker's forum site as the adverts show it.
inline constexpr char kForumSite[] = "www.corvantelle.example";

// The caption of the program's windows.
inline QString Caption() { return QString::fromLatin1(kCaption); }

// A window's client area with the background picture painted into the given place, which may
// be larger than the client (the client then shows a cut-out of it); by default the picture
// fills the client.
class BackgroundPane : public QWidget {
public:
    explicit BackgroundPane(QWidget* parent, std::optional<QRect> place = std::nullopt);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
    std::optional<QRect> place_;
};

// A label that takes a left click: a press and a release inside it emit Click.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(const QString& text = {}, QWidget* parent = nullptr);
    explicit ClickLabel(QWidget* parent) : ClickLabel(QString(), parent) {}

signals:
    void Click();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
};

// A label that acts as a link: the hand pointer over it, and a left click emits Click.
class LinkLabel : public ClickLabel {
    Q_OBJECT
public:
    explicit LinkLabel(const QString& text = {}, QWidget* parent = nullptr);
    explicit LinkLabel(QWidget* parent) : LinkLabel(QString(), parent) {}
};

// The program's icon (32 x 32 and 16 x 16), and its 32 x 32 picture.
QIcon ApplicationIcon();
QPixmap ApplicationIconPicture();
// Moves a top-level window to the centre of its screen.
void CentreOnScreen(QWidget* window);

// The flags of a main window of fixed size: a caption, a system menu and a close box.
inline constexpr Qt::WindowFlags kFixedMainWindow = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

// What sets one window of fixed size apart.
struct FixedWindow {
    double width = 0;   // the client area, twips
    double height = 0;
    Qt::WindowFlags flags = {};  // set on the window, where given
    bool caption = true;         // the program's caption and icon
    bool centred = true;         // in the middle of the screen
};

// Sets up a window of fixed size in the one order that works: the caption and icon, the flags;
// the client area (a main window's central widget, else the window itself) at its size in the
// light scheme; then `makeControls` makes the controls and gives them colours of their own, over
// the light scheme, so that a colour a control copies from its palette is the light one; then
// the controls a style sheet keeps from the client's palette take the light scheme under their
// own colours; last the window takes its size and its place.
void SetUpFixedWindow(QWidget* window, QWidget* client, const FixedWindow& fixed,
                      const std::function<void()>& makeControls);

// The colour of a control's text (as a label and as a box draw it), in every state.
void SetTextColour(QWidget* widget, const QColor& colour);
// The colour a control's background is filled with, in every state.
void SetBackground(QWidget* widget, const QColor& colour);

// The back of a card at the size given; a plain dark back where the embedded picture is missing.
QPixmap CardBackPicture(const QSize& size);

// A "Please Wait ..." panel: a red panel with two labels in blue on white, "Please Wait ..." and
// the message. It starts hidden.
struct WaitPanel {
    QWidget* panel = nullptr;
    QLabel* heading = nullptr;
    QLabel* message = nullptr;
};
// Where a window puts its panel and the labels in it (twips), and how it aligns their texts.
struct WaitPanelPlaces {
    QRect panel;
    QRect heading;
    QRect message;
    Qt::Alignment alignment;
};
WaitPanel MakeWaitPanel(QWidget* parent, const WaitPanelPlaces& places, const QString& message);

// The step before a reading comes up. From its start to its end no user input reaches a window;
// it shows the panel above the window's controls, puts the window on the screen as it stands
// and, where asked, pauses for 3000 ms.
class PleaseWait {
public:
    PleaseWait(QWidget* panel, bool pause);

private:
    platform::UserInputHold hold_;
};

QString ForumAdvertText();
// The forum advert label: underlined, blue, centred, hand cursor; its Click opens nothing by
// itself, the window connects it.
LinkLabel* MakeForumAdvert(QWidget* parent, const QRect& place);
// The frame along the bottom edge with the promotional label.
QGroupBox* MakeFullBrandFrame(QWidget* parent, const QRect& place);
// The face colour of the graphical buttons.
void SetButtonFace(QPushButton* button);

// The captions of the Help menu, which differ from window to window.
struct HelpMenuCaptions {
    QString help;
    QString online;
    QString visit;
    QString update;
    QString about;
};

// What the entries do; by default they open the maker's pages and the About box.
struct HelpMenuHandlers {
    std::function<void()> online;
    std::function<void()> visit;
    std::function<void()> update;
    std::function<void()> about;
    std::function<void()> donate;
    std::function<void()> makeMoney;
};
HelpMenuHandlers DefaultHelpMenuHandlers();

// The Help menu, the "Donate" entry and the switched-off "Make Money &Online" entry of a
// window's menu bar. The owner owns them; add them to a bar with AddTo.
struct HelpAndDonateMenus {
    QMenu* help = nullptr;
    QAction* online = nullptr;
    QAction* visit = nullptr;
    QAction* update = nullptr;
    QAction* about = nullptr;
    QAction* donate = nullptr;
    QAction* makeMoney = nullptr;

    // Appends Help, Donate and, where shown, Make Money to the bar.
    void AddTo(QMenuBar* bar, bool showMakeMoney = true) const;
    void RemoveFrom(QMenuBar* bar) const;
};
HelpAndDonateMenus MakeHelpAndDonateMenus(QWidget* owner, const HelpMenuCaptions& captions,
                                          const HelpMenuHandlers& handlers = DefaultHelpMenuHandlers());
}  // namespace windowparts
