/*
 * Gives the bidding code one fixed vocabulary of numbers for a convention card and declares the
 * read-only tables indexed or filled with them. A card setting is a slot number paired with a
 * value number. The slot list is a macro that takes another macro as its argument, so the same
 * rows can be expanded into an enum, a name list or a list of starting values. The pair table ties
 * each legal setting to its list items, and the two rule tables describe how a condition changes a
 * target slot. Slots, values, items and rule kinds are all plain integers, so the compiler cannot
 * catch one used in place of another.
 */
#pragma once
// The constant tables of the convention card (defined in BiddingConventionTables.cpp) and names
// for the fixed slot and value numbers.

#include <array>
#include <cstdint>
#include <string_view>

#include "profile/BiddingConventions.h"

// The table of the 103 convention slots, one row per slot in slot order: the slot's fixed number
// (shared by the bidding code, the pages and the pair-profile files), its name (as written in
// pair-profile files) and the value it starts with. The slot enum, ConventionSlotNames and
// ConventionDefaults are all built from it, so a slot is added or changed in this one place.
// clang-format off
#define VIVAZE_CONVENTION_SLOTS(X) \
  X(  0, BIDDING_SYSTEM,                          STANDARD_AMERICAN) \
  X(  1, TWO_LEVEL_OPENINGS,                      STRONG_TWOS) \
  X(  2, ONE_NT_OPENING_RANGE,                    ONE_NT_16_18) \
  X(  3, ALLOW_FIVE_FOUR_TWO_TWO_NT,              IS_OFF) \
  X(  4, ALLOW_FIVE_CARD_MAJOR_1NT,               IS_ON) \
  X(  5, RESPONSE_OF_2C_TO_1NT,                   STAYMAN_CONVENTION) \
  X(  6, SMOLEN,                                  IS_OFF) \
  X(  7, JACOBY_TRANSFERS,                        IS_OFF) \
  X(  8, TEXAS_TRANSFERS,                         IS_OFF) \
  X(  9, ONE_NT_MINOR_RESPONSES,                  NO_CONVENTION) \
  X( 10, SYSTEMS_AFTER_1NT_OVERCALL,              IS_OFF) \
  X( 11, LEBENSOHL_RESPONSES_TO_1NT,              IS_OFF) \
  X( 12, DEFENSE_TO_1NT,                          NATURAL_MEANING) \
  X( 13, ONE_MAJOR_THREE_MAJOR,                   STANDARD_RAISES) \
  X( 14, SPLINTERS,                               IS_OFF) \
  X( 15, ONE_MAJOR_ONE_NOTRUMP,                   NATURAL_MEANING) \
  X( 16, TRUSCOTT_2NT_CONVENTION,                 IS_OFF) \
  X( 17, PREEMPTIVE_RERAISES,                     IS_OFF) \
  X( 18, GAME_TRIES,                              NO_CONVENTION) \
  X( 19, PASSED_HAND_RESPONSES,                   NO_CONVENTION) \
  X( 20, ONE_MINOR_THREE_MINOR,                   STANDARD_RAISES) \
  X( 21, AFTER_1X_1M_1NT,                         NO_CONVENTION) \
  X( 22, JUMP_SHIFTS,                             STRONG_JUMP_SHIFTS) \
  X( 23, RESPONSE_TO_STRONG_TWO_CLUBS,            NOT_APPLICABLE) \
  X( 24, ARTIFICIAL_TWO_LEVEL_OPENINGS,           NOT_APPLICABLE) \
  X( 25, WEAK_TWO_TWO_NOTRUMPS,                   NOT_APPLICABLE) \
  X( 26, LEBENSOHL_RESPONSES_TO_WEAK_TWO_DOUBLED, IS_OFF) \
  X( 27, TWO_NT_OPENING_RANGE,                    TWO_NT_22_24) \
  X( 28, RESPONSE_OF_3C_TO_2NT,                   STAYMAN_CONVENTION) \
  X( 29, THREE_NT_OPENING,                        BALANCED_25_PLUS_HCP) \
  X( 30, BLACKWOOD_TYPE,                          STANDARD_BLACKWOOD) \
  X( 31, KING_ASK,                                STANDARD_KING_ASK) \
  X( 32, DOPI_CONVENTION,                         IS_OFF) \
  X( 33, GSF_CONVENTION,                          IS_OFF) \
  X( 34, VOLUNTARY_CONVENTION,                    IS_OFF) \
  X( 35, CUEBIDS_CONVENTION,                      IS_OFF) \
  X( 36, MATHE_CONVENTION,                        IS_OFF) \
  X( 37, CAB_CONVENTION,                          IS_OFF) \
  X( 38, UNUSUAL_NT_CONVENTION,                   IS_OFF) \
  X( 39, MICHAELS_CONVENTION,                     IS_OFF) \
  X( 40, COMPREHENSIVE_TWO_SUITER_CONVENTION,     NO_CONVENTION) \
  X( 41, DELAYED_TWO_SUITER,                      NO_CONVENTION) \
  X( 42, TWO_SUITER_DEFENSE,                      NATURAL_MEANING) \
  X( 43, OPPONENTS_SUIT_CUEBIDDING,               STRENGTH_SHOWING) \
  X( 44, WEAK_JUMP_OVERCALLS,                     IS_OFF) \
  X( 45, SANDWICH_NOTRUMP,                        IS_OFF) \
  X( 46, NEGATIVE_DOUBLES,                        IS_OFF) \
  X( 47, NEGATIVE_DOUBLE_LIMIT,                   NOT_APPLICABLE) \
  X( 48, SUPPORT_DOUBLES,                         IS_OFF) \
  X( 49, RESPONSIVE_DOUBLES,                      IS_OFF) \
  X( 50, MAXIMAL_OVERCALL_DOUBLES,                IS_OFF) \
  X( 51, GAMMA_TRUMP_ASK,                         NOT_APPLICABLE) \
  X( 52, EPSILON_CONTROL_ASK,                     NOT_APPLICABLE) \
  X( 53, FOUR_FOUR_FOUR_ONE,                      NOT_APPLICABLE) \
  X( 54, TRANSFER_STAYMAN,                        NOT_APPLICABLE) \
  X( 55, PRECISION_TWO_OVER_ONE,                  NOT_APPLICABLE) \
  X( 56, TAVIK,                                   NOT_APPLICABLE) \
  X( 57, JACOBY_2NT_CONVENTION,                   IS_OFF) \
  X( 58, FOUR_CARD_OVERCALLS,                     IS_OFF) \
  X( 59, WEAK_TWO_LENGTH,                         ALWAYS_SIX_CARDS) \
  X( 60, MINOR_SUIT_OPENINGS,                     BEST_MINOR) \
  X( 61, PREEMPT_LENGTH,                          ALWAYS_SEVEN_CARDS) \
  X( 62, NT_DEFENSE_IN_BALANCING_SEAT,            NOT_APPLICABLE) \
  X( 63, ONE_MINOR_TWO_NOTRUMP,                   NATURAL_MEANING) \
  X( 64, WEAK_TWO_DENIES_FOUR_CARD_MAJOR,         IS_OFF) \
  X( 65, TWO_SUITERS_WEAK_OR_STRONG,              IS_ON) \
  X( 66, NOTRUMP_RUNOUTS,                         NATURAL_MEANING) \
  X( 67, FOURTH_SUIT_FORCING,                     NATURAL_MEANING) \
  X( 68, WALSH,                                   IS_OFF) \
  X( 69, ARTIFICIAL_MINORS_AFTER_DOUBLE,          IS_OFF) \
  X( 70, NAMYATS_BIDS,                            IS_OFF) \
  X( 71, LEAD_DIRECTING_DOUBLES,                  IS_OFF) \
  X( 72, ONE_NT_WITH_SIX_CARD_MINOR,              IS_OFF) \
  X( 73, ONE_NT_WITH_STIFF_HONOR,                 IS_OFF) \
  X( 74, WOLFF_RELAY_BIDS,                        IS_OFF) \
  X( 75, THREE_LEVEL_MINOR_BIDS,                  NO_CONVENTION) \
  X( 76, THREE_LEVEL_MAJOR_BIDS,                  NO_CONVENTION) \
  X( 77, LEAPING_MICHAELS,                        IS_OFF) \
  X( 78, KOKISH,                                  NOT_APPLICABLE) \
  X( 79, MCCABE,                                  NOT_APPLICABLE) \
  X( 80, NEW_SUIT_RESPONSE_TO_OVERCALL,           NEW_SUIT_FORCING) \
  X( 81, JUMP_SHIFT_RESPONSE_TO_OVERCALL,         WEAK_JUMP_SHIFTS) \
  X( 82, JUMP_CUE_RESPONSE_TO_OVERCALL,           NO_CONVENTION) \
  X( 83, CUE_BID_RESPONSE_TO_OVERCALL,            NO_CONVENTION) \
  X( 84, SNAPDRAGON_DOUBLES,                      IS_OFF) \
  X( 85, GARBAGE_STAYMAN,                         IS_OFF) \
  X( 86, BART,                                    NOT_APPLICABLE) \
  X( 87, ROSENKRANZ,                              IS_OFF) \
  X( 88, JACOBY_SUPER_ACCEPTS,                    NOT_APPLICABLE) \
  X( 89, POINT_COUNTING_METHOD,                   SHORT_SUIT_POINT_COUNT) \
  X( 90, JUMP_RAISE_RESPONSE_TO_OVERCALL,         JUMP_RAISE_INV) \
  X( 91, TWO_NOTRUMP_THREE_SPADES_BIDS,           NATURAL_MEANING) \
  X( 92, DELAYED_SPLINTERS,                       IS_OFF) \
  X( 93, INVITATIONAL_THREE_LEVEL_JUMPS,          NOT_APPLICABLE) \
  X( 94, TAKEOUT_DOUBLES_LEVEL,                   TAKEOUT_DOUBLE_LIMIT_3S) \
  X( 95, INDIVIDUAL,                              IS_OFF) \
  X( 96, EKEG,                                    IS_OFF) \
  X( 97, FORCE_MATCHPOINT_MODE,                   IS_OFF) \
  X( 98, HAND_HOG_MODE,                           IS_OFF) \
  X( 99, ROBO_VIVAZE_MAJOR_RAISES,                IS_OFF) \
  X(100, REVERSES,                                NATURAL_MEANING) \
  X(101, PASSED_HAND_WEAK_JUMP_SHIFTS,            IS_ON) \
  X(102, GOREN,                                   IS_OFF)
// clang-format on

namespace ConvSlot {
// Unscoped with a fixed int type, so a slot name converts to an array index or an int32_t field
// without a cast. The enclosing namespace keeps these names apart from the value names, so code
// has to write ConvSlot:: in front of them.
enum : int {
// Keeps the number and name of a row and drops the starting value. Row 2 becomes
// "ONE_NT_OPENING_RANGE = 2,". Since the number is taken from the row and not from its position, a
// row moved without renumbering keeps its enum value, while anything filled row by row from the
// same list would shift.
#define VIVAZE_SLOT_ENUM(number, name, defaultValue) name = number,
  // The rows have no separators between them, so the comma has to come from the helper macro. The
  // one left after row 102 is legal at the end of an enum.
  VIVAZE_CONVENTION_SLOTS(VIVAZE_SLOT_ENUM)
#undef VIVAZE_SLOT_ENUM
};
}  // namespace ConvSlot

namespace ConvValue {
// Written out by hand, unlike the slot enum, so adding a value here does not add its text to
// ConventionValueNames. A value says nothing about its slot: STAYMAN_CONVENTION (24) is the
// starting value of both slot 5 and slot 28, so code has to carry the slot along with it.
enum : int {
  // Zero means off, but a zero-filled card is not a default card: slot 0 starts at 6 and slot 2 at
  // 23, so a new card has to be filled from ConventionDefaults.
  IS_OFF = 0,
  IS_ON = 1,
  // From here on, non-zero does not mean that something is being played. NO_CONVENTION is 3 and
  // NOT_APPLICABLE is 4, so a plain truth test on a slot is only meaningful where its values are
  // just IS_OFF and IS_ON.
  NATURAL_MEANING = 2,
  NO_CONVENTION = 3,
  NOT_APPLICABLE = 4,
  IGNORED = 5,
  STANDARD_AMERICAN = 6,
  TWO_OVER_ONE = 7,
  ACOL = 8,
  LA_MAJEURE = 9,
  PRECISION = 10,
  SAYC = 11,
  FORUM_D = 12,
  MOSCITO = 13,
  STRONG_TWOS = 14,
  WEAK_TWOS = 15,
  BENJAMIN = 16,
  // The three-point 1NT ranges run from 17 to 23, and the four-point ranges are a separate block
  // starting at 155. A test for "some 1NT range" has to cover both blocks.
  ONE_NT_10_12 = 17,
  ONE_NT_11_13 = 18,
  ONE_NT_12_14 = 19,
  ONE_NT_13_15 = 20,
  ONE_NT_14_16 = 21,
  ONE_NT_15_17 = 22,
  ONE_NT_16_18 = 23,
  STAYMAN_CONVENTION = 24,
  EXTENDED_STAYMAN = 25,
  PUPPET_STAYMAN_OVER_1NT = 26,
  MINOR_SUIT_TRANSFERS_WITH_SUPERACCEPTANCE = 27,
  MINOR_SUIT_TRANSFERS_NO_SUPERACCEPTANCE = 28,
  MINOR_SUIT_STAYMAN_CONVENTION = 29,
  TWO_SPADES_RELAY_TO_3C = 30,
  CAPPELLETTI = 31,
  DONT = 32,
  ASTRO = 33,
  BROZEL = 34,
  LANDY = 35,
  HELLO = 36,
  ROBINSON = 37,
  STANDARD_RAISES = 38,
  LIMIT_RAISES = 39,
  BERGEN_RAISES = 40,
  INVERTED_BERGEN_RAISES = 41,
  FORCING_1NT = 42,
  SEMIFORCING_1NT = 43,
  DRURY_CONVENTION = 44,
  REVERSE_DRURY_CONVENTION = 45,
  LONG_SUIT_GAME_TRIES = 46,
  SHORT_SUIT_GAME_TRIES = 47,
  BOTH_LONG_AND_SHORT_SUIT_GAME_TRIES = 48,
  INVERTED_RAISES = 49,
  CHECKBACK_STAYMAN = 50,
  NEW_MINOR_FORCING_CONVENTION = 51,
  GERMAN_2C_RELAYS = 52,
  CROWHURST = 53,
  WEAK_JUMP_SHIFTS = 54,
  STRONG_JUMP_SHIFTS = 55,
  TWO_DIAMONDS_WAITING = 56,
  DOUBLE_NEGATIVE_CONVENTION = 57,
  CONTROL_RESPONSES = 58,
  STEP_RESPONSES = 59,
  FLANNERY_CONVENTION = 60,
  MULTI = 61,
  MINI_MULTI = 62,
  MULTI_ROMAN = 63,
  MINI_ROMAN = 64,
  OGUST = 65,
  WEAK_TWO_FEATURE_ASK = 66,
  TWO_NT_19_20 = 67,
  TWO_NT_19_21 = 68,
  TWO_NT_20_21 = 69,
  TWO_NT_20_22 = 70,
  TWO_NT_21_22 = 71,
  TWO_NT_21_23 = 72,
  TWO_NT_22_23 = 73,
  TWO_NT_22_24 = 74,
  TWO_NT_23_24 = 75,
  PUPPET_STAYMAN = 76,
  BALANCED_25_PLUS_HCP = 77,
  GAMBLING_3NT_CONVENTION = 78,
  STANDARD_BLACKWOOD = 79,
  RKC_BLACKWOOD = 80,
  RKC1430_BLACKWOOD = 81,
  STANDARD_KING_ASK = 82,
  SPECIFIC_KING_ASK = 83,
  GHESTEM_TWO_SUITERS = 84,
  LA_MAJEURE_TWO_SUITERS = 85,
  JACK_GHESTEM_TWO_SUITERS = 86,
  FORUM_D_TWO_SUITERS = 87,
  UNUSUAL_OVER_UNUSUAL_CONVENTION = 88,
  INVISIBLE_CUEBIDS = 89,
  STRENGTH_SHOWING = 90,
  WESTERN_CUEBIDS = 91,
  EASTERN_CUEBIDS = 92,
  LIMIT_RAISE_PLUS = 93,
  // The limits rise with the bidding level but skip some bids, so a limit cannot be computed from
  // a bid by simple arithmetic. There is no entry for 3C or 4C, for instance.
  NEGATIVE_DOUBLE_LIMIT_2S = 94,
  NEGATIVE_DOUBLE_LIMIT_3D = 95,
  NEGATIVE_DOUBLE_LIMIT_3H = 96,
  NEGATIVE_DOUBLE_LIMIT_3S = 97,
  NEGATIVE_DOUBLE_LIMIT_4D = 98,
  NEGATIVE_DOUBLE_LIMIT_4H = 99,
  NEGATIVE_DOUBLE_LIMIT_4S = 100,
  STANDARD_4441 = 101,
  UNUSUAL_POSITIVE = 102,
  IMPOSSIBLE_NEGATIVE_TWO_NT = 103,
  ALWAYS_SIX_CARDS = 104,
  ALWAYS_FIVE_CARDS = 105,
  FIVE_CARDS_IN_THIRD_SEAT = 106,
  ALWAYS_SEVEN_CARDS = 107,
  SIX_CARDS_IN_MINOR = 108,
  BEST_MINOR = 109,
  SHORT_CLUB = 110,
  INVITATIONAL_JUMP_TO_2NT = 111,
  DONT_RUNOUTS = 112,
  REDOUBLE_MINOR_RUNOUTS = 113,
  HELVIC_RUNOUTS = 114,
  EXIT_TRANSFERS = 115,
  FOURTH_SUIT_FORCING_GAME = 116,
  FOURTH_SUIT_FORCING_ONE_ROUND = 117,
  FIVE_FIVE_MAJOR_BIDS = 118,
  MAJOR_SUIT_SPLINTER_BIDS = 119,
  PUPPET_STAYMAN_3C_OVER_1NT = 120,
  FIVE_FIVE_MINOR_BIDS = 121,
  BOTH_PUPPET_STAYMAN_AND_FIVE_FIVE_MINOR_BIDS = 122,
  NEW_SUIT_FORCING = 123,
  NEW_SUIT_NON_FORCING = 124,
  NEW_SUIT_NON_FORCING_CONSTRUCTIVE = 125,
  FIT_SHOWING_JUMP_SHIFT = 126,
  FORCING_JUMP_SHIFT = 127,
  MIXED_RAISE = 128,
  LIMIT_RAISE_OR_BETTER = 129,
  GENERIC_FORCE = 130,
  LONG_SUIT_POINT_COUNT = 131,
  SHORT_SUIT_POINT_COUNT = 132,
  LA_MAJEURE_POINT_COUNT = 133,
  FORUM_D_POINT_COUNT = 134,
  JUMP_RAISE_INV = 135,
  JUMP_RAISE_PREEMPTIVE = 136,
  MULTI_LANDY = 137,
  TWO_WAY_REVERSE_DRURY = 138,
  GRADED_OGUST = 139,
  STANDARD_DELAYED_TWO_SUITERS = 140,
  TWO_NOTRUMP_THREE_SPADES_RELAY = 141,
  TWO_NOTRUMP_THREE_SPADES_MSS = 142,
  // This list does not line up with the negative double limits, because it has no 3D entry. 2S is
  // 94 there and 143 here, a distance of 49, while 3H is 96 and 144, a distance of 48. Converting
  // between the two needs a lookup, not a fixed offset.
  TAKEOUT_DOUBLE_LIMIT_2S = 143,
  TAKEOUT_DOUBLE_LIMIT_3H = 144,
  TAKEOUT_DOUBLE_LIMIT_3S = 145,
  TAKEOUT_DOUBLE_LIMIT_4D = 146,
  TAKEOUT_DOUBLE_LIMIT_4H = 147,
  TAKEOUT_DOUBLE_LIMIT_4S = 148,
  TAKEOUT_DOUBLE_LIMIT_5D = 149,
  LEBENSOHL_AFTER_REVERSE = 150,
  FOURTH_SUIT_AFTER_REVERSE = 151,
  SOLOWAY_JUMP_SHIFTS = 152,
  MECKWELL = 153,
  XYZ = 154,
  // Numbers do not follow strength across the two blocks: 10 to 13 points is 155, yet 16 to 18
  // points is 23. Comparing value numbers therefore does not tell which opening is stronger.
  ONE_NT_10_13 = 155,
  ONE_NT_11_14 = 156,
  ONE_NT_12_15 = 157,
  ONE_NT_13_16 = 158,
  ONE_NT_14_17 = 159,
  ONE_NT_15_18 = 160,
  ONE_NT_16_19 = 161,
  GAZZILLI_AFTER_1S_P_1NT = 162,
  // The highest value number. The values run from 0 to 163 without a gap, so a table indexed by
  // value needs 164 entries.
  EMPTY_NAME = 163,
};
}  // namespace ConvValue

// A legal slot/value pair with the list items that name it.
struct sConventionPair {
  // A ConvSlot number, 0 to 102.
  int32_t m_slot;
  // A ConvValue number, 0 to 163, meaningful only together with the slot.
  int32_t m_value;
  int32_t m_practiceItem;  // 0..115, kNoPracticeItem = none
  int32_t m_pageItem;      // 0..140, kNoPageItem = none
};
// One past the last real item, so it must be tested for before the number is used as an index. If
// the practice list grows, this has to move up too, or the new item 116 would read as none.
constexpr int32_t kNoPracticeItem = 116;
// Differs from kNoPracticeItem, and 116 is a valid page item, so each field has to be compared
// with its own marker.
constexpr int32_t kNoPageItem = 141;

// What a rule does to its target while its condition holds.
enum : int32_t {
  // Being zero, this is also the kind of any rule entry that is left zero-filled. With first 1 and
  // second 0 on slot 14, a card that has SPLINTERS on would go to off.
  kForbid = 0,  // the pair (target, first) may not be chosen; a target holding it moves to second
  kForce = 1,   // the target is set to first and locked
  // Reads second, not first, as the value to write, so a rule of this kind with its value placed
  // only in first would set the wrong thing.
  kSet = 2,     // the target is set to second once; nothing is locked
};

// The kind sits between the two values, and the last four fields share one type. A row written in
// the order target, first, second, kind would still compile, with the fallback value taken as the
// kind.
struct sConventionDaemonRule {
  sConventionCondition m_condition;
  int32_t m_target;
  int32_t m_first;
  int32_t m_kind;
  int32_t m_second;
};

// Keeps the target, first, kind and second order of the single-condition rule, after two
// conditions instead of one.
struct sConventionSuperDaemonRule {
  sConventionCondition m_conditionA;
  sConventionCondition m_conditionB;
  int32_t m_target;
  int32_t m_first;
  int32_t m_kind;
  int32_t m_second;
};

// Must match the number of rows in the definition. Too many rows fail to compile, but too few
// leave zero-filled entries at the end, which read as a kForbid rule on slot 0.
constexpr int kConventionDaemonRuleCount = 127;
constexpr int kConventionSuperDaemonRuleCount = 16;

// Constants at namespace scope are private to each source file by default; extern makes all users
// share the single definition.
extern const std::array<std::string_view, kConventionSlotCount> ConventionSlotNames;
extern const std::array<std::string_view, kConventionValueNameCount> ConventionValueNames;
// Indexed by slot number and holding value numbers: entry 2 is 23, which is ONE_NT_16_18.
extern const std::array<int32_t, kConventionSlotCount> ConventionDefaults;
// In a zero-filled entry both item fields would be 0, which names a real item and not "none", so
// the row count has to match here as well.
extern const std::array<sConventionPair, kConventionPairCount> ConventionPairTable;
extern const std::array<sConventionDaemonRule, kConventionDaemonRuleCount> ConventionDaemonRules;
extern const std::array<sConventionSuperDaemonRule, kConventionSuperDaemonRuleCount> ConventionSuperDaemonRules;
