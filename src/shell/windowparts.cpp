/*
 * Builds the pieces the windows share from Qt widgets and the platform helpers. Labels turn a left
 * press and its matching release into a Click signal. Pictures come from embedded resources, which
 * each loader first registers through InitPictureResources. SetUpFixedWindow runs a window's
 * set-up in a fixed order around the caller's control-building step, and the menu helpers wire
 * each Help and Donate action to its handler with the owner as the connection's context.
 */
#include "shell/windowparts.h"

#include "platform/fonts.h"
#include "platform/lightscheme.h"
#include "platform/pause.h"
#include "platform/twips.h"
#include "shell/modHelp.h"
#include "shell/navigation.h"
#include "shell/resources.h"

#include <QAction>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

namespace windowparts {

ClickLabel::ClickLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

// Only a left press arms the click and any other press disarms it, so a right press between a left
// press and its release cancels the click.
void ClickLabel::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    // A click needs an armed press, a left release and a release point inside the label's own
    // rectangle, so dragging out before letting go gives no Click.
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    QLabel::mouseReleaseEvent(event);
    // The signal comes last, after Qt's own release handling has run.
    if (click) emit Click();
}

LinkLabel::LinkLabel(const QString& text, QWidget* parent) : ClickLabel(text, parent) {
    setCursor(Qt::PointingHandCursor);
}

// A failed load leaves picture_ null, and paintEvent then draws nothing.
BackgroundPane::BackgroundPane(QWidget* parent, std::optional<QRect> place) : QWidget(parent), place_(place) {
    InitPictureResources();
    picture_.load(QString::fromLatin1(kBackgroundPicture));
}

void BackgroundPane::paintEvent(QPaintEvent*) {
    // With no place given, the picture is stretched to the current rect on each paint, so it
    // follows resizes. A given place is drawn as it stands and clipped to the widget.
    if (!picture_.isNull()) QPainter(this).drawPixmap(place_.value_or(rect()), picture_);
}

QPixmap ApplicationIconPicture() {
    InitPictureResources();
    return QPixmap(QStringLiteral(":/pictures/icon32.png"));
}

QIcon ApplicationIcon() {
    InitPictureResources();
    QIcon icon;
    // Each size that loads is added and a missing one is skipped, so the icon may hold two
    // pictures, one or none.
    for (const char* path : {":/pictures/icon32.png", ":/pictures/icon16.png"}) {
        const QPixmap picture(QString::fromLatin1(path));
        if (!picture.isNull()) icon.addPixmap(picture);
    }
    return icon;
}

void CentreOnScreen(QWidget* window) {
    // Uses the window's own screen, else the primary one. With neither, the window stays where it
    // is.
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    // The top-left goes half the window's size back from the centre of the available area. For
    // example, a 400 x 300 window on an area centred at (960, 520) moves to (760, 370). The
    // current size is used, which is why SetUpFixedWindow centres only after adjustSize.
    window->move(area.center() - QPoint(window->width() / 2, window->height() / 2));
}

void SetUpFixedWindow(QWidget* window, QWidget* client, const FixedWindow& fixed,
                      const std::function<void()>& makeControls) {
    if (fixed.caption) {
        window->setWindowTitle(Caption());
        window->setWindowIcon(ApplicationIcon());
    }
    // Zero flags leave the window's flags as they are.
    if (fixed.flags) window->setWindowFlags(fixed.flags);
    auto* main = qobject_cast<QMainWindow*>(window);
    // A main window that is its own client gets no central widget.
    if (main && client != window) main->setCentralWidget(client);
    // The twips sizes are turned into pixels and fixed, so the client cannot be resized.
    client->setFixedSize(platform::TwipsToPixels(fixed.width), platform::TwipsToPixels(fixed.height));
    platform::UseLightScheme(client);

    makeControls();

    platform::UseLightSchemeUnderStyleSheets(window);
    if (main) {
        // The fixed-size constraint makes the frame follow the client plus whatever bars the
        // layout holds, and adjustSize applies it at once, before centring reads the size.
        main->layout()->setSizeConstraint(QLayout::SetFixedSize);
        main->adjustSize();
    }
    if (fixed.centred) CentreOnScreen(window);
}

// setColor without a colour group sets every group, hence "every state" for both the label and the
// box text roles.
void SetTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    widget->setPalette(palette);
}

void SetBackground(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    // Without autoFillBackground, the Window colour is not painted behind a child widget.
    widget->setAutoFillBackground(true);
}

QPixmap CardBackPicture(const QSize& size) {
    InitPictureResources();
    QPixmap back(QStringLiteral(":/pictures/cardback.jpg"));
    // In each branch the result has the requested size. A missing picture becomes a plain fill,
    // and one of another size is stretched without keeping its aspect ratio.
    if (back.isNull()) {
        back = QPixmap(size);
        back.fill(QColor(0x23, 0x2f, 0x63));
    } else if (back.size() != size) {
        back = back.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return back;
}

WaitPanel MakeWaitPanel(QWidget* parent, const WaitPanelPlaces& places, const QString& message) {
    // Places arrive in twips. The labels are children of the panel, so their places are relative
    // to it, while the panel's own place is relative to parent.
    const auto pixels = [](const QRect& twips) {
        return platform::TwipsRect(twips.x(), twips.y(), twips.width(), twips.height());
    };
    WaitPanel wait;
    wait.panel = new QWidget(parent);
    wait.panel->setGeometry(pixels(places.panel));
    SetBackground(wait.panel, QColor(255, 0, 0));
    auto label = [&](const QString& text, const QFont& font, const QRect& place) {
        auto* l = new QLabel(text, wait.panel);
        l->setFont(font);
        l->setAlignment(places.alignment);
        SetTextColour(l, QColor(0, 0, 255));
        SetBackground(l, Qt::white);
        l->setGeometry(pixels(place));
        return l;
    };
    wait.heading = label(QStringLiteral("Please Wait ..."), platform::ProgramFont(QStringLiteral("Verdana"), 14.25, true),
                         places.heading);
    wait.message = label(message, platform::ProgramFont(QStringLiteral("Verdana"), 9.75), places.message);
    // Only the message wraps; the heading stays on one line.
    wait.message->setWordWrap(true);
    wait.panel->hide();
    return wait;
}

// hold_ is built before this body runs, so input is already held when the panel shows. Refresh
// draws it before the optional sleep, so the panel is visible during the pause.
PleaseWait::PleaseWait(QWidget* panel, bool pause) {
    panel->show();
    panel->raise();
    platform::Refresh(panel);
    if (pause) platform::Sleep(3000);
}

QString ForumAdvertText() {
    return QStringLiteral("The Most Popular Online Lunavere Forum. Best Resource For Everything Lunavere. Visit ") +
           QLatin1String(kForumSite) + QStringLiteral(" Now");
}

LinkLabel* MakeForumAdvert(QWidget* parent, const QRect& place) {
    auto* label = new LinkLabel(ForumAdvertText(), parent);
    QFont font = platform::ProgramFont(QStringLiteral("Verdana"), 8.25);
    font.setUnderline(true);
    label->setFont(font);
    // The style sheet sets the text colour and a transparent background, so any palette colours
    // for this label are not used.
    label->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255); background: transparent;"));
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(true);
    label->setGeometry(place);
    return label;
}

QGroupBox* MakeFullBrandFrame(QWidget* parent, const QRect& place) {
    auto* frame = new QGroupBox(parent);
    frame->setGeometry(place);
    auto* offer = new QLabel(
        QStringLiteral("Home Business Opportunity. Start your own Internet business and make money online. "
                       "Get this software fully branded for your website. Click here for more details."),
        frame);
    QFont font = platform::ProgramFont(QStringLiteral("Verdana"), 8.25, true);
    font.setUnderline(true);
    offer->setFont(font);
    offer->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255); background: transparent;"));
    offer->setWordWrap(true);
    offer->setAlignment(Qt::AlignCenter);
    // The label is inset 8 pixels at each side, 10 from the top and 4 from the bottom. For
    // example, a 400 x 60 frame gives QRect(8, 10, 384, 46).
    offer->setGeometry(QRect(8, 10, place.width() - 16, place.height() - 14));
    return frame;
}

void SetButtonFace(QPushButton* button) {
    QPalette palette = button->palette();
    // Only the Button role changes; the text keeps the palette's colour.
    palette.setColor(QPalette::Button, QColor(255, 224, 192));
    button->setPalette(palette);
}

HelpMenuHandlers DefaultHelpMenuHandlers() {
    // The order follows HelpMenuHandlers' fields, so "visit" opens the home page and "update"
    // opens the download page.
    return {OpenHelpWebPage, OpenHomePage, OpenDownloadWebPage, ShowAboutBox, OpenDonatePage, OpenFullyBrandedPage};
}

HelpAndDonateMenus MakeHelpAndDonateMenus(QWidget* owner, const HelpMenuCaptions& captions,
                                          const HelpMenuHandlers& handlers) {
    HelpAndDonateMenus menus;
    auto entry = [owner](QAction* action, const std::function<void()>& handler) {
        // The handler is copied into the lambda, so the caller's struct need not outlive the
        // menus. With owner as the context, each connection ends when the owner is destroyed.
        QObject::connect(action, &QAction::triggered, owner, [handler] { handler(); });
        return action;
    };
    // The Help menu's actions belong to the menu, which belongs to owner; Donate and Make Money
    // are bare actions owned by owner.
    menus.help = new QMenu(captions.help, owner);
    menus.online = entry(menus.help->addAction(captions.online), handlers.online);
    menus.visit = entry(menus.help->addAction(captions.visit), handlers.visit);
    menus.help->addSeparator();
    menus.update = entry(menus.help->addAction(captions.update), handlers.update);
    menus.help->addSeparator();
    menus.about = entry(menus.help->addAction(captions.about), handlers.about);
    menus.donate = entry(new QAction(QStringLiteral("Donate"), owner), handlers.donate);
    // Switched off: shown greyed, never chosen.
    menus.makeMoney = entry(new QAction(QStringLiteral("Make Money &Online"), owner), handlers.makeMoney);
    // The connection stays in place, but a disabled action does not trigger it.
    menus.makeMoney->setEnabled(false);
    return menus;
}

void HelpAndDonateMenus::AddTo(QMenuBar* bar, bool showMakeMoney) const {
    bar->addMenu(help);
    // Donate sits on the bar itself and is clicked directly, rather than opening a menu.
    bar->addAction(donate);
    // A menu bar claims the mnemonic of every action it holds, hidden or not, so an entry
    // that is not shown stays out of the bar.
    if (showMakeMoney) bar->addAction(makeMoney);
}

// Qt ignores the removal of an action the bar does not hold, so this works whether or not AddTo
// showed Make Money. The actions live on with their owner.
void HelpAndDonateMenus::RemoveFrom(QMenuBar* bar) const {
    bar->removeAction(help->menuAction());
    bar->removeAction(donate);
    bar->removeAction(makeMoney);
}

}  // namespace windowparts
