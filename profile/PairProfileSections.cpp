#include "profile/PairProfileSections.h"

#include <istream>
#include <iterator>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "profile/PairProfile.h"

void WritePairProfileSections(std::ostream& out, const sPairProfile& profile) {
  WriteBiddingConventions(out, profile.m_biddingConventions);
  out << kProfileLineEnd;
  profile.mWriteRestOfProfile(out);
  out << kProfileLineEnd << kProfileLineEnd;
  out << "#START_NEW_SIGNALS" << kProfileLineEnd;
  profile.mWriteNewSignals(out);
  out << "#END_NEW_SIGNALS" << kProfileLineEnd;
}

sProfileSectionsResult ReadPairProfileSections(std::istream& in, sPairProfile& profile) {
  sProfileSectionsResult result;
  try {
    // A failed load must leave the caller's profile as it was: everything goes into a copy.
    sPairProfile loaded(profile);
    loaded.m_randomCalls = false;
    loaded.m_specialFlag = false;
    loaded.m_specialCode = 0;
    loaded.m_trace = false;

    // The sections are found by their markers, each from the start of the text, as the loader
    // of a file finds them: a damaged conventions section cannot hide the sections after it.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::istringstream conventionsText(text);
    std::istringstream rest(text);

    sBiddingConventions conventions;
    ReadBiddingConventions(conventionsText, conventions);
    if (conventions.m_status != kConventionsConsistent) {
      result.m_conventionsReplacedByDefaults = true;
      conventions = sBiddingConventions();
    }
    loaded.m_biddingConventions = conventions;

    if (!loaded.mReadRestOfProfile(rest)) {
      result.m_status = kProfileReadError;
      return result;
    }
    try {
      loaded.mSetNewSignalsBasedOnOldSignals();
    } catch (const std::out_of_range&) {
      // An old-style lead position that names no card: such a profile can never pass the test.
      result.m_status = kProfileNotValid;
      return result;
    }

    std::string line;
    bool marker = false;
    while (std::getline(rest, line)) {
      if (line.find("#START_NEW_SIGNALS") != std::string::npos) {
        marker = true;
        break;
      }
    }
    if (marker && !loaded.mReadNewSignals(rest)) result.m_newSignalsUnreadable = true;

    if (!loaded.mIsValid()) {
      result.m_status = kProfileNotValid;
      return result;
    }
    profile = loaded;
  } catch (...) {
    result.m_status = kProfileReadError;
  }
  return result;
}
