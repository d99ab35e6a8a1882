#pragma once
// The rule lists of the named lead conventions (LeadConventionRules.cpp). A convention is played
// when every rule of its list holds on the chosen-lead tables; its turn-on applies every rule.

#include "profile/ChosenLeadTables.h"

enum class eLeadRuleKind : int {
  kExact,       // the entry must equal the value; the turn-on sets it
  kExclude,     // the entry must hold none of the value's positions; the turn-on swaps them for the
                // replacement position, keeping every other bit
  kLengthCard,  // kExclude of the second highest, whose replacement is the length card that the
                // honour-count pattern m_lengthPattern of the same table holds
};

// A group of rules of one kind and value on several patterns of one table.
struct sLeadRuleGroup {
  int m_table;  // eChosenLeadTable
  eLeadRuleKind m_kind;
  int m_value;                  // exact: the card choice; exclusion: the excluded positions
  int m_replacement;            // exclusion: the position put in their place
  const char* m_lengthPattern;  // length-card rules: "Hxxxx+" or "Hxxx"
  const char* m_patterns;       // key-pattern labels, separated by blanks
};

struct sLeadRuleList {
  const sLeadRuleGroup* m_groups;
  int m_count;
};

extern const sLeadRuleList kJournalistLeadsVsSuit;
extern const sLeadRuleList kJournalistLeadsVsNT;
extern const sLeadRuleList kRusinowLeadsVsSuit;
extern const sLeadRuleList kZeroOrTwoHigherLeadsVsSuit;
extern const sLeadRuleList kZeroOrTwoHigherLeadsVsNT;
extern const sLeadRuleList kMUDLeadsVsSuit;
extern const sLeadRuleList kMUDLeadsVsNT;
extern const sLeadRuleList kThirdFifthLeadsVsSuit;
extern const sLeadRuleList kFourthBestLeadsVsSuit;
extern const sLeadRuleList kThirdFifthLeadsVsNT;
extern const sLeadRuleList kFourthBestLeadsVsNT;
extern const sLeadRuleList kLowestLeadsVsNT;

// The number of rules of a list (one per pattern named).
int LeadRuleCount(const sLeadRuleList& list);
