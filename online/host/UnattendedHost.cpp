// A host that nobody sits at.

#include "online/host/UnattendedHost.h"

#include <memory>

#include "online/NetMsgIds.h"

void SetUpUnattendedHost(CNetServerThread& thread, const sUnattendedHost& host) {
  thread.m_onStart = [host](CNetServerThread& t) {
    t.m_router.mPostEntry(NetMsgEntry(MSG_OPEN_TABLE, sNetTableUserMsg{host.m_seat, host.m_tableName, host.m_userName}));
    t.m_router.mProcess();
  };
  // The hook is stored in a copyable std::function, so the last requested board lives in shared
  // storage that every copy and every pass sees.
  auto requested = std::make_shared<int>(0);
  thread.m_afterPass = [host, requested](CNetServerThread& t) {
    CNetServerRobots& r = t.m_robots;
    // Set-up stage. If the settings are not taken, nothing is posted and a later pass in the same
    // state tries again.
    if (r.m_phase == HOST_SET_UP && !r.m_ts) {
      r.mOnSeatLeft(r.m_hostSeat);
      if (!r.mSetGameSettings(host.m_scoreMethod, false, false, 0, 0, host.m_pairProfiles)) return;
      sNetGameSettingsMsg settings;
      settings.m_scoringMethod = host.m_scoreMethod;
      t.m_router.mPostEntry(NetMsgEntry(MSG_GAME_SETTINGS, settings));
      // The table is told that the computer plays the host's seat.
      t.m_router.mPostEntry(NetMsgEntry(MSG_SEAT_LEFT, sNetSeatMsg{r.m_hostSeat}));
      return;
    }
    if (r.m_phase != HOST_WAITING_FOR_DEAL || !r.m_ts) return;
    if (host.m_boards > 0 && *requested >= host.m_boards) return;
    bool anyPlayer = false;
    for (int s = 0; s < 4; ++s) {
      if (!r.m_seatTaken[s]) continue;
      anyPlayer = true;
      if (!r.m_seatReady[s]) return;
    }
    // With board 3 current and 3 requested, board 4 is asked for and the request count becomes 4.
    // Until m_board reaches 4 the test 4 > 3 holds back a second request, although passes go on
    // and the players may still be marked ready.
    if (!anyPlayer || *requested > r.m_board) return;  // that board's request is under way
    const int board = r.m_board + 1;
    *requested = board;
    sNetNextDealMsg next;
    next.m_dealer = BoardDealer(board);
    next.m_nsVul = BoardVulnerableNS(board);
    next.m_ewVul = BoardVulnerableEW(board);
    next.m_boardNumber = board;
    t.m_router.mPushHostMsg(NetMsgEntry(MSG_READY_FOR_DEAL, next));
  };
}
