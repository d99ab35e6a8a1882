// The Convresp tree: one table of cases over every built subtree, each with the hand, the call,
// the decision path (the dispatch chain's letters, then the subtree's) and the trace that path
// writes; together they reach every leaf, and the calls they make are checked against their own
// interpretation.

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

// Dealer North; North opened and answers South's ask, or South answers North's.
#define NT1 "1NT{NT,HCP15-17,TP15-17,c1} P "
// The trailing space is needed because adjacent string literals join: NT2 "3D{c32} P 3H{c33} P"
// becomes one auction, and without the space East's pass would run into South's 3D. The stronger
// opening changes what the same responder does. K32.KJ987.432.32 has 7 HCP and invites with 2NT
// after a transfer over 1NT (7 + 15 = 22 at least), but bids 3NT over this opening (7 + 20 = 27).
#define NT2 "2NT{NT,HCP20-21,TP20-21,c1} P "
// With North as dealer, H1 "4NT{c14,kH} P" is 1H by North, pass, 4NT by South, pass, so North is
// on turn to answer. Writing 5D in place of the last P gives West an overcall without moving the
// turn. The key-card cases put kH in the ask's record and also set a key-card agreement; the plain
// Blackwood cases leave both out and take other branches of the ace-ask subtree.
#define H1 "1H{H5,TP12-21,c1} P "
// Whether the case's hand is North's or South's follows from the number of calls added after the
// macro. S1 "5NT{c18,kS} P" makes four calls, so North answers; S1 "5NT{c18,kS} P 6C{c19,kS} P"
// makes six, so South is on turn, and the hand must be the asker's four-card support, not the
// opener's five spades.
#define S1 "1S{S5,TP12-21,c1} P "
// North's Flannery 2D, South to answer; South's Drury 2C over North's third-seat 1S.
#define FL "2D{H5,S4,HCP11-15,TP11-15,c41} P "
// With North dealing, the two passes bring 1S to South in third seat, and the 2C is North's. The
// text stops before East's call so that a case can supply it: DR "P" or DR "X" leaves South to
// answer, while DR "P 2D{c45} P" comes back to North for the rebid.
#define DR "P P 1S{S5,TP12-21,c1} P 2C{c44} "
// Differs from DR only in the code on 2C, and that code alone selects another subtree with the
// answers turned round. AQ432.K32.K32.32 answers 2D after DR and 2S after RD, while
// AQ432.K32.KQ2.32 answers 2S after DR and 2D after RD. The later calls of these cases must carry
// c48 where the DR cases carry c45.
#define RD "P P 1S{S5,TP12-21,c1} P 2C{c47} "
// A complete auction, used on its own: eight calls from North bring the turn back to North, who
// answers South's 2D. It has no trailing space, unlike the other macros here, so a literal placed
// after it would have to begin with one.
#define NMF "1C{C4,c1} P 1S{S4} P 1NT{NT,HCP12-14} P 2D{c89} P"

// Each entry is a slot and its value, added to the agreements the bench sets by itself. Under this
// value the first step shows none and the second one: 432.QJ432.KQ2.K2 has no ace and no heart
// king and bids 5C, while 432.KJ432.KQ2.K2 counts the heart king and bids 5D.
const convresp_test::TConventions kRkc = {{BLACKWOOD_TYPE, RKC_BLACKWOOD}};
const convresp_test::TConventions k1430 = {{BLACKWOOD_TYPE, RKC1430_BLACKWOOD}};
// The Blackwood value here is the 1430 one, as in k1430, so results without interference compare
// with that list and not with kRkc. DOPI matters only when RHO bids over the ask, and the cases
// place its limit: it is used over 5D, but over 5NT the walk takes the other branch.
const convresp_test::TConventions kRkcDopi = {{BLACKWOOD_TYPE, RKC1430_BLACKWOOD}, {DOPI_CONVENTION, IS_ON}};
// Leaves the Blackwood slot alone, so it serves both the plain ace ask and Gerber. Steps count
// from the cheapest bid over RHO's call, and the first one shows two aces because double and pass
// take none and one. Over 4D the steps are 4H for two and 4S for three, hence 4S for
// A32.A32.KQ32.A32.
const convresp_test::TConventions kDopi = {{DOPI_CONVENTION, IS_ON}};
// The answer names a suit instead of counting. With hearts as trumps, K32.QJ432.K32.32 bids 6D for
// the diamond king although it also holds the spade king. Take the diamond king away and the
// answer is 6H, since a spade king ranks above the trumps and cannot be shown below them.
const convresp_test::TConventions kSpecific = {{KING_ASK, SPECIFIC_KING_ASK}};
// Transfers need no entry because the bench has them on by default. This slot changes only how a
// good fit is shown: without it four hearts and 17 points jump to 3H, with it the opener bids a
// doubleton or 2NT.
const convresp_test::TConventions kSuper = {{JACOBY_SUPER_ACCEPTS, IS_ON}};
// Shares its slot with kPuppet, so a setup can hold one or the other but not both. With both
// majors, AQ32.KJ32.K32.Q2 answers plain Stayman 2H, while the maximum AQ32.KJ32.K32.A2 under this
// agreement answers 3D.
const convresp_test::TConventions kExtended = {{RESPONSE_OF_2C_TO_1NT, EXTENDED_STAYMAN}};
// The 2D answer changes its meaning under this value: AQ32.KJ3.K32.Q32 bids 2S over plain Stayman
// but 2D here, because two of a major is kept for a five-card suit such as KJ432.
const convresp_test::TConventions kPuppet = {{RESPONSE_OF_2C_TO_1NT, PUPPET_STAYMAN_OVER_1NT}};

// The table fills this by position, so a new member belongs at the end, or every row has to
// change. The inner braces fill a Setup in the same way, which is why a case that only changes the
// system still writes an empty {} for the conventions.
struct TreeCase {
  // More than a label for failures: RunAll puts it in front of a misfit, and the list of expected
  // misfits repeats it word for word. Rename such a case in both places, and keep the names
  // distinct so that a failure points to one row.
  const char* what;
  // Members left out keep their defaults, so North deals unless a case says otherwise. The two
  // Forum D cases deal from West: 1H by West, 1NT by North, pass, 2C by South, 2H by West, which
  // still leaves North to answer.
  Setup setup;
  // Suits run spades, hearts, diamonds, clubs, with "-" for a void, as in AQ32.KJ432.-.Q432 with
  // 4-5-0-4. It belongs to the player on turn after the auction, so adding or dropping a call in
  // the setup usually means another hand as well. Count thirteen cards when editing.
  const char* hand;
  const char* call;  // "pending <chart>" for a switch to a chart still to come
  // An owning string, since it is put together at run time and a pointer into the temporary would
  // dangle. For kJacobyRebid, position 6, Chain gives "nnnnnny"; adding "ynnny" gives the full
  // path of the weak five-card hand. A node inserted into the dispatch chain moves each later
  // subtree by one, so the position constants must change with it. When the walk switches to
  // another chart, that chart's letters follow too.
  std::string path;
};

// Chain positions of the subtrees.
constexpr int kStayman = 0, kAceAsk = 1, kKingAsk = 2, kGerber = 3, kGerberKings = 4, kJacoby = 5, kJacobyRebid = 6,
              kTexas = 7, kTexasRebid = 8, kTexasFamily = 17, kGsf = 21, kGsfRebid = 22, kVoluntary = 23,
              kVoluntaryRebid = 24, kMathe = 38, kControlAsk = 39, kQueenAsk = 40, kFlannery = 9, kFlanneryRebid = 10,
              kDrury = 11, kDruryRebid = 12, kReverseDrury = 13, kReverseDruryRebid = 14, kSmolen = 15,
              kSmolenRebid = 16, kMinorStayman = 18, kMinorStaymanRebid = 19, kMinorStaymanLast = 20,
              kCheckback = 25, kLandy = 26, kLandyRebid = 27, kLandyLast = 28, kDont = 29, kDontRebid = 30,
              kDontLast = 31, kAstro = 32, kAstroRebid = 33, kNewMinor = 34, kBergen = 35, kBrozel = 36,
              kBrozelRebid = 37;

// The rows do two jobs: each pins one decision, and together they cover the leaves. Before
// deleting a row, check that another one ends at the same leaf. Several rows share a path on
// purpose, because one leaf can compute several answers: the four grand slam force answers 7S, 6C,
// 6D and 6S all have the path Chain(kGsf).
const std::vector<TreeCase>& Cases() {
  // Built on the first call, when the convention lists above already exist, and kept for the whole
  // run, so the returned reference stays valid. Expected calls can be checked by hand. In the king
  // asks, K32.KJ432.432.32 has two kings, and counting 6C as none gives 6H; after the key-card ask
  // the heart king drops out, one is left, and the answer is 6D. The 85 letters of the last row
  // count refusals in the second convention chart, so a test added on that route changes the
  // number.
  static const std::vector<TreeCase> cases = {
      // ---- answers to 4NT, 5NT, 4C and 5C ----
      {"1430: two keycards and the trump queen", {H1 "4NT{c14,kH} P", k1430}, "A32.KQ432.432.32", "5S", Chain(kAceAsk) + "yn"},
      {"1430: three keycards", {H1 "4NT{c14,kH} P", k1430}, "A32.KQ432.A32.32", "5D", Chain(kAceAsk) + "yn"},
      {"Roman key-card: none", {H1 "4NT{c14,kH} P", kRkc}, "432.QJ432.KQ2.K2", "5C", Chain(kAceAsk) + "yn"},
      {"Roman key-card: one", {H1 "4NT{c14,kH} P", kRkc}, "432.KJ432.KQ2.K2", "5D", Chain(kAceAsk) + "yn"},
      {"key-card over RHO's 5D, DOPI: none doubles", {H1 "4NT{c14,kH} 5D", kRkcDopi}, "KQ2.QJ432.KQ2.K2", "X", Chain(kAceAsk) + "yyy"},
      {"key-card over RHO's 5D, DOPI: one passes", {H1 "4NT{c14,kH} 5D", kRkcDopi}, "A32.QJ432.KQ2.K2", "P", Chain(kAceAsk) + "yyy"},
      {"key-card over RHO's 5D, DOPI: two bid the first step", {H1 "4NT{c14,kH} 5D", kRkcDopi}, "A32.KJ432.KQ2.K2", "5H", Chain(kAceAsk) + "yyy"},
      {"key-card over RHO's 5NT: DOPI is off, every answer is lower", {H1 "4NT{c14,kH} 5NT", kRkcDopi}, "A32.KJ432.KQ2.K2", "P", Chain(kAceAsk) + "yyn"},
      {"1430 without DOPI, RHO's 5C: the answer is 5C, so double", {H1 "4NT{c14,kH} 5C", k1430}, "A32.QJ432.KQ2.K2", "X", Chain(kAceAsk) + "yyn"},
      {"plain Blackwood: three aces", {H1 "4NT{c14} P"}, "A32.AJ432.A32.32", "5S", Chain(kAceAsk) + "nn"},
      {"plain Blackwood: four aces are the first step", {H1 "4NT{c14} P"}, "A32.AJ432.A32.A2", "5C", Chain(kAceAsk) + "nn"},
      {"plain Blackwood over 5C with DOPI: two aces bid the first step", {H1 "4NT{c14} 5C", kDopi}, "A32.AJ432.432.32", "5D", Chain(kAceAsk) + "nyy"},
      {"plain Blackwood over 5D without DOPI: one ace is 5D, so double", {H1 "4NT{c14} 5D"}, "A32.QJ432.K32.32", "X", Chain(kAceAsk) + "nyn"},
      {"king ask: two kings", {H1 "4NT{c14} P 5D P 5NT{c149} P"}, "K32.KJ432.432.32", "6H", Chain(kKingAsk) + "nn"},
      {"king ask after key-card: the trump king is left out", {H1 "4NT{c14,kH} P 5D P 5NT{c149,kH} P", kRkc}, "K32.KJ432.432.32", "6D", Chain(kKingAsk) + "nn"},
      {"specific king ask: the lowest king below the trumps", {H1 "4NT{c14,kH} P 5D P 5NT{c149,kH} P", kSpecific}, "K32.QJ432.K32.32", "6D", Chain(kKingAsk) + "ny"},
      {"specific king ask: three kings", {H1 "4NT{c14,kH} P 5D P 5NT{c149,kH} P", kSpecific}, "K32.KJ432.K32.32", "6NT", Chain(kKingAsk) + "ny"},
      {"specific king ask: no king below the trumps", {H1 "4NT{c14,kH} P 5D P 5NT{c149,kH} P", kSpecific}, "K32.QJ432.Q32.32", "6H", Chain(kKingAsk) + "ny"},
      {"Gerber: two aces", {NT1 "4C{c16} P"}, "A32.A32.KQ32.Q32", "4S", Chain(kGerber) + "n"},
      {"Gerber over 4D with DOPI: three aces bid the second step", {NT1 "4C{c16} 4D", kDopi}, "A32.A32.KQ32.A32", "4S", Chain(kGerber) + "yy"},
      {"Gerber kings: one king", {NT1 "4C{c16} P 4S P 5C{c16} P"}, "A32.A32.KQ32.Q32", "5H", Chain(kGerberKings) + "n"},
      {"Gerber kings over 5D without DOPI: three kings", {NT1 "4C{c16} P 4S P 5C{c16} 5D"}, "K32.K32.KQ32.Q32", "5NT", Chain(kGerberKings) + "yn"},
      {"Mathe: a singleton spade", {S1 "3S{S4,c3} P 4S P 5C{c95} P"}, "A.KQ32.KJ432.432", "3S", Chain(kMathe)},
      {"Mathe: no shortness, one level above my last call", {S1 "3S{S4,c3} P 4S P 5C{c95} P"}, "AK432.KQ3.J32.32", "5S", Chain(kMathe)},
      {"control ask in hearts: the ace", {S1 "3H{c97} P"}, "AK432.A32.K32.32", "4C", Chain(kControlAsk)},
      {"control ask in hearts: the king", {S1 "3H{c97} P"}, "AK432.K32.K32.32", "3NT", Chain(kControlAsk)},
      {"control ask in hearts: nothing", {S1 "3H{c97} P"}, "AK432.Q32.K32.32", "3S", Chain(kControlAsk)},
      {"queen ask: the queen", {S1 "5C{c104,kS} P"}, "AQ432.K32.K32.32", "5NT", Chain(kQueenAsk)},
      {"queen ask: no queen", {S1 "5C{c104,kS} P"}, "AJ432.K32.K32.32", "5S", Chain(kQueenAsk)},
      // ---- the grand slam force and the voluntary five-level bid ----
      {"grand slam force: ace and queen", {S1 "5NT{c18,kS} P"}, "AQ432.K32.K32.32", "7S", Chain(kGsf)},
      {"grand slam force: the ace", {S1 "5NT{c18,kS} P"}, "A5432.K32.K32.32", "6C", Chain(kGsf)},
      {"grand slam force: the queen", {S1 "5NT{c18,kS} P"}, "Q5432.K32.K32.32", "6D", Chain(kGsf)},
      {"grand slam force: nothing", {S1 "5NT{c18,kS} P"}, "J5432.K32.K32.32", "6S", Chain(kGsf)},
      {"grand slam force rebid: six", {S1 "5NT{c18,kS} P 6C{c19,kS} P"}, "K987.A32.A32.432", "6S", Chain(kGsfRebid)},
      {"voluntary five spades: ace and king", {S1 "5S{c65,kS} P"}, "AK432.432.K32.32", "5NT", Chain(kVoluntary)},
      {"voluntary five spades: one of them", {S1 "5S{c65,kS} P"}, "A5432.K32.K32.32", "6S", Chain(kVoluntary)},
      {"voluntary five spades: neither", {S1 "5S{c65,kS} P"}, "Q5432.K32.K32.32", "P", Chain(kVoluntary)},
      {"voluntary rebid after 5NT: a top trump", {S1 "5S{c65,kS} P 5NT{c66,kS} P"}, "K987.A32.A32.432", "6S", Chain(kVoluntaryRebid)},
      // ---- answers to Stayman ----
      {"Stayman: both majors", {NT1 "2C{c12} P"}, "AQ32.KJ32.K32.Q2", "2H", Chain(kStayman) + "nnn"},
      {"Stayman: spades", {NT1 "2C{c12} P"}, "AQ32.KJ3.K32.Q32", "2S", Chain(kStayman) + "nnn"},
      {"Stayman: no major", {NT1 "2C{c12} P"}, "AQ3.KJ3.K432.Q32", "2D", Chain(kStayman) + "nnn"},
      {"Stayman under La Majeure: both majors by 2NT", {NT1 "2C{c12} P", {}, LA_MAJEURE}, "AQ32.KJ32.K32.Q2", "2NT", Chain(kStayman) + "nnn"},
      {"extended Stayman: both majors, maximum", {NT1 "2C{c12} P", kExtended}, "AQ32.KJ32.K32.A2", "3D", Chain(kStayman) + "ny"},
      {"extended Stayman: no major, minimum", {NT1 "2C{c12} P", kExtended}, "AQ3.KJ3.K432.Q32", "2NT", Chain(kStayman) + "ny"},
      {"Puppet Stayman: five hearts", {NT1 "2C{c12} P", kPuppet}, "AQ3.KJ432.K3.Q32", "2H", Chain(kStayman) + "nny"},
      {"Puppet Stayman: a four-card major", {NT1 "2C{c12} P", kPuppet}, "AQ32.KJ3.K32.Q32", "2D", Chain(kStayman) + "nny"},
      {"Stayman doubled: four hearts", {NT1 "2C{c12} X"}, "AQ3.KJ32.K32.Q32", "2H", Chain(kStayman) + "yn"},
      {"Stayman doubled: no major passes", {NT1 "2C{c12} X"}, "AQ3.KJ3.K432.Q32", "P", Chain(kStayman) + "yn"},
      {"Stayman overcalled 2H: four spades", {NT1 "2C{c12} 2H"}, "AQ32.KJ3.K32.Q32", "2S", Chain(kStayman) + "yn"},
      {"Forum D after my 1NT overcall: no major, the top of my range", {"1H{H5,c1} 1NT{NT,HCP15-18,TP15-18} P 2C{c12} 2H", {}, FORUM_D, WEST}, "AQ3.KJ3.KQ32.K32", "3NT", Chain(kStayman) + "yy"},
      {"Forum D after my 1NT overcall: no major, the bottom", {"1H{H5,c1} 1NT{NT,HCP15-18,TP15-18} P 2C{c12} 2H", {}, FORUM_D, WEST}, "AQ3.KJ3.K432.Q32", "2NT", Chain(kStayman) + "yy"},
      // ---- transfers: the notrump bidder ----
      {"Jacoby: the completion", {NT1 "2D{c32,H5} P"}, "AQ3.K3.KJ32.Q432", "2H", Chain(kJacoby)},
      {"Jacoby: four hearts and 17 jump without super-accepts", {NT1 "2D{c32,H5} P"}, "AQ3.KJ32.K32.A32", "3H", Chain(kJacoby)},
      {"Jacoby doubled: a doubleton passes", {NT1 "2D{c32,H5} X"}, "AQ3.K3.KJ32.Q432", "P", Chain(kJacoby)},
      {"super-accept: a doubleton club", {NT1 "2H{c32,S5} P", kSuper}, "KJ32.AQ3.AQ32.32", "3C", Chain(kJacoby)},
      {"super-accept: the doubleton in the transfer suit", {NT1 "2H{c32,S5} P", kSuper}, "KJ32.32.AQ32.AQ3", "3S", Chain(kJacoby)},
      {"super-accept: no doubleton that wants help", {NT1 "2H{c32,S5} P", kSuper}, "KJ32.AQ3.KQ3.Q32", "2NT", Chain(kJacoby)},
      {"Texas: the completion", {NT1 "4D{c38,H6} P"}, "AQ3.K3.KJ32.Q432", "4H", Chain(kTexas)},
      {"a four-level transfer after Smolen: the completion", {NT1 "4H{c61,S6} P"}, "AQ3.K3.KJ32.Q432", "4S", Chain(kTexasFamily)},
      // ---- transfers: the responder ----
      {"Texas rebid: slam values ask", {NT1 "4D{c38} P 4H{c39} P"}, "A2.KQJ8765.A2.K2", "4NT", Chain(kTexasRebid) + "y"},
      {"Texas rebid: game", {NT1 "4D{c38} P 4H{c39} P"}, "32.KQJ8765.32.32", "P", Chain(kTexasRebid) + "n"},
      {"five hearts, weak", {NT1 "2D{c32} P 2H{c33} P"}, "432.KJ987.432.32", "P", Chain(kJacobyRebid) + "ynnny"},
      {"five hearts, invitational", {NT1 "2D{c32} P 2H{c33} P"}, "K32.KJ987.432.32", "2NT", Chain(kJacobyRebid) + "ynnnnn"},
      {"five hearts, game", {NT1 "2D{c32} P 2H{c33} P"}, "K32.KJ987.A32.32", "3NT", Chain(kJacobyRebid) + "ynnnnyn"},
      {"five hearts, slam values", {NT1 "2D{c32} P 2H{c33} P"}, "AK2.KQJ87.A32.32", "6NT", Chain(kJacobyRebid) + "ynnnnyn"},
      {"La Majeure: a new minor with slam values", {NT1 "2D{c32} P 2H{c33} P", {}, LA_MAJEURE}, "A2.KQJ87.32.AK32", "3C", Chain(kJacobyRebid) + "ynnnnyy"},
      {"six hearts, weak", {NT1 "2D{c32} P 2H{c33} P"}, "32.KJ9876.432.32", "P", Chain(kJacobyRebid) + "ynnyy"},
      {"six hearts, invitational", {NT1 "2D{c32} P 2H{c33} P"}, "32.KJ9876.K32.32", "3H", Chain(kJacobyRebid) + "ynnynn"},
      {"six hearts, game", {NT1 "2D{c32} P 2H{c33} P"}, "32.KQ9876.K32.A2", "4H", Chain(kJacobyRebid) + "ynnynyn"},
      {"six hearts, slam values: Gerber", {NT1 "2D{c32} P 2H{c33} P"}, "A2.KQJ876.AK2.32", "4C", Chain(kJacobyRebid) + "ynnynyy"},
      {"five-five after the heart transfer: spades", {NT1 "2D{c32} P 2H{c33} P"}, "KQ987.KJ987.32.2", "2S", Chain(kJacobyRebid) + "yny"},
      {"five-five after the spade transfer: hearts at the three level", {NT1 "2H{c32} P 2S{c33} P"}, "KQ987.KJ987.32.2", "3H", Chain(kJacobyRebid) + "yny"},
      {"RHO bid, partner jumped: game", {NT1 "2D{c32} 2S 3H{c33} P"}, "K32.KJ987.A32.32", "4H", Chain(kJacobyRebid) + "yyyn"},
      {"RHO bid, partner jumped: a weak hand passes", {NT1 "2D{c32} 2S 3H{c33} P"}, "432.KJ987.432.32", "P", Chain(kJacobyRebid) + "yyn"},
      {"over 2NT, five-five: spades", {NT2 "3D{c32} P 3H{c33} P"}, "KQ987.KJ987.32.2", "3S", Chain(kJacobyRebid) + "ny"},
      {"over 2NT, five-five after the spade transfer: hearts in game", {NT2 "3H{c32} P 3S{c33} P"}, "KQ987.KJ987.32.2", "4H", Chain(kJacobyRebid) + "ny"},
      {"over 2NT, six hearts, weak", {NT2 "3D{c32} P 3H{c33} P"}, "32.J98765.432.32", "P", Chain(kJacobyRebid) + "nnyy"},
      {"over 2NT, six hearts, game", {NT2 "3D{c32} P 3H{c33} P"}, "32.KQ9876.K32.32", "4H", Chain(kJacobyRebid) + "nnynn"},
      {"over 2NT, five hearts, weak", {NT2 "3D{c32} P 3H{c33} P"}, "432.J9876.432.32", "P", Chain(kJacobyRebid) + "nnny"},
      {"over 2NT, five hearts, game values", {NT2 "3D{c32} P 3H{c33} P"}, "K32.KJ987.432.32", "3NT", Chain(kJacobyRebid) + "nnnn"},
      // ---- Flannery ----
      {"Flannery: a strong hand without the majors", {FL}, "AK2.K2.AQ32.K432", "3NT", Chain(kFlannery) + "y"},
      {"Flannery: a heart fit, 17 points ask", {FL}, "AK2.KQ2.AK32.432", "2NT", Chain(kFlannery) + "nyy"},
      {"Flannery: a heart fit, game by the transfer", {FL}, "AK2.KQ2.A432.432", "4C", Chain(kFlannery) + "nyn"},
      {"Flannery: a heart fit, a weak hand", {FL}, "432.Q32.K432.432", "2H", Chain(kFlannery) + "nyn"},
      {"Flannery: six diamonds pass", {FL}, "432.32.KQ8765.32", "P", Chain(kFlannery) + "nn"},
      {"Flannery rebid: three diamonds after 2NT", {FL "2NT{c42} P"}, "AQ32.KJ432.Q32.2", "3D", Chain(kFlanneryRebid) + "yy"},
      {"Flannery rebid: four clubs after 2NT", {FL "2NT{c42} P"}, "AQ32.KJ432.-.Q432", "4C", Chain(kFlanneryRebid) + "yny"},
      {"Flannery rebid: 4-5-2-2 minimum", {FL "2NT{c42} P"}, "AQ32.KJ432.32.32", "3H", Chain(kFlanneryRebid) + "ynny"},
      {"Flannery rebid: 4-5-2-2 with the minors held", {FL "2NT{c42} P"}, "AQ32.KQ432.J2.Q2", "3NT", Chain(kFlanneryRebid) + "ynnn"},
      {"Flannery rebid: 4-5-2-2 without them", {FL "2NT{c42} P"}, "AQ32.AK432.32.K2", "3S", Chain(kFlanneryRebid) + "ynnn"},
      {"Flannery rebid: 6NT with 15", {FL "6NT{c42} P"}, "AQ32.AK432.32.K2", "7NT", Chain(kFlanneryRebid) + "ny"},
      {"Flannery rebid: a sign-off", {FL "2H{c42} P"}, "AQ32.AK432.32.K2", "P", Chain(kFlanneryRebid) + "nny"},
      {"Flannery rebid: the transfer", {FL "4C{c42} P"}, "AQ32.AK432.32.K2", "4H", Chain(kFlanneryRebid) + "nnny"},
      {"Flannery rebid: an invitation accepted", {FL "3H{c42} P"}, "AQ32.AK432.32.K2", "4H", Chain(kFlanneryRebid) + "nnnny"},
      {"Flannery rebid: another call", {FL "3C{c42} P"}, "AQ32.AK432.32.K2", "P", Chain(kFlanneryRebid) + "nnnnn"},
      // ---- Drury and Reverse Drury ----
      {"Drury: 13 points, the weak answer", {DR "P"}, "AQ432.K32.K32.32", "2D", Chain(kDrury) + "ny"},
      {"Drury: four hearts with 14 or more", {DR "P"}, "AQ432.KJ32.K32.2", "2H", Chain(kDrury) + "nny"},
      {"Drury: two spades with 14 or more", {DR "P"}, "AQ432.K32.KQ2.32", "2S", Chain(kDrury) + "nnn"},
      {"Drury doubled: a minimum passes", {DR "X"}, "AQ432.K32.K32.32", "P", Chain(kDrury) + "yy"},
      {"Drury doubled: 14 or more, the opener's rebid chart", {DR "X"}, "AQ432.K32.KQ2.32", "2NT", Chain(kDrury) + "yn" + "ynnnnnnnnnnnnnnnnnnnnnnnnnnnnnny"},
      {"Reverse Drury: 14 or more, the strong answer", {RD "P"}, "AQ432.K32.KQ2.32", "2D", Chain(kReverseDrury) + "ny"},
      {"Reverse Drury: a minimum", {RD "P"}, "AQ432.K32.K32.32", "2S", Chain(kReverseDrury) + "nnn"},
      {"Drury rebid: six clubs and two spades", {DR "P 2D{c45} P"}, "32.K32.Q2.KJ8765", "3C", Chain(kDruryRebid) + "yy"},
      {"Drury rebid: two of the major", {DR "P 2D{c45} P"}, "Q32.K432.Q32.K32", "2S", Chain(kDruryRebid) + "yn"},
      {"Drury rebid: 2H over 1S, longer hearts", {DR "P 2H{c45} P"}, "Q2.K8432.Q32.K32", "3H", Chain(kDruryRebid) + "nyn"},
      {"Drury rebid: 2H over 1S, short in both with clubs", {DR "P 2H{c45} P"}, "32.K32.Q2.KJ8765", "3C", Chain(kDruryRebid) + "nyy"},
      {"Drury rebid: 2S, a sound raise", {DR "P 2S{c45} P"}, "Q32.K432.QJ2.A32", "4S", Chain(kDruryRebid) + "nnn"},
      {"Drury rebid: 2S, six clubs", {DR "P 2S{c45} P"}, "32.K32.Q2.KJ8765", "3C", Chain(kDruryRebid) + "nny"},
      {"Reverse Drury rebid: three spades and four hearts", {RD "P 2D{c48} P"}, "Q32.K432.Q32.K32", "2H", Chain(kReverseDruryRebid) + "yn"},
      {"Reverse Drury rebid: six clubs", {RD "P 2D{c48} P"}, "32.K32.Q2.KJ8765", "3C", Chain(kReverseDruryRebid) + "yy"},
      {"Reverse Drury rebid: 2H stands with longer hearts", {RD "P 2H{c48} P"}, "Q2.K8432.Q32.K32", "P", Chain(kReverseDruryRebid) + "nyn"},
      {"Reverse Drury rebid: 2H, short in both with clubs", {RD "P 2H{c48} P"}, "32.K32.Q2.KJ8765", "3C", Chain(kReverseDruryRebid) + "nyy"},
      {"Reverse Drury rebid: 2S", {RD "P 2S{c48} P"}, "Q32.K432.QJ2.K32", "2S", Chain(kReverseDruryRebid) + "nnn"},
      {"Reverse Drury rebid: 2S, six clubs", {RD "P 2S{c48} P"}, "32.K32.Q2.KJ8765", "3C", Chain(kReverseDruryRebid) + "nny"},
      // ---- Smolen and minor-suit Stayman ----
      {"Smolen: three spades", {NT1 "2C{c12} P 2D P 3H{c59} P"}, "AQ3.KJ3.K432.Q32", "4S", Chain(kSmolen)},
      {"Smolen: two spades", {NT1 "2C{c12} P 2D P 3H{c59} P"}, "A3.KJ3.K432.AQ32", "3NT", Chain(kSmolen)},
      {"Smolen rebid: six spades transfer", {NT1 "2C{c12} P 2D P 3H{c59} P 3NT{c60} P"}, "KQ9876.K432.32.2", "4H", Chain(kSmolenRebid)},
      {"Smolen rebid: 5-4 without game values below 4C", {NT1 "2C{c12} P 2D P 3H{c59} P 3NT{c60} P"}, "KQ987.K432.32.32", "P", Chain(kSmolenRebid)},
      {"minor-suit Stayman: a minimum with both majors held", {NT1 "2S{c62} P"}, "AQ3.KJ3.K432.Q32", "2NT", Chain(kMinorStayman) + "y"},
      {"minor-suit Stayman: a maximum with both minors", {NT1 "2S{c62} P"}, "A3.K2.KJ32.KQ432", "4C", Chain(kMinorStayman) + "y"},
      {"minor-suit Stayman at the three level", {"2NT{NT,HCP20-21,TP20-21,c1} P 3S{c62} P"}, "AQ3.KJ3.AK32.KQ2", "3NT", Chain(kMinorStayman) + "n"},
      {"minor-suit Stayman rebid: five-five, weak", {NT1 "2S{c62} P 2NT{c63} P"}, "2.32.KJ832.Q8432", "3C", Chain(kMinorStaymanRebid) + "n"},
      {"minor-suit Stayman rebid: a club fit and slam values", {NT1 "2S{c62} P 3C{c63,C4} P"}, "2.A2.AKQ32.KQ432", "4NT", Chain(kMinorStaymanRebid) + "y" + "nnnnnnnnnnnny"},
      {"minor-suit Stayman: the opener's preference", {NT1 "2S{c62} P 2NT{c63} P 3C{c64} P"}, "AQ3.KJ3.K432.Q32", "3D", Chain(kMinorStaymanLast)},
      // ---- Checkback, new minor forcing, Bergen ----
      {"Checkback: three hearts", {"1D{D4,c1} P 1H{H4} P 1NT P 2C{c73} P"}, "A32.Q32.KQ32.K32", "2H", Chain(kCheckback)},
      {"Checkback: four spades", {"1D{D4,c1} P 1H{H4} P 1NT P 2C{c73} P"}, "AJ32.32.KQ32.K32", "2S", Chain(kCheckback)},
      {"Checkback: neither", {"1D{D4,c1} P 1H{H4} P 1NT P 2C{c73} P"}, "AJ2.32.KQ432.K32", "2D", Chain(kCheckback)},
      {"new minor forcing: three spades, maximum", {NMF}, "Q32.K32.K32.AQ32", "3S", Chain(kNewMinor)},
      {"new minor forcing: three spades, minimum", {NMF}, "Q32.K32.J32.AQ32", "2S", Chain(kNewMinor)},
      {"new minor forcing: four hearts", {NMF}, "32.KJ32.K32.AQ32", "2H", Chain(kNewMinor)},
      {"new minor forcing: a heart stopper, minimum", {NMF}, "32.KQ2.J432.AJ32", "2NT", Chain(kNewMinor)},
      {"Bergen ask: a singleton club", {"1H{H5,c1} P 3D P 3H{c103} P"}, "A32.K432.QJ432.2", "3NT", Chain(kBergen)},
      {"Bergen ask after 3NT: no singleton", {"1H{H5,c1} P 3D P 3NT{c103} P"}, "A32.K432.QJ4.432", "4H", Chain(kBergen)},
      // ---- Landy, DONT, Astro, Brozel over their 1NT ----
      {"Landy: three-three with values", {"1NT{NT,c1} 2C{c76,H5,S5,TP10-15} P"}, "K32.K32.K432.K32", "3C", Chain(kLandy)},
      {"Landy: seven clubs pass", {"1NT{NT,c1} 2C{c76,H5,S5,TP10-15} P"}, "32.32.32.QJ98765", "P", Chain(kLandy)},
      {"Landy rebid: six-five with game values", {"1NT{NT,c1} 2C{c76} P 3C{c77,TP12} P"}, "AKJ987.KQ987.2.-", "4S", Chain(kLandyRebid)},
      {"Landy: the third call", {"1NT{NT,c1} 2C{c76} P 3C{c77} P 3D{c78} P"}, "K32.Q32.K432.K32", "3S", Chain(kLandyLast)},
      {"DONT double: 14 points pass", {"1NT{NT,c1} X{c84} P"}, "AQ32.KJ3.K32.Q32", "P", Chain(kDont)},
      {"DONT double: seven good clubs", {"1NT{NT,c1} X{c84} P"}, "32.32.2.KQ98765", "3C", Chain(kDont)},
      {"DONT 2H: hearts as long as spades pass", {"1NT{NT,c1} 2H{c84} P"}, "432.432.K432.Q32", "P", Chain(kDont)},
      {"DONT rebid after 2C: the long suit", {"1NT{NT,c1} X{c84} P 2C{c85} P"}, "KQ9876.32.432.32", "2S", Chain(kDontRebid)},
      {"DONT: the third call, the fit already bid", {"1NT{NT,c1} X{c84} P 2C{c85} P 2S{c86,S6} P"}, "32.K432.Q432.432", "P", Chain(kDontLast)},
      {"Astro: a spade fit invites", {"1NT{NT,c1} 2D{c87,S5,TP10} P"}, "K432.32.AQ32.KQ2", "3S", Chain(kAstro)},
      {"Astro: nothing to say, the step", {"1NT{NT,c1} 2D{c87,S5,TP10} P"}, "2.Q432.Q8432.J32", "2H", Chain(kAstro)},
      {"Astro rebid: five hearts", {"1NT{NT,c1} 2C{c87} P 2D{c88} P"}, "32.KQ987.KJ432.2", "2H", Chain(kAstroRebid)},
      {"Brozel double: values pass", {"1NT{NT,c1} X{c92} P"}, "AQ32.K32.Q32.432", "P", Chain(kBrozel) + "y"},
      {"Brozel double: a weak hand relays", {"1NT{NT,c1} X{c92} P"}, "Q432.K32.432.432", "2C", Chain(kBrozel) + "y"},
      {"Brozel 2H: spade preference", {"1NT{NT,c1} 2H{c92,H4,S4} P"}, "Q432.K32.432.432", "2S", Chain(kBrozel) + "nyn"},
      {"Brozel 2H: a heart fit with values", {"1NT{NT,c1} 2H{c92,H4,S4,TP10} P"}, "A32.AQ432.K32.32", "3H", Chain(kBrozel) + "nyy"},
      {"Brozel three-suiter: seven of its suit", {"1NT{NT,c1} 3D{c92} P"}, "32.32.QJ98765.32", "P", Chain(kBrozel) + "nn"},
      {"Brozel rebid: the long suit", {"1NT{NT,c1} X{c92} P 2C{c93} P"}, "KQ9876.32.432.32", "2S", Chain(kBrozelRebid)},
      // ---- every other convention goes on to the second chart of conventions ----
      {"the two-spade relay to 3C", {NT1 "2S{c123} P"}, "AQ3.K3.KJ32.Q432", "3C", convresp_test::WholeChain() + "yy"},
      {"a 4NT code on a call that is no ask", {H1 "5D{c14} P"}, "AQ3.KJ432.K32.32", "P", convresp_test::WholeChain() + std::string(85, 'n')},
  };
  return cases;
}

// Walks the rows in table order, checks each against its own expectations, and hands back the
// reports for the coverage check. Misfits are appended to the caller's list instead of failing
// here, because some are accepted and only the complete list can be judged. The checks are EXPECT
// ones, so a wrong row does not hide the rows after it; the ASSERT macros would not compile in a
// function that returns a value.
std::vector<chart_bench::sChartReport> RunAll(std::vector<std::string>& misfits) {
  std::vector<chart_bench::sChartReport> reports;
  for (const TreeCase& k : Cases()) {
    // A new bench for each row, so that agreements and calls from one case cannot leak into the
    // next. It lives until the end of the loop body, after the report has been taken.
    auto b = convresp_test::Bench(k.setup);
    const chart_bench::sChartReport r = b->Run("Convresp", k.hand);
    EXPECT_TRUE(r.applies) << k.what;
    // A walk that stops at a switch to a chart still to come has no call to compare, so the
    // chart's name stands in for it. That lets one column of the table state either outcome.
    const std::string call = r.pending.empty() ? r.mCallText() : "pending " + r.pending;
    EXPECT_EQ(call, k.call) << k.what;
    // Checked apart from the call because each can be right while the other is wrong. Two hands
    // may both pass from different leaves, and one leaf may give 5C or 5D depending on the key
    // cards. If only this check fails, the usual place to look is a moved node, not the bidding
    // arithmetic.
    EXPECT_EQ(r.path, k.path) << k.what;
    // A walk that switched to another chart goes on with that chart's names.
    if (r.mLeaf().rfind("Convresp/", 0) == 0 || !r.pending.empty())
      EXPECT_EQ(r.trace, chart_bench::TraceOfPath("Convresp", ConvrespChartShapes(), r.path)) << k.what;
    // A pending walk made no call, so there is nothing to interpret. Otherwise the row's name and
    // the reason are joined, as in "five hearts, invitational: HCP 7 not in 8-9": K32.KJ987.432.32
    // counts 3 + 4 = 7, one short of what the reading of 2NT asks.
    if (r.pending.empty() && !r.misfit.empty()) misfits.push_back(std::string(k.what) + ": " + r.misfit);
    // Kept even when a check above failed, so coverage is judged by where the walk really went and
    // not by the path the row expected.
    reports.push_back(r);
  }
  return reports;
}

TEST(ConvrespTree, TheCasesReachEveryBuiltLeafAndFitTheirInterpretation) {
  // Must come before RunAll, so that the engine is installed when the first case walks the chart
  // and has its call read back.
  InstallBiddingEngine();
  std::vector<std::string> misfits;
  // Fills misfits as a side effect, so both comparisons below depend on this one run.
  const std::vector<chart_bench::sChartReport> reports = RunAll(misfits);
  // Held as a named, typed list so that a failure prints the names of the leaves nobody reached
  // next to the empty expectation.
  const std::vector<std::string> unreached = {};
  // The shapes come from the chart itself, so a leaf added there fails this check until some row
  // reaches it. It looks at leaves only; inner nodes are covered through the paths.
  EXPECT_EQ(chart_bench::UnreachedLeaves("Convresp", ConvrespChartShapes(), reports), unreached);
  // Calls the chart makes whose meaning (through the registry, with the critic) leaves the hand
  // out, each reviewed.
  const std::vector<std::string> expectedMisfits = {
      // One step stands for none or four: the reading picks by the points shown before the ask.
      "plain Blackwood: four aces are the first step: aces 4 not in 0-0",
      // The Gerber reading counts steps from 4D whatever RHO bid; the answer over RHO's bid
      // counts them from the lowest legal bid (DOPI).
      "Gerber over 4D with DOPI: three aces bid the second step: aces 3 not in 2-2",
      // The answer shows spade shortness with 3S (below the ask, so the table passes); the
      // reading gives spade shortness to 3NT and two or more spades to every other call.
      "Mathe: a singleton spade: length of spades 1 not in 2-13",
      // The asker's six of the agreed suit carries no code and shows nothing; the critic adds
      // the denial of support in partner's five-card major.
      "grand slam force rebid: six: length of spades 4 not in 0-3",
      "voluntary rebid after 5NT: a top trump: length of spades 4 not in 0-3",
      // The super-acceptance counts total points; its reading asks the same number in HCP.
      "super-accept: a doubleton club: no alternative holds it (first: HCP 16 not in 17-37)",
      "super-accept: the doubleton in the transfer suit: no alternative holds it (first: HCP 16 not in 17-37)",
      // The responder's tree counts combined total points; the reading of 2NT counts HCP.
      "five hearts, invitational: HCP 7 not in 8-9",
      // (Five-five after the spade transfer: the natural 3H now reads five-five by total points too.)
      // Over 2NT the reading has no five-card heart bid: 4H shows six.
      "over 2NT, five-five after the spade transfer: hearts in game: length of hearts 5 not in 6-13",
      // Passing Flannery needs at most three spades and two hearts; the reading says two and one.
      "Flannery: six diamonds pass: length of hearts 2 not in 0-1",
      // The opener's shape answers go by HCP and shape; their readings give total-point bands.
      "Flannery rebid: 4-5-2-2 minimum: TP 12 not in 13-14",
      "Flannery rebid: 4-5-2-2 without them: TP 18 not in 15-17",
      // The 2C bidder's rebids go by shape alone; the readings add point ranges.
      "Drury rebid: six clubs and two spades: TP 10 not in 11-37",
      "Drury rebid: 2H over 1S, short in both with clubs: TP 10 not in 11-37",
      "Drury rebid: 2S, six clubs: TP 10 not in 11-37",
      "Reverse Drury rebid: three spades and four hearts: TP 10 not in 12-37",
      // Without a singleton the answer to the 3NT ask is 4H, which the reading gives to spade
      // shortness.
      "Bergen ask after 3NT: no singleton: length of spades 3 not in 0-1",
      // The level of the raise goes by my own total points; the reading by the partnership's.
      "Brozel 2H: a heart fit with values: TP 14 not in 16-37",
  };
  // Compares the whole list, including order and wording. A new misfit fails, and so does one that
  // has disappeared, which keeps the reviewed entries from going stale. Entries follow the order
  // of the table, so moving a row with a misfit means moving its entry, and a changed point range
  // in a reading shows up here as changed text. Add an entry only with the reason why the hand and
  // the reading differ.
  EXPECT_EQ(misfits, expectedMisfits);
}

#undef NT1
#undef NT2
#undef H1
#undef S1
#undef FL
#undef DR
#undef RD
#undef NMF

}  // namespace
