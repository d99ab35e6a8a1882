/*
 * Moves pair profiles between the two sides, the document's working profile, the side files, a
 * running match and an online session. RunPairOptions is the main path: it takes the side's card
 * into the working profile, lets the dialogs work on it there, and gives it back when the dialog
 * is accepted. Several helpers overwrite the working profile, so the order of the copies matters.
 */
#include "document/PairOptions.h"

#include "core/GameMode.h"
#include "document/Document.h"
#include "document/MatchDealList.h"
#include "platform/Folders.h"
#include "table/TableEnums.h"

namespace {
sGameData& games(CTavik15Doc& doc) { return *doc.m_pGameData; }

std::string& sideName(sGameData& g, int side) { return side == 0 ? g.m_NSPairProfileName : g.m_EWPairProfileName; }

// The side file is written from the working profile, which must hold that side's card then.
void writeSideFile(CTavik15Doc& doc, int side, const std::string& name) {
  doc.m_WorkProfile = games(doc).m_PairProfiles[side];
  games(doc).mSaveSideSettings(name, side);
}

void applySameNameRule(CTavik15Doc& doc, int side) {
  sGameData& g = games(doc);
  const int other = 1 - side;
  // Sides with the same card name share its content but keep their own levels: after side 0 gets a
  // new card, side 1 takes it over and its level 3 stays 3.
  if (sideName(g, other) != sideName(g, side)) return;
  const sLevelSettings kept = g.m_PairProfiles[other].m_levels;
  g.m_PairProfiles[other] = g.m_PairProfiles[side];
  g.m_PairProfiles[other].m_levels = kept;
}
}  // namespace

void TakeSideCard(CTavik15Doc& doc, int side) {
  doc.m_WorkProfile = games(doc).m_PairProfiles[side];
  doc.m_WorkProfileName = sideName(games(doc), side);
}

void GiveCardToSide(CTavik15Doc& doc, int side, bool writeSide) {
  sGameData& g = games(doc);
  g.m_PairProfiles[side] = doc.m_WorkProfile;
  sideName(g, side) = doc.m_WorkProfileName;
  if (writeSide) g.mSaveSideSettings(doc.m_WorkProfileName, side);
  // The rule compares names, so the side's card and name must be set first.
  applySameNameRule(doc, side);
}

void GiveCardToBothSides(CTavik15Doc& doc, int side, bool writeSideFiles) {
  sGameData& g = games(doc);
  // Copied because writeSideFile overwrites the working profile.
  const sPairProfile card = doc.m_WorkProfile;
  const std::string name = doc.m_WorkProfileName;
  for (int s = 0; s < 2; ++s) {
    g.m_PairProfiles[s] = card;
    sideName(g, s) = name;
  }
  if (writeSideFiles) {
    writeSideFile(doc, side, name);
    writeSideFile(doc, 1 - side, name);
  }
  doc.m_WorkProfile = card;
}

bool StoreFinishedCard(CTavik15Doc& doc, int side) {
  // Preset so that the name stands when the writer reports no other one.
  std::string used = doc.m_WorkProfileName;
  if (!games(doc).mSavePairProfile(doc.m_WorkProfileName, false, &used)) return false;
  // The writer may have been given another name for a card that may not change: the side
  // carries the name whose file holds this content.
  doc.m_WorkProfileName = used;
  GiveCardToSide(doc, side, true);
  return true;
}

void HandPairProfilesToMatch(CTavik15Doc& doc) {
  if (games(doc).m_GameMode != 5 || !doc.m_pTS || !doc.m_pMatchDealList) return;
  const CMatchDealList& list = *doc.m_pMatchDealList;
  // With 7 of 8 boards played the last entry is unfinished and nothing is handed over.
  if (list.mGetLastEntryPlayCount() != list.m_BoardCount) return;
  for (int side = 0; side < 2; ++side) {
    // A request names one partnership, so each side takes its own step.
    doc.m_Request.m_Command = CV_CHANGE_PAIR_PROFILE;
    doc.m_Request.m_Partnership = side;
    doc.m_Request.m_PairProfile = games(doc).m_PairProfiles[side];
    doc.mStep(false);
  }
}

int OnlineCardSeat(const CTavik15Doc& doc) {
  if (doc.m_pNetClientThread && doc.m_pNetClientThread->mIsConnected()) return doc.m_pNetClientThread->mOwnSeat();
  if (doc.m_pOnlineSession && doc.m_pOnlineSession->mIsConnected()) return doc.m_pOnlineSession->mLocalSeat();
  return -1;
}

void PostPairProfilesOnline(CTavik15Doc& doc) {
  const int seat = OnlineCardSeat(doc);
  if (seat < 0) return;
  if (doc.m_pNetClientThread && doc.m_pNetClientThread->mIsConnected()) {
    // Seats 0 and 2 send the profile of side 0, seats 1 and 3 that of side 1.
    if (seat >= 0 && seat <= 3) doc.m_pNetClientThread->mPostOwnPairProfile(games(doc).m_PairProfiles[seat % 2]);
    doc.m_pNetClientThread->m_ProfilesSent = true;
  } else if (doc.m_pOnlineSession) {
    doc.m_pOnlineSession->mPostOwnPairProfile();
  }
}

bool IsFixedCard(const CTavik15Doc& doc, const std::string& name) {
  const std::string path = doc.m_pGameData->mShippedProfileFolder() + name + ".kvp";
  return FileExists(path) && IsReadOnlyFile(path);
}

int RunPairOptions(const sPairOptionsRun& run) {
  CTavik15Doc& doc = run.m_Doc;
  const int side = run.m_Side;
  TakeSideCard(doc, side);
  // Asked anew at each use, since the settings can change while a dialog runs.
  auto changed = [&] { return run.m_SettingsChanged && run.m_SettingsChanged(); };
  // From the opening screen a card that is not fixed skips the first dialog and goes straight to
  // the wizard.
  int code = kCardDialogEdit;
  if (run.m_FromOpeningScreen && IsFixedCard(doc, doc.m_WorkProfileName)) {
    if (run.m_ShowFixedCardNotice) run.m_ShowFixedCardNotice();
    code = run.m_RunCardDialog();
  } else if (!run.m_FromOpeningScreen) {
    code = run.m_RunCardDialog();
  }
  for (;;) {
    if (code == kCardDialogOk) {
      GiveCardToSide(doc, side, changed() || (run.m_FromOpeningScreen && side == 1));
      PostPairProfilesOnline(doc);
      break;
    }
    if (code == kCardDialogSetBoth) {
      GiveCardToBothSides(doc, side, changed() || (run.m_FromOpeningScreen && side == 1));
      break;
    }
    if (code != kCardDialogEdit && code != kCardDialogNew) break;  // Cancel: nothing is given
    // A wizard that returns false stores nothing and the dialog comes again. A failed store ends
    // the run with -1 before the match gets any profile.
    if (run.m_RunWizard && run.m_RunWizard(code == kCardDialogEdit) && !StoreFinishedCard(doc, side)) return -1;
    code = run.m_RunCardDialog();
  }
  // Reached after a cancel too.
  if (!run.m_FromOpeningScreen) HandPairProfilesToMatch(doc);
  return code;
}

void SetSkillLevels(CTavik15Doc& doc, int nsSkill, int ewSkill) {
  sGameData& g = games(doc);
  // Skills count from 1 and levels from 0: skill 1 becomes level 0.
  g.m_PairProfiles[0].m_levels.mSetAll(nsSkill - 1);
  g.m_PairProfiles[1].m_levels.mSetAll(ewSkill - 1);
  for (int side = 0; side < 2; ++side) writeSideFile(doc, side, sideName(g, side));
}
