#pragma once
// A host that nobody sits at: the server thread opens a table at the communications server,
// gives its own seat to the computer, takes the table's game settings and deals the next board
// whenever every player at the table is ready. The three seats no guest holds are computer seats.

#include <string>

#include "online/host/ServerThread.h"

struct sUnattendedHost {
  std::string m_tableName = "Vivaze";
  std::string m_userName = "Host";
  int m_seat = 2;
  int m_scoreMethod = 2;
  CFixedLenVecPartnership2<sPairProfile> m_pairProfiles;
  int m_boards = 0;  // boards to deal; 0: no end
};

// Sets the thread's start and after-pass hooks; call before mStart.
void SetUpUnattendedHost(CNetServerThread& thread, const sUnattendedHost& host);
