/*
 * Converts between short texts and call records, so that a test can state an auction and compare
 * results as strings. GivenAuction splits an auction into calls and passes each brace text through
 * RecordOf, which builds the record handed to the bench. In the other direction, Marks renders a
 * record's flags and codes, and Ranges renders what its first alternative narrows. Both directions
 * use one suit order, where a letter's position is the suit's index.
 */
#include "testkit/ChartRecords.h"

#include <sstream>
#include <stdexcept>

namespace chart_bench {
namespace {

const char kSuits[] = "CDHS";

int SuitOf(char letter) {
  for (int s = 0; s < 4; ++s)
    if (kSuits[s] == letter || kSuits[s] == letter - 'a' + 'A') return s;
  return -1;
}

// "5" → (5, hiDefault), "5-6" → (5, 6).
std::pair<int, int> RangeOf(const std::string& text, int hiDefault) {
  // A missing upper bound is left to the caller: "5" with 13 gives 5-13, while "5-6" ignores the
  // default.
  const std::size_t dash = text.find('-');
  if (dash == std::string::npos) return {std::stoi(text), hiDefault};
  return {std::stoi(text.substr(0, dash)), std::stoi(text.substr(dash + 1))};
}

std::string RangeText(const sRange& r) { return std::to_string(r.min) + "-" + std::to_string(r.max); }

}  // namespace

// The order of the tests matters: whole words and longer prefixes come before single letters.
// "HCP22-24" would otherwise be read as a heart length, and std::stoi would throw on "CP22-24".
CEngineCallInfo RecordOf(const std::string& items) {
  CEngineCallInfo r;
  CMeaning m;
  std::stringstream in(items);
  std::string item;
  while (std::getline(in, item, ',')) {
    if (item.empty()) continue;
    if (item == "F") {
      r.m_Forcing = true;
    } else if (item == "GF") {
      r.m_GameForcing = true;
    } else if (item == "NT") {
      m.m_Shown[NOTRUMP] = true;
    } else if ((item.rfind("frc", 0) == 0 || item.rfind("src", 0) == 0) && item.size() == 5) {
      CFixedLenVecSuit4<int>& control = item[0] == 'f' ? m.m_FRC : m.m_SRC;
      control[SuitOf(item[3])] = item[4] == '+' ? TRI_YES : TRI_NO;
    } else if (item.rfind("keys", 0) == 0) {
      // The -1 marks a single number, which here means an exact count: "keys2" becomes 2-2,
      // "keys0-1" stays 0-1.
      const auto [lo, hi] = RangeOf(item.substr(4), -1);
      m.m_Keycards = sRange(lo, hi < 0 ? lo : hi);
    } else if (item.rfind("aces", 0) == 0) {
      const auto [lo, hi] = RangeOf(item.substr(4), -1);
      m.m_Aces = sRange(lo, hi < 0 ? lo : hi);
    } else if (item.rfind("kings", 0) == 0) {
      const auto [lo, hi] = RangeOf(item.substr(5), -1);
      m.m_Kings = sRange(lo, hi < 0 ? lo : hi);
    } else if (item == "trumpQ") {
      m.m_TrumpQueen = TRI_YES;
    } else if (item.rfind("TP", 0) == 0) {
      const auto [lo, hi] = RangeOf(item.substr(2), 37);
      m.m_TP = sRange(lo, hi);
    } else if (item.rfind("HCP", 0) == 0) {
      const auto [lo, hi] = RangeOf(item.substr(3), 37);
      m.m_HCP = sRange(lo, hi);
    } else if (item[0] == 'k' && item.size() == 2 && SuitOf(item[1]) >= 0) {
      m.m_KeycardSuit = SuitOf(item[1]);
    } else if (item[0] == 'c') {
      // Tested before the suit letters, so a small c is always an engine code.
      r.m_EngineCode = std::stoi(item.substr(1));
    } else if (SuitOf(item[0]) >= 0) {
      const int s = SuitOf(item[0]);
      const auto [lo, hi] = RangeOf(item.substr(1), 13);
      m.m_Length[s] = sRange(lo, hi);
      // Only a capital marks the suit as shown: "H5" gives 5-13 and shown, "h0-3" only the range.
      if (item[0] >= 'A' && item[0] <= 'Z') m.m_Shown[s] = true;
    } else {
      throw std::invalid_argument("RecordOf: " + item);
    }
  }
  r.mSetMeaning(m);
  return r;
}

void GivenAuction(chart_bench::CChartBench& bench, const std::string& auction) {
  std::stringstream in(auction);
  std::string token;
  while (in >> token) {
    const std::size_t brace = token.find('{');
    if (brace == std::string::npos) {
      bench.Given(chart_bench::CallOf(token), CEngineCallInfo());
      continue;
    }
    // The length drops both braces: "1H{H5}" has size 6 and its brace at 2, leaving the two
    // characters "H5". Tokens end at blanks, so a record cannot contain any.
    bench.Given(chart_bench::CallOf(token.substr(0, brace)),
                RecordOf(token.substr(brace + 1, token.size() - brace - 2)));
  }
}

std::string Marks(const CEngineCallInfo& r) {
  std::string out = "code " + std::to_string(r.m_EngineCode);
  if (r.m_Description != 0) out += ", label " + std::to_string(r.m_Description);
  if (r.m_Forcing) out += ", F";
  if (r.m_GameForcing) out += ", GF";
  if (r.m_Alert) out += ", alert";
  if (r.mAlternatives().empty()) out += ", no meaning";
  return out;
}

std::string Ranges(const CEngineCallInfo& r) {
  if (r.mAlternatives().empty()) return "";
  const CMeaning& m = r.mAlternatives().front();
  // A default meaning is the baseline; fields equal to it are left out.
  const CMeaning d;
  std::string out;
  auto add = [&out](const std::string& part) { out += (out.empty() ? "" : ", ") + part; };
  if (!(m.m_TP == d.m_TP)) add("TP " + RangeText(m.m_TP));
  if (!(m.m_HCP == d.m_HCP)) add("HCP " + RangeText(m.m_HCP));
  for (int s = 0; s < 4; ++s)
    if (!(m.m_Length[s] == d.m_Length[s])) add(std::string(1, kSuits[s]) + " " + RangeText(m.m_Length[s]));
  // Runs to five because notrump follows the four suits.
  for (int s = 0; s < 5; ++s)
    if (m.m_Shown[s]) add(std::string("shown ") + (s == 4 ? "NT" : std::string(1, kSuits[s])));
  for (int s = 0; s < 4; ++s)
    if (!(m.m_Stoppers[s] == d.m_Stoppers[s]))
      add(std::string("stop(") + kSuits[s] + ") " + RangeText(m.m_Stoppers[s]));
  // Printed only when all four aces are denied; a single denied ace leaves no text.
  bool noAce = true;
  for (int s = 0; s < 4; ++s) noAce = noAce && m.m_Ace[s] == TRI_NO;
  if (noAce) add("noace");
  return out;
}

}  // namespace chart_bench
