// The constant tables of the convention card: names, defaults, legal slot/value pairs with their
// list items, and the two rule tables that keep a card consistent.

#include "profile/BiddingConventionTables.h"

#include <iterator>

// Slot number -> the slot's name in pair-profile files.
const std::array<std::string_view, kConventionSlotCount> ConventionSlotNames = {{
#define VIVAZE_SLOT_NAME(number, name, defaultValue) #name,
    VIVAZE_CONVENTION_SLOTS(VIVAZE_SLOT_NAME)
#undef VIVAZE_SLOT_NAME
}};

namespace {
// The rows of the slot table are numbered 0, 1, 2, ... in order, so that the enum, the names and
// the defaults, which all take their place from the row order, agree with the fixed numbers.
constexpr int kSlotNumbers[] = {
#define VIVAZE_SLOT_NUMBER(number, name, defaultValue) number,
    VIVAZE_CONVENTION_SLOTS(VIVAZE_SLOT_NUMBER)
#undef VIVAZE_SLOT_NUMBER
};
// Walks the rows in the order the macro expands them and compares each row's written number with
// its position, stopping at the first mismatch. With rows numbered 0, 1, 3 the third row has i = 2
// but holds 3, so the result is false. It has to stay constexpr, because its result is used in a
// static_assert and so must be known while compiling. It reads just the number column, so two
// names or defaults swapped between correctly numbered rows still give true.
constexpr bool SlotNumbersFollowTheRows() {
  // std::size returns an unsigned std::size_t, so the cast keeps the loop comparison between two
  // ints and lets i be compared directly with the int entries of kSlotNumbers.
  for (int i = 0; i < static_cast<int>(std::size(kSlotNumbers)); ++i)
    if (kSlotNumbers[i] != i) return false;
  // Reached when each number equals its index, which also rules out gaps, duplicates and a first
  // row that doesn't start at 0. It says nothing about how many rows there are: a list cut short
  // to 0, 1, 2 passes just as well as the full one, so the row count needs its own assertion.
  return true;
}
// The name and default arrays are declared with kConventionSlotCount elements and filled from the
// same rows. Surplus rows would fail to compile there anyway, but missing ones would not:
// std::array fills the remaining elements with empty names and 0 defaults without an error. This
// check turns a missing row into a build failure. When a slot is added, the row list and
// kConventionSlotCount have to agree again before the code compiles.
static_assert(std::size(kSlotNumbers) == kConventionSlotCount, "one row per convention slot");
// Together with the count check this pins the numbers to exactly 0 through kConventionSlotCount -
// 1, so a slot number can be used directly as an index into ConventionSlotNames and
// ConventionDefaults. A row inserted in the middle shifts the position of each row after it, and
// the build stops here until their numbers match again. A row appended at the end leaves the
// existing numbers as they are and takes the old row count as its own number.
static_assert(SlotNumbersFollowTheRows(), "the slot rows are numbered in order");
}  // namespace

// Value number -> the value's name; the last entry (163) is the empty name.
const std::array<std::string_view, kConventionValueNameCount> ConventionValueNames = {{
    "IS_OFF",                                        // 0
    "IS_ON",                                         // 1
    "NATURAL_MEANING",                               // 2
    "NO_CONVENTION",                                 // 3
    "NOT_APPLICABLE",                                // 4
    "IGNORED",                                       // 5
    "STANDARD_AMERICAN",                             // 6
    "TWO_OVER_ONE",                                  // 7
    "ACOL",                                          // 8
    "LA_MAJEURE",                                    // 9
    "PRECISION",                                     // 10
    "SAYC",                                          // 11
    "FORUM_D",                                       // 12
    "MOSCITO",                                       // 13
    "STRONG_TWOS",                                   // 14
    "WEAK_TWOS",                                     // 15
    "BENJAMIN",                                      // 16
    "ONE_NT_10_12",                                  // 17
    "ONE_NT_11_13",                                  // 18
    "ONE_NT_12_14",                                  // 19
    "ONE_NT_13_15",                                  // 20
    "ONE_NT_14_16",                                  // 21
    "ONE_NT_15_17",                                  // 22
    "ONE_NT_16_18",                                  // 23
    "STAYMAN_CONVENTION",                            // 24
    "EXTENDED_STAYMAN",                              // 25
    "PUPPET_STAYMAN_OVER_1NT",                       // 26
    "MINOR_SUIT_TRANSFERS_WITH_SUPERACCEPTANCE",     // 27
    "MINOR_SUIT_TRANSFERS_NO_SUPERACCEPTANCE",       // 28
    "MINOR_SUIT_STAYMAN_CONVENTION",                 // 29
    "TWO_SPADES_RELAY_TO_3C",                        // 30
    "CAPPELLETTI",                                   // 31
    "DONT",                                          // 32
    "ASTRO",                                         // 33
    "BROZEL",                                        // 34
    "LANDY",                                         // 35
    "HELLO",                                         // 36
    "ROBINSON",                                      // 37
    "STANDARD_RAISES",                               // 38
    "LIMIT_RAISES",                                  // 39
    "BERGEN_RAISES",                                 // 40
    "INVERTED_BERGEN_RAISES",                        // 41
    "FORCING_1NT",                                   // 42
    "SEMIFORCING_1NT",                               // 43
    "DRURY_CONVENTION",                              // 44
    "REVERSE_DRURY_CONVENTION",                      // 45
    "LONG_SUIT_GAME_TRIES",                          // 46
    "SHORT_SUIT_GAME_TRIES",                         // 47
    "BOTH_LONG_AND_SHORT_SUIT_GAME_TRIES",           // 48
    "INVERTED_RAISES",                               // 49
    "CHECKBACK_STAYMAN",                             // 50
    "NEW_MINOR_FORCING_CONVENTION",                  // 51
    "GERMAN_2C_RELAYS",                              // 52
    "CROWHURST",                                     // 53
    "WEAK_JUMP_SHIFTS",                              // 54
    "STRONG_JUMP_SHIFTS",                            // 55
    "TWO_DIAMONDS_WAITING",                          // 56
    "DOUBLE_NEGATIVE_CONVENTION",                    // 57
    "CONTROL_RESPONSES",                             // 58
    "STEP_RESPONSES",                                // 59
    "FLANNERY_CONVENTION",                           // 60
    "MULTI",                                         // 61
    "MINI_MULTI",                                    // 62
    "MULTI_ROMAN",                                   // 63
    "MINI_ROMAN",                                    // 64
    "OGUST",                                         // 65
    "WEAK_TWO_FEATURE_ASK",                          // 66
    "TWO_NT_19_20",                                  // 67
    "TWO_NT_19_21",                                  // 68
    "TWO_NT_20_21",                                  // 69
    "TWO_NT_20_22",                                  // 70
    "TWO_NT_21_22",                                  // 71
    "TWO_NT_21_23",                                  // 72
    "TWO_NT_22_23",                                  // 73
    "TWO_NT_22_24",                                  // 74
    "TWO_NT_23_24",                                  // 75
    "PUPPET_STAYMAN",                                // 76
    "BALANCED_25_PLUS_HCP",                          // 77
    "GAMBLING_3NT_CONVENTION",                       // 78
    "STANDARD_BLACKWOOD",                            // 79
    "RKC_BLACKWOOD",                                 // 80
    "RKC1430_BLACKWOOD",                             // 81
    "STANDARD_KING_ASK",                             // 82
    "SPECIFIC_KING_ASK",                             // 83
    "GHESTEM_TWO_SUITERS",                           // 84
    "LA_MAJEURE_TWO_SUITERS",                        // 85
    "JACK_GHESTEM_TWO_SUITERS",                      // 86
    "FORUM_D_TWO_SUITERS",                           // 87
    "UNUSUAL_OVER_UNUSUAL_CONVENTION",               // 88
    "INVISIBLE_CUEBIDS",                             // 89
    "STRENGTH_SHOWING",                              // 90
    "WESTERN_CUEBIDS",                               // 91
    "EASTERN_CUEBIDS",                               // 92
    "LIMIT_RAISE_PLUS",                              // 93
    "NEGATIVE_DOUBLE_LIMIT_2S",                      // 94
    "NEGATIVE_DOUBLE_LIMIT_3D",                      // 95
    "NEGATIVE_DOUBLE_LIMIT_3H",                      // 96
    "NEGATIVE_DOUBLE_LIMIT_3S",                      // 97
    "NEGATIVE_DOUBLE_LIMIT_4D",                      // 98
    "NEGATIVE_DOUBLE_LIMIT_4H",                      // 99
    "NEGATIVE_DOUBLE_LIMIT_4S",                      // 100
    "STANDARD_4441",                                 // 101
    "UNUSUAL_POSITIVE",                              // 102
    "IMPOSSIBLE_NEGATIVE_TWO_NT",                    // 103
    "ALWAYS_SIX_CARDS",                              // 104
    "ALWAYS_FIVE_CARDS",                             // 105
    "FIVE_CARDS_IN_THIRD_SEAT",                      // 106
    "ALWAYS_SEVEN_CARDS",                            // 107
    "SIX_CARDS_IN_MINOR",                            // 108
    "BEST_MINOR",                                    // 109
    "SHORT_CLUB",                                    // 110
    "INVITATIONAL_JUMP_TO_2NT",                      // 111
    "DONT_RUNOUTS",                                  // 112
    "REDOUBLE_MINOR_RUNOUTS",                        // 113
    "HELVIC_RUNOUTS",                                // 114
    "EXIT_TRANSFERS",                                // 115
    "FOURTH_SUIT_FORCING_GAME",                      // 116
    "FOURTH_SUIT_FORCING_ONE_ROUND",                 // 117
    "FIVE_FIVE_MAJOR_BIDS",                          // 118
    "MAJOR_SUIT_SPLINTER_BIDS",                      // 119
    "PUPPET_STAYMAN_3C_OVER_1NT",                    // 120
    "FIVE_FIVE_MINOR_BIDS",                          // 121
    "BOTH_PUPPET_STAYMAN_AND_FIVE_FIVE_MINOR_BIDS",  // 122
    "NEW_SUIT_FORCING",                              // 123
    "NEW_SUIT_NON_FORCING",                          // 124
    "NEW_SUIT_NON_FORCING_CONSTRUCTIVE",             // 125
    "FIT_SHOWING_JUMP_SHIFT",                        // 126
    "FORCING_JUMP_SHIFT",                            // 127
    "MIXED_RAISE",                                   // 128
    "LIMIT_RAISE_OR_BETTER",                         // 129
    "GENERIC_FORCE",                                 // 130
    "LONG_SUIT_POINT_COUNT",                         // 131
    "SHORT_SUIT_POINT_COUNT",                        // 132
    "LA_MAJEURE_POINT_COUNT",                        // 133
    "FORUM_D_POINT_COUNT",                           // 134
    "JUMP_RAISE_INV",                                // 135
    "JUMP_RAISE_PREEMPTIVE",                         // 136
    "MULTI_LANDY",                                   // 137
    "TWO_WAY_REVERSE_DRURY",                         // 138
    "GRADED_OGUST",                                  // 139
    "STANDARD_DELAYED_TWO_SUITERS",                  // 140
    "TWO_NOTRUMP_THREE_SPADES_RELAY",                // 141
    "TWO_NOTRUMP_THREE_SPADES_MSS",                  // 142
    "TAKEOUT_DOUBLE_LIMIT_2S",                       // 143
    "TAKEOUT_DOUBLE_LIMIT_3H",                       // 144
    "TAKEOUT_DOUBLE_LIMIT_3S",                       // 145
    "TAKEOUT_DOUBLE_LIMIT_4D",                       // 146
    "TAKEOUT_DOUBLE_LIMIT_4H",                       // 147
    "TAKEOUT_DOUBLE_LIMIT_4S",                       // 148
    "TAKEOUT_DOUBLE_LIMIT_5D",                       // 149
    "LEBENSOHL_AFTER_REVERSE",                       // 150
    "FOURTH_SUIT_AFTER_REVERSE",                     // 151
    "SOLOWAY_JUMP_SHIFTS",                           // 152
    "MECKWELL",                                      // 153
    "XYZ",                                           // 154
    "ONE_NT_10_13",                                  // 155
    "ONE_NT_11_14",                                  // 156
    "ONE_NT_12_15",                                  // 157
    "ONE_NT_13_16",                                  // 158
    "ONE_NT_14_17",                                  // 159
    "ONE_NT_15_18",                                  // 160
    "ONE_NT_16_19",                                  // 161
    "GAZZILLI_AFTER_1S_P_1NT",                       // 162
    "",                                              // 163
}};

// Slot number -> the value the slot starts with.
const std::array<int32_t, kConventionSlotCount> ConventionDefaults = {{
#define VIVAZE_SLOT_DEFAULT(number, name, defaultValue) ConvValue::defaultValue,
    VIVAZE_CONVENTION_SLOTS(VIVAZE_SLOT_DEFAULT)
#undef VIVAZE_SLOT_DEFAULT
}};

// One row per legal slot/value pair: slot, value, practice item (116 none), page item (141 none).
const std::array<sConventionPair, kConventionPairCount> ConventionPairTable = {{
    {ConvSlot::BIDDING_SYSTEM, ConvValue::STANDARD_AMERICAN, 116, 141},                                     // 0
    {ConvSlot::BIDDING_SYSTEM, ConvValue::TWO_OVER_ONE, 116, 141},                                          // 1
    {ConvSlot::BIDDING_SYSTEM, ConvValue::ACOL, 116, 141},                                                  // 2
    {ConvSlot::BIDDING_SYSTEM, ConvValue::MOSCITO, 116, 141},                                               // 3
    {ConvSlot::BIDDING_SYSTEM, ConvValue::LA_MAJEURE, 116, 141},                                            // 4
    {ConvSlot::BIDDING_SYSTEM, ConvValue::PRECISION, 116, 141},                                             // 5
    {ConvSlot::BIDDING_SYSTEM, ConvValue::SAYC, 116, 141},                                                  // 6
    {ConvSlot::BIDDING_SYSTEM, ConvValue::FORUM_D, 116, 141},                                               // 7
    {ConvSlot::TWO_LEVEL_OPENINGS, ConvValue::STRONG_TWOS, 116, 141},                                       // 8
    {ConvSlot::TWO_LEVEL_OPENINGS, ConvValue::WEAK_TWOS, 1, 0},                                             // 9
    {ConvSlot::TWO_LEVEL_OPENINGS, ConvValue::BENJAMIN, 2, 34},                                             // 10
    {ConvSlot::ONE_NT_OPENING_RANGE, ConvValue::ONE_NT_10_12, 116, 141},                                    // 11
    {ConvSlot::ONE_NT_OPENING_RANGE, ConvValue::ONE_NT_11_13, 116, 141},                                    // 12
    {ConvSlot::ONE_NT_OPENING_RANGE, ConvValue::ONE_NT_12_14, 116, 141},                                    // 13
    {ConvSlot::ONE_NT_OPENING_RANGE, ConvValue::ONE_NT_13_15, 116, 141},                                    // 14
    {ConvSlot::ONE_NT_OPENING_RANGE, ConvValue::ONE_NT_14_16, 116, 141},                                    // 15
    {ConvSlot::ONE_NT_OPENING_RANGE, ConvValue::ONE_NT_15_17, 116, 141},                                    // 16
    {ConvSlot::ONE_NT_OPENING_RANGE, ConvValue::ONE_NT_16_18, 116, 141},                                    // 17
    {ConvSlot::ONE_NT_OPENING_RANGE, ConvValue::ONE_NT_10_13, 116, 141},                                    // 18
    {ConvSlot::ONE_NT_OPENING_RANGE, ConvValue::ONE_NT_11_14, 116, 141},                                    // 19
    {ConvSlot::ONE_NT_OPENING_RANGE, ConvValue::ONE_NT_12_15, 116, 141},                                    // 20
    {ConvSlot::ONE_NT_OPENING_RANGE, ConvValue::ONE_NT_13_16, 116, 141},                                    // 21
    {ConvSlot::ONE_NT_OPENING_RANGE, ConvValue::ONE_NT_14_17, 116, 141},                                    // 22
    {ConvSlot::ONE_NT_OPENING_RANGE, ConvValue::ONE_NT_15_18, 116, 141},                                    // 23
    {ConvSlot::ONE_NT_OPENING_RANGE, ConvValue::ONE_NT_16_19, 116, 141},                                    // 24
    {ConvSlot::ALLOW_FIVE_FOUR_TWO_TWO_NT, ConvValue::IS_OFF, 116, 141},                                    // 25
    {ConvSlot::ALLOW_FIVE_FOUR_TWO_TWO_NT, ConvValue::IS_ON, 116, 69},                                      // 26
    {ConvSlot::ALLOW_FIVE_CARD_MAJOR_1NT, ConvValue::IS_OFF, 116, 141},                                     // 27
    {ConvSlot::ALLOW_FIVE_CARD_MAJOR_1NT, ConvValue::IS_ON, 116, 70},                                       // 28
    {ConvSlot::RESPONSE_OF_2C_TO_1NT, ConvValue::NATURAL_MEANING, 116, 141},                                // 29
    {ConvSlot::RESPONSE_OF_2C_TO_1NT, ConvValue::STAYMAN_CONVENTION, 3, 66},                                // 30
    {ConvSlot::RESPONSE_OF_2C_TO_1NT, ConvValue::EXTENDED_STAYMAN, 4, 36},                                  // 31
    {ConvSlot::RESPONSE_OF_2C_TO_1NT, ConvValue::PUPPET_STAYMAN_OVER_1NT, 88, 96},                          // 32
    {ConvSlot::SMOLEN, ConvValue::IS_OFF, 116, 141},                                                        // 33
    {ConvSlot::SMOLEN, ConvValue::IS_ON, 5, 20},                                                            // 34
    {ConvSlot::JACOBY_TRANSFERS, ConvValue::IS_OFF, 116, 141},                                              // 35
    {ConvSlot::JACOBY_TRANSFERS, ConvValue::IS_ON, 0, 4},                                                   // 36
    {ConvSlot::TEXAS_TRANSFERS, ConvValue::IS_OFF, 116, 141},                                               // 37
    {ConvSlot::TEXAS_TRANSFERS, ConvValue::IS_ON, 6, 9},                                                    // 38
    {ConvSlot::ONE_NT_MINOR_RESPONSES, ConvValue::NO_CONVENTION, 116, 141},                                 // 39
    {ConvSlot::ONE_NT_MINOR_RESPONSES, ConvValue::MINOR_SUIT_TRANSFERS_WITH_SUPERACCEPTANCE, 7, 62},        // 40
    {ConvSlot::ONE_NT_MINOR_RESPONSES, ConvValue::MINOR_SUIT_TRANSFERS_NO_SUPERACCEPTANCE, 8, 68},          // 41
    {ConvSlot::ONE_NT_MINOR_RESPONSES, ConvValue::MINOR_SUIT_STAYMAN_CONVENTION, 9, 21},                    // 42
    {ConvSlot::ONE_NT_MINOR_RESPONSES, ConvValue::TWO_SPADES_RELAY_TO_3C, 10, 55},                          // 43
    {ConvSlot::SYSTEMS_AFTER_1NT_OVERCALL, ConvValue::IS_OFF, 116, 141},                                    // 44
    {ConvSlot::SYSTEMS_AFTER_1NT_OVERCALL, ConvValue::IS_ON, 116, 67},                                      // 45
    {ConvSlot::LEBENSOHL_RESPONSES_TO_1NT, ConvValue::IS_OFF, 116, 141},                                    // 46
    {ConvSlot::LEBENSOHL_RESPONSES_TO_1NT, ConvValue::IS_ON, 11, 18},                                       // 47
    {ConvSlot::DEFENSE_TO_1NT, ConvValue::NATURAL_MEANING, 116, 141},                                       // 48
    {ConvSlot::DEFENSE_TO_1NT, ConvValue::CAPPELLETTI, 12, 8},                                              // 49
    {ConvSlot::DEFENSE_TO_1NT, ConvValue::DONT, 13, 32},                                                    // 50
    {ConvSlot::DEFENSE_TO_1NT, ConvValue::ASTRO, 14, 33},                                                   // 51
    {ConvSlot::DEFENSE_TO_1NT, ConvValue::BROZEL, 15, 39},                                                  // 52
    {ConvSlot::DEFENSE_TO_1NT, ConvValue::LANDY, 16, 29},                                                   // 53
    {ConvSlot::DEFENSE_TO_1NT, ConvValue::HELLO, 17, 65},                                                   // 54
    {ConvSlot::DEFENSE_TO_1NT, ConvValue::ROBINSON, 84, 93},                                                // 55
    {ConvSlot::DEFENSE_TO_1NT, ConvValue::MULTI_LANDY, 106, 126},                                           // 56
    {ConvSlot::DEFENSE_TO_1NT, ConvValue::MECKWELL, 113, 138},                                              // 57
    {ConvSlot::ONE_MAJOR_THREE_MAJOR, ConvValue::STANDARD_RAISES, 116, 141},                                // 58
    {ConvSlot::ONE_MAJOR_THREE_MAJOR, ConvValue::LIMIT_RAISES, 18, 6},                                      // 59
    {ConvSlot::ONE_MAJOR_THREE_MAJOR, ConvValue::BERGEN_RAISES, 19, 37},                                    // 60
    {ConvSlot::ONE_MAJOR_THREE_MAJOR, ConvValue::INVERTED_BERGEN_RAISES, 85, 38},                           // 61
    {ConvSlot::SPLINTERS, ConvValue::IS_OFF, 116, 141},                                                     // 62
    {ConvSlot::SPLINTERS, ConvValue::IS_ON, 20, 15},                                                        // 63
    {ConvSlot::ONE_MAJOR_ONE_NOTRUMP, ConvValue::NATURAL_MEANING, 116, 141},                                // 64
    {ConvSlot::ONE_MAJOR_ONE_NOTRUMP, ConvValue::FORCING_1NT, 21, 2},                                       // 65
    {ConvSlot::ONE_MAJOR_ONE_NOTRUMP, ConvValue::SEMIFORCING_1NT, 22, 71},                                  // 66
    {ConvSlot::TRUSCOTT_2NT_CONVENTION, ConvValue::IS_OFF, 116, 141},                                       // 67
    {ConvSlot::TRUSCOTT_2NT_CONVENTION, ConvValue::IS_ON, 23, 59},                                          // 68
    {ConvSlot::PREEMPTIVE_RERAISES, ConvValue::IS_OFF, 116, 141},                                           // 69
    {ConvSlot::PREEMPTIVE_RERAISES, ConvValue::IS_ON, 24, 45},                                              // 70
    {ConvSlot::GAME_TRIES, ConvValue::NO_CONVENTION, 116, 141},                                             // 71
    {ConvSlot::GAME_TRIES, ConvValue::LONG_SUIT_GAME_TRIES, 25, 72},                                        // 72
    {ConvSlot::GAME_TRIES, ConvValue::SHORT_SUIT_GAME_TRIES, 26, 73},                                       // 73
    {ConvSlot::GAME_TRIES, ConvValue::BOTH_LONG_AND_SHORT_SUIT_GAME_TRIES, 27, 74},                         // 74
    {ConvSlot::PASSED_HAND_RESPONSES, ConvValue::NO_CONVENTION, 116, 141},                                  // 75
    {ConvSlot::PASSED_HAND_RESPONSES, ConvValue::DRURY_CONVENTION, 28, 11},                                 // 76
    {ConvSlot::PASSED_HAND_RESPONSES, ConvValue::REVERSE_DRURY_CONVENTION, 29, 12},                         // 77
    {ConvSlot::PASSED_HAND_RESPONSES, ConvValue::TWO_WAY_REVERSE_DRURY, 107, 127},                          // 78
    {ConvSlot::ONE_MINOR_THREE_MINOR, ConvValue::STANDARD_RAISES, 116, 141},                                // 79
    {ConvSlot::ONE_MINOR_THREE_MINOR, ConvValue::INVERTED_RAISES, 30, 17},                                  // 80
    {ConvSlot::AFTER_1X_1M_1NT, ConvValue::NO_CONVENTION, 116, 141},                                        // 81
    {ConvSlot::AFTER_1X_1M_1NT, ConvValue::CHECKBACK_STAYMAN, 31, 28},                                      // 82
    {ConvSlot::AFTER_1X_1M_1NT, ConvValue::NEW_MINOR_FORCING_CONVENTION, 32, 35},                           // 83
    {ConvSlot::AFTER_1X_1M_1NT, ConvValue::GERMAN_2C_RELAYS, 76, 75},                                       // 84
    {ConvSlot::AFTER_1X_1M_1NT, ConvValue::CROWHURST, 77, 87},                                              // 85
    {ConvSlot::AFTER_1X_1M_1NT, ConvValue::XYZ, 114, 139},                                                  // 86
    {ConvSlot::JUMP_SHIFTS, ConvValue::STRONG_JUMP_SHIFTS, 116, 141},                                       // 87
    {ConvSlot::JUMP_SHIFTS, ConvValue::WEAK_JUMP_SHIFTS, 33, 14},                                           // 88
    {ConvSlot::JUMP_SHIFTS, ConvValue::SOLOWAY_JUMP_SHIFTS, 110, 136},                                      // 89
    {ConvSlot::RESPONSE_TO_STRONG_TWO_CLUBS, ConvValue::NOT_APPLICABLE, 116, 141},                          // 90
    {ConvSlot::RESPONSE_TO_STRONG_TWO_CLUBS, ConvValue::TWO_DIAMONDS_WAITING, 116, 141},                    // 91
    {ConvSlot::RESPONSE_TO_STRONG_TWO_CLUBS, ConvValue::DOUBLE_NEGATIVE_CONVENTION, 34, 53},                // 92
    {ConvSlot::RESPONSE_TO_STRONG_TWO_CLUBS, ConvValue::CONTROL_RESPONSES, 35, 76},                         // 93
    {ConvSlot::RESPONSE_TO_STRONG_TWO_CLUBS, ConvValue::STEP_RESPONSES, 36, 77},                            // 94
    {ConvSlot::ARTIFICIAL_TWO_LEVEL_OPENINGS, ConvValue::NOT_APPLICABLE, 116, 141},                         // 95
    {ConvSlot::ARTIFICIAL_TWO_LEVEL_OPENINGS, ConvValue::NO_CONVENTION, 116, 141},                          // 96
    {ConvSlot::ARTIFICIAL_TWO_LEVEL_OPENINGS, ConvValue::FLANNERY_CONVENTION, 37, 10},                      // 97
    {ConvSlot::ARTIFICIAL_TWO_LEVEL_OPENINGS, ConvValue::MULTI, 38, 25},                                    // 98
    {ConvSlot::ARTIFICIAL_TWO_LEVEL_OPENINGS, ConvValue::MINI_MULTI, 39, 26},                               // 99
    {ConvSlot::ARTIFICIAL_TWO_LEVEL_OPENINGS, ConvValue::MULTI_ROMAN, 40, 30},                              // 100
    {ConvSlot::ARTIFICIAL_TWO_LEVEL_OPENINGS, ConvValue::MINI_ROMAN, 81, 86},                               // 101
    {ConvSlot::WEAK_TWO_TWO_NOTRUMPS, ConvValue::NOT_APPLICABLE, 116, 141},                                 // 102
    {ConvSlot::WEAK_TWO_TWO_NOTRUMPS, ConvValue::WEAK_TWO_FEATURE_ASK, 116, 141},                           // 103
    {ConvSlot::WEAK_TWO_TWO_NOTRUMPS, ConvValue::OGUST, 41, 31},                                            // 104
    {ConvSlot::WEAK_TWO_TWO_NOTRUMPS, ConvValue::GRADED_OGUST, 108, 128},                                   // 105
    {ConvSlot::LEBENSOHL_RESPONSES_TO_WEAK_TWO_DOUBLED, ConvValue::IS_OFF, 116, 141},                       // 106
    {ConvSlot::LEBENSOHL_RESPONSES_TO_WEAK_TWO_DOUBLED, ConvValue::IS_ON, 42, 19},                          // 107
    {ConvSlot::TWO_NT_OPENING_RANGE, ConvValue::TWO_NT_19_20, 116, 141},                                    // 108
    {ConvSlot::TWO_NT_OPENING_RANGE, ConvValue::TWO_NT_19_21, 116, 141},                                    // 109
    {ConvSlot::TWO_NT_OPENING_RANGE, ConvValue::TWO_NT_20_21, 116, 141},                                    // 110
    {ConvSlot::TWO_NT_OPENING_RANGE, ConvValue::TWO_NT_20_22, 116, 141},                                    // 111
    {ConvSlot::TWO_NT_OPENING_RANGE, ConvValue::TWO_NT_21_22, 116, 141},                                    // 112
    {ConvSlot::TWO_NT_OPENING_RANGE, ConvValue::TWO_NT_21_23, 116, 141},                                    // 113
    {ConvSlot::TWO_NT_OPENING_RANGE, ConvValue::TWO_NT_22_23, 116, 141},                                    // 114
    {ConvSlot::TWO_NT_OPENING_RANGE, ConvValue::TWO_NT_22_24, 116, 141},                                    // 115
    {ConvSlot::TWO_NT_OPENING_RANGE, ConvValue::TWO_NT_23_24, 116, 141},                                    // 116
    {ConvSlot::RESPONSE_OF_3C_TO_2NT, ConvValue::NATURAL_MEANING, 116, 141},                                // 117
    {ConvSlot::RESPONSE_OF_3C_TO_2NT, ConvValue::STAYMAN_CONVENTION, 116, 141},                             // 118
    {ConvSlot::RESPONSE_OF_3C_TO_2NT, ConvValue::PUPPET_STAYMAN, 43, 56},                                   // 119
    {ConvSlot::THREE_NT_OPENING, ConvValue::BALANCED_25_PLUS_HCP, 116, 141},                                // 120
    {ConvSlot::THREE_NT_OPENING, ConvValue::GAMBLING_3NT_CONVENTION, 44, 58},                               // 121
    {ConvSlot::BLACKWOOD_TYPE, ConvValue::STANDARD_BLACKWOOD, 116, 141},                                    // 122
    {ConvSlot::BLACKWOOD_TYPE, ConvValue::RKC_BLACKWOOD, 45, 13},                                           // 123
    {ConvSlot::BLACKWOOD_TYPE, ConvValue::RKC1430_BLACKWOOD, 46, 61},                                       // 124
    {ConvSlot::KING_ASK, ConvValue::STANDARD_KING_ASK, 116, 141},                                           // 125
    {ConvSlot::KING_ASK, ConvValue::SPECIFIC_KING_ASK, 47, 78},                                             // 126
    {ConvSlot::DOPI_CONVENTION, ConvValue::IS_OFF, 116, 141},                                               // 127
    {ConvSlot::DOPI_CONVENTION, ConvValue::IS_ON, 48, 57},                                                  // 128
    {ConvSlot::GSF_CONVENTION, ConvValue::IS_OFF, 116, 141},                                                // 129
    {ConvSlot::GSF_CONVENTION, ConvValue::IS_ON, 49, 22},                                                   // 130
    {ConvSlot::VOLUNTARY_CONVENTION, ConvValue::IS_OFF, 116, 141},                                          // 131
    {ConvSlot::VOLUNTARY_CONVENTION, ConvValue::IS_ON, 50, 23},                                             // 132
    {ConvSlot::CUEBIDS_CONVENTION, ConvValue::IS_OFF, 116, 141},                                            // 133
    {ConvSlot::CUEBIDS_CONVENTION, ConvValue::IS_ON, 51, 16},                                               // 134
    {ConvSlot::MATHE_CONVENTION, ConvValue::IS_OFF, 116, 141},                                              // 135
    {ConvSlot::MATHE_CONVENTION, ConvValue::IS_ON, 52, 41},                                                 // 136
    {ConvSlot::CAB_CONVENTION, ConvValue::IS_OFF, 116, 141},                                                // 137
    {ConvSlot::CAB_CONVENTION, ConvValue::IS_ON, 53, 42},                                                   // 138
    {ConvSlot::UNUSUAL_NT_CONVENTION, ConvValue::IS_OFF, 116, 141},                                         // 139
    {ConvSlot::UNUSUAL_NT_CONVENTION, ConvValue::IS_ON, 54, 5},                                             // 140
    {ConvSlot::MICHAELS_CONVENTION, ConvValue::IS_OFF, 116, 141},                                           // 141
    {ConvSlot::MICHAELS_CONVENTION, ConvValue::IS_ON, 55, 7},                                               // 142
    {ConvSlot::COMPREHENSIVE_TWO_SUITER_CONVENTION, ConvValue::NO_CONVENTION, 116, 141},                    // 143
    {ConvSlot::COMPREHENSIVE_TWO_SUITER_CONVENTION, ConvValue::GHESTEM_TWO_SUITERS, 56, 27},                // 144
    {ConvSlot::COMPREHENSIVE_TWO_SUITER_CONVENTION, ConvValue::LA_MAJEURE_TWO_SUITERS, 116, 79},            // 145
    {ConvSlot::COMPREHENSIVE_TWO_SUITER_CONVENTION, ConvValue::JACK_GHESTEM_TWO_SUITERS, 116, 141},         // 146
    {ConvSlot::DELAYED_TWO_SUITER, ConvValue::NOT_APPLICABLE, 116, 141},                                    // 147
    {ConvSlot::DELAYED_TWO_SUITER, ConvValue::NO_CONVENTION, 116, 141},                                     // 148
    {ConvSlot::DELAYED_TWO_SUITER, ConvValue::FORUM_D_TWO_SUITERS, 116, 80},                                // 149
    {ConvSlot::DELAYED_TWO_SUITER, ConvValue::STANDARD_DELAYED_TWO_SUITERS, 116, 131},                      // 150
    {ConvSlot::TWO_SUITER_DEFENSE, ConvValue::NATURAL_MEANING, 116, 141},                                   // 151
    {ConvSlot::TWO_SUITER_DEFENSE, ConvValue::UNUSUAL_OVER_UNUSUAL_CONVENTION, 57, 43},                     // 152
    {ConvSlot::TWO_SUITER_DEFENSE, ConvValue::INVISIBLE_CUEBIDS, 58, 44},                                   // 153
    {ConvSlot::OPPONENTS_SUIT_CUEBIDDING, ConvValue::STRENGTH_SHOWING, 116, 141},                           // 154
    {ConvSlot::OPPONENTS_SUIT_CUEBIDDING, ConvValue::WESTERN_CUEBIDS, 59, 63},                              // 155
    {ConvSlot::OPPONENTS_SUIT_CUEBIDDING, ConvValue::EASTERN_CUEBIDS, 60, 64},                              // 156
    {ConvSlot::OPPONENTS_SUIT_CUEBIDDING, ConvValue::LIMIT_RAISE_PLUS, 61, 81},                             // 157
    {ConvSlot::WEAK_JUMP_OVERCALLS, ConvValue::IS_OFF, 116, 141},                                           // 158
    {ConvSlot::WEAK_JUMP_OVERCALLS, ConvValue::IS_ON, 62, 1},                                               // 159
    {ConvSlot::SANDWICH_NOTRUMP, ConvValue::IS_OFF, 116, 141},                                              // 160
    {ConvSlot::SANDWICH_NOTRUMP, ConvValue::IS_ON, 63, 60},                                                 // 161
    {ConvSlot::NEGATIVE_DOUBLES, ConvValue::IS_OFF, 116, 141},                                              // 162
    {ConvSlot::NEGATIVE_DOUBLES, ConvValue::IS_ON, 64, 3},                                                  // 163
    {ConvSlot::NEGATIVE_DOUBLE_LIMIT, ConvValue::NOT_APPLICABLE, 116, 141},                                 // 164
    {ConvSlot::NEGATIVE_DOUBLE_LIMIT, ConvValue::NEGATIVE_DOUBLE_LIMIT_2S, 116, 141},                       // 165
    {ConvSlot::NEGATIVE_DOUBLE_LIMIT, ConvValue::NEGATIVE_DOUBLE_LIMIT_3D, 116, 141},                       // 166
    {ConvSlot::NEGATIVE_DOUBLE_LIMIT, ConvValue::NEGATIVE_DOUBLE_LIMIT_3H, 116, 141},                       // 167
    {ConvSlot::NEGATIVE_DOUBLE_LIMIT, ConvValue::NEGATIVE_DOUBLE_LIMIT_3S, 116, 141},                       // 168
    {ConvSlot::NEGATIVE_DOUBLE_LIMIT, ConvValue::NEGATIVE_DOUBLE_LIMIT_4D, 116, 141},                       // 169
    {ConvSlot::NEGATIVE_DOUBLE_LIMIT, ConvValue::NEGATIVE_DOUBLE_LIMIT_4H, 116, 141},                       // 170
    {ConvSlot::NEGATIVE_DOUBLE_LIMIT, ConvValue::NEGATIVE_DOUBLE_LIMIT_4S, 116, 141},                       // 171
    {ConvSlot::SUPPORT_DOUBLES, ConvValue::IS_OFF, 116, 141},                                               // 172
    {ConvSlot::SUPPORT_DOUBLES, ConvValue::IS_ON, 65, 54},                                                  // 173
    {ConvSlot::RESPONSIVE_DOUBLES, ConvValue::IS_OFF, 116, 141},                                            // 174
    {ConvSlot::RESPONSIVE_DOUBLES, ConvValue::IS_ON, 66, 24},                                               // 175
    {ConvSlot::MAXIMAL_OVERCALL_DOUBLES, ConvValue::IS_OFF, 116, 141},                                      // 176
    {ConvSlot::MAXIMAL_OVERCALL_DOUBLES, ConvValue::IS_ON, 67, 40},                                         // 177
    {ConvSlot::GAMMA_TRUMP_ASK, ConvValue::NOT_APPLICABLE, 116, 141},                                       // 178
    {ConvSlot::GAMMA_TRUMP_ASK, ConvValue::IS_OFF, 116, 141},                                               // 179
    {ConvSlot::GAMMA_TRUMP_ASK, ConvValue::IS_ON, 68, 50},                                                  // 180
    {ConvSlot::EPSILON_CONTROL_ASK, ConvValue::NOT_APPLICABLE, 116, 141},                                   // 181
    {ConvSlot::EPSILON_CONTROL_ASK, ConvValue::IS_OFF, 116, 141},                                           // 182
    {ConvSlot::EPSILON_CONTROL_ASK, ConvValue::IS_ON, 69, 51},                                              // 183
    {ConvSlot::FOUR_FOUR_FOUR_ONE, ConvValue::NOT_APPLICABLE, 116, 141},                                    // 184
    {ConvSlot::FOUR_FOUR_FOUR_ONE, ConvValue::STANDARD_4441, 116, 141},                                     // 185
    {ConvSlot::FOUR_FOUR_FOUR_ONE, ConvValue::UNUSUAL_POSITIVE, 70, 49},                                    // 186
    {ConvSlot::FOUR_FOUR_FOUR_ONE, ConvValue::IMPOSSIBLE_NEGATIVE_TWO_NT, 71, 46},                          // 187
    {ConvSlot::TRANSFER_STAYMAN, ConvValue::NOT_APPLICABLE, 116, 141},                                      // 188
    {ConvSlot::TRANSFER_STAYMAN, ConvValue::IS_OFF, 116, 141},                                              // 189
    {ConvSlot::TRANSFER_STAYMAN, ConvValue::IS_ON, 72, 47},                                                 // 190
    {ConvSlot::PRECISION_TWO_OVER_ONE, ConvValue::NOT_APPLICABLE, 116, 141},                                // 191
    {ConvSlot::PRECISION_TWO_OVER_ONE, ConvValue::IS_OFF, 116, 141},                                        // 192
    {ConvSlot::PRECISION_TWO_OVER_ONE, ConvValue::IS_ON, 116, 48},                                          // 193
    {ConvSlot::TAVIK, ConvValue::NOT_APPLICABLE, 116, 141},                                                 // 194
    {ConvSlot::TAVIK, ConvValue::IS_OFF, 116, 141},                                                         // 195
    {ConvSlot::TAVIK, ConvValue::IS_ON, 73, 52},                                                            // 196
    {ConvSlot::JACOBY_2NT_CONVENTION, ConvValue::IS_OFF, 116, 141},                                         // 197
    {ConvSlot::JACOBY_2NT_CONVENTION, ConvValue::IS_ON, 74, 82},                                            // 198
    {ConvSlot::FOUR_CARD_OVERCALLS, ConvValue::IS_OFF, 116, 141},                                           // 199
    {ConvSlot::FOUR_CARD_OVERCALLS, ConvValue::IS_ON, 116, 141},                                            // 200
    {ConvSlot::WEAK_TWO_LENGTH, ConvValue::ALWAYS_SIX_CARDS, 116, 141},                                     // 201
    {ConvSlot::WEAK_TWO_LENGTH, ConvValue::ALWAYS_FIVE_CARDS, 116, 141},                                    // 202
    {ConvSlot::WEAK_TWO_LENGTH, ConvValue::FIVE_CARDS_IN_THIRD_SEAT, 116, 141},                             // 203
    {ConvSlot::MINOR_SUIT_OPENINGS, ConvValue::BEST_MINOR, 116, 141},                                       // 204
    {ConvSlot::MINOR_SUIT_OPENINGS, ConvValue::SHORT_CLUB, 116, 83},                                        // 205
    {ConvSlot::PREEMPT_LENGTH, ConvValue::ALWAYS_SEVEN_CARDS, 116, 141},                                    // 206
    {ConvSlot::PREEMPT_LENGTH, ConvValue::ALWAYS_SIX_CARDS, 116, 141},                                      // 207
    {ConvSlot::PREEMPT_LENGTH, ConvValue::SIX_CARDS_IN_MINOR, 116, 141},                                    // 208
    {ConvSlot::NT_DEFENSE_IN_BALANCING_SEAT, ConvValue::NOT_APPLICABLE, 116, 141},                          // 209
    {ConvSlot::NT_DEFENSE_IN_BALANCING_SEAT, ConvValue::IS_OFF, 116, 141},                                  // 210
    {ConvSlot::NT_DEFENSE_IN_BALANCING_SEAT, ConvValue::IS_ON, 116, 84},                                    // 211
    {ConvSlot::ONE_MINOR_TWO_NOTRUMP, ConvValue::NATURAL_MEANING, 116, 141},                                // 212
    {ConvSlot::ONE_MINOR_TWO_NOTRUMP, ConvValue::INVITATIONAL_JUMP_TO_2NT, 75, 85},                         // 213
    {ConvSlot::WEAK_TWO_DENIES_FOUR_CARD_MAJOR, ConvValue::IS_OFF, 116, 141},                               // 214
    {ConvSlot::WEAK_TWO_DENIES_FOUR_CARD_MAJOR, ConvValue::IS_ON, 116, 141},                                // 215
    {ConvSlot::TWO_SUITERS_WEAK_OR_STRONG, ConvValue::IS_OFF, 116, 141},                                    // 216
    {ConvSlot::TWO_SUITERS_WEAK_OR_STRONG, ConvValue::IS_ON, 116, 141},                                     // 217
    {ConvSlot::NOTRUMP_RUNOUTS, ConvValue::NATURAL_MEANING, 116, 141},                                      // 218
    {ConvSlot::NOTRUMP_RUNOUTS, ConvValue::DONT_RUNOUTS, 82, 90},                                           // 219
    {ConvSlot::NOTRUMP_RUNOUTS, ConvValue::REDOUBLE_MINOR_RUNOUTS, 83, 91},                                 // 220
    {ConvSlot::NOTRUMP_RUNOUTS, ConvValue::HELVIC_RUNOUTS, 86, 95},                                         // 221
    {ConvSlot::NOTRUMP_RUNOUTS, ConvValue::EXIT_TRANSFERS, 87, 94},                                         // 222
    {ConvSlot::FOURTH_SUIT_FORCING, ConvValue::NATURAL_MEANING, 116, 141},                                  // 223
    {ConvSlot::FOURTH_SUIT_FORCING, ConvValue::FOURTH_SUIT_FORCING_GAME, 78, 88},                           // 224
    {ConvSlot::FOURTH_SUIT_FORCING, ConvValue::FOURTH_SUIT_FORCING_ONE_ROUND, 79, 89},                      // 225
    {ConvSlot::WALSH, ConvValue::IS_OFF, 116, 141},                                                         // 226
    {ConvSlot::WALSH, ConvValue::IS_ON, 80, 92},                                                            // 227
    {ConvSlot::ARTIFICIAL_MINORS_AFTER_DOUBLE, ConvValue::IS_OFF, 116, 141},                                // 228
    {ConvSlot::ARTIFICIAL_MINORS_AFTER_DOUBLE, ConvValue::IS_ON, 89, 97},                                   // 229
    {ConvSlot::NAMYATS_BIDS, ConvValue::IS_OFF, 116, 141},                                                  // 230
    {ConvSlot::NAMYATS_BIDS, ConvValue::IS_ON, 90, 98},                                                     // 231
    {ConvSlot::LEAD_DIRECTING_DOUBLES, ConvValue::IS_OFF, 116, 141},                                        // 232
    {ConvSlot::LEAD_DIRECTING_DOUBLES, ConvValue::IS_ON, 92, 99},                                           // 233
    {ConvSlot::ONE_NT_WITH_SIX_CARD_MINOR, ConvValue::IS_OFF, 116, 141},                                    // 234
    {ConvSlot::ONE_NT_WITH_SIX_CARD_MINOR, ConvValue::IS_ON, 116, 100},                                     // 235
    {ConvSlot::ONE_NT_WITH_STIFF_HONOR, ConvValue::IS_OFF, 116, 141},                                       // 236
    {ConvSlot::ONE_NT_WITH_STIFF_HONOR, ConvValue::IS_ON, 116, 101},                                        // 237
    {ConvSlot::WOLFF_RELAY_BIDS, ConvValue::IS_OFF, 116, 141},                                              // 238
    {ConvSlot::WOLFF_RELAY_BIDS, ConvValue::IS_ON, 91, 102},                                                // 239
    {ConvSlot::THREE_LEVEL_MINOR_BIDS, ConvValue::NO_CONVENTION, 116, 141},                                 // 240
    {ConvSlot::THREE_LEVEL_MINOR_BIDS, ConvValue::PUPPET_STAYMAN_3C_OVER_1NT, 101, 105},                    // 241
    {ConvSlot::THREE_LEVEL_MINOR_BIDS, ConvValue::FIVE_FIVE_MINOR_BIDS, 102, 106},                          // 242
    {ConvSlot::THREE_LEVEL_MINOR_BIDS, ConvValue::BOTH_PUPPET_STAYMAN_AND_FIVE_FIVE_MINOR_BIDS, 116, 107},  // 243
    {ConvSlot::THREE_LEVEL_MAJOR_BIDS, ConvValue::NO_CONVENTION, 116, 141},                                 // 244
    {ConvSlot::THREE_LEVEL_MAJOR_BIDS, ConvValue::FIVE_FIVE_MAJOR_BIDS, 103, 103},                          // 245
    {ConvSlot::THREE_LEVEL_MAJOR_BIDS, ConvValue::MAJOR_SUIT_SPLINTER_BIDS, 104, 104},                      // 246
    {ConvSlot::LEAPING_MICHAELS, ConvValue::IS_OFF, 116, 141},                                              // 247
    {ConvSlot::LEAPING_MICHAELS, ConvValue::IS_ON, 94, 108},                                                // 248
    {ConvSlot::KOKISH, ConvValue::NOT_APPLICABLE, 116, 141},                                                // 249
    {ConvSlot::KOKISH, ConvValue::IS_OFF, 116, 141},                                                        // 250
    {ConvSlot::KOKISH, ConvValue::IS_ON, 95, 109},                                                          // 251
    {ConvSlot::MCCABE, ConvValue::NOT_APPLICABLE, 116, 141},                                                // 252
    {ConvSlot::MCCABE, ConvValue::IS_OFF, 116, 141},                                                        // 253
    {ConvSlot::MCCABE, ConvValue::IS_ON, 96, 110},                                                          // 254
    {ConvSlot::NEW_SUIT_RESPONSE_TO_OVERCALL, ConvValue::NEW_SUIT_NON_FORCING, 116, 112},                   // 255
    {ConvSlot::NEW_SUIT_RESPONSE_TO_OVERCALL, ConvValue::NEW_SUIT_NON_FORCING_CONSTRUCTIVE, 116, 113},      // 256
    {ConvSlot::NEW_SUIT_RESPONSE_TO_OVERCALL, ConvValue::NEW_SUIT_FORCING, 116, 111},                       // 257
    {ConvSlot::JUMP_SHIFT_RESPONSE_TO_OVERCALL, ConvValue::WEAK_JUMP_SHIFTS, 116, 114},                     // 258
    {ConvSlot::JUMP_SHIFT_RESPONSE_TO_OVERCALL, ConvValue::FIT_SHOWING_JUMP_SHIFT, 116, 115},               // 259
    {ConvSlot::JUMP_SHIFT_RESPONSE_TO_OVERCALL, ConvValue::FORCING_JUMP_SHIFT, 116, 141},                   // 260
    {ConvSlot::JUMP_CUE_RESPONSE_TO_OVERCALL, ConvValue::NO_CONVENTION, 116, 141},                          // 261
    {ConvSlot::JUMP_CUE_RESPONSE_TO_OVERCALL, ConvValue::MIXED_RAISE, 97, 117},                             // 262
    {ConvSlot::CUE_BID_RESPONSE_TO_OVERCALL, ConvValue::NO_CONVENTION, 116, 141},                           // 263
    {ConvSlot::CUE_BID_RESPONSE_TO_OVERCALL, ConvValue::LIMIT_RAISE_OR_BETTER, 116, 118},                   // 264
    {ConvSlot::CUE_BID_RESPONSE_TO_OVERCALL, ConvValue::GENERIC_FORCE, 116, 141},                           // 265
    {ConvSlot::SNAPDRAGON_DOUBLES, ConvValue::IS_OFF, 116, 141},                                            // 266
    {ConvSlot::SNAPDRAGON_DOUBLES, ConvValue::IS_ON, 98, 120},                                              // 267
    {ConvSlot::GARBAGE_STAYMAN, ConvValue::NOT_APPLICABLE, 116, 141},                                       // 268
    {ConvSlot::GARBAGE_STAYMAN, ConvValue::IS_OFF, 116, 141},                                               // 269
    {ConvSlot::GARBAGE_STAYMAN, ConvValue::IS_ON, 93, 121},                                                 // 270
    {ConvSlot::BART, ConvValue::NOT_APPLICABLE, 116, 141},                                                  // 271
    {ConvSlot::BART, ConvValue::IS_OFF, 116, 141},                                                          // 272
    {ConvSlot::BART, ConvValue::IS_ON, 99, 122},                                                            // 273
    {ConvSlot::BART, ConvValue::GAZZILLI_AFTER_1S_P_1NT, 115, 140},                                         // 274
    {ConvSlot::ROSENKRANZ, ConvValue::IS_OFF, 116, 141},                                                    // 275
    {ConvSlot::ROSENKRANZ, ConvValue::IS_ON, 100, 123},                                                     // 276
    {ConvSlot::JACOBY_SUPER_ACCEPTS, ConvValue::NOT_APPLICABLE, 116, 141},                                  // 277
    {ConvSlot::JACOBY_SUPER_ACCEPTS, ConvValue::IS_OFF, 116, 141},                                          // 278
    {ConvSlot::JACOBY_SUPER_ACCEPTS, ConvValue::IS_ON, 105, 124},                                           // 279
    {ConvSlot::POINT_COUNTING_METHOD, ConvValue::SHORT_SUIT_POINT_COUNT, 116, 141},                         // 280
    {ConvSlot::POINT_COUNTING_METHOD, ConvValue::LONG_SUIT_POINT_COUNT, 116, 141},                          // 281
    {ConvSlot::POINT_COUNTING_METHOD, ConvValue::LA_MAJEURE_POINT_COUNT, 116, 141},                         // 282
    {ConvSlot::POINT_COUNTING_METHOD, ConvValue::FORUM_D_POINT_COUNT, 116, 141},                            // 283
    {ConvSlot::JUMP_RAISE_RESPONSE_TO_OVERCALL, ConvValue::JUMP_RAISE_INV, 116, 141},                       // 284
    {ConvSlot::JUMP_RAISE_RESPONSE_TO_OVERCALL, ConvValue::JUMP_RAISE_PREEMPTIVE, 116, 125},                // 285
    {ConvSlot::DELAYED_SPLINTERS, ConvValue::IS_OFF, 116, 141},                                             // 286
    {ConvSlot::DELAYED_SPLINTERS, ConvValue::IS_ON, 116, 132},                                              // 287
    {ConvSlot::INVITATIONAL_THREE_LEVEL_JUMPS, ConvValue::NOT_APPLICABLE, 116, 141},                        // 288
    {ConvSlot::INVITATIONAL_THREE_LEVEL_JUMPS, ConvValue::IS_OFF, 116, 141},                                // 289
    {ConvSlot::INVITATIONAL_THREE_LEVEL_JUMPS, ConvValue::IS_ON, 116, 133},                                 // 290
    {ConvSlot::TWO_NOTRUMP_THREE_SPADES_BIDS, ConvValue::NATURAL_MEANING, 116, 141},                        // 291
    {ConvSlot::TWO_NOTRUMP_THREE_SPADES_BIDS, ConvValue::TWO_NOTRUMP_THREE_SPADES_MSS, 116, 130},           // 292
    {ConvSlot::TWO_NOTRUMP_THREE_SPADES_BIDS, ConvValue::TWO_NOTRUMP_THREE_SPADES_RELAY, 109, 129},         // 293
    {ConvSlot::TAKEOUT_DOUBLES_LEVEL, ConvValue::TAKEOUT_DOUBLE_LIMIT_2S, 116, 141},                        // 294
    {ConvSlot::TAKEOUT_DOUBLES_LEVEL, ConvValue::TAKEOUT_DOUBLE_LIMIT_3H, 116, 141},                        // 295
    {ConvSlot::TAKEOUT_DOUBLES_LEVEL, ConvValue::TAKEOUT_DOUBLE_LIMIT_3S, 116, 141},                        // 296
    {ConvSlot::TAKEOUT_DOUBLES_LEVEL, ConvValue::TAKEOUT_DOUBLE_LIMIT_4D, 116, 141},                        // 297
    {ConvSlot::TAKEOUT_DOUBLES_LEVEL, ConvValue::TAKEOUT_DOUBLE_LIMIT_4H, 116, 141},                        // 298
    {ConvSlot::TAKEOUT_DOUBLES_LEVEL, ConvValue::TAKEOUT_DOUBLE_LIMIT_4S, 116, 141},                        // 299
    {ConvSlot::TAKEOUT_DOUBLES_LEVEL, ConvValue::TAKEOUT_DOUBLE_LIMIT_5D, 116, 141},                        // 300
    {ConvSlot::EKEG, ConvValue::IS_OFF, 116, 141},                                                          // 301
    {ConvSlot::EKEG, ConvValue::IS_ON, 116, 141},                                                           // 302
    {ConvSlot::INDIVIDUAL, ConvValue::IS_OFF, 116, 141},                                                    // 303
    {ConvSlot::INDIVIDUAL, ConvValue::IS_ON, 116, 141},                                                     // 304
    {ConvSlot::FORCE_MATCHPOINT_MODE, ConvValue::IS_OFF, 116, 141},                                         // 305
    {ConvSlot::FORCE_MATCHPOINT_MODE, ConvValue::IS_ON, 116, 141},                                          // 306
    {ConvSlot::HAND_HOG_MODE, ConvValue::IS_OFF, 116, 141},                                                 // 307
    {ConvSlot::HAND_HOG_MODE, ConvValue::IS_ON, 116, 141},                                                  // 308
    {ConvSlot::ROBO_VIVAZE_MAJOR_RAISES, ConvValue::IS_OFF, 116, 141},                                      // 309
    {ConvSlot::ROBO_VIVAZE_MAJOR_RAISES, ConvValue::IS_ON, 116, 141},                                       // 310
    {ConvSlot::REVERSES, ConvValue::NATURAL_MEANING, 116, 141},                                             // 311
    {ConvSlot::REVERSES, ConvValue::LEBENSOHL_AFTER_REVERSE, 112, 134},                                     // 312
    {ConvSlot::REVERSES, ConvValue::FOURTH_SUIT_AFTER_REVERSE, 111, 135},                                   // 313
    {ConvSlot::PASSED_HAND_WEAK_JUMP_SHIFTS, ConvValue::NOT_APPLICABLE, 116, 141},                          // 314
    {ConvSlot::PASSED_HAND_WEAK_JUMP_SHIFTS, ConvValue::IS_OFF, 116, 141},                                  // 315
    {ConvSlot::PASSED_HAND_WEAK_JUMP_SHIFTS, ConvValue::IS_ON, 116, 137},                                   // 316
    {ConvSlot::GOREN, ConvValue::IS_OFF, 116, 141},                                                         // 317
    {ConvSlot::GOREN, ConvValue::IS_ON, 116, 141},                                                          // 318
}};

// Daemon rules, applied in order: condition, target slot, kind, first value, second value.
const std::array<sConventionDaemonRule, kConventionDaemonRuleCount> ConventionDaemonRules = {{
    {{ConvSlot::BIDDING_SYSTEM, 1, ConvValue::PRECISION},
     ConvSlot::GAMMA_TRUMP_ASK,
     ConvValue::NOT_APPLICABLE,
     kForce,
     -1},  // 0
    {{ConvSlot::BIDDING_SYSTEM, 1, ConvValue::PRECISION},
     ConvSlot::EPSILON_CONTROL_ASK,
     ConvValue::NOT_APPLICABLE,
     kForce,
     -1},  // 1
    {{ConvSlot::BIDDING_SYSTEM, 1, ConvValue::PRECISION},
     ConvSlot::FOUR_FOUR_FOUR_ONE,
     ConvValue::NOT_APPLICABLE,
     kForce,
     -1},  // 2
    {{ConvSlot::BIDDING_SYSTEM, 1, ConvValue::PRECISION},
     ConvSlot::TRANSFER_STAYMAN,
     ConvValue::NOT_APPLICABLE,
     kForce,
     -1},  // 3
    {{ConvSlot::BIDDING_SYSTEM, 1, ConvValue::PRECISION},
     ConvSlot::PRECISION_TWO_OVER_ONE,
     ConvValue::NOT_APPLICABLE,
     kForce,
     -1},                                                                                                           // 4
    {{ConvSlot::BIDDING_SYSTEM, 1, ConvValue::PRECISION}, ConvSlot::TAVIK, ConvValue::NOT_APPLICABLE, kForce, -1},  // 5
    {{ConvSlot::BIDDING_SYSTEM, 0, ConvValue::PRECISION},
     ConvSlot::GAMMA_TRUMP_ASK,
     ConvValue::NOT_APPLICABLE,
     kForbid,
     ConvValue::IS_OFF},  // 6
    {{ConvSlot::BIDDING_SYSTEM, 0, ConvValue::PRECISION},
     ConvSlot::EPSILON_CONTROL_ASK,
     ConvValue::NOT_APPLICABLE,
     kForbid,
     ConvValue::IS_OFF},  // 7
    {{ConvSlot::BIDDING_SYSTEM, 0, ConvValue::PRECISION},
     ConvSlot::FOUR_FOUR_FOUR_ONE,
     ConvValue::NOT_APPLICABLE,
     kForbid,
     ConvValue::STANDARD_4441},  // 8
    {{ConvSlot::BIDDING_SYSTEM, 0, ConvValue::PRECISION},
     ConvSlot::TRANSFER_STAYMAN,
     ConvValue::NOT_APPLICABLE,
     kForbid,
     ConvValue::IS_OFF},  // 9
    {{ConvSlot::BIDDING_SYSTEM, 0, ConvValue::PRECISION},
     ConvSlot::PRECISION_TWO_OVER_ONE,
     ConvValue::NOT_APPLICABLE,
     kForbid,
     ConvValue::IS_OFF},  // 10
    {{ConvSlot::BIDDING_SYSTEM, 0, ConvValue::PRECISION},
     ConvSlot::TAVIK,
     ConvValue::NOT_APPLICABLE,
     kForbid,
     ConvValue::IS_OFF},  // 11
    {{ConvSlot::BIDDING_SYSTEM, 0, ConvValue::PRECISION},
     ConvSlot::TWO_LEVEL_OPENINGS,
     ConvValue::WEAK_TWOS,
     kForce,
     -1},  // 12
    {{ConvSlot::BIDDING_SYSTEM, 0, ConvValue::SAYC},
     ConvSlot::TWO_LEVEL_OPENINGS,
     -1,
     kSet,
     ConvValue::WEAK_TWOS},  // 13
    {{ConvSlot::BIDDING_SYSTEM, 0, ConvValue::TWO_OVER_ONE},
     ConvSlot::TWO_LEVEL_OPENINGS,
     -1,
     kSet,
     ConvValue::WEAK_TWOS},  // 14
    {{ConvSlot::BIDDING_SYSTEM, 0, ConvValue::STANDARD_AMERICAN},
     ConvSlot::TWO_LEVEL_OPENINGS,
     -1,
     kSet,
     ConvValue::STRONG_TWOS},  // 15
    {{ConvSlot::BIDDING_SYSTEM, 0, ConvValue::ACOL},
     ConvSlot::TWO_LEVEL_OPENINGS,
     -1,
     kSet,
     ConvValue::STRONG_TWOS},  // 16
    {{ConvSlot::BIDDING_SYSTEM, 0, ConvValue::LA_MAJEURE},
     ConvSlot::TWO_LEVEL_OPENINGS,
     -1,
     kSet,
     ConvValue::STRONG_TWOS},  // 17
    {{ConvSlot::BIDDING_SYSTEM, 0, ConvValue::FORUM_D},
     ConvSlot::TWO_LEVEL_OPENINGS,
     -1,
     kSet,
     ConvValue::STRONG_TWOS},  // 18
    {{ConvSlot::BIDDING_SYSTEM, 0, ConvValue::STANDARD_AMERICAN},
     ConvSlot::ONE_NT_OPENING_RANGE,
     -1,
     kSet,
     ConvValue::ONE_NT_16_18},  // 19
    {{ConvSlot::BIDDING_SYSTEM, 0, ConvValue::LA_MAJEURE},
     ConvSlot::ONE_NT_OPENING_RANGE,
     -1,
     kSet,
     ConvValue::ONE_NT_16_18},  // 20
    {{ConvSlot::BIDDING_SYSTEM, 0, ConvValue::FORUM_D},
     ConvSlot::ONE_NT_OPENING_RANGE,
     -1,
     kSet,
     ConvValue::ONE_NT_16_18},  // 21
    {{ConvSlot::BIDDING_SYSTEM, 0, ConvValue::PRECISION},
     ConvSlot::ONE_NT_OPENING_RANGE,
     -1,
     kSet,
     ConvValue::ONE_NT_14_16},  // 22
    {{ConvSlot::BIDDING_SYSTEM, 0, ConvValue::ACOL},
     ConvSlot::ONE_NT_OPENING_RANGE,
     -1,
     kSet,
     ConvValue::ONE_NT_12_14},  // 23
    {{ConvSlot::BIDDING_SYSTEM, 0, ConvValue::ACOL},
     ConvSlot::TWO_NT_OPENING_RANGE,
     -1,
     kSet,
     ConvValue::TWO_NT_20_22},  // 24
    {{ConvSlot::BIDDING_SYSTEM, 0, ConvValue::LA_MAJEURE},
     ConvSlot::TWO_NT_OPENING_RANGE,
     -1,
     kSet,
     ConvValue::TWO_NT_21_22},  // 25
    {{ConvSlot::BIDDING_SYSTEM, 0, ConvValue::FORUM_D},
     ConvSlot::TWO_NT_OPENING_RANGE,
     -1,
     kSet,
     ConvValue::TWO_NT_21_22},  // 26
    {{ConvSlot::BIDDING_SYSTEM, 0, ConvValue::PRECISION},
     ConvSlot::TWO_NT_OPENING_RANGE,
     -1,
     kSet,
     ConvValue::TWO_NT_23_24},  // 27
    {{ConvSlot::SMOLEN, 0, ConvValue::IS_ON},
     ConvSlot::RESPONSE_OF_2C_TO_1NT,
     ConvValue::NATURAL_MEANING,
     kForbid,
     ConvValue::STAYMAN_CONVENTION},  // 28
    {{ConvSlot::JACOBY_TRANSFERS, 0, ConvValue::IS_ON},
     ConvSlot::RESPONSE_OF_2C_TO_1NT,
     ConvValue::NATURAL_MEANING,
     kForbid,
     ConvValue::STAYMAN_CONVENTION},  // 29
    {{ConvSlot::ONE_NT_MINOR_RESPONSES, 1, ConvValue::NO_CONVENTION},
     ConvSlot::JACOBY_TRANSFERS,
     ConvValue::IS_ON,
     kForce,
     -1},                                                                                                          // 30
    {{ConvSlot::TEXAS_TRANSFERS, 0, ConvValue::IS_ON}, ConvSlot::JACOBY_TRANSFERS, ConvValue::IS_ON, kForce, -1},  // 31
    {{ConvSlot::TWO_LEVEL_OPENINGS, 1, ConvValue::WEAK_TWOS},
     ConvSlot::ARTIFICIAL_TWO_LEVEL_OPENINGS,
     ConvValue::FLANNERY_CONVENTION,
     kForbid,
     ConvValue::NO_CONVENTION},  // 32
    {{ConvSlot::TWO_LEVEL_OPENINGS, 1, ConvValue::STRONG_TWOS},
     ConvSlot::ARTIFICIAL_TWO_LEVEL_OPENINGS,
     ConvValue::MULTI,
     kForbid,
     ConvValue::NO_CONVENTION},  // 33
    {{ConvSlot::TWO_LEVEL_OPENINGS, 1, ConvValue::STRONG_TWOS},
     ConvSlot::ARTIFICIAL_TWO_LEVEL_OPENINGS,
     ConvValue::MINI_MULTI,
     kForbid,
     ConvValue::NO_CONVENTION},  // 34
    {{ConvSlot::TWO_LEVEL_OPENINGS, 1, ConvValue::STRONG_TWOS},
     ConvSlot::ARTIFICIAL_TWO_LEVEL_OPENINGS,
     ConvValue::MULTI_ROMAN,
     kForbid,
     ConvValue::NO_CONVENTION},  // 35
    {{ConvSlot::TWO_LEVEL_OPENINGS, 0, ConvValue::BENJAMIN},
     ConvSlot::ARTIFICIAL_TWO_LEVEL_OPENINGS,
     ConvValue::NOT_APPLICABLE,
     kForce,
     -1},  // 36
    {{ConvSlot::TWO_LEVEL_OPENINGS, 0, ConvValue::WEAK_TWOS},
     ConvSlot::ARTIFICIAL_TWO_LEVEL_OPENINGS,
     ConvValue::NOT_APPLICABLE,
     kForbid,
     ConvValue::NO_CONVENTION},  // 37
    {{ConvSlot::TWO_LEVEL_OPENINGS, 0, ConvValue::STRONG_TWOS},
     ConvSlot::WEAK_TWO_TWO_NOTRUMPS,
     ConvValue::NOT_APPLICABLE,
     kForce,
     -1},  // 38
    {{ConvSlot::TWO_LEVEL_OPENINGS, 1, ConvValue::STRONG_TWOS},
     ConvSlot::WEAK_TWO_TWO_NOTRUMPS,
     ConvValue::NOT_APPLICABLE,
     kForbid,
     ConvValue::WEAK_TWO_FEATURE_ASK},  // 39
    {{ConvSlot::BIDDING_SYSTEM, 0, ConvValue::ACOL},
     ConvSlot::ONE_MAJOR_THREE_MAJOR,
     ConvValue::LIMIT_RAISES,
     kForbid,
     ConvValue::STANDARD_RAISES},  // 40
    {{ConvSlot::BIDDING_SYSTEM, 0, ConvValue::LA_MAJEURE},
     ConvSlot::ONE_MAJOR_THREE_MAJOR,
     ConvValue::LIMIT_RAISES,
     kForbid,
     ConvValue::STANDARD_RAISES},  // 41
    {{ConvSlot::ONE_MAJOR_THREE_MAJOR, 0, ConvValue::BERGEN_RAISES},
     ConvSlot::ONE_MAJOR_ONE_NOTRUMP,
     -1,
     kSet,
     ConvValue::FORCING_1NT},  // 42
    {{ConvSlot::BIDDING_SYSTEM, 0, ConvValue::TWO_OVER_ONE},
     ConvSlot::ONE_MAJOR_ONE_NOTRUMP,
     ConvValue::NATURAL_MEANING,
     kForbid,
     ConvValue::FORCING_1NT},  // 43
    {{ConvSlot::PRECISION_TWO_OVER_ONE, 0, ConvValue::IS_ON},
     ConvSlot::ONE_MAJOR_ONE_NOTRUMP,
     ConvValue::NATURAL_MEANING,
     kForbid,
     ConvValue::FORCING_1NT},  // 44
    {{ConvSlot::RESPONSE_OF_2C_TO_1NT, 0, ConvValue::STAYMAN_CONVENTION},
     ConvSlot::RESPONSE_OF_3C_TO_2NT,
     ConvValue::NATURAL_MEANING,
     kForbid,
     ConvValue::STAYMAN_CONVENTION},  // 45
    {{ConvSlot::RESPONSE_OF_2C_TO_1NT, 0, ConvValue::EXTENDED_STAYMAN},
     ConvSlot::RESPONSE_OF_3C_TO_2NT,
     ConvValue::NATURAL_MEANING,
     kForbid,
     ConvValue::STAYMAN_CONVENTION},  // 46
    {{ConvSlot::RESPONSE_OF_2C_TO_1NT, 0, ConvValue::NATURAL_MEANING},
     ConvSlot::RESPONSE_OF_3C_TO_2NT,
     ConvValue::NATURAL_MEANING,
     kForce,
     -1},  // 47
    {{ConvSlot::BIDDING_SYSTEM, 0, ConvValue::ACOL},
     ConvSlot::THREE_NT_OPENING,
     ConvValue::GAMBLING_3NT_CONVENTION,
     kForce,
     -1},  // 48
    {{ConvSlot::BIDDING_SYSTEM, 0, ConvValue::LA_MAJEURE},
     ConvSlot::THREE_NT_OPENING,
     ConvValue::GAMBLING_3NT_CONVENTION,
     kForce,
     -1},  // 49
    {{ConvSlot::RESPONSE_OF_3C_TO_2NT, 0, ConvValue::PUPPET_STAYMAN},
     ConvSlot::RESPONSE_OF_2C_TO_1NT,
     ConvValue::NATURAL_MEANING,
     kForbid,
     ConvValue::STAYMAN_CONVENTION},  // 50
    {{ConvSlot::NEGATIVE_DOUBLES, 0, ConvValue::IS_ON},
     ConvSlot::NEGATIVE_DOUBLE_LIMIT,
     ConvValue::NOT_APPLICABLE,
     kForbid,
     ConvValue::NEGATIVE_DOUBLE_LIMIT_2S},  // 51
    {{ConvSlot::NEGATIVE_DOUBLES, 0, ConvValue::IS_OFF},
     ConvSlot::NEGATIVE_DOUBLE_LIMIT,
     ConvValue::NOT_APPLICABLE,
     kForce,
     -1},  // 52
    {{ConvSlot::UNUSUAL_NT_CONVENTION, 0, ConvValue::IS_ON},
     ConvSlot::COMPREHENSIVE_TWO_SUITER_CONVENTION,
     -1,
     kSet,
     ConvValue::NO_CONVENTION},  // 53
    {{ConvSlot::MICHAELS_CONVENTION, 0, ConvValue::IS_ON},
     ConvSlot::COMPREHENSIVE_TWO_SUITER_CONVENTION,
     -1,
     kSet,
     ConvValue::NO_CONVENTION},  // 54
    {{ConvSlot::COMPREHENSIVE_TWO_SUITER_CONVENTION, 1, ConvValue::NO_CONVENTION},
     ConvSlot::UNUSUAL_NT_CONVENTION,
     -1,
     kSet,
     ConvValue::IS_OFF},  // 55
    {{ConvSlot::COMPREHENSIVE_TWO_SUITER_CONVENTION, 1, ConvValue::NO_CONVENTION},
     ConvSlot::MICHAELS_CONVENTION,
     -1,
     kSet,
     ConvValue::IS_OFF},  // 56
    {{ConvSlot::BIDDING_SYSTEM, 0, ConvValue::LA_MAJEURE},
     ConvSlot::UNUSUAL_NT_CONVENTION,
     ConvValue::IS_OFF,
     kForce,
     -1},  // 57
    {{ConvSlot::BIDDING_SYSTEM, 0, ConvValue::LA_MAJEURE},
     ConvSlot::MICHAELS_CONVENTION,
     ConvValue::IS_OFF,
     kForce,
     -1},  // 58
    {{ConvSlot::BIDDING_SYSTEM, 0, ConvValue::LA_MAJEURE},
     ConvSlot::COMPREHENSIVE_TWO_SUITER_CONVENTION,
     ConvValue::NO_CONVENTION,
     kForbid,
     ConvValue::LA_MAJEURE_TWO_SUITERS},  // 59
    {{ConvSlot::BIDDING_SYSTEM, 1, ConvValue::LA_MAJEURE},
     ConvSlot::COMPREHENSIVE_TWO_SUITER_CONVENTION,
     ConvValue::LA_MAJEURE_TWO_SUITERS,
     kForbid,
     ConvValue::NO_CONVENTION},  // 60
    {{ConvSlot::MAXIMAL_OVERCALL_DOUBLES, 0, ConvValue::IS_ON},
     ConvSlot::PREEMPTIVE_RERAISES,
     ConvValue::IS_ON,
     kForce,
     -1},  // 61
    {{ConvSlot::FOUR_FOUR_FOUR_ONE, 0, ConvValue::IMPOSSIBLE_NEGATIVE_TWO_NT},
     ConvSlot::TAVIK,
     ConvValue::IS_OFF,
     kForce,
     -1},  // 62
    {{ConvSlot::EPSILON_CONTROL_ASK, 0, ConvValue::IS_ON},
     ConvSlot::GAMMA_TRUMP_ASK,
     ConvValue::IS_ON,
     kForce,
     -1},  // 63
    {{ConvSlot::BIDDING_SYSTEM, 0, ConvValue::FORUM_D},
     ConvSlot::DELAYED_TWO_SUITER,
     ConvValue::NOT_APPLICABLE,
     kForbid,
     ConvValue::FORUM_D_TWO_SUITERS},  // 64
    {{ConvSlot::BIDDING_SYSTEM, 0, ConvValue::FORUM_D},
     ConvSlot::DELAYED_TWO_SUITER,
     -1,
     kSet,
     ConvValue::FORUM_D_TWO_SUITERS},  // 65
    {{ConvSlot::TWO_LEVEL_OPENINGS, 1, ConvValue::WEAK_TWOS},
     ConvSlot::RESPONSE_TO_STRONG_TWO_CLUBS,
     ConvValue::NOT_APPLICABLE,
     kForce,
     -1},  // 66
    {{ConvSlot::BIDDING_SYSTEM, 0, ConvValue::PRECISION},
     ConvSlot::RESPONSE_TO_STRONG_TWO_CLUBS,
     ConvValue::NOT_APPLICABLE,
     kForce,
     -1},  // 67
    {{ConvSlot::ONE_MAJOR_THREE_MAJOR, 0, ConvValue::LIMIT_RAISES},
     ConvSlot::JACOBY_2NT_CONVENTION,
     -1,
     kSet,
     ConvValue::IS_ON},  // 68
    {{ConvSlot::ONE_MAJOR_THREE_MAJOR, 0, ConvValue::BERGEN_RAISES},
     ConvSlot::JACOBY_2NT_CONVENTION,
     ConvValue::IS_ON,
     kForce,
     -1},  // 69
    {{ConvSlot::DEFENSE_TO_1NT, 0, ConvValue::NATURAL_MEANING},
     ConvSlot::NT_DEFENSE_IN_BALANCING_SEAT,
     ConvValue::NOT_APPLICABLE,
     kForce,
     -1},  // 70
    {{ConvSlot::DEFENSE_TO_1NT, 1, ConvValue::NATURAL_MEANING},
     ConvSlot::NT_DEFENSE_IN_BALANCING_SEAT,
     ConvValue::NOT_APPLICABLE,
     kForbid,
     ConvValue::IS_OFF},  // 71
    {{ConvSlot::BIDDING_SYSTEM, 0, ConvValue::LA_MAJEURE},
     ConvSlot::NEGATIVE_DOUBLES,
     ConvValue::IS_ON,
     kForce,
     -1},  // 72
    {{ConvSlot::BIDDING_SYSTEM, 0, ConvValue::LA_MAJEURE},
     ConvSlot::RESPONSIVE_DOUBLES,
     ConvValue::IS_ON,
     kForce,
     -1},                                                                                                      // 73
    {{ConvSlot::BIDDING_SYSTEM, 0, ConvValue::SAYC}, ConvSlot::JACOBY_TRANSFERS, -1, kSet, ConvValue::IS_ON},  // 74
    {{ConvSlot::BIDDING_SYSTEM, 0, ConvValue::SAYC},
     ConvSlot::ONE_NT_MINOR_RESPONSES,
     -1,
     kSet,
     ConvValue::TWO_SPADES_RELAY_TO_3C},  // 75
    {{ConvSlot::BIDDING_SYSTEM, 0, ConvValue::SAYC},
     ConvSlot::ONE_MAJOR_THREE_MAJOR,
     -1,
     kSet,
     ConvValue::LIMIT_RAISES},  // 76
    {{ConvSlot::BIDDING_SYSTEM, 0, ConvValue::SAYC},
     ConvSlot::GAME_TRIES,
     -1,
     kSet,
     ConvValue::LONG_SUIT_GAME_TRIES},                                                                           // 77
    {{ConvSlot::BIDDING_SYSTEM, 0, ConvValue::SAYC}, ConvSlot::DOPI_CONVENTION, -1, kSet, ConvValue::IS_ON},     // 78
    {{ConvSlot::BIDDING_SYSTEM, 0, ConvValue::SAYC}, ConvSlot::GSF_CONVENTION, -1, kSet, ConvValue::IS_ON},      // 79
    {{ConvSlot::BIDDING_SYSTEM, 0, ConvValue::SAYC}, ConvSlot::CUEBIDS_CONVENTION, -1, kSet, ConvValue::IS_ON},  // 80
    {{ConvSlot::BIDDING_SYSTEM, 0, ConvValue::SAYC},
     ConvSlot::UNUSUAL_NT_CONVENTION,
     -1,
     kSet,
     ConvValue::IS_ON},                                                                                           // 81
    {{ConvSlot::BIDDING_SYSTEM, 0, ConvValue::SAYC}, ConvSlot::MICHAELS_CONVENTION, -1, kSet, ConvValue::IS_ON},  // 82
    {{ConvSlot::BIDDING_SYSTEM, 0, ConvValue::SAYC}, ConvSlot::WEAK_JUMP_OVERCALLS, -1, kSet, ConvValue::IS_ON},  // 83
    {{ConvSlot::BIDDING_SYSTEM, 0, ConvValue::SAYC}, ConvSlot::NEGATIVE_DOUBLES, -1, kSet, ConvValue::IS_ON},     // 84
    {{ConvSlot::BIDDING_SYSTEM, 0, ConvValue::PRECISION},
     ConvSlot::ARTIFICIAL_TWO_LEVEL_OPENINGS,
     ConvValue::FLANNERY_CONVENTION,
     kForbid,
     ConvValue::NO_CONVENTION},  // 85
    {{ConvSlot::BIDDING_SYSTEM, 0, ConvValue::FORUM_D},
     ConvSlot::THREE_NT_OPENING,
     -1,
     kSet,
     ConvValue::GAMBLING_3NT_CONVENTION},                                                                         // 86
    {{ConvSlot::BIDDING_SYSTEM, 0, ConvValue::FORUM_D}, ConvSlot::NEGATIVE_DOUBLES, -1, kSet, ConvValue::IS_ON},  // 87
    {{ConvSlot::BIDDING_SYSTEM, 0, ConvValue::ACOL},
     ConvSlot::ALLOW_FIVE_CARD_MAJOR_1NT,
     -1,
     kSet,
     ConvValue::IS_OFF},  // 88
    {{ConvSlot::BIDDING_SYSTEM, 1, ConvValue::ACOL},
     ConvSlot::AFTER_1X_1M_1NT,
     ConvValue::CROWHURST,
     kForbid,
     ConvValue::NO_CONVENTION},  // 89
    {{ConvSlot::BIDDING_SYSTEM, 0, ConvValue::PRECISION},
     ConvSlot::WOLFF_RELAY_BIDS,
     ConvValue::IS_OFF,
     kForce,
     -1},  // 90
    {{ConvSlot::ARTIFICIAL_MINORS_AFTER_DOUBLE, 0, ConvValue::IS_ON},
     ConvSlot::TRUSCOTT_2NT_CONVENTION,
     -1,
     kSet,
     ConvValue::IS_ON},  // 91
    {{ConvSlot::ALLOW_FIVE_CARD_MAJOR_1NT, 0, ConvValue::IS_OFF},
     ConvSlot::RESPONSE_OF_2C_TO_1NT,
     ConvValue::PUPPET_STAYMAN_OVER_1NT,
     kForbid,
     ConvValue::STAYMAN_CONVENTION},  // 92
    {{ConvSlot::BIDDING_SYSTEM, 0, ConvValue::SAYC},
     ConvSlot::RESPONSE_OF_2C_TO_1NT,
     ConvValue::NATURAL_MEANING,
     kForbid,
     ConvValue::STAYMAN_CONVENTION},                                                                             // 93
    {{ConvSlot::BIDDING_SYSTEM, 0, ConvValue::SAYC}, ConvSlot::JACOBY_TRANSFERS, ConvValue::IS_ON, kForce, -1},  // 94
    {{ConvSlot::JACOBY_SUPER_ACCEPTS, 0, ConvValue::IS_ON},
     ConvSlot::JACOBY_TRANSFERS,
     ConvValue::IS_ON,
     kForce,
     -1},  // 95
    {{ConvSlot::JACOBY_TRANSFERS, 1, ConvValue::IS_ON},
     ConvSlot::JACOBY_SUPER_ACCEPTS,
     ConvValue::NOT_APPLICABLE,
     kForce,
     -1},  // 96
    {{ConvSlot::JACOBY_TRANSFERS, 0, ConvValue::IS_ON},
     ConvSlot::JACOBY_SUPER_ACCEPTS,
     ConvValue::NOT_APPLICABLE,
     kForbid,
     ConvValue::IS_OFF},  // 97
    {{ConvSlot::BIDDING_SYSTEM, 0, ConvValue::LA_MAJEURE},
     ConvSlot::POINT_COUNTING_METHOD,
     -1,
     kSet,
     ConvValue::LA_MAJEURE_POINT_COUNT},  // 98
    {{ConvSlot::BIDDING_SYSTEM, 0, ConvValue::FORUM_D},
     ConvSlot::POINT_COUNTING_METHOD,
     -1,
     kSet,
     ConvValue::FORUM_D_POINT_COUNT},  // 99
    {{ConvSlot::ONE_MAJOR_ONE_NOTRUMP, 1, ConvValue::NATURAL_MEANING},
     ConvSlot::BART,
     ConvValue::NOT_APPLICABLE,
     kForbid,
     ConvValue::IS_OFF},  // 100
    {{ConvSlot::ONE_MAJOR_ONE_NOTRUMP, 0, ConvValue::NATURAL_MEANING},
     ConvSlot::BART,
     ConvValue::NOT_APPLICABLE,
     kForce,
     -1},  // 101
    {{ConvSlot::BART, 0, ConvValue::IS_ON},
     ConvSlot::ONE_MAJOR_ONE_NOTRUMP,
     ConvValue::NATURAL_MEANING,
     kForbid,
     ConvValue::FORCING_1NT},  // 102
    {{ConvSlot::BART, 0, ConvValue::GAZZILLI_AFTER_1S_P_1NT},
     ConvSlot::ONE_MAJOR_ONE_NOTRUMP,
     ConvValue::NATURAL_MEANING,
     kForbid,
     ConvValue::FORCING_1NT},  // 103
    {{ConvSlot::RESPONSE_OF_2C_TO_1NT, 1, ConvValue::STAYMAN_CONVENTION},
     ConvSlot::GARBAGE_STAYMAN,
     ConvValue::NOT_APPLICABLE,
     kForce,
     -1},  // 104
    {{ConvSlot::RESPONSE_OF_2C_TO_1NT, 0, ConvValue::STAYMAN_CONVENTION},
     ConvSlot::GARBAGE_STAYMAN,
     ConvValue::NOT_APPLICABLE,
     kForbid,
     ConvValue::IS_OFF},  // 105
    {{ConvSlot::GARBAGE_STAYMAN, 0, ConvValue::IS_ON},
     ConvSlot::RESPONSE_OF_2C_TO_1NT,
     ConvValue::STAYMAN_CONVENTION,
     kForce,
     -1},  // 106
    {{ConvSlot::THREE_LEVEL_MINOR_BIDS, 1, ConvValue::NO_CONVENTION},
     ConvSlot::JACOBY_TRANSFERS,
     ConvValue::IS_ON,
     kForce,
     -1},  // 107
    {{ConvSlot::THREE_LEVEL_MAJOR_BIDS, 1, ConvValue::NO_CONVENTION},
     ConvSlot::JACOBY_TRANSFERS,
     ConvValue::IS_ON,
     kForce,
     -1},  // 108
    {{ConvSlot::RESPONSE_TO_STRONG_TWO_CLUBS, 0, ConvValue::NOT_APPLICABLE},
     ConvSlot::KOKISH,
     ConvValue::NOT_APPLICABLE,
     kForce,
     -1},  // 109
    {{ConvSlot::RESPONSE_TO_STRONG_TWO_CLUBS, 1, ConvValue::NOT_APPLICABLE},
     ConvSlot::KOKISH,
     ConvValue::NOT_APPLICABLE,
     kForbid,
     ConvValue::IS_OFF},  // 110
    {{ConvSlot::RESPONSE_TO_STRONG_TWO_CLUBS, 0, ConvValue::STEP_RESPONSES},
     ConvSlot::KOKISH,
     ConvValue::IS_OFF,
     kForce,
     -1},  // 111
    {{ConvSlot::TWO_LEVEL_OPENINGS, 0, ConvValue::STRONG_TWOS},
     ConvSlot::MCCABE,
     ConvValue::NOT_APPLICABLE,
     kForce,
     -1},  // 112
    {{ConvSlot::TWO_LEVEL_OPENINGS, 1, ConvValue::STRONG_TWOS},
     ConvSlot::MCCABE,
     ConvValue::NOT_APPLICABLE,
     kForbid,
     ConvValue::IS_OFF},  // 113
    {{ConvSlot::CUE_BID_RESPONSE_TO_OVERCALL, 0, ConvValue::LIMIT_RAISE_OR_BETTER},
     ConvSlot::JUMP_RAISE_RESPONSE_TO_OVERCALL,
     -1,
     kSet,
     ConvValue::JUMP_RAISE_PREEMPTIVE},  // 114
    {{ConvSlot::CUE_BID_RESPONSE_TO_OVERCALL, 1, ConvValue::LIMIT_RAISE_OR_BETTER},
     ConvSlot::JUMP_RAISE_RESPONSE_TO_OVERCALL,
     -1,
     kSet,
     ConvValue::JUMP_RAISE_INV},  // 115
    {{ConvSlot::JUMP_RAISE_RESPONSE_TO_OVERCALL, 0, ConvValue::JUMP_RAISE_PREEMPTIVE},
     ConvSlot::CUE_BID_RESPONSE_TO_OVERCALL,
     -1,
     kSet,
     ConvValue::LIMIT_RAISE_OR_BETTER},  // 116
    {{ConvSlot::JUMP_RAISE_RESPONSE_TO_OVERCALL, 1, ConvValue::JUMP_RAISE_PREEMPTIVE},
     ConvSlot::CUE_BID_RESPONSE_TO_OVERCALL,
     -1,
     kSet,
     ConvValue::GENERIC_FORCE},  // 117
    {{ConvSlot::BIDDING_SYSTEM, 0, ConvValue::TWO_OVER_ONE},
     ConvSlot::INVITATIONAL_THREE_LEVEL_JUMPS,
     ConvValue::NOT_APPLICABLE,
     kForbid,
     ConvValue::IS_OFF},  // 118
    {{ConvSlot::WEAK_TWO_TWO_NOTRUMPS, 0, ConvValue::GRADED_OGUST},
     ConvSlot::WEAK_TWO_LENGTH,
     -1,
     kSet,
     ConvValue::ALWAYS_FIVE_CARDS},  // 119
    {{ConvSlot::WEAK_TWO_TWO_NOTRUMPS, 1, ConvValue::GRADED_OGUST},
     ConvSlot::WEAK_TWO_LENGTH,
     -1,
     kSet,
     ConvValue::ALWAYS_SIX_CARDS},  // 120
    {{ConvSlot::JACOBY_TRANSFERS, 1, ConvValue::IS_ON},
     ConvSlot::TWO_NOTRUMP_THREE_SPADES_BIDS,
     ConvValue::NATURAL_MEANING,
     kForce,
     -1},  // 121
    {{ConvSlot::ONE_NT_MINOR_RESPONSES, 1, ConvValue::NO_CONVENTION},
     ConvSlot::TWO_NOTRUMP_THREE_SPADES_BIDS,
     -1,
     kSet,
     ConvValue::TWO_NOTRUMP_THREE_SPADES_MSS},                                                                // 122
    {{ConvSlot::DELAYED_SPLINTERS, 0, ConvValue::IS_ON}, ConvSlot::SPLINTERS, ConvValue::IS_ON, kForce, -1},  // 123
    {{ConvSlot::INDIVIDUAL, 0, ConvValue::IS_ON}, ConvSlot::EKEG, ConvValue::IS_OFF, kForce, -1},             // 124
    {{ConvSlot::JUMP_SHIFTS, 0, ConvValue::WEAK_JUMP_SHIFTS},
     ConvSlot::PASSED_HAND_WEAK_JUMP_SHIFTS,
     ConvValue::NOT_APPLICABLE,
     kForce,
     -1},  // 125
    {{ConvSlot::JUMP_SHIFTS, 1, ConvValue::WEAK_JUMP_SHIFTS},
     ConvSlot::PASSED_HAND_WEAK_JUMP_SHIFTS,
     ConvValue::NOT_APPLICABLE,
     kForbid,
     ConvValue::IS_OFF},  // 126
}};

// Super-Daemon rules, applied in order: two conditions, target, first value, kind, second value.
const std::array<sConventionSuperDaemonRule, kConventionSuperDaemonRuleCount> ConventionSuperDaemonRules = {{
    {{ConvSlot::TWO_LEVEL_OPENINGS, 0, ConvValue::STRONG_TWOS},
     {ConvSlot::BIDDING_SYSTEM, 0, ConvValue::STANDARD_AMERICAN},
     ConvSlot::TWO_NT_OPENING_RANGE,
     ConvValue::TWO_NT_22_24,
     kForce,
     -1},  // 0
    {{ConvSlot::TWO_LEVEL_OPENINGS, 0, ConvValue::STRONG_TWOS},
     {ConvSlot::BIDDING_SYSTEM, 0, ConvValue::SAYC},
     ConvSlot::TWO_NT_OPENING_RANGE,
     ConvValue::TWO_NT_22_24,
     kForce,
     -1},  // 1
    {{ConvSlot::TWO_LEVEL_OPENINGS, 0, ConvValue::STRONG_TWOS},
     {ConvSlot::BIDDING_SYSTEM, 0, ConvValue::TWO_OVER_ONE},
     ConvSlot::TWO_NT_OPENING_RANGE,
     ConvValue::TWO_NT_22_24,
     kForce,
     -1},  // 2
    {{ConvSlot::TWO_LEVEL_OPENINGS, 0, ConvValue::WEAK_TWOS},
     {ConvSlot::BIDDING_SYSTEM, 1, ConvValue::PRECISION},
     ConvSlot::ONE_NT_OPENING_RANGE,
     -1,
     kSet,
     ConvValue::ONE_NT_15_17},  // 3
    {{ConvSlot::TWO_LEVEL_OPENINGS, 0, ConvValue::BENJAMIN},
     {ConvSlot::BIDDING_SYSTEM, 1, ConvValue::PRECISION},
     ConvSlot::ONE_NT_OPENING_RANGE,
     -1,
     kSet,
     ConvValue::ONE_NT_15_17},  // 4
    {{ConvSlot::ONE_NT_OPENING_RANGE, 0, ConvValue::ONE_NT_15_17},
     {ConvSlot::TWO_LEVEL_OPENINGS, 0, ConvValue::WEAK_TWOS},
     ConvSlot::TWO_NT_OPENING_RANGE,
     -1,
     kSet,
     ConvValue::TWO_NT_20_21},  // 5
    {{ConvSlot::ONE_NT_OPENING_RANGE, 0, ConvValue::ONE_NT_13_15},
     {ConvSlot::BIDDING_SYSTEM, 0, ConvValue::PRECISION},
     ConvSlot::TWO_NT_OPENING_RANGE,
     -1,
     kSet,
     ConvValue::TWO_NT_22_24},  // 6
    {{ConvSlot::ONE_NT_OPENING_RANGE, 0, ConvValue::ONE_NT_10_12},
     {ConvSlot::BIDDING_SYSTEM, 0, ConvValue::PRECISION},
     ConvSlot::TWO_NT_OPENING_RANGE,
     -1,
     kSet,
     ConvValue::TWO_NT_22_24},  // 7
    {{ConvSlot::TWO_LEVEL_OPENINGS, 0, ConvValue::STRONG_TWOS},
     {ConvSlot::BIDDING_SYSTEM, 1, ConvValue::ACOL},
     ConvSlot::ARTIFICIAL_TWO_LEVEL_OPENINGS,
     ConvValue::NOT_APPLICABLE,
     kForce,
     -1},  // 8
    {{ConvSlot::TWO_LEVEL_OPENINGS, 0, ConvValue::STRONG_TWOS},
     {ConvSlot::BIDDING_SYSTEM, 0, ConvValue::ACOL},
     ConvSlot::ARTIFICIAL_TWO_LEVEL_OPENINGS,
     ConvValue::NOT_APPLICABLE,
     kForbid,
     ConvValue::NO_CONVENTION},  // 9
    {{ConvSlot::TWO_LEVEL_OPENINGS, 0, ConvValue::WEAK_TWOS},
     {ConvSlot::BIDDING_SYSTEM, 1, ConvValue::PRECISION},
     ConvSlot::RESPONSE_TO_STRONG_TWO_CLUBS,
     ConvValue::NOT_APPLICABLE,
     kForbid,
     ConvValue::TWO_DIAMONDS_WAITING},  // 10
    {{ConvSlot::BIDDING_SYSTEM, 1, ConvValue::TWO_OVER_ONE},
     {ConvSlot::PRECISION_TWO_OVER_ONE, 1, ConvValue::IS_ON},
     ConvSlot::INVITATIONAL_THREE_LEVEL_JUMPS,
     ConvValue::NOT_APPLICABLE,
     kForce,
     -1},  // 11
    {{ConvSlot::BIDDING_SYSTEM, 0, ConvValue::TWO_OVER_ONE},
     {ConvSlot::ONE_MAJOR_THREE_MAJOR, 0, ConvValue::BERGEN_RAISES},
     ConvSlot::INVITATIONAL_THREE_LEVEL_JUMPS,
     ConvValue::NOT_APPLICABLE,
     kForce,
     -1},  // 12
    {{ConvSlot::BIDDING_SYSTEM, 0, ConvValue::TWO_OVER_ONE},
     {ConvSlot::ONE_MAJOR_THREE_MAJOR, 0, ConvValue::INVERTED_BERGEN_RAISES},
     ConvSlot::INVITATIONAL_THREE_LEVEL_JUMPS,
     ConvValue::NOT_APPLICABLE,
     kForce,
     -1},  // 13
    {{ConvSlot::PRECISION_TWO_OVER_ONE, 0, ConvValue::IS_ON},
     {ConvSlot::ONE_MAJOR_THREE_MAJOR, 0, ConvValue::BERGEN_RAISES},
     ConvSlot::INVITATIONAL_THREE_LEVEL_JUMPS,
     ConvValue::NOT_APPLICABLE,
     kForce,
     -1},  // 14
    {{ConvSlot::PRECISION_TWO_OVER_ONE, 0, ConvValue::IS_ON},
     {ConvSlot::ONE_MAJOR_THREE_MAJOR, 0, ConvValue::INVERTED_BERGEN_RAISES},
     ConvSlot::INVITATIONAL_THREE_LEVEL_JUMPS,
     ConvValue::NOT_APPLICABLE,
     kForce,
     -1},  // 15
}};
