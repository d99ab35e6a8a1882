/*
 * Collects the suits that neither shown hand controls and picks one, looking first among the
 * opponents' suits and then counting the open ones.
 */
#include "flowcharts/fragments/UncontrolledSuit.h"

#include "bidding/Meaning.h"

int UncontrolledSuit(const ChartContext& c) {
  const CMeaning& mine = c.mShownHand(c.m_me);
  const CMeaning& theirs = c.mShownHand(c.m_partner);
  const auto controlled = [&](int s) {
    return mine.m_FRC[s] == TRI_YES || mine.m_SRC[s] == TRI_YES || theirs.m_FRC[s] == TRI_YES ||
           theirs.m_SRC[s] == TRI_YES;
  };
  const int k = c.m_partnerKeycardSuit;
  int suit = NO_KEYCARD_SUIT;
  // The loop runs on after a match, so a higher suit replaces a lower one.
  for (int s = CLUBS; s <= SPADES; ++s)
    if (c.m_opponentSuits[s] && !controlled(s)) suit = s;
  if (suit != NO_KEYCARD_SUIT) return suit;
  int open = 0, other = NO_KEYCARD_SUIT;
  bool keycardOpen = false;
  for (int s = CLUBS; s <= SPADES; ++s) {
    if (controlled(s)) continue;
    ++open;
    if (s == k)
      keycardOpen = true;
    else
      other = s;
  }
  if (open == 1) return keycardOpen ? k : other;
  if (open == 2 && keycardOpen) return other;
  // Reached with no suit open, with three or more, or with two that leave out the keycard suit.
  return k;
}
