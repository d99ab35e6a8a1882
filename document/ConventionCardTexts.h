#pragma once
// The texts of the Convention Card dialog: a card's bidding system, riskiness and 1NT range,
// the thinking time of a skill level, and the nine one-paragraph summaries of the card's
// conventions. Plain functions of the profile.

#include <array>
#include <string>

struct sPairProfile;
struct sBiddingConventions;

std::string BiddingSystemText(int system);
// Riskiness -2 .. 2; anything else is shown as "Average".
std::string RiskinessText(int riskiness);
std::string OneNTRangeText(int value);
// Skill level 1 .. 41 (level + 1): its number with a blank in front below 10, and the longest
// thinking time it allows (3 s a level).
std::string SkillNumberText(int skill);
std::string ThinkingTimeText(int skill);

enum eCardSummary {
  kSummaryOneNotrump,
  kSummaryMinors,
  kSummaryMajors,
  kSummaryHighLevel,
  kSummaryTwoThreeNotrump,
  kSummarySlam,
  kSummaryOther,
  kSummaryOvercallResponses,
  kSummaryPrecision,
  kCardSummaryCount
};
std::array<std::string, kCardSummaryCount> ConventionCardSummaries(const sBiddingConventions& c);
