// When the chart applies, and the suit a voluntary five-level bid asks about.

#include <algorithm>
#include <initializer_list>
#include <iterator>

#include "flowcharts/competitive/CompetitiveContext.h"
#include "flowcharts/conventions/ConvrespContext.h"
#include "flowcharts/fragments/UncontrolledSuit.h"

using competitive::B;
using competitive::LevelOf;

namespace {

bool OneOf(int code, std::initializer_list<int> codes) { return std::find(codes.begin(), codes.end(), code) != codes.end(); }
bool InRange(int code, int low, int high) { return code >= low && code <= high; }

// Partner's codes that take the chart whatever the other calls are.
constexpr int kAlways[] = {12,  14,  16,  18,  19,  32,  33,  38,  39,  41,  42,  44,  45,  47,  48,  59,  60,
                           61,  62,  63,  64,  65,  66,  73,  76,  77,  78,  84,  85,  86,  87,  88,  89,  92,
                           93,  95,  97,  103, 104, 121, 123, 124, 125, 126, 127, 128, 130, 135, 136, 137, 138,
                           139, 140, 141, 142, 145, 149, 150, 151, 152, 153, 154, 160, 166, 169, 170, 171, 180};

}  // namespace

namespace convresp {

// Calls are counted back from now: m_call1 is the right-hand opponent's, m_call2 partner's,
// m_call3 the left-hand opponent's and m_call4 mine, with m_code2 and m_code4 the matching codes.
// The refusals must come first, because their codes also stand in kAlways and would be accepted
// there.
bool Applies(ConvrespContext& c) {
  const int p = c.m_code2, mine = c.m_code4;
  const TCall rho = c.m_call1;
  // A redouble makes this false, so it ends codes such as 41, while the separate test for 84 to 88
  // lets a redouble through.
  const bool rhoPassedOrDoubled = rho == PASS || rho == DOUBLE;
  // An opponent's bid over these calls takes the auction out of the convention.
  if (OneOf(p, {41, 42, 44, 45, 73, 89, 76, 77, 78}) && !rhoPassedOrDoubled) return false;
  if (InRange(p, 84, 88) && rho > REDOUBLE) return false;

  if (mine == 130 && c.m_call4 == REDOUBLE) return true;
  if (p == 129 && rhoPassedOrDoubled) return true;
  // A value below 16 means that the opponent has not bid, so Double and Redouble pass this test as
  // well as Pass.
  if ((p == 132 || p == 143) && rho < 16) return true;
  if (p == 144 && c.m_call2 == B(2, DIAMONDS) && rho < 16) return true;
  if ((p == 146 || p == 147) && rho == PASS) return true;
  if (std::find(std::begin(kAlways), std::end(kAlways), p) != std::end(kAlways)) return true;
  if (mine == 171 && c.m_call2 == REDOUBLE && rho == PASS) return true;
  if (p == 172 || p == 173) return true;
  if (mine == 173 && c.m_call2 == B(2, CLUBS) && rho == PASS) return true;
  if (OneOf(p, {167, 168, 174, 175, 176, 177, 178, 181, 182, 183, 184, 185, 190})) return true;
  if (p == 202 && rho < 16) return true;
  // The level is read only once the code says the call is a bid.
  if (mine == 202 && LevelOf(c.m_call4) == 3 && rho == PASS) return true;
  if (p == 206 && rho == PASS) return true;
  if ((InRange(p, 191, 201) || InRange(p, 212, 224) || p == 234 || InRange(p, 236, 241)) && rho < 16) return true;
  // Neither opponent may have bid since my relay or game force; ReadByMyLastCall asks the same
  // before it reads my XYZ rebid.
  if ((mine == 241 || mine == 242) && c.m_call3 < 16 && rho < 16) return true;
  if (p == 242 && rho < 16) return true;
  return p == 165;
}

}  // namespace convresp

// Until this has run, m_askSuit holds 5, the value of NO_SUIT.
void ConvrespContext::mInitChartContext() { m_askSuit = UncontrolledSuit(*this); }

// Has tests one bit of a suit's holding, so a suit adds at most one and the result runs from 0 to
// 4.
int ConvrespCompute::Aces() const {
  int n = 0;
  for (int s = CLUBS; s <= SPADES; ++s) n += Has(s, ACE) ? 1 : 0;
  return n;
}

int ConvrespCompute::Kings() const {
  int n = 0;
  for (int s = CLUBS; s <= SPADES; ++s) n += Has(s, KING) ? 1 : 0;
  return n;
}

// Length outranks strength: with 5 cards against 4 the first suit wins even on 0 HCP against 7.
// With 4 cards each and 3 HCP against 5, the second wins.
int ConvrespCompute::Better(int first, int second) const {
  if (Len(first) != Len(second)) return Len(first) > Len(second) ? first : second;
  return m_suitHcp[first] >= m_suitHcp[second] ? first : second;
}
