/*
 * Works out what the manual reading window shows for each position: the position's hint before its
 * pick, the card dealt to it, and where it lies on the table with the hint-box text that follows.
 * Position hints come from the spread catalogue by name. Deal hints come from kDealHints by spread
 * list index, so that table must follow the spread list's order. DealNextCard appends every card
 * it deals to the reading's drawn list, and that list is what the next call checks the pool
 * against and passes to DrawUnused.
 */
#include "manual/placement.h"

#include "catalogue/cards.h"
#include "catalogue/spreads.h"
#include "platform/randomsource.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

namespace {

// How a spread's hint box reads after each dealt position.
enum class DealHintKind {
    None,           // never written
    NextPosition,   // the hint of the next position, as before its pick
    Texts,          // a text of its own per position
    Romany,         // "Card m represents the past/present", "Card m reflects the future"
    Emptied,        // emptied
};

struct DealHintRow {
    DealHintKind kind;
    // Cards dealt at the last position never read this list, because DealHint handles the last
    // position before looking at the kind; a list shorter than that leaves the later positions
    // unwritten.
    std::span<const char* const> texts;  // for Texts: after positions 0, 1, ...
    // Only the Romany row sets this; every other row leaves the box unchanged after its last
    // position.
    bool emptiedAfterLast;               // the hint box is emptied after the last position
};

// The last two entries are the same text, so the box does not change between those two deals.
constexpr const char* kCelticCross[] = {
    "Card 2\r\n\r\nThe Crossing",
    "Card 3: The Root",
    "Card 4: The Past",
    "Card 5: The Crown",
    "Card 6: The Future",
    "Card 7: The Questioner",
    "Card 8: The House",
    "Card 9: The Inside\r\nCard 10: The Outcome",
    "Card 9: The Inside\r\nCard 10: The Outcome",
};

constexpr const char* kRelationship[] = {
    "Card 2 represents your partner's view towards you.",
    "Card 3 reflects you expressions, feelings, desires and sentiments.",
    "Card 4 represents your partner's expressions and sentiments.",
    "Card 5 represents your unconscious expressions.",
    "Card 6 represents your partner's unconscious expressions.",
    "Card 7 represents your inner desires and needs.",
    "Card 8 represents your partner's inner desires and needs.",
    "Card 9 tells you about ways of improving your relationship with your partner.",
    "Card 10 tells the ways your partner can improve your relationship.",
};

constexpr const char* kZodiac[] = {
    "Card 2 is Related to Taurus which represents your financial and business matters.",
    "Card 3 is Related to Gemini which represents communication and education.",
    "Card 4 is Related to Cancer which represents home, family and childhood concerns.",
    "Card 5 is Related to Leo which represents the pleasures and leisure of life.",
    "Card 6 is Related to Virgo which represents work and responsibility.",
    "Card 7 is Related to Libra which represents close partnership and love.",
    "Card 8 is Related to Scorpio which reveals all your hidden influences and desires.",
    "Card 9 is Related to Sagittarius which represents you intimacy in religion and philosophy.",
    "Card 10 is Related to Capricorn which represents your career and ambition.",
    "Card 11 is Related to Aquarius which represents your social life and acquaintances.",
    "Card 12 is Related to Pisces which represents your strengths and weaknesses.",
};

constexpr const char* kTreeOfLife[] = {
    "Card 2 - Right temple: Reveals the basic emotions, feelings and intuitions.",
    "Card 3 - Left temple: Reveals the level of practicality and rationality.",
    "Card 4 - Right shoulder: Reveals our natural ability and common sense.",
    "Card 5 - Left shoulder: Reveals our learning skills and our capacity to take up things.",
    "Card 6 - Heart/ centre position: Related to how we tackle our emotions.",
    "Card 7 - Right hip: Relates to our destiny - the path which we choose.",
    "Card 8 - Left hip: Reveals our energy level.",
    "Card 9 - Groin: Reveals the level of sexuality and sensuality.",
    "Card 10 - feet: Reveals our basic nature.",
};

// By spread list index. Every row says nothing after the last position unless it is emptied.
const std::array<DealHintRow, kSpreadCount> kDealHints = {{
    {DealHintKind::Texts, kCelticCross, false},         // Celtic Cross
    {DealHintKind::None, {}, false},                    // One Card
    {DealHintKind::NextPosition, {}, false},            // Two Cards
    {DealHintKind::NextPosition, {}, false},            // Three Cards
    {DealHintKind::NextPosition, {}, false},            // The Line Spread
    {DealHintKind::NextPosition, {}, false},            // Eliphas Levy Wheel Spread(Hollin)
    {DealHintKind::NextPosition, {}, false},            // Seven Card Chakra Layout
    {DealHintKind::NextPosition, {}, false},            // Four Seasons Spread(Marvane/Oska)
    {DealHintKind::Texts, kRelationship, false},        // Relationship Spread
    {DealHintKind::Romany, {}, true},                   // The Romany/ Gypsy Spread
    {DealHintKind::Texts, kZodiac, false},              // Zodiac Spread
    {DealHintKind::Texts, kTreeOfLife, false},          // Tree of Life
    {DealHintKind::Emptied, {}, false},                 // Numerology Spread
}};

// The number is picIndex + 2, naming the position after the one just dealt. For example, picIndex
// 5 gives "Card 7 represents the past", picIndex 6 gives "Card 8 represents the present", and
// picIndex 13 or later reads the future.
QString RomanyHint(int picIndex) {
    const QString card = QStringLiteral("Card ") + QString::number(picIndex + 2);
    if (picIndex <= 5) return card + QStringLiteral(" represents the past");
    if (picIndex <= 12) return card + QStringLiteral(" represents the present");
    return card + QStringLiteral(" reflects the future");
}

}  // namespace

// Gives nothing for an unknown spread name or a position outside its list; otherwise the hint
// comes from the overload that takes the position itself.
std::optional<QString> PositionHint(const QString& spreadName, int position) {
    const TarotSpread* spread = SpreadByName(spreadName);
    if (!spread || position < 0 || position >= static_cast<int>(spread->arrPositions.size())) return std::nullopt;
    return PositionHint(spread->arrPositions[static_cast<std::size_t>(position)]);
}

std::optional<QString> PositionHintFor(const QString& spreadName, const QString& positionText) {
    bool ok = false;
    const double value = positionText.toDouble(&ok);
    // Only whole numbers from 0 to 1000 pass: "3" or "3.0" gives position 3, while "2.5" or "x"
    // gives nothing. The cap keeps the cast to int in range, and the spread then checks the
    // position.
    if (!ok || value != std::floor(value) || value < 0 || value > 1000) return std::nullopt;
    return PositionHint(spreadName, static_cast<int>(value));
}

int BacksShown(bool majorOnly, bool minorOnly) { return DealPool(majorOnly, minorOnly).size; }

// majorOnly wins when both flags are set.
casting::CardPool DealPool(bool majorOnly, bool minorOnly) {
    if (majorOnly) return casting::kMajorArcana.pool;
    if (minorOnly) return casting::kMinorArcana.pool;
    return casting::kWholeDeck.pool;
}

// The roll is scaled by 10, rounded half to even, and the card is reversed when the result is odd.
// For example, 0.14 gives 1.4, which rounds to 1 and reverses; 0.25 gives 2.5, which rounds to 2
// and stays upright; 0.75 gives 7.5, which rounds to 8 and stays upright.
bool DealReversal(double r) {
    const double x = r * 10.0;
    const double below = std::floor(x);
    const double fraction = x - below;
    double rounded = below;
    if (fraction > 0.5) {
        rounded = below + 1.0;
    } else if (fraction == 0.5) {
        rounded = std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
    }
    return std::fmod(rounded, 2.0) != 0.0;
}

std::optional<DealtCard> DealNextCard(TarotReading& reading, const DealOptions& options,
                                      const std::function<void()>& beforeAttempt) {
    platform::Randomize();
    const casting::CardPool pool = DealPool(options.majorOnly, options.minorOnly);

    // The loop below ends only while the pool still has a card that was not dealt.
    std::set<std::int32_t> dealtInPool;
    // Only ids in [first, first + size) count, and the set drops repeats, so cards from outside
    // the pool or listed twice cannot make the pool look used up.
    for (std::int32_t id : reading.arrDrawnCards) {
        if (id >= pool.first && id < pool.first + pool.size) dealtInPool.insert(id);
    }
    if (static_cast<std::int32_t>(dealtInPool.size()) >= pool.size) return std::nullopt;

    const std::int32_t candidate = casting::DrawUnused(pool, reading.arrDrawnCards, beforeAttempt);
    // The card is recorded whether or not it turns out reversed, so later calls skip it.
    reading.arrDrawnCards.push_back(candidate);

    bool reversed = false;
    // Without allowReverse no second random number is drawn and the reversed list is untouched.
    if (options.allowReverse) {
        reversed = DealReversal(platform::Rnd());
        if (reversed) reading.arrReversedCards.push_back(candidate);
    }
    return DealtCard{candidate, reversed};
}

// An empty optional leaves the hint box as it is, and an empty string empties it.
std::optional<QString> DealHint(int spreadIndex, int picIndex) {
    const TarotSpread* spread = SpreadByIndex(spreadIndex);
    // The range check guards the kDealHints index whatever SpreadByIndex accepts.
    if (!spread || spreadIndex < 0 || spreadIndex >= kSpreadCount) return std::nullopt;
    const int count = static_cast<int>(spread->arrPositions.size());
    if (picIndex < 0 || picIndex >= count) return std::nullopt;

    const DealHintRow& row = kDealHints[static_cast<std::size_t>(spreadIndex)];
    // The last position overrides every kind: the Romany spread empties the box, and the others
    // leave it unchanged.
    if (picIndex == count - 1) {
        return row.emptiedAfterLast ? std::optional<QString>(QString()) : std::nullopt;
    }
    switch (row.kind) {
    case DealHintKind::None:
        return std::nullopt;
    case DealHintKind::NextPosition:
        // Shows the hint of the position about to be picked, as the window showed before that
        // pick.
        return PositionHint(spread->strDisplayName, picIndex + 1);
    case DealHintKind::Texts:
        if (picIndex < static_cast<int>(row.texts.size())) {
            return QString::fromLatin1(row.texts[static_cast<std::size_t>(picIndex)]);
        }
        return std::nullopt;
    case DealHintKind::Romany:
        return RomanyHint(picIndex);
    case DealHintKind::Emptied:
        return QString();
    }
    return std::nullopt;
}

// Gives nothing for a bad spread or position index. Otherwise the step joins the position's left,
// top and turned values with the hint the box takes once the card is down.
std::optional<PlacementStep> PlacementOf(int spreadIndex, int picIndex) {
    const TarotSpread* spread = SpreadByIndex(spreadIndex);
    if (!spread || spreadIndex < 0 || spreadIndex >= kSpreadCount) return std::nullopt;
    if (picIndex < 0 || picIndex >= static_cast<int>(spread->arrPositions.size())) return std::nullopt;
    const SpreadPosition& position = spread->arrPositions[static_cast<std::size_t>(picIndex)];
    return PlacementStep{position.sngLeft, position.sngTop, position.blnTurned, DealHint(spreadIndex, picIndex)};
}
