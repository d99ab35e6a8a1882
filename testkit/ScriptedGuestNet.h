#pragma once
// A scripted guest on the wire: it joins a table through our communications server and plays.

#include <chrono>
#include <string>
#include <thread>

#include "online/NetMsgIds.h"
#include "online/NetMsgReader.h"
#include "testkit/OnlineScript.h"
#include "testkit/ScriptedGuest.h"

// Joins the table (it may not be open yet) and plays until the results arrive; `before` may add
// messages of its own before every answer.
template <class Extra>
inline bool PlayAtTable(CScriptedNetClient& client, CScriptedGuest& guest, const std::string& table, int results, Extra before) {
  sNetMsgEntry e;
  const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(2);
  bool seated = false;
  while (!seated && std::chrono::steady_clock::now() < until) {
    client.mSend(NetOpenTable(table, "Guest", 4));
    while (client.mNext(e, 2000)) {
      if (e.m_msgID == MSG_TABLE_INFO) {
        seated = true;
        break;
      }
      if (e.m_msgID == MSG_SEAT_OCCUPIED) break;
    }
    if (!seated) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  if (!seated) return false;
  auto answer = [&](const std::string& text) {
    for (const auto& inner : guest.mReceive(text)) {
      before(client);
      client.mSend(NetMsgReadChecked(inner));
    }
  };
  answer(client.m_texts.back());
  while (guest.m_results < results && std::chrono::steady_clock::now() < until) {
    if (!client.mNext(e, 30000)) return false;
    answer(client.m_texts.back());
  }
  return guest.m_results >= results;
}

