/*
 * Builds and shows the modal About box. The constructor sets up a fixed-size dialog whose controls
 * buildControls lays out in twips and wires to slots. ShowAboutBox ties the box to the front
 * window and runs it with exec until OK unloads it.
 */
#include "shell/frmAbout.h"

#include "platform/fonts.h"
#include "platform/stacking.h"
#include "platform/twips.h"
#include "shell/modHelp.h"
#include "shell/navigation.h"
#include "shell/windowparts.h"

#include <QWindow>

using platform::ProgramFont;
using platform::TwipsRect;
using platform::TwipsToPixels;

namespace {
const QString kVerdana = QStringLiteral("Verdana");

// Both link labels share this underlined 8.25-point font, built afresh on each call.
QFont LinkFont() {
    QFont font = ProgramFont(kVerdana, 8.25);
    font.setUnderline(true);
    return font;
}
}  // namespace

// The title bar has a close button only, with no minimise or maximise buttons, and the dialog
// keeps a fixed size on Windows.
frmAbout::frmAbout()
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("frmAbout"));
    // The client size is 7275 by 4290 twips, and every position and size below is in twips as
    // well. The controls are built through the callback.
    windowparts::SetUpFixedWindow(this, this, {7275, 4290}, [this] { buildControls(); });
}

void frmAbout::buildControls() {
    picIcon.move(TwipsToPixels(90), TwipsToPixels(60));
    picIcon.setPixmap(windowparts::ApplicationIconPicture());
    picIcon.adjustSize();

    Label1.move(TwipsToPixels(810), TwipsToPixels(60));
    Label1.setFont(ProgramFont(kVerdana, 9.75, true));
    Label1.setText(windowparts::Caption());
    // The title takes the palette's Highlight colour as it stands when the controls are built.
    windowparts::SetTextColour(&Label1, palette().color(QPalette::Highlight));
    Label1.adjustSize();

    Label2.setGeometry(TwipsRect(810, 390, 6315, 1215));
    Label2.setFont(ProgramFont(kVerdana, 8.25));
    Label2.setWordWrap(true);
    Label2.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label2.setText(QStringLiteral(
        "CV Vezor Adarizu Dudiruvo can be used as a divination tool to know what your future has in store for you. "
        "Tarot is seen as a means of getting in touch with the spiritual world. This software also helps you improve "
        "your intuitive skills thus making you more sensitive to the unexplored psychic realm."));

    lblHomePage.move(TwipsToPixels(3075), TwipsToPixels(1605));
    lblHomePage.setFont(LinkFont());
    windowparts::SetTextColour(&lblHomePage, QColor(0, 0, 255));
    lblHomePage.setText(QStringLiteral("Click here to visit www.corvantelle.example"));
    lblHomePage.adjustSize();
    connect(&lblHomePage, &windowparts::LinkLabel::Click, this, &frmAbout::lblHomePage_Click);

    Label3.setGeometry(TwipsRect(60, 1920, 7065, 435));
    Label3.setFont(ProgramFont(kVerdana, 8.25, true));
    Label3.setWordWrap(true);
    Label3.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label3.setText(QStringLiteral("Home Business Opportunity. Start your own Internet business and make money online. "
                                  "Get this software fully branded for your website."));

    lblCoBrand.move(TwipsToPixels(4770), TwipsToPixels(2355));
    lblCoBrand.setFont(LinkFont());
    windowparts::SetTextColour(&lblCoBrand, QColor(0, 0, 255));
    lblCoBrand.setText(QStringLiteral("Click here for more details."));
    lblCoBrand.adjustSize();
    connect(&lblCoBrand, &windowparts::LinkLabel::Click, this, &frmAbout::lblCoBrand_Click);

    Frame1.setGeometry(TwipsRect(810, 2700, 6315, 915));
    Frame1.setFont(ProgramFont(kVerdana, 8.25, true));
    Frame1.setTitle(QStringLiteral("Card Pictures"));
    Label4.setGeometry(TwipsRect(180, 270, 5985, 435));
    Label4.setFont(ProgramFont(kVerdana, 8.25));
    Label4.setWordWrap(true);
    Label4.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label4.setText(QStringLiteral("The card faces and spread diagrams are drawn by the program's own picture maker."));

    // The line starts at x 0 and is 8280 twips wide, more than the 7275-twip client width, so it
    // runs past both edges. Starting it one pixel above 3720 twips centres the 2-pixel line there.
    Line1.setGeometry(0, TwipsToPixels(3720) - 1, TwipsToPixels(8280), 2);
    Line1.setFrameShape(QFrame::HLine);
    Line1.setFrameShadow(QFrame::Sunken);
    Line1.setLineWidth(1);

    cmdOK.setGeometry(TwipsRect(5865, 3900, 1260, 345));
    cmdOK.setDefault(true);
    connect(&cmdOK, &platform::CommandButton::Click, this, &frmAbout::cmdOK_Click);
    // OK starts with the focus and, as the default button, takes Enter.
    cmdOK.setFocus();
}

// Esc does not close the dialog itself; it sets the OK button's value, leading to the same unload
// as OK.
void frmAbout::reject() { cmdOK.setValue(true); }

void frmAbout::cmdOK_Click() { platform::Unload<frmAbout>(); }

void frmAbout::lblHomePage_Click() { OpenHomePage(); }

void frmAbout::lblCoBrand_Click() { OpenDonatePage(); }

void ShowAboutBox() {
    frmAbout* about = platform::Get<frmAbout>();
    // The front window is looked up with the About box excluded, so the box never becomes its own
    // owner. With no front window, the box opens unowned.
    QWidget* owner = platform::FrontWindow(about);
    // Kept with the window that opened it, so it has no taskbar entry of its own.
    if (owner) {
        // winId makes the native window now, so windowHandle is not null before exec shows the
        // box.
        about->winId();
        if (QWindow* window = about->windowHandle()) window->setTransientParent(owner->windowHandle());
    }
    about->exec();
}
