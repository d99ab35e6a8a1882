#pragma once
// What the two score dialogs show, as texts by control number, worked out from the running score
// records without any window: the rubber score sheet (bonuses above the line, trick points below
// it in three games, the rubber's and the completed rubbers' totals) and the duplicate board
// (both tables' results, the difference in IMPs, the running IMP totals). Also the saved-score
// file that both dialogs write.

#include <map>
#include <string>
#include <vector>

#include "core/Types.h"
#include "table/ScoreRecords.h"

// --- Rubber ---

// Controls of the rubber sheet: below the line North-South 1242 + 5 game + row, East-West
// 1282 + 5 game + row; the rubber in progress 1297 / 1298; completed rubbers 1299 / 1300 with the
// label 1301.
inline constexpr int kRubberRowsNS = 1242, kRubberRowsEW = 1282;

struct sRubberSheet {
  std::vector<std::string> m_Lines[2];  // above the line, North-South then East-West, newest first
  std::map<int, std::string> m_Texts;
  int m_RubberBonusSide = -1;  // the list that shows a rubber bonus: 0 North-South, 1 East-West
};

sRubberSheet RubberScoreSheet(const sRubberScore& score);

// --- Duplicate ---

// What the duplicate board reads of the table besides the record.
struct sDuplicateTable {
  int m_State = 0;        // the table state
  bool m_Replay = false;  // the replay of the board has begun
  TCall m_Contract = 0;   // the current contract, doubling and declarer
  int m_Doubling = 0;
  int m_Declarer = 4;
  TCall m_FirstContract = 0;  // the copies kept for the first table at the replay's start
  int m_FirstDoubling = 0;
  int m_FirstDeclarer = 4;
};

// "2NT** by South"; "Passed Out" for a contract below the bids.
std::string DuplicateContractText(TCall contract, int doubling, int declarer);
// Every value text 1059 .. 1075 (empty where nothing is shown).
std::map<int, std::string> DuplicateScoreTexts(const sDuplicateScore& score, const sDuplicateTable& table);

// --- Saved scores ---

enum eSaveScoreResult { SAVE_SCORE_DONE, SAVE_SCORE_WRONG_METHOD, SAVE_SCORE_CANNOT_OPEN };
// Writes a ".kvs" file: the dialog's scoring method (0 duplicate, 1 rubber) on the first line,
// then the record. Refused, with no file touched, when the game's scoring method is not the
// dialog's own; a file that cannot be written (a missing folder, a full disk) gives
// SAVE_SCORE_CANNOT_OPEN and leaves the old file as it was.
eSaveScoreResult SaveScoreFile(const std::string& path, int gameScoringMethod, const sRubberScore& score);
eSaveScoreResult SaveScoreFile(const std::string& path, int gameScoringMethod, const sDuplicateScore& score);
// "Error saving score!" / "Error saving file!" for a refused save; empty when it was written.
std::string SaveScoreMessage(eSaveScoreResult result);
