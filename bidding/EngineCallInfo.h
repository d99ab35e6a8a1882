#pragma once
// The per-call records of the engine: what a call shows (the alternatives and excluded hands of
// CMeaningAlternatives) and the properties of the call that the flowcharts and the display read.
// Every interpretation chart returns a CEngineCallInfo by value; the table keeps one per call.

#include <string>

#include "bidding/MeaningAlternatives.h"
#include "core/Types.h"

struct sBiddingConventions;

class CCallInterpretation : public CMeaningAlternatives {
 public:
  bool m_Forcing = false;
  bool m_GameForcing = false;
  TCall m_Call = PASS;
  int m_EngineCode = 0;  // the chart's code for the meaning of the call, 0..249
};

class CEngineCallInfo : public CCallInterpretation {
 public:
  int m_Description = 0;  // text id 2759 + code, 0 "Natural"
  bool m_Alert = false;
  int m_Announcement = 0;  // 0 none, 1 notrump range, other codes text id 9060 + code

  // The record becomes the only alternative; the excluded hands stay.
  CEngineCallInfo& mSetMeaning(const CMeaning& m) {
    mSetOnly(m);
    return *this;
  }
  // Narrows by a default record: at least one alternative, point ranges coupled, empty ranges
  // counted as conflicts.
  void mNormalize() { mAnd(DefaultMeaning()); }
};

// Description codes and announcement codes of the engine.
constexpr int kDescriptionCount = 287;
constexpr int kDescriptionTextBase = 2759;
constexpr int kAnnouncementTextBase = 9060;
constexpr int kDescriptionExternallyExplained = 197;
constexpr int kAnnouncementNotrumpRange = 1;
constexpr int kEngineCodePenaltyDouble = 25;

// The explanation shown with a call ("Natural", "Weak", ...); empty for an unknown code.
std::string DescriptionText(int description);
// The announcement shown after a call; code 1 announces the partnership's 1NT opening range
// ("15-17") from its conventions. Empty for code 0 or an unknown code.
std::string AnnouncementText(int announcement, const sBiddingConventions& conventions);
