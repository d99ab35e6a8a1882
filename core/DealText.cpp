/*
 * Turns hand, deal and trick-count text into bit masks and arrays. Hands and deals both go through
 * ParseHoldings, which reads the suits of one hand. Each of the three public parsers works on
 * local copies and writes to the caller's output only after its last check, so a false return
 * leaves that output as it was.
 */
#include "core/DealText.h"

#include <sstream>
#include <string>

namespace {

constexpr std::string_view kRanks = "23456789TJQKA";  // bit r of a holding is kRanks[r]
constexpr std::string_view kSeats = "NESW";
constexpr std::string_view kStrains[5] = {"C", "D", "H", "S", "NT"};

// The suit steps down from spades at each dot and must end at clubs, so exactly three dots are
// needed. On failure the arrays may be partly filled, so callers pass scratch ones.
bool ParseHoldings(std::string_view text, int holdings[4], int lengths[4]) {
  int suit = SPADES;
  for (int s = 0; s < 4; ++s) holdings[s] = lengths[s] = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '.') {
      if (--suit < CLUBS) return false;
      continue;
    }
    if (c == '-') {
      // A dash stands for a whole void suit, nothing else.
      const bool alone = (i == 0 || text[i - 1] == '.') && (i + 1 == text.size() || text[i + 1] == '.');
      if (!alone) return false;
      continue;
    }
    const auto r = kRanks.find(c);
    if (r == std::string_view::npos) return false;
    // '5' is at index 3 of kRanks, so its bit is 8.
    const int bit = 1 << r;
    if (holdings[suit] & bit) return false;
    holdings[suit] |= bit;
    ++lengths[suit];
  }
  return suit == CLUBS;
}

}  // namespace

bool ParseHandText(std::string_view text, sHand& hand) {
  int holdings[4], lengths[4];
  if (!ParseHoldings(text, holdings, lengths)) return false;
  for (int s = 0; s < 4; ++s) {
    hand.m_holdings[s] = holdings[s];
    hand.m_lengths[s] = lengths[s];
  }
  return true;
}

bool ParseDealText(std::string_view text, int hands[4][4]) {
  if (text.size() < 2 || text[1] != ':') return false;
  const auto first = kSeats.find(text[0]);
  if (first == std::string_view::npos) return false;
  std::istringstream in{std::string(text.substr(2))};
  int parsed[4][4], lengths[4];
  for (int i = 0; i < 4; ++i) {
    std::string hand;
    if (!(in >> hand)) return false;
    // Seats wrap round: after "W:" first is 3, so the second hand goes to (3 + 1) % 4 = 0, North.
    if (!ParseHoldings(hand, parsed[(first + i) % 4], lengths)) return false;
  }
  std::string extra;
  // A word after the fourth hand fails the parse, so trick counts must be cut off before the call.
  if (in >> extra) return false;
  for (int s = 0; s < 4; ++s) {
    int seen = 0;
    for (int p = 0; p < 4; ++p) {
      if (seen & parsed[p][s]) return false;
      seen |= parsed[p][s];
    }
  }
  for (int p = 0; p < 4; ++p)
    for (int s = 0; s < 4; ++s) hands[p][s] = parsed[p][s];
  return true;
}

bool ParseTricksText(std::string_view text, int tricks[5][4]) {
  std::istringstream in{std::string(text)};
  int parsed[5][4];
  bool listed[5] = {false, false, false, false, false};
  for (int k = 0; k < 5; ++k) {
    std::string bar, strain;
    if (!(in >> bar >> strain) || bar != "|") return false;
    // Rows are filed by strain index, whatever the order in the text. Five entries without a
    // repeat must cover all five strains.
    int idx = -1;
    for (int j = 0; j < 5; ++j)
      if (kStrains[j] == strain) idx = j;
    if (idx < 0 || listed[idx]) return false;
    listed[idx] = true;
    for (int d = 0; d < 4; ++d)
      if (!(in >> parsed[idx][d]) || parsed[idx][d] < 0 || parsed[idx][d] > 13) return false;
  }
  for (int s = 0; s < 5; ++s)
    for (int d = 0; d < 4; ++d) tricks[s][d] = parsed[s][d];
  return true;
}
