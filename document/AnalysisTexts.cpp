/*
 * Turns the results of a double-dummy search, a par calculation and a half-trick count into
 * display text. The search texts build on one another: the full text starts with the elaborate
 * one, which starts with the quick one, and a best card that is not one valid card yields the
 * stopped message instead. The par texts go into a map keyed by control id, with call codes tested
 * first because CallText throws on some of them.
 */
#include "document/AnalysisTexts.h"

#include <bit>

#include "document/CallTexts.h"
#include "document/TextOf.h"

namespace {

const char* const kSuits[4] = {"Clubs", "Diamonds", "Hearts", "Spades"};
const char* const kSuit[4] = {"Club", "Diamond", "Heart", "Spade"};
const char* const kSeats[5] = {"North", "East", "South", "West", "None"};

// A card is a suit 0..3 and a mask with exactly one of bits 0..12 set, so an empty or multi-card
// mask counts as no answer.
bool oneCard(int suit, int mask) {
  return suit >= 0 && suit < 4 && mask > 0 && mask < (1 << 13) && std::has_single_bit(static_cast<unsigned>(mask));
}

// Bit 0 is the two and bit 12 the ace: mask 1024 has bit width 11, hence bit 10 and "Q". A zero
// mask gives -1 and so "?".
std::string rankLetter(int mask) {
  const std::string letters = TextOf(8156, "23456789TJQKA");
  const int bit = std::bit_width(static_cast<unsigned>(mask)) - 1;
  return bit >= 0 && bit < static_cast<int>(letters.size()) ? std::string(1, letters[static_cast<std::size_t>(bit)])
                                                              : std::string("?");
}

// The suit indexes the arrays unchecked, so callers must pass 0..3.
std::string suitName(int suit, bool singular) {
  return singular ? TextOf(8063 + suit, kSuit[suit]) : TextOf(8053 + suit, kSuits[suit]);
}

std::string seatName(int seat) {
  if (seat < 0 || seat > 4) seat = 4;
  return seat == 4 ? TextOf(8041, "None") : TextOf(8037 + seat, kSeats[seat]);
}

std::string withNumber(std::string pattern, int n) {
  const auto at = pattern.find("%d");
  if (at != std::string::npos) pattern.replace(at, 2, std::to_string(n));
  return pattern;
}

std::string bestLine(const sBestCard& best, bool singular) {
  if (!oneCard(best.m_suit, best.m_rank)) return SearchStoppedText();
  return TextOf(2622, "Single Best Card:\n") + CardPhrase(best.m_suit, best.m_rank, best.m_tricks, singular);
}

// Accepts 0..2 and bids coded as 16 * level + strain, up to 116 = 7 * 16 + 4; 21 is refused
// because its strain would be 5.
bool isCall(TCall call) { return call >= 0 && call <= 2 ? true : call >= 16 && call <= 116 && call % 16 <= 4; }

std::string signedNumber(int n) { return std::to_string(n); }

}  // namespace

std::string CardPhrase(int suit, int mask, int tricks, bool singular) {
  if (!oneCard(suit, mask)) return SearchStoppedText();
  return rankLetter(mask) + TextOf(3077, " of ") + suitName(suit, singular) + TextOf(3078, " for ") +
         std::to_string(tricks) + TextOf(3079, " more tricks\n");
}

std::string SearchStoppedText() { return "The search was stopped before it found a card.\n"; }

std::string QuickSearchText(const sBestCard& best, bool singular) { return bestLine(best, singular); }

std::string ElaborateSearchText(const sBestCard& best, const sOptimalCards& all, bool singular) {
  if (!oneCard(best.m_suit, best.m_rank) || all.m_aborted) return SearchStoppedText();
  std::string text = bestLine(best, singular) + "\n" +
                     withNumber(TextOf(3080, "You can make %d more tricks with: \n"), all.m_maximum);
  for (int suit = 0; suit < 4; ++suit)
    for (int bit = 12; bit >= 0; --bit)
      if (all.m_cards.m_holdings[suit] & (1 << bit))
        text += "\t" + rankLetter(1 << bit) + TextOf(3077, " of ") + suitName(suit, singular) + "\n";
  return text;
}

std::string FullSearchText(const sBestCard& best, const sOptimalCards& all, const CFixedLenVec13<sCardTricks>& each,
                           bool singular) {
  std::string text = ElaborateSearchText(best, all, singular);
  // Here the text is already the stopped message, and going on would append card lines to it.
  if (!oneCard(best.m_suit, best.m_rank) || all.m_aborted) return text;
  bool any = false;
  std::string lines;
  // A slot with rank 0 is empty; if all 13 are, the stopped message takes the place of the list.
  for (int i = 0; i < 13; ++i)
    if (each[i].m_rank != 0) {
      lines += CardPhrase(each[i].m_suit, each[i].m_rank, each[i].m_tricks, singular);
      any = true;
    }
  return text + "\n" + (any ? lines : SearchStoppedText());
}

std::map<int, std::string> ParContractTexts(const sParContractResult& par) {
  std::map<int, std::string> t;
  const bool result = isCall(par.m_parCall);
  const std::string none = "-";
  if (result) {
    std::string contract = CallText(par.m_parCall);
    if (par.m_parCall >= 16 && par.m_parDoubled == 1) contract += " X";
    if (par.m_parCall >= 16 && par.m_parDoubled == 2) contract += " XX";
    t[2463] = contract;
    t[2464] = signedNumber(par.m_parTricks);
    t[2465] = signedNumber(par.m_parScore);
    t[2466] = seatName(par.m_parDeclarer);
    t[2467] = seatName(par.m_parAlternativeDeclarer);
  } else {
    t[2463] = "No result";
    for (int id = 2464; id <= 2467; ++id) t[id] = none;
  }
  // contract, score, tricks, declarer
  const std::pair<const sContractGroup*, int> groups[6] = {
      {&par.m_highestMaking, 2468},     {&par.m_bestScoring, 2472},   {&par.m_northSouthHighest, 2476},
      {&par.m_northSouthBest, 2480},    {&par.m_eastWestHighest, 2484}, {&par.m_eastWestBest, 2488}};
  for (const auto& [g, id] : groups) {
    // A group without a valid call gets dashes, which keeps codes that CallText would reject away
    // from it.
    if (!result || !isCall(g->m_call)) {
      t[id] = result ? none : "No result";
      t[id + 1] = t[id + 2] = t[id + 3] = none;
      continue;
    }
    t[id] = CallText(g->m_call);
    t[id + 1] = signedNumber(g->m_score);
    // A bid needs six tricks more than its level: 52 / 16 = 3, hence 9.
    t[id + 2] = std::to_string(g->m_call >= 16 ? g->m_call / 16 + 6 : 0);
    // Seat 4 stands for no second declarer.
    t[id + 3] = g->m_secondDeclarer == 4 ? seatName(g->m_firstDeclarer)
                                         : seatName(g->m_firstDeclarer) + "/" + seatName(g->m_secondDeclarer);
  }
  for (int seat = 0; seat < 4; ++seat)
    for (int strain = 0; strain < 5; ++strain) {
      // A negative entry has no trick count and shows a dash, whether or not there is a par
      // result.
      const int v = par.m_tricks[seat][strain];
      t[2313 + 5 * seat + strain] = v < 0 ? none : signedNumber(v);
    }
  return t;
}

// A single half is handled apart because the general path would give "0 1/2"; 5 gives 2 with
// remainder 1, so "2 1/2".
std::string HalfTrickText(int halves) {
  if (halves == 1) return "1/2";
  std::string text = std::to_string(halves / 2);
  if (halves % 2 != 0) text += " 1/2";
  return text;
}
