#pragma once
// The peer-to-peer session that makes the table's moves while it is connected: the bidding box
// and the view hand the user's calls and cards to it, and the computer's seats are its business
// (the host's session plays them), so the windows' own computer steps wait.

#include "document/Document.h"

inline COnlinePeerHook* ConnectedPeerSession(const CTavik15Doc& doc) {
  COnlinePeerHook* s = doc.m_pOnlineSession.get();
  return s && s->mIsConnected() ? s : nullptr;
}
