/*
 * Describes lead conventions as constant data for the chosen-lead tables. A group joins a table
 * number, a kind of rule and one or two position masks to a string of holding patterns separated
 * by spaces, and each pattern counts as one rule. Positions run from the top of the suit, P1 being
 * the highest card and P5 the fifth, in the layout that CardsNamedByOrdinalMask reads. The group
 * arrays stay private to this unit, and listOf wraps each with its length as a named list for one
 * convention against suits or notrump. LeadRuleCount tells how many rules such a list holds.
 */
#include "profile/LeadConventionRules.h"

namespace {

// The kind goes with the fields a group fills in. E groups leave the replacement 0 and the length
// pattern null, X groups give a replacement, and LC groups give a length pattern instead.
constexpr eLeadRuleKind E = eLeadRuleKind::kExact;
// In each X group the replacement is a position that the value does not contain, such as P2 | P4
// with P3. Keep to this when adding groups.
constexpr eLeadRuleKind X = eLeadRuleKind::kExclude;
constexpr eLeadRuleKind LC = eLeadRuleKind::kLengthCard;

// Names ending in S are tables against a suit and those ending in N are against notrump. OPN alone
// has no partner among the suit tables.
constexpr int UNS = kChosenUnbidOpeningVsSuit;
constexpr int PDS = kChosenPdSuitOpeningVsSuit;
constexpr int BOS = kChosenBothSuitOpeningVsSuit;
constexpr int LAS = kChosenUnbidLaterVsSuit;
constexpr int UNN = kChosenUnbidOpeningVsNT;
constexpr int PDN = kChosenPdSuitOpeningVsNT;
constexpr int BON = kChosenBothSuitOpeningVsNT;
constexpr int OPN = kChosenOppSuitOpeningVsNT;
constexpr int LAN = kChosenUnbidLaterVsNT;

// Positions as ordinal masks.
constexpr int P1 = 4096, P2 = 2048, P3 = 1024, P4 = 512, P5 = 256;

// N is deduced from the array, so adding or removing a group changes the count without a second
// edit. The parameter must stay an array reference, since a plain pointer would lose the length.
template <int N>
constexpr sLeadRuleList listOf(const sLeadRuleGroup (&groups)[N]) {
  return {groups, N};
}

// table, kind, value, replacement, length pattern, patterns
const sLeadRuleGroup kJournalistSuit[] = {
    {UNS, E, P1, 0, nullptr, "xx xxx xxxx xxxxx+"},
    {UNS, E, P2, 0, nullptr,
     "KQT9+ JT9 JT9x+ KQT KQTx+ QJ9 QJ9x+ JT8 JT8x+ AKQxx+ AKQx AKQ AKxxx+ AKxx AKx KQx+ QJx+ JTxxx+ "
     "T9xxx+ 98xxx+ JTxx T9xx 98xx JTx T9x 98x 9xxxx+ 9xxx 9xx"},
    {UNS, E, P3, 0, nullptr, "KJTx+ QT9x+ KT9x+ KJT QT9 KT9 K98x K98 Txxx Txx Hxx Hxxx HHxx"},
    {UNS, E, P5, 0, nullptr, "K98xx+ Txxxx+ Hxxxx+ HHxxx+"},
    {UNS, X, P2 | P3 | P4, P5, nullptr, "A98xx+"},
    {UNS, X, P2 | P4, P3, nullptr, "A98x Axxx+"},
    {UNS, X, P2, P3, nullptr, "AQJ+ AJT+ AT9+ A98 Axx"},
    {PDS, E, P1, 0, nullptr, "xxx xxxx xxxxx+"},
    {PDS, E, P2, 0, nullptr, "AKQ+ AKx+"},
    {BOS, E, P1, 0, nullptr, "xxx xxxx xxxxx+"},
    {BOS, E, P2, 0, nullptr, "AKQ+ AKx+"},
    {LAS, E, P2, 0, nullptr, "AKQ+ AKx+"},
};

// A value may join two positions: P1 | P3 for "AQx" covers the ace and the small card. Where a
// long string is split over two literals, the first ends in a space; without it the last word of
// one and the first of the next would fuse into a single pattern.
const sLeadRuleGroup kJournalistNT[] = {
    {UNN, E, P1, 0, nullptr,
     "AKQT+ AKJT+ AKJ9+ KQJ QJT JT9 KQJx+ QJTx+ JT9x+ AKJx+ KQTx+ QJ9x+ JT8x+ KQT QJ9 JT8 KQx QJx JTx xxx JT xx"},
    {UNN, E, P2, 0, nullptr,
     "KQT9+ AKT9+ AQJT+ AQJ9+ AKQ+ T98+ T97x+ AT9xx+ KT9xx+ AQJx+ AT9x KT9x QT9x+ T9xxx+ 98xxx+ T9xx 98xx AKJ "
     "T97 AT9 KT9 QT9 T9x 98x AKx AQJ AK"},
    {UNN, E, P3, 0, nullptr, "AJT9+ AJTx+ KJTx+ AJT KJT A98 K98 Txx 9xx KTx QTx KJx Hxx"},
    {UNN, E, P4, 0, nullptr, "A98x K98x Txxx 9xxx xxxx Hxxx HHxx HHHx"},
    {UNN, E, P5, 0, nullptr, "A98xx+ K98xx+ Txxxx+ 9xxxx+ xxxxx+ Hxxxx+ HHxxx+ HHHxx+"},
    {UNN, E, P1 | P3, 0, nullptr, "ATx AJx AQx"},
    {UNN, E, P1 | P4, 0, nullptr, "KQxx QJxx JTxx"},
    {UNN, E, P1 | P5, 0, nullptr, "KQxxx+ QJxxx+ JTxxx+"},
    {UNN, E, P2 | P4, 0, nullptr, "AKxx"},
    {UNN, E, P2 | P5, 0, nullptr, "AKxxx+"},
    {UNN, X, P4, P3, nullptr, "AQT9+"},
    {PDN, E, P1, 0, nullptr, "xxx JT xx"},
    {PDN, E, P2, 0, nullptr, "AK"},
    {PDN, E, P3, 0, nullptr, "Hxx"},
    {BON, E, P1, 0, nullptr, "xxx"},
    {BON, E, P3, 0, nullptr, "Hxx"},
    {BON, E, P4, 0, nullptr, "xxxx Hxxx+"},
    {OPN, E, P1, 0, nullptr, "KQJT+ KQJ9+ KQT9+ QJT9+ QJT8+ QJ98+ KQJx+ KQTx+ QJTx+ QJ9x+ AKQJ+ AKQT+"},
    {OPN, E, P2, 0, nullptr, "AT98+ AT97+ KT98+ KT97+ QT98+ QT97+ AT9x+ KT9x+ QT9x+ AKQx+"},
    {OPN, E, P3, 0, nullptr, "KJT9+ KJT8+ AJT9+ AJT8+ AJTx+ KJTx+"},
    {LAN, E, P2, 0, nullptr, "AT9x+ KT9x+ QT9x+ AT9 KT9 QT9"},
    {LAN, E, P3, 0, nullptr, "AJTx+ KJTx+ AJT KJT"},
};

// An LC group has room for one length pattern, so the four-card words go with "Hxxx" and the words
// of five or more with "Hxxxx+"; they cannot be merged. Two-card holdings such as "KQ" are listed
// at P1, while the longer "KQx+" stands at P2.
const sLeadRuleGroup kRusinowSuit[] = {
    {UNS, E, P1, 0, nullptr, "AK KQ QJ JT T9"},
    {UNS, E, P2, 0, nullptr,
     "KQT9+ JT9 JT9x+ KQT KQTx+ QJ9 QJ9x+ JT8 JT8x+ AKQxx+ AKQx AKQ AKxxx+ AKxx AKx KQx+ QJx+ JTxxx+ "
     "T9xxx+ 98xxx+ JTxx T9xx 98xx JTx T9x 98x"},
    {UNS, E, P3, 0, nullptr, "KJTx+ QT9x+ KT9x+ KJT QT9 KT9"},
    {UNS, X, P1, P2, nullptr, "9xxxx+ 9xxx 9xx"},
    {UNS, X, P2, P3, nullptr, "AQJ+ AJT+ AT9+ A98 K98"},
    {UNS, LC, P2, 0, "Hxxx", "A98x K98x"},
    {UNS, LC, P2, 0, "Hxxxx+", "A98xx+ K98xx+"},
    {PDS, E, P2, 0, nullptr, "AKQ+ AKx+"},
    {BOS, E, P2, 0, nullptr, "AKQ+ AKx+"},
    {LAS, E, P1, 0, nullptr, "KQ"},
    {LAS, E, P2, 0, nullptr, "AKQ+ AKx+"},
};

// The exact groups use only P1 and P3. In "JT9" P1 is the jack, with no held card above it; in
// "KJTx+" P3 is the ten, with the king and jack above it. "AQJ+" goes from P3 to P2, which is the
// queen.
const sLeadRuleGroup kZeroOrTwoHigherSuit[] = {
    {UNS, E, P1, 0, nullptr, "JT9 JT9x+ QJ9 QJ9x+ JT8 JT8x+ QJ JT T9 QJx+ JTxxx+ T9xxx+ JTxx T9xx JTx T9x"},
    {UNS, E, P3, 0, nullptr, "KJTx+ QT9x+ KT9x+ KJT QT9 KT9 K98"},
    {UNS, X, P2, P3, nullptr, "AJT+ AT9+ A98"},
    {UNS, X, P3, P2, nullptr, "AQJ+"},
    {UNS, X, P4, P3, nullptr, "KQT9+"},
    {UNS, LC, P2, 0, "Hxxx", "A98x K98x"},
    {UNS, LC, P2, 0, "Hxxxx+", "A98xx+ K98xx+"},
};

// The group for "AKQT+" gives two positions and one replacement: P3 and P4 are the queen and ten,
// and P2 is the king. For "AKQT+" the same change is repeated under OPN, because a group applies
// to just one table.
const sLeadRuleGroup kZeroOrTwoHigherNT[] = {
    {UNN, E, P1, 0, nullptr,
     "KQJ QJT JT9 KQJx+ QJTx+ JT9x+ T98+ KQTx+ QJ9x+ JT8x+ T97x+ JTxxx+ JTxx KQT QJ9 JT8 T97 JTx JT"},
    {UNN, E, P2, 0, nullptr, "AQJT+ AQJ9+ AQJx+"},
    {UNN, E, P3, 0, nullptr, "AJT9+ AT9xx+ KT9xx+ AJTx+ KJTx+ AT9x KT9x QT9x+ AJT KJT AT9 KT9 QT9"},
    {UNN, X, P2, P1, nullptr, "T9xxx+ T9xx QJxxx+ QJxx T9x QJx"},
    {UNN, X, P2, P3, nullptr, "A98 K98 ATx KTx QTx AJx KJx"},
    {UNN, X, P3 | P4, P2, nullptr, "AKQT+ AKJT+ AKJ9+"},
    {UNN, X, P3, P2, nullptr, "AQJ"},
    {UNN, X, P4, P3, nullptr, "KQT9+ AKT9+ AQT9+"},
    {UNN, LC, P2, 0, "Hxxx", "A98x K98x"},
    {UNN, LC, P2, 0, "Hxxxx+", "A98xx+ K98xx+"},
    {PDN, E, P1, 0, nullptr, "JT"},
    {OPN, E, P1, 0, nullptr, "KQJT+ KQJ9+ QJT9+ QJT8+ QJ98+ KQJx+ KQTx+ QJTx+ QJ9x+"},
    {OPN, E, P3, 0, nullptr,
     "KJT9+ KJT8+ AJT9+ AJT8+ AT98+ AT97+ KT98+ KT97+ QT98+ QT97+ AJTx+ KJTx+ AT9x+ KT9x+ QT9x+"},
    {OPN, X, P3 | P4, P2, nullptr, "AKQT+"},
    {OPN, X, P4, P3, nullptr, "KQT9+"},
    {LAN, E, P3, 0, nullptr, "AJTx+ KJTx+ AT9x+ KT9x+ QT9x+ AJT KJT AT9 KT9 QT9"},
};

// All the patterns have exactly three cards, which makes P2 the middle one: the eight of "98x". A
// trailing "+" would break that.
const sLeadRuleGroup kMUDSuit[] = {
    {UNS, E, P2, 0, nullptr, "98x 9xx xxx"},
    {PDS, E, P2, 0, nullptr, "xxx"},
    {BOS, E, P2, 0, nullptr, "xxx"},
};

// Has the same patterns and positions as kMUDSuit and differs only in the table numbers.
const sLeadRuleGroup kMUDNT[] = {
    {UNN, E, P2, 0, nullptr, "98x 9xx xxx"},
    {PDN, E, P2, 0, nullptr, "xxx"},
    {BON, E, P2, 0, nullptr, "xxx"},
};

// The length leads against a suit share one list of patterns, each convention its own rules.
const char* const kSuitLong5 = "AKxxx+ JTxxx+ T9xxx+ 98xxx+ Txxxx+ 9xxxx+ xxxxx+";
// Every word here has four cards and no "+", while those in kSuitLong5 have five or more, so the
// two lists never cover the same length. Both kThirdFifthSuit and kFourthBestSuit read these
// strings, and an edit reaches both.
const char* const kSuitLong4 = "AKxx JTxx T9xx 98xx A98x K98x Txxx 9xxx xxxx";

// The first two groups differ in P3. In "AKQxx+", "A98xx+" and "K98xx+" the third card is the
// queen or the eight and P3 stays out of the value; in the words of kSuitLong5 the third card is a
// small one and P3 is included.
const sLeadRuleGroup kThirdFifthSuit[] = {
    {UNS, X, P4, P5, nullptr, "AKQxx+ A98xx+ K98xx+"},
    {UNS, X, P3 | P4, P5, nullptr, kSuitLong5},
    {UNS, X, P4, P3, nullptr, kSuitLong4},
    {UNS, X, P2 | P4, P3, nullptr, "Axxx+"},
    {UNS, E, P5, 0, nullptr, "Hxxxx+ HHxxx+"},
    {UNS, E, P3, 0, nullptr, "Hxxx HHxx"},
    {PDS, X, P4, P3, nullptr, "xxxx"},
    {PDS, X, P3 | P4, P5, nullptr, "xxxxx+"},
    {BOS, X, P4, P3, nullptr, "xxxx"},
    {BOS, X, P3 | P4, P5, nullptr, "xxxxx+"},
};

// Matches kThirdFifthSuit group by group, with the same patterns and the wanted and unwanted
// positions exchanged: four small cards go from P3 to P4 here and from P4 to P3 there. "Hxxxx+"
// and "Hxxx" stay in separate groups although both give P4, which keeps the two lists in step.
const sLeadRuleGroup kFourthBestSuit[] = {
    {UNS, X, P5, P4, nullptr, "AKQxx+ A98xx+ K98xx+"},
    {UNS, X, P3 | P5, P4, nullptr, kSuitLong5},
    {UNS, X, P3, P4, nullptr, kSuitLong4},
    {UNS, X, P2 | P3, P4, nullptr, "Axxx+"},
    {UNS, E, P4, 0, nullptr, "Hxxxx+ HHxxx+"},
    {UNS, E, P4, 0, nullptr, "Hxxx HHxx"},
    {PDS, X, P3, P4, nullptr, "xxxx"},
    {PDS, X, P3 | P5, P4, nullptr, "xxxxx+"},
    {BOS, X, P3, P4, nullptr, "xxxx"},
    {BOS, X, P3 | P5, P4, nullptr, "xxxxx+"},
};

// Against notrump the three length-lead conventions share one list of patterns.
const char* const kNTLong5Spots = "AT9xx+ KT9xx+ A98xx+ K98xx+";
// The third card of each word is a small one, unlike the nine or eight in kNTLong5Spots. The
// groups that use this list therefore include P3 in their value, so moving a word between the two
// lists changes its rule.
const char* const kNTLong5 = "T9xxx+ 98xxx+ Txxxx+ 9xxxx+ AKxxx+ KQxxx+ QJxxx+ JTxxx+ xxxxx+";
// Some of these words have two positions in kJournalistNT, such as P1 | P4 for "KQxx". The groups
// that use this list name only P3 or P4, not the P1 of the honour.
const char* const kNTLong4 = "A98x K98x T9xx 98xx Txxx 9xxx AKxx KQxx QJxx JTxx xxxx";

// Five cards or more go to P5 and four cards to P3, so the four-card words need their own groups.
const sLeadRuleGroup kThirdFifthNT[] = {
    {UNN, X, P4, P5, nullptr, kNTLong5Spots}, {UNN, X, P3 | P4, P5, nullptr, kNTLong5},
    {UNN, X, P4, P3, nullptr, kNTLong4},      {UNN, E, P5, 0, nullptr, "Hxxxx+ HHxxx+ HHHxx+"},
    {UNN, E, P3, 0, nullptr, "Hxxx HHxx"},    {BON, X, P4, P3, nullptr, "xxxx"},
    {BON, E, P3, 0, nullptr, "Hxxx+"},
};

// P4 is the target for both lengths; only the position given up differs, P5 or P3 | P5 for the
// long words and P3 for the four-card ones.
const sLeadRuleGroup kFourthBestNT[] = {
    {UNN, X, P5, P4, nullptr, kNTLong5Spots}, {UNN, X, P3 | P5, P4, nullptr, kNTLong5},
    {UNN, X, P3, P4, nullptr, kNTLong4},      {UNN, E, P4, 0, nullptr, "Hxxxx+ HHxxx+ HHHxx+"},
    {UNN, E, P4, 0, nullptr, "Hxxx HHxx"},    {BON, X, P3, P4, nullptr, "xxxx"},
    {BON, E, P4, 0, nullptr, "Hxxx+"},
};

// Combines the other two lists: its groups for five or more cards equal those of kThirdFifthNT,
// and its four-card and BON groups equal those of kFourthBestNT. The last of five cards is P5 and
// the last of four is P4.
const sLeadRuleGroup kLowestNT[] = {
    {UNN, X, P4, P5, nullptr, kNTLong5Spots}, {UNN, X, P3 | P4, P5, nullptr, kNTLong5},
    {UNN, X, P3, P4, nullptr, kNTLong4},      {UNN, E, P5, 0, nullptr, "Hxxxx+ HHxxx+ HHHxx+"},
    {UNN, E, P4, 0, nullptr, "Hxxx HHxx"},    {BON, X, P3, P4, nullptr, "xxxx"},
    {BON, E, P4, 0, nullptr, "Hxxx+"},
};

}  // namespace

// Only these lists are visible outside; the arrays they wrap are in the unnamed namespace.
const sLeadRuleList kJournalistLeadsVsSuit = listOf(kJournalistSuit);
const sLeadRuleList kJournalistLeadsVsNT = listOf(kJournalistNT);
const sLeadRuleList kRusinowLeadsVsSuit = listOf(kRusinowSuit);
const sLeadRuleList kZeroOrTwoHigherLeadsVsSuit = listOf(kZeroOrTwoHigherSuit);
const sLeadRuleList kZeroOrTwoHigherLeadsVsNT = listOf(kZeroOrTwoHigherNT);
const sLeadRuleList kMUDLeadsVsSuit = listOf(kMUDSuit);
const sLeadRuleList kMUDLeadsVsNT = listOf(kMUDNT);
const sLeadRuleList kThirdFifthLeadsVsSuit = listOf(kThirdFifthSuit);
const sLeadRuleList kFourthBestLeadsVsSuit = listOf(kFourthBestSuit);
const sLeadRuleList kThirdFifthLeadsVsNT = listOf(kThirdFifthNT);
const sLeadRuleList kFourthBestLeadsVsNT = listOf(kFourthBestNT);
const sLeadRuleList kLowestLeadsVsNT = listOf(kLowestNT);

// Counts words rather than groups, adding one wherever a word begins. kMUDLeadsVsSuit has three
// groups but gives 3 + 1 + 1 = 5. A pattern that appears in several groups is counted each time.
int LeadRuleCount(const sLeadRuleList& list) {
  int count = 0;
  for (int g = 0; g < list.m_count; ++g) {
    // Starts afresh for each group. Otherwise the first word of a group would be taken as a
    // continuation of the last word of the group before and would not be counted.
    bool inWord = false;
    for (const char* p = list.m_groups[g].m_patterns; *p != '\0'; ++p) {
      // Only a space separates words. Repeated or trailing spaces add nothing, and an empty string
      // counts as no rules.
      if (*p != ' ' && !inWord) ++count;
      inWord = *p != ' ';
    }
  }
  return count;
}
