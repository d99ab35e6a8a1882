/*
 * Turns the settings of a bidding profile into the English texts of the convention card. The
 * summary builders describe their choices as rows of slot, value and text; firstHolding picks at
 * most one text from a row, and append or join adds it to the paragraph. Settings that need a
 * default wording or a computed call or point range are handled by plain code between the tables,
 * so the order of the statements is the order of the words. ConventionCardSummaries runs the nine
 * builders and returns their results by position. Nothing is kept between calls, and the profile
 * is only read.
 */
#include "document/ConventionCardTexts.h"

#include <initializer_list>

#include "profile/BiddingConventionTables.h"
#include "profile/PairProfile.h"

using namespace ConvSlot;
using namespace ConvValue;

namespace {
// One alternative of a summary row: the slot holds the value.
struct sAlt {
  // The slot is passed to mGetSetting, and the value has a meaning only together with it:
  // WEAK_JUMP_SHIFTS, for one, is tested against two different slots below.
  int slot;
  int value;
  // The rows give string literals here, so the pointer stays valid after the row itself is gone.
  const char* text;
};
using TRow = std::initializer_list<sAlt>;

// Tries the alternatives from left to right and returns the first match, so one row yields at most
// one text. Settings that may be shown side by side therefore need rows of their own. Null means
// that no alternative holds, and both callers then add nothing.
const char* firstHolding(const sBiddingConventions& c, TRow row) {
  for (const sAlt& a : row)
    if (c.mGetSetting(a.slot) == a.value) return a.text;
  return nullptr;
}

// Rows whose texts carry their own leading ", ".
void append(std::string& s, const sBiddingConventions& c, std::initializer_list<TRow> rows) {
  // The separator is part of the text, so s must already hold an opening phrase; otherwise the
  // paragraph would start with a comma.
  for (TRow row : rows)
    if (const char* t = firstHolding(c, row)) s += t;
}
// Rows joined with ", " between two texts.
void join(std::string& s, const char* text) {
  // A row without a match arrives here as null and must leave no stray separator behind.
  if (!text) return;
  // The first text gets no comma, which lets a summary start from an empty string whichever row
  // happens to match first.
  if (!s.empty()) s += ", ";
  s += text;
}
// Passes each row's result to the overload above, null included, so unmatched rows drop out there.
void join(std::string& s, const sBiddingConventions& c, std::initializer_list<TRow> rows) {
  for (TRow row : rows) join(s, firstHolding(c, row));
}

// A bid is coded as 16 * level + strain, with the strains in the order of the table. Code 50 is 3
// * 16 + 2 and gives "3H"; code 67 is 4 * 16 + 3 and gives "4S". The strain must be 0..4, because
// it indexes the table directly.
std::string callText(int call) {
  static const char* const kStrains[] = {"C", "D", "H", "S", "NT"};
  return std::to_string(call / 16) + kStrains[call % 16];
}

// The point range opens the paragraph and is never empty (an unknown setting gives "1NT"), so the
// rows that follow can carry their own commas.
std::string oneNotrump(const sBiddingConventions& c) {
  std::string s = OneNTRangeText(c.mGetSetting(ONE_NT_OPENING_RANGE));
  // Rows with several alternatives read a single slot, so a value that is not listed simply adds
  // no text. A new convention value stays invisible on the card until it gets an entry here.
  append(s, c,
         {{{RESPONSE_OF_2C_TO_1NT, PUPPET_STAYMAN_OVER_1NT, ", Puppet Stayman over 1NT"},
           {RESPONSE_OF_2C_TO_1NT, EXTENDED_STAYMAN, ", Extended Stayman"},
           {RESPONSE_OF_2C_TO_1NT, STAYMAN_CONVENTION, ", Stayman"}},
          {{GARBAGE_STAYMAN, IS_ON, ", Garbage Stayman"}},
          {{JACOBY_SUPER_ACCEPTS, IS_ON, ", Jacoby Transfer Super Acceptances on Working Doubletons"}},
          {{THREE_LEVEL_MINOR_BIDS, PUPPET_STAYMAN_3C_OVER_1NT, ", 1NT-3C Puppet Stayman"},
           {THREE_LEVEL_MINOR_BIDS, FIVE_FIVE_MINOR_BIDS, ", Three Minor Resp. to 1NT 5-5"},
           {THREE_LEVEL_MINOR_BIDS, BOTH_PUPPET_STAYMAN_AND_FIVE_FIVE_MINOR_BIDS,
            ", 1NT-3C Puppet Stayman / 1NT-3D 5-5 Forcing"}},
          {{THREE_LEVEL_MAJOR_BIDS, FIVE_FIVE_MAJOR_BIDS, ", 1NT-3H/3S 5-5 Major Bids"},
           {THREE_LEVEL_MAJOR_BIDS, MAJOR_SUIT_SPLINTER_BIDS, ", 1NT-3H/3S Splinters"}},
          {{SMOLEN, IS_ON, ", Smolen"}},
          {{JACOBY_TRANSFERS, IS_ON, ", Jacoby Transf."}},
          {{TEXAS_TRANSFERS, IS_ON, ", Texas"}},
          {{ONE_NT_MINOR_RESPONSES, MINOR_SUIT_TRANSFERS_WITH_SUPERACCEPTANCE, ", Minor-Suit Transf. With Super Accept."},
           {ONE_NT_MINOR_RESPONSES, MINOR_SUIT_TRANSFERS_NO_SUPERACCEPTANCE,
            ", Minor-Suit Transf. With No Super Accept."},
           {ONE_NT_MINOR_RESPONSES, MINOR_SUIT_STAYMAN_CONVENTION, ", Minor-Suit Stayman"},
           {ONE_NT_MINOR_RESPONSES, TWO_SPADES_RELAY_TO_3C, ", 1NT-2S relay to 3C for minor signoff"}},
          {{SYSTEMS_AFTER_1NT_OVERCALL, IS_ON, ", Systems on after 1NT overcall"}},
          {{LEBENSOHL_RESPONSES_TO_1NT, IS_ON, ", Lebensohl"}},
          {{DEFENSE_TO_1NT, DONT, ", D.O.N.T."},
           {DEFENSE_TO_1NT, CAPPELLETTI, ", Cappelletti"},
           {DEFENSE_TO_1NT, ASTRO, ", Astro"},
           {DEFENSE_TO_1NT, BROZEL, ", Brozel"},
           {DEFENSE_TO_1NT, LANDY, ", Landy"},
           {DEFENSE_TO_1NT, HELLO, ", Hello"},
           {DEFENSE_TO_1NT, ROBINSON, ", Robinson"},
           {DEFENSE_TO_1NT, MULTI_LANDY, ", Multi-Landy"},
           {DEFENSE_TO_1NT, MECKWELL, ", Meckwell"}},
          {{ALLOW_FIVE_FOUR_TWO_TWO_NT, IS_ON, ", Allow 5-4-2-2 1NT"}},
          {{ALLOW_FIVE_CARD_MAJOR_1NT, IS_ON, ", Allow 5-card Major 1NT"}},
          {{ONE_NT_WITH_SIX_CARD_MINOR, IS_ON, ", Allow 6-Card Minor 1NT"}},
          {{ONE_NT_WITH_STIFF_HONOR, IS_ON, ", Allow Singleton Ace or King 1NT"}},
          {{NT_DEFENSE_IN_BALANCING_SEAT, IS_ON, ", NT Defense On in Balancing Seat"}},
          {{NOTRUMP_RUNOUTS, HELVIC_RUNOUTS, ", Helvic 1NT Runouts"},
           {NOTRUMP_RUNOUTS, DONT_RUNOUTS, ", DONT 1NT Runouts"},
           {NOTRUMP_RUNOUTS, EXIT_TRANSFERS, ", Exit Transfer 1NT Runouts"},
           {NOTRUMP_RUNOUTS, REDOUBLE_MINOR_RUNOUTS, ", 1NT-Dbl Systems On with Rdbl for Minors"}}});
  return s;
}

// This summary is never empty: the 2NT response and the jump shifts below put in a text for
// whatever value they find.
std::string minors(const sBiddingConventions& c) {
  std::string s;
  join(s, c,
       {{{MINOR_SUIT_OPENINGS, SHORT_CLUB, "Short Club Openings"}},
        {{ONE_MINOR_THREE_MINOR, INVERTED_RAISES, "Inverted Minor Raises"}},
        {{WALSH, IS_ON, "Walsh"}}});
  // Written outside the tables because it has a default: a value other than the invitational one
  // is shown as forcing. Its place between the two tables fixes its place in the sentence.
  join(s, c.mGetSetting(ONE_MINOR_TWO_NOTRUMP) == INVITATIONAL_JUMP_TO_2NT ? "One Minor - 2NT Invitational"
                                                                           : "One Minor - 2 Notrump Forcing");
  join(s, c,
       {{{AFTER_1X_1M_1NT, CHECKBACK_STAYMAN, "Checkback Stayman"},
         {AFTER_1X_1M_1NT, NEW_MINOR_FORCING_CONVENTION, "New Minor Forcing"},
         {AFTER_1X_1M_1NT, GERMAN_2C_RELAYS, "German 2C Relays"},
         {AFTER_1X_1M_1NT, CROWHURST, "Crowhurst"},
         {AFTER_1X_1M_1NT, XYZ, "XYZ"}},
        {{WOLFF_RELAY_BIDS, IS_ON, "Wolff Signoff"}}});
  // Same pattern with three texts: weak and Soloway are recognised by value, and what remains is
  // called strong.
  const int jumps = c.mGetSetting(JUMP_SHIFTS);
  join(s, jumps == WEAK_JUMP_SHIFTS      ? "Weak Jump-Shift Responses"
          : jumps == SOLOWAY_JUMP_SHIFTS ? "Soloway Jump Shifts"
                                         : "Strong Jump-Shift Responses");
  // The two forms of fourth suit forcing share a row, as do the two agreements after a reverse, so
  // one text of each pair can appear.
  join(s, c,
       {{{FOURTH_SUIT_FORCING, FOURTH_SUIT_FORCING_GAME, "4th Suit Forcing to Game"},
         {FOURTH_SUIT_FORCING, FOURTH_SUIT_FORCING_ONE_ROUND, "4th Suit Forcing for One Round"}},
        {{REVERSES, LEBENSOHL_AFTER_REVERSE, "Lebensohl 2NT After a Reverse"},
         {REVERSES, FOURTH_SUIT_AFTER_REVERSE, "Fourth Suit Relay After a Reverse"}},
        {{PASSED_HAND_WEAK_JUMP_SHIFTS, IS_ON, "Passed Hand Weak Jump Shifts"}}});
  return s;
}

// Has no default wording, so the result is empty when none of these settings holds.
std::string majors(const sBiddingConventions& c) {
  std::string s;
  // GAME_TRIES is read by two rows on purpose. The value for both kinds of try matches once in
  // each of them and gives "Long-Suit Game Tries, Short-Suit Game Tries"; in a single row the
  // first match would hide the second text.
  join(s, c,
       {{{ONE_MAJOR_THREE_MAJOR, LIMIT_RAISES, "Limit Major Raises"},
         {ONE_MAJOR_THREE_MAJOR, BERGEN_RAISES, "Bergen Raises"},
         {ONE_MAJOR_THREE_MAJOR, INVERTED_BERGEN_RAISES, "Inverted Bergen Raises"}},
        {{TRUSCOTT_2NT_CONVENTION, IS_ON, "Truscott 2NT after a double"}},
        {{SPLINTERS, IS_ON, "Splinters"}},
        {{DELAYED_SPLINTERS, IS_ON, "Delayed Splinter Bids"}},
        {{INVITATIONAL_THREE_LEVEL_JUMPS, IS_ON, "Invitational Three-Level Jump Shifts"}},
        {{ARTIFICIAL_MINORS_AFTER_DOUBLE, IS_ON, "Artificial 2C/2D Raises after a Double"}},
        {{PREEMPTIVE_RERAISES, IS_ON, "Preemptive Reraises"}},
        {{ONE_MAJOR_ONE_NOTRUMP, FORCING_1NT, "Forcing 1NT"}},
        {{ONE_MAJOR_ONE_NOTRUMP, SEMIFORCING_1NT, "Semi-Forcing 1NT"}},
        {{BART, IS_ON, "Bart"}},
        {{BART, GAZZILLI_AFTER_1S_P_1NT, "Gazzilli after 1S-P-1NT-P"}},
        {{GAME_TRIES, LONG_SUIT_GAME_TRIES, "Long-Suit Game Tries"},
         {GAME_TRIES, BOTH_LONG_AND_SHORT_SUIT_GAME_TRIES, "Long-Suit Game Tries"}},
        {{GAME_TRIES, SHORT_SUIT_GAME_TRIES, "Short-Suit Game Tries"},
         {GAME_TRIES, BOTH_LONG_AND_SHORT_SUIT_GAME_TRIES, "Short-Suit Game Tries"}},
        {{PASSED_HAND_RESPONSES, DRURY_CONVENTION, "Drury"},
         {PASSED_HAND_RESPONSES, REVERSE_DRURY_CONVENTION, "Reverse Drury"},
         {PASSED_HAND_RESPONSES, TWO_WAY_REVERSE_DRURY, "Two-Way Reverse Drury"}},
        {{JACOBY_2NT_CONVENTION, IS_ON, "Jacoby 2NT"}}});
  return s;
}

std::string highLevel(const sBiddingConventions& c) {
  // Kept in a variable because the meaning of the 2NT response further down depends on the kind of
  // two-bid as well.
  const int twos = c.mGetSetting(TWO_LEVEL_OPENINGS);
  // Strong twos are the default for a value that is neither weak nor Benjamin, so the commas of
  // the following rows have a text to follow.
  std::string s = twos == WEAK_TWOS ? "Weak Two Bids" : twos == BENJAMIN ? "Benjamin" : "Strong Two Bids";
  append(s, c,
         {{{ARTIFICIAL_TWO_LEVEL_OPENINGS, FLANNERY_CONVENTION, ", Flannery"},
           {ARTIFICIAL_TWO_LEVEL_OPENINGS, MULTI, ", Multi-2D"},
           {ARTIFICIAL_TWO_LEVEL_OPENINGS, MULTI_ROMAN, ", MultiRoman"},
           {ARTIFICIAL_TWO_LEVEL_OPENINGS, MINI_MULTI, ", MiniMulti"},
           {ARTIFICIAL_TWO_LEVEL_OPENINGS, MINI_ROMAN, ", Mini-Roman"}},
          {{RESPONSE_TO_STRONG_TWO_CLUBS, TWO_DIAMONDS_WAITING, ", Resp. to Strong 2C: 2D Waiting"},
           {RESPONSE_TO_STRONG_TWO_CLUBS, DOUBLE_NEGATIVE_CONVENTION, ", Resp. to Strong 2C: 2H Double Negative"},
           {RESPONSE_TO_STRONG_TWO_CLUBS, CONTROL_RESPONSES, ", Resp. to Strong 2C: Control Resp."},
           {RESPONSE_TO_STRONG_TWO_CLUBS, STEP_RESPONSES, ", Resp. to Strong 2C: Step Resp."}},
          {{KOKISH, IS_ON, ", Kokish"}}});
  // The two Ogust forms are named whatever the two-bids are. The feature ask is the default for
  // the remaining values, but only with weak twos or Benjamin; with strong twos those values add
  // nothing.
  const int ask = c.mGetSetting(WEAK_TWO_TWO_NOTRUMPS);
  if (ask == OGUST)
    s += ", Ogust";
  else if (ask == GRADED_OGUST)
    s += ", Graded (5-6-6-6) Ogust";
  else if (twos == WEAK_TWOS || twos == BENJAMIN)
    s += ", Feature asking 2NT";
  append(s, c,
         {{{MCCABE, IS_ON, ", McCabe"}},
          {{LEBENSOHL_RESPONSES_TO_WEAK_TWO_DOUBLED, IS_ON, ", Lebensohl Over Opponent's Weak Two Bids"}},
          {{LEAPING_MICHAELS, IS_ON, ", Leaping Michaels"}},
          {{NAMYATS_BIDS, IS_ON, ", Namyats"}}});
  // The limit is added unconditionally and goes straight into callText, so it has to be a bid
  // code. A limit of 67 reads "Played through 4S".
  s += ", Takeout Doubles Played through " + callText(c.mTakeoutDoubleLimitCall());
  return s;
}

std::string twoThreeNotrump(const sBiddingConventions& c) {
  // The range comes from two computed point limits instead of a fixed list of ranges: 20 and 21
  // give "2NT: 20-21".
  std::string s = "2NT: " + std::to_string(c.mTwoNTMinHCP()) + "-" + std::to_string(c.mTwoNTMaxHCP());
  // Puppet Stayman has its own slot for the 3C response. Without it, plain Stayman is inferred
  // from the 2C response to 1NT, and only from that exact value: Extended or Puppet Stayman over
  // 1NT adds no text here.
  if (c.mGetSetting(RESPONSE_OF_3C_TO_2NT) == PUPPET_STAYMAN)
    s += ", Puppet Stayman";
  else if (c.mGetSetting(RESPONSE_OF_2C_TO_1NT) == STAYMAN_CONVENTION)
    s += ", Stayman";
  append(s, c,
         {{{TWO_NOTRUMP_THREE_SPADES_BIDS, TWO_NOTRUMP_THREE_SPADES_MSS, ", 2NT-3S Minor-Suit Stayman"},
           {TWO_NOTRUMP_THREE_SPADES_BIDS, TWO_NOTRUMP_THREE_SPADES_RELAY, ", 2NT-3S Relays"}}});
  // The line break puts the 3NT opening on a second line. One of the two texts is always added, so
  // this summary has two lines.
  s += c.mGambling3NTIsOn() ? "\nGambling Three Notrump" : "\n3NT: 25+ HCP";
  return s;
}

// Starts from the ace-asking method, with plain Blackwood as the default, so that the optional
// items can be appended with their commas.
std::string slam(const sBiddingConventions& c) {
  const int bw = c.mGetSetting(BLACKWOOD_TYPE);
  std::string s = bw == RKC_BLACKWOOD ? "RKC Blackwood" : bw == RKC1430_BLACKWOOD ? "1430 RKC Blackwood" : "Blackwood";
  append(s, c,
         {{{KING_ASK, STANDARD_KING_ASK, ", Standard King-Ask"}, {KING_ASK, SPECIFIC_KING_ASK, ", Specific King-Ask"}},
          {{DOPI_CONVENTION, IS_ON, ", DOPI"}},
          {{VOLUNTARY_CONVENTION, IS_ON, ", Voluntary 5-Major Bids"}},
          {{MATHE_CONVENTION, IS_ON, ", Mathe Asking Bids"}},
          {{GSF_CONVENTION, IS_ON, ", Grand Slam Force"}},
          {{CUEBIDS_CONVENTION, IS_ON, ", Control-Showing Cuebids"}},
          {{CAB_CONVENTION, IS_ON, ", Control-Asking Bids"}}});
  return s;
}

// Starts empty and has no default wording, so it uses join. The text of the negative doubles is
// computed and cannot stand in a table, which is why the rows are split around it.
std::string other(const sBiddingConventions& c) {
  std::string s;
  join(s, c,
       {{{UNUSUAL_NT_CONVENTION, IS_ON, "Unusual Notrump"}},
        {{MICHAELS_CONVENTION, IS_ON, "Michaels"}},
        {{COMPREHENSIVE_TWO_SUITER_CONVENTION, GHESTEM_TWO_SUITERS, "Ghestem"}},
        {{COMPREHENSIVE_TWO_SUITER_CONVENTION, LA_MAJEURE_TWO_SUITERS, "La Majeure 2-Suiters"}},
        {{COMPREHENSIVE_TWO_SUITER_CONVENTION, JACK_GHESTEM_TWO_SUITERS, "Jack's Ghestem"}},
        {{DELAYED_TWO_SUITER, FORUM_D_TWO_SUITERS, "Forum D 2-Suiters"}},
        {{DELAYED_TWO_SUITER, STANDARD_DELAYED_TWO_SUITERS, "Delayed Two-Suited Bids"}},
        {{OPPONENTS_SUIT_CUEBIDDING, WESTERN_CUEBIDS, "Western Cuebids"}},
        {{OPPONENTS_SUIT_CUEBIDDING, EASTERN_CUEBIDS, "Eastern Cuebids"}}});
  // A limit of 0 means there is nothing to show; callText would turn it into "0C".
  if (c.mNegativeDoubleLimitCall() != 0) {
    // The string is named so that its characters stay alive while join copies them into s.
    const std::string t = "Negative Doubles Through " + callText(c.mNegativeDoubleLimitCall());
    join(s, t.c_str());
  }
  // OPPONENTS_SUIT_CUEBIDDING is also read in the first table. Its Western and Eastern values are
  // shown there and the limit-raise value here, so the place of the text depends on the value.
  join(s, c,
       {{{TWO_SUITER_DEFENSE, UNUSUAL_OVER_UNUSUAL_CONVENTION, "Unusual Over Unusual"}},
        {{TWO_SUITER_DEFENSE, INVISIBLE_CUEBIDS, "Invisible Cuebids"}},
        {{WEAK_JUMP_OVERCALLS, IS_ON, "Weak Jump Overcalls"}},
        {{SANDWICH_NOTRUMP, IS_ON, "Sandwich Notrump"}},
        {{RESPONSIVE_DOUBLES, IS_ON, "Responsive Doubles"}},
        {{LEAD_DIRECTING_DOUBLES, IS_ON, "Lead Directing Doubles"}},
        {{SUPPORT_DOUBLES, IS_ON, "Support Doubles"}},
        {{MAXIMAL_OVERCALL_DOUBLES, IS_ON, "Maximal Overcall Doubles"}},
        {{OPPONENTS_SUIT_CUEBIDDING, LIMIT_RAISE_PLUS, "Limit-Plus Cue-Bids"}},
        {{SNAPDRAGON_DOUBLES, IS_ON, "Snapdragon Doubles"}},
        {{ROSENKRANZ, IS_ON, "Rosenkranz Redoubles"}},
        {{GOREN, IS_ON, "Goren"}}});
  return s;
}

// The new-suit response always supplies the opening text. A value that is neither forcing nor
// non-forcing reads as the constructive variant.
std::string overcallResponses(const sBiddingConventions& c) {
  const int ns = c.mGetSetting(NEW_SUIT_RESPONSE_TO_OVERCALL);
  std::string s = ns == NEW_SUIT_FORCING       ? "New Suit Resp. to Overcall Forcing"
                  : ns == NEW_SUIT_NON_FORCING ? "New Suit Resp. to Overcall Non-Forcing"
                                               : "New Suit Resp. to Overcall Non-Forcing Constr.";
  // A jump raise or jump shift setting outside the listed values is passed over without a text.
  append(s, c,
         {{{CUE_BID_RESPONSE_TO_OVERCALL, LIMIT_RAISE_OR_BETTER, ", Limit-Plus Cue-Bids"}},
          {{JUMP_CUE_RESPONSE_TO_OVERCALL, MIXED_RAISE, ", Mixed Raise Jump-Cue Bids"}},
          {{JUMP_RAISE_RESPONSE_TO_OVERCALL, JUMP_RAISE_INV, ", Jump Raise Invitational"},
           {JUMP_RAISE_RESPONSE_TO_OVERCALL, JUMP_RAISE_PREEMPTIVE, ", Jump Raise Preemptive"}},
          {{JUMP_SHIFT_RESPONSE_TO_OVERCALL, WEAK_JUMP_SHIFTS, ", Weak Jump Shifts"},
           {JUMP_SHIFT_RESPONSE_TO_OVERCALL, FIT_SHOWING_JUMP_SHIFT, ", Fit Showing Jump Shifts"},
           {JUMP_SHIFT_RESPONSE_TO_OVERCALL, FORCING_JUMP_SHIFT, ", Forcing Jump Shifts"}}});
  return s;
}

// These rows are optional throughout, and the bidding system is not checked: the result depends on
// the settings alone and is empty when none holds.
std::string precision(const sBiddingConventions& c) {
  std::string s;
  join(s, c,
       {{{GAMMA_TRUMP_ASK, IS_ON, "Gamma Trump Asks"}},
        {{EPSILON_CONTROL_ASK, IS_ON, "Epsilon Control Asks"}},
        {{FOUR_FOUR_FOUR_ONE, IMPOSSIBLE_NEGATIVE_TWO_NT, "Impossible Negative 2NT"},
         {FOUR_FOUR_FOUR_ONE, UNUSUAL_POSITIVE, "Unusual Positive Bids"}},
        {{TRANSFER_STAYMAN, IS_ON, "Transfer Stayman"}},
        {{PRECISION_TWO_OVER_ONE, IS_ON, "Precision Two-Over-One"}},
        {{TAVIK, IS_ON, "Tavik"}}});
  return s;
}
}  // namespace

std::string BiddingSystemText(int system) {
  switch (system) {
    case STANDARD_AMERICAN: return "Standard American 5-Card Majors";
    case TWO_OVER_ONE: return "Two-Over-One Game Force";
    case ACOL: return "Standard English/Acol";
    // C3 A8 is the UTF-8 form of "è", so the reader of the text must treat it as UTF-8. The escape
    // ends before "m" because that is no hexadecimal digit; a letter from a to f there would be
    // taken into it.
    case LA_MAJEURE: return "La Majeure Cinqui\xC3\xA8me";
    case PRECISION: return "Precision";
    case SAYC: return "Standard American Yellow Card";
    case FORUM_D: return "Forum D";
    // An unknown system is shown as a visible text and raises no error.
    default: return "Error!";
  }
}

std::string RiskinessText(int riskiness) {
  static const char* const kTexts[] = {"Very conservative", "Conservative", "Average", "Aggressive",
                                       "Very Aggressive"};
  // Adding 2 maps -2..2 to the indexes 0..4. The range test comes first, so a value outside falls
  // back to index 2, "Average", without touching the table.
  return riskiness >= -2 && riskiness <= 2 ? kTexts[riskiness + 2] : kTexts[2];
}

std::string OneNTRangeText(int value) {
  struct sRange {
    int value;
    const char* text;
  };
  // Setting values are matched by search, not used as indexes, so neither their numbering nor the
  // order of this list matters.
  static const sRange kRanges[] = {{ONE_NT_10_12, "10-12"}, {ONE_NT_10_13, "10-13"}, {ONE_NT_11_13, "11-13"},
                                   {ONE_NT_11_14, "11-14"}, {ONE_NT_12_14, "12-14"}, {ONE_NT_12_15, "12-15"},
                                   {ONE_NT_13_15, "13-15"}, {ONE_NT_13_16, "13-16"}, {ONE_NT_14_16, "14-16"},
                                   {ONE_NT_14_17, "14-17"}, {ONE_NT_15_17, "15-17"}, {ONE_NT_15_18, "15-18"},
                                   {ONE_NT_16_18, "16-18"}, {ONE_NT_16_19, "16-19"}};
  for (const sRange& r : kRanges)
    if (r.value == value) return r.text;
  return "1NT";  // no range of ours
}

// The parentheses are needed because + binds tighter than ?:. Without them a level below 10 would
// give only the blank.
std::string SkillNumberText(int skill) { return (skill < 10 ? " " : "") + std::to_string(skill); }

// Level 1 gives 0 and is shown as "1 sec"; level 5 gives "12 sec", level 21 exactly "1 m", level
// 22 "1 m  3 sec" and level 41 "2 m". Levels above 41 stay at "2 m".
std::string ThinkingTimeText(int skill) {
  const int t = 3 * (skill - 1);
  if (t <= 0) return "1 sec";
  if (t < 60) return std::to_string(t) + " sec";
  if (t == 60) return "1 m";
  if (t < 120) return "1 m  " + std::to_string(t - 60) + " sec";
  return "2 m";
}

// The order must be that of eCardSummary, since callers pick a summary by that index. The compiler
// rejects a text too many, but a missing one would silently leave the last entry empty.
std::array<std::string, kCardSummaryCount> ConventionCardSummaries(const sBiddingConventions& c) {
  return {oneNotrump(c), minors(c), majors(c), highLevel(c), twoThreeNotrump(c),
          slam(c),       other(c),  overcallResponses(c), precision(c)};
}
