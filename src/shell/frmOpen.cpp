/*
 * Runs the splash window: a picture covering the whole window, and a Continue button that a
 * 3-second timer reveals. Loading starts the timer and checks that the card and picture folders
 * exist under the program folder; if either is missing, it shows a message and quits. Continue, by
 * click or Enter, shows the querent window and unloads the splash, while closing the splash quits
 * instead.
 */
#include "shell/frmOpen.h"

#include "platform/application.h"
#include "platform/fonts.h"
#include "platform/messagebox.h"
#include "platform/stacking.h"
#include "platform/twips.h"
#include "shell/navigation.h"
#include "shell/resources.h"
#include "shell/startup.h"
#include "shell/windowparts.h"

#include <QCloseEvent>
#include <QDir>
#include <QKeyEvent>

using platform::TwipsRect;

frmOpen::frmOpen() : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("frmOpen"));
    windowparts::SetUpFixedWindow(this, this, {7485, 5010, {}, false}, [this] {
        windowparts::SetBackground(this, QColor(40, 24, 64));

        InitPictureResources();
        Image1.setGeometry(TwipsRect(0, 0, 7500, 5010));
        Image1.setScaledContents(true);
        Image1.setPixmap(QPixmap(QStringLiteral(":/pictures/splash.jpg")));
        Image1.setToolTip(QStringLiteral("Please Wait CV Ruda Dored Ivadezo Radadudu is loading..."));

        cmdContd.setGeometry(TwipsRect(5880, 4560, 1455, 375));
        cmdContd.setAutoDefault(false);
        connect(&cmdContd, &platform::CommandButton::Click, this, &frmOpen::cmdContd_Click);
    });

    // Not single-shot: after the first reveal, each further tick enables and shows the button
    // again.
    Timer1.setInterval(3000);
    connect(&Timer1, &QTimer::timeout, this, &frmOpen::Timer1_Timer);
}

void frmOpen::Form_Load() {
    Timer1.start();
    CheckUpdateReminder();
    cmdContd.setVisible(false);
    cmdContd.setEnabled(false);

    const QString folder = platform::ProgramFolder();
    const bool cards = QDir(folder + QStringLiteral("/cards/")).exists();
    const bool pictures = QDir(folder + QStringLiteral("/pic/")).exists();
    if (!cards || !pictures) {
        platform::MsgBox(QStringLiteral("Cards or Spread Pictures are missing.\rPlease Reinstall Software."),
                         platform::MsgIcon::Information);
        // ShowSplashWindow checks IsQuitting after this load, so in this case the splash is never
        // shown.
        QuitApplication();
    }
}

void frmOpen::Form_Unload(bool& cancel) {
    (void)cancel;
    Timer1.stop();
}

void frmOpen::closeEvent(QCloseEvent* event) {
    // The close is refused and turned into a quit, so the close box never unloads only this
    // window.
    event->ignore();
    QuitApplication();
}

void frmOpen::Timer1_Timer() {
    // The button's face is set up when it is first revealed: the font lookup is slow and would
    // delay the splash.
    if (cmdContd.styleSheet().isEmpty()) {
        cmdContd.setFont(platform::ProgramFont(QStringLiteral("Verdana"), 9.75, true));
        cmdContd.setStyleSheet(QStringLiteral(
            "QPushButton { background-color: rgb(255, 192, 128); color: black; border: 1px solid rgb(96, 64, 32); }"
            "QPushButton:pressed { background-color: rgb(230, 160, 96); }"));
    }
    cmdContd.setEnabled(true);
    cmdContd.setVisible(true);
}

void frmOpen::cmdContd_Click() {
    // The querent window comes up before the splash is unloaded.
    ShowQuerentWindow();
    platform::Unload<frmOpen>();
}

void frmOpen::keyPressEvent(QKeyEvent* event) {
    // "Continue...." is the default button: Enter presses it while it is visible and enabled.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !cmdContd.isHidden() &&
        cmdContd.isEnabled()) {
        // Pressed through setValue(true), the same way the AutoCast menu item presses its button.
        cmdContd.setValue(true);
        return;
    }
    QWidget::keyPressEvent(event);
}

void ShowSplashWindow() {
    frmOpen* splash = platform::Get<frmOpen>();
    // The splash's load quits when a picture folder is missing.
    if (IsQuitting() || platform::Peek<frmOpen>() != splash) return;
    splash->show();
    platform::BringToFront(splash);
}
