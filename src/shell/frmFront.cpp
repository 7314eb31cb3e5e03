/*
 * Implements the querent window, where the user types a name, birth date, country and question.
 * buildControls lays out the controls in twips, guards the name and country boxes with TypedRules,
 * and wires up the buttons and menus. Form_Load fills the date lists, and Next copies everything
 * into Querent() before handing over to the selection window. Open Previous Record instead reads a
 * saved reading file and replays it straight into the report window.
 */
#include "shell/frmFront.h"

#include "platform/filedialog.h"
#include "platform/fonts.h"
#include "platform/messagebox.h"
#include "platform/stacking.h"
#include "platform/twips.h"
#include "platform/typedrule.h"
#include "platform/wholelines.h"
#include "shell/modHelp.h"
#include "shell/navigation.h"
#include "shell/readingfile.h"
#include "shell/windowparts.h"
#include "state/readingstate.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>

using platform::TwipsRect;

// Codes come from TypedCharacterCode. Letters A-Z and a-z and space are accepted, and 8
// (Backspace) and 127 (Ctrl+Backspace) let deletion through. Anything else is refused, for example
// '7' (55), '-' (45) or é (233).
bool IsNameCharacter(int code) {
    return (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z') || code == ' ' || code == 8 || code == 127;
}

frmFront::frmFront() {
    // The background picture is larger than the window; the window shows a cut-out of it.
    auto* client = new windowparts::BackgroundPane(this, TwipsRect(-3060, -870, 9000, 6000));
    windowparts::SetUpFixedWindow(this, client, {5925, 5325, windowparts::kFixedMainWindow},
                                  [&] { buildControls(client); });
}

void frmFront::buildControls(QWidget* client) {
    const QFont boxFont = platform::ProgramFont(QStringLiteral("Verdana"), 9.75, true);
    // Positions given to these helpers are in twips, and each label is sized to fit its text.
    auto label = [&](const QString& text, double left, double top) {
        auto* l = new QLabel(text, client);
        l->setFont(boxFont);
        l->move(platform::TwipsToPixels(left), platform::TwipsToPixels(top));
        l->adjustSize();
        return l;
    };
    // The three date lists share the row at 960 twips and a height of 360.
    auto list = [&](double left, double width) {
        auto* c = new QComboBox(client);
        c->setFont(boxFont);
        c->setGeometry(TwipsRect(left, 960, width, 360));
        return c;
    };
    // Row buttons sit at 3270 twips and are 1215 wide, with lefts at 1830, 3060 and 4290. Each
    // starts 1230 after the last, leaving a 15-twip gap.
    auto rowButton = [&](const QString& caption, double left) {
        auto* b = new platform::CommandButton(caption, client);
        b->setGeometry(TwipsRect(left, 3270, 1215, 375));
        windowparts::SetButtonFace(b);
        return b;
    };

    Label6 = windowparts::MakeForumAdvert(client, TwipsRect(52, 60, 5520, 465));
    lblName = label(QStringLiteral("Name"), 180, 630);
    txtName = new QLineEdit(client);
    txtName->setFont(boxFont);
    txtName->setGeometry(TwipsRect(1620, 510, 3855, 375));
    lblAge = label(QStringLiteral("Date of Birth"), 180, 1050);
    cmbDate = list(1620, 975);
    cmbMonth = list(2700, 1695);
    cmbYear = list(4500, 975);
    lblCountry = label(QStringLiteral("Country"), 180, 1500);
    txtCountry = new QLineEdit(client);
    txtCountry->setFont(boxFont);
    txtCountry->setGeometry(TwipsRect(1620, 1410, 3855, 375));
    lblQuestion = label(QStringLiteral("Question"), 120, 2437);
    txtQuestion = new platform::WholeLinesTextEdit(client);
    txtQuestion->setFont(boxFont);
    txtQuestion->setGeometry(TwipsRect(1620, 1890, 3855, 1335));
    txtQuestion->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab leaves the question box instead of typing a tab character, so the keyboard can move on
    // through the tab order set below.
    txtQuestion->setTabChangesFocus(true);
    cmdCancel = rowButton(QStringLiteral("&Exit"), 1830);
    cmdReset = rowButton(QStringLiteral("&Reset"), 3060);
    cmdNext = rowButton(QStringLiteral("&Next"), 4290);
    cmdOpen = new platform::CommandButton(QStringLiteral("&Open Previous Record"), client);
    cmdOpen->setFont(platform::ProgramFont(QStringLiteral("Verdana"), 8.25, true));
    cmdOpen->setGeometry(TwipsRect(1620, 3720, 3855, 495));
    fraFullBrand = windowparts::MakeFullBrandFrame(client, TwipsRect(0, 4320, 5985, 1215));

    // Each setTabOrder call links one pair, so the chain must be given in sequence: name, day,
    // month, year, country, question, Exit, Reset, Next, Open.
    setTabOrder(txtName, cmbDate);
    setTabOrder(cmbDate, cmbMonth);
    setTabOrder(cmbMonth, cmbYear);
    setTabOrder(cmbYear, txtCountry);
    setTabOrder(txtCountry, txtQuestion);
    setTabOrder(txtQuestion, cmdCancel);
    setTabOrder(cmdCancel, cmdReset);
    setTabOrder(cmdReset, cmdNext);
    setTabOrder(cmdNext, cmdOpen);

    // The rules object belongs to this window. Both boxes share IsNameCharacter, but each refusal
    // shows its own box's message.
    auto* rules = new platform::TypedRules(this);
    rules->guard(txtName, IsNameCharacter, QStringLiteral("Name cannot contain Numbers and Special Characters"),
                 platform::MsgIcon::Information);
    rules->guard(txtCountry, IsNameCharacter,
                 QStringLiteral("Country cannot contain Numbers and Special Characters"),
                 platform::MsgIcon::Information);
    connect(Label6, &windowparts::LinkLabel::Click, this, &frmFront::Label6_Click);
    connect(cmdNext, &platform::CommandButton::Click, this, &frmFront::cmdNext_Click);
    connect(cmdReset, &platform::CommandButton::Click, this, &frmFront::cmdReset_Click);
    connect(cmdOpen, &platform::CommandButton::Click, this, &frmFront::cmdOpen_Click);
    connect(cmdCancel, &platform::CommandButton::Click, this, &frmFront::cmdCancel_Click);
    buildMenus();
}

void frmFront::buildMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("File"));
    // The File menu calls the same slots as the buttons, so Reset, Next and Exit behave alike from
    // either place.
    mnuReset = file->addAction(QStringLiteral("&Reset"), this, &frmFront::cmdReset_Click);
    mnuNext = file->addAction(QStringLiteral("N&ext"), this, &frmFront::cmdNext_Click);
    file->addSeparator();
    mnuExit = file->addAction(QStringLiteral("E&xit"), this, &frmFront::cmdCancel_Click);

    helpMenus = windowparts::MakeHelpAndDonateMenus(
        this, {QStringLiteral("Help"), QStringLiteral("Onine &Help"), QStringLiteral("Visit Us &Online"),
               QStringLiteral("Check For Software Update"), QStringLiteral("About &Software")});
    // "Make Money &Online" is switched off and not shown here: in the bar its mnemonic would
    // make Alt+O ambiguous with "&Open Previous Record".
    helpMenus.AddTo(menuBar(), false);
}

void frmFront::Form_Load() {
    // Every month offers 31 days. The year list runs from 1900 to 2050, 151 entries, so index 80
    // selects 1980.
    for (int day = 1; day <= 31; ++day) cmbDate->addItem(QString::number(day));
    for (const char* month : {"January", "February", "March", "April", "May", "June", "July", "August", "September",
                              "October", "November", "December"}) {
        cmbMonth->addItem(QString::fromLatin1(month));
    }
    for (int year = 1900; year <= 2050; ++year) cmbYear->addItem(QString::number(year));
    cmbDate->setCurrentIndex(0);
    cmbMonth->setCurrentIndex(0);
    cmbYear->setCurrentIndex(80);
    txtName->setFocus();
}

void frmFront::Form_Unload(bool&) {
    // The cancel flag is left untouched. Unless the program is quitting, the exit screen follows.
    if (!IsQuitting()) ShowExitScreen();
}

void frmFront::cmdNext_Click() {
    QuerentDetails& q = Querent();
    q.strName = txtName->text();
    q.strCountry = txtCountry->text();
    q.strQ = txtQuestion->toPlainText();
    q.strDate = cmbDate->currentText();
    q.strMonth = cmbMonth->currentText();
    q.strYear = cmbYear->currentText();
    // With day 1, January and 1980, the date of birth reads "January 1, 1980".
    q.strDOB = q.strMonth + QLatin1Char(' ') + q.strDate + QStringLiteral(", ") + q.strYear;
    ShowSelectionWindow();
    hide();
}

void frmFront::cmdReset_Click() {
    txtName->clear();
    txtCountry->clear();
    txtQuestion->clear();
    // These are the same starting choices as in Form_Load: day 1, January, 1980.
    cmbDate->setCurrentIndex(0);
    cmbMonth->setCurrentIndex(0);
    cmbYear->setCurrentIndex(80);
    txtName->setFocus();
}

void frmFront::cmdCancel_Click() { platform::Unload<frmFront>(); }

void frmFront::Label6_Click() { OpenHomePage(); }

void frmFront::cmdOpen_Click() {
    platform::FileDialogOptions options;
    options.filter = QStringLiteral("CV Vezor Adarizu Dudiruvo (*.trs)|*.trs");
    options.defaultExt = QStringLiteral("trs");
    options.fileMustExist = true;
    options.noReadOnlyReturn = true;
    options.title = QStringLiteral("Select the source file");
    const std::optional<QString> chosen = platform::GetOpenFileName(options);
    // A cancelled dialog (no value) or an empty name does nothing.
    if (!chosen || chosen->isEmpty()) return;

    std::optional<ReadingRecord> reading;
    // Only names ending in trs, matched case-sensitively, are read. Any other choice, or a file
    // that ReadReadingFileAt cannot read, gives the same message.
    if (chosen->endsWith(QLatin1String("trs"))) reading = ReadReadingFileAt(*chosen);
    if (!reading) {
        platform::MsgBox(QStringLiteral("Please Check The File."), platform::MsgIcon::Critical);
        return;
    }

    // An earlier reading still on show gives way, so the opened one lies on a fresh card table.
    UnloadReportForNewReading();
    ReadingState& state = State();
    // The card table runs between PrepareReplay and FinishReplay with the record's card count, and
    // the report window opens afterwards.
    PrepareReplay(state, *reading);
    CardTableDONE1(static_cast<int>(reading->arrCards.size()));
    FinishReplay(state);
    ShowReportWindow();
}

void ShowQuerentWindow() {
    frmFront* window = platform::Get<frmFront>();
    // show puts the window on screen at once. BringToFront raises it and gives it the keyboard
    // after the current work returns to the event loop.
    window->show();
    platform::BringToFront(window);
}

void UnloadQuerentWindow() { platform::Unload<frmFront>(); }
