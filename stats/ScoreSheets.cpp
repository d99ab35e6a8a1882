/*
 * Turns running score records into the texts of the score dialogs and writes them to saved-score
 * files, without touching a window. RubberScoreSheet and DuplicateScoreTexts return maps from
 * control number to text that also hold the empty texts, so a caller who sets every entry clears
 * what was there before. Details of a contract or bonus are spelled out only for the latest deal,
 * which is told by comparing deal numbers. SaveScoreFile picks the scoring method by the record's
 * type and reports a result that SaveScoreMessage words for the user.
 */
#include "stats/ScoreSheets.h"

#include <sstream>

#include "document/TextOf.h"
#include "platform/Folders.h"

namespace {

std::string number(int n) { return std::to_string(n); }

// Replaces the first "%d" only: with 3, "%d Board Totals" becomes "3 Board Totals". A text without
// the mark comes back unchanged.
std::string formatCount(unsigned id, const char* fallback, int n) {
  std::string t = TextOf(id, fallback);
  const auto at = t.find("%d");
  return at == std::string::npos ? t : t.substr(0, at) + number(n) + t.substr(at + 2);
}

// The two sides mirror each other so that the points stand next to the middle of the sheet: last
// on the right-aligned North-South list, first on the East-West one. Entries of earlier deals show
// their points alone.
std::string aboveTheLineLine(const sScoreEntry& e, int side, int lastDeal) {
  const std::string points = side == 0 ? number(e.m_Points) : number(e.m_Points) + "       ";
  if (e.m_DealNumber != lastDeal) return points;
  const std::string what = ScoreEntryLabel(e);
  return side == 0 ? what + "      " + points : points + what;
}

// A row without points is an empty text. With the built-in words, four spades doubled for 240 in
// the latest deal reads "4S Doubled made     240" for North-South and "240     4S Doubled made"
// for East-West. Once another deal has been played only "240" remains.
std::string belowTheLineRow(const sPartScoreEntry& r, int side, int lastDeal) {
  if (r.m_Points <= 0) return std::string();
  const std::string points = number(r.m_Points);
  if (r.m_DealNumber != lastDeal) return points;
  static const char* const kLetters[5] = {"C", "D", "H", "S", "N"};
  std::string contract =
      number(r.m_Level) + TextOf(8070 + r.m_Strain, kLetters[r.m_Strain >= 0 && r.m_Strain <= 4 ? r.m_Strain : 4]);
  if (r.m_Doubled == 1) contract += " " + TextOf(8051, "Doubled");
  if (r.m_Doubled == 2) contract += " " + TextOf(8052, "Redoubled");
  contract += TextOf(7347, " made");
  return side == 0 ? contract + "     " + points : points + "     " + contract;
}

}  // namespace

sRubberSheet RubberScoreSheet(const sRubberScore& s) {
  sRubberSheet sheet;
  // Before the first completed rubber the totals line is blank instead of showing zeros.
  if (s.m_RubbersPlayed == 0) {
    sheet.m_Texts[1299] = sheet.m_Texts[1300] = sheet.m_Texts[1301] = "";
  } else {
    sheet.m_Texts[1299] = number(s.m_TotalPoints[0]);
    sheet.m_Texts[1300] = number(s.m_TotalPoints[1]);
    sheet.m_Texts[1301] = s.m_RubbersPlayed == 1 ? TextOf(7350, "1 Rubber Total")
                                                 : formatCount(7348, "%d Rubber Totals", s.m_RubbersPlayed);
  }
  for (int side = 0; side < 2; ++side) {
    for (const sScoreEntry& e : s.m_AboveTheLine[side].mEntries()) {
      // Stays -1 if neither side has a bonus entry.
      if (e.m_Kind == SE_RUBBER_BONUS) sheet.m_RubberBonusSide = side;
      sheet.m_Lines[side].push_back(aboveTheLineLine(e, side, s.m_DealsPlayed));
    }
  }
  // Writes all 30 rows, used or not. The number of deals played serves as the number of the latest
  // deal.
  for (int side = 0; side < 2; ++side) {
    const int base = side == 0 ? kRubberRowsNS : kRubberRowsEW;
    for (int g = 0; g < 3; ++g)
      for (int r = 0; r < 5; ++r)
        sheet.m_Texts[base + 5 * g + r] = belowTheLineRow(s.m_PartScores[side][g][r], side, s.m_DealsPlayed);
  }
  sheet.m_Texts[1297] = number(s.m_RubberPoints[0]);
  sheet.m_Texts[1298] = number(s.m_RubberPoints[1]);
  return sheet;
}

// A bid is 16 times the level plus the strain: 67 is 4 * 16 + 3, "4S". A value below 16 has no
// level and reads "Passed Out", whatever the doubling and declarer.
std::string DuplicateContractText(TCall contract, int doubling, int declarer) {
  const int level = contract >= 16 ? contract / 16 : 0;
  if (level == 0) return TextOf(7928, "Passed Out");
  static const char* const kStrains[5] = {"C", "D", "H", "S", "NT"};
  const int strain = contract % 16;
  std::string t = number(level) + TextOf(8058 + strain, kStrains[strain <= 4 ? strain : 4]);
  if (doubling == 1) t += "*";
  if (doubling == 2) t += "**";
  static const char* const kSeats[4] = {"North", "East", "South", "West"};
  return t + TextOf(7231, " by ") + (declarer >= 0 && declarer < 4 ? TextOf(8037 + declarer, kSeats[declarer]) : "");
}

std::map<int, std::string> DuplicateScoreTexts(const sDuplicateScore& s, const sDuplicateTable& t) {
  std::map<int, std::string> out;
  // Preset so that each early return below still hands back the whole range.
  for (int id = 1059; id <= 1075; ++id) out[id] = "";
  const int boards = s.m_BoardsCompared;
  out[1059] = boards == 0   ? TextOf(7093, "Totals")
              : boards == 1 ? TextOf(7094, "1 Board Total")
                            : formatCount(7713, "%d Board Totals", boards);
  out[1063] = number(s.m_ImpTotals[0]);
  out[1067] = number(s.m_ImpTotals[1]);
  const bool firstOnly = s.m_WaitingForReplay;
  // Nothing has been compared and no first table waits, so only the totals line has something to
  // say.
  if (!firstOnly && boards == 0) return out;
  // While a deal is in progress its contract is not told yet.
  const bool inProgress = t.m_State >= 3 && t.m_State <= 7;
  // Until the replay the current contract is still the first table's. After that the current one
  // belongs to table 2, and the first is read from its copies.
  const std::string first = firstOnly ? DuplicateContractText(t.m_Contract, t.m_Doubling, t.m_Declarer)
                                      : DuplicateContractText(t.m_FirstContract, t.m_FirstDoubling, t.m_FirstDeclarer);
  out[1068] = inProgress ? "" : first;
  out[1069] = number(s.m_TrickPoints[0]);
  out[1070] = number(s.m_OverUnderPoints[0]);
  out[1071] = number(s.m_BonusPoints[0]);
  out[1060] = number(s.m_TableScore[0]);
  // The sign of the IMPs chooses the column, and the figures shown are positive. Scores of 620 and
  // 170 with 10 IMPs put 450 and 10 under table 1; with -10 and the scores exchanged the same
  // figures go to 1065 and 1066. On a tie all four stay empty.
  if (!firstOnly && s.m_LastBoardImps > 0) {
    out[1061] = number(s.m_TableScore[0] - s.m_TableScore[1]);
    out[1062] = number(s.m_LastBoardImps);
  }
  if (firstOnly) return out;
  out[1072] = inProgress ? "" : DuplicateContractText(t.m_Contract, t.m_Doubling, t.m_Declarer);
  out[1073] = number(s.m_TrickPoints[1]);
  out[1074] = number(s.m_OverUnderPoints[1]);
  out[1075] = number(s.m_BonusPoints[1]);
  out[1064] = number(s.m_TableScore[1]);
  if (s.m_LastBoardImps < 0) {
    out[1065] = number(s.m_TableScore[1] - s.m_TableScore[0]);
    out[1066] = number(-s.m_LastBoardImps);
  }
  return out;
}

namespace {
template <class Record>
eSaveScoreResult saveScore(const std::string& path, int gameMethod, int ownMethod, const Record& score) {
  // Compared before anything is written. The overloads below pass their own method, 1 for rubber
  // and 0 for duplicate.
  if (gameMethod != ownMethod) return SAVE_SCORE_WRONG_METHOD;
  // The old file stays whole until the new one is written out completely.
  std::ostringstream out;
  WriteSavedScore(out, score);
  // A record that failed to format and a file that failed to write give the same result.
  if (!out || !WriteFileAtomically(path, out.str())) return SAVE_SCORE_CANNOT_OPEN;
  return SAVE_SCORE_DONE;
}
}  // namespace

eSaveScoreResult SaveScoreFile(const std::string& path, int gameScoringMethod, const sRubberScore& score) {
  return saveScore(path, gameScoringMethod, 1, score);
}

eSaveScoreResult SaveScoreFile(const std::string& path, int gameScoringMethod, const sDuplicateScore& score) {
  return saveScore(path, gameScoringMethod, 0, score);
}

std::string SaveScoreMessage(eSaveScoreResult result) {
  switch (result) {
    case SAVE_SCORE_WRONG_METHOD:
      return "Error saving score!";
    case SAVE_SCORE_CANNOT_OPEN:
      return "Error saving file!";
    default:
      return std::string();
  }
}
