/*
 * Checks the reading report written into a rich text box: the banner and spread header from
 * WriteReportHeader, the card sections and closing line from WriteCardReadings, and single
 * position texts from WritePositionText. Markup flattens the box's document into one string per
 * paragraph, marking alignment, bold and underline, and PlainText turns an expected markup list
 * back into the text the box should hold, so each expectation is checked both for formatting and
 * for plain text. The fixture resets the shared reading state and the position spread before every
 * test. WriteReading stores the spread name and manual flag in that state before writing, because
 * WriteCardReadings takes neither as an argument. HeaderBanner, CardLines and ClosingLines build
 * the expected paragraphs from the spread and card catalogues.
 */
#include "catalogue/report.h"

#include "catalogue/cards.h"
#include "catalogue/spreads.h"
#include "platform/richtextbox.h"

#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>

// The report is compared paragraph by paragraph in a small markup: "C|" starts a centred
// paragraph and "L|" a left one; **bold** and __underlined__ runs; {R} stands for the 512 blanks
// of a rule line.
namespace {
// The rule line as the report writes it, underlined. Markup swaps every copy for {R} and PlainText
// swaps it back, so expectations stay short.
const QString kRule(512, QLatin1Char(' '));
// Written into the banner as its own centred bold paragraph, followed by one space.
const QString kSite = QStringLiteral("https://www.corvantelle.example/");
// The bold first paragraph of every report.
const QString kBanner = QStringLiteral(
    "Corvantelle the most popular online discussion forum. A place to learn, to share and to make new friends.");
// The bold middle paragraph of ClosingLines, written after the last card section.
const QString kClosing = QStringLiteral(
    "Thank You for using CV Ruda Dored Ivadezo Radadudu. Come spend some time with us online at "
    "https://www.corvantelle.example/. The best online discussion forum for every esoteric.");

// Walks every block of the document in order and builds one string per block. Within a block, each
// fragment is a run of one character format. Its text is wrapped in ** when bold, and then in __
// when underlined, so a bold underlined run reads __**text**__. An empty paragraph yields just its
// prefix, for example "L|".
QStringList Markup(const QTextDocument& doc) {
    QStringList lines;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        // Tested with a bitwise and, so any alignment carrying the horizontal-centre bit counts as
        // centred. Right and justified paragraphs count as "L|".
        QString line = (b.blockFormat().alignment() & Qt::AlignHCenter) ? "C|" : "L|";
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            QString text = f.text();
            // Replaced before the marks are added, so an underlined rule comes out as __{R}__.
            text.replace(kRule, "{R}");
            const QTextCharFormat cf = f.charFormat();
            // Uses >= so that any weight heavier than bold is also marked.
            if (cf.fontWeight() >= QFont::Bold) text = "**" + text + "**";
            if (cf.fontUnderline()) text = "__" + text + "__";
            line += text;
        }
        lines << line;
    }
    return lines;
}

// Inverse of Markup for an expected list: drops the two-character alignment prefix, removes the
// marks, restores the rule, and joins paragraphs with CRLF. For example, {"L|**A**", "L|"} becomes
// "A\r\n".
QString PlainText(QStringList markup) {
    for (QString& line : markup) {
        // Every markup line starts with "C|" or "L|", so exactly two characters go.
        line.remove(0, 2);
        line.remove("**");
        line.remove("__");
        line.replace("{R}", kRule);
    }
    // No separator is added after the last paragraph, so a trailing empty paragraph is what gives
    // the text its final CRLF.
    return markup.join("\r\n");
}

QStringList HeaderBanner() {
    // A bold left banner, an empty paragraph, then "Visit ", the site followed by a space, and
    // "Now ", each as its own centred bold paragraph, closed by the underlined rule.
    return {"L|**" + kBanner + "**", "L|", "C|**Visit **", "C|**" + kSite + " **", "C|**Now **", "L|__{R}__"};
}

QString Bold(const QString& s) { return "**" + s + "**"; }

// One position of the card section: position text, the card, the rule line.
QStringList CardLines(const QString& spread, int k, int id, bool reversed) {
    // Both lookups are dereferenced unchecked: the spread must exist, k must be below its card
    // count, and id must name a card.
    const SpreadPosition& p = SpreadByName(spread)->arrPositions[k];
    const TarotCard& card = *CardById(id);
    QStringList lines;
    // For same-line positions, the bold title and the meaning share one paragraph; otherwise the
    // meaning follows the title in a paragraph of its own.
    if (p.blnSameLine) {
        lines << "L|" + Bold(p.strTitle) + p.strMeaning;
    } else {
        lines << "L|" + Bold(p.strTitle) << "L|" + p.strMeaning;
    }
    // After the position text come an empty paragraph, the bold card title (with " - Reversed"
    // appended when reversed), the reversed or upright reading to match, and the rule.
    lines << "L|" << "L|" + Bold(reversed ? card.strTitle + " - Reversed" : card.strTitle)
          << "L|" + (reversed ? card.strReversed : card.strUpright) << "L|__{R}__";
    return lines;
}

// An empty paragraph, the bold closing text, and a final empty paragraph where the caret is left.
QStringList ClosingLines() { return {"L|", "L|" + Bold(kClosing), "L|"}; }

class Report : public ::testing::Test {
protected:
    // The report writers read this global state, so clearing it keeps each test from seeing the
    // last one's reading or position spread.
    void SetUp() override {
        State() = ReadingState{};
        strPositionSpread().clear();
    }

    // As the card table's load and a cast write it.
    void WriteReading(const QString& spread, const CardArray& drawn, const CardArray& reversed, bool manual = false) {
        // WriteCardReadings looks the spread up through this name, not through the header's
        // argument.
        State().reading.strSpreadName = spread;
        State().reading.blnManualMode = manual;
        // Empties the box so that the header starts a fresh document.
        box.setText("");
        WriteReportHeader(box, spread);
        WriteCardReadings(box, drawn, reversed);
    }

    void ExpectReport(const QStringList& expected) {
        const QStringList actual = Markup(*box.document());
        // Runs to the longer list. QStringList::value returns an empty string past the end, so a
        // missing or extra paragraph shows as a mismatch with its 1-based number.
        for (int i = 0; i < std::max(expected.size(), actual.size()); ++i) {
            EXPECT_EQ(actual.value(i).toStdString(), expected.value(i).toStdString()) << "paragraph " << i + 1;
        }
        // The plain-text check also catches wrong paragraph separators, which Markup cannot see.
        EXPECT_EQ(box.Text(), PlainText(expected));
    }

    platform::RichTextBox box;
};
}  // namespace

TEST_F(Report, OneCardReading) {
    // An automatic cast carries one spare element after the dealt cards, so {9, 0} deals only card
    // 9 at the single position. No card is reversed.
    WriteReading("One Card", {9, 0}, {});

    // For One Card, the header runs: title, description, an empty paragraph, the rule, then an
    // empty paragraph before the first card. Its position text is same-line, with two blanks after
    // "Card 1:".
    ExpectReport(HeaderBanner() + QStringList{
        "L|**Spread Type - One Card**",
        "L|" + SpreadByName("One Card")->strDescription,
        "L|",
        "L|__{R}__",
        "L|",
        "L|**Card 1:  **This represents the most important factor that affects the issue in hand.",
        "L|",
        "L|**The Emperor**",
        "L|" + CardById(9)->strUpright,
        "L|__{R}__",
    } + ClosingLines());
    // After writing, the caret stands at the end with plain, left-aligned formatting, so text
    // typed next is neither bold nor underlined.
    EXPECT_EQ(box.SelStart(), box.Text().size());
    EXPECT_FALSE(box.SelBold());
    EXPECT_FALSE(box.SelUnderline());
    EXPECT_EQ(box.SelAlignment(), platform::kAlignLeft);
}

TEST_F(Report, CelticCrossReading) {
    // Ten positions plus the trailing spare element 0.
    const CardArray drawn = {0, 1, 22, 77, 21, 40, 15, 57, 76, 9, 0};
    // The reversed list holds card ids, not positions: ids 22 and 9 are drawn at positions 3 and
    // 10.
    WriteReading("Celtic Cross", drawn, {22, 9});

    QStringList expected = HeaderBanner() + QStringList{
        "L|**Spread Type - Celtic Cross Spread**",
        "L|" + SpreadByName("Celtic Cross")->strDescription,
        "L|__{R}__",
        "L|",
        "L|**Card 1: The Covering**",
        "L|This represents the overall events, situations or influences surrounding the present question.",
        "L|",
        "L|**Death**",
        "L|" + CardById(0)->strUpright,
        "L|__{R}__",
        "L|**Card 2: The Crossing**",
        "L|This represents the current problems, challenges and negative influences that the querent has to face.",
        "L|",
        "L|**The Hermit**",
        "L|" + CardById(1)->strUpright,
        "L|__{R}__",
    };
    // Positions 3 to 10 come from CardLines. A card is marked reversed exactly when its id is one
    // of the two reversed ids.
    for (int k = 2; k < 10; ++k) expected += CardLines("Celtic Cross", k, drawn[k], drawn[k] == 22 || drawn[k] == 9);
    expected += ClosingLines();
    ExpectReport(expected);
    EXPECT_TRUE(box.Text().contains("\r\n\r\nTwo of Cups - Reversed\r\n"));
    EXPECT_TRUE(box.Text().contains("\r\n\r\nThe Emperor - Reversed\r\n"));
    // WriteCardReadings leaves the position spread set to the spread it wrote.
    EXPECT_EQ(strPositionSpread(), "Celtic Cross");
}

TEST_F(Report, ManualDealWithoutTheSpareElementGivesTheSameReport) {
    // The automatic cast ends with the spare element 0, which the report must not show.
    WriteReading("Three Cards", {9, 40, 15, 0}, {});
    const QString automatic = box.Text();
    const QStringList automaticMarkup = Markup(*box.document());
    EXPECT_TRUE(automatic.contains("\r\n\r\nThe Emperor\r\n"));
    EXPECT_TRUE(automatic.contains("\r\n\r\nSix of Wands\r\n"));
    EXPECT_TRUE(automatic.contains("\r\n\r\nThe Magician\r\n"));
    EXPECT_FALSE(automatic.contains("\r\n\r\nDeath\r\n"));  // the spare element

    // A manual deal carries no spare element: the same three cards without it must give the
    // identical text and formatting.
    WriteReading("Three Cards", {9, 40, 15}, {}, /*manual=*/true);
    EXPECT_EQ(box.Text(), automatic);
    EXPECT_EQ(Markup(*box.document()), automaticMarkup);
}

TEST_F(Report, ReversedIsByIdAndDeathCanLieReversed) {
    // Card 0 fills both positions and is listed as reversed, so both sections read reversed. Id 33
    // is reversed but not drawn and changes nothing. The last 0 is the spare element.
    WriteReading("Three Cards", {0, 0, 5, 0}, {0, 33});
    ExpectReport(HeaderBanner() +
                 QStringList{"L|**Spread Type - Three Cards**", "L|" + SpreadByName("Three Cards")->strDescription, "L|",
                             "L|__{R}__", "L|"} +
                 CardLines("Three Cards", 0, 0, true) + CardLines("Three Cards", 1, 0, true) +
                 CardLines("Three Cards", 2, 5, false) + ClosingLines());
}

TEST_F(Report, UnknownSpreadNameWritesOnlyTheBanner) {
    // Lookup is exact: a number, an empty name, a trailing blank, or a change of case all find no
    // spread.
    for (const QString& name : {QStringLiteral("-1"), QString(), QStringLiteral("Celtic Cross "), QStringLiteral("celtic cross")}) {
        box.setText("");
        WriteReportHeader(box, name);
        // Only the banner, plus the empty paragraph where the caret stands.
        ExpectReport(HeaderBanner() + QStringList{"L|"});
    }
}

TEST_F(Report, HeaderFramesTheDescriptionBySpread) {
    // Each line is a markup paragraph expected after the banner.
    struct Case {
        const char* spread;
        QStringList lines;  // below the banner; D is the description
    };
    // The spreads frame their description differently. Two Cards puts an empty paragraph before
    // the rule. The Eliphas wheel puts one before the description. The last two show a header name
    // that differs from the list name.
    const Case cases[] = {
        {"Two Cards", {"L|**Spread Type - Two Cards**", "L|D", "L|", "L|__{R}__", "L|", "L|"}},
        {"Eliphas Levy Wheel Spread(Hollin)",
         {"L|**Spread Type - Eliphas Levy Wheel Spread(Hollin)**", "L|", "L|D", "L|__{R}__", "L|", "L|"}},
        {"Seven Card Chakra Layout", {"L|**Spread Type - Seven Card Chakra Spread**", "L|D", "L|__{R}__", "L|", "L|"}},
        {"Four Seasons Spread(Marvane/Oska)", {"L|**Spread Type - Four Seasons Spread**", "L|D", "L|__{R}__", "L|", "L|"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spread);
        box.setText("");
        WriteReportHeader(box, c.spread);
        QStringList expected = HeaderBanner();
        // Each line is taken by value, so replacing the D placeholder leaves the case table
        // untouched.
        for (QString line : c.lines) expected << line.replace("L|D", "L|" + SpreadByName(c.spread)->strDescription);
        ExpectReport(expected);
    }
}

TEST_F(Report, ASecondHeaderIsAppendedAtTheEndWhereverTheCaretStood) {
    // Called with no reading state, so only the header is written.
    WriteReportHeader(box, "Tree of Life");
    const QString once = box.Text();
    const QStringList onceMarkup = Markup(*box.document());
    // Moves the caret near the start. The second header must still land after everything already
    // written.
    box.setSelStart(3);
    WriteReportHeader(box, "Tree of Life");
    EXPECT_EQ(box.Text(), once + once);
    // The second banner begins in the empty paragraph the first header left.
    EXPECT_EQ(Markup(*box.document()), onceMarkup.mid(0, onceMarkup.size() - 1) + onceMarkup);
}

TEST_F(Report, CardSectionEdgeCases) {
    // Only the spare element of an automatic cast: the closing line alone.
    State().reading.strSpreadName = "Celtic Cross";
    // The only element is the spare one, so no card section is written and only the closing lines
    // appear.
    WriteCardReadings(box, {0}, {});
    EXPECT_EQ(Markup(*box.document()), ClosingLines());

    // An id outside the catalogue gets only its rule line.
    box.setText("");
    State().reading.strSpreadName = "Three Cards";
    // Id 78 lies outside the catalogue. Its position gets neither a position text nor a card, only
    // an empty paragraph and the rule.
    WriteCardReadings(box, {9, 40, 78, 0}, {});
    EXPECT_EQ(Markup(*box.document()),
              CardLines("Three Cards", 0, 9, false) + CardLines("Three Cards", 1, 40, false) +
                  (QStringList{"L|", "L|__{R}__"}) + ClosingLines());

    // Without a spread name the opened reading's spread names the position texts.
    box.setText("");
    // With no reading spread name, the opened reading's spread name is used instead.
    State().reading.strSpreadName.clear();
    State().opened.strOpenedSpreadName = "Celtic Cross";
    WriteCardReadings(box, {5, 0}, {});
    EXPECT_EQ(strPositionSpread(), "Celtic Cross");
    // The text starts with position 1's title and meaning because no header was written into the
    // box.
    EXPECT_TRUE(box.Text().startsWith("Card 1: The Covering\r\n"));

    // A name that is no spread: cards without position texts.
    box.setText("");
    // "-1" names no spread, so positions get no text. Card 5 is listed as reversed.
    State().reading.strSpreadName = "-1";
    WriteCardReadings(box, {5, 0}, {5});
    // Traced: two empty paragraphs, the reversed title, the reversed text, the rule, an empty
    // paragraph, the closing text, and a final empty paragraph.
    EXPECT_EQ(box.Text(), "\r\n\r\nTemperance - Reversed\r\n" + CardById(5)->strReversed + "\r\n" + kRule + "\r\n\r\n" +
                              kClosing + "\r\n");
}

TEST_F(Report, PositionTexts) {
    // Romany positions are not same-line, so "Card 8" and its meaning are two paragraphs.
    strPositionSpread() = "The Romany/ Gypsy Spread";
    WritePositionText(box, 7);
    EXPECT_EQ(Markup(*box.document()), (QStringList{"L|**Card 8**", "L|Represent the present."}));

    box.setText("");
    // Line Spread positions are same-line: the bold "Card 5 - " and the meaning share one
    // paragraph.
    strPositionSpread() = "The Line Spread";
    WritePositionText(box, 4);
    EXPECT_EQ(Markup(*box.document()), (QStringList{"L|**Card 5 - **This card represents the distant future."}));

    struct Nothing {
        const char* spread;
        int k;
    };
    // Each case writes nothing: an index one past the last position (One Card has one, Romany has
    // 21), a negative index, an inexact or empty name.
    for (const Nothing& n : {Nothing{"One Card", 1}, Nothing{"The Romany/ Gypsy Spread", 21}, Nothing{"Tree of Life", -1},
                             Nothing{"Celtic Cross ", 0}, Nothing{"CELTIC CROSS", 0}, Nothing{"", 0}}) {
        box.setText("");
        strPositionSpread() = n.spread;
        WritePositionText(box, n.k);
        EXPECT_EQ(box.Text(), "") << n.spread << n.k;
    }
}
