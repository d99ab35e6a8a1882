/*
 * Turns the engine's numeric codes into display text by adding each code to a string-table base,
 * except the notrump range, which is built from the conventions.
 */
#include "bidding/EngineCallInfo.h"

#include "core/StringTable.h"
#include "profile/BiddingConventions.h"

std::string DescriptionText(int description) {
  // The upper bound is exclusive: 286 is the last code with a text.
  if (description < 0 || description >= kDescriptionCount) return std::string();
  return LoadResourceString(static_cast<unsigned>(kDescriptionTextBase + description));
}

std::string AnnouncementText(int announcement, const sBiddingConventions& conventions) {
  if (announcement <= 0) return std::string();
  if (announcement == kAnnouncementNotrumpRange)
    return std::to_string(conventions.mOneNTMinHCP()) + "-" + std::to_string(conventions.mOneNTMaxHCP());
  return LoadResourceString(static_cast<unsigned>(kAnnouncementTextBase + announcement));
}
