#pragma once
// A whole pair profile as the three sections of its file (bidding conventions, rest of profile,
// new signals), written to and read from a text stream. Opening and naming files is the
// application's business; it calls these with its file streams.

#include <iosfwd>

struct sPairProfile;

// Ids of the texts the application shows for a load (its string table).
constexpr int kProfileSectionsRead = 0;
constexpr int kProfileReadError = 7809;     // "Error reading profile from file!"
constexpr int kNewSignalsReadError = 9357;  // "Error reading new signals!" (the load goes on)
constexpr int kProfileNotValid = 2543;      // "Error loading pair profile %s, profile is not valid!"

struct sProfileSectionsResult {
  int m_status = kProfileSectionsRead;           // kProfileSectionsRead, kProfileReadError or kProfileNotValid
  bool m_conventionsReplacedByDefaults = false;  // the conventions section held a refused line
  bool m_newSignalsUnreadable = false;           // new signals kept from the old-style choices
};

// The conventions section, an empty line, the rest-of-profile section, two empty lines and the
// new-signals section between its markers.
void WritePairProfileSections(std::ostream& out, const sPairProfile& profile);

// Reads the three sections as they were written: the conventions, the rest of the profile, whose
// old-style choices are converted into new signal choices, then the new-signals section when the
// stream has one (its choices replace the converted ones), and last the validity test. The test
// settings (random calls, special flag and code, trace) of the loaded profile start at 0.
// `profile` changes only when the status is kProfileSectionsRead; no exception escapes.
sProfileSectionsResult ReadPairProfileSections(std::istream& in, sPairProfile& profile);
