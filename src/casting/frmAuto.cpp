/*
 * Builds and drives the card table: twenty-one card boxes, each with its position number label,
 * made in a fixed stacking order, plus the File and help menus it puts on the report window's menu
 * bar. Form_Load puts the table into the report window's card table area, writes the report header
 * and starts the casting routine the options call for. Each routine hands a CastProfile to
 * casting::Cast, with an environment that loads the table on first touch and gives nothing once
 * that table is gone or replaced. The CardTableSurface methods are how the engine and the manual
 * deal reach the boxes.
 */
#include "casting/frmAuto.h"

#include "casting/cardbox.h"
#include "casting/modRotate90.h"
#include "catalogue/report.h"
#include "catalogue/spreads.h"
#include "platform/application.h"
#include "platform/fonts.h"
#include "platform/pause.h"
#include "platform/richtextbox.h"
#include "platform/twips.h"
#include "platform/userinput.h"
#include "shell/navigation.h"
#include "shell/windowparts.h"
#include "state/readingstate.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>

namespace {

// The card table's client area and the number labels, in twips.
constexpr int kTableWidth = 16110;
constexpr int kTableHeight = 27225;
constexpr int kLabelWidth = 615;
constexpr int kLabelHeight = 495;
constexpr int kLabel7Indent = 120;

// The boxes are made in this order, which sets which of two overlapping boxes lies on top:
// a later one covers an earlier one, so the crossing card lies over the first card.
constexpr int kBoxCreationOrder[frmAuto::kBoxCount] = {4,  0,  1, 2,  3,  10, 11, 12, 13, 14, 15,
                                                       16, 8, 17, 9, 7, 18, 19, 20, 5,  6};

// A box whose picture cannot be loaded shows no card: a face it showed before is emptied, and
// its design back or emptiness stays, upright.
void ShowNoFace(CardBox& box) {
    if (box.holdsCardFace()) {
        box.setPicture(QPixmap());
        box.setHoldsCardFace(false);
    } else {
        box.setPicture(box.Picture());
    }
}

}  // namespace

frmAuto::frmAuto() {
    // It lies in the report window's card table area, where the area places it.
    windowparts::SetUpFixedWindow(this, this, {kTableWidth, kTableHeight, {}, true, false},
                                  [this] { BuildTable(); });
}

void frmAuto::BuildTable() {
    windowparts::SetBackground(this, palette().color(QPalette::Active, QPalette::HighlightedText));

    // The picture every box holds when the table is made: a card back, never a card's face.
    const QPixmap design = windowparts::CardBackPicture(QSize(145, 250));
    // The number font is asked for bold and then set to the heaviest weight.
    QFont numberFont = platform::ProgramFont(QStringLiteral("Arial Black"), 14.25, true);
    numberFont.setWeight(QFont::Black);
    // Box k is stored at index k whatever its place in the creation order, so p(k) and lbl(k)
    // still find position k.
    for (const int k : kBoxCreationOrder) {
        auto* box = new CardBox(this);
        box->setObjectName(QStringLiteral("p%1").arg(k));
        box->setPicture(design);
        box->hide();
        boxes_[static_cast<std::size_t>(k)] = box;

        // Each label is a child of its box, so it moves and hides with the box and is drawn over
        // its picture; it shows the one-based position, k + 1.
        auto* label = new QLabel(QString::number(k + 1), box);
        label->setObjectName(QStringLiteral("lbl%1").arg(k));
        label->setFont(numberFont);
        QPalette number = label->palette();
        // The same colour is set for the active and inactive states, so the number does not change
        // when the window loses focus.
        number.setColor(QPalette::Active, QPalette::WindowText, QColor(0xFF, 0x00, 0xFF));
        number.setColor(QPalette::Inactive, QPalette::WindowText, QColor(0xFF, 0x00, 0xFF));
        label->setPalette(number);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // Only the label of position 7 (k == 6) is indented, by kLabel7Indent twips; every label
        // starts inside the box's border.
        const int indent = k == 6 ? platform::TwipsToPixels(kLabel7Indent) : 0;
        label->setGeometry(CardBox::kBorder + indent, CardBox::kBorder, platform::TwipsToPixels(kLabelWidth),
                           platform::TwipsToPixels(kLabelHeight));
        // Labels start disabled and hidden; ShowLabel enables and then shows one, and
        // HideBoxesFrom hides and disables it again.
        label->setEnabled(false);
        label->hide();
        labels_[static_cast<std::size_t>(k)] = label;
    }

    // Img is never shown; ShowReversedCard passes each reversed picture through it before it
    // reaches a box.
    Img = new QLabel(this);
    Img->setObjectName(QStringLiteral("Img"));
    Img->setGeometry(platform::TwipsRect(240, 120, 1095, 1095));
    Img->hide();

    BuildMenus();
}

// The menus are taken off the report window's bar, if they are on one, before the table goes.
frmAuto::~frmAuto() { RemoveMenus(); }

void frmAuto::BuildMenus() {
    mnuFile = new QMenu(QStringLiteral("File"), this);
    mnuStart = mnuFile->addAction(QStringLiteral("&Start Again"));
    mnuExit = mnuFile->addAction(QStringLiteral("&Exit"));
    connect(mnuStart, &QAction::triggered, this, [] { PressReportRestart(); });
    connect(mnuExit, &QAction::triggered, this, [] { PressReportExit(); });

    helpMenus = windowparts::MakeHelpAndDonateMenus(
        this, {QStringLiteral("&Help"), QStringLiteral("&Online Help"), QStringLiteral("&Visit Us Online"),
               QStringLiteral("Check for Software &Update"), QStringLiteral("About &Software")});
}

void frmAuto::InstallMenus() {
    QMenuBar* bar = ReportMenuBar();
    // Installing into the bar that already holds the menus does nothing; a different bar gets them
    // only after they leave the old one, so they are never on two bars.
    if (!bar || bar == installedIn_) return;
    RemoveMenus();
    bar->addMenu(mnuFile);
    helpMenus.AddTo(bar);
    installedIn_ = bar;
}

void frmAuto::RemoveMenus() {
    if (!installedIn_) return;
    installedIn_->removeAction(mnuFile->menuAction());
    helpMenus.RemoveFrom(installedIn_);
    installedIn_ = nullptr;
}

void frmAuto::Form_Load() {
    // The area takes the table as its widget only if it does not hold it already.
    if (QScrollArea* area = CardTableArea()) {
        if (area->widget() != this) area->setWidget(this);
    }
    InstallMenus();

    move(0, 0);
    platform::RichTextBox& report = ReportBox();
    // The report is emptied and given the header for the spread name before any routine runs, so
    // the header always comes before the card readings.
    report.setText(QString());
    const QString spreadName = State().reading.strSpreadName;
    WriteReportHeader(report, spreadName);

    const ReadingOptions options = State().options;
    const int count = State().reading.lngCardCount;
    // CastRoutineFor gives nothing unless AutoCast was pressed and the three option flags match a
    // row; that maps to 0 and no routine runs. Each routine gets lngCardCount as its position
    // count.
    switch (casting::CastRoutineFor(options).value_or(0)) {
    case 1: DONE1(count); break;
    case 2: DONE2(count); break;
    case 3: DONE3(count); break;
    case 4: DONE4(count); break;
    case 5: DONE5(count); break;
    case 6: DONE6(count); break;
    default: break;
    }
    // After a manual start whose flags form a row, the pictures of boxes 0 to 9 are emptied, so no
    // face from an earlier reading stays on them.
    if (options.blnManualPressed && casting::OptionsFormARow(options)) Clear_PicBox();
}

// Closing the table only takes its menus off the bar; it never cancels the unload.
void frmAuto::Form_Unload(bool&) { RemoveMenus(); }

// The routines differ only in their profile; DONE1's is the one that replays an opened reading and
// always lays the positions out before the draw.
void frmAuto::DONE1(int no) { RunCast(casting::kWholeDeck, no); }
void frmAuto::DONE2(int no) { RunCast(casting::kMinorArcana, no); }
void frmAuto::DONE3(int no) { RunCast(casting::kMajorArcana, no); }
void frmAuto::DONE4(int no) { RunCast(casting::kWholeDeckReversed, no); }
void frmAuto::DONE5(int no) { RunCast(casting::kMinorArcanaReversed, no); }
void frmAuto::DONE6(int no) { RunCast(casting::kMajorArcanaReversed, no); }

void frmAuto::RunCast(const casting::CastProfile& profile, int no) {
    // hold keeps user input held for as long as this call runs.
    platform::UserInputHold hold;
    // A table that already exists is used as it is; only when none exists may the first call of
    // environment.table load one, and it does so at most once.
    QPointer<frmAuto> table = platform::Peek<frmAuto>();
    bool mayLoad = table.isNull();
    casting::CastEnvironment environment;
    environment.table = [&]() -> casting::CardTableSurface* {
        if (mayLoad) {
            mayLoad = false;
            table = LoadCardTable();
        }
        // The table counts only while it is the very instance this cast began with or loaded; one
        // that was unloaded, or replaced while events ran, gives nullptr and the engine stops.
        frmAuto* current = platform::Peek<frmAuto>();
        return table && current == table ? current : nullptr;
    };
    environment.report = []() -> platform::RichTextBox& { return ReportBox(); };
    environment.letEventsRun = [] { platform::DoEvents(); };
    casting::Cast(profile, no, environment);
}

void frmAuto::Clear_PicBox() {
    // Only the first ten boxes are emptied; boxes 10 to 20 keep their pictures.
    for (int k = 0; k <= 9; ++k) {
        boxes_[static_cast<std::size_t>(k)]->setPicture(QPixmap());
        // The flag is cleared with the picture, so a later failed load finds no face and leaves
        // the box empty.
        boxes_[static_cast<std::size_t>(k)]->setHoldsCardFace(false);
    }
}

// The path joins the program folder, cards/, the reading's deck letter and the id: a deck letter D
// and id 12 give <folder>/cards/D12.jpg.
QString frmAuto::CardPicturePath(std::int32_t id) {
    return platform::ProgramFolder() + QStringLiteral("/cards/") + State().reading.strDeckLetter + QString::number(id) +
           QStringLiteral(".jpg");
}

// The bounds are checked here, so ShowBox, PlaceBox and the picture methods do nothing for a k
// outside 0 to 20.
CardBox* frmAuto::p(int k) const {
    return k >= 0 && k < kBoxCount ? boxes_[static_cast<std::size_t>(k)] : nullptr;
}

QLabel* frmAuto::lbl(int k) const {
    return k >= 0 && k < kBoxCount ? labels_[static_cast<std::size_t>(k)] : nullptr;
}

void frmAuto::ShowBox(int k) {
    if (CardBox* box = p(k)) {
        box->setEnabled(true);
        box->show();
    }
}

void frmAuto::ShowLabel(int k) {
    if (QLabel* label = lbl(k)) {
        label->setEnabled(true);
        label->show();
    }
}

void frmAuto::PlaceBox(int k, float left, float top) {
    // Twips are turned into pixels at the move; the label follows as the box's child.
    if (CardBox* box = p(k)) box->move(platform::TwipsToPixels(left), platform::TwipsToPixels(top));
}

void frmAuto::HideBoxesFrom(int k) {
    // HideBoxesFrom(10) leaves boxes 0 to 9 as they are; a negative k hides every box, and a k of
    // 21 or more hides none.
    for (int i = std::max(k, 0); i < kBoxCount; ++i) {
        boxes_[static_cast<std::size_t>(i)]->hide();
        labels_[static_cast<std::size_t>(i)]->hide();
        labels_[static_cast<std::size_t>(i)]->setEnabled(false);
    }
}

bool frmAuto::LoadPictureInto(CardBox& box, std::int32_t id) {
    QPixmap picture;
    // A picture that loads replaces the box's picture and marks it as a face; one that fails goes
    // to ShowNoFace, which empties an earlier face.
    if (picture.load(CardPicturePath(id))) {
        box.setPicture(picture);
        box.setHoldsCardFace(true);
        return true;
    }
    ShowNoFace(box);
    return false;
}

void frmAuto::LoadCardPicture(int k, std::int32_t id) {
    if (CardBox* box = p(k)) LoadPictureInto(*box, id);
}

void frmAuto::ShowCrossingCard(int k, std::int32_t id) {
    CardBox* box = p(k);
    if (!box) return;
    // The load's result is not checked: when it fails, the back or emptiness that ShowNoFace left
    // is turned across instead.
    LoadPictureInto(*box, id);
    RotatePicture90(*box);
}

void frmAuto::ShowReversedCard(int k, std::int32_t id) {
    CardBox* box = p(k);
    if (!box) return;
    // A picture that cannot be loaded leaves the holder empty rather than with the last
    // reversed card, whose face would stand for this card.
    QPixmap picture;
    objCardPicture = picture.load(CardPicturePath(id)) ? picture : QPixmap();
    Img->setPixmap(objCardPicture);
    if (objCardPicture.isNull()) {
        ShowNoFace(*box);
    } else {
        // The box takes its picture from Img, so Img and the box show the same card.
        box->setPicture(Img->pixmap());
        box->setHoldsCardFace(true);
    }
    // The box is turned upside down whether or not a face was loaded.
    RotatePicture180(*box);
}

frmAuto* LoadCardTable() {
    // Get may create the table; when the loaded table is not the one Get returned, the load was
    // undone and the caller gets nullptr.
    frmAuto* table = platform::Get<frmAuto>();
    if (platform::Peek<frmAuto>() != table) return nullptr;
    table->show();
    return table;
}

void ShowCardTable() {
    // The table is put back at the origin, then the report window that holds it is shown.
    if (frmAuto* table = LoadCardTable()) table->move(0, 0);
    ShowReportWindow();
}

void UnloadCardTable() { platform::Unload<frmAuto>(); }

casting::CardTableSurface* CardTable() { return LoadCardTable(); }

// Runs the whole-deck routine for callers outside the table's class.
void CardTableDONE1(int cardCount) { frmAuto::DONE1(cardCount); }
