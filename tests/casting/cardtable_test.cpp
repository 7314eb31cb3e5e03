// The card table window: its load and dispatch, the layout of every spread, the pictures and
// their turns, missing pictures, the replay of an opened reading, and its menus.
#include "casting/cardbox.h"
#include "casting/frmAuto.h"
#include "castingsupport.h"
#include "catalogue/cards.h"
#include "catalogue/report.h"
#include "catalogue/spreadtables.h"
#include "platform/randomsource.h"
#include "platform/twips.h"
#include "shell/navigation.h"
#include "support/windowtest.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QTransform>
#include <gtest/gtest.h>

namespace {

using platform::TwipsToPixels;

// Fixture shared by every card table test. Each test starts from FreshState with a new temporary
// folder of card pictures, which is set as the program folder. The members are declared with the
// directory first, so its path exists before ourPictures is built from it; swapping the two
// declarations would hand the folder scope an unconstructed directory.
class CardTableTest : public WindowTest {
protected:
    CardTableTest() : ourPictures(pictures.path()) {
        FreshState();
        WriteCardPictures(pictures.path());
    }

    static frmAuto* Table() { return platform::Peek<frmAuto>(); }

    // Builds the path the card table is expected to load for a card: the picture folder, then
    // "/cards/", the deck letter and the decimal id, then ".jpg". For example, id 7 in deck "r"
    // gives <folder>/cards/r7.jpg.
    QString PicturePath(std::int32_t id, const QString& letter = QStringLiteral("r")) const {
        return pictures.path() + QStringLiteral("/cards/") + letter + QString::number(id) + QStringLiteral(".jpg");
    }
    // Loads the written picture and normalises it through Rgb, so it compares pixel for pixel with
    // Shown, which goes through the same conversion.
    QImage Face(std::int32_t id, const QString& letter = QStringLiteral("r")) const {
        return Rgb(QImage(PicturePath(id, letter)));
    }
    static QImage Shown(int k) { return Rgb(Table()->p(k)->Image()); }
    // Rotates a face by the given degrees. Expected images are 90 for a turned corner and 180 for
    // an upside-down card.
    static QImage Turned(const QImage& image, int degrees) { return image.transformed(QTransform().rotate(degrees)); }

    // The selection window's "AutoCast" as far as the card table sees it.
    static void AutoCast(const QString& spread, bool minor = false, bool major = false, bool reverse = false) {
        ChooseSpread(spread, minor, major, reverse);
        ShowCardTable();
    }

    // Expected report text when only the header is written, built in a throwaway box so the real
    // report box is not touched.
    static QString Header(const QString& spread) {
        platform::RichTextBox box;
        WriteReportHeader(box, spread);
        return box.Text();
    }
    // Expected header plus readings for a spread. The chosen spread name is swapped in for the
    // build and put back afterwards, so building an expectation leaves the state the test is
    // checking unchanged.
    static QString HeaderAndSection(const QString& spread, const CardArray& drawn, const CardArray& reversed) {
        platform::RichTextBox box;
        const QString chosen = State().reading.strSpreadName;
        State().reading.strSpreadName = spread;
        WriteReportHeader(box, spread);
        WriteCardReadings(box, drawn, reversed);
        State().reading.strSpreadName = chosen;
        return box.Text();
    }

    // Sets up the state an opened reading leaves behind: its spread, cards and reversed cards,
    // deck "r", default options, automatic mode and a pending replay. Tests then call
    // CardTableDONE1 to run the replay.
    static void OpenReading(const QString& spread, CardArray cards, CardArray reversed) {
        ReadingState& state = State();
        state.opened.strOpenedSpreadName = spread;
        state.opened.arrOpenedCards = std::move(cards);
        state.opened.arrOpenedReversed = std::move(reversed);
        state.reading.strDeckLetter = QStringLiteral("r");
        state.options = ReadingOptions{};
        state.reading.blnManualMode = false;
        state.opened.blnReplayPending = true;
    }

    QTemporaryDir pictures;
    platform::ScopedProgramFolder ourPictures;
};

}  // namespace

TEST_F(CardTableTest, AutoCastLaysTheSpreadOutWithPicturesNumbersAndTheReport) {
    AutoCast(QStringLiteral("Three Cards"));
    frmAuto* table = Table();
    ASSERT_NE(table, nullptr);
    // The table opens at the origin and shown. Its three boxes step 2200 twips to the right on one
    // row 2500 twips down.
    EXPECT_EQ(table->pos(), QPoint(0, 0));
    EXPECT_FALSE(table->isHidden());

    const CardArray drawn = State().reading.arrDrawnCards;
    // The drawn list holds the three ids plus a trailing 0 after them.
    ASSERT_EQ(drawn.size(), 4u);
    EXPECT_EQ(drawn[3], 0);
    const int lefts[] = {2200, 4400, 6600};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_FALSE(table->p(k)->isHidden());
        EXPECT_EQ(table->p(k)->pos(), QPoint(TwipsToPixels(lefts[k]), TwipsToPixels(2500)));
        EXPECT_EQ(Shown(k), Face(drawn[static_cast<std::size_t>(k)]));
        EXPECT_EQ(table->p(k)->size(), QSize(147, 252));
        EXPECT_FALSE(table->lbl(k)->isHidden());
        EXPECT_TRUE(table->lbl(k)->isEnabled());
        EXPECT_EQ(table->lbl(k)->text(), QString::number(k + 1));
    }
    // Boxes past the spread's three stay hidden, up to the 21st.
    for (int k = 3; k < 21; ++k) EXPECT_TRUE(table->p(k)->isHidden()) << k;

    EXPECT_EQ(ReportBox().Text(), HeaderAndSection(QStringLiteral("Three Cards"), drawn, {}));
    // After an automatic cast the report's selection starts at the top. After a replay it sits at
    // the end instead, as OpeningAReadingLoadsTheTableAndReplaysIt checks.
    EXPECT_EQ(ReportBox().SelStart(), 0);
}

namespace {

// Whether a routine lays a spread's boxes out (shown, numbered and placed) before it draws the
// cards, or draws first and shows each box as its picture is set.
enum class Order { LayOutFirst, DrawFirst };
// One-letter aliases so each routine's row of thirteen orders fits on one line of kRoutines.
constexpr Order L = Order::LayOutFirst;
constexpr Order D = Order::DrawFirst;

// The order in which every routine tests its spread blocks.
const char* const kBlockOrder[] = {
    "One Card",        "Two Cards",    "Three Cards",       "Eliphas Levy Wheel Spread(Hollin)",
    "The Line Spread", "Seven Card Chakra Layout", "Four Seasons Spread(Marvane/Oska)",
    "Celtic Cross",    "Relationship Spread",      "Tree of Life", "Numerology Spread",
    "Zodiac Spread",   "The Romany/ Gypsy Spread",
};

// One casting routine as the options select it. The three flags name the options that call it,
// pool is the range of ids it draws from, and order holds one entry per block of kBlockOrder, in
// that order.
struct Routine {
    const char* name;
    bool minor, major, reverse;  // the options that call it
    casting::CardPool pool;
    Order order[std::size(kBlockOrder)];  // by block
};

// DONE1 lays out first for all thirteen blocks. The five others draw first for the first eight
// blocks and lay out first from "Relationship Spread" on. The pools are checked by
// TheOptionsChooseTheRoutineAndItsPool: {22, 56} gives ids 22 to 77 and {0, 22} gives ids 0 to 21.
const Routine kRoutines[] = {
    {"DONE1", false, false, false, {0, 78}, {L, L, L, L, L, L, L, L, L, L, L, L, L}},
    {"DONE2", true, false, false, {22, 56}, {D, D, D, D, D, D, D, D, L, L, L, L, L}},
    {"DONE3", false, true, false, {0, 22}, {D, D, D, D, D, D, D, D, L, L, L, L, L}},
    {"DONE4", false, false, true, {0, 78}, {D, D, D, D, D, D, D, D, L, L, L, L, L}},
    {"DONE5", true, false, true, {22, 56}, {D, D, D, D, D, D, D, D, L, L, L, L, L}},
    {"DONE6", false, true, true, {0, 22}, {D, D, D, D, D, D, D, D, L, L, L, L, L}},
};

// Converts a layout corner from twips to the pixel position a box should have.
QPoint PixelsOf(const Corner& corner) { return {TwipsToPixels(corner.left), TwipsToPixels(corner.top)}; }

}  // namespace

TEST_F(CardTableTest, EveryRoutineLaysEverySpreadOutAtItsCornersWithPicturesAndNumbers) {
    for (const Routine& routine : kRoutines) {
        for (const SpreadLayout& layout : kSpreadLayouts) {
            SCOPED_TRACE(::testing::Message() << routine.name << " " << layout.spread);
            const int n = static_cast<int>(layout.corners.size());
            // Distinct ids of the pool for the draw, then, where the routine reverses, a value
            // above one half (reversed) for every even position and below it for every odd one.
            std::deque<double> script;
            CardArray ids;
            for (int k = 0; k < n; ++k) {
                // Position k gets pool.first + (3 + 5k) mod size, so for {0, 78} the ids are 3, 8,
                // 13, and so on. Five shares no factor with 78, 56 or 22, so no id repeats within
                // the at most 21 positions of a spread.
                ids.push_back(routine.pool.first + (3 + 5 * k) % routine.pool.size);
                script.push_back(ValueFor(ids.back(), routine.pool));
            }
            // The reversal values come after all the draw values, one per position: 0.9 for even
            // positions and 0.1 for odd ones.
            for (int k = 0; k < n && routine.reverse; ++k) script.push_back(k % 2 == 0 ? 0.9 : 0.1);
            platform::ScriptedRandom values(script);

            AutoCast(QString::fromLatin1(layout.spread), routine.minor, routine.major, routine.reverse);
            frmAuto* table = Table();
            ASSERT_NE(table, nullptr);
            CardArray reversed;
            for (int k = 0; k < n; ++k) {
                SCOPED_TRACE(k);
                const Corner& corner = layout.corners[static_cast<std::size_t>(k)];
                const std::int32_t id = ids[static_cast<std::size_t>(k)];
                CardBox* box = table->p(k);
                EXPECT_FALSE(box->isHidden());
                EXPECT_EQ(box->pos(), PixelsOf(corner));
                // Every box lies wholly inside the table, and it is wider than tall exactly when
                // its corner is turned.
                EXPECT_TRUE(table->rect().contains(box->geometry()));
                EXPECT_EQ(box->width() > box->height(), corner.turned);
                // A turned corner is shown at 90 degrees and never upside down, even with a
                // reversing value of 0.9. So only unturned even positions join the expected
                // reversed list.
                const bool upsideDown = routine.reverse && k % 2 == 0 && !corner.turned;
                if (upsideDown) reversed.push_back(id);
                EXPECT_EQ(Shown(k), Turned(Face(id), corner.turned ? 90 : upsideDown ? 180 : 0));
                QLabel* label = table->lbl(k);
                EXPECT_FALSE(label->isHidden());
                EXPECT_TRUE(label->isEnabled());
                EXPECT_EQ(label->text(), QString::number(k + 1));
                // Each number label is a child of its own box rather than of the table, so it
                // moves with the box.
                EXPECT_EQ(label->parentWidget(), box);
            }
            // Every box and label from the spread's count up to kBoxCount stays hidden.
            for (int k = n; k < frmAuto::kBoxCount; ++k) {
                EXPECT_TRUE(table->p(k)->isHidden()) << k;
                EXPECT_TRUE(table->lbl(k)->isHidden()) << k;
            }
            // The drawn list is expected to end with a 0 after the n ids, so the expected list
            // gets the same trailing 0.
            ids.push_back(0);
            EXPECT_EQ(State().reading.arrDrawnCards, ids);
            EXPECT_EQ(State().reading.arrReversedCards, reversed);
            // The table is unloaded and events flushed before the next spread, so each spread is
            // checked on its own table.
            UnloadCardTable();
            Flush();
        }
    }
}

TEST_F(CardTableTest, WhatEveryRoutineShowsOfEverySpreadWhenItDrawsTheFirstCard) {
    for (const Routine& routine : kRoutines) {
        for (std::size_t block = 0; block < std::size(kBlockOrder); ++block) {
            const QString spread = QString::fromLatin1(kBlockOrder[block]);
            SCOPED_TRACE(::testing::Message() << routine.name << " " << kBlockOrder[block]);
            const SpreadLayout& layout = LayoutOf(spread);
            const int n = static_cast<int>(layout.corners.size());
            ASSERT_GT(n, 0);

            // The first draw attempt lets events run after the cast has seeded and before it
            // takes its first value; that is when the table is looked at.
            platform::ScriptedRandom values;
            bool seen = false;
            int valuesTaken = -1;
            std::vector<bool> boxShown, labelShown;
            std::vector<QPoint> places;
            // Called as events run. It keeps waiting (returns true) until a table exists and the
            // random source has been seeded at least once. It then records how many values were
            // taken and which boxes, labels and places are shown, and returns false, so the
            // snapshot is taken exactly once.
            WhileEventsRun look([&] {
                frmAuto* table = Table();
                if (!table || values.seedings() == 0) return true;
                seen = true;
                valuesTaken = values.taken();
                for (int k = 0; k < frmAuto::kBoxCount; ++k) {
                    boxShown.push_back(!table->p(k)->isHidden());
                    labelShown.push_back(!table->lbl(k)->isHidden());
                    places.push_back(table->p(k)->pos());
                }
                return false;
            });
            AutoCast(spread, routine.minor, routine.major, routine.reverse);

            ASSERT_TRUE(seen);
            // No value has been taken yet, so the snapshot shows the table before the first card
            // is drawn.
            EXPECT_EQ(valuesTaken, 0);
            const bool laidOut = routine.order[block] == Order::LayOutFirst;
            for (int k = 0; k < frmAuto::kBoxCount; ++k) {
                SCOPED_TRACE(k);
                // A lay-out-first routine has already shown, numbered and placed exactly the
                // spread's boxes. A draw-first routine shows none of them yet.
                EXPECT_EQ(boxShown[static_cast<std::size_t>(k)], laidOut && k < n);
                EXPECT_EQ(labelShown[static_cast<std::size_t>(k)], laidOut && k < n);
                if (laidOut && k < n) {
                    EXPECT_EQ(places[static_cast<std::size_t>(k)], PixelsOf(layout.corners[static_cast<std::size_t>(k)]));
                }
            }
            UnloadCardTable();
            Flush();
        }
    }
}

TEST_F(CardTableTest, TheCrossingCardLiesAcrossTheFirstCard) {
    AutoCast(QStringLiteral("Celtic Cross"));
    frmAuto* table = Table();
    ASSERT_NE(table, nullptr);
    const std::int32_t crossing = State().reading.arrDrawnCards[1];
    CardBox* box = table->p(1);
    EXPECT_EQ(box->pos(), QPoint(TwipsToPixels(2300), TwipsToPixels(4200)));
    // The crossing box swaps the usual 147 by 252 size for 252 by 147.
    EXPECT_EQ(box->size(), QSize(252, 147));
    EXPECT_EQ(Shown(1), Turned(Face(crossing), 90));
    // The card's top-left corner now lies at the box's top right.
    const QImage shown = Shown(1);
    // After a quarter turn the card's top-left corner lies at the box's top right. So the
    // top-right sample must be light and the top-left one darker.
    EXPECT_EQ(QColor(shown.pixel(shown.width() - 5, 5)).lightness() > 230, true);
    EXPECT_LT(QColor(shown.pixel(5, 5)).lightness(), 200);
    // The picture the box holds stays upright, and every other card is upright.
    EXPECT_EQ(Rgb(box->Picture().toImage()), Face(crossing));
    for (int k : {0, 2, 9}) EXPECT_EQ(Shown(k), Face(State().reading.arrDrawnCards[static_cast<std::size_t>(k)])) << k;
    // It covers the middle of the first card, and its number stays in its top-left corner.
    const QPoint middleOfFirst = table->p(0)->geometry().center();
    // The crossing box is on top at the centre of the first card, so a click there reaches it.
    EXPECT_EQ(table->childAt(middleOfFirst), box);
    EXPECT_EQ(table->lbl(1)->parentWidget(), box);
    // The number stays at the box's inner top-left corner, just inside kBorder, even though the
    // box is turned.
    EXPECT_EQ(table->lbl(1)->pos(), QPoint(CardBox::kBorder, CardBox::kBorder));
}

TEST_F(CardTableTest, EveryBoxCarriesItsOwnNumber) {
    // The Romany spread uses all 21 boxes, so every label is checked.
    AutoCast(QStringLiteral("The Romany/ Gypsy Spread"));
    frmAuto* table = Table();
    ASSERT_NE(table, nullptr);
    for (int k = 0; k < 21; ++k) {
        SCOPED_TRACE(k);
        QLabel* label = table->lbl(k);
        EXPECT_EQ(label->text(), QString::number(k + 1));
        EXPECT_EQ(label->parentWidget(), table->p(k));
        EXPECT_EQ(label->size(), QSize(TwipsToPixels(615), TwipsToPixels(495)));
        EXPECT_EQ(label->palette().color(QPalette::Active, QPalette::WindowText), QColor(0xFF, 0x00, 0xFF));
        // Every label sits at kBorder, except the seventh (k == 6), which is pushed a further 120
        // twips right.
        EXPECT_EQ(label->x(), CardBox::kBorder + (k == 6 ? TwipsToPixels(120) : 0));
    }
}

TEST_F(CardTableTest, TheOptionsChooseTheRoutineAndItsPool) {
    struct Row {
        bool minor, major, reverse;
        CardArray drawn;
        CardArray reversed;
    };
    const Row rows[] = {
        {false, false, false, {0, 77, 0}, {}},   {true, false, false, {22, 77, 0}, {}},
        {false, true, false, {0, 21, 0}, {}},    {false, false, true, {0, 77, 0}, {0, 77}},
        {true, false, true, {22, 77, 0}, {22, 77}}, {false, true, true, {0, 21, 0}, {0, 21}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.minor << row.major << row.reverse);
        // The first two values draw the lowest and highest id of the pool: 0 and 77 for the full
        // deck, 22 and 77 for {22, 56}, 0 and 21 for {0, 22}. The two 0.9 values reverse both
        // cards, but only when the reverse option is on.
        platform::ScriptedRandom values({0.0, kLargestBelowOne, 0.9, 0.9});
        AutoCast(QStringLiteral("Two Cards"), row.minor, row.major, row.reverse);
        EXPECT_EQ(State().reading.arrDrawnCards, row.drawn);
        EXPECT_EQ(State().reading.arrReversedCards, row.reversed);
        for (int k = 0; k < 2; ++k) {
            const QImage face = Face(row.drawn[static_cast<std::size_t>(k)]);
            EXPECT_EQ(Shown(k), row.reverse ? Turned(face, 180) : face) << k;
        }
        EXPECT_EQ(ReportBox().Text(), HeaderAndSection(QStringLiteral("Two Cards"), row.drawn, row.reversed));
        // The " - Reversed" suffix appears in the report only when the reverse option is on.
        EXPECT_EQ(ReportBox().Text().contains(QStringLiteral(" - Reversed")), row.reverse);
        UnloadCardTable();
        Flush();
    }
}

// With both minor and major chosen, no routine runs. The table loads empty, the report holds only
// the header and nothing is drawn.
TEST_F(CardTableTest, BothArcanaTogetherCastNothing) {
    AutoCast(QStringLiteral("Three Cards"), true, true, false);
    ASSERT_NE(Table(), nullptr);
    for (int k = 0; k < 21; ++k) EXPECT_TRUE(Table()->p(k)->isHidden()) << k;
    EXPECT_EQ(ReportBox().Text(), Header(QStringLiteral("Three Cards")));
    EXPECT_TRUE(State().reading.arrDrawnCards.empty());
}

TEST_F(CardTableTest, AManualReadingsLoadEmptiesTheFirstTenBoxesOnly) {
    ChooseSpread(QStringLiteral("Celtic Cross"));
    State().options.blnAutoCastPressed = false;
    State().options.blnManualPressed = true;
    State().reading.blnManualMode = true;
    frmAuto* table = LoadCardTable();
    ASSERT_NE(table, nullptr);
    for (int k = 0; k < 21; ++k) {
        SCOPED_TRACE(k);
        // A manual load clears the pictures of boxes 0 to 9 only. Boxes 10 to 20 keep theirs, yet
        // no box holds a card face and all stay hidden.
        EXPECT_EQ(table->p(k)->Picture().isNull(), k < 10);
        EXPECT_FALSE(table->p(k)->holdsCardFace());
        EXPECT_TRUE(table->p(k)->isHidden());
    }
    EXPECT_EQ(ReportBox().Text(), Header(QStringLiteral("Celtic Cross")));
    EXPECT_TRUE(State().reading.arrDrawnCards.empty());
}

TEST_F(CardTableTest, ALoadWithoutAStartButtonWritesTheHeaderAndCastsNothing) {
    ChooseSpread(QStringLiteral("Celtic Cross"));
    State().options = ReadingOptions{};
    // A report written earlier is replaced by the header alone when no start option is set.
    ReportBox().setText(QStringLiteral("an earlier report"));
    frmAuto* table = LoadCardTable();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(ReportBox().Text(), Header(QStringLiteral("Celtic Cross")));
    for (int k = 0; k < 21; ++k) {
        EXPECT_TRUE(table->p(k)->isHidden()) << k;
        // Here no box is cleared: every picture stays set while the boxes remain hidden.
        EXPECT_FALSE(table->p(k)->Picture().isNull()) << k;
    }
}

TEST_F(CardTableTest, ANewCastAfterStartAgainStartsOnAFreshTable) {
    AutoCast(QStringLiteral("The Romany/ Gypsy Spread"));
    UnloadCardTable();
    Flush();
    EXPECT_EQ(Table(), nullptr);
    AutoCast(QStringLiteral("Three Cards"));
    ASSERT_NE(Table(), nullptr);
    // The second table carries nothing over from the 21-card spread: boxes 3 to 20 are hidden and
    // hold no face.
    for (int k = 3; k < 21; ++k) {
        EXPECT_TRUE(Table()->p(k)->isHidden()) << k;
        EXPECT_FALSE(Table()->p(k)->holdsCardFace()) << k;
    }
}

TEST_F(CardTableTest, AMissingPictureShowsNoOtherCardAndTheReportStaysWhole) {
    const casting::CardPool deck{0, 78};
    QFile::remove(PicturePath(6));
    // Values chosen so the draw is 5, 6, 7 for the full deck, with the picture of 6 removed.
    platform::ScriptedRandom values({ValueFor(5, deck), ValueFor(6, deck), ValueFor(7, deck)});
    AutoCast(QStringLiteral("Three Cards"));
    ASSERT_NE(Table(), nullptr);
    EXPECT_EQ(Shown(0), Face(5));
    EXPECT_EQ(Shown(2), Face(7));
    CardBox* missing = Table()->p(1);
    EXPECT_FALSE(missing->holdsCardFace());
    EXPECT_FALSE(missing->isHidden());
    // The box of the missing card stays shown but holds no face and shows neither neighbour's
    // picture. The report still lists card 6.
    EXPECT_NE(Shown(1), Face(5));
    EXPECT_NE(Shown(1), Face(7));
    EXPECT_EQ(ReportBox().Text(), HeaderAndSection(QStringLiteral("Three Cards"), {5, 6, 7, 0}, {}));
}

TEST_F(CardTableTest, AMissingReversedPictureShowsNotTheLastReversedCard) {
    const casting::CardPool deck{0, 78};
    QFile::remove(PicturePath(4));
    // Draws 3 then 4, both reversed, with the picture of 4 removed.
    platform::ScriptedRandom values({ValueFor(3, deck), ValueFor(4, deck), 0.9, 0.9});
    AutoCast(QStringLiteral("Two Cards"), false, false, true);
    ASSERT_NE(Table(), nullptr);
    EXPECT_EQ(Shown(0), Turned(Face(3), 180));
    EXPECT_FALSE(Table()->p(1)->holdsCardFace());
    // The box of 4 must not keep showing the turned picture of 3. Card 4 still counts as reversed
    // in the state and the report.
    EXPECT_NE(Shown(1), Turned(Face(3), 180));
    EXPECT_EQ(State().reading.arrReversedCards, (CardArray{3, 4}));
    EXPECT_TRUE(ReportBox().Text().contains(ReversedTitle(*CardById(4))));
}

TEST_F(CardTableTest, TheDeckLetterChoosesThePictures) {
    const casting::CardPool deck{0, 78};
    {
        platform::ScriptedRandom values({ValueFor(7, deck)});
        ChooseSpread(QStringLiteral("One Card"));
        // The deck letter is set after ChooseSpread and before the table is shown, so pictures
        // come from the "m" files.
        State().reading.strDeckLetter = QStringLiteral("m");
        ShowCardTable();
        EXPECT_EQ(Shown(0), Face(7, QStringLiteral("m")));
        EXPECT_NE(Shown(0), Face(7));
        UnloadCardTable();
        Flush();
    }
    // No fallback to the other deck.
    QFile::remove(PicturePath(7, QStringLiteral("m")));
    platform::ScriptedRandom values({ValueFor(7, deck)});
    ChooseSpread(QStringLiteral("One Card"));
    State().reading.strDeckLetter = QStringLiteral("m");
    ShowCardTable();
    EXPECT_FALSE(Table()->p(0)->holdsCardFace());
    EXPECT_NE(Shown(0), Face(7));
}

TEST(CardPicturePath, DeckLetterAndPlainDecimalId) {
    platform::ScopedProgramFolder folder(QStringLiteral("/opt/vad"));
    // The id is written in plain decimal with no padding: 7 gives r7.jpg and 77 gives m77.jpg.
    const std::tuple<const char*, std::int32_t, const char*> rows[] = {
        {"r", 0, "/opt/vad/cards/r0.jpg"}, {"r", 7, "/opt/vad/cards/r7.jpg"}, {"m", 77, "/opt/vad/cards/m77.jpg"}};
    for (const auto& [letter, id, path] : rows) {
        State().reading.strDeckLetter = QString::fromLatin1(letter);
        EXPECT_EQ(frmAuto::CardPicturePath(id), QString::fromLatin1(path));
    }
}

TEST_F(CardTableTest, OpeningAReadingLoadsTheTableAndReplaysIt) {
    OpenReading(QStringLiteral("Three Cards"), {14, 3, 60, 0}, {3});
    // The current spread name is set to "-1", so the replay must take its spread from the opened
    // reading. The argument 3 is the count of opened cards before the trailing 0.
    State().reading.strSpreadName = QStringLiteral("-1");
    CardTableDONE1(3);
    frmAuto* table = Table();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(Shown(0), Face(14));
    EXPECT_EQ(Shown(1), Turned(Face(3), 180));
    EXPECT_EQ(Shown(2), Face(60));
    for (int k = 3; k < 21; ++k) EXPECT_TRUE(table->p(k)->isHidden()) << k;
    const QString report = HeaderAndSection(QStringLiteral("Three Cards"), {14, 3, 60, 0}, {3});
    EXPECT_EQ(ReportBox().Text(), report);
    // A replay leaves the report's selection at its end, the pending flag cleared and the opened
    // cards copied into the reading.
    EXPECT_EQ(ReportBox().SelStart(), report.size());
    EXPECT_FALSE(State().opened.blnReplayPending);
    EXPECT_EQ(State().reading.arrDrawnCards, (CardArray{14, 3, 60, 0}));
    EXPECT_EQ(State().reading.arrReversedCards, (CardArray{3}));
}

TEST_F(CardTableTest, AReplayedReversedCrossingCardLiesAcrossNotUpsideDown) {
    OpenReading(QStringLiteral("Celtic Cross"), {40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 0}, {41, 45});
    CardTableDONE1(10);
    ASSERT_NE(Table(), nullptr);
    // Card 41 is reversed and sits at the crossing position, so it lies across at 90 degrees
    // rather than upside down. Card 45 at an upright position turns 180, and the report still
    // calls 41 reversed.
    EXPECT_EQ(Shown(1), Turned(Face(41), 90));
    EXPECT_EQ(Table()->p(1)->size(), QSize(252, 147));
    EXPECT_EQ(Shown(5), Turned(Face(45), 180));
    EXPECT_TRUE(ReportBox().Text().contains(ReversedTitle(*CardById(41))));
}

TEST_F(CardTableTest, OpeningOnALoadedTableLeavesNoEarlierCardBehind) {
    OpenReading(QStringLiteral("Celtic Cross"), {40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 0}, {});
    CardTableDONE1(10);
    frmAuto* table = Table();
    ASSERT_NE(table, nullptr);

    OpenReading(QStringLiteral("One Card"), {33, 0}, {});
    CardTableDONE1(1);
    // A second replay reuses the same table. Every box and label beyond the new spread's one card
    // is hidden again, and the single card sits at 5000 by 2500 twips.
    ASSERT_EQ(Table(), table);
    EXPECT_FALSE(table->p(0)->isHidden());
    EXPECT_EQ(Shown(0), Face(33));
    EXPECT_EQ(table->p(0)->pos(), QPoint(TwipsToPixels(5000), TwipsToPixels(2500)));
    for (int k = 1; k < 21; ++k) {
        EXPECT_TRUE(table->p(k)->isHidden()) << k;
        EXPECT_TRUE(table->lbl(k)->isHidden()) << k;
    }
    EXPECT_EQ(ReportBox().Text(), HeaderAndSection(QStringLiteral("One Card"), {33, 0}, {}));

    // A box that showed a card and whose new picture is missing shows that card no more.
    QFile::remove(PicturePath(34));
    OpenReading(QStringLiteral("Two Cards"), {34, 35, 0}, {});
    CardTableDONE1(2);
    // Box 0 showed 33 before. With the picture of 34 removed it holds no face and no longer shows
    // 33, while box 1 shows 35.
    EXPECT_FALSE(table->p(0)->holdsCardFace());
    EXPECT_NE(Shown(0), Face(33));
    EXPECT_EQ(Shown(1), Face(35));
}

TEST_F(CardTableTest, AnOpenedReadingThatFitsNoSpreadLoadsNothing) {
    // Four cards do not fill the ten places of a Celtic Cross, so no table loads, though the
    // pending replay is still cleared.
    OpenReading(QStringLiteral("Celtic Cross"), {1, 2, 3, 4, 0}, {});
    CardTableDONE1(4);
    EXPECT_EQ(Table(), nullptr);
    EXPECT_FALSE(State().opened.blnReplayPending);
}

TEST_F(CardTableTest, TheMenusOfTheCardTable) {
    AutoCast(QStringLiteral("One Card"));
    frmAuto* table = Table();
    ASSERT_NE(table, nullptr);

    QStringList topLevel;
    for (QAction* action : ReportMenuBar()->actions()) topLevel << action->text();
    // The menu bar shows four top-level entries while the card table is loaded.
    EXPECT_EQ(topLevel, (QStringList{"File", "&Help", "Donate", "Make Money &Online"}));
    QStringList file;
    for (QAction* action : table->mnuFile->actions()) file << action->text();
    EXPECT_EQ(file, (QStringList{"&Start Again", "&Exit"}));
    QStringList help;
    // Separators are recorded as "-" so the order of entries and separators is compared in one
    // list.
    for (QAction* action : table->helpMenus.help->actions()) help << (action->isSeparator() ? QStringLiteral("-") : action->text());
    EXPECT_EQ(help, (QStringList{"&Online Help", "&Visit Us Online", "-", "Check for Software &Update", "-", "About &Software"}));
    EXPECT_FALSE(table->helpMenus.makeMoney->isEnabled());

    // Each link entry must open exactly one address, ending with its page query.
    const std::pair<QAction*, const char*> links[] = {{table->helpMenus.online, "page=help-web-page"},
                                                      {table->helpMenus.visit, "page=home-page"},
                                                      {table->helpMenus.update, "page=download-web-page"},
                                                      {table->helpMenus.donate, "page=donate"}};
    for (const auto& [action, page] : links) {
        browser.clear();
        action->trigger();
        ASSERT_EQ(browser.opened().size(), 1) << page;
        EXPECT_TRUE(browser.opened().front().endsWith(QString::fromLatin1(page))) << browser.opened().front().toStdString();
    }
    // The switched-off entry cannot be chosen.
    browser.clear();
    // Triggering a disabled QAction does not activate it, so no address opens and the table stays.
    table->helpMenus.makeMoney->trigger();
    EXPECT_TRUE(browser.opened().isEmpty());
    EXPECT_EQ(Table(), table);
}

TEST_F(CardTableTest, AboutFromTheCardTableIsModal) {
    AutoCast(QStringLiteral("One Card"));
    ASSERT_NE(Table(), nullptr);
    bool modalShown = false;
    // Triggering About blocks in a modal window, so a timer polls every 10 ms from inside that
    // loop. It records whether the active modal widget is modal, then stops and closes the window
    // so trigger returns.
    QTimer watch;
    watch.setInterval(10);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            modalShown = modal->isModal();
            watch.stop();
            modal->close();
        }
    });
    watch.start();
    Table()->helpMenus.about->trigger();
    EXPECT_TRUE(modalShown);
}

TEST_F(CardTableTest, TheCardTableGoesWithItsMenus) {
    AutoCast(QStringLiteral("One Card"));
    QMenuBar* bar = ReportMenuBar();
    // The four top-level entries belong to the card table and are all removed when it unloads.
    ASSERT_EQ(bar->actions().size(), 4);
    UnloadCardTable();
    EXPECT_TRUE(bar->actions().isEmpty());
}

TEST_F(CardTableTest, UnloadingTheCardTableIsNeverCancelled) {
    AutoCast(QStringLiteral("One Card"));
    // Unload reports success and the table is gone at once.
    EXPECT_TRUE(platform::Unload<frmAuto>());
    EXPECT_EQ(Table(), nullptr);
}
