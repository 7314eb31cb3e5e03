/*
 * Lets the user pick face-down card backs one by one, then deals the spread onto the card table.
 * Form_Load reads the spread and the reading options and shows the spread's diagram and as many
 * backs as the options allow. Each pick hides a back and shows the next position's hint, and the
 * last pick starts Deal. Deal draws one card per position through DealCard, which shows that card
 * on the card table and runs the spread's placement routine; it then writes the readings into the
 * report and unloads the window. While dealing_ is set every handler returns at once, and the
 * window will not close until dealtOut_ is set.
 */
#include "manual/frmManual.h"

#include "casting/engine.h"
#include "catalogue/report.h"
#include "catalogue/spreads.h"
#include "manual/placement.h"
#include "platform/fonts.h"
#include "platform/pause.h"
#include "platform/richtextbox.h"
#include "platform/stacking.h"
#include "platform/twips.h"
#include "platform/wholelines.h"
#include "shell/modHelp.h"
#include "shell/navigation.h"
#include "shell/windowparts.h"
#include "state/readingstate.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>

using platform::TwipsRect;

namespace {

// The back grid: 13 columns, 6 rows, inside the frame.
constexpr int kBackColumns = 13;
// Each back is 350 by 600 twips; with the 375 and 630 twip steps below, neighbouring backs stand
// 25 twips apart across and 30 down.
constexpr double kBackWidth = 350;
constexpr double kBackHeight = 600;

}  // namespace

frmManual::frmManual() {
    auto* client = new QWidget(this);
    // The client area is fixed at 7560 by 6390 twips, with a minimize button added to the main
    // window's buttons.
    windowparts::SetUpFixedWindow(this, client,
                                  {7560, 6390, windowparts::kFixedMainWindow | Qt::WindowMinimizeButtonHint},
                                  [&] { buildControls(client); });
}

void frmManual::buildControls(QWidget* client) {
    setFont(platform::ProgramFont(QStringLiteral("Verdana"), 8.25));

    Label6 = windowparts::MakeForumAdvert(client, TwipsRect(1005, 60, 5550, 465));

    picManual = new QLabel(client);
    picManual->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // picManual holds the spread diagram, which Form_Load fits into it.
    picManual->setGeometry(TwipsRect(90, 480, 2415, 4095));

    fraPictures = new QWidget(client);
    fraPictures->setGeometry(TwipsRect(2520, 540, 5055, 4035));
    windowparts::SetTextColour(fraPictures, Qt::black);
    windowparts::SetBackground(fraPictures, Qt::white);

    // Face-down backs: a left click on one picks it.
    const QSize backSize(platform::TwipsToPixels(kBackWidth), platform::TwipsToPixels(kBackHeight));
    const QPixmap back = windowparts::CardBackPicture(backSize);
    // Back k stands at column k % 13 and row k / 13: back 14 is in column 1, row 1, at 465 by 810
    // twips inside the frame.
    for (int k = 0; k < kBackCount; ++k) {
        auto* box = new windowparts::ClickLabel(fraPictures);
        // The click passes the back's own index, which p_Click uses to hide that back.
        connect(box, &windowparts::ClickLabel::Click, this, [this, k] { p_Click(k); });
        const int column = k % kBackColumns;
        const int row = k / kBackColumns;
        box->setGeometry(TwipsRect(90 + 375 * column, 180 + 630 * row, kBackWidth, kBackHeight));
        box->setPixmap(back);
        box->setScaledContents(true);
        box->setObjectName(QStringLiteral("p%1").arg(k));
        p[static_cast<std::size_t>(k)] = box;
    }

    // The hint box shows the hint of the position being picked or placed.
    txtDisp = new platform::WholeLinesTextEdit(client);
    txtDisp->setReadOnly(true);
    txtDisp->setFont(platform::ProgramFont(QStringLiteral("Verdana"), 9.75, true));
    txtDisp->setGeometry(TwipsRect(90, 4620, 7395, 1245));

    const windowparts::WaitPanel wait = windowparts::MakeWaitPanel(
        client,
        {QRect(1133, 2693, 5295, 975), QRect(60, 60, 5175, 840), QRect(90, 360, 5115, 555), Qt::AlignLeft | Qt::AlignTop},
        QStringLiteral("CV Ruda Dored Ivadezo Radadudu is generating the Tarot result...."));
    picMessage = wait.panel;
    Label1 = wait.heading;
    Label2 = wait.message;

    const QFont buttonFont = platform::ProgramFont(QStringLiteral("MS Sans Serif"), 9.75);
    cmdBack = new platform::CommandButton(QStringLiteral("Back"), client);
    cmdBack->setGeometry(TwipsRect(6510, 5940, 975, 375));
    cmdCancel = new platform::CommandButton(QStringLiteral("Exit"), client);
    cmdCancel->setGeometry(TwipsRect(5370, 5940, 1095, 375));
    for (platform::CommandButton* button : {cmdBack, cmdCancel}) {
        button->setFont(buttonFont);
        windowparts::SetButtonFace(button);
    }
    // "Back" and "Exit" come first in the tab order, the hint box after them.
    setTabOrder(cmdBack, cmdCancel);
    setTabOrder(cmdCancel, txtDisp);

    connect(Label6, &windowparts::LinkLabel::Click, this, &frmManual::Label6_Click);
    connect(cmdBack, &platform::CommandButton::Click, this, &frmManual::cmdBack_Click);
    connect(cmdCancel, &platform::CommandButton::Click, this, &frmManual::cmdCancel_Click);
    buildMenus();
}

void frmManual::buildMenus() {
    mnuFile = menuBar()->addMenu(QStringLiteral("&File"));
    mnuStart = mnuFile->addAction(QStringLiteral("&Start Again"), this, &frmManual::mnuStart_Click);
    mnuExit = mnuFile->addAction(QStringLiteral("&Exit"), this, &frmManual::mnuExit_Click);

    helpMenus = windowparts::MakeHelpAndDonateMenus(
        this,
        {QStringLiteral("&Help"), QStringLiteral("&Online Help"), QStringLiteral("&Visit Us Online"),
         QStringLiteral("Check for Software &Update"), QStringLiteral("&About Software")},
        {[this] { mnuOnline_Click(); }, [this] { mnuVisit_Click(); }, [this] { mnuUpdate_Click(); },
         [this] { mnuAbout_Click(); }, [this] { mnuDona_Click(); }, [this] { mnuMakeMoney_Click(); }});
    helpMenus.AddTo(menuBar());
}

void frmManual::Form_Load() {
    ReadingState& state = State();
    // Manual mode is recorded in the reading before anything else runs.
    state.reading.blnManualMode = true;

    const SelectionVariables& selection = Selection();
    SpreadName = selection.card;
    SpreadIndex = selection.MaxCardInSet;
    // The first hint, for position 0, is looked up under the selection's card name, because
    // SpreadName only takes the reading's spread name below; every later hint uses the reading's
    // name.
    ShowCardInfo(QStringLiteral("0"));

    const TarotSpread* spread = SpreadByIndex(SpreadIndex);
    // A spread index that names no spread gives zero positions, so the first pick deals at once.
    positionCount_ = spread ? static_cast<int>(spread->arrPositions.size()) : 0;

    SpreadName = state.reading.strSpreadName;
    AllowReverse = state.options.blnAllowReverse;
    MinorOnly = state.options.blnMinorArcana;
    MajorOnly = state.options.blnMajorArcana;

    // BacksShown sets from the Major and Minor flags how many backs are offered; backs from that
    // index on are hidden and disabled so they cannot be picked.
    const int shown = BacksShown(MajorOnly, MinorOnly);
    for (int k = 0; k < kBackCount; ++k) {
        QLabel* back = p[static_cast<std::size_t>(k)];
        back->setEnabled(k < shown);
        back->setVisible(k < shown);
    }

    picManual->clear();
    QPixmap diagram(SpreadDiagramPath(SpreadIndex));
    if (!diagram.isNull()) {
        // A diagram larger than the box in either direction is shrunk to fit and keeps its
        // proportions; a smaller one keeps its own size, and one that cannot be loaded leaves the
        // box empty.
        if (diagram.width() > picManual->width() || diagram.height() > picManual->height()) {
            diagram = diagram.scaled(picManual->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        }
        picManual->setPixmap(diagram);
    }

    // PickCount counts the picks after the first; p_Click deals once it has reached positionCount_
    // - 1.
    PickCount = 0;
    // The window opens with the focus on the first control of the tab order.
    cmdBack->setFocus();
}

void frmManual::Form_Unload(bool& cancel) {
    // Nothing unloads the window under a running deal; the deal unloads it when it is done.
    if (dealing_ && !dealtOut_) {
        cancel = true;
        return;
    }
    // With Back's value set, as Start Again sets it, the unload skips the exit screen; otherwise
    // the exit screen is shown unless the program is quitting.
    if (cmdBack->Value()) return;
    if (!IsQuitting()) ShowExitScreen();
}

// One placement routine for each spread index, each passing its spread to PlaceDealtCard; DealCard
// chooses one by the reading's spread index.
void frmManual::SetPicPlacement0(int picIndex) { PlaceDealtCard(0, picIndex); }
void frmManual::SetPicPlacement1(int picIndex) { PlaceDealtCard(1, picIndex); }
void frmManual::SetPicPlacement2(int picIndex) { PlaceDealtCard(2, picIndex); }
void frmManual::SetPicPlacement3(int picIndex) { PlaceDealtCard(3, picIndex); }
void frmManual::SetPicPlacement4(int picIndex) { PlaceDealtCard(4, picIndex); }
void frmManual::SetPicPlacement5(int picIndex) { PlaceDealtCard(5, picIndex); }
void frmManual::SetPicPlacement6(int picIndex) { PlaceDealtCard(6, picIndex); }
void frmManual::SetPicPlacement7(int picIndex) { PlaceDealtCard(7, picIndex); }
void frmManual::SetPicPlacement8(int picIndex) { PlaceDealtCard(8, picIndex); }
void frmManual::SetPicPlacement11(int picIndex) { PlaceDealtCard(11, picIndex); }
void frmManual::SetPicPlacement9(int picIndex) { PlaceDealtCard(9, picIndex); }
void frmManual::SetPicPlacement10(int picIndex) { PlaceDealtCard(10, picIndex); }
void frmManual::SetPicPlacement12(int picIndex) { PlaceDealtCard(12, picIndex); }

void frmManual::ShowCardInfo(const QString& i) {
    // When this position has no hint, the hint box keeps its text.
    if (const std::optional<QString> hint = PositionHintFor(SpreadName, i)) txtDisp->setPlainText(*hint);
}

void frmManual::PlaceDealtCard(int spreadIndex, int picIndex) {
    // A box index outside the card table's 21 boxes is ignored before the table is even loaded.
    if (picIndex < 0 || picIndex >= casting::kCardBoxCount) return;
    // CardTable loads the card table if it is not loaded; nothing means it could not be had.
    casting::CardTableSurface* table = CardTable();
    if (!table) return;

    // Without a placement step the box is shown where it already stands.
    if (const std::optional<PlacementStep> step = PlacementOf(spreadIndex, picIndex)) {
        table->PlaceBox(picIndex, step->sngLeft, step->sngTop);
        if (step->hint) txtDisp->setPlainText(*step->hint);
        const CardArray& drawn = State().reading.arrDrawnCards;
        // A turned position redraws its card across, using the drawn card at DealPos, which Deal
        // keeps equal to the position being placed.
        if (step->blnTurned && DealPos >= 0 && DealPos < static_cast<int>(drawn.size())) {
            table->ShowCrossingCard(picIndex, drawn[static_cast<std::size_t>(DealPos)]);
        }
    }
    // The label and box are shown only after the picture and position are set, so the card appears
    // already in place.
    table->ShowLabel(picIndex);
    table->ShowBox(picIndex);
}

void frmManual::DealCard(int picIndex) {
    // DealNextCard works on the reading with the three option flags and lets events run while it
    // draws; when it gives nothing, this position gets no picture and no placement.
    const std::optional<DealtCard> dealt =
        DealNextCard(State().reading, DealOptions{MajorOnly, MinorOnly, AllowReverse}, [] { platform::DoEvents(); });
    if (!dealt) return;
    CandidateCard = dealt->id;

    if (casting::CardTableSurface* table = CardTable()) {
        if (dealt->reversed) {
            table->ShowReversedCard(picIndex, dealt->id);
        } else {
            table->LoadCardPicture(picIndex, dealt->id);
        }
    }

    using Placement = void (frmManual::*)(int);
    static constexpr Placement kPlacements[kSpreadCount] = {
        &frmManual::SetPicPlacement0, &frmManual::SetPicPlacement1,  &frmManual::SetPicPlacement2,
        &frmManual::SetPicPlacement3, &frmManual::SetPicPlacement4,  &frmManual::SetPicPlacement5,
        &frmManual::SetPicPlacement6, &frmManual::SetPicPlacement7,  &frmManual::SetPicPlacement8,
        &frmManual::SetPicPlacement9, &frmManual::SetPicPlacement10, &frmManual::SetPicPlacement11,
        &frmManual::SetPicPlacement12,
    };
    const int spread = State().reading.lngSpreadIndex;
    // A spread index outside 0 to 12 runs no placement, so the box is not shown here.
    if (spread >= 0 && spread < kSpreadCount) (this->*kPlacements[spread])(picIndex);
}

void frmManual::p_Click(int Index) {
    if (dealing_ || Index < 0 || Index >= kBackCount) return;
    QLabel* back = p[static_cast<std::size_t>(Index)];
    // A back that is already hidden or disabled does not count a second time.
    if (!back->isEnabled() || back->isHidden()) return;
    back->hide();
    back->setEnabled(false);

    // For a three-position spread, the first and second picks raise PickCount to 1 and 2 and show
    // those hints; the third finds 2 < 2 false and deals.
    if (PickCount < positionCount_ - 1) {
        ++PickCount;
        ShowCardInfo(QString::number(PickCount));
        return;
    }
    Deal();
}

void frmManual::Deal() {
    // From here on the window takes no input: no pick, command, menu or close reaches it.
    dealing_ = true;
    // self becomes null if the window is destroyed while DealCard lets events run; each later step
    // checks it and stops.
    QPointer<frmManual> self(this);
    {
        cmdBack->setEnabled(false);
        cmdCancel->setEnabled(false);
        menuBar()->setEnabled(false);
        Label6->setEnabled(false);
        // wait lives until the end of this block, so the wait panel covers the whole deal and the
        // writing of the report.
        const windowparts::PleaseWait wait(picMessage, true);

        // Every deal starts from an empty reading, so it never needs more cards than the pool has.
        ReadingState& state = State();
        state.reading.arrDrawnCards.clear();
        state.reading.arrReversedCards.clear();
        // DealPos runs over the positions and also serves as the box index; the loop ends early if
        // the window is gone.
        for (DealPos = 0; DealPos < positionCount_ && self; ++DealPos) DealCard(DealPos);
        if (!self) return;

        ShowReportWindow();
        platform::RichTextBox& report = ReportBox();
        // The report's selected text is taken out before the readings are written and is put back
        // after, in front of whatever is selected then.
        const QString kept = report.SelText();
        report.setSelText(QString());
        WriteCardReadings(report, state.reading.arrDrawnCards, state.reading.arrReversedCards);
        report.setSelText(kept + report.SelText());
        report.setSelStart(0);
    }
    if (!self) return;
    // dealtOut_ lets Form_Unload through, so the window can now unload itself.
    dealtOut_ = true;
    platform::Unload<frmManual>();
    HideExitScreen();
}

void frmManual::cmdBack_Click() {
    if (dealing_) return;
    // ShowQuerentWindow runs before the unload; an exit screen that the unload showed is hidden
    // again afterwards.
    ShowQuerentWindow();
    platform::Unload<frmManual>();
    HideExitScreen();
}

void frmManual::cmdCancel_Click() {
    if (dealing_) return;
    // The unload shows the exit screen unless the program is quitting.
    platform::Unload<frmManual>();
}

void frmManual::mnuStart_Click() {
    // Start Again and Exit set the value of the Back and Exit buttons rather than calling their
    // handlers; Form_Unload reads Back's value.
    if (!dealing_) cmdBack->setValue(true);
}

void frmManual::mnuExit_Click() {
    if (!dealing_) cmdCancel->setValue(true);
}

// Each menu and link handler does nothing while a deal runs.
void frmManual::mnuOnline_Click() {
    if (!dealing_) OpenHelpWebPage();
}

void frmManual::mnuVisit_Click() {
    if (!dealing_) OpenHomePage();
}

void frmManual::mnuUpdate_Click() {
    if (!dealing_) OpenDownloadWebPage();
}

void frmManual::mnuAbout_Click() {
    if (!dealing_) ShowAboutBox();
}

void frmManual::mnuDona_Click() {
    if (!dealing_) OpenDonatePage();
}

void frmManual::mnuMakeMoney_Click() {
    if (!dealing_) OpenFullyBrandedPage();
}

void frmManual::Label6_Click() {
    if (!dealing_) OpenHomePage();
}

void ShowManualWindow() {
    frmManual* window = platform::Get<frmManual>();
    // When the loaded window is not the one Get returned, its load was undone and nothing is
    // shown.
    if (platform::Peek<frmManual>() != window) return;
    window->show();
    platform::BringToFront(window);
}
