/*
 * Keeps the running score of a match in two forms. The duplicate record takes two results per
 * board, one from each table, and turns their difference into IMPs on the second. The rubber
 * record takes one result per deal, books points below and above the line, and moves through games
 * to the end of the rubber, when the totals are updated. Bonuses, penalties and honours go into
 * linked lists of entries, newest first, which have a built-in cursor for reading. Both records
 * check a played contract before they change anything, so a refused deal leaves them as they were.
 */
#include "table/ScoreRecords.h"

#include <bit>
#include <stdexcept>

#include "core/Deal.h"
#include "table/Scoring.h"

// ---------------------------------------------------------------------------------------------
// Entry labels

std::string ScoreEntryLabel(const sScoreEntry& entry) {
  // The count is expected to be positive: mAddDealWithHonours stores undertricks with the sign
  // removed, so down two reads "2 Undertricks". An unlisted kind gives an empty label.
  switch (entry.m_Kind) {
    case SE_OVERTRICKS:
      return entry.m_TrickDifference == 1 ? std::string("1 Overtrick")
                                          : std::to_string(entry.m_TrickDifference) + " Overtricks";
    case SE_SLAM_BONUS:
      return "Slam bonus";
    case SE_DOUBLED_BONUS:
      return "Doubled bonus";
    case SE_HONORS:
      return "Honors";
    case SE_UNDERTRICKS:
      return entry.m_TrickDifference == 1 ? std::string("1 Undertrick")
                                          : std::to_string(entry.m_TrickDifference) + " Undertricks";
    case SE_RUBBER_BONUS:
      return "Rubber bonus";
    default:
      return std::string();
  }
}

// ---------------------------------------------------------------------------------------------
// CScoreEntryList

CScoreEntryList::CScoreEntryList(const CScoreEntryList& other) { mAppendCopiesOf(other); }

CScoreEntryList& CScoreEntryList::operator=(const CScoreEntryList& other) {
  // Without this test a self-assignment would clear the very entries it is about to copy.
  if (this == &other) return *this;
  mClear();
  mAppendCopiesOf(other);
  return *this;
}

// Unlinks node by node: a long list must not unwind as a chain of nested destructors.
CScoreEntryList::~CScoreEntryList() { mClear(); }

// Copies the other list's entries in order; the cursor takes the same position.
void CScoreEntryList::mAppendCopiesOf(const CScoreEntryList& other) {
  // The list must be empty on entry, as after construction or mClear, because the first copy is
  // written over m_Head. tail points at the link to fill next, so the head needs no special case.
  std::unique_ptr<Node>* tail = &m_Head;
  for (const Node* n = other.m_Head.get(); n != nullptr; n = n->next.get()) {
    *tail = std::make_unique<Node>();
    (*tail)->entry = n->entry;
    // The cursor is a raw pointer into the other list, so it has to be translated to the matching
    // new node. If the other cursor is past the end, none matches and this one stays null.
    if (n == other.m_Cursor) m_Cursor = tail->get();
    tail = &(*tail)->next;
    ++m_Count;
  }
}

void CScoreEntryList::mPushFront(const sScoreEntry& entry) {
  auto node = std::make_unique<Node>();
  node->entry = entry;
  // The old head must be handed to the new node before m_Head is replaced, or the rest of the list
  // would be lost. The cursor stays on the node it had.
  node->next = std::move(m_Head);
  m_Head = std::move(node);
  ++m_Count;
}

sScoreEntry CScoreEntryList::mPopFront() {
  if (!m_Head) throw std::out_of_range("CScoreEntryList::mPopFront()");
  // Taken by value, since the node is destroyed before the return.
  const sScoreEntry entry = m_Head->entry;
  // A cursor on the removed node moves on rather than dangle.
  if (m_Cursor == m_Head.get()) m_Cursor = m_Head->next.get();
  // The move empties the old head's next link before that node is deleted, so only the one node
  // goes.
  m_Head = std::move(m_Head->next);
  --m_Count;
  return entry;
}

// To read the list, rewind, then alternate mGetCurrent and mAdvance. After the last entry, or on
// an empty list, the cursor is null: mAdvance then does nothing and mGetCurrent throws.
void CScoreEntryList::mRewind() { m_Cursor = m_Head.get(); }

void CScoreEntryList::mAdvance() {
  if (m_Cursor != nullptr) m_Cursor = m_Cursor->next.get();
}

sScoreEntry CScoreEntryList::mGetCurrent() const {
  if (m_Cursor == nullptr) throw std::out_of_range("CScoreEntryList::mGetCurrent()");
  return m_Cursor->entry;
}

void CScoreEntryList::mClear() {
  while (m_Head) m_Head = std::move(m_Head->next);
  m_Count = 0;
  m_Cursor = nullptr;
}

std::vector<sScoreEntry> CScoreEntryList::mEntries() const {
  std::vector<sScoreEntry> entries;
  entries.reserve(static_cast<size_t>(m_Count));
  // Walks with its own pointer, so a reading in progress through the cursor is not disturbed.
  for (const Node* n = m_Head.get(); n != nullptr; n = n->next.get()) entries.push_back(n->entry);
  return entries;
}

// ---------------------------------------------------------------------------------------------
// Inputs of a finished deal

namespace {
// A played contract must be one that the records can hold and write back: anything else is a
// caller's fault and is refused before the record changes.
bool IsPlayableResult(const int& declarer, const int& level, const int& strain, const int& tricks, const int& doubled) {
  return declarer >= NORTH && declarer <= WEST && level >= 1 && level <= 7 && strain >= CLUBS && strain <= NOTRUMP &&
         tricks >= 0 && tricks <= 13 && doubled >= 0 && doubled <= 2;
}
}  // namespace

// ---------------------------------------------------------------------------------------------
// sDuplicateScore

sDuplicateScore::sDuplicateScore()
    : m_TableScore(0), m_TrickPoints(0), m_OverUnderPoints(0), m_BonusPoints(0), m_ImpTotals(0) {}

void sDuplicateScore::mAddDeal(const int& declarer, const int& level, const int& strain, const int& tricks,
                               const int& doubled, const bool& nsVulnerable, const bool& ewVulnerable) {
  // A level of 0 or less stands for a passed-out deal and skips the check, as its other values
  // carry no meaning.
  if (level > 0 && !IsPlayableResult(declarer, level, strain, tricks, doubled))
    throw std::out_of_range("sDuplicateScore::mAddDeal()");
  // The flag picks the slot: the first result of a board goes to index 0, its replay to index 1.
  // The caller must therefore deliver the two results of a board one after the other.
  const int i = m_WaitingForReplay ? 1 : 0;
  m_TableScore[i] = ComputeContractScoreParts(declarer, level, strain, tricks, doubled, nsVulnerable, ewVulnerable,
                                              m_TrickPoints[i], m_OverUnderPoints[i], m_BonusPoints[i]);
  if (!m_WaitingForReplay) {
    m_WaitingForReplay = true;
    return;
  }
  ++m_BoardsCompared;
  // The sign tells which total gains. With 420 at the first table and 170 at the second, the
  // difference of 250 lies between the steps 220 and 270, so 6 IMPs go to total 0. A tie adds zero
  // to total 1, and both totals stay non-negative.
  m_LastBoardImps = ScoreToImps(m_TableScore[0] - m_TableScore[1]);
  if (m_LastBoardImps > 0)
    m_ImpTotals[0] += m_LastBoardImps;
  else
    m_ImpTotals[1] += -m_LastBoardImps;
  m_WaitingForReplay = false;
}

// Drops a half-finished board as well: with the waiting flag cleared, the next deal counts as a
// first result again. The IMP totals and the number of boards compared are kept.
void sDuplicateScore::mClearBoard() {
  for (int i = 0; i < 2; ++i) {
    m_TableScore[i] = 0;
    m_TrickPoints[i] = 0;
    m_OverUnderPoints[i] = 0;
    m_BonusPoints[i] = 0;
  }
  m_LastBoardImps = 0;
  m_WaitingForReplay = false;
}

// Leaves the table scores and the waiting flag alone, so a board waiting for its replay can still
// be completed and will count towards the new totals.
void sDuplicateScore::mClearTotals() {
  m_BoardsCompared = 0;
  m_LastBoardImps = 0;
  m_ImpTotals[0] = 0;
  m_ImpTotals[1] = 0;
}

// The comparison is written out by hand, so a field added to the record must be added here too.
bool sDuplicateScore::operator==(const sDuplicateScore& o) const {
  return m_TableScore == o.m_TableScore && m_TrickPoints == o.m_TrickPoints &&
         m_OverUnderPoints == o.m_OverUnderPoints && m_BonusPoints == o.m_BonusPoints && m_ImpTotals == o.m_ImpTotals &&
         m_LastBoardImps == o.m_LastBoardImps && m_BoardsCompared == o.m_BoardsCompared &&
         m_WaitingForReplay == o.m_WaitingForReplay;
}

// ---------------------------------------------------------------------------------------------
// sRubberScore

sRubberScore::sRubberScore()
    : m_Vulnerable(false), m_BelowTheLine(0), m_RubberPoints(0), m_WonMargins(0), m_TotalPoints(0), m_RubbersWon(0) {
  // The part-score entries and the lists start empty by their own construction.
}

// Resets only what belongs to one rubber; total points, rubbers won, margins and the number of
// rubbers played carry on.
void sRubberScore::mStartNewRubber() {
  for (int p = 0; p < 2; ++p) {
    m_BelowTheLine[p] = 0;
    m_RubberPoints[p] = 0;
    m_Vulnerable[p] = false;
    m_AboveTheLine[p].mClear();
    // Zero points mark a part-score slot as free, which is all that mAddDealWithHonours looks at.
    for (int game = 0; game < 3; ++game)
      for (int e = 0; e < 5; ++e) m_PartScores[p][game][e].m_Points = 0;
  }
  m_GamesPlayed = 0;
  m_DealsPlayed = 0;
  m_RubberOver = false;
}

sRubberScore::sHonours sRubberScore::mFindHonours(const int& strain, const CFixedLenVecPlayer4<sHand>& hands) {
  sHonours found;
  if (strain == NOTRUMP) {
    for (int seat = NORTH; seat <= WEST; ++seat) {
      int aces = 0;
      for (int suit = CLUBS; suit <= SPADES; ++suit) {
        // One missing ace rules the seat out, so the count reaches 4 only for a hand with all
        // four.
        if ((hands[seat].m_holdings[suit] & ACE) == 0) break;
        ++aces;
      }
      if (aces == 4) {
        found.m_Seat = seat;
        found.m_Points = 150;
        break;
      }
    }
    return found;
  }
  const int honours = ACE | KING | QUEEN | JACK | TEN;
  for (int seat = NORTH; seat <= WEST; ++seat) {
    // A holding is a set of card bits, so masking with the five honours and counting bits gives
    // the number held: four are worth 100, all five 150.
    const int held = hands[seat].m_holdings[strain] & honours;
    const int count = std::popcount(static_cast<unsigned>(held));
    if (count >= 4) {
      found.m_Seat = seat;
      found.m_Points = count == 5 ? 150 : 100;
      break;
    }
    // With two or three top trumps here no other hand can hold four of them.
    if (count >= 2) break;
  }
  return found;
}

void sRubberScore::mAddDeal(const int& declarer, const int& level, const int& strain, const int& tricks,
                            const int& doubled, const CDeal& deal) {
  sHonours honours;
  // A passed-out deal has no trump strain to look at.
  if (level > 0 && strain >= CLUBS && strain <= NOTRUMP) {
    CFixedLenVecPlayer4<sHand> hands;
    for (int seat = NORTH; seat <= WEST; ++seat) hands[seat] = deal.mHand(seat);
    honours = mFindHonours(strain, hands);
  }
  mAddDealWithHonours(declarer, level, strain, tricks, doubled, honours);
}

void sRubberScore::mAddDealWithHonours(const int& declarer, const int& level, const int& strain, const int& tricks,
                                       const int& doubled, const sHonours& honours) {
  // Used only in the checks below, where the level is known to be positive.
  const bool made = tricks >= level + 6;
  if (level > 0) {
    if (!IsPlayableResult(declarer, level, strain, tricks, doubled))
      throw std::out_of_range("sRubberScore::mAddDeal()");
    // Honours are worth 100 or 150 and belong to a seat.
    if (honours.m_Points != 0 &&
        (honours.m_Seat < NORTH || honours.m_Seat > WEST || (honours.m_Points != 100 && honours.m_Points != 150)))
      throw std::out_of_range("sRubberScore::mAddDeal()");
    // A running rubber must have room for a part score in its current game; a finished one is
    // replaced by a new rubber, which always has room.
    if (!m_RubberOver && made) {
      if (m_GamesPlayed < 0 || m_GamesPlayed > 2) throw std::out_of_range("sRubberScore::mAddDeal()");
      const CPartScoreGame& game = m_PartScores[PartnershipOf(declarer)][m_GamesPlayed];
      bool room = false;
      // Five slots are enough for a game: the cheapest contract earns 20 below the line, so four
      // such make 80 and a fifth reaches 100 and ends the game.
      for (int e = 0; e < 5 && !room; ++e) room = game[e].m_Points == 0;
      if (!room) throw std::out_of_range("sRubberScore::mAddDeal()");
    }
  }

  // A finished rubber is cleared only when the next deal arrives, so its entries and points can be
  // read until then. A passed-out deal also triggers this and is counted.
  if (m_RubberOver) mStartNewRubber();
  ++m_DealsPlayed;
  if (level <= 0) return;

  const int side = PartnershipOf(declarer);
  const int other = 1 - side;
  // Read before the game is booked, so a deal that wins a side's first game is still scored as not
  // vulnerable.
  const bool vulnerable = m_Vulnerable[side];
  const int diff = tricks - (level + 6);
  auto entry = [&](int points, int kind, int trickDifference) {
    return sScoreEntry(points, kind, level, strain, doubled, declarer, trickDifference, m_DealsPlayed);
  };

  // A defeated contract pays the opponents above the line and leaves part scores and games
  // untouched.
  if (diff < 0) {
    const int penalty = UndertrickPenalty(-diff, vulnerable, doubled);
    m_AboveTheLine[other].mPushFront(entry(penalty, SE_UNDERTRICKS, -diff));
    m_RubberPoints[other] += penalty;
  } else {
    const int trickPoints = ContractTrickPoints(level, strain, doubled);
    const int overtricks = OvertrickPoints(diff, strain, doubled, vulnerable);
    const int doubledBonus = doubled == 0 ? 0 : (doubled == 2 ? 100 : 50);
    int slamBonus = 0;
    if (level == 6) slamBonus = vulnerable ? 750 : 500;
    if (level == 7) slamBonus = vulnerable ? 1500 : 1000;

    m_BelowTheLine[side] += trickPoints;
    m_RubberPoints[side] += trickPoints;
    // The slot must be taken before m_GamesPlayed moves on, so that the winning contract is filed
    // under the game it completed.
    CPartScoreGame& game = m_PartScores[side][m_GamesPlayed];
    for (int e = 0; e < 5; ++e) {
      if (game[e].m_Points != 0) continue;
      game[e] = sPartScoreEntry{trickPoints, level, strain, doubled, declarer, m_DealsPlayed};
      break;
    }

    int rubberBonus = 0;
    // Only trick points count towards game. Both sides start the next game from zero below the
    // line, but the points already earned remain in m_RubberPoints.
    if (m_BelowTheLine[side] >= 100) {
      ++m_GamesPlayed;
      m_BelowTheLine[0] = 0;
      m_BelowTheLine[1] = 0;
      // Vulnerability doubles as the count of games won: a side already vulnerable has just won
      // its second, which ends the rubber. The bonus is 700 if the opponents have no game, 500 if
      // they have one.
      if (!m_Vulnerable[side]) {
        m_Vulnerable[side] = true;
      } else {
        m_RubberOver = true;
        rubberBonus = m_Vulnerable[other] ? 500 : 700;
      }
    }

    // For example, 6NT made exactly by a vulnerable side, undoubled, against opponents without a
    // game adds 190 trick points, 750 for the slam and 700 for the rubber. Entries are pushed in
    // this order, so the rubber bonus ends up ahead of the slam bonus in the list.
    const int bonuses[4][2] = {{SE_OVERTRICKS, overtricks},
                               {SE_SLAM_BONUS, slamBonus},
                               {SE_DOUBLED_BONUS, doubledBonus},
                               {SE_RUBBER_BONUS, rubberBonus}};
    for (const auto& b : bonuses) {
      if (b[1] <= 0) continue;
      m_AboveTheLine[side].mPushFront(entry(b[1], b[0], diff));
      m_RubberPoints[side] += b[1];
    }
  }

  // Honours are paid whether or not the contract was made, and to the side holding them, which may
  // be the defenders. The entry still names the declarer of the contract.
  if (honours.m_Points > 0) {
    const int holder = PartnershipOf(honours.m_Seat);
    m_AboveTheLine[holder].mPushFront(entry(honours.m_Points, SE_HONORS, diff));
    m_RubberPoints[holder] += honours.m_Points;
  }

  // Has to follow the honours, so that those of the last deal count in the totals and in deciding
  // the winner.
  if (m_RubberOver) {
    ++m_RubbersPlayed;
    m_Vulnerable[0] = false;
    m_Vulnerable[1] = false;
    for (int p = 0; p < 2; ++p) m_TotalPoints[p] += m_RubberPoints[p];
    for (int p = 0; p < 2; ++p) {
      // The rubber goes to the side with more points, which need not be the one that won two
      // games. With 1200 against 300, the first side gains a win and a margin of 900; equal points
      // give neither a win.
      if (m_RubberPoints[p] > m_RubberPoints[1 - p]) {
        ++m_RubbersWon[p];
        m_WonMargins[p] += m_RubberPoints[p] - m_RubberPoints[1 - p];
      }
    }
  }
}

// Covers the lasting totals as well as the rubber in progress.
bool sRubberScore::operator==(const sRubberScore& o) const {
  return m_Vulnerable == o.m_Vulnerable && m_BelowTheLine == o.m_BelowTheLine && m_PartScores == o.m_PartScores &&
         m_AboveTheLine == o.m_AboveTheLine && m_RubberPoints == o.m_RubberPoints && m_WonMargins == o.m_WonMargins &&
         m_TotalPoints == o.m_TotalPoints && m_RubbersWon == o.m_RubbersWon && m_RubberOver == o.m_RubberOver &&
         m_RubbersPlayed == o.m_RubbersPlayed && m_GamesPlayed == o.m_GamesPlayed && m_DealsPlayed == o.m_DealsPlayed;
}
