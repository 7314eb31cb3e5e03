/*
 * Builds the exit screen and runs what it holds: a support text picked at random at load, a
 * checkable button and a link label that open web pages, and a refer-a-friend form. The form's
 * five boxes start with placeholder texts, which the window's event filter clears when a box gains
 * the focus and puts back when the box is left blank. The submit handler copies the trimmed boxes
 * into shared strings, checks the two addresses and only then calls TellAFriend. Closing the
 * screen or pressing its exit button ends the program, and the free functions at the end show,
 * hide and query the loaded screen.
 */
#include "shell/frmNagScreen2.h"

#include "platform/focusmark.h"
#include "platform/fonts.h"
#include "platform/messagebox.h"
#include "platform/randomsource.h"
#include "platform/stacking.h"
#include "platform/twips.h"
#include "platform/typedrule.h"
#include "shell/modHelp.h"
#include "shell/modTellAFriend.h"
#include "shell/navigation.h"
#include "shell/windowparts.h"

#include <QFocusEvent>

using platform::ProgramFont;
using platform::TwipsRect;
using platform::TwipsToPixels;

namespace {
const QString kVerdana = QStringLiteral("Verdana");

// The fixed text of the white label in the right-hand frame.
const QString kPromotion = QStringLiteral(
    "Thank you for using CV Vezor Adarizu Dudiruvo. If you enjoyed this program, you will also like the other "
    "programs of Lunavere Softwares: astrology charts and horoscopes, psychic tests, tarot spreads and readings, "
    "numerology calculators and programs on the occult. Each of them is made with the same care as this one, and all "
    "of them can be downloaded from our web site. Try them for yourself, and share them with your friends and family "
    "so that they can enjoy them too. Every program you pass on helps Lunavere Softwares to make new programs and to "
    "keep the existing ones up to date.");

// Steps a one-line label's font down until the label fits the given width.
void FitToWidth(QLabel& label, int width) {
    // Starts from the label's current font; each pass shrinks it by a quarter point and measures
    // again. Example: a 9 point link that is too wide tries 8.75, then 8.5 and so on, and stops at
    // the first size that fits or once the size is no longer above 6. At 6 points the label may
    // still be too wide.
    QFont font = label.font();
    label.adjustSize();
    while (label.width() > width && font.pointSizeF() > 6) {
        font.setPointSizeF(font.pointSizeF() - 0.25);
        label.setFont(font);
        label.adjustSize();
    }
}
}  // namespace

const QStringList& SupportTexts() {
    // Built once, on first use, and kept for the rest of the run, so the returned reference stays
    // valid.
    static const QStringList texts = {
        QStringLiteral("Please support Corvantelle, the forum of Lunavere Softwares. Visit Corvantelle regularly and "
                       "join in its discussions: every visit to Corvantelle helps to keep our programs alive and up to "
                       "date."),
        QStringLiteral("Do you enjoy this program? Then help Corvantelle keep it going. Visit the Corvantelle forum "
                       "often and take part in its discussions; the visitors of Corvantelle pay for the upkeep of our "
                       "programs."),
        QStringLiteral("Our programs stay free because people come to Corvantelle. Make Corvantelle a regular stop, read "
                       "along and join the discussions there: your visits to Corvantelle keep this software "
                       "maintained."),
        QStringLiteral("Lunavere Softwares depends on Corvantelle, its forum site. Visit Corvantelle regularly, share "
                       "your readings and take part in the discussions, and you help Lunavere Softwares keep its "
                       "programs up to date."),
    };
    return texts;
}

frmNagScreen2::frmNagScreen2()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("frmNagScreen2"));
    // The caption and icon come with the load.
    windowparts::SetUpFixedWindow(this, this, {11115, 4725, {}, false}, [this] { buildControls(); });
}

void frmNagScreen2::buildControls() {
    windowparts::SetBackground(this, Qt::white);

    // Positions and sizes are given in twips and turned into pixels by TwipsRect and
    // TwipsToPixels.
    picNagscreen2Icon.setGeometry(TwipsRect(360, 120, 540, 540));
    picNagscreen2Icon.setAlignment(Qt::AlignLeft | Qt::AlignTop);

    lblNagScreen2Caption.move(TwipsToPixels(1080), TwipsToPixels(240));
    lblNagScreen2Caption.setFont(ProgramFont(QStringLiteral("MS Sans Serif"), 18));

    Label2.setGeometry(TwipsRect(120, 840, 6975, 1095));
    Label2.setFont(ProgramFont(kVerdana, 9.75, true));
    Label2.setWordWrap(true);
    Label2.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // This first text keeps the label from being blank; Form_Load replaces it with a randomly
    // picked one.
    Label2.setText(SupportTexts().at(1));

    Check1.setGeometry(TwipsRect(30, 2040, 7185, 555));
    // A checkable push button used as a link: Check1_Click finds it checked, raises it and opens
    // the page.
    Check1.setCheckable(true);
    Check1.setText(QStringLiteral("Click Here To Visit www.corvantelle.example Now"));
    Check1.setFont(ProgramFont(kVerdana, 14.25));
    Check1.setCursor(Qt::PointingHandCursor);
    platform::ShowFocusMark(&Check1, platform::FocusMark::Dots);
    Check1.setStyleSheet(QStringLiteral(
        "QPushButton { color: rgb(0, 0, 192); background-color: rgb(236, 233, 216); border: 1px solid rgb(128, 128, 128); }"
        "QPushButton:checked, QPushButton:pressed { background-color: rgb(212, 208, 200); }"));
    connect(&Check1, &QPushButton::clicked, this, &frmNagScreen2::Check1_Click);

    cmdClose.setGeometry(TwipsRect(6000, 2760, 1245, 375));
    connect(&cmdClose, &platform::CommandButton::Click, this, &frmNagScreen2::cmdClose_Click);

    Frame2.setObjectName(QStringLiteral("Frame2"));
    Frame2.setGeometry(TwipsRect(120, 3240, 7065, 1455));
    Frame2.setFont(ProgramFont(kVerdana, 9.75, true));
    Frame2.setStyleSheet(QStringLiteral(
        "QGroupBox#Frame2 { background-color: rgb(0, 0, 128); border: 1px solid rgb(128, 128, 192); margin: 0px; }"
        "QGroupBox#Frame2::title { color: white; subcontrol-origin: padding; subcontrol-position: top left;"
        " left: 6px; top: 2px; }"));
    const QFont boxFont = ProgramFont(QStringLiteral("MS Sans Serif"), 8.25);
    struct Box {
        QLineEdit& box;
        int left, top;
        const QString& placeholder;
    };
    // The four line edits share one size and font. Each starts out showing its placeholder and is
    // watched by eventFilter, which swaps the placeholder in and out. Box holds references, so the
    // loop sets the members themselves.
    for (const Box& b : {Box{txtName, 85, 360, kNamePlaceholder}, Box{txtEmail, 3600, 360, kEmailPlaceholder},
                         Box{txtFriendEmail, 3600, 720, kFriendEmailPlaceholder},
                         Box{txtFriendName, 85, 720, kFriendNamePlaceholder}}) {
        b.box.setGeometry(TwipsRect(b.left, b.top, 3375, 285));
        b.box.setFont(boxFont);
        b.box.setText(b.placeholder);
        b.box.installEventFilter(this);
    }
    // A blank typed into an e-mail box, by a key or within an input method's commit, is refused;
    // a pasted one is kept.
    auto* rules = new platform::TypedRules(this);
    for (QLineEdit* box : {&txtEmail, &txtFriendEmail}) {
        rules->guard(box, [](int code) { return code != ' '; }, QStringLiteral("Email Address Cannot Contain Space"),
                     platform::MsgIcon::Critical);
    }
    cmdSubmit.setGeometry(TwipsRect(1920, 1080, 3375, 285));
    cmdSubmit.setFont(ProgramFont(kVerdana, 8.25, true));
    connect(&cmdSubmit, &platform::CommandButton::Click, this, &frmNagScreen2::cmdSubmit_Click);
    // The message box lies below the frame's edge: only the Tab key reaches it.
    txtMessage.setGeometry(TwipsRect(4800, 3600, 1815, 495));
    txtMessage.setFont(boxFont);
    txtMessage.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtMessage.setTabChangesFocus(true);
    // Set through setTxtMessageText, so the trailing CR LF becomes a plain line break in the box.
    setTxtMessageText(kMessagePlaceholder + QStringLiteral("\r\n"));
    // Watched as well, so the message box gets the same placeholder swap as the line edits.
    txtMessage.installEventFilter(this);

    Frame6.setObjectName(QStringLiteral("Frame6"));
    Frame6.setGeometry(TwipsRect(7320, 120, 3735, 4575));
    Frame6.setFont(ProgramFont(kVerdana, 9.75, true));
    Frame6.setStyleSheet(QStringLiteral(
        "QGroupBox#Frame6 { background-color: rgb(0, 0, 128); border: 1px solid rgb(128, 128, 192); margin: 0px; }"
        "QGroupBox#Frame6::title { color: white; subcontrol-origin: padding; subcontrol-position: top left;"
        " left: 6px; top: 2px; }"));
    Label3.setGeometry(TwipsRect(120, 360, 3495, 3855));
    Label3.setFont(ProgramFont(kVerdana, 9));
    Label3.setWordWrap(true);
    Label3.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label3.setText(kPromotion);
    windowparts::SetTextColour(&Label3, Qt::white);
    lblGoToHome.move(TwipsToPixels(75), TwipsToPixels(4250));
    QFont linkFont = ProgramFont(kVerdana, 9, true);
    linkFont.setUnderline(true);
    lblGoToHome.setFont(linkFont);
    windowparts::SetTextColour(&lblGoToHome, QColor(255, 255, 0));
    // Where the font is wider than the one the frame was laid out for, the link still fits.
    FitToWidth(lblGoToHome, Frame6.width() - 2 * lblGoToHome.x());
    connect(&lblGoToHome, &windowparts::LinkLabel::Click, this, &frmNagScreen2::lblGoToHome_Click);

    // The Tab order runs Exit, the link button, the sender's name, the submit button, the two
    // addresses, the friend's name and then the message box.
    setTabOrder(&cmdClose, &Check1);
    setTabOrder(&Check1, &txtName);
    setTabOrder(&txtName, &cmdSubmit);
    setTabOrder(&cmdSubmit, &txtEmail);
    setTabOrder(&txtEmail, &txtFriendEmail);
    setTabOrder(&txtFriendEmail, &txtFriendName);
    setTabOrder(&txtFriendName, &txtMessage);
}

void frmNagScreen2::Form_Load() {
    setWindowTitle(windowparts::Caption());
    // The caption text is set here, and the caption label is then sized to fit it.
    lblNagScreen2Caption.setText(windowparts::Caption());
    lblNagScreen2Caption.adjustSize();

    setWindowIcon(windowparts::ApplicationIcon());
    picNagscreen2Icon.setPixmap(windowparts::ApplicationIconPicture());

    platform::Randomize();
    const int k = platform::RandomChoice(0, 4, platform::Rnd());
    // value() is used rather than at(): an index outside the four texts leaves the label empty
    // instead of reading past the end of the list.
    Label2.setText(SupportTexts().value(k));

    // On top of every other window, shown without taking the focus, once the work that loaded
    // it is done: a navigation that shows and hides it on the way leaves it off the screen.
    platform::KeepAbove(this);
    setAttribute(Qt::WA_ShowWithoutActivating, true);
    platform::ShowLater(this);
}

void frmNagScreen2::Form_Unload(bool& cancel) {
    (void)cancel;
    // Closing the exit screen in any way ends the program; cancel is never set.
    QuitApplication();
}

void frmNagScreen2::cmdClose_Click() { QuitApplication(); }

void frmNagScreen2::Check1_Click() {
    // The box never stays down: each click opens the home page once.
    if (Check1.isChecked()) {
        // Raised before the page opens, so that the next click checks it again.
        Check1.setChecked(false);
        OpenHomePage();
    }
}

void frmNagScreen2::lblGoToHome_Click() { OpenSoftwaresPage(); }

void frmNagScreen2::cmdSubmit_Click() {
    // Every box is copied, trimmed, into the shared strings before any check runs, so these
    // strings are refreshed even when a check below stops the submit.
    strSenderName() = TrimBlanks(txtName.text());
    strSenderEmail() = TrimBlanks(txtEmail.text());
    strMessage() = TrimBlanks(txtMessageText());
    strFriendName() = TrimBlanks(txtFriendName.text());
    strFriendEmail() = TrimBlanks(txtFriendEmail.text());

    const QString& email = strSenderEmail();
    const QString& friendEmail = strFriendEmail();
    // The addresses are compared after trimming: two empty boxes, or the same address typed twice,
    // stop here with the distinct-addresses message.
    if (email == friendEmail) {
        platform::MsgBox(QStringLiteral("Please Enter Distinct Email Addresses"), platform::MsgIcon::Critical);
        return;
    }
    // Only asks for an '@' and a '.' anywhere in the text: "a.b@c" passes and "a@b" does not.
    const auto proper = [](const QString& address) {
        return address.contains(QLatin1Char('@')) && address.contains(QLatin1Char('.'));
    };
    if (!proper(email) || !proper(friendEmail)) {
        platform::MsgBox(QStringLiteral("Please Enter Proper Email Address"), platform::MsgIcon::Critical);
        return;
    }
    // Reached only when the two addresses differ and both pass the check.
    TellAFriend();
}

QString frmNagScreen2::txtMessageText() const {
    // QPlainTextEdit keeps line breaks as \n, and each one becomes CR LF. Example: "a\nb" reads
    // back as "a\r\nb".
    QString text = txtMessage.toPlainText();
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text;
}

void frmNagScreen2::setTxtMessageText(const QString& text) {
    QString plain = text;
    // The reverse of txtMessageText: CR LF pairs become \n, while a lone CR is left as it is.
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    txtMessage.setPlainText(plain);
}

QString frmNagScreen2::boxText(QObject* box) const {
    // The message box is a QPlainTextEdit. The only other boxes eventFilter is installed on are
    // the four line edits, so the cast matches every box this is called with.
    if (box == &txtMessage) return txtMessageText();
    return static_cast<QLineEdit*>(box)->text();
}

void frmNagScreen2::setBoxText(QObject* box, const QString& text) {
    if (box == &txtMessage) {
        setTxtMessageText(text);
    } else {
        static_cast<QLineEdit*>(box)->setText(text);
    }
}

QString frmNagScreen2::placeholderOf(QObject* box) const {
    if (box == &txtName) return kNamePlaceholder;
    if (box == &txtEmail) return kEmailPlaceholder;
    if (box == &txtFriendEmail) return kFriendEmailPlaceholder;
    if (box == &txtFriendName) return kFriendNamePlaceholder;
    // The fallthrough serves txtMessage, the fifth watched box.
    return kMessagePlaceholder;
}

bool frmNagScreen2::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::FocusOut: {
            // Only moves between the window's own controls count, not a message box or
            // another program taking the focus for a while.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) break;
            const QString placeholder = placeholderOf(watched);
            // Compared after TrimBlanks, the same trimming cmdSubmit_Click applies.
            const QString text = TrimBlanks(boxText(watched));
            // Entering a box that still shows its placeholder empties it, and leaving a box with
            // nothing typed puts the placeholder back. Any other text is left alone.
            if (event->type() == QEvent::FocusIn && text == placeholder) setBoxText(watched, QString());
            if (event->type() == QEvent::FocusOut && text.isEmpty()) setBoxText(watched, placeholder);
            break;
        }
        default:
            break;
    }
    // Returns the base class's answer, so the focus event still reaches the box after the swap.
    return QWidget::eventFilter(watched, event);
}

void ShowExitScreen() {
    // While the program is quitting, the exit screen is not shown again.
    if (IsQuitting()) return;
    platform::ShowLater(platform::Get<frmNagScreen2>());
}

void HideExitScreen() {
    // Peek gives null when the screen is not loaded, and then there is nothing to hide.
    if (frmNagScreen2* screen = platform::Peek<frmNagScreen2>()) platform::HideWindow(screen);
}

bool ExitScreenShown() {
    const frmNagScreen2* screen = platform::Peek<frmNagScreen2>();
    // False when no exit screen is loaded.
    return screen && platform::IsShown(screen);
}
