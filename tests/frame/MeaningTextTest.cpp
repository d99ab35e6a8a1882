/*
 * Checks the text that MeaningLines makes of a CMeaning record. Each row of a table changes a few
 * fields of a default record and gives the complete list of lines expected, so a missing, extra or
 * misplaced line fails as well as a wrong word. One loop runs all the rows.
 */
#include "frame/dialogs/MeaningText.h"

#include <gtest/gtest.h>

#include <functional>

#include "bidding/Meaning.h"

namespace {

using Lines = std::vector<std::string>;

struct LineCase {
  const char* what;
  // Receives a default record, so it sets just the fields under test; the others must add no line.
  std::function<void(CMeaning&)> set;
  Lines want;
};

// Ranges are {low, high}. The full span gives no line, a high end at the field's top gives "low+",
// and equal ends usually give one number. The top differs by field: 4 for aces, but 6 for
// keycards, so {2, 5} stays "2-5". Playing tricks are stored doubled: 15 is 7 1/2, and 26 is the
// top of 13.
const LineCase kCases[] = {
    {"the default record", [](CMeaning&) {}, {}},
    {"a void", [](CMeaning& m) { m.m_Length[CLUBS] = {0, 0}; }, {"0 Clubs"}},
    {"an open range", [](CMeaning& m) { m.m_Aces = {1, 4}; }, {"1+ Aces"}},
    {"a full span among restrictions", [](CMeaning& m) { m.m_Aces = {0, 4}; m.m_Kings = {2, 2}; }, {"2 Kings"}},
    {"keycards to the top", [](CMeaning& m) { m.m_Keycards = {2, 6}; }, {"2+ Keycards "}},
    {"keycards below the top", [](CMeaning& m) { m.m_Keycards = {2, 5}; }, {"2-5 Keycards "}},
    {"seven and a half tricks", [](CMeaning& m) { m.m_PTx2 = {15, 15}; }, {"7 1/2 Playing Tricks"}},
    {"eight or more tricks", [](CMeaning& m) { m.m_PTx2 = {16, 26}; }, {"8+ Playing Tricks"}},
    {"a half-trick range", [](CMeaning& m) { m.m_PTx2 = {13, 16}; }, {"6 1/2-8 Playing Tricks"}},
    {"one stopper grade", [](CMeaning& m) { m.m_Stoppers[CLUBS] = {2, 2}; }, {"Stoprs in Clubs: full-full"}},
    {"stoppers of any grade", [](CMeaning& m) { m.m_Stoppers[CLUBS] = {0, 3}; }, {}},
    {"spade stoppers", [](CMeaning& m) { m.m_Stoppers[SPADES] = {1, 3}; }, {"Stoprs in Spades: half-double"}},
    {"the diamond name cut for stoppers only",
     [](CMeaning& m) {
       m.m_Stoppers[DIAMONDS] = {2, 3};
       // Set after the stoppers, yet its line comes first: the output order does not follow the
       // assignments.
       m.m_Length[DIAMONDS] = {4, 13};
     },
     {"4+ Diamonds", "Stoprs in Diamon: full-double"}},
    {"flags held, denied and other non-zero values",
     [](CMeaning& m) {
       m.m_Ace[CLUBS] = -1;
       // A value other than 1 or -1 still reads as held.
       m.m_King[HEARTS] = 2;
       m.m_TrumpQueen = 1;
     },
     {"No Ace in Clubs", "King in Hearts", "Trump queen"}},
    {"lead wishes", [](CMeaning& m) { m.m_WantsLead[HEARTS] = 1; m.m_WantsLead[SPADES] = -1; },
     {"Wants a lead in Hearts", "Do not lead in Spades"}},
    {"notrump fit", [](CMeaning& m) { m.m_KeycardSuit = 4; }, {"Best known fit: Notrump"}},
    {"suits in order, length before ace within a suit",
     [](CMeaning& m) {
       // The ace is set first and the club length last, the reverse of the expected order.
       m.m_Ace[CLUBS] = 1;
       m.m_Length[DIAMONDS] = {4, 4};
       m.m_Length[CLUBS] = {3, 5};
     },
     {"3-5 Clubs", "Ace in Clubs", "4 Diamonds"}},
    {"suit points and honours",
     [](CMeaning& m) {
       // 10 is the most one suit can hold, 4 + 3 + 2 + 1, so the range is open.
       m.m_SuitHCP[SPADES] = {4, 10};
       m.m_Honours[SPADES] = {1, 3};
       m.m_FRC[SPADES] = 1;
       m.m_SRC[SPADES] = -1;
     },
     {"4+ HC Points in Spades", "Honors in Spades: 1-3", "1st Rnd Ctrl in Spades", "No 2nd Rnd Ctrl in Spades"}},
    {"the example of a balanced opening",
     [](CMeaning& m) {
       m.m_TP = {13, 15};
       m.m_HCP = {12, 14};
       m.m_Length[HEARTS] = {5, 13};
       // A low end of 0 is still written when the high end restricts.
       m.m_Length[SPADES] = {0, 3};
       m.m_Balanced = 1;
     },
     {"13-15 Total Points", "12-14 HC Points", "5+ Hearts", "0-3 Spades", "Shows a balanced hand"}},
    {"the trump honours and an unbalanced hand",
     [](CMeaning& m) {
       m.m_Trump23 = 1;
       m.m_Trump12 = -1;
       // Here -1 has its own sentence instead of a leading "No".
       m.m_Balanced = -1;
     },
     {"2 of the top 3 trump", "No 1 of the top 2 trump", "Shows an unbalanced hand"}},
    {"an inverted range is shown as it stands", [](CMeaning& m) { m.m_TP = {20, 15}; }, {"20-15 Total Points"}},
};

TEST(MeaningLines, OneLinePerRestrictionInTheFixedOrder) {
  for (const LineCase& c : kCases) {
    CMeaning m;
    c.set(m);
    // EXPECT lets the remaining rows run after a mismatch, and the label tells which row failed.
    EXPECT_EQ(MeaningLines(m), c.want) << c.what;
  }
}

}  // namespace
