#pragma once
// What the pair-option commands do with a partnership's convention card around their windows:
// the card is copied into the document's working profile, the windows edit that copy, and how
// they end decides what reaches the partnerships and the files. The windows are reached through
// the hooks of sPairOptionsRun, so the whole command runs without a display in tests.

#include <functional>
#include <string>

class CTavik15Doc;

// End codes of the Convention Card dialog.
inline constexpr int kCardDialogOk = 1;
inline constexpr int kCardDialogCancel = 2;
inline constexpr int kCardDialogEdit = 1723;
inline constexpr int kCardDialogNew = 2143;
inline constexpr int kCardDialogSetBoth = 3326;

// Working profile and name := the side's.
void TakeSideCard(CTavik15Doc& doc, int side);
// The side's profile and name := the working ones; its side file is written when asked. A side
// whose name is the same also gets the card, keeping its own levels.
void GiveCardToSide(CTavik15Doc& doc, int side, bool writeSideFile);
// Both sides := the working profile and name, levels included; side files of `side` and then
// of the other side when asked.
void GiveCardToBothSides(CTavik15Doc& doc, int side, bool writeSideFiles);
// The wizard's Finish: the working card is written under its name (asking before overwriting,
// asking for another name for a card that may not change) and given to the side under the name
// it was actually written under. False, with nothing given, when the writer refused.
bool StoreFinishedCard(CTavik15Doc& doc, int side);
// In a Vivaze Match whose current entry has played all its boards, the supervisor gets both
// partnerships' cards again.
void HandPairProfilesToMatch(CTavik15Doc& doc);

// The user's seat at a connected online table or peer session (4: connected without a seat);
// -1 when none is connected.
int OnlineCardSeat(const CTavik15Doc& doc);
// A card given to a partnership during an online session goes to the others: the user's own
// partnership's profile is sent (the table lets nobody change the other side's), and the flag
// that profiles have been sent is set.
void PostPairProfilesOnline(CTavik15Doc& doc);

struct sPairOptionsRun {
  CTavik15Doc& m_Doc;
  int m_Side = 0;
  // The opening screen's commands: the wizard opens at once on a card that may be edited.
  bool m_FromOpeningScreen = false;
  // Shows the Convention Card dialog and returns its end code.
  std::function<int()> m_RunCardDialog;
  // Whether the dialog's level, double-dummy or point-count controls were touched.
  std::function<bool()> m_SettingsChanged;
  // Runs the wizard ("Edit" keeps the card's name, "New" asks for one); true after Finish.
  std::function<bool(bool edit)> m_RunWizard;
  // The fixed-card notice of the opening screen's commands.
  std::function<void()> m_ShowFixedCardNotice;
};

// The whole command. Returns the last end code of the dialog, or -1 when a refused write ended it.
int RunPairOptions(const sPairOptionsRun& run);

// True when the side's card is one of the program's read-only cards.
bool IsFixedCard(const CTavik15Doc& doc, const std::string& name);

// The skill level command of the opening screen: every level of each side := its skill - 1,
// and both side files are written.
void SetSkillLevels(CTavik15Doc& doc, int nsSkill, int ewSkill);
