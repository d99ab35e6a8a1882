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
#define H1 "1H{H5,TP12-21,c1} "

const convresp_test::TConventions kNoSuper = {{ONE_NT_MINOR_RESPONSES, MINOR_SUIT_TRANSFERS_NO_SUPERACCEPTANCE}};
const convresp_test::TConventions kSplinters = {{SPLINTERS, IS_ON}};
const convresp_test::TConventions kBothTries = {{GAME_TRIES, BOTH_LONG_AND_SHORT_SUIT_GAME_TRIES}};
const convresp_test::TConventions kFsfGame = {{FOURTH_SUIT_FORCING, FOURTH_SUIT_FORCING_GAME}};
const convresp_test::TConventions kFsfOneRound = {{FOURTH_SUIT_FORCING, FOURTH_SUIT_FORCING_ONE_ROUND}};

struct TreeCase {
  const char* what;
  Setup setup;
  const char* hand;
  const char* call;
  std::string path;
};

// Chain positions of the subtrees (RootNode is 0).
constexpr int kTwoSpades = 0, kPuppet = 1, kPuppetAnswer = 2, kGambling = 3, kGamblingAnswer = 4, kTruscott = 5,
              kSandwich = 6, kLimitCue = 7, kFlannery = 8, kFourSuit = 9, kSuperAccepted = 10, kCompleted = 11,
              kHello = 12, kHelloAnswer = 13, kHelloMajor = 14, kHelloAsk = 15, kRelais = 16, kRelay2D = 17,
              kForumD = 18, kForumDAsk = 19, kKingRebid = 20, kLongTry = 21, kShortTry = 22, kWestern = 23,
              kEastern = 24, kRecue = 25, kKingReask = 26, kWeakJump = 28, kFsf = 29, kMiniRoman = 30, kMiniRomanAnswer = 31,
              kMiniRomanRebid = 32, kCrowhurst = 40,
              kFsfAnswer = 41;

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
      {"limit-raise cue: slam zone", {H1 "1S 2S{c121,TP10-12} P"}, "2.AKQ432.AK2.Q32", "4NT", Chain(kLimitCue) + "ny"},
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
      // ---- no entry ----
      {"a code no entry takes", {NT1 "2C P"}, "AQ3.K3.KJ32.Q432", "P", std::string(85, 'n')},
  };
  return cases;
}

std::vector<chart_bench::sChartReport> RunAll(std::vector<std::string>& misfits) {
  std::vector<chart_bench::sChartReport> reports;
  for (const TreeCase& k : Cases()) {
    auto b = convresp_test::Bench(k.setup);
    const chart_bench::sChartReport r = b->Run("Convres2", k.hand, true);
    EXPECT_FALSE(r.applies) << k.what;
    EXPECT_EQ(r.pending, "") << k.what;
    EXPECT_EQ(r.mCallText(), k.call) << k.what;
    EXPECT_EQ(r.path.substr(0, k.path.size()), k.path) << k.what << " " << r.mLeaf();
    // A walk that switched to another chart goes on with that chart's names.
    if (r.mLeaf().rfind("Convres2/", 0) == 0) {
      EXPECT_EQ(r.path, k.path) << k.what;
      EXPECT_EQ(r.trace, chart_bench::TraceOfPath("Convres2", Convres2ChartShapes(), r.path)) << k.what;
    }
    // The slam chart's and the other charts' calls are theirs to check.
    if (!r.misfit.empty() && r.mLeaf().rfind("Convres2/", 0) == 0) misfits.push_back(std::string(k.what) + ": " + r.misfit);
    reports.push_back(r);
  }
  return reports;
}

TEST(Convres2Tree, TheCasesReachEveryBuiltLeafAndFitTheirInterpretation) {
  InstallBiddingEngine();
  std::vector<std::string> misfits;
  const std::vector<chart_bench::sChartReport> reports = RunAll(misfits);
  const std::vector<std::string> unreached = {};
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
      "fourth suit answered: six spades: TP 12 not in 24-26",
      "fourth suit answered: a real heart suit: length of spades 4 not in 5-13",
  };
  EXPECT_EQ(misfits, expectedMisfits);
}


// The whole chain: RootNode, then every entry in order, ending in Dummy.
std::string NoEntry() { return std::string(85, 'n'); }

TEST(Convres2Tree, EachEntryTakesItsCodesAndTheCallsAroundThem) {
  InstallBiddingEngine();
  struct Case {
    const char* what;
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
    auto b = convresp_test::Bench({k.auction});
    const chart_bench::sChartReport r = b->Run("Convres2", "AQ3.K3.KJ32.Q432", true);
    EXPECT_EQ(r.path.substr(0, k.path.size()), k.path) << k.what;
  }
}

// Convresp's last node hands over: the trace goes on with this chart's names after Convresp41,
// with no line of its own for this chart, and an auction no entry takes ends in Dummy.
TEST(Convres2Tree, ConvrespHandsOnAndTheChainEndsInDummy) {
  InstallBiddingEngine();
  auto b = convresp_test::Bench({"1D X XX{c130} P P P"});
  ASSERT_TRUE(b->Applies("Convresp", "AQ3.K3.KJ32.Q432"));
  const chart_bench::sChartReport r = b->Run("Convresp", "AQ3.K3.KJ32.Q432");
  EXPECT_EQ(r.mCallText(), "P");
  EXPECT_EQ(r.mLeaf(), "Convres2/Dummy");
  EXPECT_EQ(r.path, convresp_test::WholeChain() + NoEntry());
  const std::string own = chart_bench::TraceOfPath("Convres2", Convres2ChartShapes(), NoEntry());
  const std::string body = own.substr(own.find('\n') + 1);
  ASSERT_GE(r.trace.size(), body.size());
  EXPECT_EQ(r.trace.substr(r.trace.size() - body.size()), body);
  EXPECT_NE(r.trace.find("Convresp41\nRootNode\nConvresp42\n"), std::string::npos);
  EXPECT_EQ(r.trace.find("flowchart Convres2"), std::string::npos);
  // Neither registry chooses the chart; its interpretation gives only the call.
  EXPECT_FALSE(b->Applies("Convres2", "AQ3.K3.KJ32.Q432"));
  const CEngineCallInfo info = b->InterpretWith("Convres2", BID(3, NOTRUMP));
  EXPECT_EQ(info.m_Call, BID(3, NOTRUMP));
  EXPECT_EQ(info.m_EngineCode, 0);
}

#undef NT1
#undef H1

}  // namespace
