// The Convres2 tree: the dispatch chain (every entry, the entries that read more than partner's
// code, the fall-through to Dummy) and one table of cases over every built subtree, each with
// the hand, the call, the decision path (the chain's letters, then the subtree's) and the trace
// that path writes; together they reach every leaf, and the calls they make are checked against
// their interpretation.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flowcharts/conventions/ConventionCharts.h"
#include "flowcharts/install/InstallBiddingEngine.h"
#include "tests/flowcharts/conventions/ConvrespTestSupport.h"

using namespace ConvSlot;
using namespace ConvValue;
using convresp_test::Chain;
using convresp_test::Setup;

namespace {

// Dealer North.
#define NT1 "1NT{NT,HCP15-17,TP15-17,c1} P "
// Unlike the notrump openings this one stops before the right-hand opponent's call, because its
// cases need different ones: a double before Truscott 2NT, a 1S overcall before the limit-raise
// cue bid. The trailing space matters. Adjacent literals are joined at compile time, so without it
// the closing brace and the next call would run together into one word.
#define H1 "1H{H5,TP12-21,c1} "
// Our 1NT doubled on the right of the responder.
#define NT1D "1NT{NT,HCP15-17,TP15-17,c1} X "
// Their 1NT, North's; East acts, West advances.
#define THEIR_NT "1NT{NT,HCP15-17,c1} "
// This includes the opponent's pass, so a case goes on with the responder's call. With North
// dealing, "3S P 3NT P 5NT{c220} P" after it gives South 3S, North 3NT and South 5NT, and leaves
// North, the opener, on turn. A macro is used, not a string constant, because only literals can be
// joined to the text that follows them.
#define NT2 "2NT{NT,HCP20-21,TP20-21,c1} P "
// The opener's 2NT rebid after a one-level response (the opener on turn after partner's relay).
#define WOLFF "1D{D4,c1} P 1H{H4} P 2NT{HCP18-19} P "
// Three one-level bids, the opener's 1S last.
#define XYZ "1C{C3,c1} P 1H{H4} P 1S{S4} P "

// Each of these lists holds pairs of a convention slot and the value to put in it, passed as the
// second member of a setup. With this one the transfer into diamonds is simply completed: the
// opener holding six diamonds bids 3D over 2NT and the path ends in "n".
const convresp_test::TConventions kNoSuper = {{ONE_NT_MINOR_RESPONSES, MINOR_SUIT_TRANSFERS_NO_SUPERACCEPTANCE}};
// Two Flannery cases share the hand K432.2.AQ432.K32 and the same path, and differ in this setting
// alone. With it the singleton heart is shown by 3H, without it the hand jumps to 5D. The choice
// is therefore made inside the leaf, where the decision path cannot show it.
const convresp_test::TConventions kSplinters = {{SPLINTERS, IS_ON}};
// Needed by the two short-suit cases that go through a relay: 2S answered by 2NT after a heart
// raise, and the opener's 3S after 2NT and 3C. The third short-suit case, where 3C is itself the
// try, runs without it.
const convresp_test::TConventions kBothTries = {{GAME_TRIES, BOTH_LONG_AND_SHORT_SUIT_GAME_TRIES}};
// The last question of the fourth-suit answer depends on this value. KQ32.K32.32.A432 facing
// partner's 2NT bids 3NT with it, on path "nnny", and passes the same auction without it, on path
// "nnnn".
const convresp_test::TConventions kFsfGame = {{FOURTH_SUIT_FORCING, FOURTH_SUIT_FORCING_GAME}};
// Sends the answer to the fourth suit down the other branch of its first question, "n" where the
// game scheme gives "y". The case that uses it holds three spades and 15 high-card points and
// raises partner's spades to 3S.
const convresp_test::TConventions kFsfOneRound = {{FOURTH_SUIT_FORCING, FOURTH_SUIT_FORCING_ONE_ROUND}};
// After the forced redouble comes back to the responder, this value picks the branch "ny" and its
// absence the branch "nn". The cases where a transfer has already been bid leave it out, since
// partner's code 172 is enough to lead them to their entry.
const convresp_test::TConventions kExitTransfers = {{NOTRUMP_RUNOUTS, EXIT_TRANSFERS}};
// Lets the opener facing a six-card club suit show a control on the way. A2.AQ2.AQ32.KQ32 bids 4D
// with this setting and jumps to 6C without it, again from the same leaf and with the same path.
const convresp_test::TConventions kCuebids = {{CUEBIDS_CONVENTION, IS_ON}};
// Their notrump (North-South's) is 12-14 for the Robinson cases that need a weak one.
const convresp_test::TConventions kWeakNotrump = {{ONE_NT_OPENING_RANGE, ONE_NT_12_14}};

// One row of the table below. Rows are filled by position, and the label, hand and call all have
// the same type, so a row with two of them swapped still compiles and shows up only as a failing
// case. Keep the order of the members when adding one, and append new members at the end.
struct TreeCase {
  // More than a label for failure messages. The list of expected misfits starts each of its lines
  // with this text, so rewording it for a case that has a misfit means changing that list as well.
  const char* what;
  // Most rows give the auction alone. A second member adds convention settings, and a third the
  // bidding system, which is why the Forum D row writes an empty pair of braces between its
  // auction and FORUM_D. What a row leaves out keeps the default of the test support, the bidding
  // level among them.
  Setup setup;
  // Suits run spades, hearts, diamonds, clubs with a dot between them, T for the ten and "-" for a
  // void. Where a label speaks of a combined count, it adds the lower end of partner's shown
  // range: KQ32.K32.32.5432 has 8 points, and 8 with the 15 promised by 1NT gives the 23 on which
  // the redoubled contract is played.
  const char* hand;
  // The call at the end of the whole walk, even when another chart made it. Pairs of rows fix the
  // borders: after Truscott 2NT, A32.KQ432.K32.32 counts 12 and 1 for the doubleton and stops in
  // 3H, while A2.KQ432.KJ2.432 counts 13 and 1 and bids 4H.
  const char* call;
  // One letter for each question answered. The chain part is an "n" for every entry passed over
  // and a "y" for the one taken, so position 7 gives seven "n" and a "y". The letters written
  // after it in a row belong to the subtree: "ny" there makes ten in all. A row that goes on into
  // another chart lists the letters of this chart and no more.
  std::string path;
};

// Chain positions of the subtrees (RootNode is 0).
constexpr int kTwoSpades = 0, kPuppet = 1, kPuppetAnswer = 2, kGambling = 3, kGamblingAnswer = 4, kTruscott = 5,
              kSandwich = 6, kLimitCue = 7, kFlannery = 8, kFourSuit = 9, kSuperAccepted = 10, kCompleted = 11,
              kHello = 12, kHelloAnswer = 13, kHelloMajor = 14, kHelloAsk = 15, kRelais = 16, kRelay2D = 17,
              kForumD = 18, kForumDAsk = 19, kKingRebid = 20, kLongTry = 21, kShortTry = 22, kWestern = 23,
              kEastern = 24, kRecue = 25, kKingReask = 26, kWeakJump = 28, kFsf = 29, kMiniRoman = 30, kMiniRomanAnswer = 31,
              kMiniRomanRebid = 32, kForcedRedouble = 33, kExitTransfer = 34, kSingleSuited = 35, kHelvic = 36,
              kDont = 37, kRobinson = 38, kRobinsonAnswer = 39, kCrowhurst = 40, kFsfAnswer = 41, kPuppet1NT = 42,
              kWolff = 43, kNamyats = 44, kNamyatsRelay = 45, kLeadDouble = 46, kWolffAnswer = 47,
              kFiveFiveMinorsGf = 48, kFiveFiveMinorsWeak = 49, kFiveFiveMajorsInv = 50, kFiveFiveMajorsGf = 51,
              kPuppet3C = 52, kSplinter = 53, kSplinterMinor = 54, kMinorSet = 55, kMinorSetRebid = 56,
              kPuppet3CAnswer = 57, kPuppet3CRebid = 58, kLeaping = 59, kLeapingRebid = 60, kMcCabe = 61,
              kRelay3S = 62, kRelay3S3NT = 63, kPickMinor = 64, kBothMinors = 65, kBothMinorsShort = 66,
              kSixCardMinor = 67, kDrury = 68, kDruryTry = 69, kTakeout4NT = 70, kTakeout4NTRebid = 71,
              kNatural4NT = 72, kDelayedSplinter = 73, kSplinterRebid = 74, kMeckwellX = 75, kMeckwellMinorMajor = 76,
              kMeckwellMinors = 77, kMeckwellRelay = 78, kMeckwellAsk = 79, kMeckwellMajors = 80, kXyzRelay = 81,
              kXyzRelayRebid = 82, kXyzForce = 83, kXyzForceRebid = 84;

// The table is built at the first call, from inside a running test, when the convention lists
// above are already initialised, and later calls get the same object. Its order is part of the
// contract: reports and misfits are collected in row order, and the expected misfits are compared
// in that order. Taking a row out can also leave a leaf that no other row reaches.
const std::vector<TreeCase>& Cases() {
  static const std::vector<TreeCase> cases = {
      // ---- the two-spade relay ----
      {"relay: the completion", {NT1 "2S{c123} P"}, "AQ3.K3.KJ32.Q432", "3C", Chain(kTwoSpades) + "y"},
      {"relay over 2NT: four clubs", {"2NT{NT,HCP20-21,TP20-21,c1} P 3C{c123} P"}, "AQ3.KQ3.AJ32.K32", "4C", Chain(kTwoSpades) + "y"},
      {"relay overcalled: pass", {NT1 "2S{c123} 3D"}, "AQ3.K3.KJ32.Q432", "P", Chain(kTwoSpades) + "y"},
      {"relay doubled: still completed", {NT1 "2S{c123} X"}, "AQ3.K3.KJ32.Q432", "3C", Chain(kTwoSpades) + "y"},
      {"sign-off completed: six diamonds correct", {NT1 "2S P 3C{c142} P"}, "32.432.KQ9876.32", "3D", Chain(kTwoSpades) + "n"},
      {"sign-off completed: six clubs pass", {NT1 "2S P 3C{c142} P"}, "32.432.32.KQ9876", "P", Chain(kTwoSpades) + "n"},
      {"sign-off completed: six of each minor, clubs first", {NT1 "2S P 3C{c142} P"}, "-.2.KQ9876.QJ9876", "P", Chain(kTwoSpades) + "n"},
      // ---- Puppet Stayman ----
      {"Puppet: five-five majors show spades", {NT1 "3C{c124} P"}, "AQ432.KQ432.K3.2", "3S", Chain(kPuppet)},
      {"Puppet: four-four majors", {NT1 "3C{c124} P"}, "AQ32.KJ32.K3.Q32", "3D", Chain(kPuppet)},
      {"Puppet: no four-card major", {NT1 "3C{c124} P"}, "AQ3.KJ3.K432.Q32", "3NT", Chain(kPuppet)},
      {"Puppet 3D: four-four majors", {NT1 "3C P 3D{c125} P"}, "KQ32.KQ32.K32.32", "4D", Chain(kPuppetAnswer) + "y"},
      {"Puppet 3D: five hearts, three spades", {NT1 "3C P 3D{c125} P"}, "K32.KQ432.K32.32", "3S", Chain(kPuppetAnswer) + "y"},
      {"Puppet 3D: four spades, three hearts", {NT1 "3C P 3D{c125} P"}, "KQ32.K32.K32.432", "3H", Chain(kPuppetAnswer) + "y"},
      {"Puppet 3D: no major, 30 combined", {NT1 "3C P 3D{c125} P"}, "A32.KQ3.KJ32.Q32", "3NT", Chain(kPuppetAnswer) + "y"},
      {"Puppet 3D: no major, 31 combined", {NT1 "3C P 3D{c125} P"}, "A32.KQ3.KQ32.Q32", "4NT", Chain(kPuppetAnswer) + "y"},
      {"Puppet 3D: no major, 33 combined", {NT1 "3C P 3D{c125} P"}, "A32.KQ3.AQ32.K32", "6NT", Chain(kPuppetAnswer) + "y"},
      {"Puppet 3D: no major, 35 combined", {NT1 "3C P 3D{c125} P"}, "A32.KQ3.AQ32.AQ2", "4C", Chain(kPuppetAnswer) + "y"},
      {"Puppet 3H: 30 combined pass", {NT1 "3C P 3H{c125} P"}, "A32.KQ3.KJ32.Q32", "P", Chain(kPuppetAnswer) + "n"},
      {"Puppet 3H: 31 combined", {NT1 "3C P 3H{c125} P"}, "A32.KQ3.KQ32.Q32", "4NT", Chain(kPuppetAnswer) + "n"},
      // ---- Gambling 3NT ----
      {"Gambling: three suits stopped pass", {"3NT{c126} P"}, "A52.KQ4.A873.J52", "P", Chain(kGambling)},
      {"Gambling: three aces and top quality", {"3NT{c126} P"}, "AKQ.AKQ.A32.5432", "7NT", Chain(kGambling)},
      {"Gambling: a solid heart suit", {"3NT{c126} P"}, "32.AKQJ98.432.32", "4H", Chain(kGambling)},
      {"Gambling: nothing", {"3NT{c126} P"}, "5432.J432.32.32", "4C", Chain(kGambling)},
      {"Gambling: values without stoppers", {"3NT{c126} P"}, "AK32.32.32.KQ432", "5C", Chain(kGambling)},
      {"Gambling: two aces and shortness", {"3NT{c126} P"}, "AK432.2.AK43.432", "6C", Chain(kGambling)},
      {"Gambling doubled: three sound stoppers pass", {"3NT{c126} X"}, "Q32.Q32.K32.5432", "P", Chain(kGambling)},
      {"Gambling, 4C: clubs pass", {"3NT{c126} P 4C{c127} P"}, "32.32.K2.AKQJ8765", "P", Chain(kGamblingAnswer) + "y"},
      {"Gambling, 4C: diamonds correct", {"3NT{c126} P 4C{c127} P"}, "32.32.AKQJ8765.K2", "4D", Chain(kGamblingAnswer) + "y"},
      {"Gambling, 5NT: eight diamonds", {"3NT{c126} P 5NT{c127} P"}, "2.32.AKQJ8765.32", "7NT", Chain(kGamblingAnswer) + "ny"},
      {"Gambling, 5NT: seven diamonds", {"3NT{c126} P 5NT{c127} P"}, "32.32.AKQJ876.432", "6NT", Chain(kGamblingAnswer) + "ny"},
      {"Gambling, 4H stands", {"3NT{c126} P 4H{c127} P"}, "32.32.AKQJ876.432", "P", Chain(kGamblingAnswer) + "nn"},
      // ---- Truscott, Sandwich, the limit-raise cue bid ----
      {"Truscott: 13 HCP with a doubleton count 14", {H1 "X 2NT{c128} P"}, "A2.KQ432.KJ2.432", "4H", Chain(kTruscott) + "nn"},
      {"Truscott: 12 HCP count 13", {H1 "X 2NT{c128} P"}, "A32.KQ432.K32.32", "3H", Chain(kTruscott) + "nn"},
      {"Truscott: a bare king counts nothing", {H1 "X 2NT{c128} P"}, "K.KQ432.K5432.32", "3H", Chain(kTruscott) + "nn"},
      {"Truscott: a high bid on my right", {H1 "X 2NT{c128} 4S"}, "A32.KQ432.K32.32", "P", Chain(kTruscott) + "y"},
      {"Truscott: slam values", {H1 "X 2NT{c128} P"}, "A2.AKQ32.KQ2.KQ2", "4NT", Chain(kTruscott) + "ny"},
      {"Sandwich: three spades", {"1C P 1D 1NT{c129,H4,S4} P"}, "K432.Q32.432.432", "2S", Chain(kSandwich)},
      {"Sandwich: 15 points and four spades", {"1C P 1D 1NT{c129,H4,S4} P"}, "AK32.Q32.K32.K32", "3S", Chain(kSandwich)},
      {"Sandwich: nine HCP without support pass", {"1C P 1D 1NT{c129,H4,S4} P"}, "32.32.KQ432.KJ32", "P", Chain(kSandwich)},
      {"Sandwich doubled: nine HCP take out", {"1C P 1D 1NT{c129,H4,S4} X"}, "32.32.KQ432.KJ32", "2H", Chain(kSandwich)},
      {"Sandwich: ten HCP pass even doubled", {"1C P 1D 1NT{c129,H4,S4} X"}, "32.32.KQ432.AJ32", "P", Chain(kSandwich)},
      {"Sandwich: one suit shown", {"1C P 1D 1NT{c129,H4} P"}, "K432.Q32.432.432", "P", Chain(kSandwich)},
      {"limit-raise cue: a minimum signs off", {H1 "1S 2S{c121,TP10-12} P"}, "32.KQ432.K32.Q32", "3H", Chain(kLimitCue) + "y"},
      {"limit-raise cue overcalled: no extra hearts", {H1 "1S 2S{c121,TP10-12} 3S"}, "32.KQ432.K32.Q32", "P", Chain(kLimitCue) + "y"},
      {"limit-raise cue: game", {H1 "1S 2S{c121,TP10-12} P"}, "32.AQ432.AK2.Q32", "4H", Chain(kLimitCue) + "nn"},
      // In the slam zone, but the answer to 4NT cannot tell about the small clubs: game.
      {"limit-raise cue: slam zone", {H1 "1S 2S{c121,TP10-12} P"}, "2.AKQ432.AK2.Q32", "4H", Chain(kLimitCue) + "ny"},
      {"limit-raise cue: slam zone, the clubs controlled", {H1 "1S 2S{c121,TP10-12} P"}, "2.AKQ432.AK2.K32", "4NT",
       Chain(kLimitCue) + "ny"},
      // ---- the defence to Flannery ----
      {"Flannery X: weak pass", {"2D{H5,S4,c1} X{c132} P"}, "432.432.5432.432", "P", Chain(kFlannery) + "y"},
      {"Flannery X: both majors stopped", {"2D{H5,S4,c1} X{c132} P"}, "KQ2.KJ2.Q432.432", "2NT", Chain(kFlannery) + "y"},
      {"Flannery X: four diamonds, 13 points", {"2D{H5,S4,c1} X{c132} P"}, "432.32.KQ32.AK32", "2H", Chain(kFlannery) + "y"},
      {"Flannery X: splinter in hearts", {"2D{H5,S4,c1} X{c132} P", kSplinters}, "K432.2.AQ432.K32", "3H", Chain(kFlannery) + "y"},
      {"Flannery X: the same without splinters", {"2D{H5,S4,c1} X{c132} P"}, "K432.2.AQ432.K32", "5D", Chain(kFlannery) + "y"},
      {"Flannery X: five clubs", {"2D{H5,S4,c1} X{c132} P"}, "432.32.A32.AQ432", "3C", Chain(kFlannery) + "y"},
      {"Flannery 2H: four spades, 10 points", {"2D{H5,S4,c1} 2H{c132} P"}, "KQ32.32.K432.Q32", "3S", Chain(kFlannery) + "ny"},
      {"Flannery 2H: weak with the minors", {"2D{H5,S4,c1} 2H{c132} P"}, "32.32.Q5432.J432", "3D", Chain(kFlannery) + "ny"},
      {"Flannery 2S: five clubs, game values", {"2D{H5,S4,c1} 2S{c132} P"}, "32.K32.AQ2.KQ432", "5C", Chain(kFlannery) + "nny"},
      {"Flannery 2S: weak", {"2D{H5,S4,c1} 2S{c132} P"}, "32.432.Q432.J432", "3C", Chain(kFlannery) + "nny"},
      {"Flannery 3C: five clubs", {"2D{H5,S4,c1} 3C{c132} P"}, "32.432.Q32.J5432", "5C", Chain(kFlannery) + "nnny"},
      {"Flannery 3C: both majors stopped", {"2D{H5,S4,c1} 3C{c132} P"}, "KQ2.KJ2.A432.Q32", "3NT", Chain(kFlannery) + "nnny"},
      {"Flannery 3D: strong with diamonds", {"2D{H5,S4,c1} 3D{c132} P"}, "A2.32.KQ32.AK432", "5D", Chain(kFlannery) + "nnnn"},
      {"Flannery 3D: weak pass", {"2D{H5,S4,c1} 3D{c132} P"}, "432.432.32.K5432", "P", Chain(kFlannery) + "nnnn"},
      // ---- four-suit transfers ----
      {"four-suit: five clubs super-accept", {NT1 "2S{c135} P"}, "AQ3.K32.K3.KJ432", "2NT", Chain(kFourSuit) + "y"},
      {"four-suit: three small clubs complete", {NT1 "2S{c135} P"}, "AQ3.KJ3.K432.432", "3C", Chain(kFourSuit) + "n"},
      {"four-suit without super-accepts: six diamonds", {NT1 "2NT{c135} P", kNoSuper}, "A3.K3.KQ8765.Q32", "3D", Chain(kFourSuit) + "n"},
      {"super-accepted: game", {NT1 "2S P 2NT{c136} P"}, "K32.32.A32.KJ432", "3NT", Chain(kSuperAccepted) + "ynn"},
      {"super-accepted: slam zone", {NT1 "2S P 2NT{c136} P"}, "A2.K2.AQ2.KJ5432", "4NT", Chain(kSuperAccepted) + "yny"},
      {"super-accepted: weak, a poor suit", {NT1 "2S P 2NT{c136} P"}, "432.432.32.Q65432", "3C", Chain(kSuperAccepted) + "n"},
      {"super-accepted: weak, the king and jack", {NT1 "2S P 2NT{c136} P"}, "432.432.32.KJ5432", "3NT", Chain(kSuperAccepted) + "n"},
      {"super-accepted under Forum D: five-five minors", {NT1 "2S P 2NT{c136} P", {}, FORUM_D}, "2.2.AK432.KJ432", "3D", Chain(kSuperAccepted) + "yy"},
      {"completed: no game", {NT1 "2S P 3C{c137} P"}, "432.432.32.KJ5432", "P", Chain(kCompleted) + "y"},
      {"completed: game values go on", {NT1 "2S P 3C{c137} P"}, "K32.32.A32.KQJ32", "3NT", Chain(kCompleted) + "nnn"},
      // ---- Hello, Relais, Forum D two-suiters ----
      {"Hello 2C: seven clubs pass", {"1NT{NT,c1} 2C{c138} P"}, "32.32.32.KQJ9876", "P", Chain(kHello)},
      {"Hello 2C: relay", {"1NT{NT,c1} 2C{c138} P"}, "K32.Q32.K432.432", "2D", Chain(kHello)},
      {"Hello 2D: three hearts, 10 points", {"1NT{NT,c1} 2D{c138} P"}, "K32.Q32.K432.Q32", "2H", Chain(kHello)},
      {"Hello 2H: equal doubletons, more HCP in spades", {"1NT{NT,c1} 2H{c138} P"}, "K2.32.Q5432.5432", "2S", Chain(kHello)},
      {"Hello 2NT: relay to clubs", {"1NT{NT,c1} 2NT{c138} P"}, "432.432.432.5432", "3C", Chain(kHello)},
      {"Hello 3C: longer diamonds", {"1NT{NT,c1} 3C{c138} P"}, "432.432.5432.32", "3D", Chain(kHello)},
      {"Hello answer: 2C then the longer major", {"1NT{NT,c1} 2C P 2D{c139} P"}, "KQ432.K5432.2.32", "2S", Chain(kHelloAnswer)},
      {"Hello answer: 2D with 17", {"1NT{NT,c1} 2D P 2H{c139} P"}, "AK2.KQJ432.A32.2", "3H", Chain(kHelloAnswer)},
      {"Hello major-minor: three hearts pass", {"1NT{NT,c1} 2C P 2D P 2H{c140} P"}, "K32.Q32.K432.Q32", "P", Chain(kHelloMajor)},
      {"Hello major-minor: short, both minors", {"1NT{NT,c1} 2C P 2D P 2S{c140} P"}, "2.32.Q5432.K5432", "2NT", Chain(kHelloMajor)},
      {"Hello minor ask: longer clubs", {"1NT{NT,c1} 2C P 2D P 2S P 2NT{c141} P"}, "KQ432.2.432.5432", "3C", Chain(kHelloAsk)},
      {"Relais: the answer", {"1C{C4,c1} P 1H P 1NT P 2C{c143} P"}, "AQ3.K32.K32.Q432", "2D", Chain(kRelais) + "n"},
      {"Relais rebid: five spades and four diamonds", {"1C{C4,c1} P 1S P 1NT P 2C P 2D{c144} P"}, "KQ432.32.K432.32", "3D", Chain(kRelais) + "y"},
      {"Relais rebid: six spades", {"1C{C4,c1} P 1S P 1NT P 2C P 2D{c144} P"}, "KQ5432.32.K32.32", "2S", Chain(kRelais) + "y"},
      {"2C relay answered 2D", {NT1 "2C{c145} P"}, "AQ3.K32.K32.Q432", "2D", Chain(kRelay2D)},
      {"Forum D: one of partner's two suits", {"1C{C4,c1} P 1S 2C{c146,D4,H4} P"}, "432.K32.Q5432.32", "2D", Chain(kForumD)},
      {"Forum D: one suit shown, a fit of eight", {"1C{C4,c1} P 1S 2C{c146,H4} P"}, "432.K5432.Q32.32", "2H", Chain(kForumD)},
      {"Forum D: a fit of seven, two other suits held", {"1C{C4,c1} P 1S 2C{c146,H4} P"}, "5432.K32.Q32.432", "2NT", Chain(kForumD)},
      {"Forum D: one suit shown, no fit", {"1C{C4,c1} P 1S 2C{c146,H4} P"}, "5432.K2.Q532.432", "2NT", Chain(kForumD)},
      {"Forum D ask: my unshown suit", {"1C{c1} 2C{H4} P 2D{c147} P"}, "32.AQ432.KJ432.2", "3D", Chain(kForumDAsk)},
      // ---- specific-king asks ----
      {"specific king: 6NT answer", {"1S{S5,c1} P 4NT P 5H P 5NT P 6NT{c150,kS} P"}, "AKQ432.A2.AQ2.32", "7NT", Chain(kKingRebid) + "y"},
      {"specific king: 6 of the trumps", {"1S{S5,c1} P 4NT P 5H P 5NT P 6S{c150,kS} P"}, "AKQ432.A2.AQ2.32", "P", Chain(kKingRebid) + "ny"},
      {"specific king: open suits outnumber the covers by two", {"1S{S5,c1} P 4NT P 5H P 5NT P 6D{c150,kS} P"}, "AKQ432.A2.A32.32", "6S", Chain(kKingRebid) + "nnyn"},
      {"specific king: covers enough, room below six", {"1S{S5,c1} P 4NT P 5H P 5NT P 6D{c150,kS} P"}, "AKQ432.K2.K32.2", "6H", Chain(kKingRebid) + "nnyy"},
      {"specific king reask: a side king", {"1S{S5,c1} P 4NT P 5H P 5NT P 6D P 6H{c159,kS} P"}, "AKQ432.K2.A2.K32", "7S", Chain(kKingReask)},
      // ---- game tries and cue bids ----
      {"long-suit try: top of my range", {"1H{H5,c1} P 2H{HCP6-9} P 3C{c153} P"}, "32.K432.K32.QJ32", "4H", Chain(kLongTry)},
      {"long-suit try: poor clubs", {"1H{H5,c1} P 2H{HCP6-12} P 3C{c153} P"}, "32.K432.K32.5432", "3H", Chain(kLongTry)},
      {"short-suit try: relay answered", {"1S{S5,c1} P 2S P 2NT P 3C{c166} P", kBothTries}, "AK432.K32.AQ32.2", "3S", Chain(kShortTry)},
      {"short-suit try: the relay answered", {"1H{H5,c1} P 2H P 2S{c154} P", kBothTries}, "32.K432.K32.5432", "2NT", Chain(kShortTry)},
      {"short-suit try: wasted honours sign off", {"1H{H5,c1} P 2H{HCP6-12} P 3C{c154} P"}, "32.K432.Q32.KQ32", "3H", Chain(kShortTry)},
      {"Western cue: balanced with a stopper", {"1D{D4,c1} 1S 2S{c152} P"}, "KQ2.K32.AQ32.432", "2NT", Chain(kWestern) + "yy"},
      {"Western cue: unbalanced with a stopper", {"1D{D4,c1} 1S 2S{c152} P"}, "KQ2.2.AQ5432.K32", "3D", Chain(kWestern) + "yn"},
      {"Western cue: no stopper", {"1D{D4,c1} 1S 2S{c152} P"}, "32.KQ32.AQ32.K32", "3H", Chain(kWestern) + "n"},
      {"Eastern cue: balanced", {"1D{D4,c1} 1S 2S{c151} P"}, "K32.K32.AQ32.Q32", "2NT", Chain(kEastern) + "y"},
      {"Eastern cue: unbalanced", {"1D{D4,c1} 1S 2S{c151} P"}, "2.KQ32.AQ432.K32", "3H", Chain(kEastern) + "n"},
      {"re-cue: values for slam", {"1D{D4,c1} 1S 2S P 2NT P 3S{c160} P"}, "K32.K32.AQ32.AQ2", "6NT", Chain(kRecue)},
      // ---- Mini-Roman ----
      {"Mini-Roman: 14 HCP ask", {"2D{c180} P"}, "AK32.K32.Q32.Q32", "2NT", Chain(kMiniRoman) + "ny"},
      {"Mini-Roman: weak, four hearts", {"2D{c180} P"}, "432.Q432.432.432", "2H", Chain(kMiniRoman) + "nn"},
      {"Mini-Roman over 2NT: a penalty double", {"2D{c180} 2NT"}, "K432.Q32.432.Q32", "X", Chain(kMiniRoman) + "yy"},
      {"Mini-Roman over 2H: five hearts ask", {"2D{c180} 2H"}, "AK32.KQ432.32.Q2", "2NT", Chain(kMiniRoman) + "ynyy"},
      {"Mini-Roman over 2H: two four-card suits", {"2D{c180} 2H"}, "K432.2.Q432.J432", "2S", Chain(kMiniRoman) + "ynyn"},
      {"Mini-Roman over 3H: the next four-card suit up", {"2D{c180} 3H"}, "AQ32.2.K432.KJ32", "3S", Chain(kMiniRoman) + "ynn"},
      {"Mini-Roman answer: the short suit", {"2D{c180} P 2NT{c169} P"}, "KQ32.2.AQ32.KJ32", "3H", Chain(kMiniRomanAnswer) + "y"},
      {"Mini-Roman answer: partner doubled the short suit", {"2D{c180} 2H X{c169} P"}, "KQ32.2.AQ32.KJ32", "2S", Chain(kMiniRomanAnswer) + "ny"},
      {"Mini-Roman answer: partner bid the short suit", {"2D{c180} P 2S{c169} P"}, "2.KQ32.AQ32.KJ32", "3C", Chain(kMiniRomanAnswer) + "nn"},
      {"Mini-Roman rebid: a spade fit", {"2D{c180,TP11-15,HCP11-15,s4-5,d4-5,c4-5} P 2NT P 3H{c170,h0-1} P"}, "AQ32.32.KQ32.A32", "4S", Chain(kMiniRomanRebid)},
      // ---- weak jump raise and Crowhurst ----
      {"weak jump raise: six hearts and 16", {"1H{H5,c1} 1S 3H{c165} P"}, "2.AKJ432.KQ2.Q32", "4H", Chain(kWeakJump)},
      {"weak jump raise: five hearts and 16 pass", {"1H{H5,c1} 1S 3H{c165} P"}, "2.AKJ43.KQ32.Q32", "P", Chain(kWeakJump)},
      {"weak jump raise overcalled: six hearts compete", {"1H{H5,c1} 1S 3H{c165} 3S"}, "2.KJ5432.K32.Q32", "4H", Chain(kWeakJump)},
      {"Crowhurst: three cards in partner's major", {"1D{D4,c1} P 1H P 1NT P 2C{c167} P"}, "K32.Q32.KQ32.Q32", "2H", Chain(kCrowhurst)},
      {"Crowhurst: 15 HCP", {"1D{D4,c1} P 1H P 1NT P 2C{c167} P"}, "KQ2.Q32.AQ32.K32", "2NT", Chain(kCrowhurst)},
      // ---- fourth suit forcing ----
      {"fourth suit, game scheme: five hearts repeated", {"1D{D4,c1} P 1S P 2H P 3C{c168} P", kFsfGame}, "2.AQ432.KQ432.32", "3H", Chain(kFsf) + "y"},
      {"fourth suit, one round: three spades, 15", {"1D{D4,c1} P 1S P 2C P 2H{c168} P", kFsfOneRound}, "KQ2.32.AQ32.KJ32", "3S", Chain(kFsf) + "n"},
      {"fourth suit answered: six spades", {"1D{D4,c1} P 1S{S4} P 2C P 2H P 2S{c178} P"}, "KQ5432.32.K32.Q2", "3S", Chain(kFsfAnswer) + "y"},
      {"fourth suit answered: a real heart suit", {"1D{D4,c1} P 1S P 2C P 2H P 2NT{c178} P"}, "KQ32.AQJ432.32.2", "3H", Chain(kFsfAnswer) + "ny"},
      {"fourth suit answered: game reached", {"1D{D4,c1} P 1S P 2C P 2H P 3NT{c178} P"}, "KQ32.K32.32.A432", "P", Chain(kFsfAnswer) + "nny"},
      {"fourth suit answered: forcing to game", {"1D{D4,c1} P 1S P 2C P 2H P 2NT{c178} P", kFsfGame}, "KQ32.K32.32.A432", "3NT", Chain(kFsfAnswer) + "nnny"},
      {"fourth suit answered: one round", {"1D{D4,c1} P 1S P 2C P 2H P 2NT{c178} P"}, "KQ32.K32.32.A432", "P", Chain(kFsfAnswer) + "nnnn"},
      {"fourth suit answered: a fit of six in my suit, slam values", {"1D{D4,c1} P 1H{H4} P 2C P 2S P 3C{c178,TP15} P"}, "A2.AKQ432.K32.K2", "3H", Chain(kFsfAnswer) + "y"},
      // ---- the runouts after a double of our 1NT ----
      {"forced redouble: the opener redoubles", {NT1D "P{c171} P"}, "AQ3.K3.KJ32.Q432", "XX", Chain(kForcedRedouble) + "y"},
      {"forced redouble: a bid on my right", {NT1D "P{c171} 2C"}, "AQ3.K3.KJ32.Q432", "P", Chain(kForcedRedouble) + "y"},
      {"forced redouble, exit transfers: clubs before hearts", {NT1D "P{c171} P XX P", kExitTransfers}, "432.Q432.32.J432", "2C", Chain(kForcedRedouble) + "ny"},
      {"forced redouble, exit transfers: only spades", {NT1D "P{c171} P XX P", kExitTransfers}, "Q432.432.432.432", "2H", Chain(kForcedRedouble) + "ny"},
      {"forced redouble, exit transfers: 23 combined play it", {NT1D "P{c171} P XX P", kExitTransfers}, "KQ32.K32.32.5432", "P", Chain(kForcedRedouble) + "ny"},
      {"forced redouble, Helvic: four clubs", {NT1D "P{c171} P XX P"}, "432.432.Q432.J432", "2C", Chain(kForcedRedouble) + "nn"},
      {"forced redouble, Helvic: no four clubs", {NT1D "P{c171} P XX P"}, "432.Q432.J432.32", "2D", Chain(kForcedRedouble) + "nn"},
      {"exit transfer: 2D completed", {NT1D "2D{c172} P"}, "AQ3.K3.KJ32.Q432", "2H", Chain(kExitTransfer)},
      {"exit transfer: the redouble completed", {NT1D "XX{c172} P"}, "AQ3.K3.KJ32.Q432", "2C", Chain(kExitTransfer)},
      {"exit transfer: a bid on my right", {NT1D "2C{c172} 2S"}, "AQ3.K3.KJ32.Q432", "P", Chain(kExitTransfer)},
      {"one-suited redouble: the opener bids 2C", {NT1D "XX{c173} P"}, "AQ3.K3.KJ32.Q432", "2C", Chain(kSingleSuited) + "y"},
      {"one-suited redouble: my hearts", {NT1D "XX{c173} P 2C P"}, "32.Q98765.432.32", "2H", Chain(kSingleSuited) + "n"},
      {"one-suited redouble: my clubs pass", {NT1D "XX{c173} P 2C P"}, "32.32.432.Q98765", "P", Chain(kSingleSuited) + "n"},
      {"one-suited redouble, overcalled: six hearts still", {NT1D "XX{c173} P 2C 2D"}, "32.Q98765.432.32", "2H", Chain(kSingleSuited) + "n"},
      {"Helvic 2C: four of each minor pass", {NT1D "2C{c176} P"}, "AQ3.K3.KJ32.Q432", "P", Chain(kHelvic)},
      {"Helvic 2C: more diamonds", {NT1D "2C{c176} P"}, "AQ3.K32.KJ32.Q32", "2D", Chain(kHelvic)},
      {"Helvic 2D: three of each, extras", {NT1D "2D{c176} P"}, "AQ3.KQ2.KJ3.Q432", "2H", Chain(kHelvic)},
      {"Helvic 2D: three of each, a minimum", {NT1D "2D{c176} P"}, "AQ3.K32.KJ3.Q432", "P", Chain(kHelvic)},
      {"Helvic after the redouble: more hearts than clubs", {NT1D "P{c171} P XX{c171} P 2C{c176} P"}, "AQ3.K432.KJ3.Q32", "2H", Chain(kHelvic)},
      {"Helvic doubled: more diamonds than hearts", {NT1D "2D{c176} X"}, "AQ3.K32.KJ32.Q32", "P", Chain(kHelvic)},
      {"Helvic overcalled: a nine-card heart fit", {NT1D "2H{c176,H5} 2S"}, "AQ3.K432.KJ3.Q32", "3H", Chain(kHelvic)},
      {"DONT 2C: three clubs pass", {NT1D "2C{c177} P"}, "AQ3.K3.KJ32.Q432", "P", Chain(kDont)},
      {"DONT 2C: two clubs", {NT1D "2C{c177} P"}, "AQ32.K32.KJ32.Q2", "2D", Chain(kDont)},
      {"DONT 2D doubled: three of each", {NT1D "2D{c177} X"}, "AQ3.K32.KJ3.Q432", "2H", Chain(kDont)},
      {"DONT 2D overcalled: four diamonds raise", {NT1D "2D{c177} 2S"}, "AQ3.K3.KJ32.Q432", "3D", Chain(kDont)},
      {"DONT 2H overcalled: 3H is too high", {NT1D "2H{c177} 2S"}, "AQ3.KJ32.K32.Q32", "P", Chain(kDont)},
      // ---- Robinson ----
      {"Robinson 2C: four spades, weak", {THEIR_NT "2C{c174} P"}, "K432.Q32.432.432", "2S", Chain(kRobinson) + "y"},
      {"Robinson 2C: three hearts", {THEIR_NT "2C{c174} P"}, "32.Q32.5432.5432", "2H", Chain(kRobinson) + "y"},
      {"Robinson 2C: six diamonds", {THEIR_NT "2C{c174} P"}, "32.32.KJ9876.432", "2D", Chain(kRobinson) + "y"},
      {"Robinson 2C: 13 points against a weak notrump", {THEIR_NT "2C{c174} P", kWeakNotrump}, "K32.KQ2.A432.J32", "2NT", Chain(kRobinson) + "y"},
      {"Robinson 2D: 13 points against a strong notrump", {THEIR_NT "2D{c174} P"}, "K32.KQ2.A432.J32", "2H", Chain(kRobinson) + "ny"},
      {"Robinson 2D: 14 points", {THEIR_NT "2D{c174} P"}, "K32.KQ2.A432.Q32", "2NT", Chain(kRobinson) + "ny"},
      {"Robinson X: both majors", {THEIR_NT "X{c174} P"}, "K432.Q432.32.432", "2D", Chain(kRobinson) + "nny"},
      {"Robinson X: three of each minor", {THEIR_NT "X{c174} P"}, "K432.Q32.432.432", "2C", Chain(kRobinson) + "nny"},
      {"Robinson 2NT: the longer minor", {THEIR_NT "2NT{c174} P"}, "432.432.K432.Q32", "3D", Chain(kRobinson) + "nnny"},
      {"Robinson 2NT: a club raise", {THEIR_NT "2NT{c174} P"}, "32.432.K32.AQ432", "5C", Chain(kRobinson) + "nnny"},
      {"Robinson 2H: three hearts, weak", {THEIR_NT "2H{c174} P"}, "432.K32.Q432.J32", "P", Chain(kRobinson) + "nnnn"},
      {"Robinson 2H: four-four minors", {THEIR_NT "2H{c174} P"}, "32.32.KJ32.Q5432", "2NT", Chain(kRobinson) + "nnnn"},
      {"Robinson answered 2C after my double: five clubs", {THEIR_NT "X P 2C{c175} P"}, "32.K32.AQ2.KQ432", "P", Chain(kRobinsonAnswer)},
      {"Robinson answered 2D after my double: four hearts", {THEIR_NT "X P 2D{c175} P"}, "AQ32.KQ32.32.432", "2H", Chain(kRobinsonAnswer)},
      {"Robinson answered 2NT after my 2D: the longer major", {THEIR_NT "2D P 2NT{c175} P"}, "KJ432.Q5432.2.32", "3S", Chain(kRobinsonAnswer)},
      {"Robinson answered 2H after my 2D: five hearts stand", {THEIR_NT "2D P 2H{c175} P"}, "KJ432.Q5432.2.32", "P", Chain(kRobinsonAnswer)},
      // ---- Puppet 1NT, Wolff, Namyats, the lead-directing double ----
      {"Puppet 2C answered 2D: four spades", {NT1 "2C P 2D{c183} P"}, "KQ32.432.K32.432", "2H", Chain(kPuppet1NT) + "y"},
      {"Puppet 2C answered 2D: no major, game", {NT1 "2C P 2D{c183} P"}, "K32.Q32.KQ32.Q32", "3NT", Chain(kPuppet1NT) + "y"},
      {"Puppet 2C answered 2NT: five hearts", {NT1 "2C P 2NT{c183} P"}, "32.KQ432.K32.432", "3H", Chain(kPuppet1NT) + "n"},
      {"Puppet 2C answered 2NT: too weak", {NT1 "2C P 2NT{c183} P"}, "432.432.K32.Q432", "P", Chain(kPuppet1NT) + "n"},
      {"Wolff 3C: three hearts for partner", {WOLFF "3C{c182} P"}, "AQ3.K32.KQ32.A32", "3H", Chain(kWolff) + "y"},
      {"Wolff 3C: the relay completed", {WOLFF "3C{c182} P"}, "AQ32.K3.KQ32.A32", "3D", Chain(kWolff) + "y"},
      {"Wolff 3D: four unbid spades", {WOLFF "3D{c182} P"}, "AQ32.K3.KQ32.A32", "3S", Chain(kWolff) + "n"},
      {"Wolff 3D: nothing to show", {WOLFF "3D{c182} P"}, "AQ3.K3.KQ432.A32", "3NT", Chain(kWolff) + "n"},
      {"Wolff answered 3D: my six hearts", {"1D{D4,c1} P 1H{H4} P 2NT{HCP18-19} P 3C P 3D{c190} P"}, "32.QJ9876.32.432", "3H", Chain(kWolffAnswer)},
      {"Wolff answered 3H: a fit of eight", {"1D{D4,c1} P 1H{H4} P 2NT{HCP18-19} P 3C P 3H{c190,H3} P"}, "32.KQ987.K32.432", "4H", Chain(kWolffAnswer)},
      {"Namyats: a weak hand signs off", {"4C{c184,H7} P"}, "432.32.5432.5432", "4H", Chain(kNamyats)},
      {"Namyats: the relay completed", {"4D{c184} P 4H{c185} P"}, "AKQJ432.2.AK2.32", "4S", Chain(kNamyatsRelay)},
      {"lead-directing double: three cards and ten points", {"1C P 1H X{c181} P"}, "K32.Q32.K432.Q32", "2H", Chain(kLeadDouble)},
      {"lead-directing double: nothing", {"1C P 1H X{c181} P"}, "432.432.5432.432", "P", Chain(kLeadDouble)},
      {"lead-directing double of notrump: no suit to compete in", {"1C P 1NT X{c181} P"}, "K32.Q32.K432.Q32", "P", Chain(kLeadDouble)},
      // ---- five-five two-suiters and the three-club Puppet ----
      {"five-five minors forcing: five diamonds", {NT1 "3D{c191} P"}, "AQ3.K3.KJ432.Q32", "3S", Chain(kFiveFiveMinorsGf)},
      {"five-five minors forcing: equal minors, clubs", {NT1 "3D{c191} P"}, "AQ3.Q2.K432.K432", "3H", Chain(kFiveFiveMinorsGf)},
      {"five-five minors weak: longer diamonds", {NT1 "3C{c192} P"}, "AQ3.K3.KJ432.Q32", "3D", Chain(kFiveFiveMinorsWeak)},
      {"five-five majors invitational: spades below the top", {NT1 "3H{c193} P"}, "AQ3.K32.KJ32.Q32", "3S", Chain(kFiveFiveMajorsInv)},
      {"five-five majors invitational: hearts at the top", {NT1 "3H{c193} P"}, "A32.AKQ.KJ32.Q32", "4H", Chain(kFiveFiveMajorsInv)},
      {"five-five majors forcing: the spade honours", {NT1 "3S{c194} P"}, "AQ3.K32.KJ32.Q32", "4S", Chain(kFiveFiveMajorsGf)},
      {"three-club Puppet: a four-card major", {NT1 "3C{c195} P"}, "AQ32.K3.KJ32.Q32", "3D", Chain(kPuppet3C)},
      {"three-club Puppet: five spades", {NT1 "3C{c195} P"}, "AQ432.K3.KJ3.Q32", "3S", Chain(kPuppet3C)},
      {"minor agreed: game", {NT1 "3D P 3H{c198} P"}, "2.32.AQ432.KJ432", "5C", Chain(kMinorSet)},
      {"minor agreed: a void shown", {NT1 "3D P 3S{c198} P"}, "-.432.AKQ32.AKJ32", "4S", Chain(kMinorSet)},
      {"minor agreed, slam try: game", {NT1 "3D P 3H P 4C{c199} P"}, "AQ3.K32.KJ3.Q432", "5C", Chain(kMinorSetRebid) + "y"},
      {"minor agreed, a void: ask", {NT1 "3D P 3H P 4H{c199} P"}, "AQ3.K32.KJ3.Q432", "4NT", Chain(kMinorSetRebid) + "n"},
      {"three-club Puppet answered 3NT: pass", {NT1 "3C P 3NT{c200} P"}, "K32.Q32.K432.432", "P", Chain(kPuppet3CAnswer) + "y"},
      {"three-club Puppet answered 3H: four hearts", {NT1 "3C P 3H{c200} P"}, "K32.Q432.K432.32", "4H", Chain(kPuppet3CAnswer) + "ny"},
      {"three-club Puppet answered 3H: a doubleton", {NT1 "3C P 3H{c200} P"}, "K432.Q2.K432.432", "3NT", Chain(kPuppet3CAnswer) + "ny"},
      {"three-club Puppet answered 3D: four hearts, a doubleton", {NT1 "3C P 3D{c200} P"}, "K32.KQ32.32.Q432", "3S", Chain(kPuppet3CAnswer) + "nn"},
      {"three-club Puppet answered 3D: 4-3-3-3", {NT1 "3C P 3D{c200} P"}, "K32.KQ32.432.Q32", "3NT", Chain(kPuppet3CAnswer) + "nn"},
      {"three-club Puppet rebid 4D: the longer major", {NT1 "3C P 3D P 4D{c201} P"}, "AQ32.K32.KJ3.Q32", "4S", Chain(kPuppet3CRebid) + "y"},
      {"three-club Puppet rebid 3S: the heart fit", {NT1 "3C P 3D P 3S{c201,H4} P"}, "AQ3.KJ32.K32.Q32", "4H", Chain(kPuppet3CRebid) + "n"},
      // ---- splinters, Leaping Michaels, McCabe, the 2NT-3S relay ----
      {"major-suit splinter: five of the longer minor", {NT1 "3H{c196} P"}, "AQ3.K32.KJ32.Q32", "5D", Chain(kSplinter)},
      {"major-suit splinter: five spades", {NT1 "3H{c196} P"}, "AQ432.K32.K3.Q32", "4S", Chain(kSplinter)},
      {"major-suit splinter: the splinter suit held twice", {NT1 "3H{c196} P"}, "Q32.AKJ.KJ32.Q32", "3NT", Chain(kSplinter)},
      {"splinter, choose the minor: game", {NT1 "3H P 4H{c197} P"}, "AQ3.2.KJ432.Q432", "5D", Chain(kSplinterMinor)},
      {"Leaping Michaels: a spade fit, weak", {"2H 4C{c202,C5,S5} P"}, "K32.432.Q32.5432", "4S", Chain(kLeaping)},
      {"Leaping Michaels: the stopper asked, held once", {"2H 3H{c202} P"}, "32.KJ2.Q5432.432", "3NT", Chain(kLeaping)},
      {"Leaping Michaels rebid: the longest suit too high", {"2H 4C{c202,C5,S5} P 4S P"}, "AKJ32.2.2.KQJ32", "P", Chain(kLeapingRebid)},
      {"Leaping Michaels rebid: clubs answered", {"2H 3H{c202} P 4C P"}, "2.AKQ.KQJ5432.A2", "4D", Chain(kLeapingRebid)},
      {"McCabe: my diamonds", {"2H{H6,c1} X 2NT P 3C{c206} P"}, "32.K32.KQJ432.32", "3D", Chain(kMcCabe)},
      {"McCabe: clubs played", {"2H{H6,c1} X 2NT P 3C{c206} P"}, "32.K32.432.KQ5432", "P", Chain(kMcCabe)},
      {"McCabe: a doubleton and values raise", {"2H{H6,c1} X 2NT P 3C{c206} P"}, "AK32.32.AKQ2.K32", "3H", Chain(kMcCabe)},
      {"2NT-3S relay: 3NT", {NT2 "3S{c212} P"}, "AK3.AQ2.KQ32.K32", "3NT", Chain(kRelay3S)},
      {"2NT-3S-3NT: balanced", {NT2 "3S P 3NT{c213} P"}, "K32.Q32.KJ32.Q32", "4NT", Chain(kRelay3S3NT)},
      {"2NT-3S-3NT: a singleton heart", {NT2 "3S P 3NT{c213} P"}, "K32.2.KJ432.Q432", "4H", Chain(kRelay3S3NT)},
      // ---- minor-suit slam invitations ----
      {"pick a minor slam: the longer", {NT2 "3S P 3NT P 5NT{c220} P"}, "AK3.AQ2.KQ32.K32", "6D", Chain(kPickMinor)},
      {"both minors: 4-3-3-3 with the majors held", {NT2 "3S P 3NT P 4NT{c218} P"}, "AK3.AQ2.KQ32.K32", "P", Chain(kBothMinors)},
      {"both minors: below my range, five", {NT2 "3S P 3NT P 4NT{c218} P"}, "A3.AQ2.KQ432.K32", "5D", Chain(kBothMinors)},
      {"both minors: four of each, slam in clubs", {NT2 "3S P 3NT P 4NT{c218} P"}, "A2.AQ2.KQ32.KQ32", "6C", Chain(kBothMinors)},
      {"both minors, short hearts: the spade king wasted, five", {NT2 "3S P 3NT P 4H{c217} P"}, "AK3.A32.KQ32.K32", "5D", Chain(kBothMinorsShort)},
      {"both minors, short hearts: slam", {NT2 "3S P 3NT P 4H{c217} P"}, "A32.32.AKQ2.AKQ2", "6C", Chain(kBothMinorsShort)},
      {"six-card minor: too little for slam", {NT2 "3S P 3NT P 4C{c216} P"}, "K32.AQ2.AQ32.K32", "5C", Chain(kSixCardMinor)},
      {"six-card minor: the ace of diamonds cue-bid", {NT2 "3S P 3NT P 4C{c216} P", kCuebids}, "A2.AQ2.AQ32.KQ32", "4D", Chain(kSixCardMinor)},
      {"six-card minor: slam without cue bids", {NT2 "3S P 3NT P 4C{c216} P"}, "A2.AQ2.AQ32.KQ32", "6C", Chain(kSixCardMinor)},
      {"six-card minor: short, the other suits held twice", {NT2 "3S P 3NT P 4D{c216} P"}, "AK3.AQ2.2.AKJ32", "4NT", Chain(kSixCardMinor)},
      // ---- Drury and 4NT ----
      {"Drury: a minimum signs off", {"1S{S5,c1} P 2C{c214} P"}, "AQ432.K32.32.432", "2S", Chain(kDrury)},
      {"Drury: a game try in diamonds", {"1S{S5,c1} P 2C{c214} P"}, "AKJ32.K32.Q32.32", "3D", Chain(kDrury)},
      {"Drury: game", {"1S{S5,c1} P 2C{c214} P"}, "AKJ32.AQ2.K32.32", "4S", Chain(kDrury)},
      {"Drury game try: the king of the try suit", {"1S{S5,TP12-21,c1} P 2C{HCP10-12} P 3D{c215} P"}, "K32.Q32.K432.Q32", "4S", Chain(kDruryTry)},
      {"Drury game try: a notrump try", {"1S{S5,TP12-21,c1} P 2C{HCP10-12} P 2NT{c215} P"}, "K32.Q32.K432.Q32", "3S", Chain(kDruryTry)},
      {"4NT take-out: the longer minor", {"4S{S7} 4NT{c221} P"}, "32.432.Q5432.432", "5D", Chain(kTakeout4NT)},
      {"4NT take-out answered: short in partner's suit", {"4S{S7} 4NT P 5D{c222} P"}, "2.AKQ32.A2.KQ432", "5H", Chain(kTakeout4NTRebid)},
      {"natural 4NT: no judging, pass", {NT1 "4NT{c219} P"}, "AQ3.K3.KJ32.Q432", "P", Chain(kNatural4NT)},
      // ---- delayed splinters and Meckwell ----
      {"delayed splinter: a minimum signs off", {"1S{S5,TP12-21,c1} P 2C P 2S{S6} P 4D{c223} P"}, "AKJ432.K32.32.32", "4S", Chain(kDelayedSplinter)},
      {"splinter continued: partner's return to trumps stands", {"1H{H5,c1} P 4D{H4,d0-1} P 4S P 5H{c224} P"}, "A32.AKJ32.A32.32", "P", Chain(kSplinterRebid)},
      {"splinter continued: the fourth suit controlled, slam", {"1H{H5,c1} P 4D{H4,d0-1} P 4S P 5C{c224} P"}, "A32.AKJ32.A32.32", "6H", Chain(kSplinterRebid)},
      {"splinter continued: no major fit", {"1D{D4,c1} P 2C P 3H{h0-1} P 4C{c224} P"}, "A32.2.AKJ32.A432", "4S", Chain(kSplinterRebid)},
      {"Meckwell X: 2C", {THEIR_NT "X{c234} P"}, "32.432.KJ5432.32", "2C", Chain(kMeckwellX)},
      {"Meckwell minor and major: four clubs, weak", {THEIR_NT "2C{c240} P"}, "K32.Q32.432.5432", "P", Chain(kMeckwellMinorMajor)},
      {"Meckwell minor and major: short clubs, the majors", {THEIR_NT "2C{c240} P"}, "K432.Q432.5432.2", "2H", Chain(kMeckwellMinorMajor)},
      {"Meckwell both minors: more diamonds", {THEIR_NT "2NT{c236} P"}, "K32.Q32.5432.432", "3D", Chain(kMeckwellMinors)},
      {"Meckwell relay: both majors", {THEIR_NT "X P 2C{c237} P"}, "KQ32.AQ32.32.432", "2H", Chain(kMeckwellRelay)},
      {"Meckwell 2H: three hearts correct", {THEIR_NT "2H{c238} P"}, "K432.Q32.432.432", "2S", Chain(kMeckwellAsk)},
      {"Meckwell both majors: more spades, weak", {THEIR_NT "2D{c239} P"}, "K432.Q32.432.432", "2S", Chain(kMeckwellMajors)},
      {"Meckwell both majors: four spades and 13", {THEIR_NT "2D{c239} P"}, "AK32.Q32.K32.Q32", "4S", Chain(kMeckwellMajors)},
      // ---- XYZ ----
      {"XYZ relay: three hearts", {XYZ "2C{c241} P"}, "KQ32.K32.A2.Q432", "2H", Chain(kXyzRelay)},
      {"XYZ relay: 2D", {XYZ "2C{c241} P"}, "KQ32.K2.A32.Q432", "2D", Chain(kXyzRelay)},
      {"XYZ relay answered: five hearts", {XYZ "2C{c241} P 2D P"}, "Q32.KQ432.32.432", "2NT", Chain(kXyzRelayRebid)},
      {"XYZ relay answered 2H: five hearts", {XYZ "2C{c241} P 2H P"}, "Q2.KQ432.K32.432", "3H", Chain(kXyzRelayRebid)},
      {"XYZ game force: three hearts for partner", {XYZ "2D{c242} P"}, "KQ32.K32.A2.Q432", "2H", Chain(kXyzForce)},
      {"XYZ game force answered: five hearts", {XYZ "2D{c242} P 2H P"}, "Q32.KQ432.K32.32", "3H", Chain(kXyzForceRebid)},
      {"XYZ game force answered: 4-4-3-2 notrump", {"1D{D4,c1} P 1H{H4} P 1NT P 2D{c242} P 2S P"}, "KQ32.K432.Q32.32", "2NT", Chain(kXyzForceRebid)},
      // ---- no entry ----
      {"a code no entry takes", {NT1 "2C P"}, "AQ3.K3.KJ32.Q432", "P", std::string(85, 'n')},
  };
  return cases;
}

// Runs each row through the chart and checks what can be judged one row at a time: call, path and
// trace. Two results go back to the caller for checks over the whole table, the reports as the
// return value for the coverage of leaves and the misfits through the reference. New misfits are
// appended, so the caller should hand in an empty list.
std::vector<chart_bench::sChartReport> RunAll(std::vector<std::string>& misfits) {
  std::vector<chart_bench::sChartReport> reports;
  for (const TreeCase& k : Cases()) {
    // A new bench for each row, made from that row's own auction, settings and system. Rows that
    // share an auction but differ in one setting, such as the splinter pair, depend on getting
    // their own.
    auto b = convresp_test::Bench(k.setup);
    // The chart is run by name, with a last argument of true that goes with every run of Convres2
    // in these tests, a chart that is expected not to apply. The one run of Convresp, which does
    // apply, leaves that argument out.
    const chart_bench::sChartReport r = b->Run("Convres2", k.hand, true);
    // This holds for each row, even where the chart has the right answer ready. The chart is
    // entered from Convresp's last node and not by being chosen for an auction, so a true value
    // here would mean that it had begun to compete with the charts that are asked directly.
    EXPECT_FALSE(r.applies) << k.what;
    EXPECT_EQ(r.pending, "") << k.what;
    // The checks are EXPECT and not ASSERT, so a wrong call does not end the loop. The remaining
    // rows still run, their reports still count towards the coverage, and the label tells which
    // row went wrong.
    EXPECT_EQ(r.mCallText(), k.call) << k.what;
    // Only the beginning is compared here, because a walk that switches charts goes on adding
    // letters. For the limit-raise cue bid in the slam zone the row gives ten letters, seven "n",
    // "y", "n", "y", and what follows comes from the slam chart. A path shorter than the row's
    // fails too: the cut then returns the shorter string, which differs. The leaf in the message
    // shows where the walk really ended.
    EXPECT_EQ(r.path.substr(0, k.path.size()), k.path) << k.what << " " << r.mLeaf();
    // A walk that switched to another chart goes on with that chart's names.
    if (r.mLeaf().rfind("Convres2/", 0) == 0) {
      // When the walk ended in this chart, the comparison of the beginning is not enough: a
      // subtree that had gained a question would add a letter and still pass it. Comparing the
      // full path catches that.
      EXPECT_EQ(r.path, k.path) << k.what;
      // The expected trace is not written out in the rows but rebuilt from the chart's shapes and
      // the letters walked. It ties the names that the running code writes to the names in the
      // shapes, so renaming or moving a node in one of the two places breaks this line. Walks that
      // ended elsewhere are left out, as their traces hold names these shapes do not have.
      EXPECT_EQ(r.trace, chart_bench::TraceOfPath("Convres2", Convres2ChartShapes(), r.path)) << k.what;
    }
    // The slam chart's and the other charts' calls are theirs to check.
    if (!r.misfit.empty() && r.mLeaf().rfind("Convres2/", 0) == 0) misfits.push_back(std::string(k.what) + ": " + r.misfit);
    // Kept for every row, including those that failed a check above or ended in another chart,
    // since the coverage is worked out from the reports together. One failing call therefore does
    // not also show up as an unreached leaf.
    reports.push_back(r);
  }
  // By now the reports match the table row for row, while the misfits hold a line just for the
  // rows whose call did not fit its reading and whose walk ended in this chart.
  return reports;
}

// Two checks that need the whole table at once. The first asks that the rows together reach every
// leaf, so a new leaf in the chart fails until a row is written for it. The second compares each
// call's reading with the hand that made it and accepts just the differences listed below, each
// with its reason.
TEST(Convres2Tree, TheCasesReachEveryBuiltLeafAndFitTheirInterpretation) {
  // Each test installs the engine for itself before it makes a bench. GoogleTest can run a single
  // test by filter or shuffle the order, so none of them may count on an earlier one having done
  // it.
  InstallBiddingEngine();
  std::vector<std::string> misfits;
  // The misfits are filled during this call, so the comparison at the end of the test has to come
  // after it. Failures of single rows are reported from within, before either of the two overall
  // checks.
  const std::vector<chart_bench::sChartReport> reports = RunAll(misfits);
  // Written as a named empty list so that the comparison has the right type and, on failure,
  // prints the names of the leaves that were missed and not merely their number. It also states
  // the rule: no leaf is excused.
  const std::vector<std::string> unreached = {};
  // The leaves come from the chart's shapes and the visits from the reports, so this looks at the
  // tree as built and not at a list kept by hand. When a subtree is added to the shapes its leaves
  // appear here at once.
  EXPECT_EQ(chart_bench::UnreachedLeaves("Convres2", Convres2ChartShapes(), reports), unreached);
  // Calls the chart makes whose meaning (through the registry, with the critic) leaves the hand
  // out, each reviewed.
  const std::vector<std::string> expectedMisfits = {
      // The answer shows four or more hearts with 3S; the reading says exactly four.
      "Puppet 3D: five hearts, three spades: length of hearts 5 not in 4-4",
      // The gambler's partner passes with three stopped suits whatever the points; the reading of
      // a pass over the double asks for values.
      "Gambling doubled: three sound stoppers pass: TP 7 not in 13-37",
      // Without three cards in either suit a weak hand takes out the double into the longer one.
      "Sandwich doubled: nine HCP take out: length of hearts 2 not in 3-13",
      // A five-card club raise goes to game at any strength.
      "Flannery 3C: five clubs: TP 4 not in 13-37",
      // A good suit of the transfer is enough for 3NT after the super-acceptance.
      "super-accepted: weak, the king and jack: HCP 4 not in 10-17",
      // The rebids after the relay's answer go by shape alone; the readings add point ranges.
      "Relais rebid: five spades and four diamonds: HCP 8 not in 10-37",
      "Relais rebid: six spades: HCP 8 not in 10-12",
      // The asker's grand slam and step carry no code; the critic adds the denial of support in
      // partner's five-card major, which the asker holds himself.
      "specific king: 6NT answer: length of spades 6 not in 0-3",
      "specific king: covers enough, room below six: length of spades 6 not in 0-3",
      // At the top of my shown range the try is accepted at once; the reading of 4H counts the
      // partnership's points.
      "long-suit try: top of my range: TP 10 not in 25-37",
      // The relay's 2NT answer is artificial; the reading takes it as natural.
      "short-suit try: the relay answered: length of hearts 4 not in 0-3",
      // The opener repeats a five-card major rebid suit first; the reading of 3H asks for six
      // diamonds beside it.
      "fourth suit, game scheme: five hearts repeated: length of diamonds 5 not in 6-13",
      // The responder's raise goes by fit; the readings give point bands of a fresh invitation.
      // (The rebid's reading now also holds the fit's invitation and a long suit's extra cards,
      // none of which this hand meets.)
      "fourth suit answered: six spades: no alternative holds it (first: TP 12 not in 24-26)",
      "fourth suit answered: a real heart suit: length of spades 4 not in 5-13",
      // Over the forced redouble a hand with spades alone (or no four-card suit) runs with 2H, the
      // exit transfer to spades; the reading takes 2H as hearts.
      "forced redouble, exit transfers: only spades: length of hearts 3 not in 4-13",
      // The Robinson doubler answers 2D with hearts first when he holds both majors, and shows
      // the longer major over 2NT with spades on equal length; the readings deny the other major.
      "Robinson answered 2D after my double: four hearts: length of spades 4 not in 0-3",
      "Robinson answered 2NT after my 2D: the longer major: length of hearts 5 not in 0-4",
      // Partner's 2H is left with five hearts; the reading of the pass asks for six.
      "Robinson answered 2H after my 2D: five hearts stand: length of hearts 5 not in 6-13",
      // The Wolff responder raises on a known fit of eight; the reading of 4H asks for six hearts.
      "Wolff answered 3H: a fit of eight: length of hearts 5 not in 6-13",
      // Partner's five-card heart answer makes my four spades no matter; the reading of 3NT
      // denies them.
      "three-club Puppet answered 3H: a doubleton: no alternative holds it (first: length of spades 4 not in 0-3)",
      // After the McCabe relay a weak hand names its own suit (or passes 3C) with three cards in
      // partner's suit as well; the readings take that as no fit.
      "McCabe: my diamonds: length of hearts 3 not in 0-2",
      "McCabe: clubs played: length of hearts 3 not in 0-2",
      // Without a six-card suit or a short major the relay bidder bids 4NT whatever his minors;
      // the reading of 4NT shows both minors.
      "2NT-3S-3NT: balanced: length of clubs 3 not in 4-13",
      // Short in partner's minor with the other three suits held twice, the opener offers 4NT at
      // any point of his range; the reading of 4NT takes it as a minimum.
      "six-card minor: short, the other suits held twice: HCP 21 not in 0-20",
      // The Drury bidder accepts the try with the king of its suit at any point of his range; the
      // reading of 4S asks for a maximum.
      "Drury game try: the king of the try suit: HCP 10 not in 11-37",
      // After the relay's answer the responder's rebids go by shape; the readings of 2NT and 3H
      // add an invitation's points.
      "XYZ relay answered: five hearts: no alternative holds it (first: HCP 7 not in 11-37)",
      "XYZ relay answered 2H: five hearts: TP 10 not in 11-37",
  };
  // The lists must agree in content, wording and order, which works in both directions. A new
  // misfit fails, and so does one that has gone because a reading was improved; its line then has
  // to be taken out. A line is the row's label, a colon and the reason, as in "Puppet 3D: five
  // hearts, three spades" followed by "length of hearts 5 not in 4-4", for a hand with KQ432 of
  // hearts.
  EXPECT_EQ(misfits, expectedMisfits);
}


// The whole chain: RootNode, then every entry in order, ending in Dummy.
std::string NoEntry() { return std::string(85, 'n'); }

// Tests the choice of entry and nothing below it, for auctions where partner's last code does not
// settle the matter alone: entries with a second code, entries that look at my own earlier call,
// and entries that also ask what the opponent on my right has just done. Pairs of rows that differ
// in one call show the border, such as a pass or a double after my Leaping Michaels.
TEST(Convres2Tree, EachEntryTakesItsCodesAndTheCallsAroundThem) {
  InstallBiddingEngine();
  // Narrower than the rows of the big table: no hand, no call and no settings, since the question
  // here is which entry answers to the auction. Where two entries could take it, the one asked
  // earlier wins. With code 202 on both partner's call and mine, the walk stops at position 59 and
  // does not get to 60.
  struct Case {
    const char* what;
    // The calls run clockwise from North, so their number decides who is on turn and whose codes
    // are "mine". In "2H 4C{c202} P 4H P" East bid 4C, West answered and North passed, which makes
    // East the seat to act: 4C is my own call and the last pass is the one on my right.
    const char* auction;
    std::string path;  // the chain's letters up to the entry taken, or the whole chain
  };
  // Dealer North; the seat on turn is the one after the last call.
  const Case cases[] = {
      {"no code", NT1 "2C P", NoEntry()},
      {"the second code of the first entry", NT1 "2S P 3C{c142} P", Chain(0)},
      {"the second code of a later entry", NT1 "2C{c166} P", Chain(22)},
      {"partner's forced redouble", "1NT X P P XX{c171} P", Chain(33)},
      {"my forced redouble, redoubled by partner", "1NT X P P XX{c171} P XX P", Chain(33)},
      {"my forced redouble, passed by partner", "1NT X P P XX{c171} P P P", NoEntry()},
      {"my single-suited runout, 2C by partner", "1NT X P P XX{c173} P 2C P", Chain(35)},
      {"Leaping Michaels, partner's code first", "2H 4C{c202} P 4H{c202} P", Chain(59)},
      {"my Leaping Michaels, a pass on my right", "2H 4C{c202} P 4H P", Chain(60)},
      {"my Leaping Michaels, a double on my right", "2H 4C{c202} P 4H X", NoEntry()},
      {"McCabe, a bid on my right", "2H X 2NT{c206} 3C", NoEntry()},
      {"the 2NT-3S relay doubled", "2NT P 3S{c212} X", Chain(62)},
      {"the 2NT-3S relay redoubled", "2NT P 3S{c212} XX", NoEntry()},
      {"the XYZ relay: partner's code comes first", "1C P 1H P 1NT P 2C{c241} P 2D{c241} P", Chain(81)},
      {"after my XYZ relay", "1C P 1H P 1NT P 2C{c241} P 2D P", Chain(82)},
      {"after my XYZ game force", "1C P 1H P 1NT P 2D{c242} P 2H P", Chain(84)},
  };
  for (const Case& k : cases) {
    // The auction is all that is given, so conventions, system, dealer and level keep their
    // defaults. The entries have to be found from the calls and their codes, without help from a
    // setting.
    auto b = convresp_test::Bench({k.auction});
    // The same hand serves for all rows, whether the seat on turn is the opener, the responder or
    // an overcaller, and it need not fit what that seat has bid. That works because the letters
    // compared belong to the chain, which goes by the auction. The call that comes out depends on
    // the hand and is left unchecked here.
    const chart_bench::sChartReport r = b->Run("Convres2", "AQ3.K3.KJ32.Q432", true);
    // Compares up to the entry taken and ignores the subtree's letters after it. For position 33
    // that means 33 "n" and a "y", 34 letters. A row that expects no entry compares all 85 "n", so
    // an entry that wrongly took the auction would show as a "y" somewhere among them.
    EXPECT_EQ(r.path.substr(0, k.path.size()), k.path) << k.what;
  }
}

// Convresp's last node hands over: the trace goes on with this chart's names after Convresp41,
// with no line of its own for this chart, and an auction no entry takes ends in Dummy.
TEST(Convres2Tree, ConvrespHandsOnAndTheChainEndsInDummy) {
  InstallBiddingEngine();
  // With North dealing, South redoubled and the three passes after it bring the turn back to
  // South. Code 130 is therefore on my own earlier call. It is enough for Convresp to apply, but
  // no entry of either chart takes it up, which makes the walk go through both chains to the end.
  auto b = convresp_test::Bench({"1D X XX{c130} P P P"});
  // An ASSERT, because the rest of the test rests on it: the run below starts from Convresp in the
  // ordinary way, and its path and trace would mean nothing for an auction that this chart does
  // not claim.
  ASSERT_TRUE(b->Applies("Convresp", "AQ3.K3.KJ32.Q432"));
  // Started in Convresp and without the extra argument used elsewhere, so that the hand-over
  // itself is tested. The other tests in this file begin directly in Convres2 and would not notice
  // if the link between the two were broken.
  const chart_bench::sChartReport r = b->Run("Convresp", "AQ3.K3.KJ32.Q432");
  EXPECT_EQ(r.mCallText(), "P");
  // The leaf carries the name of the chart in which the walk ended and not of the one in which it
  // began. The table runner relies on the same prefix to tell its own walks from those that went
  // on into another chart.
  EXPECT_EQ(r.mLeaf(), "Convres2/Dummy");
  // The letters of both charts stand in one string with nothing between them: first Convresp's
  // whole chain, then the 85 of this one. An entry added to either chain changes the length, so
  // the matching helper has to be changed with it.
  EXPECT_EQ(r.path, convresp_test::WholeChain() + NoEntry());
  // The trace this chart would write if the walk had started in it, built from its shapes for the
  // same 85 letters. It serves as the model for the second half of the real trace.
  const std::string own = chart_bench::TraceOfPath("Convres2", Convres2ChartShapes(), NoEntry());
  // Drops the first line, up to and including its line break, because that is the line naming the
  // chart, which a walk handed over from Convresp does not write. What is left begins with the
  // name of the first node.
  const std::string body = own.substr(own.find('\n') + 1);
  // Guards the subtraction in the next line. Sizes are unsigned, so a trace shorter than the body
  // would wrap round to a huge start position and substr would throw; the ASSERT ends the test
  // with a readable failure first.
  ASSERT_GE(r.trace.size(), body.size());
  // Compares just the tail, as the beginning of the trace belongs to Convresp. Since the body runs
  // to the end of the model, this also shows that nothing is written after the last node of this
  // chart.
  EXPECT_EQ(r.trace.substr(r.trace.size() - body.size()), body);
  // Looks at the seam. The three names must follow each other line by line, so an extra line
  // between the last node of the one chart and the root of the other would break the match. The
  // comparison of the tail cannot see this, because it starts after the seam.
  EXPECT_NE(r.trace.find("Convresp41\nRootNode\nConvresp42\n"), std::string::npos);
  // Searches the whole trace, so the heading may not turn up at the seam or anywhere else.
  // Together with the two checks above it fixes the form of a hand-over: the names simply
  // continue, as if both charts were one.
  EXPECT_EQ(r.trace.find("flowchart Convres2"), std::string::npos);
  // Neither registry chooses the chart; its interpretation gives only the call.
  EXPECT_FALSE(b->Applies("Convres2", "AQ3.K3.KJ32.Q432"));
  // Asks this chart by name for the meaning of 3NT in the same auction. A natural-looking game bid
  // is a fair probe: any point range or code that the chart attached to its calls could be
  // expected to show up on it.
  const CEngineCallInfo info = b->InterpretWith("Convres2", BID(3, NOTRUMP));
  // The call must come back unchanged, so that whoever reads the result can still tell which bid
  // it describes, even though the chart adds nothing to it.
  EXPECT_EQ(info.m_Call, BID(3, NOTRUMP));
  // Zero means that no convention code goes with the call. The codes that the entries of the chain
  // look for therefore have to be put on the calls by other charts; here they are written into the
  // test auctions by hand, as in {c123}.
  EXPECT_EQ(info.m_EngineCode, 0);
}

#undef NT1
#undef H1
#undef NT1D
#undef THEIR_NT
#undef NT2
#undef WOLFF
#undef XYZ

}  // namespace
