/*
 * Carries out settings commands on the document's game data, display data and table. Cards travel
 * through the document's working profile: loading one by name fills it, and the code then copies
 * it to the side and, when an option set is loaded while a table runs, into a request that mStep
 * carries out. Loading a score uses the same request after setting the scoring and making the
 * table.
 */
#include "document/OptionCommands.h"

#include <sstream>

#include "core/GameMode.h"
#include "document/Document.h"
#include "document/TextOf.h"
#include "document/UserMessages.h"
#include "platform/Folders.h"
#include "table/ScoreRecords.h"

namespace {

void show(const CTavik15Doc& doc, const std::string& text) {
  if (doc.mMessages()) doc.mMessages()->mShow(text, MESSAGE_EXCLAMATION);
}

// Gives a partnership the working card, and the table when one runs.
void giveCard(CTavik15Doc& doc, int side) {
  // The working profile must already hold this side's card. The request is filled from the stored
  // copy, and mStep comes last because it works on the request.
  sGameData& g = *doc.m_pGameData;
  g.m_PairProfiles[side] = doc.m_WorkProfile;
  if (!doc.m_pTS) return;
  doc.m_Request.m_Command = CV_CHANGE_PAIR_PROFILE;
  doc.m_Request.m_Partnership = side;
  doc.m_Request.m_PairProfile = g.m_PairProfiles[side];
  doc.mStep(false);
}

}  // namespace

bool SaveOptionSet(const CTavik15Doc& doc, const std::string& path) {
  // The whole file is made first and written once: a save cut short leaves the old file whole.
  std::string text;
  // A refusal comes before the file is touched, for example for a profile name that cannot be
  // stored.
  if (!doc.m_pGameData->mOptionSetText(text)) return false;
  text += doc.m_pGuiData->mOptionSetText();
  return WriteFileAtomically(path, text);
}

bool LoadOptionSet(CTavik15Doc& doc, const std::string& path) {
  sGameData& g = *doc.m_pGameData;
  // This read comes first because it sets the two names by which the cards are loaded.
  if (!g.mReadFromFile(path)) return false;
  const std::string names[2] = {g.m_NSPairProfileName, g.m_EWPairProfileName};
  for (int side = 0; side < 2; ++side)
    if (g.mLoadPairProfile(names[side], side, false)) giveCard(doc, side);
  doc.m_pGuiData->mReadFromFile(path);
  return true;
}

void ResetFactorySettings(CTavik15Doc& doc) {
  sGameData& g = *doc.m_pGameData;
  g.mSetDefaults();
  const std::string names[2] = {g.m_NSPairProfileName, g.m_EWPairProfileName};
  for (int side = 0; side < 2; ++side) {
    if (!g.mLoadPairProfile(names[side], side, false)) continue;
    // The loaded card is changed before it is copied and saved, so that the side and its side file
    // both get the lowest levels.
    doc.m_WorkProfile.m_levels.mSetAll(0);
    doc.m_WorkProfile.m_doubleDummyCardplay = false;
    g.m_PairProfiles[side] = doc.m_WorkProfile;
    g.mSaveSideSettings(names[side], side);
  }
  doc.m_pGuiData->mResetDisplayState();
  doc.m_pGuiData->m_FullRedraw = true;
  doc.SetModifiedFlag(true);
}

void ToggleSaveOptionsOnExit(CTavik15Doc& doc) {
  doc.m_pGuiData->m_SaveOptionsOnExit = !doc.m_pGuiData->m_SaveOptionsOnExit;
  doc.m_pGameData->m_SaveOptionsOnExit = !doc.m_pGameData->m_SaveOptionsOnExit;
}

void ToggleSound(CTavik15Doc& doc) { doc.m_pGuiData->m_SoundOn = !doc.m_pGuiData->m_SoundOn; }

eLoadScoreResult LoadScore(CTavik15Doc& doc, const std::string& path) {
  std::string text;
  if (path.empty() || !ReadWholeFile(path, text)) {
    show(doc, std::string("Error opening file!"));
    return LOAD_SCORE_NOT_OPENED;
  }
  sGameData& g = *doc.m_pGameData;
  std::istringstream in(text);
  const int kind = ReadSavedScoreKind(in);
  if (kind < 0) {
    show(doc, std::string("Error loading score!"));
    return LOAD_SCORE_BAD_KIND;
  }
  // The scoring type's first two values are duplicate and rubber, as the saved kinds are.
  g.m_ScoringMethod = kind;
  g.m_ScoreMethod = kind == SAVED_SCORE_DUPLICATE ? 2 : 1;
  if (!doc.mCreateTS()) return LOAD_SCORE_NO_TABLE;
  g.m_GameMode = GAME_MODE_PLAY_VIVAZE;
  g.m_ScreenState = 2;
  doc.m_pGuiData->m_FullRedraw = true;
  doc.SetModifiedFlag(true);
  sTableRequest& r = doc.m_Request;
  // The reader goes on in the same stream after the kind, so it must be the one for that kind.
  const bool read = kind == SAVED_SCORE_DUPLICATE ? static_cast<bool>(ReadDuplicateScore(in, r.m_DuplicateScore))
                                                  : static_cast<bool>(ReadRubberScore(in, r.m_RubberScore));
  // The table and the game mode have changed by now, so the caller must go back to the opening
  // screen, unlike after a bad kind.
  if (!read) {
    show(doc, std::string("Error loading score!"));
    return LOAD_SCORE_DAMAGED;
  }
  r.m_Command = CV_LOAD_SCORE;
  doc.mStep(false);
  return LOAD_SCORE_STARTED;
}

void OnFrameTimer(unsigned id, COnlineTablePoll* table) {
  if (id != 1 || !table) return;
  if (table->mHasNotification()) table->mNotify(8, 0);
  // Index 0 is a waiting message; a negative value means an empty queue.
  if (table->mLastQueued() >= 0) table->mProcessQueue();
}
