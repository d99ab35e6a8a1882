// Conversion of the old-style lead and signal choices into the new signal choices. The old form
// gives, per old pattern name, the position of the card led and fourteen general options; the
// new form is what the card play reads. The result depends on the old choices alone.

#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "profile/ChosenLeadTables.h"
#include "profile/LeadAndSignalTables.h"
#include "profile/OldSignalRules.h"
#include "profile/PairProfile.h"

namespace {

// Rule texts are parsed once into sParsedRule records. For each record, convertLeads picks the
// notrump or suit side, evaluate turns the old position into a card mask, and the mask goes into
// the chosen-lead entry. Then convertGeneral maps the general options to flags and parameters, and
// setFixedValues writes the values that depend on no old choice. The public method runs these
// steps on a copy and transfers the result last.
constexpr const char* kOperation = "sPairProfile::mSetNewSignalsBasedOnOldSignals()";

enum class eOrdKind { kFixed, kL4, kL5, kItem };
// m_fixed counts for kFixed and m_item for kItem; L4 and L5 carry no value here because they
// differ by side and are looked up during evaluation.
struct sOrd {
  eOrdKind m_kind = eOrdKind::kFixed;
  int m_fixed = 0;
  int m_item = -1;
};

enum class eBase { kSame, kSameNext, kOrd, kSpots98, kSpots9 };

// One rule text in parsed form. m_item serves kSame and kSameNext, m_ord serves kOrd, and evaluate
// looks at the exception for the two kSame bases alone. m_pattern points into the rule table and
// is not owned.
struct sParsedRule {
  int m_table = 0;
  const char* m_pattern = nullptr;
  eBase m_base = eBase::kOrd;
  int m_item = -1;
  sOrd m_ord;
  bool m_hasException = false;
  int m_exceptionPosition = 0;
  bool m_exceptionFromPositionUp = false;  // p >= N rather than p == N
  sOrd m_exception;
  bool m_hasPlus = false;
  sOrd m_plus;
};

// A malformed rule text gives std::logic_error, distinct from the std::out_of_range of a bad old
// position.
[[noreturn]] void badRule(const char* rule) { throw std::logic_error(std::string("old lead rule: ") + rule); }

// The two sides have separate name lists, so an index found for one must not be used on the other.
int findItem(bool notrump, const std::string& name, const char* rule) {
  if (notrump) {
    for (int i = 0; i < 31; ++i)
      if (name == kOldLeadPatternNames31[i]) return i;
  } else {
    for (int i = 0; i < 30; ++i)
      if (name == kOldLeadPatternNames30[i]) return i;
  }
  badRule(rule);
}

// Ordinals joined by '+' are merged into one mask: "1st+3rd" gives 4096 + 1024 = 5120.
sOrd parseOrd(const std::string& text, bool notrump, const char* rule) {
  sOrd ord;
  if (text == "L4") {
    ord.m_kind = eOrdKind::kL4;
  } else if (text == "L5") {
    ord.m_kind = eOrdKind::kL5;
  } else if (!text.empty() && text[0] == '=') {
    ord.m_kind = eOrdKind::kItem;
    ord.m_item = findItem(notrump, text.substr(1), rule);
  } else {
    // 1st, 2nd, ... joined by '+'
    std::size_t start = 0;
    while (start < text.size()) {
      std::size_t end = text.find('+', start);
      if (end == std::string::npos) end = text.size();
      const std::string part = text.substr(start, end - start);
      // The length and the leading digit are what is checked here; the suffix letters are not
      // compared.
      if (part.size() != 3 || part[0] < '1' || part[0] > '5') badRule(rule);
      ord.m_fixed |= 4096 >> (part[0] - '1');
      start = end + 1;
    }
    // Empty text skips the loop and ends here with no card chosen.
    if (ord.m_fixed == 0) badRule(rule);
  }
  return ord;
}

// The first word is the base, the rest are modifiers. For example, "=xxx p2=L4 plus 1st" takes the
// card at the position chosen for xxx, but L4 when that position is 2, and adds the top card:
// position 2 with L4 at 512 gives 512 + 4096 = 4608.
sParsedRule parse(const sOldLeadRule& source) {
  sParsedRule r;
  r.m_table = source.m_table;
  r.m_pattern = source.m_pattern;
  const bool notrump = ChosenLeadTableIsNotrump(source.m_table);
  std::vector<std::string> words;
  for (const char* p = source.m_rule; *p != '\0';) {
    while (*p == ' ') ++p;
    const char* end = p;
    while (*end != '\0' && *end != ' ') ++end;
    if (end != p) words.emplace_back(p, end);
    p = end;
  }
  if (words.empty()) badRule(source.m_rule);
  const std::string& base = words[0];
  if (base == "@98") {
    r.m_base = eBase::kSpots98;
  } else if (base == "@9") {
    r.m_base = eBase::kSpots9;
  } else if (base[0] == '=') {
    std::string item = base.substr(1);
    r.m_base = eBase::kSame;
    // The "+1" must come off before findItem, which matches whole names.
    if (item.size() > 2 && item.compare(item.size() - 2, 2, "+1") == 0) {
      item.resize(item.size() - 2);
      r.m_base = eBase::kSameNext;
    }
    r.m_item = findItem(notrump, item, source.m_rule);
  } else {
    r.m_base = eBase::kOrd;
    r.m_ord = parseOrd(base, notrump, source.m_rule);
  }
  for (std::size_t w = 1; w < words.size(); ++w) {
    const std::string& word = words[w];
    // "plus" consumes the following word as well; as the last word it falls through to badRule.
    if (word == "plus" && w + 1 < words.size()) {
      r.m_hasPlus = true;
      r.m_plus = parseOrd(words[++w], notrump, source.m_rule);
    } else if (word.size() >= 4 && word[0] == 'p' && (word[2] == '>' || word[2] == '=')) {
      r.m_hasException = true;
      // The position is a single digit. In "p1==xxx" the first '=' is the comparison and "=xxx" is
      // the replacement, hence the substr(3) below.
      r.m_exceptionPosition = word[1] - '0';
      r.m_exceptionFromPositionUp = word[2] == '>';
      r.m_exception = parseOrd(word.substr(3), notrump, source.m_rule);
    } else {
      badRule(source.m_rule);
    }
  }
  return r;
}

const std::vector<sParsedRule>& parsedRules() {
  static const std::vector<sParsedRule> rules = [] {
    std::vector<sParsedRule> all;
    for (int i = 0; i < kOldLeadRuleCount; ++i) all.push_back(parse(kOldLeadRules[i]));
    return all;
  }();
  return rules;
}

// The old choices of one side with its low-card ordinals.
struct sSide {
  const sPairProfile& m_profile;
  bool m_notrump;
  int m_l4;
  int m_l5;

  int item(int i) const {
    return m_notrump ? m_profile.m_aOldLeadsAgainstNotrump[i] : m_profile.m_aOldLeadsAgainstSuit[i];
  }
  int itemNamed(const char* name) const { return item(findItem(m_notrump, name, name)); }
  int ord(const sOrd& o) const {
    switch (o.m_kind) {
      case eOrdKind::kFixed:
        return o.m_fixed;
      case eOrdKind::kL4:
        return m_l4;
      case eOrdKind::kL5:
        return m_l5;
      case eOrdKind::kItem:
        return sPairProfile::mConvertHoldingIndexToOrdinalBitmap(item(o.m_item));
    }
    return 0;
  }
};

// Throws std::out_of_range for a position outside 0 to 12, which is how an unusable old choice
// stops the conversion.
int bitOf(int position) { return sPairProfile::mConvertHoldingIndexToOrdinalBitmap(position); }

// 98xx(x+): the nine led gives the top card and the length card, the low card the length card;
// any other position the card of xxxx(x) when xxx was led second, else that card plus the length card.
int spots98(const sSide& s, bool fiveCards) {
  const int low = fiveCards ? s.m_l5 : s.m_l4;
  const int p = s.itemNamed("98x");
  if (p == 0) return 4096 | low;
  if (p == 2) return low;
  if (s.itemNamed("xxx") == 1) return bitOf(s.itemNamed(fiveCards ? "xxxxx" : "xxxx"));
  // Position 1 with the length card at 1024 gives 2048 + 1024 = 3072.
  return bitOf(p) | low;
}

// 9xxx(x+): when 9xx and xxx agree on the top or the second card, the card of xxxx(x); otherwise the
// card of 9xx, with the length card in place of its low card.
int spots9(const sSide& s, bool fiveCards) {
  const int low = fiveCards ? s.m_l5 : s.m_l4;
  const int nine = s.itemNamed("9xx");
  const int small = s.itemNamed("xxx");
  // This test precedes the others: with 9xx and xxx both at 0, the result follows xxxx(x) and not
  // the top card.
  if ((nine == 0 && small == 0) || (nine == 1 && small == 1)) return bitOf(s.itemNamed(fiveCards ? "xxxxx" : "xxxx"));
  if (nine == 2) return low;
  return bitOf(nine);
}

// The pattern label must exist in its table, since its index is used unchecked for the minimum
// length; convertLeads verifies that before calling.
int evaluate(const sParsedRule& r, const sSide& s) {
  int value = 0;
  const bool fiveCards =
      ChosenLeadKeyPattern(r.m_table, FindChosenLeadPatternByLabel(r.m_table, r.m_pattern)).minLength >= 5;
  switch (r.m_base) {
    case eBase::kSpots98:
      value = spots98(s, fiveCards);
      break;
    case eBase::kSpots9:
      value = spots9(s, fiveCards);
      break;
    case eBase::kOrd:
      value = s.ord(r.m_ord);
      break;
    case eBase::kSame:
    case eBase::kSameNext: {
      const int p = s.item(r.m_item);
      // The exception compares the raw position, before kSameNext adds one. Without an exception,
      // p = 1 gives 2048 for kSame and 1024 for kSameNext.
      const bool replaced =
          r.m_hasException && (r.m_exceptionFromPositionUp ? p >= r.m_exceptionPosition : p == r.m_exceptionPosition);
      if (replaced)
        value = s.ord(r.m_exception);
      else
        value = bitOf(r.m_base == eBase::kSame ? p : p + 1);
      break;
    }
  }
  // Applies after an exception too; a card already in the mask changes nothing.
  if (r.m_hasPlus) value |= s.ord(r.m_plus);
  return value;
}

void convertLeads(sPairProfile& target, const sPairProfile& source) {
  const int againstNT = source.m_aOldSignalChoices[GENERAL_AGAINST_NT];
  const int againstSuit = source.m_aOldSignalChoices[GENERAL_AGAINST_SUIT];
  // L4, then L5. Style 0 gives third and fifth (1024, 256), style 1 fourth for both (512, 512),
  // and other values fourth and fifth (512, 256).
  const sSide notrump{source, true, againstNT == 0 ? 1024 : 512, againstNT == 1 ? 512 : 256};
  // Against suits there are two outcomes: 0 gives 1024 and 256, anything else 512 and 512.
  const sSide suit{source, false, againstSuit == 0 ? 1024 : 512, againstSuit == 0 ? 256 : 512};
  for (const sParsedRule& r : parsedRules()) {
    const int index = FindChosenLeadPatternByLabel(r.m_table, r.m_pattern);
    if (index < 0) throw std::out_of_range(kOperation);
    ChosenLeadEntry(target, r.m_table, index) = evaluate(r, ChosenLeadTableIsNotrump(r.m_table) ? notrump : suit);
  }
}

// Uses value as an index into results; a negative value or one past the end gives otherwise.
// pick(1, {4, 0}, 1) returns 0.
int pick(int value, std::initializer_list<int> results, int otherwise) {
  int i = 0;
  for (int r : results) {
    if (value == i) return r;
    ++i;
  }
  return otherwise;
}

void convertGeneral(sPairProfile& t, const CFixedLenVec<int, kOldSignalChoicesCount>& g) {
  sSignalParameters& s = t.m_signalParameters;
  t.m_aSpecialOpeningLeads[kSpecialOpeningLeadAgainstNTLowestWhenLowFromFiveOrLonger] =
      !(g[GENERAL_AGAINST_NT] == 0 || g[GENERAL_AGAINST_NT] == 1);

  const int anySignal = g[GENERAL_ANY_PARTNERS_LEAD];
  const int primary = g[GENERAL_PRIMARY_PARTNERS_LEAD];
  const int attitude = g[GENERAL_ATTITUDE_DISCARD];
  // A nonzero anySignal clears both parameters. Otherwise primary 0 gives 2 here, and the attitude
  // option matters to the next line just for primary 0 or 1.
  s.m_primaryPartnersLead = anySignal != 0 ? 0 : (primary == 0 ? 2 : 1);
  s.m_cardingPartnersLead = anySignal != 0 ? 0 : (primary != 0 && primary != 1) ? 2 : (attitude == 0 ? 0 : 1);
  // Attitude splits option 0 into 1 or 2; options 1 to 3 give 3 to 5, and other values 6.
  if (g[GENERAL_FIRST_DISCARD_RELEVANT] != 0)
    s.m_primaryDiscard = 0;
  else
    s.m_primaryDiscard = pick(g[GENERAL_FIRST_DISCARD_GENERALLY], {attitude == 0 ? 1 : 2, 3, 4, 5}, 6);
  s.m_cardingCountPartnersLead = s.m_cardingCountDiscard = g[GENERAL_COUNT_DISCARD] == 0 ? 0 : 1;
  s.m_trumpParityWhenRuffing = 0;
  s.m_trumpParityWhenLeading = 0;
  s.m_trumpParityToOpponentLead = pick(g[GENERAL_TRUMP_PARITY], {4, 0}, 1);
  s.m_againstNTSignalCountToOpponentLead = s.m_againstSuitSignalCountToOpponentLead =
      g[GENERAL_COUNT_OPPONENTS_LEAD] == 0 ? 0 : 2;
  s.m_smithSignalByLeadersPartner = pick(g[GENERAL_SMITH_LEADERS_PARTNER], {0, 1}, 2);
  s.m_smithSignalByLeader = pick(g[GENERAL_SMITH_BY_LEADER], {0, 1}, 2);
  // The old option is inverted: 0 means deceptive signals are allowed.
  t.m_aGeneralCase[kGeneralCaseAllowDeceptiveSignals] = g[GENERAL_ALLOW_DECEPTIVE_SIGNALS] == 0;
  const int opponent = g[GENERAL_COMPUTER_OPPONENT];
  s.m_weakestSufficientHoldingHeadedByAceForEncouragingDiscard = 4096;
  s.m_weakestSufficientHoldingHeadedByKingForEncouragingDiscard = opponent == 3 ? 8191 : 2048;
  s.m_weakestSufficientHoldingHeadedByQueenForEncouragingDiscard = opponent == 3 ? 8191 : 1024;
  s.m_computerOpponent = pick(opponent, {0, 2, 4, 5, 6, 9, 11}, 8);
}

void setFixedValues(sPairProfile& t) {
  t.m_aSpecialOpeningLeads[kSpecialOpeningLeadAgainstNTSecondFrom10xxxForSwitch] = false;
  t.m_aSpecialOpeningLeads[kSpecialOpeningLeadAgainstNTFourthFromxxxxxWithEntries] = false;
  t.m_aSpecialOpeningLeads[kSpecialOpeningLeadAgainstSuitKingFromAKxAtFiveLevelPlus] = false;
  // Relies on enum order: indexes 0 to 3 are switched on, 4 and 5 off.
  for (int i = 0; i < 6; ++i) t.m_aSpecialLaterLeads[i] = i <= kSpecialLaterLeadTenFromOriginalQJ10PdEncourage;
  for (int i = 0; i < 26; ++i)
    t.m_aThirdHandPlay[i] = i == kThirdHandLowerThanDummyWinnerHighestAmongHonorSequence ||
                            i == kThirdHandLowerThanWinnerHighestAmongHonorSequence;
  for (int i = 0; i < 14; ++i)
    t.m_aSuitPreference[i] = i == kSuitPreferenceWhenPartnerHasShownOut ||
                             i == kSuitPreferenceWhenReturningPdDeducedSingletonLead ||
                             i == kSuitPreferenceClearingSuitAgainstNT;
  for (int i = 0; i < 20; ++i)
    t.m_aDiscarding[i] = i == kDiscardingHighestEqualSpotCardToSignal || i == kDiscardingHighestFromFourHonorSequence;
  // The deceptive-signals flag was set from the old choices by convertGeneral and must survive
  // this loop.
  for (int i = 0; i < 9; ++i)
    if (i != kGeneralCaseAllowDeceptiveSignals) t.m_aGeneralCase[i] = false;
  t.m_signalParameters.m_secondHandPlayFromTouchingHonors = 0;
  t.m_signalParameters.m_secondHandRequireHonorFromTouchingHonors = 0;
  t.m_signalParameters.m_thirdHandPdSpotAgainstNTDummyMaximumRankForCountSignal = 0;
}

}  // namespace

void sPairProfile::mSetNewSignalsBasedOnOldSignals() {
  // Work on a scratch copy so that a failure part-way leaves the profile as it was.
  sPairProfile scratch(*this);
  convertLeads(scratch, *this);
  convertGeneral(scratch, m_aOldSignalChoices);
  setFixedValues(scratch);
  CopyNewSignalChoices(*this, scratch);
}
