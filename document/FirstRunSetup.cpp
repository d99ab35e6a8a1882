#include "document/FirstRunSetup.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "document/GameData.h"
#include "document/TextOf.h"
#include "document/Utilities.h"
#include "platform/SettingsStore.h"
#include "profile/BiddingConventionTables.h"
#include "profile/BiddingConventions.h"
#include "profile/PairProfile.h"

namespace {

using namespace ConvValue;

const char* const kMarkerKey = "SOFTWARE\\Orvane\\Vivaze Tavik 29";
const char* const kMarkerName = "Old Prefs Transferred";

std::string levelName(int answer) {
  if (answer == 0) return TextOf(9376, "Basic");
  if (answer == 1) return TextOf(9377, "Intermediate");
  return TextOf(9378, "Advanced");
}

std::string systemName(int system) {
  switch (system) {
    case 1:
      return TextOf(9367, "Two Over One");
    case 2:
      return TextOf(9361, "Goren");
    case 3:
      return TextOf(9359, "Acol (Standard English)");
    case 4:
      return TextOf(9363, "Precision");
    case 5:
      return TextOf(9362, "La Majeure Cinqui\xC3\xA8me");
    case 6:
      return TextOf(9360, "Forum D");
    default:
      return std::string();
  }
}

int oneNtRange(int answer) { return answer == 0 ? ONE_NT_12_14 : answer == 1 ? ONE_NT_15_17 : ONE_NT_16_18; }

class CSetupRun {
 public:
  explicit CSetupRun(sFirstRunSetup& s) : m(s) {
    m_Answers[14] = 2;
    m_Answers[17] = -1;
  }

  int mRun() {
    const int older = m.m_FindOlderVersion ? m.m_FindOlderVersion() : 0;
    if (older > 0) {
      const int answer = m.m_Pages ? m.m_Pages->mOfferImport(older) : -2;
      if (answer == 0) {
        if (m.m_ImportOlderVersion) m.m_ImportOlderVersion(older);
        return 4;
      }
      if (answer == -2) {
        m_Answers[0] = -2;
        return mCancel();
      }
    }
    mLoad(TextOf(8151, "Std Am with Strong Two Bids"));
    while (m_Running) {
      const int shown = m_Page;
      if (shown == 12) m_SaycAsked = true;
      const int start = shown == 14 ? (m_Answers[4] == 3 ? 0 : 2) : 0;
      const int answer = m.m_Pages ? m.m_Pages->mShowPage(shown, start, m_BackFromMulti) : -2;
      m_Answers[shown] = answer;
      if (answer == -2) break;
      if (shown == 8 || shown == 9) break;
      mApply(shown, answer);
    }
    const bool closed = std::find(m_Answers.begin(), m_Answers.end(), -2) != m_Answers.end();
    return closed ? mCancel() : mFinish();
  }

 private:
  // A card that cannot be loaded leaves the working card, and its name, as they were: the card
  // is saved under the name of what it holds.
  void mLoad(const std::string& name) {
    const std::string held = m.m_WorkProfileName;
    if (m.m_GameData.mLoadPairProfile(name, 0, false))
      m.m_WorkProfileName = name;
    else
      m.m_WorkProfileName = held;
  }
  void mSet(int slot, int value) {
    try {
      m.m_WorkProfile.m_biddingConventions.mSetConvention(slot, value, true);
    } catch (const CConventionRefusal&) {
      // The card's own rules refuse the value: the card stays as it was.
    }
  }
  void mSetLevels(int value) { m.m_WorkProfile.m_levels.mSetAll(value); }
  // Upside-down signals on the card's own agreements: a low card encourages partner's lead and the
  // suit of a discard, and a low card shows an even number. The card's leads and its other signal
  // rules stay as it holds them.
  void mSetUpsideDownSignals() {
    sSignalParameters& s = m.m_WorkProfile.m_signalParameters;
    if (s.m_cardingPartnersLead == 0) s.m_cardingPartnersLead = 1;
    if (s.m_primaryDiscard == 1) s.m_primaryDiscard = 2;
    s.m_cardingCountPartnersLead = s.m_cardingCountDiscard = 1;
  }

  void mApply(int page, int a) {
    const int system = m_Answers[4];
    switch (page) {
      case 4:
        if (a == 1 || a == 4)
          m_Page = 5;
        else if (a == 0)
          m_Page = 10;
        else if (a == 3 || a == 5 || a == 6)
          m_Page = 14;
        else {
          mLoad(systemName(2));
          m_Page = 6;
        }
        break;
      case 5:
        mLoad(systemName(system) + " - " + levelName(a));
        if (m_WeakTwos) mSet(ConvSlot::TWO_LEVEL_OPENINGS, WEAK_TWOS);
        if (m_TwoStrong) mSet(ConvSlot::TWO_LEVEL_OPENINGS, BENJAMIN);
        if (m_Answers[17] >= 0 && m_Answers[17] <= 2) {
          mSet(ConvSlot::TWO_LEVEL_OPENINGS, STRONG_TWOS);
          const int multi[3] = {MINI_MULTI, MULTI, MULTI_ROMAN};
          mSet(ConvSlot::ARTIFICIAL_TWO_LEVEL_OPENINGS, multi[m_Answers[17]]);
        }
        // The range follows the 1NT answer, which stands at 16-18 when the question was not asked;
        // but Precision keeps its own card's range: a 16-18 notrump beside the strong 1C (16 and
        // more) is a card no Precision pair plays.
        if (system != 4) mSet(ConvSlot::ONE_NT_OPENING_RANGE, oneNtRange(m_Answers[14]));
        m_Page = 6;
        break;
      case 6: {
        const int levels[4] = {0, 1, 5, 10};
        mSetLevels(levels[std::clamp(a, 0, 3)]);
        if (system == 1 || system == 4 || m_Answers[5] == 2)
          m_Page = 7;
        else if (!m_SaycAsked && m_Answers[5] != 1)
          m_Page = 9;
        else
          m_Page = 8;
        break;
      }
      case 7:
        if (a != 0) {
          m.m_WorkProfile.m_aOldSignalChoices[GENERAL_ATTITUDE_DISCARD] = 1;
          m.m_WorkProfile.m_aOldSignalChoices[GENERAL_COUNT_DISCARD] = 1;
          mSetUpsideDownSignals();
        }
        m_Page = 8;
        break;
      case 10:
        m_Page = a == 0 ? 11 : 13;
        break;
      case 11:
        if (a == 2) {
          m_Page = 12;
          break;
        }
        mLoad(TextOf(9309, "Std Am with Weak Two Bids"));
        if (a == 1) mSet(ConvSlot::JACOBY_TRANSFERS, IS_ON);
        m_Page = 6;
        break;
      case 12:
        mLoad(TextOf(9364, "SAYC") + " - " + levelName(a));
        m_Page = 6;
        break;
      case 13:
        mLoad(TextOf(9365, "Std Am with Strong Two Bids"));
        mSet(ConvSlot::ONE_NT_OPENING_RANGE, a == 0 ? ONE_NT_16_18 : ONE_NT_15_17);
        m_Page = 6;
        break;
      case 14:
        m_Page = system == 3 ? 16 : 15;
        break;
      case 15:
      case 16:
        if (a == 0) {
          mLoad(systemName(system) + " - " + levelName(0));
          mSet(ConvSlot::ONE_NT_OPENING_RANGE, oneNtRange(m_Answers[14]));
          m_Page = 6;
        } else if (a == 1) {
          m_WeakTwos = true;
          m_Page = 5;
        } else if (a == 2) {
          m_TwoStrong = true;
          m_Page = 5;
        } else {
          m_Page = 17;
        }
        break;
      case 17:
        if (a == 3) {
          m_BackFromMulti = true;
          m_Page = 16;
        } else {
          m_Page = 5;
        }
        break;
      default:
        m_Running = false;
    }
  }

  void mGiveBothPartnerships(const std::string& name) {
    m.m_GameData.m_NSPairProfileName = name;
    m.m_GameData.m_EWPairProfileName = name;
    m.m_GameData.m_PairProfiles[0] = m.m_WorkProfile;
    m.m_GameData.m_PairProfiles[1] = m.m_WorkProfile;
  }

  int mCancel() {
    mLoad(TextOf(8151, "Std Am with Strong Two Bids"));
    mSetLevels(0);
    mGiveBothPartnerships(m.m_WorkProfileName);
    m.m_GameData.mSaveToRegistry();
    return -1;
  }

  // The card keeps the lead and signal agreements it was loaded with: rebuilding them from the
  // card's older signal items, which the shipped cards leave at their first choices, would lead the
  // top card of every holding and drop most of the signal rules.
  int mFinish() {
    std::string name = TextOf(9308, "Custom ") + m.m_WorkProfileName;
    m.m_GameData.mSavePairProfile(name, true, &name);
    m.m_WorkProfileName = name;
    m.m_GameData.mSaveSideSettings(name, 0);
    m.m_GameData.mSaveSideSettings(name, 1);
    mGiveBothPartnerships(name);
    m.m_GameData.mSaveToRegistry();
    return m_Page;
  }

  sFirstRunSetup& m;
  int m_Page = 4;
  std::array<int, 19> m_Answers{};
  bool m_Running = true, m_WeakTwos = false, m_TwoStrong = false, m_SaycAsked = false, m_BackFromMulti = false;
};

}  // namespace

int RunFirstRunSetup(sFirstRunSetup setup) { return CSetupRun(setup).mRun(); }

bool TakeFirstRunMarker(CSettingsStore& machine) {
  std::string value = "no";
  ReadLocalMachineString(machine, kMarkerKey, kMarkerName, value);
  std::transform(value.begin(), value.end(), value.begin(), [](unsigned char c) { return std::tolower(c); });
  if (value == "yes") return false;
  WriteLocalMachineString(machine, kMarkerKey, kMarkerName, "yes");
  machine.mFlush();  // on the disk before the setup runs: a setup that never ends does not come back
  return true;
}

std::vector<std::string> FirstRunProfileNames() {
  std::vector<std::string> names = {TextOf(8151, "Std Am with Strong Two Bids"),
                                    TextOf(9309, "Std Am with Weak Two Bids"), systemName(2)};
  for (int level = 0; level < 3; ++level) {
    names.push_back(TextOf(9364, "SAYC") + " - " + levelName(level));
    for (int system : {1, 3, 4, 5, 6}) names.push_back(systemName(system) + " - " + levelName(level));
  }
  return names;
}
