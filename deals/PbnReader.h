#pragma once
// Reading boards from PBN files (".pbn"), the plain-text format bridge programs and clubs publish
// their deals in. The reader takes the export format and the variants real files use: games
// separated by a blank or whitespace-only line, "%" lines skipped, several tags on a line or a tag
// anywhere on it, a repeated tag ignored, values and calls and cards in any case, "-" / "Love" /
// "None" / "Both" / "All" vulnerability, a byte-order mark, CRLF line ends, Latin-1 or UTF-8 text,
// one hand given as "-" (it holds the cards the others do not), and hand records without contract
// or play or with the unknown value "?", which load as deals to be bid. "{...}" and ";" comments
// and every Note tag are kept in the board's commentary. A board that cannot be read is refused
// with its number and the reason; the record it was to be read into is then left as it was.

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

// A "{...}" or ";" comment of a game, which stood before tag `m_BeforeTag` (the number of tags
// then read; all of them for a comment after the last tag).
struct sPbnComment {
  std::string m_Text;
  size_t m_BeforeTag = 0;
};

struct sPbnGame {
  std::vector<sPbnTag> m_Tags;
  std::vector<sPbnComment> m_Comments;
  std::string m_SyntaxError;  // the first tag that could not be read, with its line
  int m_FirstLine = 0;
  const sPbnTag* mFind(const std::string& name) const;
};

// The games of a PBN text. A stretch of text without a tag (a signature after the last game, say)
// is no game.
std::vector<sPbnGame> PbnSplitGames(const std::string& text);
// A PBN file's bytes as UTF-8. PBN files are Latin-1 unless they say otherwise: a UTF-8
// byte-order mark or a "%" line naming UTF-8 makes them UTF-8, one naming ISO-8859-1 (or
// Latin-1) makes them Latin-1; a file that says nothing is taken as UTF-8 when it is valid UTF-8
// (as files written today often are; Latin-1 text practically never is), else as Latin-1 (with
// the Windows characters in 0x80..0x9F).
std::string PbnTextAsUtf8(const std::string& bytes);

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
