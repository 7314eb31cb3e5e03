/*
 * Runs the spread selection window, where the deck, the spread, the arcana choice and the
 * reverse-card choice are made for the querent given by Querent(). Form_Load fills the deck box
 * and spread list from the catalogue. Picking a deck or a spread writes it straight into the
 * shared ReadingState, while the check boxes are read only when AutoCast or Manual is pressed.
 * Those two copy every choice into ReadingState through copyChoices, open the next window and
 * unload this one. Form_Unload shows the exit screen unless a cast button reads as pressed or the
 * program is quitting.
 */
#include "shell/frmTarot.h"

#include "catalogue/spreads.h"
#include "platform/fonts.h"
#include "platform/stacking.h"
#include "platform/twips.h"
#include "platform/wholelines.h"
#include "platform/wholerows.h"
#include "shell/modHelp.h"
#include "shell/navigation.h"
#include "shell/windowparts.h"
#include "state/readingstate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>

using platform::TwipsRect;

namespace {
// "&Choose Scenario": each entry selects the spread list's item it names.
struct ScenarioEntry {
    const char* caption;
    const char* selects;
};
// Thirteen entries, matching the loop in buildMenus. The caption carries the menu accelerator, and
// the second text is matched against the spread list without regard to case.
constexpr ScenarioEntry kScenarioEntries[13] = {
    {"&Celtic Cross", "Celtic Cross"},
    {"&One Card", "One Card"},
    {"&Two Cards", "Two Cards"},
    {"T&hree Cards", "Three Cards"},
    {"&Eliphas Levy Wheel Spread(Hollin)", "Eliphas Levy Wheel Spread(Hollin)"},
    {"The &Line Spread", "The Line Spread"},
    {"&Seven card chakra layout", "Seven card chakra layout"},
    {"F&our Seasons Spread(Marvane/Oska)", "Four Seasons Spread(Marvane/Oska)"},
    {"&Relationship Spread", "Relationship Spread"},
    {"The Romany/ &Gypsy Spread", "The Romany/ Gypsy Spread"},
    {"&Zodiac Spread", "Zodiac Spread"},
    {"&Tree of Life", "Tree of Life"},
    {"&Numerology Spread", "Numerology Spread"},
};
}  // namespace

frmTarot::frmTarot() {
    auto* client = new windowparts::BackgroundPane(this);
    windowparts::SetUpFixedWindow(this, client,
                                  {8880, 6195, windowparts::kFixedMainWindow | Qt::WindowMinimizeButtonHint},
                                  [&] { buildControls(client); });
}

void frmTarot::buildControls(QWidget* client) {
    setFont(platform::ProgramFont(QStringLiteral("Verdana"), 8.25));
    const QFont bold = platform::ProgramFont(QStringLiteral("Verdana"), 8.25, true);

    // Every command button is 1575 by 375 twips and has the shared face; only its position varies.
    auto button = [&](const QString& caption, double left, double top) {
        auto* b = new platform::CommandButton(caption, client);
        b->setGeometry(TwipsRect(left, top, 1575, 375));
        windowparts::SetButtonFace(b);
        return b;
    };
    // Red bold headings, each sized to its text.
    auto heading = [&](const QString& text, double left, double top) {
        auto* l = new QLabel(text, client);
        l->setFont(bold);
        windowparts::SetTextColour(l, QColor(255, 0, 0));
        l->move(platform::TwipsToPixels(left), platform::TwipsToPixels(top));
        l->adjustSize();
        return l;
    };

    Label6 = windowparts::MakeForumAdvert(client, TwipsRect(1710, 30, 5460, 465));
    lblInfo = new QLabel(client);
    windowparts::SetTextColour(lblInfo, QColor(0, 0, 255));
    lblInfo->setGeometry(TwipsRect(150, 570, 8625, 285));
    txtQ = new platform::WholeLinesTextEdit(client);
    txtQ->setReadOnly(true);
    txtQ->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    windowparts::SetTextColour(txtQ, QColor(0, 0, 255));
    txtQ->setGeometry(TwipsRect(120, 960, 5055, 495));
    Label4[0] = heading(QStringLiteral("Select Deck"), 5280, 960);
    cboCards = new QComboBox(client);
    cboCards->setGeometry(TwipsRect(5280, 1230, 3495, 315));
    Label4[1] = heading(QStringLiteral("Select Spread"), 5280, 1620);
    lstOption = new platform::WholeRowsListWidget(client);
    lstOption->setGeometry(TwipsRect(5280, 1890, 3495, 1230));
    txtDisp = new platform::WholeLinesTextEdit(client);
    txtDisp->setReadOnly(true);
    txtDisp->setFont(bold);
    txtDisp->setGeometry(TwipsRect(120, 1530, 2775, 3735));
    pctCard = new QLabel(client);
    pctCard->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    pctCard->setGeometry(TwipsRect(3000, 1530, 2175, 3735));

    frmArcane = new QGroupBox(QStringLiteral("Select One Option"), client);
    frmArcane->setGeometry(TwipsRect(5280, 3210, 3495, 615));
    chkHA = new QCheckBox(QStringLiteral("Major Arcana"), frmArcane);
    chkHA->setGeometry(TwipsRect(240, 240, 1455, 255));
    chkLA = new QCheckBox(QStringLiteral("Minor Arcana"), frmArcane);
    chkLA->setGeometry(TwipsRect(1800, 240, 1455, 255));
    // Only as wide as its box: the caption beside it is Label3's.
    chkRev = new QCheckBox(QStringLiteral("Allow Reverse Cards"), client);
    chkRev->setGeometry(TwipsRect(6000, 3990, 225, 195));
    // The style's tick box is taller than the check box; it is drawn as high as the check box.
    chkRev->setStyleSheet(QStringLiteral("QCheckBox::indicator { width: %1px; height: %1px; }").arg(chkRev->height()));
    chkRev->setChecked(true);
    Label3 = new QLabel(QStringLiteral("Allow Reverse Cards"), client);
    Label3->setFont(bold);
    // Placed just right of the tiny check box, carrying the visible caption.
    Label3->move(platform::TwipsToPixels(6300), platform::TwipsToPixels(3990) - 1);
    Label3->adjustSize();

    cmdManual = button(QStringLiteral("Manual"), 5430, 4410);
    cmdAuto = button(QStringLiteral("AutoCast"), 7200, 4410);
    cmdBack = button(QStringLiteral("Back"), 5430, 4890);
    cmdCancel = button(QStringLiteral("Exit"), 7200, 4890);

    const windowparts::WaitPanel wait = windowparts::MakeWaitPanel(
        client, {QRect(1860, 1860, 5295, 975), QRect(60, 45, 5175, 390), QRect(60, 435, 5175, 480), Qt::AlignCenter},
        QStringLiteral("CV Vezor Adarizu Dudiruvo is generating the Tarot result...."));
    picMessage = wait.panel;
    Label1 = wait.heading;
    Label2 = wait.message;

    fraFullBrand = windowparts::MakeFullBrandFrame(client, TwipsRect(0, 5400, 8865, 855));

    // Tab order: the spread list, the deck box, the two arcana boxes, the reverse box, then the
    // four buttons.
    setTabOrder(lstOption, cboCards);
    setTabOrder(cboCards, chkHA);
    setTabOrder(chkHA, chkLA);
    setTabOrder(chkLA, chkRev);
    setTabOrder(chkRev, cmdManual);
    setTabOrder(cmdManual, cmdAuto);
    setTabOrder(cmdAuto, cmdBack);
    setTabOrder(cmdBack, cmdCancel);

    connect(Label6, &windowparts::LinkLabel::Click, this, &frmTarot::Label6_Click);
    // toggled fires on both checking and unchecking, including when the other box's handler
    // unchecks this one.
    connect(chkHA, &QCheckBox::toggled, this, &frmTarot::chkHA_Click);
    connect(chkLA, &QCheckBox::toggled, this, &frmTarot::chkLA_Click);
    connect(cmdAuto, &platform::CommandButton::Click, this, &frmTarot::cmdAuto_Click);
    connect(cmdManual, &platform::CommandButton::Click, this, &frmTarot::cmdManual_Click);
    connect(cmdBack, &platform::CommandButton::Click, this, &frmTarot::cmdBack_Click);
    connect(cmdCancel, &platform::CommandButton::Click, this, &frmTarot::cmdCancel_Click);
    buildMenus();
}

void frmTarot::buildMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    QMenu* scenario = file->addMenu(QStringLiteral("&Choose Scenario"));
    for (int i = 0; i < 13; ++i) {
        const QString selects = QString::fromLatin1(kScenarioEntries[i].selects);
        // The name is captured by value, so each menu item keeps its own target after the loop
        // ends.
        mnuScenario[i] = scenario->addAction(QString::fromLatin1(kScenarioEntries[i].caption), this,
                                             [this, selects] { SelectSpreadByName(selects); });
    }
    file->addSeparator();
    // Manual calls its handler directly, while AutoCast goes through its button's setValue(true);
    // Form_Unload and copyChoices both read the buttons' Value().
    mnuManual = file->addAction(QStringLiteral("&Manual"), this, &frmTarot::cmdManual_Click);
    mnuCast = file->addAction(QStringLiteral("Auto&Cast"), this, [this] { cmdAuto->setValue(true); });
    mnuBack = file->addAction(QStringLiteral("Back"), this, &frmTarot::cmdBack_Click);
    file->addSeparator();
    mnuExit = file->addAction(QStringLiteral("&Exit"), this, &frmTarot::mnuExit_Click);

    helpMenus = windowparts::MakeHelpAndDonateMenus(
        this, {QStringLiteral("&Help"), QStringLiteral("&Online Help"), QStringLiteral("&Visit Us Online"),
               QStringLiteral("Check for Software &Update"), QStringLiteral("&About Software")});
    helpMenus.AddTo(menuBar());
}

void frmTarot::Form_Load() {
    // Each load starts from fresh selection variables.
    Selection() = SelectionVariables{};

    for (const TarotDeck& deck : Decks()) cboCards->addItem(deck.strDisplayName);
    cboCards->setCurrentIndex(0);
    // Connected only after the box is filled, so the items added above run no handler; the
    // explicit call that follows then records the first deck's letter.
    connect(cboCards, &QComboBox::currentIndexChanged, this, &frmTarot::cboCards_Click);
    cboCards_Click();

    State().Reset();

    const QuerentDetails querent = Querent();
    lblInfo->setText(QStringLiteral("Name: ") + querent.strName + QStringLiteral("     Date: ") + querent.strDOB +
                     QStringLiteral("     Country: ") + querent.strCountry);
    txtQ->setPlainText(QStringLiteral("Question: ") + querent.strQ);

    for (const TarotSpread& spread : Spreads()) lstOption->addItem(spread.strDisplayName);
    // The first spread's description and diagram are shown straight away; a diagram that fails to
    // load leaves the picture empty.
    if (const TarotSpread* first = SpreadByIndex(0)) txtDisp->setPlainText(first->strDescription);
    const QPixmap diagram(SpreadDiagramPath(0));
    if (!diagram.isNull()) pctCard->setPixmap(diagram);

    // Connected after the list is filled; setCurrentRow(0) then selects the first spread.
    connect(lstOption, &QListWidget::currentRowChanged, this, &frmTarot::lstOption_Click);
    lstOption->setCurrentRow(0);
    lstOption->setFocus();
}

void frmTarot::Form_Unload(bool&) {
    // When the AutoCast or Manual button reads as pressed, no exit screen appears. Any other
    // unload shows it, unless the program is quitting.
    if (cmdAuto->Value() || cmdManual->Value()) return;
    if (!IsQuitting()) ShowExitScreen();
}

// The deck is kept as its letter, looked up from the combo box's row index.
void frmTarot::cboCards_Click() { State().reading.strDeckLetter = DeckLetter(cboCards->currentIndex()); }

void frmTarot::lstOption_Click() {
    const int index = lstOption->currentRow();
    // The row is stored even when no diagram or description follows, and a diagram that fails to
    // load keeps the previous picture.
    State().reading.lngSpreadIndex = index;
    const QPixmap diagram(SpreadDiagramPath(index));
    if (!diagram.isNull()) pctCard->setPixmap(diagram);
    SelectionVariables& selection = Selection();
    // Called with the selection's MaxCardInSet and no; the description is replaced only when a
    // spread comes back.
    if (const TarotSpread* spread = ShowSpreadDescription(index, selection.MaxCardInSet, selection.no)) {
        txtDisp->setPlainText(spread->strDescription);
    }
}

void frmTarot::SelectSpreadByName(const QString& name) {
    for (int row = 0; row < lstOption->count(); ++row) {
        // Matched without regard to case: "celtic cross" selects "Celtic Cross".
        if (lstOption->item(row)->text().compare(name, Qt::CaseInsensitive) != 0) continue;
        // setCurrentRow on the row that is already current emits no currentRowChanged, so the
        // handler is called directly to refresh the diagram and description.
        if (row == lstOption->currentRow()) {
            lstOption_Click();
        } else {
            lstOption->setCurrentRow(row);
        }
        // A name with no matching row changes nothing.
        return;
    }
}

void frmTarot::chkHA_Click() {
    // Keeps at most one arcana box checked. Example: with Minor checked, ticking Major unchecks
    // Minor; Minor's handler then runs, finds its box unchecked and does nothing. Both boxes may
    // still be left unchecked.
    if (chkHA->isChecked() && chkLA->isChecked()) chkLA->setChecked(false);
}

void frmTarot::chkLA_Click() {
    if (chkLA->isChecked() && chkHA->isChecked()) chkHA->setChecked(false);
}

void frmTarot::copyChoices(bool manualMode) {
    // Reads rboo, lboo, hboo and Selection().card, so both cast handlers set those before calling
    // it.
    ReadingState& state = State();
    state.reading.blnManualMode = manualMode;
    state.options.blnAutoCastPressed = cmdAuto->Value();
    state.options.blnManualPressed = cmdManual->Value();
    state.reading.strSpreadName = Selection().card;
    state.reading.lngCardCount = Selection().no;
    state.options.blnMinorArcana = lboo;
    state.options.blnMajorArcana = hboo;
    state.options.blnAllowReverse = rboo;
}

void frmTarot::cmdAuto_Click() {
    // The spread name is empty when no row is current.
    Selection().card = lstOption->currentItem() ? lstOption->currentItem()->text() : QString();
    rboo = chkRev->isChecked();
    lboo = chkLA->isChecked();
    hboo = chkHA->isChecked();
    // From here on no click, key or close request reaches a window until the reading is cast:
    // the window stays with its panel through the pause.
    const windowparts::PleaseWait wait(picMessage, !rboo);
    copyChoices(false);

    // A report window still open from an earlier reading gives way: the new reading is cast anew.
    UnloadReportForNewReading();
    ShowCardTable();
    ShowReportWindow();
    HideExitScreen();
    // Once the card table exists, it is scrolled back to its top-left corner.
    if (QScrollArea* table = CardTableArea()) {
        table->horizontalScrollBar()->setValue(0);
        table->verticalScrollBar()->setValue(0);
    }
    // Unloaded last, after the windows for the reading are up.
    platform::Unload<frmTarot>();
}

void frmTarot::cmdManual_Click() {
    Selection().card = lstOption->currentItem() ? lstOption->currentItem()->text() : QString();
    rboo = chkRev->isChecked();
    lboo = chkLA->isChecked();
    hboo = chkHA->isChecked();
    copyChoices(true);

    // As with AutoCast, a report window still open from an earlier reading is unloaded first.
    UnloadReportForNewReading();
    ShowManualWindow();
    platform::Unload<frmTarot>();
    // Run after the unload, so an exit screen that Form_Unload showed is hidden again.
    HideExitScreen();
}

void frmTarot::cmdBack_Click() {
    ShowQuerentWindow();
    // The unload runs Form_Unload, which shows the exit screen unless the program is quitting; the
    // next line hides it again, since the program carries on at the querent window.
    platform::Unload<frmTarot>();
    HideExitScreen();
}

// Only unloads; Form_Unload then shows the exit screen unless the program is quitting.
void frmTarot::cmdCancel_Click() { platform::Unload<frmTarot>(); }

void frmTarot::mnuExit_Click() {
    platform::Unload<frmTarot>();
    // The querent window is unloaded as well.
    UnloadQuerentWindow();
}

void frmTarot::Label6_Click() { OpenHomePage(); }

void ShowSelectionWindow() {
    frmTarot* window = platform::Get<frmTarot>();
    window->show();
    platform::BringToFront(window);
}
