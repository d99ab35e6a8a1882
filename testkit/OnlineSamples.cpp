/*
 * Builds input for tests of the online messages: entries with fixed contents, and damaged message
 * texts. NetSampleEntry chooses the record by the id's record kind and fills it; NetSampleIds
 * passes each listed id through it and on to the inner writer, and keeps the ids the writer
 * accepts. NetMutateText works on any text and draws its changes from the seed. No state is kept
 * between calls, so they may come in any order.
 */
#include "testkit/OnlineSamples.h"

#include "core/Ut.h"
#include "online/NetMsgIds.h"
#include "online/NetMsgWriter.h"

sHand NetHand(int clubs, int diamonds, int hearts, int spades) {
  sHand h;
  // The array is indexed by the suit constants, so its order must stay clubs, diamonds, hearts,
  // spades. Lengths are taken from the same masks, which keeps the two fields in step.
  const int holdings[] = {clubs, diamonds, hearts, spades};
  for (int suit = CLUBS; suit <= SPADES; ++suit) {
    h.m_holdings[suit] = holdings[suit];
    h.m_lengths[suit] = CUt::mCardsHeld(holdings[suit]);
  }
  return h;
}

// A holding is a mask with 1 for the deuce up to 4096 for the ace: 7936 = 4096+2048+1024+512+256,
// and 4120 = 4096+16+8 is A 6 5. The lengths 5, 3, 2 and 3 add up to 13.
sHand NetSampleHand() { return NetHand(7936, 7, 3072, 4120); }

std::vector<int> NetSampleIds() {
  std::vector<int> ids;
  int count = 0;
  const int* all = NetMsgAllIds(count);
  for (int i = 0; i < count; ++i) {
    std::string text;
    // Only the writer's verdict counts here; the text is dropped. The result keeps the order of
    // NetMsgAllIds.
    if (NetMsgWriteInner(NetSampleEntry(all[i]), text)) ids.push_back(all[i]);
  }
  return ids;
}

sNetMsgEntry NetSampleEntry(int id) {
  switch (NetMsgRecordKind(id)) {
    case NetRecord::kSeat: return NetMsgEntry(id, sNetSeatMsg{3});
    // A bid holds its level above the low four bits and its strain in them: 33 is level 2, strain
    // 1.
    case NetRecord::kCall: return NetMsgEntry(id, sNetCallMsg{1, 33});
    case NetRecord::kCard: return NetMsgEntry(id, sNetCardMsg{1, 3, 4096});
    case NetRecord::kResponse: return NetMsgEntry(id, sNetResponseMsg{3, true});
    case NetRecord::kTricks: return NetMsgEntry(id, sNetTricksMsg{0, 9});
    case NetRecord::kUndoResponse: return NetMsgEntry(id, sNetUndoResponseMsg{1, true, 0});
    case NetRecord::kUser: return NetMsgEntry(id, sNetUserMsg{1, "Zoë \"Z\" / m_msgID"});
    case NetRecord::kTableUser: return NetMsgEntry(id, sNetTableUserMsg{2, "Tavik Club", "Anna"});
    case NetRecord::kTableSeats: {
      sNetTableSeatsMsg m;
      m.m_seat = 1;
      m.m_tableName = "Tavik Club";
      m.m_northSeatName = "TavikBot";
      m.m_eastSeatName = "Björn";
      m.m_southSeatName = "Anna";
      m.m_westSeatName = "TavikBot";
      m.m_userTypes = CFixedLenVecPlayer4<int>(1, 2, 2, 1);
      return NetMsgEntry(id, m);
    }
    case NetRecord::kGameSettings: {
      sNetGameSettingsMsg m;
      m.m_scoringMethod = 2;
      m.m_doubleDummy = true;
      m.m_practiceTable = false;
      m.m_ewSkillLevel = 3;
      m.m_nsSkillLevel = 4;
      m.m_gameType = 1;
      m.m_nsPairProfile = 5;
      m.m_ewPairProfile = 20;
      return NetMsgEntry(id, m);
    }
    case NetRecord::kDeal: {
      sNetDealMsg m;
      m.m_seat = 2;
      m.m_dealer = 0;
      m.m_nsVul = true;
      m.m_hand = NetSampleHand();
      return NetMsgEntry(id, m);
    }
    case NetRecord::kDealState: {
      sNetDealStateMsg m;
      m.m_dealer = 3;
      m.m_to = 1;
      m.m_ewVul = true;
      m.m_hand = NetSampleHand();
      m.m_dummyHand = NetHand(0x0F00, 0x00F0, 0x000F, 0x1000);
      m.m_numberOfCalls = 4;
      const TCall calls[] = {PASS, BID(1, NOTRUMP), PASS, BID(3, NOTRUMP)};
      // The loop bound must agree with m_numberOfCalls above, as each count in this record tells
      // how many array entries are filled.
      for (int i = 0; i < 4; ++i) m.m_calls[i] = calls[i];
      m.m_numberOfPlayedCardsNorth = 1;
      m.m_playedCardsNorth[0] = CardCode(SPADES, ACE);
      m.m_numberOfPlayedCardsEast = 1;
      m.m_playedCardsEast[0] = CardCode(CLUBS, DEUCE);
      m.m_score = "NS 0 / EW 0";
      return NetMsgEntry(id, m);
    }
    case NetRecord::kHand: return NetMsgEntry(id, sNetHandMsg{0, NetSampleHand()});
    case NetRecord::kDummy: return NetMsgEntry(id, sNetDummyMsg{1, 3, NetHand(1, 2, 4, 8)});
    case NetRecord::kClaim: {
      sNetClaimMsg m;
      m.m_seat = 1;
      m.m_tricks = 3;
      m.m_handNorth = NetHand(1, 0, 0, 0);
      m.m_handEast = NetHand(2, 0, 0, 0);
      m.m_handSouth = NetHand(4, 0, 0, 0);
      m.m_handWest = NetHand(8, 0, 0, 0);
      return NetMsgEntry(id, m);
    }
    case NetRecord::kDealResult: {
      sNetDealResultMsg m;
      m.m_declarer = 2;
      m.m_contractLevel = 3;
      m.m_trumpSuit = NOTRUMP;
      m.m_tricksTaken = 10;
      m.m_contractDoubling = 1;
      m.m_NSVul = true;
      // 0x1FFF has thirteen bits set, so each player holds one complete suit and the four hands
      // make up 52 cards.
      m.m_handNorth = NetHand(0x1FFF, 0, 0, 0);
      m.m_handEast = NetHand(0, 0x1FFF, 0, 0);
      m.m_handSouth = NetHand(0, 0, 0x1FFF, 0);
      m.m_handWest = NetHand(0, 0, 0, 0x1FFF);
      return NetMsgEntry(id, m);
    }
    case NetRecord::kText: return NetMsgEntry(id, sNetTextMsg{"Hello, \"partner\" / 3NT\tm_msgID ☺"});
    case NetRecord::kScore: return NetMsgEntry(id, sNetScoreMsg{2, 7, -7});
    case NetRecord::kPairProfile: {
      // The default profile fills the record first; the assignments below must follow it or they
      // would be overwritten.
      sNetPairProfileMsg m = NetProfileRecord(sPairProfile(), 1);
      m.m_seat = 3;
      m.m_userName = "Zoë";
      m.m_conventions[2] = 19;
      m.m_openingRisk = -1;
      m.m_playLevels[11] = 7;
      return NetMsgEntry(id, m);
    }
    // Kinds without a record leave the switch and give an entry with the id alone.
    case NetRecord::kNextDeal:
    case NetRecord::kNone: break;
  }
  return NetMsgEntry(id);
}

#include <random>

std::string NetMutateText(const std::string& text, unsigned seed) {
  // The generator's sequence is fixed by the standard, and plain remainders are used on it, so a
  // failing seed can be replayed. Adding or reordering draws changes what a seed produces.
  std::mt19937 random(seed);
  std::string s = text;
  static const char* const kNumbers[] = {"9000", "-1", "4", "2.5", "1e400", "-0", "4294967296", "8192", "13", "14",
                                         "319", "320", "\"2\"", "null", "[]", "{}", "true"};
  const int rounds = 1 + static_cast<int>(random() % 3);
  // One to three rounds. The test for an empty text also protects the remainder by s.size() below
  // from a division by zero.
  for (int r = 0; r < rounds && !s.empty(); ++r) {
    const size_t at = random() % s.size();
    switch (random() % 7) {
      case 0: s[at] = static_cast<char>(random() % 256); break;
      case 1: s.insert(s.begin() + static_cast<long>(at), static_cast<char>(random() % 256)); break;
      case 2: s.erase(at, 1 + random() % 4); break;
      // substr makes a copy before the insert: "abcd" at 1 with two characters becomes "abcbcd".
      case 3: s.insert(at, s.substr(at, 1 + random() % 12)); break;
      case 4: s.resize(at); break;
      case 5:
      case 6: {
        // Replace the digits at or after the position by a hostile value.
        size_t d = s.find_first_of("0123456789", at);
        if (d == std::string::npos) break;
        size_t e = s.find_first_not_of("0123456789", d);
        if (e == std::string::npos) e = s.size();
        s.replace(d, e - d, kNumbers[random() % std::size(kNumbers)]);
        break;
      }
    }
  }
  return s;
}
