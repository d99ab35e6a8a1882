/*
 * Carries out claims and take-backs on the document's table supervisor and turns its calls and
 * cards into texts and review rows. Changes go through send, which steps the document with a
 * command and reads the outcome from its last result. The other functions only read: they compare
 * the current position with the saved one to find recorded moves, or copy the calls and tricks
 * into plain arrays from which the rows are built.
 */
#include "document/DealActions.h"

#include <algorithm>
#include <bit>

#include "document/Document.h"
#include "document/TextOf.h"
#include "document/UserMessages.h"

namespace {

// Also rejects 4, which stands for "no leader" in the trick tables.
bool validSeat(int seat) { return seat >= 0 && seat < 4; }

// Indexed by the bit number of the rank mask: bit 0 is the "2", bit 12 the ace.
const char* const kRanks[13] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};
const char kSuitLetters[4] = {'C', 'D', 'H', 'S'};

// Parameters of the command must be in m_Request before this call. Callers fetch doc.m_pTS again
// afterwards and do not rely on a pointer taken before the step.
bool send(CTavik15Doc& doc, int command) {
  doc.m_Request.m_Command = command;
  doc.mStep(true);
  return doc.m_LastResult.m_Error == TS_NO_ERROR;
}

// The seat on turn holds exactly one card of the suit led: its card was played for it.
bool onlyCardOfSuitLed(const CTableSupervisor& ts) {
  if (ts.m_CardInTrick < 1 || ts.m_TrickIndex > 12 || !validSeat(ts.m_SeatOnTurn)) return false;
  const int suit = ts.m_Plays(ts.m_TrickIndex, 0).m_suit;
  if (suit < 0 || suit > 3) return false;
  // A holding has one bit for each card, so a count of 1 means that the suit led leaves no choice.
  return std::popcount(static_cast<unsigned>(ts.m_CurrentDeal.mHand(ts.m_SeatOnTurn).m_holdings[suit])) == 1;
}

sReviewCell cardCell(const sCard& card, bool marked) {
  sReviewCell cell;
  cell.m_Text = (marked ? "*" : "") + RankName(card.m_mask);
  // Suit 5 means that no symbol is drawn, so a card without a real suit does not reach the symbol
  // lookup.
  cell.m_Suit = card.m_suit >= 0 && card.m_suit < 4 ? card.m_suit : 5;
  cell.m_Marked = marked;
  return cell;
}

}  // namespace

int ClaimingPartnership(const CTableSupervisor& ts) {
  return validSeat(ts.m_SeatOnTurn) ? PartnershipOf(ts.m_SeatOnTurn) : -1;
}

std::string ClaimQuestion(int tricks) {
  if (tricks <= 0)
    return TextOf(8131, "You can't claim any tricks. Do you wish to concede the remaining tricks?");
  if (tricks == 1) return TextOf(8129, "You can only claim one trick. Do you wish to claim?");
  std::string text = TextOf(8130, "You can claim %1!d! tricks. Do you wish to claim?");
  // The placeholder is five characters long and is replaced by hand. A translated text without it
  // is shown unchanged.
  const auto at = text.find("%1!d!");
  if (at != std::string::npos) text.replace(at, 5, std::to_string(tricks));
  return text;
}

bool SendClaim(CTavik15Doc& doc, int tricks, int partnership) {
  CTableSupervisor* ts = doc.m_pTS.get();
  if (!ts || partnership < 0 || partnership > 1) return false;
  const int state = ts->mGetState();
  if (state != START_OF_CARDPLAY && state != DURING_CARDPLAY) return false;
  // Asked before the request is filled in, so a claim refused here leaves the request as it was.
  if (!ts->mIsClaimValid(tricks, partnership)) return false;
  doc.m_Request.m_ClaimedTricks = tricks;
  doc.m_Request.m_Partnership = partnership;
  // An accepted command is not enough: the claim counts only if the play has really ended.
  return send(doc, CV_CLAIM) && doc.m_pTS && doc.m_pTS->mGetState() == END_OF_CARDPLAY;
}

int TakeBack(CTavik15Doc& doc) {
  if (!doc.m_pTS) return 0;
  const bool singletons = doc.m_pGuiData && doc.m_pGuiData->m_AAutoPlaySingletons;
  int steps = 0;
  // Every call and every card can be taken back once: that bounds the loop.
  const int bound = CTableSupervisor::kMaxCalls + 52 + 1;
  while (steps < bound) {
    const CTableSupervisor* ts = doc.m_pTS.get();
    if (!ts || ts->mGetState() <= START_OF_AUCTION) break;
    // A refused step ends the loop and is not counted, so the result is the number of steps that
    // took effect.
    if (!send(doc, CV_STEP_BACK)) break;
    ++steps;
    ts = doc.m_pTS.get();
    if (!ts) break;
    if (ts->mGetState() <= START_OF_AUCTION) break;
    // This test and the next must come before the one for a human seat. Stopping at a forced
    // singleton would let it be played again at once, so the loop goes further back.
    if (singletons && doc.m_LastResult.m_NextCommand == CV_PLAY && onlyCardOfSuitLed(*ts)) continue;
    // In the last trick (index 12) each hand is down to its final card and there is nothing to
    // choose, so the loop goes back into the trick before.
    if (ts->m_PlayInProgress && ts->m_TrickIndex > 11) continue;
    if (validSeat(ts->m_SeatOnTurn) && ts->mIsHuman(ts->m_SeatOnTurn)) break;
  }
  return steps;
}

bool RecordedAhead(const CTableSupervisor& ts) {
  const int state = ts.mGetState();
  if (state >= START_OF_AUCTION && state <= COMPUTER_CONDUCTED_AUCTION) return ts.m_SavedCallCount > ts.m_CallCount;
  // Both positions are compared as a number of cards played: saved trick 3, card 1 is 13 and
  // current trick 2, card 3 is 11, so two cards are recorded ahead.
  if (state == START_OF_CARDPLAY || state == DURING_CARDPLAY)
    return 4 * ts.m_SavedTrickIndex + ts.m_SavedCardInTrick > 4 * ts.m_TrickIndex + ts.m_CardInTrick;
  return false;
}

bool NextRecordedCall(const CTableSupervisor& ts, TCall& call) {
  const int state = ts.mGetState();
  if (state < START_OF_AUCTION || state > COMPUTER_CONDUCTED_AUCTION || !RecordedAhead(ts)) return false;
  if (ts.m_CallCount < 0 || ts.m_CallCount >= CTableSupervisor::kMaxCalls) return false;
  // The output is written before the legality test, so the caller may use it only when the result
  // is true.
  call = ts.m_Calls[ts.m_CallCount];
  return ts.mIsLegalCall(call);
}

bool NextRecordedCard(const CTableSupervisor& ts, sCard& card) {
  const int state = ts.mGetState();
  if ((state != START_OF_CARDPLAY && state != DURING_CARDPLAY) || !RecordedAhead(ts)) return false;
  if (ts.m_TrickIndex < 0 || ts.m_TrickIndex > 12 || ts.m_CardInTrick < 0 || ts.m_CardInTrick > 3) return false;
  // The number of cards already in the trick is also the index of the next one. As with the calls,
  // the card counts only when true is returned.
  card = ts.m_Plays(ts.m_TrickIndex, ts.m_CardInTrick);
  return ts.mIsLegalPlay(card);
}

std::string RankName(int mask) {
  if (mask <= 0 || mask >= (1 << 13)) return std::string();
  // The highest set bit gives the rank: mask 256 has a bit width of 9, so bit 8 and "10".
  const int bit = std::bit_width(static_cast<unsigned>(mask)) - 1;
  static const unsigned kHonourIds[4] = {8155, 8154, 8153, 8152};  // J Q K A
  if (bit >= 9) return TextOf(kHonourIds[bit - 9], kRanks[bit]);
  return kRanks[bit];
}

std::string CardText(const sCard& card) {
  if (card.m_suit < 0 || card.m_suit > 3 || card.m_mask == 0) return std::string();
  const std::string rank = RankName(card.m_mask);
  if (rank.empty()) return rank;
  return rank + TextOf(8058 + card.m_suit, std::string(1, kSuitLetters[card.m_suit]).c_str());
}

std::string ShortCallText(TCall call) {
  // The three calls that are not bids are handled first, since they have no level and strain to
  // decode. Notrump is caught before the letter lookup, which covers the four suits only.
  if (call == PASS) return TextOf(8045, "Pass");
  if (call == DOUBLE) return TextOf(8046, "Dbl");
  if (call == REDOUBLE) return TextOf(8047, "Rdbl");
  const int level = BID_LEVEL(call), strain = BID_STRAIN(call);
  if (strain == NOTRUMP) return std::to_string(level) + "NT";
  return std::to_string(level) + kSuitLetters[strain];
}

std::array<std::string, 4> LastTrickTexts(const CTableSupervisor& ts, int rotation) {
  std::array<std::string, 4> texts;
  const int n = ts.m_TrickIndex;
  if (n < 1 || n > 13) return texts;
  const int i = n - 1;
  const int leader = ts.m_TrickLeaders[i];
  if (!validSeat(leader)) return texts;
  // k is the window place of the leader. With leader 3 and rotation 2 it is 1, so place 1 shows
  // card 0, the lead, and place 0 shows card 3. Adding 4 before the second remainder keeps
  // negative values in 0..3.
  const int k = (((rotation + leader) % 4) + 4) % 4;
  for (int place = 0; place < 4; ++place) texts[place] = CardText(ts.m_Plays(i, ((place - k) % 4 + 4) % 4));
  if (texts[0].empty()) return std::array<std::string, 4>{};
  return texts;
}

std::vector<sReviewRow> AuctionReviewRows(const TCall* calls, int count, int dealer) {
  std::vector<sReviewRow> rows;
  if (!validSeat(dealer) || count <= 0) return rows;
  int first = 0, seat = dealer;
  if (dealer + count > 39) {
    // Skips whole rows so that the first call shown is West's. With dealer 2 and 45 calls, first
    // is 4 * 1 - 2 + 3 = 5, which is seat 3, and the calls 5..44 fill exactly ten rows.
    first = 4 * ((dealer + count - 40) / 4) - dealer + 3;
    seat = 3;
  }
  rows.emplace_back();
  for (int i = first; i < count; ++i) {
    sReviewCell& cell = rows.back().m_Cells[ReviewColumnOfSeat(seat)];
    const TCall call = calls[i];
    if (call >= 16) {
      cell.m_Text = std::to_string(BID_LEVEL(call));
      if (BID_STRAIN(call) == NOTRUMP)
        cell.m_Text += "NT";
      else
        cell.m_Suit = BID_STRAIN(call);
    } else {
      cell.m_Text = ShortCallText(call);
    }
    seat = (seat + 1) % 4;
    // A row starts with West, but only if another call follows; otherwise a full last row would be
    // trailed by an empty one.
    if (seat == 3 && i + 1 < count) rows.emplace_back();
  }
  return rows;
}

std::vector<sReviewRow> AuctionReviewRows(const CTableSupervisor& ts) {
  const int count = std::min(ts.m_CallCount, CTableSupervisor::kMaxCalls);
  std::vector<TCall> calls(static_cast<std::size_t>(std::max(count, 0)));
  for (int i = 0; i < count; ++i) calls[static_cast<std::size_t>(i)] = ts.m_Calls[i];
  return AuctionReviewRows(calls.data(), count, ts.m_Dealer);
}

std::vector<sReviewRow> PlayReviewRows(int tricks, const TrickLeaders& leaders, const PlayedCards& plays,
                                       int cardsInTrick, int trickWinner) {
  std::vector<sReviewRow> rows;
  tricks = std::clamp(tricks, 0, 13);
  for (int k = 0; k < tricks; ++k) {
    const int leader = leaders[static_cast<std::size_t>(k)];
    // The winner of a trick leads the next one, so it is read from the following entry. That is
    // why there are 14 leaders for 13 tricks.
    const int winner = leaders[static_cast<std::size_t>(k + 1)];
    if (!validSeat(leader)) break;
    sReviewRow row;
    row.m_Number = k + 1;
    for (int j = 0; j < 4; ++j) {
      const int seat = (leader + j) % 4;
      row.m_Cells[static_cast<std::size_t>(ReviewColumnOfSeat(seat))] =
          cardCell(plays[static_cast<std::size_t>(k)][static_cast<std::size_t>(j)], seat == winner);
    }
    rows.push_back(row);
  }
  // After 13 tricks there is no running trick; the 4 keeps the lookup from being used for one.
  const int leader = tricks < 13 ? leaders[static_cast<std::size_t>(tricks)] : 4;
  if (tricks < 13 && cardsInTrick > 0 && validSeat(leader)) {
    sReviewRow row;
    row.m_Number = tricks + 1;
    for (int j = 0; j < cardsInTrick && j < 4; ++j) {
      const int seat = (leader + j) % 4;
      row.m_Cells[static_cast<std::size_t>(ReviewColumnOfSeat(seat))] =
          cardCell(plays[static_cast<std::size_t>(tricks)][static_cast<std::size_t>(j)], seat == trickWinner);
    }
    rows.push_back(row);
  }
  return rows;
}

std::vector<sReviewRow> PlayReviewRows(const CTableSupervisor& ts) {
  TrickLeaders leaders;
  leaders.fill(4);
  PlayedCards plays{};
  const int tricks = std::clamp(ts.m_TrickIndex, 0, 13);
  // Includes the entry after the last complete trick, which names that trick's winner.
  for (int i = 0; i <= tricks && i < 14; ++i) leaders[static_cast<std::size_t>(i)] = ts.m_TrickLeaders[i];
  // Only cards up to the current position are copied. After a take-back the supervisor still holds
  // the later ones, and they must not show up in the table.
  for (int t = 0; t < 13; ++t)
    for (int j = 0; j < 4; ++j)
      if (t < tricks || (t == tricks && j < ts.m_CardInTrick))
        plays[static_cast<std::size_t>(t)][static_cast<std::size_t>(j)] = ts.m_Plays(t, j);
  return PlayReviewRows(tricks, leaders, plays, ts.m_CardInTrick, ts.m_TrickWinner);
}

std::string InvalidPlayReason(const CTableSupervisor& ts, const sCard& card) {
  if (ts.mIsLegalPlay(card)) return std::string();
  static const char* const kSeats[4] = {"North", "East", "South", "West"};
  static const char* const kSuits[4] = {"Clubs", "Diamonds", "Hearts", "Spades"};
  static const char* const kOne[4] = {"a club", "a diamond", "a heart", "a spade"};
  if (!ts.m_PlayInProgress || !validSeat(ts.m_SeatOnTurn)) return "No card can be played now.";
  const std::string seat = TextOf(8037 + ts.m_SeatOnTurn, kSeats[ts.m_SeatOnTurn]);
  // Tested before the suit led, because the advice to follow suit makes sense only for a card from
  // the hand on turn.
  if (card.m_suit < 0 || card.m_suit > 3 || (ts.m_CurrentDeal.mHand(ts.m_SeatOnTurn).m_holdings[card.m_suit] & card.m_mask) == 0)
    return "It is " + seat + "'s turn: play a card of " + seat + "'s hand.";
  if (ts.m_CardInTrick > 0 && ts.m_TrickIndex < 13) {
    const int led = ts.m_Plays(ts.m_TrickIndex, 0).m_suit;
    if (led >= 0 && led < 4 && led != card.m_suit)
      return std::string(kSuits[led]) + " were led: " + seat + " must follow suit with " + kOne[led] + ".";
  }
  return "That card cannot be played now.";
}

bool TimedOutAnswer(bool yesNo, bool againstUser) { return !(yesNo && againstUser); }
