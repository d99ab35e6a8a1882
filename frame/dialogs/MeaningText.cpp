/*
 * Turns a hand description into display lines by testing its fields one after another. The
 * appending helpers add to one shared vector and stay silent when a field holds its neutral value,
 * so the order of calls in MeaningLines is the order on screen. Labels are fetched by number with
 * an English wording beside them, and joined to their values here.
 */
#include "frame/dialogs/MeaningText.h"

#include <cstdio>

#include "bidding/Meaning.h"
#include "document/TextOf.h"

namespace {

// Indexes the table unchecked, so the caller must keep suit within 0 to 4; 4, notrump, is reached
// only through the known fit.
std::string suitName(int suit) {
  static const char* const kNames[5] = {"Clubs", "Diamonds", "Hearts", "Spades", "Notrump"};
  return TextOf(8053 + suit, kNames[suit]);
}

std::string format(const char* pattern, int a, int b = 0) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, pattern, a, b);
  return buffer;
}

// A span from 0 to top says nothing: with top 37, 0-37 is silent, while 15-37 and 0-9 both give a
// line.
bool restricts(const sRange& r, int top) { return r.min > 0 || r.max < top; }

// "4 Hearts", "15+ HC Points", "12-14 HC Points".
void countFirst(std::vector<std::string>& out, const sRange& r, int top, const std::string& label) {
  if (!restricts(r, top)) return;
  // Equality is tested before the open end, so a suit of exactly 13 reads "13" and not "13+".
  std::string n = r.min == r.max ? format("%d", r.min) : r.max == top ? format("%d+", r.min) : format("%d-%d", r.min, r.max);
  out.push_back(n + " " + label);
}

// "Honors in Spades: 2", "Honors in Spades: 2+", "Honors in Spades: 1-3".
void labelFirst(std::vector<std::string>& out, const sRange& r, int top, const std::string& label) {
  if (!restricts(r, top)) return;
  std::string n = r.min == r.max ? format("%d", r.min) : r.max == top ? format("%d+", r.min) : format("%d-%d", r.min, r.max);
  out.push_back(label + ": " + n);
}

// Half tricks: "7 1/2", "8".
std::string halves(int v) { return std::to_string(v / 2) + (v % 2 ? " 1/2" : ""); }

// Counts in half tricks, so the full span ends at 26, which is 13 tricks: 15 to 26 reads "7 1/2+"
// and 15 to 17 reads "7 1/2-8 1/2".
void halvesLine(std::vector<std::string>& out, const sRange& r, const std::string& label) {
  const int top = 26;
  if (!restricts(r, top)) return;
  std::string n = r.min == r.max ? halves(r.min) : r.max == top ? halves(r.min) + "+" : halves(r.min) + "-" + halves(r.max);
  out.push_back(n + " " + label);
}

std::string grade(int g) {
  static const char* const kGrades[4] = {"none", "half", "full", "double"};
  return g >= 0 && g <= 3 ? TextOf(3070 + g, kGrades[g]) : std::to_string(g);
}

// 0 gives no line, -1 puts "No " before the text, and other values give the text as it stands.
void triState(std::vector<std::string>& out, int value, const std::string& text) {
  if (value == 0) return;
  out.push_back(value == -1 ? TextOf(2579, "No ") + text : text);
}

}  // namespace

std::vector<std::string> MeaningLines(const CMeaning& m) {
  std::vector<std::string> out;
  const std::string in = TextOf(2578, " in ");
  const std::string hcp = TextOf(3053, "HC Points");
  countFirst(out, m.m_TP, 37, TextOf(3052, "Total Points"));
  countFirst(out, m.m_HCP, 37, hcp);
  halvesLine(out, m.m_PTx2, TextOf(3054, "Playing Tricks"));
  for (int suit = 0; suit < 4; ++suit) {
    const std::string name = suitName(suit);
    countFirst(out, m.m_SuitHCP[suit], 10, hcp + in + name);
    labelFirst(out, m.m_Honours[suit], 5, TextOf(3068, "Honors in ") + name);
    countFirst(out, m.m_Length[suit], 13, name);
    triState(out, m.m_FRC[suit], TextOf(3058, "1st Rnd Ctrl in ") + name);
    triState(out, m.m_SRC[suit], TextOf(3059, "2nd Rnd Ctrl in ") + name);
    const sRange& stop = m.m_Stoppers[suit];
    // Always shown when restricted, a single grade too ("full-full"); the suit name is cut short.
    if (restricts(stop, 3))
      out.push_back(TextOf(3069, "Stoprs") + in + name.substr(0, 6) + ": " + grade(stop.min) + "-" + grade(stop.max));
    triState(out, m.m_Ace[suit], TextOf(3063, "Ace in ") + name);
    triState(out, m.m_King[suit], TextOf(3064, "King in ") + name);
    // Not a case for triState, because the negative has a wording of its own instead of the "No "
    // prefix.
    const int lead = m.m_WantsLead[suit];
    if (lead != 0)
      out.push_back((lead == -1 ? TextOf(3076, "Do not lead in ") : TextOf(3065, "Wants a lead in ")) + name);
  }
  // A value outside 0 to 4 gives no line, which also keeps suitName within its table.
  if (m.m_KeycardSuit >= 0 && m.m_KeycardSuit <= 4)
    out.push_back(TextOf(3075, "Best known fit: ") + suitName(m.m_KeycardSuit));
  countFirst(out, m.m_Aces, 4, TextOf(3055, "Aces"));
  countFirst(out, m.m_Kings, 4, TextOf(3056, "Kings"));
  countFirst(out, m.m_Keycards, 6, TextOf(3057, "Keycards "));
  triState(out, m.m_Trump23, TextOf(3060, "2 of the top 3 trump"));
  triState(out, m.m_Trump12, TextOf(3061, "1 of the top 2 trump"));
  triState(out, m.m_TrumpQueen, TextOf(3062, "Trump queen"));
  if (m.m_Balanced != 0)
    out.push_back(m.m_Balanced == -1 ? TextOf(3067, "Shows an unbalanced hand") : TextOf(3066, "Shows a balanced hand"));
  return out;
}
