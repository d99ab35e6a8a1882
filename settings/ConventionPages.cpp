// The wizard's pages of conventions, each a table of its controls in the order they show: a
// caption starts a box (with its number of button columns), the rows under it name the card's
// slot and value each control stands for.

#include <vector>

#include "settings/ProfilePage.h"
#include "settings/ProfileWizard.h"
#include "profile/BiddingConventionTables.h"

using namespace ConvSlot;
using namespace ConvValue;

namespace {
// clang-format off
// "1NT Openings"
const std::vector<sPageRow> kOneNotrumpRows = {
    {kPageCaption, 0, "One Notrump Range:", -1, 4},
    {kPageRadio, 2333, "10-12", ONE_NT_OPENING_RANGE, ONE_NT_10_12},
    {kPageRadio, 2334, "10-13", ONE_NT_OPENING_RANGE, ONE_NT_10_13},
    {kPageRadio, 2335, "11-13", ONE_NT_OPENING_RANGE, ONE_NT_11_13},
    {kPageRadio, 2336, "11-14", ONE_NT_OPENING_RANGE, ONE_NT_11_14},
    {kPageRadio, 2337, "12-14", ONE_NT_OPENING_RANGE, ONE_NT_12_14},
    {kPageRadio, 2338, "12-15", ONE_NT_OPENING_RANGE, ONE_NT_12_15},
    {kPageRadio, 2339, "13-15", ONE_NT_OPENING_RANGE, ONE_NT_13_15},
    {kPageRadio, 2340, "13-16", ONE_NT_OPENING_RANGE, ONE_NT_13_16},
    {kPageRadio, 2341, "14-16", ONE_NT_OPENING_RANGE, ONE_NT_14_16},
    {kPageRadio, 2342, "14-17", ONE_NT_OPENING_RANGE, ONE_NT_14_17},
    {kPageRadio, 2343, "15-17", ONE_NT_OPENING_RANGE, ONE_NT_15_17},
    {kPageRadio, 2344, "15-18", ONE_NT_OPENING_RANGE, ONE_NT_15_18},
    {kPageRadio, 2345, "16-18", ONE_NT_OPENING_RANGE, ONE_NT_16_18},
    {kPageRadio, 2346, "16-19", ONE_NT_OPENING_RANGE, ONE_NT_16_19},
    {kPageCaption, 0, "Hands That May Open 1NT:", -1, 1},
    {kPageCheck, 2220, "Allow 5-4-2-2 1NT", ALLOW_FIVE_FOUR_TWO_TWO_NT, IS_ON, IS_OFF},
    {kPageCheck, 2221, "Allow 5-card Major 1NT", ALLOW_FIVE_CARD_MAJOR_1NT, IS_ON, IS_OFF},
    {kPageCheck, 2222, "Allow 6-card Minor 1NT", ONE_NT_WITH_SIX_CARD_MINOR, IS_ON, IS_OFF},
    {kPageCheck, 2223, "Allow Singleton Ace or King 1NT", ONE_NT_WITH_STIFF_HONOR, IS_ON, IS_OFF},
    {kPageCaption, 0, "Responses to 1NT Openings: 2C", -1, 2},
    {kPageRadio, 1869, "Natural", RESPONSE_OF_2C_TO_1NT, NATURAL_MEANING},
    {kPageRadio, 1870, "Stayman", RESPONSE_OF_2C_TO_1NT, STAYMAN_CONVENTION},
    {kPageRadio, 1871, "Extended Stayman", RESPONSE_OF_2C_TO_1NT, EXTENDED_STAYMAN},
    {kPageRadio, 1872, "Puppet Stayman", RESPONSE_OF_2C_TO_1NT, PUPPET_STAYMAN_OVER_1NT},
    {kPageCheck, 1873, "Smolen", SMOLEN, IS_ON, IS_OFF},
    {kPageCheck, 2494, "Garbage Stayman", GARBAGE_STAYMAN, IS_ON, IS_OFF},
    {kPageCheck, 2512, "Super Acceptance on", JACOBY_SUPER_ACCEPTS, IS_ON, IS_OFF},
    {kPageNote, 2527, "Working Doubletons"},
    {kPageCaption, 0, "Transfer Bids:", -1, 1},
    {kPageCheck, 1874, "Jacoby Transfers", JACOBY_TRANSFERS, IS_ON, IS_OFF},
    {kPageCheck, 1875, "Texas Transfers", TEXAS_TRANSFERS, IS_ON, IS_OFF},
    {kPageCaption, 0, "Conventional Minor Suit Bids:", -1, 1},
    {kPageRadio, 1876, "None", ONE_NT_MINOR_RESPONSES, NO_CONVENTION},
    {kPageRadio, 1877, "Minor-Suit Transfers (with super acceptance, 2NT to diamonds)", ONE_NT_MINOR_RESPONSES, MINOR_SUIT_TRANSFERS_WITH_SUPERACCEPTANCE},
    {kPageRadio, 1878, "Minor-Suit Transfers (no super acceptance, 3C to diamonds)", ONE_NT_MINOR_RESPONSES, MINOR_SUIT_TRANSFERS_NO_SUPERACCEPTANCE},
    {kPageRadio, 1879, "Minor-Suit Stayman", ONE_NT_MINOR_RESPONSES, MINOR_SUIT_STAYMAN_CONVENTION},
    {kPageRadio, 1880, "1NT-2S Relay to 3C for Minor Signoff", ONE_NT_MINOR_RESPONSES, TWO_SPADES_RELAY_TO_3C},
    {kPageCaption, 0, "After Interference:", -1, 1},
    {kPageCheck, 1881, "Systems On after 1NT Overcall", SYSTEMS_AFTER_1NT_OVERCALL, IS_ON, IS_OFF},
    {kPageCheck, 1882, "Lebensohl", LEBENSOHL_RESPONSES_TO_1NT, IS_ON, IS_OFF},
};

// "1NT Openings"
const std::vector<sPageRow> kOneNotrumpOtherRows = {
    {kPageCaption, 0, "Defense Against 1NT:", -1, 2},
    {kPageRadio, 1883, "Natural", DEFENSE_TO_1NT, NATURAL_MEANING},
    {kPageRadio, 1884, "Cappelletti", DEFENSE_TO_1NT, CAPPELLETTI},
    {kPageRadio, 1885, "D.O.N.T.", DEFENSE_TO_1NT, DONT},
    {kPageRadio, 1886, "Astro", DEFENSE_TO_1NT, ASTRO},
    {kPageRadio, 1887, "Brozel", DEFENSE_TO_1NT, BROZEL},
    {kPageRadio, 1888, "Landy", DEFENSE_TO_1NT, LANDY},
    {kPageRadio, 1889, "Hello", DEFENSE_TO_1NT, HELLO},
    {kPageRadio, 1890, "Robinson", DEFENSE_TO_1NT, ROBINSON},
    {kPageRadio, 1891, "Multi-Landy", DEFENSE_TO_1NT, MULTI_LANDY},
    {kPageRadio, 1892, "Meckwell", DEFENSE_TO_1NT, MECKWELL},
    {kPageCaption, 0, "Runout Bids after Penalty Double of 1 NT:", -1, 1},
    {kPageRadio, 2452, "Natural", NOTRUMP_RUNOUTS, NATURAL_MEANING},
    {kPageRadio, 2453, "D.O.N.T. (for runouts)", NOTRUMP_RUNOUTS, DONT_RUNOUTS},
    {kPageRadio, 2454, "Redouble for minors (full systems on)", NOTRUMP_RUNOUTS, REDOUBLE_MINOR_RUNOUTS},
    {kPageRadio, 2455, "Helvic", NOTRUMP_RUNOUTS, HELVIC_RUNOUTS},
    {kPageRadio, 2456, "Exit Tran.", NOTRUMP_RUNOUTS, EXIT_TRANSFERS},
    {kPageCaption, 0, "Three Level Responses: Three of a Minor", -1, 1},
    {kPageRadio, 2513, "Natural", THREE_LEVEL_MINOR_BIDS, NO_CONVENTION},
    {kPageRadio, 2514, "3C Puppet Stayman", THREE_LEVEL_MINOR_BIDS, PUPPET_STAYMAN_3C_OVER_1NT},
    {kPageRadio, 2515, "3C 5-5 Weak / 3D 5-5 Forcing", THREE_LEVEL_MINOR_BIDS, FIVE_FIVE_MINOR_BIDS},
    {kPageRadio, 2516, "3C Puppet Stayman / 3D 5-5 Forcing", THREE_LEVEL_MINOR_BIDS, BOTH_PUPPET_STAYMAN_AND_FIVE_FIVE_MINOR_BIDS},
    {kPageCaption, 0, "Three Level Responses: Three of a Major", -1, 1},
    {kPageRadio, 2517, "Natural", THREE_LEVEL_MAJOR_BIDS, NO_CONVENTION},
    {kPageRadio, 2518, "5-5 Invitational and Forcing", THREE_LEVEL_MAJOR_BIDS, FIVE_FIVE_MAJOR_BIDS},
    {kPageRadio, 2519, "Splinter Bid with Both Minors (5-4)", THREE_LEVEL_MAJOR_BIDS, MAJOR_SUIT_SPLINTER_BIDS},
    {kPageCheck, 1894, "NT Defense Played in Balancing Seat", NT_DEFENSE_IN_BALANCING_SEAT, IS_ON, IS_OFF},
};

// "Major Suit Openings"
const std::vector<sPageRow> kMajorRows = {
    {kPageCaption, 0, "Responses to Major Suit Openings:", -1, 2},
    {kPageRadio, 1890, "Standard Raises", ONE_MAJOR_THREE_MAJOR, STANDARD_RAISES},
    {kPageRadio, 1891, "Bergen Raises", ONE_MAJOR_THREE_MAJOR, BERGEN_RAISES},
    {kPageRadio, 1892, "Limit Major Raises", ONE_MAJOR_THREE_MAJOR, LIMIT_RAISES},
    {kPageRadio, 1893, "Inverted Bergen Raises", ONE_MAJOR_THREE_MAJOR, INVERTED_BERGEN_RAISES},
    {kPageCheck, 1919, "Splinters", SPLINTERS, IS_ON, IS_OFF},
    {kPageCheck, 1895, "Truscott 2NT after a Double", TRUSCOTT_2NT_CONVENTION, IS_ON, IS_OFF},
    {kPageCheck, 1896, "Preemptive Reraises", PREEMPTIVE_RERAISES, IS_ON, IS_OFF},
    {kPageCaption, 0, "Conventional Responses to Third-Seat Openers:", -1, 2},
    {kPageRadio, 1897, "None", PASSED_HAND_RESPONSES, NO_CONVENTION},
    {kPageRadio, 1898, "Drury", PASSED_HAND_RESPONSES, DRURY_CONVENTION},
    {kPageRadio, 1899, "Reverse Drury", PASSED_HAND_RESPONSES, REVERSE_DRURY_CONVENTION},
    {kPageRadio, 1900, "Two-Way Reverse Drury", PASSED_HAND_RESPONSES, TWO_WAY_REVERSE_DRURY},
    {kPageCaption, 0, "1NT:", -1, 3},
    {kPageRadio, 1908, "Natural", ONE_MAJOR_ONE_NOTRUMP, NATURAL_MEANING},
    {kPageRadio, 1909, "Forcing", ONE_MAJOR_ONE_NOTRUMP, FORCING_1NT},
    {kPageRadio, 1910, "Semi-Forcing", ONE_MAJOR_ONE_NOTRUMP, SEMIFORCING_1NT},
    {kPageCaption, 0, "Game Tries:", -1, 2},
    {kPageRadio, 1894, "None", GAME_TRIES, NO_CONVENTION},
    {kPageRadio, 1911, "Long Suit", GAME_TRIES, LONG_SUIT_GAME_TRIES},
    {kPageRadio, 1912, "Short Suit", GAME_TRIES, SHORT_SUIT_GAME_TRIES},
    {kPageRadio, 1913, "Both Long and Short Suit", GAME_TRIES, BOTH_LONG_AND_SHORT_SUIT_GAME_TRIES},
    {kPageCaption, 0, "Other Responses:", -1, 1},
    {kPageCheck, 2239, "Jacoby 2NT", JACOBY_2NT_CONVENTION, IS_ON, IS_OFF},
    {kPageCheck, 1920, "Artificial 2C/2D Raises after a Double", ARTIFICIAL_MINORS_AFTER_DOUBLE, IS_ON, IS_OFF},
    {kPageCheck, 2494, "Bart", BART, IS_ON, IS_OFF},
    {kPageCheck, 1921, "Delayed Splinter Bids", DELAYED_SPLINTERS, IS_ON, IS_OFF},
    {kPageCheck, 1922, "Invitational Three-Level Jump Shifts", INVITATIONAL_THREE_LEVEL_JUMPS, IS_ON, IS_OFF},
    {kPageCheck, 2495, "Gazzilli after 1S-P-1NT-P-", BART, GAZZILLI_AFTER_1S_P_1NT, IS_OFF},
};

// "Minor Suit Openings"
const std::vector<sPageRow> kMinorRows = {
    {kPageCaption, 0, "Responses to Minor-Suit Openings:", -1, 2},
    {kPageRadio, 1900, "Standard", ONE_MINOR_THREE_MINOR, STANDARD_RAISES},
    {kPageRadio, 1901, "Inverted Minor Raises", ONE_MINOR_THREE_MINOR, INVERTED_RAISES},
    {kPageCaption, 0, "Special Checkback Bids:", -1, 2},
    {kPageRadio, 1902, "None", AFTER_1X_1M_1NT, NO_CONVENTION},
    {kPageRadio, 1904, "New Minor Forcing", AFTER_1X_1M_1NT, NEW_MINOR_FORCING_CONVENTION},
    {kPageRadio, 1903, "Checkback Stayman", AFTER_1X_1M_1NT, CHECKBACK_STAYMAN},
    {kPageRadio, 1905, "German 2C Relays", AFTER_1X_1M_1NT, GERMAN_2C_RELAYS},
    {kPageRadio, 1908, "Crowhurst", AFTER_1X_1M_1NT, CROWHURST},
    {kPageRadio, 1906, "XYZ", AFTER_1X_1M_1NT, XYZ},
    {kPageCaption, 0, "Jump Responses:", -1, 3},
    {kPageRadio, 1941, "Strong Jump-Shifts", JUMP_SHIFTS, STRONG_JUMP_SHIFTS},
    {kPageRadio, 1942, "Weak Jump-Shifts", JUMP_SHIFTS, WEAK_JUMP_SHIFTS},
    {kPageRadio, 1943, "Soloway Jump-Shifts", JUMP_SHIFTS, SOLOWAY_JUMP_SHIFTS},
    {kPageCaption, 0, "Jump to 2NT:", -1, 2},
    {kPageRadio, 1916, "Forcing", ONE_MINOR_TWO_NOTRUMP, NATURAL_MEANING},
    {kPageRadio, 1918, "Invitational", ONE_MINOR_TWO_NOTRUMP, INVITATIONAL_JUMP_TO_2NT},
    {kPageCheck, 2457, "Walsh", WALSH, IS_ON, IS_OFF},
    {kPageCaption, 0, "Fourth Suit Bids:", -1, 3},
    {kPageRadio, 2458, "Natural", FOURTH_SUIT_FORCING, NATURAL_MEANING},
    {kPageRadio, 2459, "Forcing to game", FOURTH_SUIT_FORCING, FOURTH_SUIT_FORCING_GAME},
    {kPageRadio, 2460, "Forcing for one round", FOURTH_SUIT_FORCING, FOURTH_SUIT_FORCING_ONE_ROUND},
    {kPageCaption, 0, "Minor Suit Openings:", -1, 2},
    {kPageRadio, 1914, "Best Minor", MINOR_SUIT_OPENINGS, BEST_MINOR},
    {kPageRadio, 1915, "Short Club", MINOR_SUIT_OPENINGS, SHORT_CLUB},
    {kPageCheck, 2461, "Wolff Signoff", WOLFF_RELAY_BIDS, IS_ON, IS_OFF},
    {kPageCaption, 0, "After a Reverse:", -1, 1},
    {kPageRadio, 3331, "Natural", REVERSES, NATURAL_MEANING},
    {kPageRadio, 3332, "2NT Lebensohl", REVERSES, LEBENSOHL_AFTER_REVERSE},
    {kPageRadio, 3333, "Cheapest 4th Suit/2NT Lebensohl", REVERSES, FOURTH_SUIT_AFTER_REVERSE},
    {kPageCheck, 2494, "Passed Hand Weak Jump Shifts", PASSED_HAND_WEAK_JUMP_SHIFTS, IS_ON, IS_OFF},
};
// "High-Level Openings"
const std::vector<sPageRow> kHighLevelRows = {
    {kPageCaption, 0, "Response to Strong 2C Opening:", -1, 2},
    {kPageRadio, 1930, "2D Waiting", RESPONSE_TO_STRONG_TWO_CLUBS, TWO_DIAMONDS_WAITING},
    {kPageRadio, 1931, "2H Double Negative", RESPONSE_TO_STRONG_TWO_CLUBS, DOUBLE_NEGATIVE_CONVENTION},
    {kPageRadio, 1932, "Control Responses", RESPONSE_TO_STRONG_TWO_CLUBS, CONTROL_RESPONSES},
    {kPageRadio, 1933, "Step Responses", RESPONSE_TO_STRONG_TWO_CLUBS, STEP_RESPONSES},
    {kPageCheck, 1937, "Kokish", KOKISH, IS_ON, IS_OFF},
    {kPageCaption, 0, "Conventional Two-Level Openings:", -1, 3},
    {kPageRadio, 1920, "None", ARTIFICIAL_TWO_LEVEL_OPENINGS, NO_CONVENTION},
    {kPageRadio, 1921, "Flannery", ARTIFICIAL_TWO_LEVEL_OPENINGS, FLANNERY_CONVENTION},
    {kPageRadio, 1922, "Multi", ARTIFICIAL_TWO_LEVEL_OPENINGS, MULTI},
    {kPageRadio, 1923, "Mini-Multi", ARTIFICIAL_TWO_LEVEL_OPENINGS, MINI_MULTI},
    {kPageRadio, 1924, "Multi-Roman", ARTIFICIAL_TWO_LEVEL_OPENINGS, MULTI_ROMAN},
    {kPageRadio, 1925, "Mini-Roman", ARTIFICIAL_TWO_LEVEL_OPENINGS, MINI_ROMAN},
    {kPageCaption, 0, "Conventional Responses to Weak-Two Openings:", -1, 1},
    {kPageRadio, 1926, "Feature-Asking 2NT", WEAK_TWO_TWO_NOTRUMPS, WEAK_TWO_FEATURE_ASK},
    {kPageRadio, 1927, "Ogust", WEAK_TWO_TWO_NOTRUMPS, OGUST},
    {kPageRadio, 1928, "Graded (5-6-6-6) Ogust", WEAK_TWO_TWO_NOTRUMPS, GRADED_OGUST},
    {kPageCheck, 1936, "McCabe", MCCABE, IS_ON, IS_OFF},
    {kPageCaption, 0, "Defense Against Weak-Two Opening Bids:", -1, 1},
    {kPageCheck, 1929, "Lebensohl Over Weak-Two Bids", LEBENSOHL_RESPONSES_TO_WEAK_TWO_DOUBLED, IS_ON, IS_OFF},
    {kPageCheck, 1935, "Leaping Michaels", LEAPING_MICHAELS, IS_ON, IS_OFF},
    {kPageCaption, 0, "Four-Level Minor Openings:", -1, 1},
    {kPageCheck, 1934, "Namyats", NAMYATS_BIDS, IS_ON, IS_OFF},
    {kPageCaption, 0, "Defense Against High-Level Openings: Takeout Doubles Played through:", -1, 1},
    {kPageCombo, 3308, "2S", TAKEOUT_DOUBLES_LEVEL, TAKEOUT_DOUBLE_LIMIT_2S},
    {kPageCombo, 3308, "3H", TAKEOUT_DOUBLES_LEVEL, TAKEOUT_DOUBLE_LIMIT_3H},
    {kPageCombo, 3308, "3S", TAKEOUT_DOUBLES_LEVEL, TAKEOUT_DOUBLE_LIMIT_3S},
    {kPageCombo, 3308, "4D", TAKEOUT_DOUBLES_LEVEL, TAKEOUT_DOUBLE_LIMIT_4D},
    {kPageCombo, 3308, "4H", TAKEOUT_DOUBLES_LEVEL, TAKEOUT_DOUBLE_LIMIT_4H},
    {kPageCombo, 3308, "4S", TAKEOUT_DOUBLES_LEVEL, TAKEOUT_DOUBLE_LIMIT_4S},
    {kPageCombo, 3308, "5D", TAKEOUT_DOUBLES_LEVEL, TAKEOUT_DOUBLE_LIMIT_5D},
};

// "Higher NT Openings"
const std::vector<sPageRow> kHigherNotrumpRows = {
    {kPageCaption, 0, "Two Notrump Opening:", -1, 3},
    {kPageRadio, 2211, "19-20", TWO_NT_OPENING_RANGE, TWO_NT_19_20},
    {kPageRadio, 2212, "19-21", TWO_NT_OPENING_RANGE, TWO_NT_19_21},
    {kPageRadio, 2213, "20-21", TWO_NT_OPENING_RANGE, TWO_NT_20_21},
    {kPageRadio, 2214, "20-22", TWO_NT_OPENING_RANGE, TWO_NT_20_22},
    {kPageRadio, 2215, "21-22", TWO_NT_OPENING_RANGE, TWO_NT_21_22},
    {kPageRadio, 2216, "21-23", TWO_NT_OPENING_RANGE, TWO_NT_21_23},
    {kPageRadio, 2217, "22-23", TWO_NT_OPENING_RANGE, TWO_NT_22_23},
    {kPageRadio, 2218, "22-24", TWO_NT_OPENING_RANGE, TWO_NT_22_24},
    {kPageRadio, 2219, "23-24", TWO_NT_OPENING_RANGE, TWO_NT_23_24},
    {kPageCaption, 0, "Responses to 2NT Openings: 3C", -1, 3},
    {kPageRadio, 2126, "Natural", RESPONSE_OF_3C_TO_2NT, NATURAL_MEANING},
    {kPageRadio, 2127, "Stayman", RESPONSE_OF_3C_TO_2NT, STAYMAN_CONVENTION},
    {kPageRadio, 2128, "Puppet Stayman", RESPONSE_OF_3C_TO_2NT, PUPPET_STAYMAN},
    {kPageCaption, 0, "Responses to 2NT Openings: 3S", -1, 1},
    {kPageRadio, 2129, "Unused", TWO_NOTRUMP_THREE_SPADES_BIDS, NATURAL_MEANING},
    {kPageRadio, 2130, "Minor-suit Stayman", TWO_NOTRUMP_THREE_SPADES_BIDS, TWO_NOTRUMP_THREE_SPADES_MSS},
    {kPageRadio, 2131, "Relay to 3NT to show minor-suit hands", TWO_NOTRUMP_THREE_SPADES_BIDS, TWO_NOTRUMP_THREE_SPADES_RELAY},
    {kPageCaption, 0, "Three Notrump Opening:", -1, 2},
    // A Goren card opens 3NT on a balanced 25+ whatever the slot holds.
    {kPageRadio, 2139, "25+ HCP balanced", THREE_NT_OPENING, BALANCED_25_PLUS_HCP, 0, GAMBLING_3NT_CONVENTION, GOREN, IS_ON},
    {kPageRadio, 2140, "Gambling Three Notrump", THREE_NT_OPENING, GAMBLING_3NT_CONVENTION},
};

// "Responses to Partner's Overcalls"
const std::vector<sPageRow> kOvercallResponseRows = {
    {kPageCaption, 0, "New Suit:", -1, 1},
    {kPageRadio, 2518, "Forcing", NEW_SUIT_RESPONSE_TO_OVERCALL, NEW_SUIT_FORCING},
    {kPageRadio, 2519, "Non-Forcing", NEW_SUIT_RESPONSE_TO_OVERCALL, NEW_SUIT_NON_FORCING},
    {kPageRadio, 2520, "Non-Forcing Constructive", NEW_SUIT_RESPONSE_TO_OVERCALL, NEW_SUIT_NON_FORCING_CONSTRUCTIVE},
    {kPageCaption, 0, "Cue-bid:", -1, 1},
    {kPageRadio, 2521, "Limit-Raise or Better", CUE_BID_RESPONSE_TO_OVERCALL, LIMIT_RAISE_OR_BETTER},
    {kPageRadio, 2522, "Generic Force", CUE_BID_RESPONSE_TO_OVERCALL, GENERIC_FORCE},
    {kPageCaption, 0, "Jump Cue-bid:", -1, 1},
    {kPageCheck, 2523, "Mixed Four-Card Raise", JUMP_CUE_RESPONSE_TO_OVERCALL, MIXED_RAISE, NO_CONVENTION},
    {kPageCaption, 0, "Jump Raise:", -1, 1},
    {kPageRadio, 2524, "Limit Raise", JUMP_RAISE_RESPONSE_TO_OVERCALL, JUMP_RAISE_INV},
    {kPageRadio, 2525, "Weak / Preemptive", JUMP_RAISE_RESPONSE_TO_OVERCALL, JUMP_RAISE_PREEMPTIVE},
    {kPageCaption, 0, "Jump Shift:", -1, 1},
    {kPageRadio, 2526, "Weak Jump Shift", JUMP_SHIFT_RESPONSE_TO_OVERCALL, WEAK_JUMP_SHIFTS},
    {kPageRadio, 2527, "Fit Showing", JUMP_SHIFT_RESPONSE_TO_OVERCALL, FIT_SHOWING_JUMP_SHIFT},
    {kPageRadio, 2528, "Forcing with New Suit", JUMP_SHIFT_RESPONSE_TO_OVERCALL, FORCING_JUMP_SHIFT},
};

// "Slam Bidding"
const std::vector<sPageRow> kSlamRows = {
    {kPageCaption, 0, "Ace-Asking Bids:", -1, 1},
    {kPageRadio, 2045, "Blackwood", BLACKWOOD_TYPE, STANDARD_BLACKWOOD},
    {kPageRadio, 2046, "Roman Keycard Blackwood", BLACKWOOD_TYPE, RKC_BLACKWOOD},
    {kPageRadio, 2047, "RKC 1430", BLACKWOOD_TYPE, RKC1430_BLACKWOOD},
    {kPageCaption, 0, "Other Slam Conventions:", -1, 1},
    {kPageCheck, 2054, "DOPI", DOPI_CONVENTION, IS_ON, IS_OFF},
    {kPageCheck, 2055, "Voluntary 5-Major Bids", VOLUNTARY_CONVENTION, IS_ON, IS_OFF},
    {kPageCheck, 2056, "Mathe Asking Bids", MATHE_CONVENTION, IS_ON, IS_OFF},
    {kPageCheck, 2057, "Grand Slam Force", GSF_CONVENTION, IS_ON, IS_OFF},
    {kPageCheck, 2058, "Control-Showing Cuebids", CUEBIDS_CONVENTION, IS_ON, IS_OFF},
    {kPageCheck, 2059, "Control-Asking Bids", CAB_CONVENTION, IS_ON, IS_OFF},
    {kPageCaption, 0, "King-Asking 5NT Bids Following Blackwood:", -1, 1},
    {kPageRadio, 2048, "Standard", KING_ASK, STANDARD_KING_ASK},
    {kPageRadio, 2049, "Specific Kings", KING_ASK, SPECIFIC_KING_ASK},
};

// "Competitive Bidding"
const std::vector<sPageRow> kCompetitiveRows = {
    {kPageCaption, 0, "Other Competitive Bids:", -1, 1},
    {kPageCheck, 2066, "Weak Jump Overcalls", WEAK_JUMP_OVERCALLS, IS_ON, IS_OFF},
    {kPageCheck, 2067, "Sandwich Notrump", SANDWICH_NOTRUMP, IS_ON, IS_OFF},
    {kPageCaption, 0, "Special Doubles:", -1, 1},
    {kPageCheck, 2068, "Negative Doubles", NEGATIVE_DOUBLES, IS_ON, IS_OFF},
    {kPageCheck, 2069, "Responsive Doubles", RESPONSIVE_DOUBLES, IS_ON, IS_OFF},
    {kPageCheck, 2070, "Support Doubles and Redoubles", SUPPORT_DOUBLES, IS_ON, IS_OFF},
    {kPageCheck, 2071, "Maximal Overcall Doubles", MAXIMAL_OVERCALL_DOUBLES, IS_ON, IS_OFF},
    {kPageCheck, 2080, "Lead Directing Doubles", LEAD_DIRECTING_DOUBLES, IS_ON, IS_OFF},
    {kPageCheck, 2081, "Snapdragon", SNAPDRAGON_DOUBLES, IS_ON, IS_OFF},
    {kPageCheck, 2082, "Rosenkranz Redoubles", ROSENKRANZ, IS_ON, IS_OFF},
    {kPageCaption, 0, "Opponents Suit Cuebidding:", -1, 1},
    {kPageRadio, 2076, "Strength Showing", OPPONENTS_SUIT_CUEBIDDING, STRENGTH_SHOWING},
    {kPageRadio, 2077, "Western Cuebids", OPPONENTS_SUIT_CUEBIDDING, WESTERN_CUEBIDS},
    {kPageRadio, 2078, "Eastern Cuebids", OPPONENTS_SUIT_CUEBIDDING, EASTERN_CUEBIDS},
    {kPageRadio, 2079, "Limit-Raise or Better in Support of Partners Major", OPPONENTS_SUIT_CUEBIDDING, LIMIT_RAISE_PLUS},
    {kPageCaption, 0, "Negative Double Limit:", -1, 1},
    {kPageCombo, 2222, "2S", NEGATIVE_DOUBLE_LIMIT, NEGATIVE_DOUBLE_LIMIT_2S},
    {kPageCombo, 2222, "3D", NEGATIVE_DOUBLE_LIMIT, NEGATIVE_DOUBLE_LIMIT_3D},
    {kPageCombo, 2222, "3H", NEGATIVE_DOUBLE_LIMIT, NEGATIVE_DOUBLE_LIMIT_3H},
    {kPageCombo, 2222, "3S", NEGATIVE_DOUBLE_LIMIT, NEGATIVE_DOUBLE_LIMIT_3S},
    {kPageCombo, 2222, "4D", NEGATIVE_DOUBLE_LIMIT, NEGATIVE_DOUBLE_LIMIT_4D},
    {kPageCombo, 2222, "4H", NEGATIVE_DOUBLE_LIMIT, NEGATIVE_DOUBLE_LIMIT_4H},
    {kPageCombo, 2222, "4S", NEGATIVE_DOUBLE_LIMIT, NEGATIVE_DOUBLE_LIMIT_4S},
};

// "Two-Suited Bidding"
const std::vector<sPageRow> kTwoSuitedRows = {
    {kPageCaption, 0, "Two-Suited Bids:", -1, 1},
    {kPageCheck, 2060, "Unusual Notrump", UNUSUAL_NT_CONVENTION, IS_ON, IS_OFF},
    {kPageCheck, 2061, "Michaels", MICHAELS_CONVENTION, IS_ON, IS_OFF},
    {kPageCaption, 0, "Defense Against Two-Suited Bids:", -1, 1},
    {kPageRadio, 2063, "Natural", TWO_SUITER_DEFENSE, NATURAL_MEANING},
    {kPageRadio, 2064, "Unusual Over Unusual", TWO_SUITER_DEFENSE, UNUSUAL_OVER_UNUSUAL_CONVENTION},
    {kPageRadio, 2065, "Invisible Cue Bids", TWO_SUITER_DEFENSE, INVISIBLE_CUEBIDS},
    {kPageCaption, 0, "Comprehensive Two-Suited Bids:", -1, 2},
    {kPageRadio, 2072, "Off", COMPREHENSIVE_TWO_SUITER_CONVENTION, NO_CONVENTION},
    {kPageRadio, 2073, "Ghestem", COMPREHENSIVE_TWO_SUITER_CONVENTION, GHESTEM_TWO_SUITERS},
    {kPageRadio, 2074, "La Majeure 2 Suiters", COMPREHENSIVE_TWO_SUITER_CONVENTION, LA_MAJEURE_TWO_SUITERS},
    {kPageRadio, 2075, "Jack's Ghestem", COMPREHENSIVE_TWO_SUITER_CONVENTION, JACK_GHESTEM_TWO_SUITERS},
    {kPageCaption, 0, "Delayed Two-Suited Bids:", -1, 3},
    {kPageRadio, 2083, "None", DELAYED_TWO_SUITER, NO_CONVENTION},
    {kPageRadio, 2084, "Standard", DELAYED_TWO_SUITER, STANDARD_DELAYED_TWO_SUITERS},
    {kPageRadio, 2085, "Forum D", DELAYED_TWO_SUITER, FORUM_D_TWO_SUITERS},
};

// "Precision"
const std::vector<sPageRow> kPrecisionRows = {
    {kPageCaption, 0, "Asking Bids:", -1, 1},
    {kPageCheck, 2080, "Gamma Trump Ask", GAMMA_TRUMP_ASK, IS_ON, IS_OFF},
    {kPageCheck, 2081, "Epsilon Control Ask", EPSILON_CONTROL_ASK, IS_ON, IS_OFF},
    {kPageCaption, 0, "Bidding 4-4-4-1 hands with 8+ HCP in response to a 1C opener:", -1, 1},
    {kPageRadio, 2082, "Standard (1D followed by a jump-shift in your short suit)", FOUR_FOUR_FOUR_ONE, STANDARD_4441},
    {kPageRadio, 2083, "Unusual Positive Bids (An immediate jump-shift in your short suit)", FOUR_FOUR_FOUR_ONE, UNUSUAL_POSITIVE},
    {kPageRadio, 2084, "Impossible Negative 2NT (2NT response, with 3C shortness ask)", FOUR_FOUR_FOUR_ONE, IMPOSSIBLE_NEGATIVE_TWO_NT},
    {kPageCaption, 0, "Other Conventions:", -1, 1},
    {kPageCheck, 2085, "1C-1NT Transfer Stayman", TRANSFER_STAYMAN, IS_ON, IS_OFF},
    {kPageCheck, 2086, "Two-over-One Game Forcing", PRECISION_TWO_OVER_ONE, IS_ON, IS_OFF},
    {kPageCheck, 2087, "Tavik", TAVIK, IS_ON, IS_OFF},
};
// clang-format on
}  // namespace

// Builds a fresh set of the wizard's convention pages on each call, by pairing a title with a row
// table and wrapping each pair in a new CConventionPage. The order of the result is the order of
// the list below, so a caller that picks a page by position depends on that list. The row tables
// are vectors filled during the program's static start-up, so this must not be called from the
// initialiser of a global in another source file, where the tables might not be built yet.
std::vector<CProfilePage*> MakeConventionPages(CTavik15Doc& doc) {
  // One entry of the list: a heading and the rows shown under it. The struct is local because
  // nothing outside this function needs the pairing. A new page takes a new row table above and
  // one entry in the list; the loop needs no change, since it takes its count from the array. A
  // new control on an existing page needs only a row in that page's table, placed under the
  // caption whose box it belongs to.
  struct sPageDef {
    // The heading is not a key. Two entries are both called "1NT Openings": the first has the
    // ranges, the 2C responses and the transfers, the second the defences, the runouts and the
    // three-level responses. A search by title that stops at the first match would never reach the
    // second of them, so those two have to be told apart by position, 0 and 1. The text is a
    // string literal and lives as long as the program.
    const char* title;
    // A reference, so that listing a page does not copy its table. It stays valid after this
    // function returns because the tables are at namespace scope and last until the program ends;
    // a vector built locally here would be gone while the pages lived on. Row order inside a table
    // carries meaning, as a row belongs to the nearest caption above it: moving "Smolen" above
    // "Responses to 1NT Openings: 2C" would put it in the box "Hands That May Open 1NT:". For the
    // same reason each table starts with a caption.
    const std::vector<sPageRow>& rows;
  };
  // Eleven pages, from the notrump openings to Precision. No slot name is edited from two pages,
  // so pages do not compete for one setting. Within a page several rows may share a slot, as the
  // radio buttons of one choice do: fourteen rows stand for the values of ONE_NT_OPENING_RANGE.
  // The check boxes "Bart" and "Gazzilli after 1S-P-1NT-P-" also share one, BART, with different
  // values for on, so the card holds one or the other and a change to either row concerns both.
  const sPageDef pages[] = {{"1NT Openings", kOneNotrumpRows},
                            {"1NT Openings", kOneNotrumpOtherRows},
                            {"Major Suit Openings", kMajorRows},
                            {"Minor Suit Openings", kMinorRows},
                            {"High-Level Openings", kHighLevelRows},
                            {"Higher NT Openings", kHigherNotrumpRows},
                            {"Responses to Partner's Overcalls", kOvercallResponseRows},
                            {"Slam Bidding", kSlamRows},
                            {"Competitive Bidding", kCompetitiveRows},
                            {"Two-Suited Bidding", kTwoSuitedRows},
                            {"Precision", kPrecisionRows}};
  // Holds plain pointers, so when the vector grows only the pointers move. The page objects stay
  // where they were created, and an address taken from an earlier element remains good.
  std::vector<CProfilePage*> made;
  // Every page gets the same document, so all of them work for one card. Control numbers are
  // unique within a page, not across the wizard: 1890 is "Robinson" on the second page and
  // "Standard Raises" on the third, and 2494 occurs on three pages. A control must therefore be
  // looked up on its own page and not in the wizard as a whole. The exception inside a page is a
  // combo box, whose rows repeat one number because each row is an entry of the same box: seven
  // rows carry 3308 and seven carry 2222.
  for (const sPageDef& p : pages) made.push_back(new CConventionPage(doc, p.title, p.rows));
  // The caller gets the only list of these pages, as nothing is kept here, and has to see that
  // each one is given an owner. No parent widget is passed at creation, so this function arranges
  // none. A second call does not return the same pages but makes eleven more.
  return made;
}
