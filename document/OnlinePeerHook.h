#pragma once
// The peer-to-peer online session as the document, the main frame and the table view see it.
// The online play subsystem fills it (online/peer/); null in the document while no session runs.

#include <string>
#include <utility>
#include <vector>

#include "core/Types.h"
#include "document/OptionCommands.h"

class COnlinePeerHook : public COnlineTablePoll {
 public:
  ~COnlinePeerHook() override = default;
  virtual bool mIsConnected() const = 0;
  virtual bool mIsHost() const = 0;
  // The user's seat in the session (4: none yet).
  virtual int mLocalSeat() const { return 4; }
  // The user's partnership's pair profile (the game settings') has changed: to the other peers,
  // and the table takes both partnerships' profiles at every deal from now on.
  virtual void mPostOwnPairProfile() {}
  // The lobby: phase 1 of the session, painted by the view in place of the table.
  virtual bool mInLobby() const = 0;
  // Phase 3 is a wait for the other side; its sub-phase says for what: 1 the deal number, 2 the
  // approval of a request, 3 the result of the replay, 4 the other players.
  virtual int mPhase() const { return 0; }
  virtual int mSubPhase() const { return 0; }
  virtual bool mIsButtonEnabled(int button) const = 0;
  virtual void mOnLobbyButton(int button) = 0;
  virtual int mSeatHolder(int seat) const = 0;  // the player id at the seat, 0 when free
  virtual bool mIsReady(int seat) const = 0;
  virtual std::string mGetPlayerName(int seat) const = 0;
  virtual std::string mGetSessionName() const = 0;
  // Where this session can be reached: host name and port of each address, in order.
  virtual std::vector<std::pair<std::string, int>> mHostAddresses() const = 0;
  // The frame's table requests while the session runs.
  virtual void mOnClaim() = 0;
  virtual void mOnSkipDeal() = 0;
  virtual void mOnTakeBack() = 0;
  virtual void mOnDealScored() = 0;
  // The start of a deal (the frame's command ID_NEXT_DEAL) at the host: the next deal for every peer.
  virtual void mStartNextDeal() = 0;
  // Back to the main menu: the session's settings go back to the user's.
  virtual void mEndSession() = 0;
  // The user's own call or card, made at this table and sent to the others; false when it is
  // not the user's turn or the table refused it (nothing was sent).
  virtual bool mLocalCall(int) { return false; }
  virtual bool mLocalPlay(const sCard&) { return false; }
};
