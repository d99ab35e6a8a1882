/*
 * Pins down how a bidding card works as a set of rules: its constant tables, the default card,
 * refusals, the effect of a system, and the rules that carry one change on to other slots. A new
 * setting given to mSetConvention must be in range, have a row in ConventionPairTable and not be
 * barred by a lock; once it is stored, rules may force, lock or forbid values elsewhere. The
 * helpers translate names to numbers, turn a refusal into its text and list the slots in which two
 * cards differ. Order matters, since a change of system drops choices made before it.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "profile/BiddingConventionTables.h"
#include "profile/BiddingConventions.h"

namespace {

// A row of the expected default card, held by name so that a wrong slot or value can be read
// directly in the list.
struct NamedValue {
  const char* slot;
  const char* value;
};

// mFindSlot gives -1 for an unknown name. The failure is recorded here, because a -1 passed on
// would show up later as a refusal that seems unrelated.
int slotOf(const std::string& name) {
  const int s = sBiddingConventions::mFindSlot(name);
  if (s < 0) ADD_FAILURE() << "no slot " << name;
  return s;
}
int valueOf(const std::string& name) {
  const int v = sBiddingConventions::mFindValue(name);
  if (v < 0) ADD_FAILURE() << "no value " << name;
  return v;
}
int get(const sBiddingConventions& c, const std::string& slot) { return c.mGetSetting(slotOf(slot)); }
// at checks the index, so a slot holding a number beyond the names ends in an exception and not in
// a stray read.
std::string nameOfValue(int v) { return std::string(ConventionValueNames.at(v)); }
// Passes false as the last argument, the form for a request from outside: a change of system made
// this way resets the card. A refusal leaves as CConventionRefusal and fails a test that doesn't
// expect it.
void set(sBiddingConventions& c, const std::string& slot, const std::string& value) {
  c.mSetConvention(slotOf(slot), valueOf(value), false);
}

// Catches just CConventionRefusal, so another exception still fails the test. An accepted setting
// gives the empty string.
std::string refusalOf(sBiddingConventions& c, int slot, int value) {
  try {
    c.mSetConvention(slot, value, false);
  } catch (const CConventionRefusal& e) {
    return e.what();
  }
  return "";
}

// The slots whose value differs between two cards, as slot name -> value name of the second.
std::map<std::string, std::string> changedSlots(const sBiddingConventions& before, const sBiddingConventions& after) {
  // Compares settings and not locks: two cards with an empty result may still differ in what they
  // allow.
  std::map<std::string, std::string> out;
  for (int s = 0; s < kConventionSlotCount; ++s)
    if (before.mGetSetting(s) != after.mGetSetting(s))
      out[std::string(ConventionSlotNames[s])] = nameOfValue(after.mGetSetting(s));
  return out;
}

// Every slot with the value the card starts with, by name (the cue-bid response to an overcall
// ends elsewhere, see the test).
const NamedValue kDefaultCard[] = {
    {"BIDDING_SYSTEM", "STANDARD_AMERICAN"},
    {"TWO_LEVEL_OPENINGS", "STRONG_TWOS"},
    {"ONE_NT_OPENING_RANGE", "ONE_NT_16_18"},
    {"ALLOW_FIVE_FOUR_TWO_TWO_NT", "IS_OFF"},
    {"ALLOW_FIVE_CARD_MAJOR_1NT", "IS_ON"},
    {"RESPONSE_OF_2C_TO_1NT", "STAYMAN_CONVENTION"},
    {"SMOLEN", "IS_OFF"},
    {"JACOBY_TRANSFERS", "IS_OFF"},
    {"TEXAS_TRANSFERS", "IS_OFF"},
    {"ONE_NT_MINOR_RESPONSES", "NO_CONVENTION"},
    {"SYSTEMS_AFTER_1NT_OVERCALL", "IS_OFF"},
    {"LEBENSOHL_RESPONSES_TO_1NT", "IS_OFF"},
    {"DEFENSE_TO_1NT", "NATURAL_MEANING"},
    {"ONE_MAJOR_THREE_MAJOR", "STANDARD_RAISES"},
    {"SPLINTERS", "IS_OFF"},
    {"ONE_MAJOR_ONE_NOTRUMP", "NATURAL_MEANING"},
    {"TRUSCOTT_2NT_CONVENTION", "IS_OFF"},
    {"PREEMPTIVE_RERAISES", "IS_OFF"},
    {"GAME_TRIES", "NO_CONVENTION"},
    {"PASSED_HAND_RESPONSES", "NO_CONVENTION"},
    {"ONE_MINOR_THREE_MINOR", "STANDARD_RAISES"},
    {"AFTER_1X_1M_1NT", "NO_CONVENTION"},
    {"JUMP_SHIFTS", "STRONG_JUMP_SHIFTS"},
    {"RESPONSE_TO_STRONG_TWO_CLUBS", "NOT_APPLICABLE"},
    {"ARTIFICIAL_TWO_LEVEL_OPENINGS", "NOT_APPLICABLE"},
    {"WEAK_TWO_TWO_NOTRUMPS", "NOT_APPLICABLE"},
    {"LEBENSOHL_RESPONSES_TO_WEAK_TWO_DOUBLED", "IS_OFF"},
    {"TWO_NT_OPENING_RANGE", "TWO_NT_22_24"},
    {"RESPONSE_OF_3C_TO_2NT", "STAYMAN_CONVENTION"},
    {"THREE_NT_OPENING", "BALANCED_25_PLUS_HCP"},
    {"BLACKWOOD_TYPE", "STANDARD_BLACKWOOD"},
    {"KING_ASK", "STANDARD_KING_ASK"},
    {"DOPI_CONVENTION", "IS_OFF"},
    {"GSF_CONVENTION", "IS_OFF"},
    {"VOLUNTARY_CONVENTION", "IS_OFF"},
    {"CUEBIDS_CONVENTION", "IS_OFF"},
    {"MATHE_CONVENTION", "IS_OFF"},
    {"CAB_CONVENTION", "IS_OFF"},
    {"UNUSUAL_NT_CONVENTION", "IS_OFF"},
    {"MICHAELS_CONVENTION", "IS_OFF"},
    {"COMPREHENSIVE_TWO_SUITER_CONVENTION", "NO_CONVENTION"},
    {"DELAYED_TWO_SUITER", "NO_CONVENTION"},
    {"TWO_SUITER_DEFENSE", "NATURAL_MEANING"},
    {"OPPONENTS_SUIT_CUEBIDDING", "STRENGTH_SHOWING"},
    {"WEAK_JUMP_OVERCALLS", "IS_OFF"},
    {"SANDWICH_NOTRUMP", "IS_OFF"},
    {"NEGATIVE_DOUBLES", "IS_OFF"},
    {"NEGATIVE_DOUBLE_LIMIT", "NOT_APPLICABLE"},
    {"SUPPORT_DOUBLES", "IS_OFF"},
    {"RESPONSIVE_DOUBLES", "IS_OFF"},
    {"MAXIMAL_OVERCALL_DOUBLES", "IS_OFF"},
    {"GAMMA_TRUMP_ASK", "NOT_APPLICABLE"},
    {"EPSILON_CONTROL_ASK", "NOT_APPLICABLE"},
    {"FOUR_FOUR_FOUR_ONE", "NOT_APPLICABLE"},
    {"TRANSFER_STAYMAN", "NOT_APPLICABLE"},
    {"PRECISION_TWO_OVER_ONE", "NOT_APPLICABLE"},
    {"TAVIK", "NOT_APPLICABLE"},
    {"JACOBY_2NT_CONVENTION", "IS_OFF"},
    {"FOUR_CARD_OVERCALLS", "IS_OFF"},
    {"WEAK_TWO_LENGTH", "ALWAYS_SIX_CARDS"},
    {"MINOR_SUIT_OPENINGS", "BEST_MINOR"},
    {"PREEMPT_LENGTH", "ALWAYS_SEVEN_CARDS"},
    {"NT_DEFENSE_IN_BALANCING_SEAT", "NOT_APPLICABLE"},
    {"ONE_MINOR_TWO_NOTRUMP", "NATURAL_MEANING"},
    {"WEAK_TWO_DENIES_FOUR_CARD_MAJOR", "IS_OFF"},
    {"TWO_SUITERS_WEAK_OR_STRONG", "IS_ON"},
    {"NOTRUMP_RUNOUTS", "NATURAL_MEANING"},
    {"FOURTH_SUIT_FORCING", "NATURAL_MEANING"},
    {"WALSH", "IS_OFF"},
    {"ARTIFICIAL_MINORS_AFTER_DOUBLE", "IS_OFF"},
    {"NAMYATS_BIDS", "IS_OFF"},
    {"LEAD_DIRECTING_DOUBLES", "IS_OFF"},
    {"ONE_NT_WITH_SIX_CARD_MINOR", "IS_OFF"},
    {"ONE_NT_WITH_STIFF_HONOR", "IS_OFF"},
    {"WOLFF_RELAY_BIDS", "IS_OFF"},
    {"THREE_LEVEL_MINOR_BIDS", "NO_CONVENTION"},
    {"THREE_LEVEL_MAJOR_BIDS", "NO_CONVENTION"},
    {"LEAPING_MICHAELS", "IS_OFF"},
    {"KOKISH", "NOT_APPLICABLE"},
    {"MCCABE", "NOT_APPLICABLE"},
    {"NEW_SUIT_RESPONSE_TO_OVERCALL", "NEW_SUIT_FORCING"},
    {"JUMP_SHIFT_RESPONSE_TO_OVERCALL", "WEAK_JUMP_SHIFTS"},
    {"JUMP_CUE_RESPONSE_TO_OVERCALL", "NO_CONVENTION"},
    {"CUE_BID_RESPONSE_TO_OVERCALL", "NO_CONVENTION"},
    {"SNAPDRAGON_DOUBLES", "IS_OFF"},
    {"GARBAGE_STAYMAN", "IS_OFF"},
    {"BART", "NOT_APPLICABLE"},
    {"ROSENKRANZ", "IS_OFF"},
    {"JACOBY_SUPER_ACCEPTS", "NOT_APPLICABLE"},
    {"POINT_COUNTING_METHOD", "SHORT_SUIT_POINT_COUNT"},
    {"JUMP_RAISE_RESPONSE_TO_OVERCALL", "JUMP_RAISE_INV"},
    {"TWO_NOTRUMP_THREE_SPADES_BIDS", "NATURAL_MEANING"},
    {"DELAYED_SPLINTERS", "IS_OFF"},
    {"INVITATIONAL_THREE_LEVEL_JUMPS", "NOT_APPLICABLE"},
    {"TAKEOUT_DOUBLES_LEVEL", "TAKEOUT_DOUBLE_LIMIT_3S"},
    {"INDIVIDUAL", "IS_OFF"},
    {"EKEG", "IS_OFF"},
    {"FORCE_MATCHPOINT_MODE", "IS_OFF"},
    {"HAND_HOG_MODE", "IS_OFF"},
    {"ROBO_VIVAZE_MAJOR_RAISES", "IS_OFF"},
    {"REVERSES", "NATURAL_MEANING"},
    {"PASSED_HAND_WEAK_JUMP_SHIFTS", "IS_ON"},
    {"GOREN", "IS_OFF"},
};

// The texts tell why a request failed: slot number out of range, value number out of range, pair
// locked or forbidden, pair absent from the table, or a name not found. They are compared in full,
// so a change of wording fails the tests.
const char* const kInvalidSlot = "Invalid Slot. Unable to perform to set convention.";
const char* const kInvalidValue = "Invalid Value. Unable to perform to set convention.";
const char* const kNotAllowed = "Slot/Value Pair not currently allowed. Unable to set convention.";
const char* const kNotFound = "Could not find Slot/Value Pair. Unable to set convention.";
const char* const kNameNotFound = "couldn't find either the slot or the value specified.";

}  // namespace

// ---------------------------------------------------------------------------------------------
// Constant tables

TEST(ConventionTables, NamesLookUpExactlyAndCaseSensitively) {
  struct Case {
    const char* name;
    int slot;
    int value;
  };
  // Slots and values are looked up apart, so a name can be found by one lookup and give -1 in the
  // other. The match covers the whole string: JUMP_SHIFTS is slot 22 while WEAK_JUMP_SHIFTS is
  // value 54, and a trailing space is enough to miss. The empty name is a real value with number
  // 163.
  const Case cases[] = {
      {"BIDDING_SYSTEM", 0, -1},
      {"bidding_system", -1, -1},
      {"TAVIK", 56, -1},
      {"GOREN", 102, -1},
      {"XYZ", -1, 154},
      {"", -1, 163},
      {"IGNORED", -1, 5},
      {"IS_OFF", -1, 0},
      {"GAZZILLI_AFTER_1S_P_1NT", -1, 162},
      {"BIDDING_SYSTEM ", -1, -1},
      {"WEAK_JUMP_SHIFTS", -1, 54},
      {"JUMP_SHIFTS", 22, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(sBiddingConventions::mFindSlot(c.name), c.slot) << '"' << c.name << '"';
    EXPECT_EQ(sBiddingConventions::mFindValue(c.name), c.value) << '"' << c.name << '"';
  }
}

// With a repeated pair or item number, a lookup in the table would depend on the order of the
// rows.
TEST(ConventionTables, PairTableHoldsEachPairAndItemOnce) {
  std::set<std::pair<int, int>> pairs;
  std::set<int> practice, page;
  for (int r = 0; r < kConventionPairCount; ++r) {
    const sConventionPair& p = ConventionPairTable[r];
    // insert reports false in second when the element was there already, which makes each
    // insertion its own duplicate check.
    EXPECT_TRUE(pairs.insert({p.m_slot, p.m_value}).second) << "row " << r;
    EXPECT_NE(p.m_value, 5) << "IGNORED is only a filler, row " << r;
    EXPECT_GE(p.m_value, 0);
    EXPECT_LT(p.m_value, kConventionValueCount);
    // Rows without a practice item share the marker kNoPracticeItem, which would count as a
    // duplicate if it were inserted.
    if (p.m_practiceItem != kNoPracticeItem) {
      EXPECT_TRUE(practice.insert(p.m_practiceItem).second) << "row " << r;
    }
    if (p.m_pageItem != kNoPageItem) {
      EXPECT_TRUE(page.insert(p.m_pageItem).second) << "row " << r;
    }
  }
  // Every default is one of its slot's legal values.
  for (int s = 0; s < kConventionSlotCount; ++s)
    EXPECT_TRUE(pairs.count({s, ConventionDefaults[s]})) << ConventionSlotNames[s];
  // Page items 116 and 119 have texts but no row.
  EXPECT_EQ(page.count(116), 0u);
  EXPECT_EQ(page.count(119), 0u);
  // Page items run from 0 to 140, which is 141 numbers; without 116 and 119 that leaves 139.
  EXPECT_EQ(page.size(), 139u);
  // Practice items have no such gap: the numbers 0 to 115 make 116.
  EXPECT_EQ(practice.size(), 116u);
}

// The table is sorted by slot except in two places, where whole blocks stand in another order. Row
// positions matter because the pair locks in m_aPairLocks are indexed by row, so the exceptions
// are fixed here by number.
TEST(ConventionTables, RowsAreGroupedBySlotWithTheTwoKnownSwaps) {
  struct Block {
    int firstRow, lastRow, slot;
  };
  // Row numbers are inclusive. The first swap puts slots 92 and 93 before 91, the second puts 96
  // before 95.
  const Block swapped[] = {{286, 287, 92}, {288, 290, 93}, {291, 293, 91}, {301, 302, 96}, {303, 304, 95}};
  for (const Block& b : swapped)
    for (int r = b.firstRow; r <= b.lastRow; ++r) EXPECT_EQ(ConventionPairTable[r].m_slot, b.slot) << "row " << r;
  // Outside the swapped blocks the slot never decreases from one row to the next.
  for (int r = 1; r < kConventionPairCount; ++r) {
    // These are borders of the swapped stretches. The slot drops at 291, from 93 to 91, and at
    // 303, from 96 to 95; row 288 needs no exception since 92 to 93 rises.
    if (r == 286 || r == 291 || r == 294 || r == 301 || r == 303 || r == 305) continue;
    EXPECT_GE(ConventionPairTable[r].m_slot, ConventionPairTable[r - 1].m_slot) << "row " << r;
  }
}

// ---------------------------------------------------------------------------------------------
// The default card

TEST(ConventionDefaultCard, TheSlotEnumNamesTheSlotOfItsName) {
  // The enum, the names and the defaults come from one table; the numbers are fixed identifiers.
  const struct {
    int slot;
    const char* name;
    int defaultValue;
  } fixed[] = {{ConvSlot::BIDDING_SYSTEM, "BIDDING_SYSTEM", ConvValue::STANDARD_AMERICAN},
               {ConvSlot::WEAK_TWO_LENGTH, "WEAK_TWO_LENGTH", ConventionDefaults[59]},
               {ConvSlot::POINT_COUNTING_METHOD, "POINT_COUNTING_METHOD", ConventionDefaults[89]},
               {ConvSlot::GOREN, "GOREN", ConvValue::IS_OFF}};
  // Plain numbers, since comparing the enum with the names table alone would not notice if both
  // shifted together.
  EXPECT_EQ(ConvSlot::WEAK_TWO_LENGTH, 59);
  EXPECT_EQ(ConvSlot::POINT_COUNTING_METHOD, 89);
  EXPECT_EQ(ConvSlot::GOREN, 102);
  for (const auto& f : fixed) {
    EXPECT_EQ(ConventionSlotNames[f.slot], f.name);
    EXPECT_EQ(ConventionDefaults[f.slot], f.defaultValue) << f.name;
  }
  // Going from number to name and back must return the same number, which also shows that no two
  // slots share a name.
  for (int s = 0; s < kConventionSlotCount; ++s)
    EXPECT_EQ(sBiddingConventions::mFindSlot(std::string(ConventionSlotNames[s])), s) << ConventionSlotNames[s];
}

TEST(ConventionDefaultCard, EverySlotHoldsItsDefault) {
  const sBiddingConventions c;
  EXPECT_EQ(c.m_status, 0);
  // An ASSERT, because the loop below indexes kDefaultCard by slot and would run past its end if
  // the list were shorter.
  ASSERT_EQ(std::size(kDefaultCard), size_t(kConventionSlotCount));
  for (int s = 0; s < kConventionSlotCount; ++s) {
    // The list has to be in slot order; this check exposes an entry in the wrong place, whose
    // value would be compared with another slot's.
    EXPECT_EQ(sBiddingConventions::mFindSlot(kDefaultCard[s].slot), s) << kDefaultCard[s].slot;
    // The default table is checked apart from the card, because rules can move a slot away from
    // its table value, as they do for slot 83.
    EXPECT_EQ(ConventionDefaults[s], valueOf(kDefaultCard[s].value)) << kDefaultCard[s].slot;
    // The response to an overcall's cue-bid ends at GENERIC_FORCE: its own default sets the
    // jump raise to JUMP_RAISE_INV, whose rule sets the cue-bid to GENERIC_FORCE.
    const std::string want = s == 83 ? "GENERIC_FORCE" : kDefaultCard[s].value;
    EXPECT_EQ(nameOfValue(c.mGetSetting(s)), want) << kDefaultCard[s].slot;
  }
}

TEST(ConventionDefaultCard, LocksAndForbiddenPairs) {
  const sBiddingConventions c;
  // A locked slot accepts no value but the one it holds. Apart from 27 and 91, which hold a 2NT
  // range and NATURAL_MEANING, the slots listed here hold NOT_APPLICABLE.
  const std::set<int> locked = {23, 24, 25, 27, 47, 51, 52, 53, 54, 55, 56, 62, 78, 79, 86, 88, 91, 93};
  // Single pairs that are barred while the rest of their slot may stay open. FLANNERY_CONVENTION
  // is barred in slot 24, which is locked as well, so it has to lose both bars before it can be
  // chosen.
  const std::set<std::pair<std::string, std::string>> forbidden = {
      {"AFTER_1X_1M_1NT", "CROWHURST"},
      {"ARTIFICIAL_TWO_LEVEL_OPENINGS", "FLANNERY_CONVENTION"},
      {"RESPONSE_OF_3C_TO_2NT", "NATURAL_MEANING"},
      {"COMPREHENSIVE_TWO_SUITER_CONVENTION", "LA_MAJEURE_TWO_SUITERS"},
      {"GARBAGE_STAYMAN", "NOT_APPLICABLE"},
      {"PASSED_HAND_WEAK_JUMP_SHIFTS", "NOT_APPLICABLE"},
  };
  for (int s = 0; s < kConventionSlotCount; ++s)
    EXPECT_EQ(c.mIsSlotLocked(s), locked.count(s) == 1) << ConventionSlotNames[s];
  for (int r = 0; r < kConventionPairCount; ++r) {
    const sConventionPair& p = ConventionPairTable[r];
    const std::pair<std::string, std::string> pair{std::string(ConventionSlotNames[p.m_slot]), nameOfValue(p.m_value)};
    // Two independent bars: a pair is allowed when its slot isn't locked and the pair itself isn't
    // forbidden.
    const bool want = !locked.count(p.m_slot) && !forbidden.count(pair);
    EXPECT_EQ(c.mIsPairAllowed(p.m_slot, p.m_value), want) << pair.first << "/" << pair.second;
    // Looks below the query at the lock lists: a locked slot leaves the lists of its pairs empty,
    // and an entry stands for a ban on that one pair.
    EXPECT_EQ(c.m_aPairLocks[r].empty(), !forbidden.count(pair)) << pair.first << "/" << pair.second;
  }
}

TEST(ConventionDefaultCard, ResetAfterChangesGivesTheNewCardAgain) {
  sBiddingConventions c;
  set(c, "BIDDING_SYSTEM", "LA_MAJEURE");
  set(c, "SMOLEN", "IS_ON");
  // Gives the reset a status other than the 0 of a new card to start from.
  c.m_status = 8;
  // The reset has to clear locks as well as values; leftovers of LA_MAJEURE would otherwise keep
  // slots such as THREE_NT_OPENING locked.
  c.mInitDefaults();
  EXPECT_TRUE(c == sBiddingConventions());
}

// ---------------------------------------------------------------------------------------------
// Refusals

TEST(ConventionRefusals, GiveTheirTextsAndChangeNothing) {
  struct Case {
    int slot;
    int value;
    const char* text;
  };
  const int weakTwos = valueOf("WEAK_TWOS");
  // Slots run from 0 to 102 and values from 0 to 163, so 103 and 164 are the first refused by
  // range. A pair within range must also have a row and be allowed: WEAK_TWOS is a valid value but
  // has no row for slot 0, while TWO_DIAMONDS_WAITING has a row for slot 23 and fails on the lock.
  const Case cases[] = {
      {-1, 0, kInvalidSlot},
      {103, 0, kInvalidSlot},
      {1, -1, kInvalidValue},
      {1, 164, kInvalidValue},
      {1, 163, kNotFound},  // the empty name passes the range test only
      {1, 5, kNotFound},    // IGNORED is in no row
      {1, 17, kNotFound},   // a 1NT range is no two-level opening
      {0, weakTwos, kNotFound},
      {23, valueOf("TWO_DIAMONDS_WAITING"), kNotAllowed},  // locked slot
      {24, valueOf("FLANNERY_CONVENTION"), kNotAllowed},   // forbidden pair
      {slotOf("AFTER_1X_1M_1NT"), valueOf("CROWHURST"), kNotAllowed},
  };
  for (const Case& k : cases) {
    sBiddingConventions c;
    const sBiddingConventions before = c;
    EXPECT_EQ(refusalOf(c, k.slot, k.value), k.text) << k.slot << "/" << k.value;
    // A refusal must come before anything is stored or a rule has run, or the card would be left
    // half changed.
    EXPECT_TRUE(c == before) << k.slot << "/" << k.value;
  }
}

// Asking for the current value returns true without regard to table rows and locks, so code that
// writes a setting back unchanged need not ask about locks first.
TEST(ConventionRefusals, TheValueHeldIsAlwaysAccepted) {
  sBiddingConventions c;
  const sBiddingConventions before = c;
  // Locked slots and slots with forbidden pairs alike accept the value they hold.
  for (int s = 0; s < kConventionSlotCount; ++s) {
    EXPECT_TRUE(c.mSetConvention(s, c.mGetSetting(s), false)) << ConventionSlotNames[s];
  }
  EXPECT_TRUE(c == before);
  // Even a value that names no pair, such as the filler IGNORED, when the slot holds it.
  c.m_aSlotValues[3] = 5;
  // Slot 3 was given 5 directly; the same 5 would be refused as not found if the slot held
  // something else.
  EXPECT_TRUE(c.mSetConvention(3, 5, false));
  EXPECT_EQ(c.mGetSetting(3), 5);
}

TEST(ConventionRefusals, ByNameNeedsBothNames) {
  struct Case {
    const char* slot;
    const char* value;
  };
  // One wrong name is enough, and names are taken literally: case and a missing S count, and 15
  // isn't read as the number of WEAK_TWOS. The row of two empty strings fails on its slot, since
  // the empty string is a known value name.
  const Case cases[] = {{"TWO_LEVEL_OPENINGS", "WEAK_TWO"},
                        {"TWO_LEVEL_OPENING", "WEAK_TWOS"},
                        {"two_level_openings", "WEAK_TWOS"},
                        {"", ""},
                        {"TWO_LEVEL_OPENINGS", "15"}};
  for (const Case& k : cases) {
    sBiddingConventions c;
    const sBiddingConventions before = c;
    std::string text;
    try {
      c.mSetConventionByName(k.slot, k.value);
    } catch (const CConventionRefusal& e) {
      text = e.what();
    }
    EXPECT_EQ(text, kNameNotFound) << k.slot << " " << k.value;
    EXPECT_TRUE(c == before);
  }
  // With both names known, the setting is made as it would be by number.
  sBiddingConventions c;
  EXPECT_TRUE(c.mSetConventionByName("TWO_LEVEL_OPENINGS", "WEAK_TWOS"));
  EXPECT_TRUE(c.mTwoLevelOpeningsIsWeakTwos());
  // The empty value name is found (163) but names no pair.
  EXPECT_EQ(
      [&] {
        // Runs in a lambda so that the text of the refusal can be compared as one expression;
        // without a refusal the result is empty and the check fails.
        try {
          c.mSetConventionByName("TWO_LEVEL_OPENINGS", "");
        } catch (const CConventionRefusal& e) {
          return std::string(e.what());
        }
        return std::string();
      }(),
      kNotFound);
}

// ---------------------------------------------------------------------------------------------
// Bidding systems

TEST(ConventionSystems, EachSystemChangesExactlyItsSlots) {
  struct Case {
    const char* system;
    // Slots that differ from the default card, without BIDDING_SYSTEM, which the loop checks and
    // takes out itself.
    std::map<std::string, std::string> changes;
  };
  // The maps describe the final card after the rules have run. In PRECISION, TWO_OVER_ONE and
  // SAYC, weak twos come with WEAK_TWO_FEATURE_ASK and with MCCABE going from NOT_APPLICABLE to
  // IS_OFF. Where negative doubles are turned on, their limit becomes 2S. MOSCITO changes nothing
  // but the system itself.
  const Case cases[] = {
      {"MOSCITO", {}},
      {"STANDARD_AMERICAN", {}},
      {"PRECISION",
       {{"TWO_LEVEL_OPENINGS", "WEAK_TWOS"},
        {"ONE_NT_OPENING_RANGE", "ONE_NT_14_16"},
        {"ARTIFICIAL_TWO_LEVEL_OPENINGS", "NO_CONVENTION"},
        {"WEAK_TWO_TWO_NOTRUMPS", "WEAK_TWO_FEATURE_ASK"},
        {"TWO_NT_OPENING_RANGE", "TWO_NT_23_24"},
        {"GAMMA_TRUMP_ASK", "IS_OFF"},
        {"EPSILON_CONTROL_ASK", "IS_OFF"},
        {"TRANSFER_STAYMAN", "IS_OFF"},
        {"PRECISION_TWO_OVER_ONE", "IS_OFF"},
        {"TAVIK", "IS_OFF"},
        {"FOUR_FOUR_FOUR_ONE", "STANDARD_4441"},
        {"MCCABE", "IS_OFF"}}},
      {"TWO_OVER_ONE",
       {{"TWO_LEVEL_OPENINGS", "WEAK_TWOS"},
        {"ONE_NT_OPENING_RANGE", "ONE_NT_15_17"},
        {"ONE_MAJOR_ONE_NOTRUMP", "FORCING_1NT"},
        {"RESPONSE_TO_STRONG_TWO_CLUBS", "TWO_DIAMONDS_WAITING"},
        {"ARTIFICIAL_TWO_LEVEL_OPENINGS", "NO_CONVENTION"},
        {"WEAK_TWO_TWO_NOTRUMPS", "WEAK_TWO_FEATURE_ASK"},
        {"TWO_NT_OPENING_RANGE", "TWO_NT_20_21"},
        {"KOKISH", "IS_OFF"},
        {"MCCABE", "IS_OFF"},
        {"BART", "IS_OFF"},
        {"INVITATIONAL_THREE_LEVEL_JUMPS", "IS_OFF"}}},
      {"ACOL",
       {{"ONE_NT_OPENING_RANGE", "ONE_NT_12_14"},
        {"ALLOW_FIVE_CARD_MAJOR_1NT", "IS_OFF"},
        {"ARTIFICIAL_TWO_LEVEL_OPENINGS", "NO_CONVENTION"},
        {"TWO_NT_OPENING_RANGE", "TWO_NT_20_22"},
        {"THREE_NT_OPENING", "GAMBLING_3NT_CONVENTION"}}},
      {"LA_MAJEURE",
       {{"TWO_NT_OPENING_RANGE", "TWO_NT_21_22"},
        {"THREE_NT_OPENING", "GAMBLING_3NT_CONVENTION"},
        {"COMPREHENSIVE_TWO_SUITER_CONVENTION", "LA_MAJEURE_TWO_SUITERS"},
        {"NEGATIVE_DOUBLES", "IS_ON"},
        {"NEGATIVE_DOUBLE_LIMIT", "NEGATIVE_DOUBLE_LIMIT_2S"},
        {"RESPONSIVE_DOUBLES", "IS_ON"},
        {"POINT_COUNTING_METHOD", "LA_MAJEURE_POINT_COUNT"}}},
      {"FORUM_D",
       {{"TWO_NT_OPENING_RANGE", "TWO_NT_21_22"},
        {"THREE_NT_OPENING", "GAMBLING_3NT_CONVENTION"},
        {"DELAYED_TWO_SUITER", "FORUM_D_TWO_SUITERS"},
        {"NEGATIVE_DOUBLES", "IS_ON"},
        {"NEGATIVE_DOUBLE_LIMIT", "NEGATIVE_DOUBLE_LIMIT_2S"},
        {"POINT_COUNTING_METHOD", "FORUM_D_POINT_COUNT"}}},
      {"SAYC",
       {{"TWO_LEVEL_OPENINGS", "WEAK_TWOS"},
        {"ONE_NT_OPENING_RANGE", "ONE_NT_15_17"},
        {"JACOBY_TRANSFERS", "IS_ON"},
        {"ONE_NT_MINOR_RESPONSES", "TWO_SPADES_RELAY_TO_3C"},
        {"ONE_MAJOR_THREE_MAJOR", "LIMIT_RAISES"},
        {"GAME_TRIES", "LONG_SUIT_GAME_TRIES"},
        {"RESPONSE_TO_STRONG_TWO_CLUBS", "TWO_DIAMONDS_WAITING"},
        {"ARTIFICIAL_TWO_LEVEL_OPENINGS", "NO_CONVENTION"},
        {"WEAK_TWO_TWO_NOTRUMPS", "WEAK_TWO_FEATURE_ASK"},
        {"TWO_NT_OPENING_RANGE", "TWO_NT_20_21"},
        {"DOPI_CONVENTION", "IS_ON"},
        {"GSF_CONVENTION", "IS_ON"},
        {"CUEBIDS_CONVENTION", "IS_ON"},
        {"UNUSUAL_NT_CONVENTION", "IS_ON"},
        {"MICHAELS_CONVENTION", "IS_ON"},
        {"WEAK_JUMP_OVERCALLS", "IS_ON"},
        {"NEGATIVE_DOUBLES", "IS_ON"},
        {"JACOBY_2NT_CONVENTION", "IS_ON"},
        {"NEGATIVE_DOUBLE_LIMIT", "NEGATIVE_DOUBLE_LIMIT_2S"},
        {"KOKISH", "IS_OFF"},
        {"MCCABE", "IS_OFF"},
        {"JACOBY_SUPER_ACCEPTS", "IS_OFF"},
        {"TWO_NOTRUMP_THREE_SPADES_BIDS", "TWO_NOTRUMP_THREE_SPADES_MSS"}}},
  };
  const sBiddingConventions defaults;
  for (const Case& k : cases) {
    sBiddingConventions c;
    // STANDARD_AMERICAN is held already, so for that row the request changes nothing and still
    // returns true.
    EXPECT_TRUE(c.mSetConvention(0, valueOf(k.system), false));
    auto changes = changedSlots(defaults, c);
    // Skipped for the default system, because its slot doesn't differ and operator[] would add an
    // empty entry to the map.
    if (std::string(k.system) != "STANDARD_AMERICAN") {
      EXPECT_EQ(changes["BIDDING_SYSTEM"], k.system);
      changes.erase("BIDDING_SYSTEM");
    }
    // Comparing whole maps also catches a slot that changed without being listed.
    EXPECT_EQ(changes, k.changes) << k.system;
    EXPECT_EQ(c.m_status, 0) << k.system;
  }
}

// Values alone don't show whether a system fixes a slot. ACOL and FORUM_D both set
// THREE_NT_OPENING to the gambling value, but ACOL locks it and FORUM_D leaves it open.
TEST(ConventionSystems, LocksOfTheSystems) {
  struct Case {
    const char* system;
    // The two lists are samples; a slot named in neither isn't checked for that system.
    std::vector<const char*> locked;    // slots that must be locked
    std::vector<const char*> unlocked;  // slots that must not be
  };
  const Case cases[] = {
      {"PRECISION",
       {"TWO_LEVEL_OPENINGS", "WOLFF_RELAY_BIDS"},
       {"GAMMA_TRUMP_ASK", "EPSILON_CONTROL_ASK", "FOUR_FOUR_FOUR_ONE", "TRANSFER_STAYMAN", "PRECISION_TWO_OVER_ONE",
        "TAVIK"}},
      {"ACOL", {"THREE_NT_OPENING"}, {"ONE_NT_OPENING_RANGE"}},
      {"LA_MAJEURE",
       {"THREE_NT_OPENING", "NEGATIVE_DOUBLES", "RESPONSIVE_DOUBLES", "UNUSUAL_NT_CONVENTION", "MICHAELS_CONVENTION"},
       {"COMPREHENSIVE_TWO_SUITER_CONVENTION"}},
      {"SAYC", {"JACOBY_TRANSFERS"}, {"TWO_LEVEL_OPENINGS", "ONE_MAJOR_THREE_MAJOR"}},
      {"FORUM_D", {}, {"THREE_NT_OPENING", "NEGATIVE_DOUBLES", "DELAYED_TWO_SUITER"}},
  };
  for (const Case& k : cases) {
    sBiddingConventions c;
    set(c, "BIDDING_SYSTEM", k.system);
    for (const char* s : k.locked) EXPECT_TRUE(c.mIsSlotLocked(slotOf(s))) << k.system << " " << s;
    for (const char* s : k.unlocked) EXPECT_FALSE(c.mIsSlotLocked(slotOf(s))) << k.system << " " << s;
  }
  sBiddingConventions c;
  set(c, "BIDDING_SYSTEM", "PRECISION");
  // IS_OFF is also the default of this slot, so Precision shows here through the lock and not
  // through the value.
  EXPECT_EQ(get(c, "WOLFF_RELAY_BIDS"), valueOf("IS_OFF"));
  // Slots 51 to 56 are locked at NOT_APPLICABLE on a new card. Precision turns this round: they
  // open, and NOT_APPLICABLE becomes the value that is forbidden.
  for (int s = 51; s <= 56; ++s) {
    EXPECT_FALSE(c.mIsPairAllowed(s, valueOf("NOT_APPLICABLE"))) << ConventionSlotNames[s];
    // Slot 53 rests at STANDARD_4441 under Precision and the other five at IS_OFF, so either value
    // will do.
    EXPECT_TRUE(c.mIsPairAllowed(s, valueOf("IS_OFF")) || c.mIsPairAllowed(s, valueOf("STANDARD_4441")))
        << ConventionSlotNames[s];
  }
}

// A change of system from outside starts over from the defaults with the new system's own settings
// on top, so choices made earlier are lost.
TEST(ConventionSystems, ChangingTheSystemDropsEarlierChoices) {
  sBiddingConventions c;
  set(c, "SMOLEN", "IS_ON");
  set(c, "SPLINTERS", "IS_ON");
  set(c, "BIDDING_SYSTEM", "ACOL");
  EXPECT_EQ(get(c, "SMOLEN"), valueOf("IS_OFF"));
  EXPECT_EQ(get(c, "SPLINTERS"), valueOf("IS_OFF"));
  // Back to the first system gives exactly the default card again.
  set(c, "BIDDING_SYSTEM", "STANDARD_AMERICAN");
  // The way through ACOL must leave no trace in the settings, such as its gambling 3NT or its 1NT
  // range of 12 to 14.
  EXPECT_EQ(changedSlots(sBiddingConventions(), c), (std::map<std::string, std::string>{}));
  // Asked internally, the system changes without a reset.
  sBiddingConventions d;
  set(d, "SMOLEN", "IS_ON");
  // true marks the request as internal: the reset is left out and SMOLEN survives, but the rules
  // of ACOL still run and set the 3NT opening.
  d.mSetConvention(0, valueOf("ACOL"), true);
  EXPECT_EQ(get(d, "SMOLEN"), valueOf("IS_ON"));
  EXPECT_EQ(get(d, "THREE_NT_OPENING"), valueOf("GAMBLING_3NT_CONVENTION"));
}

TEST(ConventionSystems, ResetForSystemIsTheDefaultsOfThatSystem) {
  sBiddingConventions c;
  set(c, "SMOLEN", "IS_ON");
  // Takes the value number of a system and clears earlier choices itself; the result is compared
  // with the usual way of changing the system on a new card.
  c.mResetForSystem(valueOf("PRECISION"));
  sBiddingConventions d;
  set(d, "BIDDING_SYSTEM", "PRECISION");
  EXPECT_EQ(changedSlots(d, c), (std::map<std::string, std::string>{}));
}

// ---------------------------------------------------------------------------------------------
// Daemon and Super-Daemon rules

TEST(ConventionRules, BergenRaisesUnderStandardAmerican) {
  sBiddingConventions c;
  set(c, "ONE_MAJOR_THREE_MAJOR", "BERGEN_RAISES");
  // One request leads to four changes. BART moves from NOT_APPLICABLE to IS_OFF, as it does under
  // TWO_OVER_ONE, which has FORCING_1NT too.
  EXPECT_EQ(changedSlots(sBiddingConventions(), c),
            (std::map<std::string, std::string>{{"ONE_MAJOR_THREE_MAJOR", "BERGEN_RAISES"},
                                                {"ONE_MAJOR_ONE_NOTRUMP", "FORCING_1NT"},
                                                {"JACOBY_2NT_CONVENTION", "IS_ON"},
                                                {"BART", "IS_OFF"}}));
  // The changed slots aren't treated alike: Jacoby 2NT is fixed at IS_ON, while BART merely
  // becomes open to a choice.
  EXPECT_TRUE(c.mIsSlotLocked(slotOf("JACOBY_2NT_CONVENTION")));
  EXPECT_FALSE(c.mIsSlotLocked(slotOf("BART")));
  // Back to standard raises: the lock goes, the values stay.
  set(c, "ONE_MAJOR_THREE_MAJOR", "STANDARD_RAISES");
  EXPECT_FALSE(c.mIsSlotLocked(slotOf("JACOBY_2NT_CONVENTION")));
  EXPECT_TRUE(c.mIsPairAllowed(slotOf("JACOBY_2NT_CONVENTION"), valueOf("IS_OFF")));
  // Ending a rule's condition takes back its lock but not the value it set, so returning to
  // standard raises doesn't restore the earlier card.
  EXPECT_EQ(get(c, "JACOBY_2NT_CONVENTION"), valueOf("IS_ON"));
  EXPECT_EQ(get(c, "ONE_MAJOR_ONE_NOTRUMP"), valueOf("FORCING_1NT"));
}

// A rule may ask for a further change that the card refuses. Both Bergen raises meet this under
// TWO_OVER_ONE with INVITATIONAL_THREE_LEVEL_JUMPS: the refusal ends inside the call, and the
// value the caller asked for stays stored.
TEST(ConventionRules, ARefusedNestedChangeKeepsTheRequestedValue) {
  for (const char* raise : {"BERGEN_RAISES", "INVERTED_BERGEN_RAISES"}) {
    sBiddingConventions c;
    set(c, "BIDDING_SYSTEM", "TWO_OVER_ONE");
    // TWO_OVER_ONE puts this slot at IS_OFF, and the refused force must leave it there.
    const int jumpsBefore = get(c, "INVITATIONAL_THREE_LEVEL_JUMPS");
    EXPECT_NO_THROW(set(c, "ONE_MAJOR_THREE_MAJOR", raise)) << raise;
    EXPECT_EQ(get(c, "ONE_MAJOR_THREE_MAJOR"), valueOf(raise));
    EXPECT_EQ(get(c, "INVITATIONAL_THREE_LEVEL_JUMPS"), jumpsBefore) << raise;
    // The status has to be 0 again although a refusal occurred on the way.
    EXPECT_EQ(c.m_status, 0);
  }
  sBiddingConventions c;
  set(c, "BIDDING_SYSTEM", "TWO_OVER_ONE");
  set(c, "ONE_MAJOR_THREE_MAJOR", "BERGEN_RAISES");
  // A refused force doesn't undo or stop the other effects of the raise: Jacoby 2NT is still
  // turned on, with its lock.
  EXPECT_EQ(get(c, "JACOBY_2NT_CONVENTION"), valueOf("IS_ON"));
  EXPECT_TRUE(c.mIsSlotLocked(slotOf("JACOBY_2NT_CONVENTION")));
  // The refused force recorded no lock on the target.
  EXPECT_FALSE(c.mIsSlotLocked(slotOf("INVITATIONAL_THREE_LEVEL_JUMPS")));
}

// Effects run in both directions here. Natural 2C fixes the 3C response at natural and garbage
// Stayman at NOT_APPLICABLE; turning Smolen on needs Stayman, so it moves 2C back and thereby
// releases both.
TEST(ConventionRules, NaturalTwoClubsLocksAndSmolenReleases) {
  sBiddingConventions c;
  set(c, "RESPONSE_OF_2C_TO_1NT", "NATURAL_MEANING");
  // On a new card this pair is forbidden, so the ban has to go before natural 2C can force the
  // value.
  EXPECT_EQ(get(c, "RESPONSE_OF_3C_TO_2NT"), valueOf("NATURAL_MEANING"));
  EXPECT_EQ(get(c, "GARBAGE_STAYMAN"), valueOf("NOT_APPLICABLE"));
  EXPECT_TRUE(c.mIsSlotLocked(slotOf("RESPONSE_OF_3C_TO_2NT")));
  EXPECT_TRUE(c.mIsSlotLocked(slotOf("GARBAGE_STAYMAN")));

  set(c, "SMOLEN", "IS_ON");
  EXPECT_EQ(get(c, "RESPONSE_OF_2C_TO_1NT"), valueOf("STAYMAN_CONVENTION"));
  EXPECT_FALSE(c.mIsSlotLocked(slotOf("RESPONSE_OF_3C_TO_2NT")));
  EXPECT_FALSE(c.mIsSlotLocked(slotOf("GARBAGE_STAYMAN")));
  // Here the values move back along with the locks, unlike Jacoby 2NT after Bergen raises: with 2C
  // as Stayman, natural 3C and NOT_APPLICABLE for garbage Stayman are forbidden, as on a new card,
  // so the slots can't keep them.
  EXPECT_EQ(get(c, "RESPONSE_OF_3C_TO_2NT"), valueOf("STAYMAN_CONVENTION"));
  EXPECT_EQ(get(c, "GARBAGE_STAYMAN"), valueOf("IS_OFF"));
  // While Smolen is on, natural 2C may not be chosen.
  EXPECT_FALSE(c.mIsPairAllowed(slotOf("RESPONSE_OF_2C_TO_1NT"), valueOf("NATURAL_MEANING")));
  set(c, "SMOLEN", "IS_OFF");
  // The ban hangs on Smolen being on and ends with it.
  EXPECT_TRUE(c.mIsPairAllowed(slotOf("RESPONSE_OF_2C_TO_1NT"), valueOf("NATURAL_MEANING")));
}

// The cue-bid and jump raise responses drive each other, so a rule can come back to the slot that
// started the chain. The chain stops once a rule asks for a value that is already held.
TEST(ConventionRules, OvercallResponsesFollowEachOther) {
  sBiddingConventions c;
  set(c, "CUE_BID_RESPONSE_TO_OVERCALL", "LIMIT_RAISE_OR_BETTER");
  EXPECT_EQ(get(c, "JUMP_RAISE_RESPONSE_TO_OVERCALL"), valueOf("JUMP_RAISE_PREEMPTIVE"));
  set(c, "JUMP_RAISE_RESPONSE_TO_OVERCALL", "JUMP_RAISE_INV");
  EXPECT_EQ(get(c, "CUE_BID_RESPONSE_TO_OVERCALL"), valueOf("GENERIC_FORCE"));
  // From there NO_CONVENTION is kept: the jump raise already is JUMP_RAISE_INV, so no rule moves
  // the cue-bid on.
  set(c, "CUE_BID_RESPONSE_TO_OVERCALL", "NO_CONVENTION");
  EXPECT_EQ(get(c, "CUE_BID_RESPONSE_TO_OVERCALL"), valueOf("NO_CONVENTION"));

  // Asked for NO_CONVENTION while the jump raise is preemptive, the cascade moves the jump raise
  // to JUMP_RAISE_INV, whose rule stores GENERIC_FORCE over the value asked for.
  sBiddingConventions d;
  set(d, "CUE_BID_RESPONSE_TO_OVERCALL", "LIMIT_RAISE_OR_BETTER");
  // True means that the request was accepted, not that the slot now holds the value asked for; a
  // caller that needs the result has to read the slot again.
  EXPECT_TRUE(d.mSetConvention(slotOf("CUE_BID_RESPONSE_TO_OVERCALL"), valueOf("NO_CONVENTION"), false));
  EXPECT_EQ(get(d, "CUE_BID_RESPONSE_TO_OVERCALL"), valueOf("GENERIC_FORCE"));
  EXPECT_EQ(get(d, "JUMP_RAISE_RESPONSE_TO_OVERCALL"), valueOf("JUMP_RAISE_INV"));
}

TEST(ConventionRules, ForceLocksUntilEveryReasonIsGone) {
  // Two rules force Jacoby transfers on; the slot stays locked until both conditions end.
  sBiddingConventions c;
  set(c, "TEXAS_TRANSFERS", "IS_ON");
  set(c, "ONE_NT_MINOR_RESPONSES", "MINOR_SUIT_STAYMAN_CONVENTION");
  EXPECT_EQ(get(c, "JACOBY_TRANSFERS"), valueOf("IS_ON"));
  EXPECT_TRUE(c.mIsSlotLocked(slotOf("JACOBY_TRANSFERS")));
  set(c, "TEXAS_TRANSFERS", "IS_OFF");
  // One reason is left, the minor-suit Stayman. A plain flag cleared by the first release would
  // open the slot too early, so the reasons have to be recorded one by one.
  EXPECT_TRUE(c.mIsSlotLocked(slotOf("JACOBY_TRANSFERS")));
  set(c, "ONE_NT_MINOR_RESPONSES", "NO_CONVENTION");
  EXPECT_FALSE(c.mIsSlotLocked(slotOf("JACOBY_TRANSFERS")));
  // The slot is open again but still on: a release doesn't turn the convention off.
  EXPECT_EQ(get(c, "JACOBY_TRANSFERS"), valueOf("IS_ON"));
  // Accepted now that the last lock is gone; with a reason left, the same request would throw.
  EXPECT_NO_THROW(set(c, "JACOBY_TRANSFERS", "IS_OFF"));
  // Jacoby off forces the super-accepts back to not applicable.
  EXPECT_EQ(get(c, "JACOBY_SUPER_ACCEPTS"), valueOf("NOT_APPLICABLE"));
}

TEST(ConventionRules, DaemonForbidRecordsEvenWhenTheTargetHoldsAnotherValue) {
  // Weak twos forbid ARTIFICIAL_TWO_LEVEL_OPENINGS = NOT_APPLICABLE, and strong-two-only
  // artificial openings become forbidden.
  sBiddingConventions c;
  set(c, "TWO_LEVEL_OPENINGS", "WEAK_TWOS");
  // The new card held NOT_APPLICABLE, the value that weak twos forbid, so the slot had to move to
  // NO_CONVENTION.
  EXPECT_EQ(get(c, "ARTIFICIAL_TWO_LEVEL_OPENINGS"), valueOf("NO_CONVENTION"));
  const int slot = slotOf("ARTIFICIAL_TWO_LEVEL_OPENINGS");
  // The lock on the whole slot is gone, and what remains are bans on single pairs: MULTI stays
  // barred under Standard American while FLANNERY_CONVENTION opens up.
  EXPECT_FALSE(c.mIsPairAllowed(slot, valueOf("NOT_APPLICABLE")));
  EXPECT_FALSE(c.mIsPairAllowed(slot, valueOf("MULTI")));
  EXPECT_TRUE(c.mIsPairAllowed(slot, valueOf("FLANNERY_CONVENTION")));
  set(c, "ARTIFICIAL_TWO_LEVEL_OPENINGS", "FLANNERY_CONVENTION");
  // Back to strong twos moves Flannery away and forbids it again.
  set(c, "TWO_LEVEL_OPENINGS", "STRONG_TWOS");
  // Flannery was an explicit choice, yet it has to give way: strong twos force NOT_APPLICABLE and
  // lock the slot as on a new card.
  EXPECT_EQ(get(c, "ARTIFICIAL_TWO_LEVEL_OPENINGS"), valueOf("NOT_APPLICABLE"));
  EXPECT_TRUE(c.mIsSlotLocked(slot));
}

// A super-daemon rule has two conditions, A and B, on different slots. The query takes the slot
// that changes and its new value, reads the other slot from the card, and says whether the
// conditions hold together, so it doesn't matter which of them is met last.
TEST(ConventionRules, SuperDaemonRuleFiresOnEitherCondition) {
  const sBiddingConventions c;  // STANDARD_AMERICAN with STRONG_TWOS
  const int strong = valueOf("STRONG_TWOS"), sa = valueOf("STANDARD_AMERICAN");
  struct Case {
    int rule, slot, value;
    bool fires;
  };
  // The new value counts, not the one on the card: rule 0 with slot 1 going to WEAK_TWOS doesn't
  // fire although the card still holds STRONG_TWOS. Rule 3 has a negated condition, so WEAK_TWOS
  // fires it under Standard American while a change to PRECISION doesn't. Rule numbers -1 and 16
  // answer false.
  const Case cases[] = {
      {0, 1, strong, true},  // A changes, B (system) holds
      {0, 0, sa, true},      // B changes, A (two-level openings) holds
      {0, 1, valueOf("WEAK_TWOS"), false},
      {1, 0, valueOf("SAYC"), true},  // B meets SAYC, A holds
      {1, 0, sa, false},
      {3, 1, valueOf("WEAK_TWOS"), true},  // B "not PRECISION" holds under SA
      {3, 0, valueOf("PRECISION"), false},
      {11, 0, valueOf("ACOL"), true},
      {11, 0, valueOf("TWO_OVER_ONE"), false},
      {-1, 1, strong, false},
      {16, 1, strong, false},
  };
  for (const Case& k : cases)
    EXPECT_EQ(c.mSuperDaemonRuleFires(k.rule, k.slot, k.value), k.fires)
        << "rule " << k.rule << " slot " << k.slot << " value " << k.value;
}

// ---------------------------------------------------------------------------------------------
// Copies

TEST(ConventionCopies, BehaveLikeTheOriginal) {
  // Texas transfers put a lock on JACOBY_TRANSFERS, so the card to be copied has a lock beyond
  // those of a new card.
  sBiddingConventions a;
  set(a, "TEXAS_TRANSFERS", "IS_ON");
  sBiddingConventions b;
  // Assignment onto a finished card has to replace the state it already has; the copy constructor
  // is tried separately below.
  b = a;
  EXPECT_TRUE(a == b);
  // Lock lists are copied: the copy releases the lock exactly like the original.
  for (sBiddingConventions* c : {&a, &b}) set(*c, "TEXAS_TRANSFERS", "IS_OFF");
  EXPECT_TRUE(a == b);
  for (sBiddingConventions* c : {&a, &b}) set(*c, "BIDDING_SYSTEM", "SAYC");
  // A change of system runs the reset and many rules, which would bring out state that the
  // assignment had not taken over.
  EXPECT_TRUE(a == b);
  sBiddingConventions copy(a);
  EXPECT_TRUE(copy == a);
  // Self-assignment must not clear the lists it is about to read; copy serves as the reference for
  // what a held before.
  a = a;
  EXPECT_TRUE(copy == a);
  // Changing one leaves the other alone.
  set(b, "SMOLEN", "IS_ON");
  // If the two cards shared storage, Smolen would show up in a as well and they would still
  // compare equal.
  EXPECT_FALSE(a == b);
  EXPECT_EQ(get(a, "SMOLEN"), valueOf("IS_OFF"));
}
