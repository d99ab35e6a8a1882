#pragma once
// Reading boards from PBN files (".pbn"), the plain-text format bridge programs and clubs publish
// their deals in. The reader takes the export format and the variants real files use: games
// separated by a blank or whitespace-only line, "{...}" and ";" comments and "%" lines skipped,
// several tags on a line or a tag anywhere on it, a repeated tag ignored, values and calls and
// cards in any case, "-" / "Love" / "None" / "Both" / "All" vulnerability, a byte-order mark, CRLF
// line ends, one hand given as "-" (it holds the cards the others do not), and hand records without
// contract or play, which load as deals to be bid. A board that cannot be read is refused with its
// number and the reason; the record it was to be read into is then left as it was.

#include <string>
#include <vector>

#include "deals/DealLibrary.h"

struct sPbnTag {
  std::string m_Name;
  std::string m_Value;
  std::vector<std::string> m_Section;  // the tokens that follow the tag (auction, play ...)
  int m_Line = 0;
  bool m_Repeated = false;  // a second tag of a name already in the game: ignored
};

struct sPbnGame {
  std::vector<sPbnTag> m_Tags;
  std::string m_SyntaxError;  // the first tag that could not be read, with its line
  int m_FirstLine = 0;
  const sPbnTag* mFind(const std::string& name) const;
};

// The games of a PBN text.
std::vector<sPbnGame> PbnSplitGames(const std::string& text);

// The number of boards (games) of the file, -1 when it cannot be opened.
int PbnCountBoards(const std::string& fileName);
// One row per board: its name ("Board 7", or "Game k" for a game without a Board tag) and a
// description (the contract, "to be bid" for a hand record). 0 or 1.
int PbnListBoards(const std::string& fileName, std::vector<std::string>& names, std::vector<std::string>& descriptions);

// Reads board `index` (from 0) into the record: 0; 1 the file cannot be opened; 3 no such board
// (also for a negative index); 4 the board cannot be read, `reason` then saying which board and
// why. On any failure the record is not touched.
int PbnReader(sDealRecord& record, const std::string& fileName, int index, std::string* reason = nullptr);
// The same for one game already split off; `reason` is the cause alone.
int PbnReadGame(const sPbnGame& game, sDealRecord& record, std::string& reason);
