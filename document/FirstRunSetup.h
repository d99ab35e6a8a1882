#pragma once
// The first start of the program on a machine: the import of an older version's settings, or a
// short questionnaire (bidding system, convention level, speed, signals, weak twos, 1NT range,
// Multi) from which one of the shipped convention cards is picked, adjusted, saved as the user's
// "Custom ..." card and given to both partnerships. This is the driver: which question follows
// which answer, which card each path loads and which conventions it sets. The question pages are
// windows of their own, reached through CFirstRunPages.

#include <functional>
#include <string>
#include <vector>

class CSettingsStore;
struct sGameData;
struct sPairProfile;

// The questionnaire's pages. Each returns the 0-based index of the option chosen, or -2 when the
// user closed the wizard.
class CFirstRunPages {
 public:
  virtual ~CFirstRunPages() = default;
  // The offer to import the settings of the older version `version` (answer 0: import).
  virtual int mOfferImport(int version) = 0;
  // Page 4 .. 17. `startOption` is the option the page starts on; `backFromMulti` tells the Acol
  // two-level page (16) that the user came back from the Multi page.
  virtual int mShowPage(int page, int startOption, bool backFromMulti) = 0;
};

struct sFirstRunSetup {
  sGameData& m_GameData;
  sPairProfile& m_WorkProfile;
  std::string& m_WorkProfileName;
  CFirstRunPages* m_Pages = nullptr;  // none: the wizard counts as closed
  // An older installed version (0: none) and its import.
  std::function<int()> m_FindOlderVersion;
  std::function<void(int version)> m_ImportOlderVersion;
};

// Runs the setup; returns the page it ended on: 4 after an import, 8 (the summary) or 9 after a
// finished questionnaire, -1 after the user closed it.
int RunFirstRunSetup(sFirstRunSetup setup);

// The machine's first-run marker "Old Prefs Transferred": true on the first run of the program on
// this machine. The marker is written at once, before the setup runs, so that a setup that does
// not end does not come back at the next start.
bool TakeFirstRunMarker(CSettingsStore& machine);

// Every shipped profile name the setup may load (the program's default profiles must hold them).
std::vector<std::string> FirstRunProfileNames();
