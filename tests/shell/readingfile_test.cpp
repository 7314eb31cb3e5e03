// The reading file: its bytes, what the reader accepts and refuses, and the reading it keeps
// of the reading state.
#include "shell/readingfile.h"

#include "readingfilebytes.h"
#include "state/readingstate.h"

#include <gtest/gtest.h>

// The record's four fields are the spread name, deck letter, cards and reversed cards. Writing it
// must match kThreeCardsFile byte for byte, which fixes the writer's record order (s, d, then each
// c, then each r) and its CR LF line ends.
TEST(ReadingFile, WritesTheWorkedExampleByteForByte) {
    const ReadingRecord reading{QStringLiteral("Three Cards"), QStringLiteral("r"), {14, 3, 60}, {3}};
    EXPECT_EQ(WriteReadingFile(reading), kThreeCardsFile);
}

// Each of the three variants must read back to the same record: the stored file, the same bytes
// with bare LF ends, and a file whose last record r3 has no line end.
TEST(ReadingFile, ReadsTheWorkedExampleWithCrLfAndWithLfLineEnds) {
    QByteArray lfOnly = kThreeCardsFile;
    lfOnly.replace("\r\n", "\n");
    QByteArray noFinalLineEnd = kThreeCardsFile;
    // chop(2) removes only the final CR LF, so the reader must accept a last record that ends at
    // the end of the bytes.
    noFinalLineEnd.chop(2);
    for (const QByteArray& bytes : {kThreeCardsFile, lfOnly, noFinalLineEnd}) {
        const auto reading = ReadReadingFile(bytes);
        ASSERT_TRUE(reading.has_value());
        EXPECT_EQ(reading->strSpreadName, QStringLiteral("Three Cards"));
        EXPECT_EQ(reading->strDeckLetter, QStringLiteral("r"));
        EXPECT_EQ(reading->arrCards, (CardArray{14, 3, 60}));
        EXPECT_EQ(reading->arrReversed, (CardArray{3}));
    }
}

// Records can come in any order. The c records keep their own order (14, 3, 60) even with other
// records between them. The x record and the empty line are skipped rather than refused, and the
// deck letter comes from the single d record.
TEST(ReadingFile, TakesRecordsInAnyOrderAndSkipsLinesWithoutATag) {
    const QByteArray file = FileOf({"c14", "x-ignored", "r3", "dm", "c3", "", "sThree Cards", "c60"});
    const auto reading = ReadReadingFile(file);
    ASSERT_TRUE(reading.has_value());
    EXPECT_EQ(reading->strDeckLetter, QStringLiteral("m"));
    EXPECT_EQ(reading->arrCards, (CardArray{14, 3, 60}));
    EXPECT_EQ(reading->arrReversed, (CardArray{3}));
}

TEST(ReadingFile, RefusesEveryFileThatIsNotASoundReading) {
    // Appends shifted padding lines until the file is longer than kLongestReadingFile. The content
    // is still the sound example plus x lines, which the reader otherwise skips, so length is the
    // only fault.
    QByteArray huge = kThreeCardsFile;
    while (huge.size() <= kLongestReadingFile) huge += Shifted("xpadding padding padding padding") + "\r\n";
    // These are the example's records without the shift of 85 that FileOf and Shifted apply, so
    // the reader must refuse them.
    QByteArray plain = "sThree Cards\r\ndr\r\nc14\r\nc3\r\nc60\r\n";
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    // Each case differs from a sound Three Cards file by one fault. The spread name must match a
    // catalogue name exactly, including letter case and trailing blanks. There must be one s and
    // one d record, and the card count must be exactly three. Ids run only from 0 to 77 and are
    // written as bare digits.
    const Case cases[] = {
        {"empty", {}},
        {"unshifted text", plain},
        {"no spread record", FileOf({"dr", "c14", "c3", "c60"})},
        {"two spread records", FileOf({"sThree Cards", "sThree Cards", "dr", "c14", "c3", "c60"})},
        {"spread of no catalogue", FileOf({"sThree cards", "dr", "c14", "c3", "c60"})},
        {"spread name with a trailing blank", FileOf({"sThree Cards ", "dr", "c14", "c3", "c60"})},
        {"no deck record", FileOf({"sThree Cards", "c14", "c3", "c60"})},
        {"two deck records", FileOf({"sThree Cards", "dr", "dm", "c14", "c3", "c60"})},
        {"deck letter x", FileOf({"sThree Cards", "dx", "c14", "c3", "c60"})},
        {"deck letter R", FileOf({"sThree Cards", "dR", "c14", "c3", "c60"})},
        {"empty deck letter", FileOf({"sThree Cards", "d", "c14", "c3", "c60"})},
        {"too few cards", FileOf({"sThree Cards", "dr", "c14", "c3"})},
        {"too many cards", FileOf({"sThree Cards", "dr", "c14", "c3", "c60", "c61"})},
        {"no cards", FileOf({"sThree Cards", "dr"})},
        {"card id 78", FileOf({"sThree Cards", "dr", "c14", "c78", "c60"})},
        {"negative card id", FileOf({"sThree Cards", "dr", "c14", "c-3", "c60"})},
        {"card id with a sign", FileOf({"sThree Cards", "dr", "c14", "c+3", "c60"})},
        {"card id with letters", FileOf({"sThree Cards", "dr", "c14", "c3x", "c60"})},
        {"card id with a blank", FileOf({"sThree Cards", "dr", "c14", "c 3", "c60"})},
        {"empty card id", FileOf({"sThree Cards", "dr", "c14", "c", "c60"})},
        {"huge card id", FileOf({"sThree Cards", "dr", "c14", "c99999999999", "c60"})},
        {"reversed id 78", FileOf({"sThree Cards", "dr", "c14", "c3", "c60", "r78"})},
        {"reversed id garbage", FileOf({"sThree Cards", "dr", "c14", "c3", "c60", "rthree"})},
        {"too long to be a reading file", huge},
    };
    // The streamed text names the failing case, because every case is checked in the same loop.
    for (const Case& c : cases) {
        EXPECT_FALSE(ReadReadingFile(c.bytes).has_value()) << c.what;
    }
}

// In an automatic cast, arrDrawnCards carries one element more than the spread's cards.
// CurrentReading drops that last element, and in manual mode it keeps every element.
TEST(ReadingFile, CurrentReadingLeavesOutOnlyTheSpareOfAnAutomaticCast) {
    ReadingState state;
    state.reading.strSpreadName = QStringLiteral("Two Cards");
    state.reading.strDeckLetter = QStringLiteral("m");
    state.reading.arrDrawnCards = {7, 0, 0};  // automatic: two cards and the spare
    state.reading.arrReversedCards = {0};
    // From {7, 0, 0} only the final 0 is dropped, giving {7, 0}; the card 0 drawn second stays.
    EXPECT_EQ(CurrentReading(state).arrCards, (CardArray{7, 0}));
    EXPECT_EQ(CurrentReading(state).arrReversed, (CardArray{0}));

    state.reading.blnManualMode = true;
    state.reading.arrDrawnCards = {7, 0};  // manual: no spare
    EXPECT_EQ(CurrentReading(state).arrCards, (CardArray{7, 0}));
}

// The earlier choices (every option but blnMajorArcana set, manual mode on, deck r) are set so the
// test can show that PrepareReplay clears them.
TEST(ReadingFile, PrepareReplayFillsTheOpenedReadingAndClearsEarlierChoices) {
    ReadingState state;
    state.options = {true, false, true, true, true};
    state.reading.blnManualMode = true;
    state.reading.strDeckLetter = QStringLiteral("r");
    // PrepareReplay puts the spread name into opened, not into reading, while the deck letter goes
    // straight into reading.
    PrepareReplay(state, ReadingRecord{QStringLiteral("Three Cards"), QStringLiteral("m"), {14, 3, 60}, {}});

    EXPECT_EQ(state.opened.strOpenedSpreadName, QStringLiteral("Three Cards"));
    EXPECT_EQ(state.reading.strDeckLetter, QStringLiteral("m"));
    // A 0 is appended after the three opened cards, so {14, 3, 60} becomes {14, 3, 60, 0}, the
    // same shape as an automatic cast with its spare.
    EXPECT_EQ(state.opened.arrOpenedCards, (CardArray{14, 3, 60, 0}));
    EXPECT_TRUE(state.opened.arrOpenedReversed.empty());
    EXPECT_FALSE(state.options.blnMinorArcana || state.options.blnMajorArcana || state.options.blnAllowReverse ||
                 state.options.blnAutoCastPressed || state.options.blnManualPressed || state.reading.blnManualMode);
    EXPECT_TRUE(state.opened.blnReplayPending);

    // FinishReplay moves the opened spread name into reading and clears the pending flag.
    FinishReplay(state);
    EXPECT_FALSE(state.opened.blnReplayPending);
    EXPECT_EQ(state.reading.strSpreadName, QStringLiteral("Three Cards"));
    // Manual mode is now off, so CurrentReading treats the appended 0 as the spare and drops it,
    // giving back {14, 3, 60}.
    EXPECT_EQ(CurrentReading(state).arrCards, (CardArray{14, 3, 60}));
}
