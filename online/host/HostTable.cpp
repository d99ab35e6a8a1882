// The host table: construction, its supervisor, the game settings and the two ways of setting
// up a table; the request defaults of its commands.

#include "online/host/HostTable.h"

#include <chrono>
#include <iostream>
#include <thread>

// Prepares a host table up to the point where it waits for a deal, and holds the small board rules
// and request defaults. A table begins with mSetUpTable or mCreateTable, which fill the seat flags
// and names. mSetGameSettings then builds the supervisor from those flags and asks for a deal, so
// the seats should be settled before it runs.
sTableRequest DefaultTableRequest() {
  sTableRequest r;
  r.m_Command = CV_SPECIFY_DUMMY;
  r.m_Call = 0;
  r.m_Card = sCard{5, 0};
  r.m_Seat = 4;
  r.m_Contract = sSpecifiedContract{4, 0, 0};
  r.m_Partnership = 0;
  r.m_DealIndex = 0;
  r.m_DealNumber = CVectorOfDigits(0);
  r.m_RubberScore.mReset();
  return r;
}

sTableRequest HostRequest(int command) {
  sTableRequest r = DefaultTableRequest();
  r.m_Command = command;
  return r;
}

// Gives 4, which is no seat, for a trick later than the current one, so that no leader is read
// before its trick is reached.
int TrickLeader(const CTableSupervisor& table, const int& trick) {
  return trick > table.m_TrickIndex ? 4 : table.m_TrickLeaders[trick];
}

// Bit 0 of b + b / 4 is North-South, bit 1 East-West; b / 4 shifts the pattern by one every four
// boards. Board 6 gives b = 5 and 5 + 1 = 6, binary 110: East-West only.
bool BoardVulnerableNS(int board) {
  const int b = board - 1;
  return ((b + b / 4) & 1) != 0;
}
bool BoardVulnerableEW(int board) {
  const int b = board - 1;
  return ((b + b / 4) & 2) != 0;
}
// Board 7 gives 6 % 4 = 2, South. Adding 4 keeps the result in 0 to 3 for board 0 too, which gives
// 3.
int BoardDealer(int board) { return ((board - 1) % 4 + 4) % 4; }

CNetServerRobots::CNetServerRobots() {
  m_seatNames[0] = "NorthTavikBot";
  m_seatNames[1] = "EastTavikBot";
  m_seatNames[2] = "SouthTavikBot";
  m_seatNames[3] = "WestTavikBot";
  m_pause = [](int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); };
  m_log = [](const std::string& text) { std::cerr << "host table: " << text << "\n"; };
}

CNetServerRobots::~CNetServerRobots() = default;

// Without a send queue the report is dropped silently.
void CNetServerRobots::mPost(sNetEvent event) {
  if (m_sendQueue) m_sendQueue->mPost(std::move(event));
}

void CNetServerRobots::mWait(int ms) {
  if (m_pause) m_pause(ms);
}

void CNetServerRobots::mReport(const std::string& text) {
  if (m_log) m_log(text);
}

bool CNetServerRobots::mCreateTS() {
  m_dealSource = sDealSpecification(0);
  m_preferredDealer = 0;
  m_preferredBestHand = 0;
  m_tsHelper = std::make_unique<sTsHelperArrays>();
  const CFixedLenVecPlayer4<bool> noneKnown(false);
  m_ts = std::make_unique<CTableSupervisor>(m_dealSource, m_scoreMethod, m_seatTaken, m_pairProfiles,
                                            m_preferredDealer, m_preferredBestHand, false, noneKnown, true, nullptr);
  m_tableState = m_ts->mGetState();
  m_nextCommand = m_ts->mGetNextCommand();
  m_board = 0;
  // The new supervisor has already replaced the old one when this returns false.
  return m_tableState == READY_FOR_SPECIFIED_DEAL;
}

bool CNetServerRobots::mSetGameSettings(int scoreMethod, bool, bool, int, int,
                                        CFixedLenVecPartnership2<sPairProfile> profiles) {
  m_scoreMethod = scoreMethod;
  m_pairProfiles = profiles;
  // The supervisor takes the score method and profiles when it is built, so both are stored first.
  // On failure no deal is asked for and the phase stays.
  if (!mCreateTS()) return false;
  mPost(sNetEvent(host_msg::kChooseDeal));
  m_phase = HOST_WAITING_FOR_DEAL;
  return true;
}

bool CNetServerRobots::mSetUpTable(int seat, std::string tableName, std::string north, std::string east,
                                   std::string south, std::string west) {
  if (seat < 0 || seat > 3) return false;
  m_tableName = std::move(tableName);
  m_hostSeat = seat;
  for (int s = 0; s < 4; ++s) {
    // For seat 2 the taken flags become 0 0 1 0 and the ready flags 1 1 0 1: only the host's seat
    // still has to report ready.
    m_seatTaken[s] = s == seat;
    m_seatReady[s] = s != seat;
  }
  m_seatNames[0] = std::move(north);
  m_seatNames[1] = std::move(east);
  m_seatNames[2] = std::move(south);
  m_seatNames[3] = std::move(west);
  m_phase = HOST_SET_UP;
  return true;
}

// Changes only the given seat; the others keep their flags and names.
bool CNetServerRobots::mCreateTable(int seat, std::string tableName, std::string playerName) {
  if (seat < 0 || seat > 3) return false;
  m_tableName = std::move(tableName);
  m_hostSeat = seat;
  m_seatTaken[seat] = true;
  m_seatReady[seat] = false;
  m_seatNames[seat] = std::move(playerName);
  sTableOpened opened;
  opened.m_seat = seat;
  opened.m_openerName = m_seatNames[seat];
  opened.m_seatNames = m_seatNames;
  opened.m_userTypes = CFixedLenVecPlayer4<int>(2);
  mPost(sNetEvent(host_msg::kTableOpened, opened));
  m_phase = HOST_SET_UP;
  return true;
}
