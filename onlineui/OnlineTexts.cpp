/*
 * Builds the texts and seat numbers of online play from plain values, with no state kept between
 * calls. The box functions return text, seconds and buttons together, and a player who is only
 * informed gets the OK button where the others get Yes and No. Profile names come from a table of
 * code ranges, and seats are turned with arithmetic modulo 4.
 */
#include "onlineui/OnlineTexts.h"

#include "document/TextOf.h"

namespace {
// The system texts of the profile codes, three codes a system where it has three levels.
struct sProfileSystem {
  // A row covers the codes from m_FirstCode to m_FirstCode + m_Codes - 1; the rows must not
  // overlap, as the first match wins.
  int m_FirstCode;
  int m_Codes;  // 3: with the three levels; 1: a name alone
  unsigned m_TextId;
  const char* m_Name;
};
// The text ids are the program's own, those the shipped profile files are named by.
const sProfileSystem kSystems[] = {
    {0, 3, 9364, "SAYC"},
    {3, 1, 8151, "Std Am with Strong Two Bids"},
    {4, 1, 9309, "Std Am with Weak Two Bids"},
    {5, 1, 9361, "Goren"},
    {6, 3, 9367, "Two Over One"},
    {9, 3, 9359, "Acol (Standard English)"},
    {12, 3, 9362, "La Majeure Cinqui\xC3\xA8me"},
    {15, 3, 9363, "Precision"},
    {18, 3, 9360, "Forum D"},
};
const char* const kLevels[3] = {"Basic", "Intermediate", "Advanced"};

// Replaces one occurrence and returns the pattern unchanged when the token is not in it. The
// pattern is taken by value, so the caller's text stays as it was.
std::string replaceFirst(std::string pattern, const char* token, const std::string& value) {
  const auto at = pattern.find(token);
  if (at != std::string::npos) pattern.replace(at, std::char_traits<char>::length(token), value);
  return pattern;
}
}  // namespace

// With the flag set, seat 3 becomes (3 + 2) % 4 = 1 and seat 1 becomes 3; without it the number
// passes through unchecked.
int OnlineSeat(int received, bool rotation) { return rotation ? (received + 2) % 4 : received; }

std::string OnlineProfileName(int code) {
  for (const sProfileSystem& s : kSystems) {
    if (code < s.m_FirstCode || code >= s.m_FirstCode + s.m_Codes) continue;
    const std::string name = TextOf(s.m_TextId, s.m_Name);
    if (s.m_Codes == 1) return name;
    // Code 7 falls in the row that starts at 6, so the level is 1: text 9377, with "Intermediate"
    // as its fallback.
    const int level = code - s.m_FirstCode;
    return name + " - " + TextOf(9376 + unsigned(level), kLevels[level]);
  }
  return TextOf(9309, "Std Am with Weak Two Bids");
}

sTimedBox ClaimOfferBox(const std::string& name, int tricks, int score, bool onlyInformed) {
  std::string text = replaceFirst(
      replaceFirst("%s is claiming %d tricks. For a score of: (", "%s", name), "%d", std::to_string(tricks));
  // A score of 50 reads "+50" and 0 reads "="; a negative one brings its own sign from to_string,
  // so -1 reads "-1".
  if (score == 0)
    text += "=";
  else
    text += (score > 0 ? "+" : "") + std::to_string(score);
  if (onlyInformed) return {text + ").", 7, 0};
  return {text + ")\nDo you accept the claim?", 17, 4};
}

sTimedBox ClaimDeniedBox(int seatOrReason, const std::string& name) {
  if (seatOrReason > 3) return {"You can claim only after the 5th trick.", 7, 0};
  return {replaceFirst("%s has denied the claim.  The play will continue.", "%s", name), 7, 0};
}

// Zero and negative numbers both end in the question about conceding.
std::string ClaimAllowanceQuestion(int tricks) {
  if (tricks == 1) return "You can only claim one trick. Do you wish to claim?";
  if (tricks > 1) return "You can claim " + std::to_string(tricks) + " tricks. Do you wish to claim?";
  return "You can't claim any tricks. Do you wish to concede the remaining tricks?";
}

sTimedBox ClaimWaitingBox(const std::string& name) {
  return {replaceFirst("Waiting for %s's claim approval from the other players...", "%s", name), 5, 0};
}

sTimedBox UndoRequestBox(const std::string& name, bool onlyInformed) {
  const std::string text =
      replaceFirst("%s has requested to undo their last bid/play.\nDo you allow the undo?", "%s", name);
  if (onlyInformed) return {text, 6, 0};
  return {text, 15, 4};
}

sTimedBox UndoAnswerBox(bool allowed, const std::string& name) {
  if (allowed) return {"All human players have allowed your request.", 7, 0};
  return {replaceFirst("%s has denied the request, deal will continue.", "%s", name), 7, 0};
}

std::array<int, 4> NewDealHandIndex(int baseSeat, bool rotation) {
  // Adding 4 before the last remainder brings a negative base seat into 0..3: -1 gives 3.
  const int b = ((baseSeat % 4) + 4 + (rotation ? 2 : 0)) % 4;
  // Base seat 1 without rotation gives South 1, West 2, North 3, East 0, stored in the program's
  // seat order as {3, 0, 1, 2}. With rotation the start is 3, and the result is {1, 2, 3, 0}.
  std::array<int, 4> index{};
  // South, West, North, East take b, b + 1, b + 2, b + 3.
  for (int step = 0; step < 4; ++step) index[(2 + step) % 4] = (b + step) % 4;
  return index;
}

std::string ChatLine(int seat, const std::string& seatName, const std::string& text) {
  if (seat < 0 || seat > 3) return std::string();
  return seatName + ": " + text;
}
