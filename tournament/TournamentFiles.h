#pragma once
// The files that describe tournament events and sessions, all text in the program folder: a list
// file (an event's ".ses" file, also the challenge list) names entries by title and file; a
// session file names the session's heading, its deal library and its results name, from which
// the results (".dat"), scoring-type (".typ") and progress (".sav", in the user's "My Tournament
// Scores" folder) files are named.

#include <string>
#include <vector>

struct sTournamentListEntry {
  std::string m_Title;
  std::string m_File;  // relative to the list file's folder
};

// The entries of a list file: the count, then a title line and a file line per entry. False when
// the file cannot be read; a list that ends early keeps the entries it has.
bool ReadTournamentList(const std::string& path, std::vector<sTournamentListEntry>& entries);

struct sTournamentSession {
  std::string m_Heading;
  std::string m_DealFile;      // the session's deal library
  std::string m_ResultsFile;   // the field's results
  std::string m_TypeFile;      // the scoring kind
  std::string m_ProgressFile;  // the user's progress
  int m_Kind = 0;              // TournamentScoringKind
};

// Reads a session file and names its files; the results name's own folders are part of the
// progress file's name, so that two sessions never share one. False (with the reason) when the
// session file cannot be read or lacks a line.
bool ReadTournamentSession(const std::string& programFolder, const std::string& scoresFolder,
                           const std::string& sessionFile, sTournamentSession& session, std::string& reason);

// The scoring kind a scoring-type line names, by whole words in any case: "Butler" (or "b") 1,
// "Cross" (or "c", "cross-imps") 2, anything else (Matchpoints, empty) 0.
int TournamentScoringKindOf(const std::string& typeLine);

// The folder part of a path, up to and including its last separator.
std::string TournamentFolderOf(const std::string& path);
