/*
 * Turns small line-based text files into lists of entries and sets of file paths. Both readers
 * load a whole file through readLines and then pick lines by fixed position, so a line's meaning
 * depends only on where it stands. Names found inside the files are trimmed and given forward
 * slashes before use. Nothing is kept between calls; results go out through reference parameters.
 */
#include "tournament/TournamentFiles.h"

#include <cctype>
#include <cstdlib>
#include <sstream>

#include "platform/Folders.h"
#include "tournament/TournamentInfo.h"

namespace {
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) {
    // Lines are split at the newline alone, so a file with Windows line ends leaves a carriage
    // return that would otherwise become part of a title or file name.
    if (!l.empty() && l.back() == '\r') l.pop_back();
    lines.push_back(l);
  }
  return lines;
}

std::string trimmed(const std::string& s) {
  const size_t a = s.find_first_not_of(" \t");
  if (a == std::string::npos) return std::string();
  return s.substr(a, s.find_last_not_of(" \t") - a + 1);
}

// Files of the original installation name their folders with backslashes.
std::string withSlashes(std::string s) {
  for (char& c : s)
    if (c == '\\') c = '/';
  return s;
}

bool readLines(const std::string& path, std::vector<std::string>& lines) {
  std::string text;
  if (!FileExists(path) || !ReadWholeFile(path, text)) return false;
  lines = linesOf(text);
  return true;
}
}  // namespace

std::string TournamentFolderOf(const std::string& path) {
  const size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

bool ReadTournamentList(const std::string& path, std::vector<sTournamentListEntry>& entries) {
  std::vector<std::string> lines;
  if (!readLines(path, lines)) return false;
  entries.clear();
  const int n = lines.empty() ? 0 : std::atoi(lines[0].c_str());
  for (int i = 0; i < n && static_cast<size_t>(2 * i + 2) < lines.size(); ++i)
    entries.push_back({lines[static_cast<size_t>(2 * i + 1)], withSlashes(trimmed(lines[static_cast<size_t>(2 * i + 2)]))});
  return true;
}

int TournamentScoringKindOf(const std::string& typeLine) {
  std::vector<std::string> words;
  std::string w;
  // The blank added at the end closes the last word, which is stored only when a separator follows
  // it. "Cross-IMPs" gives "cross" and "imps".
  for (char c : typeLine + " ") {
    if (std::isalnum(static_cast<unsigned char>(c))) {
      w += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    } else if (!w.empty()) {
      words.push_back(w);
      w.clear();
    }
  }
  // All words are searched for Butler before any is tried as cross, so a line naming both is
  // Butler.
  for (const auto& x : words)
    if (x == "butler" || x == "b") return TOURN_BUTLER_IMPS;
  for (const auto& x : words)
    if (x == "cross" || x == "c" || x == "crossimps") return TOURN_CROSS_IMPS;
  return TOURN_MATCHPOINTS;
}

bool ReadTournamentSession(const std::string& programFolder, const std::string& scoresFolder,
                           const std::string& sessionFile, sTournamentSession& s, std::string& reason) {
  std::vector<std::string> lines;
  if (!readLines(sessionFile, lines)) {
    reason = "The session file " + sessionFile + " cannot be read.";
    return false;
  }
  // Four characters are the least a results name may have, because its last three are cut off
  // below. Both failure returns come before the first write to s.
  if (lines.size() < 4 || trimmed(lines[2]).empty() || trimmed(lines[3]).size() < 4) {
    reason = "The session file " + sessionFile + " does not name its deals and results.";
    return false;
  }
  const std::string folder = WithTrailingSeparator(programFolder);
  s.m_Heading = lines[1];
  s.m_DealFile = folder + withSlashes(trimmed(lines[2]));
  const std::string results = withSlashes(trimmed(lines[3]));
  // The stem keeps its dot: "Ev/S1.dat" gives "Ev/S1.", ready for each new extension.
  const std::string stem = results.substr(0, results.size() - 3);
  s.m_ResultsFile = folder + stem + "dat";
  s.m_TypeFile = folder + stem + "typ";
  // The whole results name, folders included, names the progress file: two events whose
  // sessions end in the same file name keep their own progress.
  std::string progress = stem + "sav";
  // "Ev/S1.sav" becomes "Ev_S1.sav", a plain name that needs no subfolder in the scores folder.
  for (char& c : progress)
    if (c == '/') c = '_';
  s.m_ProgressFile = WithTrailingSeparator(scoresFolder) + progress;
  std::vector<std::string> type;
  // A type file that is absent or empty is no error; the session is then scored by matchpoints.
  s.m_Kind = readLines(s.m_TypeFile, type) && !type.empty() ? TournamentScoringKindOf(type[0]) : TOURN_MATCHPOINTS;
  return true;
}
