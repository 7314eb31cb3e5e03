// The manual reading window, driven as a person would drive it.
#include "manual/frmManual.h"

#include "casting/cardbox.h"
#include "casting/castingsupport.h"
#include "casting/frmAuto.h"
#include "catalogue/cards.h"
#include "catalogue/spreadtables.h"
#include "catalogue/spreads.h"
#include "manual/placement.h"
#include "platform/twips.h"
#include "shell/frmFront.h"
#include "shell/frmMDI.h"
#include "shell/frmTarot.h"
#include "shell/navigation.h"
#include "shell/startup.h"

#include "manual/duringdeal.h"
#include "support/windowtest.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <map>
#include <set>

namespace {

// The rule line the report writes. Sections counts its copies.
const QString kRule = QString(512, QLatin1Char(' '));

// The hint box gives LF line breaks, so expected hints with CRLF are converted before comparing.
QString Plain(QString text) { return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

QString Hint(const char* spread, int position) {
    return Plain(PositionHint(QString::fromLatin1(spread), position).value_or(QStringLiteral("<none>")));
}

// Keeps one byte array per index in static storage, so the returned pointer stays valid until the
// same index is asked for again. The index must name a spread.
const char* SpreadName(int index) {
    static QByteArray names[kSpreadCount];
    names[index] = SpreadByIndex(index)->strDisplayName.toLatin1();
    return names[index].constData();
}

// Map to the minor-only, major-only and allow-reversed deal options.
struct Options {
    bool minor = false;
    bool major = false;
    bool reverse = false;
};

class ManualReading : public WindowTest {
protected:
    // Points the program folder at a fresh folder in the test's temporary directory for the
    // fixture's lifetime.
    ManualReading() : ownPictures(temp.path() + QStringLiteral("/program")) {
        // Writes pictures for the deck with letter "r" into that folder, so dealt cards have faces
        // to show.
        WriteCardPictures(temp.path() + QStringLiteral("/program"), {QStringLiteral("r")});
        // Starts every test from an empty reading and querent detail.
        FreshState();
        Querent() = QuerentDetails{QStringLiteral("Ada"), QStringLiteral("Wales"), QStringLiteral("Will it rain?"),
                                   QStringLiteral("5"), QStringLiteral("May"), QStringLiteral("1990"),
                                   QStringLiteral("May 5, 1990")};
    }

    // The window as the selection window's "Manual" leaves it.
    frmManual* Open(int spreadIndex, Options options = {}, bool buttonPressed = true) {
        // Fills the selection and reading state as the selection window does, then shows the
        // window. The index must name a spread, since the lookup is dereferenced unchecked.
        const TarotSpread* spread = SpreadByIndex(spreadIndex);
        Selection().card = spread->strDisplayName;
        Selection().no = spread->lngCardCount;
        // Holds the spread index, as ShowSpreadDescription writes it.
        Selection().MaxCardInSet = spreadIndex;
        ReadingState& state = State();
        state.reading.lngSpreadIndex = spreadIndex;
        state.reading.blnManualMode = true;
        state.reading.strSpreadName = spread->strDisplayName;
        state.reading.lngCardCount = spread->lngCardCount;
        state.options.blnMinorArcana = options.minor;
        state.options.blnMajorArcana = options.major;
        state.options.blnAllowReverse = options.reverse;
        state.options.blnAutoCastPressed = false;
        // Passing false opens the window as though the Manual button had not been pressed.
        state.options.blnManualPressed = buttonPressed;
        ShowManualWindow();
        return platform::Peek<frmManual>();
    }

    // A real mouse click, so the pick goes through the label's event handling and not straight to
    // a handler.
    static void Pick(frmManual* window, int k) { QTest::mouseClick(window->p[static_cast<std::size_t>(k)], Qt::LeftButton); }

    // Picks the first n shown backs; the last pick deals.
    static void PickAll(frmManual* window, int n) {
        // Picks backs 0 to n-1. The window may be closed once the last pick has dealt.
        for (int k = 0; k < n; ++k) Pick(window, k);
    }

    static QString HintBox(frmManual* window) { return window->txtDisp->toPlainText(); }

    static QString Report() { return ReportBox().Text(); }

    // The card sections after the header: one rule line closes each.
    static int Sections(const char* spread) {
        // Finds the first position's hint in the report and counts rule lines from there. The
        // header's rule lies earlier and is left out. For example, a full Three Cards report gives
        // 3.
        const QString text = Report();
        const QString first = PositionHint(QString::fromLatin1(spread), 0).value_or(QString());
        // The hint uses CRLF, matching how the report writes the position text.
        const int start = text.indexOf(first);
        // Gives 0 when the spread has no first position or its text is not in the report.
        if (first.isEmpty() || start < 0) return 0;
        // The closing lines carry no rule, so each counted rule closes one card section.
        return static_cast<int>(text.mid(start).count(kRule));
    }

    // References into the global reading state, read after the deal has written them.
    static const CardArray& Drawn() { return State().reading.arrDrawnCards; }
    static const CardArray& Reversed() { return State().reading.arrReversedCards; }

    static frmAuto* Table() { return platform::Peek<frmAuto>(); }

    platform::ScopedProgramFolder ownPictures;
    QuitRecorder quit;
};

// Brightness of a small patch of an image, 0..255.
int Brightness(const QImage& image, int x, int y) {
    // Averages the grey level ((r+g+b)/3) of the 8 by 8 patch whose top-left pixel is x, y, over
    // 64 pixels. The patch must lie inside the image.
    int sum = 0;
    int count = 0;
    for (int dy = 0; dy < 8; ++dy) {
        for (int dx = 0; dx < 8; ++dx) {
            const QColor c = image.pixelColor(x + dx, y + dy);
            // Integer division per pixel drops up to two-thirds of a level per pixel before
            // averaging.
            sum += (c.red() + c.green() + c.blue()) / 3;
            ++count;
        }
    }
    return sum / count;
}

// What a card box shows, without its number label.
QImage Shown(const CardBox* box) { return Rgb(box->Image().isNull() ? box->Picture().toImage() : box->Image()); }

// -- The window on its load ---------------------------------------------------------------

TEST_F(ManualReading, ShowsTheWindowWithItsControls) {
    frmManual* window = Open(0);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("CV Vezor Adarizu Dudiruvo v1.55"));
    EXPECT_EQ(window->cmdBack->text(), QStringLiteral("Back"));
    EXPECT_EQ(window->cmdCancel->text(), QStringLiteral("Exit"));
    EXPECT_FALSE(window->picMessage->isVisible());
    EXPECT_EQ(window->Label1->text(), QStringLiteral("Please Wait ..."));
    EXPECT_EQ(window->Label2->text(), QStringLiteral("CV Ruda Dored Ivadezo Radadudu is generating the Tarot result...."));
    EXPECT_TRUE(window->txtDisp->isReadOnly());
    EXPECT_TRUE(window->Label6->text().contains(QStringLiteral("www.corvantelle.example")));
    EXPECT_TRUE(State().reading.blnManualMode);

    QStringList menus;
    for (QAction* action : window->menuBar()->actions()) menus << action->text();
    EXPECT_EQ(menus, QStringList({"&File", "&Help", "Donate", "Make Money &Online"}));
    EXPECT_EQ(window->mnuStart->text(), QStringLiteral("&Start Again"));
    EXPECT_EQ(window->mnuExit->text(), QStringLiteral("&Exit"));
    QStringList help;
    for (QAction* action : window->helpMenus.help->actions()) help << (action->isSeparator() ? QStringLiteral("-") : action->text());
    EXPECT_EQ(help, QStringList({"&Online Help", "&Visit Us Online", "-", "Check for Software &Update", "-",
                                 "&About Software"}));
    EXPECT_FALSE(window->helpMenus.makeMoney->isEnabled());
}

TEST_F(ManualReading, OffersTheBacksTheOptionsAllow) {
    // Expected shown backs: all 78 with no option, 22 with major only, 56 with minor only.
    // Reversal does not change the count.
    const struct {
        Options options;
        int shown;
    } cases[] = {
        {{false, false, false}, 78},
        {{false, true, false}, 22},
        {{true, false, true}, 56},
        {{true, true, false}, 22},  // both set: the Major Arcana win
    };
    // Each round opens, checks and unloads its own window.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        // A recorder per round, so one round's quit requests are kept apart from the next.
        QuitRecorder round;
        frmManual* window = Open(0, c.options);
        ASSERT_NE(window, nullptr);
        // Backs beyond the shown count must be both hidden and disabled. ASSERT stops at the first
        // mismatch so one wrong layout does not flood the output.
        for (int k = 0; k < frmManual::kBackCount; ++k) {
            const QLabel* back = window->p[static_cast<std::size_t>(k)];
            ASSERT_EQ(back->isVisible(), k < c.shown) << k;
            ASSERT_EQ(back->isEnabled(), k < c.shown) << k;
        }
        // Closes the window before the next option set opens another.
        UnloadAll();
    }
}

TEST_F(ManualReading, LaysTheBacksOutInThirteenColumns) {
    frmManual* window = Open(0);
    const QLabel* first = window->p[0];
    const QLabel* last = window->p[77];
    // The first back sits at 90, 180 twips and measures 350 by 600. Columns step 375 twips and
    // rows step 630 (810 - 180).
    EXPECT_EQ(first->geometry(), platform::TwipsRect(90, 180, 350, 600));
    EXPECT_EQ(window->p[12]->pos(), platform::TwipsRect(90 + 375 * 12, 180, 350, 600).topLeft());
    EXPECT_EQ(window->p[13]->pos(), platform::TwipsRect(90, 810, 350, 600).topLeft());
    // Back 77 is row 5, column 12 (77 = 5 * 13 + 12): left 90 + 375 * 12 = 4590, top 180 + 630 * 5
    // = 3330.
    EXPECT_EQ(last->pos(), platform::TwipsRect(4590, 3330, 350, 600).topLeft());
    EXPECT_FALSE(first->pixmap().isNull());
}

TEST_F(ManualReading, ShowsTheSpreadsDiagramOrNothingWhenItIsMissing) {
    // A diagram named for index 3 is written to the program folder's pic folder before the window
    // opens.
    QImage diagram(120, 200, QImage::Format_RGB32);
    diagram.fill(Qt::darkGreen);
    ASSERT_TRUE(diagram.save(temp.path() + QStringLiteral("/program/pic/c3.jpg")));
    frmManual* window = Open(3);
    EXPECT_EQ(window->picManual->pixmap().size(), QSize(120, 200));
    UnloadAll();
    window = Open(4);
    // No diagram file was written for spread 4, so the picture stays empty rather than showing the
    // other spread's diagram.
    EXPECT_TRUE(window->picManual->pixmap().isNull());
}

// -- Hints and picks ------------------------------------------------------------------------

// What the hint box showed before every pick and after every dealt card of one reading.
struct HintsSeen {
    // One entry per position, including the last, read before its pick.
    QStringList beforePick;            // before the pick of position k
    // Keyed by dealt position. Later readings overwrite earlier ones, so each value is the last
    // one seen before the next card was dealt.
    std::map<int, QString> afterDeal;  // after dealt position k
    QString report;
};

// What the hint box shows after dealt position k: a text of its own, the hint that stood
// before the next position was picked, or the text it had.
struct After {
    // Text replaces the expectation, NextHint takes the hint that stood before position k+1 was
    // picked, and Kept leaves the previous expectation.
    enum Kind { Text, NextHint, Kept } kind;
    const char* text = "";
};
// Shared kinds for the kDealHints rows, in which only Text entries carry a string.
const After kNext{After::NextHint};
const After kKept{After::Kept};
After Says(const char* text) { return {After::Text, text}; }

// By spread list index, after positions 0, 1, 2, ...
const std::vector<After> kDealHints[kSpreadCount] = {
    {Says("Card 2\r\n\r\nThe Crossing"), Says("Card 3: The Root"), Says("Card 4: The Past"), Says("Card 5: The Crown"),
     Says("Card 6: The Future"), Says("Card 7: The Questioner"), Says("Card 8: The House"),
     Says("Card 9: The Inside\r\nCard 10: The Outcome"), Says("Card 9: The Inside\r\nCard 10: The Outcome"), kKept},
    {kKept},
    {kNext, kKept},
    {kNext, kNext, kKept},
    {kNext, kNext, kNext, kNext, kKept},
    {kNext, kNext, kNext, kNext, kKept},
    {kNext, kNext, kNext, kNext, kNext, kNext, kKept},
    {kNext, kNext, kNext, kNext, kNext, kNext, kNext, kKept},
    {Says("Card 2 represents your partner's view towards you."),
     Says("Card 3 reflects you expressions, feelings, desires and sentiments."),
     Says("Card 4 represents your partner's expressions and sentiments."),
     Says("Card 5 represents your unconscious expressions."),
     Says("Card 6 represents your partner's unconscious expressions."),
     Says("Card 7 represents your inner desires and needs."),
     Says("Card 8 represents your partner's inner desires and needs."),
     Says("Card 9 tells you about ways of improving your relationship with your partner."),
     Says("Card 10 tells the ways your partner can improve your relationship."), kKept},
    {Says("Card 2 represents the past"),      Says("Card 3 represents the past"),
     Says("Card 4 represents the past"),      Says("Card 5 represents the past"),
     Says("Card 6 represents the past"),      Says("Card 7 represents the past"),
     Says("Card 8 represents the present"),   Says("Card 9 represents the present"),
     Says("Card 10 represents the present"),  Says("Card 11 represents the present"),
     Says("Card 12 represents the present"),  Says("Card 13 represents the present"),
     Says("Card 14 represents the present"),  Says("Card 15 reflects the future"),
     Says("Card 16 reflects the future"),     Says("Card 17 reflects the future"),
     Says("Card 18 reflects the future"),     Says("Card 19 reflects the future"),
     Says("Card 20 reflects the future"),     Says("Card 21 reflects the future"),
     Says("")},
    {Says("Card 2 is Related to Taurus which represents your financial and business matters."),
     Says("Card 3 is Related to Gemini which represents communication and education."),
     Says("Card 4 is Related to Cancer which represents home, family and childhood concerns."),
     Says("Card 5 is Related to Leo which represents the pleasures and leisure of life."),
     Says("Card 6 is Related to Virgo which represents work and responsibility."),
     Says("Card 7 is Related to Libra which represents close partnership and love."),
     Says("Card 8 is Related to Scorpio which reveals all your hidden influences and desires."),
     Says("Card 9 is Related to Sagittarius which represents you intimacy in religion and philosophy."),
     Says("Card 10 is Related to Capricorn which represents your career and ambition."),
     Says("Card 11 is Related to Aquarius which represents your social life and acquaintances."),
     Says("Card 12 is Related to Pisces which represents your strengths and weaknesses."), kKept},
    {Says("Card 2 - Right temple: Reveals the basic emotions, feelings and intuitions."),
     Says("Card 3 - Left temple: Reveals the level of practicality and rationality."),
     Says("Card 4 - Right shoulder: Reveals our natural ability and common sense."),
     Says("Card 5 - Left shoulder: Reveals our learning skills and our capacity to take up things."),
     Says("Card 6 - Heart/ centre position: Related to how we tackle our emotions."),
     Says("Card 7 - Right hip: Relates to our destiny - the path which we choose."),
     Says("Card 8 - Left hip: Reveals our energy level."),
     Says("Card 9 - Groin: Reveals the level of sexuality and sensuality."),
     Says("Card 10 - feet: Reveals our basic nature."), kKept},
    {Says(""), Says(""), Says(""), Says(""), Says(""), Says(""), Says(""), Says(""), kKept},
};

class ManualHints : public ManualReading {
protected:
    // Picks one back per position of the spread and deals, reading the hint box before every
    // pick and, while the deal lets events run before each draw, after every dealt card.
    HintsSeen PickAndDeal(int spreadIndex, int positions) {
        // A fresh window for each spread, opened as the selection window leaves it.
        HintsSeen seen;
        frmManual* window = Open(spreadIndex);
        QPointer<frmManual> watch(window);
        // Reads the hint box before every pick, but makes every pick except the last, which is
        // held back so a watcher can be installed first.
        for (int k = 0; k < positions; ++k) {
            seen.beforePick << HintBox(window);
            // The last pick starts the deal, so it waits until the watcher below is running.
            if (k < positions - 1) Pick(window, k);
        }
        // Runs while the deal processes events between draws. It returns false once the window has
        // been destroyed.
        WhileEventsRun during([&] {
            if (!watch) return false;
            const int dealt = static_cast<int>(Drawn().size());
            // Drawn() grows as cards are dealt, so its size minus one is the position just dealt.
            if (watch->isDealing() && dealt > 0) seen.afterDeal[dealt - 1] = HintBox(watch);
            return true;
        });
        // This pick deals every card, and the window may close before it returns.
        Pick(window, positions - 1);
        // Records the final hint only if the window still exists.
        if (watch) seen.afterDeal[positions - 1] = HintBox(watch);
        // Taken before UnloadAll, so the report is read while the reading still stands.
        seen.report = Report();
        UnloadAll();
        return seen;
    }
};

TEST_F(ManualHints, TheHintBeforeEveryPickOfEverySpread) {
    // Walks every spread in list order, one full reading each.
    for (int spread = 0; spread < kSpreadCount; ++spread) {
        const SpreadTexts& texts = kSpreadTexts[static_cast<std::size_t>(spread)];
        SCOPED_TRACE(texts.spread);
        const int n = static_cast<int>(texts.positions.size());
        const HintsSeen seen = PickAndDeal(spread, n);
        ASSERT_EQ(seen.beforePick.size(), n);
        for (int k = 0; k < n; ++k) {
            const QString& hint = seen.beforePick[k];
            // HintFits is given LF as the separator between title and meaning, matching the hint
            // box.
            EXPECT_TRUE(HintFits(hint, texts, k, QStringLiteral("\n"))) << k << ": " << hint.toStdString();
            // The report writes the position as the hint showed it.
            QString written = hint;
            // The report holds the same text, with CRLF where the box shows LF.
            EXPECT_TRUE(seen.report.contains(written.replace(QLatin1Char('\n'), QStringLiteral("\r\n")))) << k;
        }
    }
}

TEST_F(ManualHints, TheHintAfterEveryDealtCardOfEverySpread) {
    for (int spread = 0; spread < kSpreadCount; ++spread) {
        const std::vector<After>& table = kDealHints[spread];
        SCOPED_TRACE(kSpreadTexts[static_cast<std::size_t>(spread)].spread);
        // The kDealHints row has one entry per position of the spread.
        const int n = static_cast<int>(table.size());
        const HintsSeen seen = PickAndDeal(spread, n);
        // The expectation starts from the hint that stood before the last pick. For example, a Two
        // Cards row {kNext, kKept} expects that hint after both cards, and One Card's {kKept}
        // expects the hint before its only pick.
        QString expected = seen.beforePick.value(n - 1);
        for (int k = 0; k < n; ++k) {
            const After& after = table[static_cast<std::size_t>(k)];
            // Table strings use CRLF, and the box shows LF.
            if (after.kind == After::Text) expected = Plain(QString::fromLatin1(after.text));
            // value() yields an empty string for the last position, where there is no next hint.
            if (after.kind == After::NextHint) expected = seen.beforePick.value(k + 1);
            // Every position must have had its hint read while the deal ran.
            ASSERT_EQ(seen.afterDeal.count(k), 1u) << k;
            EXPECT_EQ(seen.afterDeal.at(k), expected) << k;
        }
    }
}

TEST_F(ManualReading, SameLineHintsShowTitleAndMeaningOnOneLine) {
    frmManual* window = Open(1);
    // One Card's only position is same-line, so the box shows title and meaning on one line.
    EXPECT_EQ(HintBox(window),
              QStringLiteral("Card 1:  This represents the most important factor that affects the issue in hand."));
    UnloadAll();
    window = Open(4);
    // After two Line Spread picks, the box shows the hint for position 3.
    Pick(window, 0);
    Pick(window, 1);
    EXPECT_EQ(HintBox(window), QStringLiteral("Card 3 - This card represents the present."));
}

TEST_F(ManualReading, ShowCardInfoLeavesTheBoxForAnythingButAPosition) {
    frmManual* window = Open(0);
    const QString before = HintBox(window);
    // None of these is a position of the ten-card spread: 10 is past the end, and the rest are
    // negative, fractional, not a number, or empty.
    for (const char* text : {"10", "-1", "1.5", "x", ""}) {
        window->ShowCardInfo(QString::fromLatin1(text));
        EXPECT_EQ(HintBox(window), before) << text;
    }
    // Showing the same position twice replaces the box's text instead of appending to it.
    window->ShowCardInfo(QStringLiteral("3"));
    window->ShowCardInfo(QStringLiteral("3"));
    EXPECT_EQ(HintBox(window), Hint("Celtic Cross", 3));  // nothing accumulates
}

TEST_F(ManualReading, AnUnknownSpreadNameLeavesTheHintBoxEmpty) {
    // Neither the lowercase selection name nor the state name with a trailing blank matches a
    // spread exactly.
    Selection().card = QStringLiteral("celtic cross");
    Selection().MaxCardInSet = 0;
    ReadingState& state = State();
    // Index 0 is the Celtic Cross, but the name has a trailing blank and matches no spread.
    state.reading.strSpreadName = QStringLiteral("Celtic Cross ");
    state.reading.lngSpreadIndex = 0;
    ShowManualWindow();
    frmManual* window = platform::Peek<frmManual>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(HintBox(window), QString());
    Pick(window, 0);
    EXPECT_EQ(HintBox(window), QString());
}

TEST_F(ManualReading, APickedBackDisappearsAndCannotBePickedAgain) {
    frmManual* window = Open(0);
    // The picked back hides and can no longer be clicked.
    Pick(window, 7);
    EXPECT_FALSE(window->p[7]->isVisible());
    EXPECT_FALSE(window->p[7]->isEnabled());
    // A direct call on a picked back does not count again.
    window->p_Click(7);
    EXPECT_EQ(window->pickCount(), 1);
    EXPECT_TRUE(window->p[8]->isVisible());
    // Indexes outside 0 to 77 are ignored.
    window->p_Click(78);
    window->p_Click(-1);
    EXPECT_EQ(window->pickCount(), 1);
}

// -- The deal -------------------------------------------------------------------------------

TEST_F(ManualReading, OneCardDealsOnTheFirstPickAndReportsOneCard) {
    frmManual* window = Open(1);
    QPointer<frmManual> watch(window);
    const QString hintBefore = HintBox(window);
    // One Card has a single position, so its first pick deals and closes the window.
    Pick(window, 30);

    // The deal records exactly one pause, of 3000 ms.
    EXPECT_EQ(pauses.pauses(), std::vector<int>({3000}));
    EXPECT_EQ(platform::Peek<frmManual>(), nullptr);
    ASSERT_EQ(Drawn().size(), 1u);
    EXPECT_TRUE(Reversed().empty());
    EXPECT_EQ(Sections("One Card"), 1);
    EXPECT_TRUE(Report().contains(CardById(Drawn()[0])->strTitle));
    // After the deal, the report's caret stands at the start of the text.
    EXPECT_EQ(ReportBox().SelStart(), 0);
    EXPECT_FALSE(ExitScreenShown());
    ASSERT_NE(platform::Peek<frmMDI>(), nullptr);
    EXPECT_TRUE(platform::Peek<frmMDI>()->isVisible());
    // Checked only if the window outlived the deal.
    if (watch) EXPECT_EQ(HintBox(watch), hintBefore);  // One Card never writes a deal hint

    ASSERT_NE(Table(), nullptr);
    // Box 0 of the card table holds the single dealt card.
    const CardBox* box = Table()->p(0);
    EXPECT_TRUE(box->isVisible());
    EXPECT_TRUE(Table()->lbl(0)->isVisible());
    // The One Card corner is 5000, 2500 twips, converted to pixels.
    EXPECT_EQ(box->pos(), QPoint(platform::TwipsToPixels(5000), platform::TwipsToPixels(2500)));
    EXPECT_TRUE(box->holdsCardFace());
    // All other boxes of the table stay hidden.
    for (int k = 1; k < frmAuto::kBoxCount; ++k) EXPECT_FALSE(Table()->p(k)->isVisible()) << k;
}

TEST_F(ManualReading, ReportReadsHeaderThenOneSectionPerPositionThenTheClosingLine) {
    frmManual* window = Open(3);
    PickAll(window, 3);
    const QString text = Report();
    EXPECT_TRUE(text.startsWith(QStringLiteral("Corvantelle")));
    EXPECT_TRUE(text.contains(QStringLiteral("Spread Type - ")));
    // Searches forward from the previous card's title: each position text must follow it, and its
    // card's title must follow the position text.
    int from = 0;
    for (int k = 0; k < 3; ++k) {
        const QString position = *PositionHint(QStringLiteral("Three Cards"), k);
        // The dereference assumes Three Cards has a hint for positions 0 to 2.
        const int at = text.indexOf(position, from);
        ASSERT_GE(at, from) << k;
        const int title = text.indexOf(CardById(Drawn()[static_cast<std::size_t>(k)])->strTitle, at);
        ASSERT_GT(title, at) << k;
        from = title;
    }
    // The closing line comes after the last card's title.
    EXPECT_GT(text.indexOf(QStringLiteral("Thank You for using"), from), from);
    EXPECT_EQ(Sections("Three Cards"), 3);
}

TEST_F(ManualReading, CelticCrossDealsTenDistinctCardsWithTheCrossingCardAcross) {
    frmManual* window = Open(0);
    QPointer<frmManual> watch(window);
    PickAll(window, 10);

    ASSERT_EQ(Drawn().size(), 10u);
    // The set drops duplicates, so a size of 10 means no card was dealt twice.
    EXPECT_EQ(std::set<std::int32_t>(Drawn().begin(), Drawn().end()).size(), 10u);
    EXPECT_EQ(Sections("Celtic Cross"), 10);
    // After the last card, the box keeps the two final position titles.
    if (watch) EXPECT_EQ(HintBox(watch), QStringLiteral("Card 9: The Inside\nCard 10: The Outcome"));

    ASSERT_NE(Table(), nullptr);
    for (int k = 0; k < 10; ++k) {
        const Corner& corner = LayoutOf(QStringLiteral("Celtic Cross")).corners[static_cast<std::size_t>(k)];
        const CardBox* box = Table()->p(k);
        EXPECT_TRUE(box->isVisible()) << k;
        EXPECT_TRUE(Table()->lbl(k)->isVisible()) << k;
        EXPECT_EQ(box->pos(), QPoint(platform::TwipsToPixels(corner.left), platform::TwipsToPixels(corner.top))) << k;
    }
    const CardBox* crossing = Table()->p(1);
    // The crossing box is laid across, wider than it is tall, while box 0 stands upright.
    EXPECT_GT(crossing->width(), crossing->height());
    EXPECT_LT(Table()->p(0)->width(), Table()->p(0)->height());
    // Turned a quarter clockwise: the picture's white top-left corner now lies top right.
    const QImage shown = Shown(crossing);
    // Patches start 12 pixels from the far edges, so each 8-pixel patch sits 4 pixels inside the
    // picture.
    EXPECT_GT(Brightness(shown, shown.width() - 12, 4), 230);
    EXPECT_LT(Brightness(shown, 4, shown.height() - 12), 230);
}

TEST_F(ManualReading, MajorArcanaRomanyEndsWithTwentyOneDistinctMajorCards) {
    // Romany with Major Arcana only: 21 positions drawn from ids 0 to 21.
    frmManual* window = Open(9, {false, true, false});
    QPointer<frmManual> watch(window);
    PickAll(window, 21);
    ASSERT_EQ(Drawn().size(), 21u);
    EXPECT_EQ(std::set<std::int32_t>(Drawn().begin(), Drawn().end()).size(), 21u);
    // Major Arcana ids run from 0 to 21.
    for (std::int32_t id : Drawn()) EXPECT_LE(id, 21);
    EXPECT_EQ(Sections("The Romany/ Gypsy Spread"), 21);
    // Romany's last kDealHints entry is an empty text.
    if (watch) EXPECT_EQ(HintBox(watch), QString());  // emptied after the last card
}

TEST_F(ManualReading, NumerologyEmptiesTheHintBoxWhileDealing) {
    // Every Numerology deal entry is an empty text, so the box is empty once the deal ends.
    frmManual* window = Open(12);
    QPointer<frmManual> watch(window);
    PickAll(window, 9);
    ASSERT_TRUE(watch);
    // The window stays open after the deal, so it can be read.
    EXPECT_EQ(HintBox(watch), QString());
    EXPECT_EQ(Sections("Numerology Spread"), 9);
}

TEST_F(ManualReading, AFirstValueOfZeroDealsCardZero) {
    // Scripted values are handed out in order. The first, 0.0, deals the first card of the deck,
    // id 0.
    platform::ScriptedRandom random({0.0});
    frmManual* window = Open(1);
    Pick(window, 0);
    // No value remains for reversal, and with reversal off none is taken.
    ASSERT_EQ(Drawn(), CardArray({0}));
    EXPECT_TRUE(Report().contains(CardById(0)->strTitle + QStringLiteral("\r\n")));
}

TEST_F(ManualReading, ReversalFollowsTheDealsOwnRoundingOfHalves) {
    const struct {
        double value;
        bool reversed;
    } cases[] = {{0.25, false}, {0.125, true}};
    // The second scripted value decides the reversal: 0.25 leaves card 0 upright, and 0.125
    // reverses it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        QuitRecorder round;
        // Each round starts from an empty reading, so one round's cards are not carried into the
        // next.
        FreshState();
        // The first value deals card 0 and the second decides its reversal.
        platform::ScriptedRandom random({0.0, c.value});
        frmManual* window = Open(1, {false, false, true});
        Pick(window, 0);
        ASSERT_EQ(Drawn(), CardArray({0}));
        const QString title = CardById(0)->strTitle;
        EXPECT_EQ(Report().contains(ReversedTitle(*CardById(0))), c.reversed);
        EXPECT_TRUE(Report().contains(title));
        EXPECT_EQ(Reversed(), c.reversed ? CardArray({0}) : CardArray());
        // The white corner of the picture lies top left when upright, bottom right when reversed.
        const QImage shown = Shown(Table()->p(0));
        // The upright picture has its white corner top left. Reversed, the picture is turned half
        // a circle and that corner lies bottom right.
        EXPECT_EQ(Brightness(shown, 4, 4) > 230, !c.reversed);
        EXPECT_EQ(Brightness(shown, shown.width() - 12, shown.height() - 12) > 230, c.reversed);
        UnloadAll();
    }
}

TEST_F(ManualReading, AReversedCrossingCardLiesAcrossFromItsUprightPicture) {
    // The whole deck, from id 0 with 78 cards. The scripted values then run: card 10, 0.25 for its
    // reversal (upright), card 20, then 0.125 (reversed), with later draws taking whatever values
    // follow.
    const casting::CardPool deck{0, 78};
    // Card 1 upright, card 2 (the crossing card) reversed, the rest as the values fall.
    platform::ScriptedRandom random({ValueFor(10, deck), 0.25, ValueFor(20, deck), 0.125});
    frmManual* window = Open(0, {false, false, true});
    PickAll(window, 10);
    ASSERT_EQ(Drawn().size(), 10u);
    // Card 20 falls at position 2, the crossing card.
    EXPECT_EQ(Drawn()[1], 20);
    ASSERT_FALSE(Reversed().empty());
    EXPECT_EQ(Reversed()[0], 20);
    EXPECT_TRUE(Report().contains(ReversedTitle(*CardById(20))));
    const CardBox* crossing = Table()->p(1);
    EXPECT_GT(crossing->width(), crossing->height());
    const QImage shown = Shown(crossing);
    EXPECT_GT(Brightness(shown, shown.width() - 12, 4), 230);
}

TEST_F(ManualReading, WithoutReversalsNoValueIsSpentOnThem) {
    // Were a value taken for a reversal, the second and third cards would come from other values.
    const casting::CardPool deck{0, 78};
    // Only three values, one per card. With reversal off, no value must be spent between cards.
    platform::ScriptedRandom random({ValueFor(70, deck), ValueFor(1, deck), ValueFor(33, deck)});
    frmManual* window = Open(3);
    PickAll(window, 3);
    // The cards come out in exactly the scripted order.
    EXPECT_EQ(Drawn(), CardArray({70, 1, 33}));
    EXPECT_TRUE(Reversed().empty());
}

TEST_F(ManualReading, MinorArcanaDealsOnlyMinorCards) {
    frmManual* window = Open(10, {true, false, false});
    PickAll(window, 12);
    ASSERT_EQ(Drawn().size(), 12u);
    // With Minor Arcana only, every dealt id is 22 or above.
    for (std::int32_t id : Drawn()) EXPECT_GE(id, 22);
}

TEST_F(ManualReading, AMissingCardPictureShowsNoOtherCard) {
    const casting::CardPool deck{0, 78};
    // Only card 5's picture is removed from the "r" deck.
    QFile::remove(temp.path() + QStringLiteral("/program/cards/r5.jpg"));
    platform::ScriptedRandom random({ValueFor(4, deck), ValueFor(5, deck)});
    frmManual* window = Open(2);
    PickAll(window, 2);
    ASSERT_EQ(Drawn(), CardArray({4, 5}));
    EXPECT_TRUE(Table()->p(0)->holdsCardFace());
    // Box 1 is still shown for card 5, but without a card face, rather than showing some other
    // card's picture.
    EXPECT_FALSE(Table()->p(1)->holdsCardFace());
    EXPECT_TRUE(Table()->p(1)->isVisible());
    EXPECT_EQ(Sections("Two Cards"), 2);
}

// -- Input while the deal runs --------------------------------------------------------------

void PostClick(QWidget* widget) {
    // Posts a press and release at the widget's centre. Posted events wait in the queue until
    // events are processed, as they are during the deal's pause.
    const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
    const QPointF global = widget->mapToGlobal(at);
    // The press carries the left button down, and the release carries no button.
    QCoreApplication::postEvent(widget, new QMouseEvent(QEvent::MouseButtonPress, at, global, Qt::LeftButton,
                                                        Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(widget, new QMouseEvent(QEvent::MouseButtonRelease, at, global, Qt::LeftButton,
                                                        Qt::NoButton, Qt::NoModifier));
}

TEST_F(ManualReading, InputDuringTheDealChangesNothing) {
    frmManual* window = Open(9, {false, true, true});
    QPointer<frmManual> watch(window);
    // The callback runs while the deal is under way and sets barrage.fired when it does.
    DuringDeal barrage(window, [&] {
        // Queued input, as clicks made during the pause arrive.
        PostClick(window->p[21]);
        PostClick(window->cmdBack);
        PostClick(window->cmdCancel);
        QCoreApplication::postEvent(window, new QCloseEvent);
        // And the handlers reached directly.
        window->p_Click(20);
        window->p_Click(21);
        window->cmdBack->click();
        window->cmdCancel->click();
        window->mnuStart->trigger();
        window->mnuExit->trigger();
        window->helpMenus.visit->trigger();
        window->helpMenus.about->trigger();
        window->Label6_Click();
        window->close();
    });
    // The last pick starts the deal, which meets the queued input and the direct calls.
    PickAll(window, 21);
    // Delivers whatever posted input is still queued after the deal.
    WindowTest::Flush();

    EXPECT_TRUE(barrage.fired);
    ASSERT_EQ(Drawn().size(), 21u);
    EXPECT_EQ(std::set<std::int32_t>(Drawn().begin(), Drawn().end()).size(), 21u);
    EXPECT_EQ(Sections("The Romany/ Gypsy Spread"), 21);
    EXPECT_EQ(platform::Peek<frmManual>(), nullptr);
    // No querent window appeared, so "Back" did not run.
    EXPECT_EQ(platform::Peek<frmFront>(), nullptr);  // "Back" did not run
    EXPECT_FALSE(ExitScreenShown());
    EXPECT_TRUE(browser.opened().isEmpty());
    // Still only the one deal pause: none of the input started another.
    EXPECT_EQ(pauses.pauses(), std::vector<int>({3000}));
    ASSERT_NE(platform::Peek<frmMDI>(), nullptr);
    EXPECT_TRUE(platform::Peek<frmMDI>()->isVisible());
}

TEST_F(ManualReading, TheWaitPanelShowsFromTheLastPick) {
    frmManual* window = Open(2);
    bool panelShown = false;
    // Read during the deal, after the last pick.
    DuringDeal look(window, [&] { panelShown = window->picMessage->isVisible(); });
    PickAll(window, 2);
    EXPECT_TRUE(look.fired);
    // The wait panel, hidden on load, is shown during the deal.
    EXPECT_TRUE(panelShown);
}

// -- Ways out -------------------------------------------------------------------------------

TEST_F(ManualReading, BackAndStartAgainBringBackTheQuerentWindow) {
    // The Back button and "&Start Again" must behave the same way.
    const std::function<void(frmManual*)> ways[] = {
        [](frmManual* w) { w->cmdBack->click(); },
        [](frmManual* w) { w->mnuStart->trigger(); },
    };
    for (const auto& way : ways) {
        QuitRecorder round;
        ShowQuerentWindow();
        frmFront* front = platform::Peek<frmFront>();
        ASSERT_NE(front, nullptr);
        // A name typed before the querent window is hidden must still be there when it comes back.
        front->txtName->setText(QStringLiteral("Ada"));
        // Hidden, as it is while the manual window is in use.
        front->hide();
        frmManual* window = Open(0);
        Pick(window, 1);
        Pick(window, 2);
        way(window);
        WindowTest::Flush();
        EXPECT_EQ(platform::Peek<frmManual>(), nullptr);
        EXPECT_TRUE(front->isVisible());
        EXPECT_EQ(front->txtName->text(), QStringLiteral("Ada"));
        EXPECT_FALSE(ExitScreenShown());
        // The two picks made before leaving deal nothing.
        EXPECT_TRUE(Drawn().empty());
        UnloadAll();
    }
}

TEST_F(ManualReading, OpensWithTheFocusOnBackWhichEnterPresses) {
    ShowQuerentWindow();
    frmFront* front = platform::Peek<frmFront>();
    ASSERT_NE(front, nullptr);
    front->hide();
    frmManual* window = Open(0);
    // Focus is read only after the window has become active, since only then does it hold the
    // focus.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == window; }));
    // Names the focused widget by button text, by class name for any other widget, or "nothing".
    const auto focused = [] {
        const QWidget* widget = QApplication::focusWidget();
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) return button->text().toStdString();
        return std::string(widget ? widget->metaObject()->className() : "nothing");
    };
    EXPECT_EQ(focused(), "Back");

    // "Back" then "Exit" in the tab order.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // Tab moves from "Back" to "Exit" and Backtab returns.
    EXPECT_EQ(focused(), "Exit");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focused(), "Back");

    // Return on the focused "Back" acts as pressing it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    WindowTest::Flush();
    EXPECT_EQ(platform::Peek<frmManual>(), nullptr);
    EXPECT_TRUE(front->isVisible());
    EXPECT_FALSE(ExitScreenShown());
}

TEST_F(ManualReading, ExitFileExitAndTheCloseBoxShowTheExitScreen) {
    // All three ways out must show the exit screen.
    const std::function<void(frmManual*)> ways[] = {
        [](frmManual* w) { w->cmdCancel->click(); },
        [](frmManual* w) { w->mnuExit->trigger(); },
        [](frmManual* w) { w->close(); },
    };
    for (const auto& way : ways) {
        QuitRecorder round;
        frmManual* window = Open(0);
        Pick(window, 3);
        way(window);
        WindowTest::Flush();
        EXPECT_EQ(platform::Peek<frmManual>(), nullptr);
        EXPECT_TRUE(ExitScreenShown());
        EXPECT_EQ(platform::Peek<frmFront>(), nullptr);
        // The exit screen is shown, but no quit is recorded.
        EXPECT_EQ(round.ends(), 0);
        UnloadAll();
    }
}

TEST_F(ManualReading, MenusAndTheAdvertOpenTheMakersPages) {
    frmManual* window = Open(0);
    // Each use must open exactly one page: the fixed address with that page name appended.
    const struct {
        std::function<void()> use;
        const char* page;
    } cases[] = {
        {[&] { window->helpMenus.online->trigger(); }, "help-web-page"},
        {[&] { window->helpMenus.visit->trigger(); }, "home-page"},
        {[&] { window->helpMenus.update->trigger(); }, "download-web-page"},
        {[&] { window->helpMenus.donate->trigger(); }, "donate"},
        {[&] { window->mnuMakeMoney_Click(); }, "fully-branded"},
        {[&] { QTest::mouseClick(window->Label6, Qt::LeftButton); }, "home-page"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        browser.clear();
        c.use();
        // One page per use, since the browser record is cleared before each.
        ASSERT_EQ(browser.opened().size(), 1);
        EXPECT_EQ(browser.opened()[0], QStringLiteral("https://www.corvantelle.example/vezor-adarizu-dudiruvo/ssd.php?page=") +
                                           QString::fromLatin1(c.page));
    }
    // None of these closes the window.
    EXPECT_EQ(platform::Peek<frmManual>(), window);
}

TEST_F(ManualReading, AboutIsModalAndThePicksStay) {
    frmManual* window = Open(0);
    Pick(window, 0);
    Pick(window, 1);
    const QString hint = HintBox(window);
    QPointer<QWidget> modal;
    // Runs once the modal loop started by the trigger below is processing events. It records the
    // modal widget and closes it so that trigger returns.
    QTimer::singleShot(0, [&] {
        modal = QApplication::activeModalWidget();
        if (modal) modal->close();
    });
    // Returns only after the About dialog has closed.
    window->helpMenus.about->trigger();
    EXPECT_FALSE(modal.isNull());
    EXPECT_EQ(window->pickCount(), 2);
    EXPECT_EQ(HintBox(window), hint);
    EXPECT_FALSE(window->p[0]->isVisible());
    EXPECT_TRUE(window->p[2]->isVisible());
}

// -- Placing --------------------------------------------------------------------------------

TEST_F(ManualReading, PlacingBeyondTheSpreadOnlyShowsTheBoxWhereItStands) {
    frmManual* window = Open(0);
    const QString hint = HintBox(window);
    // Neither index names a box, so no card table is created.
    window->SetPicPlacement0(-1);
    window->SetPicPlacement0(21);
    // Peek returns null because no card table was shown.
    EXPECT_EQ(Table(), nullptr);  // an index that names no box touches nothing

    // Creates the card table with box 12 beyond the spread's ten positions.
    window->SetPicPlacement1(12);
    ASSERT_NE(Table(), nullptr);
    const QPoint before = Table()->p(12)->pos();
    // Box 12 is beyond the Celtic Cross, so it is only shown and enabled where it stands, and the
    // hint box keeps its text.
    window->SetPicPlacement0(12);
    EXPECT_FALSE(Table()->p(12)->isHidden());
    EXPECT_FALSE(Table()->lbl(12)->isHidden());
    EXPECT_TRUE(Table()->lbl(12)->isEnabled());
    EXPECT_EQ(Table()->p(12)->pos(), before);
    EXPECT_EQ(HintBox(window), hint);
}

TEST_F(ManualReading, PlacingTheCrossingCardTwiceTurnsItOnce) {
    frmManual* window = Open(0);
    // One drawn card is set directly, so a placement has a card to show.
    State().reading.arrDrawnCards = {40};
    window->SetPicPlacement0(1);
    ASSERT_NE(Table(), nullptr);
    const QSize once = Table()->p(1)->size();
    // A second placement of the crossing card must not turn it back upright or turn it further.
    window->SetPicPlacement0(1);
    EXPECT_EQ(Table()->p(1)->size(), once);
    EXPECT_GT(once.width(), once.height());
    EXPECT_EQ(Table()->p(1)->pos(), QPoint(platform::TwipsToPixels(2300), platform::TwipsToPixels(4200)));
    // Placing Card 2 shows the title of the next position, Card 3.
    EXPECT_EQ(HintBox(window), QStringLiteral("Card 3: The Root"));
}

// -- The whole road -------------------------------------------------------------------------

TEST_F(ManualReading, ManualFromTheSelectionWindowWorksForEverySpreadAndOptionSet) {
    // Six option sets. The set with both minor and major is left out because Major Arcana wins, as
    // OffersTheBacksTheOptionsAllow shows.
    const Options sets[] = {
        {false, false, false}, {true, false, false}, {false, true, false},
        {false, false, true},  {true, false, true},  {false, true, true},
    };
    for (int spread = 0; spread < kSpreadCount; ++spread) {
        for (const Options& options : sets) {
            SCOPED_TRACE(testing::Message() << SpreadName(spread) << " minor " << options.minor << " major "
                                            << options.major << " reverse " << options.reverse);
            QuitRecorder round;
            // Goes through the selection window itself, choosing the spread row and the three
            // check boxes before pressing Manual.
            ShowSelectionWindow();
            frmTarot* selection = platform::Peek<frmTarot>();
            ASSERT_NE(selection, nullptr);
            selection->lstOption->setCurrentRow(spread);
            selection->chkLA->setChecked(options.minor);
            selection->chkHA->setChecked(options.major);
            selection->chkRev->setChecked(options.reverse);
            // Pressing Manual closes the selection window and opens the manual window.
            selection->cmdManual->click();
            WindowTest::Flush();
            EXPECT_EQ(platform::Peek<frmTarot>(), nullptr);
            frmManual* window = platform::Peek<frmManual>();
            ASSERT_NE(window, nullptr);
            const int n = SpreadByIndex(spread)->lngCardCount;
            PickAll(window, n);
            WindowTest::Flush();

            EXPECT_EQ(platform::Peek<frmManual>(), nullptr);
            ASSERT_EQ(static_cast<int>(Drawn().size()), n);
            EXPECT_EQ(static_cast<int>(std::set<std::int32_t>(Drawn().begin(), Drawn().end()).size()), n);
            // The range of ids the options allow: pool.first up to pool.first + pool.size.
            const casting::CardPool pool = DealPool(options.major, options.minor);
            for (std::int32_t id : Drawn()) {
                EXPECT_GE(id, pool.first);
                EXPECT_LT(id, pool.first + pool.size);
            }
            // With reversal off, no card may be reversed. With it on, any count is allowed.
            if (!options.reverse) EXPECT_TRUE(Reversed().empty());
            EXPECT_EQ(Sections(SpreadName(spread)), n);
            ASSERT_NE(Table(), nullptr);
            const SpreadLayout& layout = kSpreadLayouts[static_cast<std::size_t>(spread)];
            ASSERT_EQ(static_cast<int>(layout.corners.size()), n);
            for (int k = 0; k < n; ++k) {
                const Corner& corner = layout.corners[static_cast<std::size_t>(k)];
                const CardBox* box = Table()->p(k);
                EXPECT_TRUE(box->isVisible()) << k;
                EXPECT_EQ(box->pos(), QPoint(platform::TwipsToPixels(corner.left), platform::TwipsToPixels(corner.top)))
                    << k;
                // A box is wider than tall exactly where the layout marks the corner as turned.
                EXPECT_EQ(box->width() > box->height(), corner.turned) << k;
            }
            EXPECT_FALSE(ExitScreenShown());
            UnloadAll();
        }
    }
}

TEST_F(ManualReading, ASavedManualReadingOpensAgainIdentically) {
    frmManual* window = Open(0, {false, false, true});
    PickAll(window, 10);
    const QString report = Report();
    const CardArray drawn = Drawn();
    const CardArray reversed = Reversed();
    std::vector<QPoint> places;
    for (int k = 0; k < 10; ++k) places.push_back(Table()->p(k)->pos());

    const QString file = temp.path() + QStringLiteral("/reading.trs");
    // The stubbed file dialog answers the next save with this path.
    dialogs.setNextFileName(file);
    platform::Peek<frmMDI>()->cmdSave->click();
    ASSERT_TRUE(QFile::exists(file));
    // Restarting closes the report window, leaving the querent window to open the file.
    platform::Peek<frmMDI>()->cmdRestart->click();
    WindowTest::Flush();
    ASSERT_EQ(platform::Peek<frmMDI>(), nullptr);

    frmFront* front = platform::Peek<frmFront>();
    ASSERT_NE(front, nullptr);
    dialogs.setNextFileName(file);
    front->cmdOpen->click();
    WindowTest::Flush();
    // Opening the file shows no message box.
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_EQ(Report(), report);
    ASSERT_NE(Table(), nullptr);
    for (int k = 0; k < 10; ++k) EXPECT_EQ(Table()->p(k)->pos(), places[static_cast<std::size_t>(k)]) << k;
    // The opened reading holds one element more than the cards drawn.
    EXPECT_EQ(State().opened.arrOpenedCards.size(), drawn.size() + 1);
}

}  // namespace
