/*
 * Turns the text of a PBN file into deal records. The bytes are first made UTF-8, then split into
 * games of tags, section words and comments, and PbnReadGame gives one game its meaning. Counting,
 * listing and reading share readGames, so a board index means the same in all three. The readers
 * of the deal, contract, auction and play return an empty string for success or the reason for a
 * refusal. Their order matters: the auction needs the dealer, and the play needs the hands, the
 * trump strain and the opening leader already in the record.
 */
#include "deals/PbnReader.h"

#include <algorithm>
#include <cctype>

#include "core/Names.h"
#include "platform/Folders.h"

namespace {
std::string lower(std::string s) {
  // The cast matters: a byte from 0x80 up may be a negative char, which tolower does not accept.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

// ---- Splitting the text into games and tags ----

class CPbnSplitter {
 public:
  std::vector<sPbnGame> mSplit(const std::string& text) {
    // The three bytes are the UTF-8 byte order mark. Left in, they would hide a "%" at the start
    // of the first line.
    size_t start = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    int lineNo = 0;
    // The bound includes the end, so a text that ends in a newline yields one more empty line;
    // that only closes a game which mEndGame would close anyway.
    while (start <= text.size()) {
      size_t end = text.find('\n', start);
      if (end == std::string::npos) end = text.size();
      std::string line = text.substr(start, end - start);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      mLine(line, ++lineNo);
      if (end == text.size()) break;
      start = end + 1;
    }
    mEndGame();
    return std::move(m_Games);
  }

 private:
  void mLine(const std::string& line, int lineNo) {
    // Inside a braced comment, "%" lines and blank lines are comment text, so a comment may span
    // blank lines without ending its game.
    if (!m_InComment) {
      if (!line.empty() && line[0] == '%') return;
      if (std::all_of(line.begin(), line.end(), isBlank)) {
        mEndGame();
        return;
      }
    }
    size_t i = 0;
    while (i < line.size()) {
      const char c = line[i];
      if (m_InComment) {
        // Braces do not nest: the first "}" ends the comment, however many "{" it holds.
        if (c == '}') {
          m_InComment = false;
          mEndComment();
        } else {
          m_Comment += c;
        }
        ++i;
      } else if (c == '{') {
        m_InComment = true;
        ++i;
      } else if (c == ';') {
        m_Comment = line.substr(i + 1);
        mEndComment();
        return;
      } else if (c == '[') {
        i = mTag(line, i, lineNo);
      } else if (isBlank(c)) {
        ++i;
      } else {
        // A word also ends at "[", "{" or ";", so 1NT{strong} gives the word "1NT" and then a
        // comment. Words belong to the section of the latest tag; those before the first tag are
        // dropped.
        size_t j = i;
        while (j < line.size() && !isBlank(line[j]) && line[j] != '[' && line[j] != '{' && line[j] != ';') ++j;
        if (!m_Game.m_Tags.empty()) m_Game.m_Tags.back().m_Section.push_back(line.substr(i, j - i));
        i = j;
      }
    }
    if (m_InComment) m_Comment += '\n';
  }

  // A comment's text, trimmed, goes with the game it stands in.
  void mEndComment() {
    size_t b = 0, e = m_Comment.size();
    while (b < e && isBlank(m_Comment[b])) ++b;
    while (e > b && isBlank(m_Comment[e - 1])) --e;
    // The number stored is how many tags came before the comment, so a comment after the second
    // tag gets 2. PbnReadGame uses it to put the comment back in its place among the tags.
    if (e > b) m_Game.m_Comments.push_back(sPbnComment{m_Comment.substr(b, e - b), m_Game.m_Tags.size()});
    m_Comment.clear();
  }

  // A tag from the "[" at `i`: its name, blanks, the quoted value, blanks and "]".
  size_t mTag(const std::string& line, size_t i, int lineNo) {
    // Set at the first attempt at a tag, whether it succeeds or not: afterwards the game has
    // either a tag or a syntax error.
    if (m_Game.m_Tags.empty() && m_Game.m_SyntaxError.empty()) m_Game.m_FirstLine = lineNo;
    size_t j = i + 1;
    while (j < line.size() && isBlank(line[j])) ++j;
    const size_t nameStart = j;
    while (j < line.size() && (std::isalnum(static_cast<unsigned char>(line[j])) || line[j] == '_')) ++j;
    sPbnTag tag;
    tag.m_Name = line.substr(nameStart, j - nameStart);
    tag.m_Line = lineNo;
    while (j < line.size() && isBlank(line[j])) ++j;
    bool ok = !tag.m_Name.empty() && j < line.size() && line[j] == '"';
    if (ok) {
      ++j;
      while (j < line.size() && line[j] != '"') {
        // A backslash escapes a quotation mark or a backslash; before anything else it is itself
        // (score tables write column formats such as "Score_NS\6R").
        if (line[j] == '\\' && j + 1 < line.size() && (line[j + 1] == '"' || line[j + 1] == '\\')) ++j;
        tag.m_Value += line[j++];
      }
      // Reaching the end of the line without a closing quotation mark is an error, so a value
      // cannot run over several lines.
      ok = j < line.size();
      ++j;
      while (ok && j < line.size() && isBlank(line[j])) ++j;
      ok = ok && j < line.size() && line[j] == ']';
    }
    if (!ok) {
      // The first error is the one kept, and the rest of its line is skipped. Splitting goes on,
      // so one broken board does not shift the index of those after it.
      if (m_Game.m_SyntaxError.empty())
        m_Game.m_SyntaxError = "the tag on line " + std::to_string(lineNo) + " is not a name and a quoted value in brackets";
      return line.size();
    }
    // Looked up before the tag is added, so the first of a name is unmarked and later ones are
    // repeats. mFind passes over repeats and thus returns the first.
    tag.m_Repeated = m_Game.mFind(tag.m_Name) != nullptr;
    m_Game.m_Tags.push_back(std::move(tag));
    return j + 1;
  }

  // Text without a single tag (a signature or a web address after the last game, which may hold
  // brackets) is no game; a game with tags and a broken one is, and is refused for it.
  void mEndGame() {
    // Still being in a comment here means that the text ended before its "}"; what was gathered is
    // kept.
    if (m_InComment) mEndComment();
    if (!m_Game.m_Tags.empty()) m_Games.push_back(std::move(m_Game));
    m_Game = sPbnGame();
  }

  std::vector<sPbnGame> m_Games;
  sPbnGame m_Game;
  bool m_InComment = false;
  std::string m_Comment;
};

bool readGames(const std::string& fileName, std::vector<sPbnGame>& games) {
  std::string text;
  if (!FileExists(fileName) || !ReadWholeFile(fileName, text)) return false;
  games = PbnSplitGames(PbnTextAsUtf8(text));
  return true;
}

// ---- The character set ----

bool isUtf8(const std::string& s) {
  for (size_t i = 0; i < s.size(); ++i) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) continue;
    // The number of continuation bytes that the lead byte calls for. 0 marks a byte that cannot
    // start a character: a stray continuation byte, 0xC0, 0xC1 or anything above 0xF4.
    const size_t more = c >= 0xC2 && c <= 0xDF ? 1 : c >= 0xE0 && c <= 0xEF ? 2 : c >= 0xF0 && c <= 0xF4 ? 3 : 0;
    if (more == 0) return false;
    // A sequence cut off by the end of the text fails as well. An e acute in Latin-1, 0xE9,
    // followed by a space fails here: it calls for two continuation bytes, and 0x20 is not one.
    for (size_t k = 0; k < more; ++k)
      if (++i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return false;
  }
  return true;
}

enum class eCharset { kUnsaid, kUtf8, kLatin1 };

// What the file's "%" lines say of its character set.
eCharset declaredCharset(const std::string& text) {
  for (size_t at = 0; at < text.size();) {
    size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    // The first "%" line that names a known set decides, wherever it stands in the text, and UTF-8
    // is looked for before the Latin names.
    if (text[at] == '%') {
      const std::string line = lower(text.substr(at, end - at));
      if (line.find("utf-8") != std::string::npos || line.find("utf8") != std::string::npos) return eCharset::kUtf8;
      for (const char* latin : {"iso-8859-1", "iso8859-1", "latin-1", "latin1", "windows-1252", "cp1252"})
        if (line.find(latin) != std::string::npos) return eCharset::kLatin1;
    }
    at = end + 1;
  }
  return eCharset::kUnsaid;
}

std::string latin1ToUtf8(const std::string& s) {
  // 0x80..0x9F as the Windows code page has them, which is what such files mean by them.
  static const char16_t kWindows[32] = {0x20AC, 0x81,   0x201A, 0x192,  0x201E, 0x2026, 0x2020, 0x2021,
                                        0x2C6,  0x2030, 0x160,  0x2039, 0x152,  0x8D,   0x17D,  0x8F,
                                        0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                        0x2DC,  0x2122, 0x161,  0x203A, 0x153,  0x9D,   0x17E,  0x178};
  std::string out;
  out.reserve(s.size() + s.size() / 8);
  for (const char ch : s) {
    const auto c = static_cast<unsigned char>(ch);
    // The byte 0x93 becomes 0x201C, written below as E2 80 9C; 0xE9 stays 0xE9 and becomes C3 A9.
    const char32_t u = c >= 0x80 && c < 0xA0 ? kWindows[c - 0x80] : c;
    if (u < 0x80) {
      out += static_cast<char>(u);
    } else if (u < 0x800) {
      out += static_cast<char>(0xC0 | (u >> 6));
      out += static_cast<char>(0x80 | (u & 0x3F));
    } else {
      // Three bytes are enough, as the largest value in the table is 0x2122.
      out += static_cast<char>(0xE0 | (u >> 12));
      out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (u & 0x3F));
    }
  }
  return out;
}

// ---- Values ----

int seatOf(const std::string& v) {
  // Seats run clockwise from North, so (seat + 1) % 4 is the next to act and seat % 2 the side, 0
  // for North-South. Only a single letter is taken: "North" gives -1.
  if (v.size() != 1) return -1;
  switch (std::toupper(static_cast<unsigned char>(v[0]))) {
    case 'N': return 0;
    case 'E': return 1;
    case 'S': return 2;
    case 'W': return 3;
  }
  return -1;
}

// The suit numbers are also the strain numbers of a bid, with 4 left for notrump.
int suitOf(char c) {
  switch (std::toupper(static_cast<unsigned char>(c))) {
    case 'C': return 0;
    case 'D': return 1;
    case 'H': return 2;
    case 'S': return 3;
  }
  return -1;
}

// The rank mask of a rank letter, 0 for anything else.
int rankMaskOf(char c) {
  // The place in this string is the bit: "2" gives 1, "T" gives 1 << 8 = 256 and "A" gives 1 << 12
  // = 4096. A ten written as "10" is not known.
  static const char kRanks[] = "23456789TJQKA";
  const char u = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (int r = 0; r < 13; ++r)
    if (kRanks[r] == u) return 1 << r;
  return 0;
}

std::string cardText(const sCard& c) { return c.mSuitName() + c.mRankName(); }

struct sCardCheck {
  std::string m_Reason;
  explicit operator bool() const { return m_Reason.empty(); }
};

// Adds the cards to `hand`, which must come in empty. After a false return it may be partly
// filled.
bool readHand(const std::string& text, sHand& hand) {
  size_t at = 0;
  for (int suit = 3; suit >= 0; --suit) {
    // Suits come spades first with three dots between them, and a void is simply empty, as in
    // "AKQ..JT98.765432". The club part runs to the end, so a fourth dot there is read as a rank
    // and refused.
    const size_t dot = suit > 0 ? text.find('.', at) : text.size();
    if (dot == std::string::npos) return false;
    for (size_t i = at; i < dot; ++i) {
      const int mask = rankMaskOf(text[i]);
      // A rank given twice in one suit is refused; otherwise the length would no longer match the
      // mask.
      if (mask == 0 || (hand.m_holdings[suit] & mask)) return false;
      hand.m_holdings[suit] |= mask;
      ++hand.m_lengths[suit];
    }
    at = dot + 1;
  }
  return true;
}

std::string readDeal(const std::string& value, CDeal& deal) {
  const int first = value.size() >= 2 && value[1] == ':' ? seatOf(value.substr(0, 1)) : -1;
  if (first < 0) return "the Deal tag does not begin with a seat and a colon";
  std::vector<std::string> hands;
  for (size_t i = 2; i < value.size();) {
    while (i < value.size() && isBlank(value[i])) ++i;
    size_t j = i;
    while (j < value.size() && !isBlank(value[j])) ++j;
    if (j > i) hands.push_back(value.substr(i, j - i));
    i = j;
  }
  if (hands.size() != 4) return "the Deal tag does not give four hands";
  int unknown = -1;
  int seen[4] = {0, 0, 0, 0};
  for (int k = 0; k < 4; ++k) {
    // The hands go clockwise from the seat named: after "E:" they belong to seats 1, 2, 3 and 0.
    const int seat = (first + k) % 4;
    deal.mClearHand(seat);
    if (hands[k] == "-") {
      if (unknown >= 0) return "the Deal tag leaves more than one hand out";
      unknown = seat;
      continue;
    }
    sHand h;
    if (!readHand(hands[k], h)) return SeatName(seat) + "'s hand in the Deal tag is not four suits of ranks";
    for (int s = 0; s < 4; ++s) {
      // `seen` gathers the cards dealt so far in each suit, both to find a card given twice and to
      // work out a hand left out.
      if (seen[s] & h.m_holdings[s]) return "a card is dealt to two hands";
      seen[s] |= h.m_holdings[s];
    }
    deal.mSetHand(seat, h);
  }
  if (unknown >= 0) {
    sHand rest;
    for (int s = 0; s < 4; ++s) {
      // The missing hand is whatever the other three do not hold. If one of those is a card short,
      // this hand gets 14, and the count below refuses the deal.
      rest.m_holdings[s] = FULL_SUIT & ~seen[s];
      rest.m_lengths[s] = __builtin_popcount(static_cast<unsigned>(rest.m_holdings[s]));
    }
    deal.mSetHand(unknown, rest);
  }
  for (int seat = 0; seat < 4; ++seat)
    if (deal.mGetHand(seat).mNumCards() != 13)
      return SeatName(seat) + " holds " + std::to_string(deal.mGetHand(seat).mNumCards()) + " cards";
  return deal.mIsValid() ? std::string() : "the Deal tag is not a complete deal";
}

bool readVulnerable(const std::string& value, bool& ns, bool& ew) {
  const std::string v = lower(value);
  ns = v == "ns" || v == "all" || v == "both";
  ew = v == "ew" || v == "all" || v == "both";
  // Neither side vulnerable is a valid answer, so the words for it are checked apart; false means
  // that the value was not understood.
  return ns || ew || v == "none" || v == "love" || v == "-";
}

// A call token with its annotations removed; false for a token that is not a call.
bool readCall(std::string t, TCall& call) {
  while (!t.empty() && (t.back() == '!' || t.back() == '?')) t.pop_back();
  t = lower(t);
  if (t == "pass" || t == "p") {
    call = 0;
  } else if (t == "x") {
    call = 1;
  } else if (t == "xx") {
    call = 2;
  } else if (t.size() >= 2 && t[0] >= '1' && t[0] <= '7') {
    const std::string strain = t.substr(1);
    // Notrump may be written "N" or "NT"; a suit must be exactly one letter, so "1SX" is not a
    // call.
    const int s = strain == "n" || strain == "nt" ? 4 : strain.size() == 1 ? suitOf(strain[0]) : -1;
    if (s < 0) return false;
    call = BID(t[0] - '0', s);
  } else {
    return false;
  }
  return true;
}

// Note references (=1=), annotations ($1) and the other marks a section may hold between its
// calls or cards.
bool isRemark(const std::string& t) {
  return t.empty() || t[0] == '$' || t[0] == '=' || t == "+" || t == "!" || t == "?" || t == "!!" || t == "??" ||
         t == "!?" || t == "?!";
}

struct sContract {
  TCall m_Call = 0;  // 0 passed out
  int m_Doubling = 0;
  int m_Declarer = 4;
};

std::string readContract(const std::string& value, sContract& c) {
  const std::string v = lower(value);
  // An empty value counts as passed out, like "Pass". The unknown value "?" must be handled by the
  // caller, since here it would be refused.
  if (v.empty() || v == "pass") return std::string();
  if (v.size() < 2 || v[0] < '1' || v[0] > '7') return "the Contract tag \"" + value + "\" is not a contract";
  size_t at = 1;
  int strain = -1;
  // The two-letter form is tried first: "3NTX" then leaves "x" as the doubling, whereas reading
  // only the "n" would leave "tx" and refuse it.
  if (v.compare(1, 2, "nt") == 0) {
    strain = 4;
    at = 3;
  } else {
    strain = v[1] == 'n' ? 4 : suitOf(v[1]);
    at = 2;
  }
  const std::string doubling = v.substr(at);
  if (strain < 0 || (doubling != "" && doubling != "x" && doubling != "xx"))
    return "the Contract tag \"" + value + "\" is not a contract";
  c.m_Call = BID(v[0] - '0', strain);
  // The lengths of "", "x" and "xx" are the doubling numbers 0, 1 and 2.
  c.m_Doubling = static_cast<int>(doubling.size());
  return std::string();
}

// The contract an auction ends in, from the dealer's seat.
sContract contractOfAuction(const sDealRecord& r) {
  sContract c;
  int lastBidder = -1;
  for (int i = 0; i < r.m_CallCount; ++i) {
    const TCall call = r.m_Calls[i];
    if (call >= BID(1, 0)) {
      c.m_Call = call;
      // A new bid cancels any double or redouble of the bid before.
      c.m_Doubling = 0;
      lastBidder = (r.m_Dealer + i) % 4;
    } else if (call == 1 || call == 2) {
      c.m_Doubling = call;
    }
  }
  if (lastBidder < 0) return c;
  for (int i = 0; i < r.m_CallCount; ++i) {
    const int seat = (r.m_Dealer + i) % 4;
    // The declarer is the first of the winning side to name the final strain. With North dealer
    // and 1S, Pass, 4S and three passes, South bids last, but call 0 makes North the declarer.
    if (seat % 2 == lastBidder % 2 && r.m_Calls[i] >= BID(1, 0) && r.m_Calls[i] % 16 == c.m_Call % 16) {
      c.m_Declarer = seat;
      break;
    }
  }
  return c;
}

std::string readAuction(const sPbnTag& tag, sDealRecord& r) {
  const int first = seatOf(tag.m_Value);
  if (first < 0) return "the Auction tag does not name a seat";
  // Call i is later taken to be by seat (dealer + i) % 4, so an auction starting at another seat
  // would credit the calls to the wrong players.
  if (first != r.m_Dealer) return "the auction begins with " + SeatName(first) + ", not with the dealer";
  int passes = 0;
  auto append = [&](TCall call) {
    if (r.m_CallCount >= 319) return false;
    r.m_Calls[r.m_CallCount++] = call;
    passes = call == 0 ? passes + 1 : 0;
    return true;
  };
  // Four passes end an auction without a bid. Three end it only when a call came before them,
  // hence the count of at least 4; three opening passes leave the fourth seat its turn.
  auto over = [&] { return passes == 4 || (passes == 3 && r.m_CallCount >= 4); };
  for (const std::string& t : tag.m_Section) {
    if (t == "*") break;
    if (over()) {
      if (isRemark(t)) continue;
      return "the auction goes on after its last pass";
    }
    if (lower(t) == "ap") {
      // "AP" adds as many passes as the auction still needs: three after a bid, four when nothing
      // has been called.
      while (!over())
        if (!append(0)) return "the auction holds more than 319 calls";
      continue;
    }
    TCall call = 0;
    if (readCall(t, call)) {
      if (!append(call)) return "the auction holds more than 319 calls";
    } else if (!isRemark(t) && t != "-") {
      return "the auction holds \"" + t + "\", which is not a call";
    }
  }
  return std::string();
}

// The cards of the play section, one trick per four entries in the column order that starts with
// the tag's seat; each card must be in its seat's hand and follow suit when it can. "-" marks a
// seat that has not played (only at the end of the play).
std::string readPlay(const sPbnTag& tag, sDealRecord& r) {
  const int first = seatOf(tag.m_Value);
  if (first < 0) return "the Play tag does not name a seat";
  std::vector<std::string> entries;
  for (const std::string& t : tag.m_Section) {
    if (t == "*") break;
    // Remarks must go before the entries are counted, since an entry's column comes from its
    // index.
    if (isRemark(t)) continue;
    entries.push_back(t);
  }
  if (entries.size() > 52) return "the play holds more than 13 tricks";
  if (entries.size() % 4 != 0) return "a trick of the play has fewer than four entries (a seat that has not played is \"-\")";
  // Cards are taken from a copy, so a card played twice is refused as not held while the record
  // keeps the full hands.
  CDeal left = r.m_Deal;
  bool stopped = false;
  for (size_t trick = 0; 4 * trick < entries.size(); ++trick) {
    const int t = static_cast<int>(trick);
    const int leader = r.m_TrickLeaders[t];
    int winPos = 0;
    for (int i = 0; i < 4; ++i) {
      // Entries stand in fixed columns, but a trick must be followed from its leader. With East
      // (1) in the first column and West (3) leading, the lead is in column (3 + 0 - 1 + 4) % 4 =
      // 2. The 4 keeps the sum from going negative.
      const size_t column = static_cast<size_t>((leader + i - first + 4) % 4);
      const std::string e = 4 * trick + column < entries.size() ? entries[4 * trick + column] : "-";
      if (e == "-") {
        stopped = true;
        continue;
      }
      const std::string trickNo = "trick " + std::to_string(t + 1);
      std::string card = e;
      while (!card.empty() && (card.back() == '!' || card.back() == '?')) card.pop_back();
      const int suit = card.size() == 2 ? suitOf(card[0]) : -1;
      const int mask = card.size() == 2 ? rankMaskOf(card[1]) : 0;
      if (suit < 0 || mask == 0) return "the play holds \"" + e + "\" in " + trickNo + ", which is not a card";
      if (stopped) return "a card follows a seat that has not played, in " + trickNo;
      const sCard c{suit, mask};
      const int seat = (leader + i) % 4;
      if (!left.mRemoveCard(seat, c)) return SeatName(seat) + " does not hold " + cardText(c) + " (" + trickNo + ")";
      if (i > 0) {
        const sCard led = r.m_Plays(t, 0);
        // The card has left the hand by now, but it is of another suit, so what remains of the
        // suit led is still right.
        if (suit != led.m_suit && left.mHand(seat).m_holdings[led.m_suit] != 0)
          return SeatName(seat) + " does not follow suit with " + cardText(c) + " (" + trickNo + ")";
        const sCard win = r.m_Plays(t, winPos);
        // winPos counts from the leader, not from North; the seat is (leader + winPos) % 4.
        if (CardBeats(c, win, r.m_TrumpStrain)) winPos = i;
      }
      r.m_Plays(t, i) = c;
      ++r.m_CardInTrick;
    }
    if (r.m_CardInTrick == 4) {
      const int w = (leader + winPos) % 4;
      // The winner leads the next trick. After trick 12 this writes slot 13, which is why there
      // are 14 leader slots.
      r.m_TrickLeaders[t + 1] = r.m_TrickWinner = r.m_SeatOnTurn = w;
      ++r.m_TricksWon[w % 2];
      r.m_CardInTrick = 0;
      ++r.m_TricksPlayed;
    } else {
      // In an unfinished trick the winner is the one ahead so far; when no card was played to it,
      // both fields give the leader.
      r.m_TrickWinner = (leader + winPos) % 4;
      r.m_SeatOnTurn = (leader + r.m_CardInTrick) % 4;
      // The play ends with the trick under way; what follows may only be seats that have not
      // played.
      for (size_t k = 4 * trick + 4; k < entries.size(); ++k)
        if (entries[k] != "-") return "a card follows a seat that has not played, after trick " + std::to_string(t + 1);
      break;
    }
  }
  return std::string();
}

// A tag whose value is PBN's "?", the unknown value, says nothing: as if it were not there.
const sPbnTag* known(const sPbnTag* tag) { return tag && tag->m_Value != "?" ? tag : nullptr; }

std::string boardNumberText(const sPbnGame& game, int index) {
  const sPbnTag* board = game.mFind("Board");
  return board && !board->m_Value.empty() ? board->m_Value : std::to_string(index + 1);
}
}  // namespace

const sPbnTag* sPbnGame::mFind(const std::string& name) const {
  // Names must match in case. The pointer returned goes into m_Tags and is good only while that
  // vector is unchanged.
  for (const auto& t : m_Tags)
    if (!t.m_Repeated && t.m_Name == name) return &t;
  return nullptr;
}

std::vector<sPbnGame> PbnSplitGames(const std::string& text) { return CPbnSplitter().mSplit(text); }

std::string PbnTextAsUtf8(const std::string& bytes) {
  if (bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) return bytes;
  switch (declaredCharset(bytes)) {
    case eCharset::kUtf8: return bytes;
    case eCharset::kLatin1: return latin1ToUtf8(bytes);
    case eCharset::kUnsaid: break;
  }
  // With nothing declared the bytes decide: text that is valid UTF-8, which includes plain ASCII,
  // is kept and the rest is converted.
  return isUtf8(bytes) ? bytes : latin1ToUtf8(bytes);
}

int PbnCountBoards(const std::string& fileName) {
  std::vector<sPbnGame> games;
  // Boards that PbnReadGame would refuse are counted too.
  return readGames(fileName, games) ? static_cast<int>(games.size()) : -1;
}

int PbnListBoards(const std::string& fileName, std::vector<std::string>& names, std::vector<std::string>& descriptions) {
  std::vector<sPbnGame> games;
  if (!readGames(fileName, games)) return DEAL_LIBRARY_CANNOT_OPEN;
  names.clear();
  descriptions.clear();
  for (size_t k = 0; k < games.size(); ++k) {
    const sPbnGame& g = games[k];
    names.push_back((g.mFind("Board") ? "Board " : "Game ") + boardNumberText(g, static_cast<int>(k)));
    const sPbnTag* contract = known(g.mFind("Contract"));
    const sPbnTag* declarer = known(g.mFind("Declarer"));
    // The values are shown as the file has them, without checking, so a board that cannot be read
    // is listed too. South in 3NT reads "3NT by S".
    std::string d = !contract ? "to be bid" : contract->m_Value.empty() ? "" : contract->m_Value;
    if (contract && declarer && !declarer->m_Value.empty()) d += " by " + declarer->m_Value;
    descriptions.push_back(d);
  }
  return DEAL_LIBRARY_OK;
}

int PbnReadGame(const sPbnGame& game, sDealRecord& record, std::string& reason) {
  auto fail = [&](const std::string& why) {
    reason = why;
    return DEAL_LIBRARY_DAMAGED;
  };
  if (!game.m_SyntaxError.empty()) return fail(game.m_SyntaxError);
  sDealRecord r;
  for (int t = 0; t < 13; ++t)
    for (int j = 0; j < 4; ++j) r.m_Plays(t, j) = sCard{5, 0};
  r.m_AfterThirdText = -1;

  const sPbnTag* deal = game.mFind("Deal");
  if (!deal) return fail("it has no Deal tag");
  if (std::string why = readDeal(deal->m_Value, r.m_Deal); !why.empty()) return fail(why);
  const sPbnTag* dealer = game.mFind("Dealer");
  if (!dealer) return fail("it has no Dealer tag");
  r.m_Dealer = seatOf(dealer->m_Value);
  if (r.m_Dealer < 0) return fail("the Dealer tag \"" + dealer->m_Value + "\" is not a seat");
  const sPbnTag* vul = game.mFind("Vulnerable");
  if (!vul) return fail("it has no Vulnerable tag");
  bool ns = false, ew = false;
  if (!readVulnerable(vul->m_Value, ns, ew)) return fail("the Vulnerable tag \"" + vul->m_Value + "\" is not a vulnerability");
  r.m_Vulnerable[0] = ns;
  r.m_Vulnerable[1] = ew;

  // The contract: a hand record without one is a deal to be bid.
  sContract contract;
  // An unknown contract ("?", as hand records have it) is a deal to be bid, whatever its
  // declarer.
  const sPbnTag* contractTag = game.mFind("Contract");
  // An unknown contract and a missing tag both leave no contract, but only the unknown one lets a
  // declarer be ignored; with no Contract tag a declarer is refused below.
  const bool unknownContract = contractTag && !known(contractTag);
  if (unknownContract) contractTag = nullptr;
  if (contractTag)
    if (std::string why = readContract(contractTag->m_Value, contract); !why.empty()) return fail(why);
  const sPbnTag* declarer = unknownContract ? nullptr : known(game.mFind("Declarer"));
  std::string declarerValue = declarer ? declarer->m_Value : std::string();
  // A leading "^" is dropped, so "^S" is read as South.
  if (!declarerValue.empty() && declarerValue[0] == '^') declarerValue.erase(0, 1);
  if (contract.m_Call != 0) {
    if (!declarer || declarerValue.empty()) return fail("the contract has no declarer");
    contract.m_Declarer = seatOf(declarerValue);
    if (contract.m_Declarer < 0) return fail("the Declarer tag \"" + declarer->m_Value + "\" is not a seat");
  } else if (!declarerValue.empty()) {
    return fail("a board without a contract has a declarer");
  }
  r.m_ContractCall = contract.m_Call;
  r.m_Doubling = contract.m_Doubling;
  r.m_Declarer = contract.m_Declarer;
  r.m_TrumpStrain = contract.m_Call == 0 ? 5 : contract.m_Call % 16;
  r.m_SeatOnTurn = r.m_Dealer;
  // The player after the declarer leads: for West, (3 + 1) % 4 = 0, North. readPlay starts from
  // this leader, so it must be set before the play is read.
  if (r.m_Declarer < 4) r.m_TrickLeaders[0] = r.m_SeatOnTurn = r.m_TrickWinner = (r.m_Declarer + 1) % 4;

  if (const sPbnTag* auction = game.mFind("Auction")) {
    if (std::string why = readAuction(*auction, r); !why.empty()) return fail(why);
    const sContract bid = contractOfAuction(r);
    // The two are compared only when the file gives a contract. A passed-out auction has no
    // declarer, so that part is checked only after a bid.
    if (contractTag && (bid.m_Call != contract.m_Call || bid.m_Doubling != contract.m_Doubling ||
                        (bid.m_Call != 0 && bid.m_Declarer != contract.m_Declarer)))
      return fail("the auction does not end in the contract of the Contract tag");
  }
  // Without a contract there is no opening leader or trump strain to follow the cards by, so the
  // play is passed over.
  if (const sPbnTag* play = game.mFind("Play"); play && r.m_ContractCall != 0)
    if (std::string why = readPlay(*play, r); !why.empty()) return fail(why);

  if (const sPbnTag* result = game.mFind("Result")) {
    const std::string& v = result->m_Value;
    // Any other result, such as "14" or "?", leaves the tricks as not known and does not refuse
    // the board. The length is checked before stoi, so the number cannot overflow.
    if (!v.empty() && v.size() <= 2 && std::all_of(v.begin(), v.end(), ::isdigit) && std::stoi(v) <= 13)
      r.m_AfterThirdText = std::stoi(v);
  }
  if (const sPbnTag* board = game.mFind("Board")) r.mText(DEAL_TEXT_NAME) = "Board " + board->m_Value;
  static const char* const kPlayers[] = {"North", "East", "South", "West"};
  for (int seat = 0; seat < 4; ++seat)
    if (const sPbnTag* p = known(game.mFind(kPlayers[seat]))) r.m_Texts[DEAL_TEXT_NORTH + seat] = p->m_Value;
  // The tags that say nothing of the deal itself, every note and the comments are kept as its
  // commentary, in the order of the file.
  static const char* const kRead[] = {"Deal", "Dealer", "Vulnerable", "Contract", "Declarer", "Auction", "Play",
                                      "Result", "Board", "North", "East", "South", "West"};
  std::string& commentary = r.mText(DEAL_TEXT_COMMENTARY);
  auto add = [&](const std::string& text) {
    if (!commentary.empty()) commentary += "\r\n";
    for (const char c : text) {
      // Line ends become "\r\n" whichever way the file had them: each "\n" gets a "\r" and the
      // file's own are dropped.
      if (c == '\n') commentary += '\r';
      if (c != '\r') commentary += c;
    }
  };
  auto comments = game.m_Comments.begin();
  // The loop goes one past the last tag so that comments after it are added too. Comments were
  // stored with rising tag counts, so one pass over them is enough.
  for (size_t k = 0; k <= game.m_Tags.size(); ++k) {
    for (; comments != game.m_Comments.end() && comments->m_BeforeTag <= k; ++comments) add(comments->m_Text);
    if (k == game.m_Tags.size()) break;
    const sPbnTag& t = game.m_Tags[k];
    // Notes are meant to repeat, one for each number, so all are kept; of other names only the
    // first tag is.
    if ((t.m_Repeated && t.m_Name != "Note") || std::find(std::begin(kRead), std::end(kRead), t.m_Name) != std::end(kRead))
      continue;
    add("[" + t.m_Name + " \"" + t.m_Value + "\"]");
  }
  // Only a board read to its end reaches the caller; after a refusal `record` is as it was.
  record = r;
  return DEAL_LIBRARY_OK;
}

int PbnReader(sDealRecord& record, const std::string& fileName, int index, std::string* reason) {
  std::vector<sPbnGame> games;
  if (!readGames(fileName, games)) return DEAL_LIBRARY_CANNOT_OPEN;
  if (index < 0 || static_cast<size_t>(index) >= games.size()) return DEAL_LIBRARY_NO_SUCH_RECORD;
  const sPbnGame& game = games[static_cast<size_t>(index)];
  std::string why;
  const int result = PbnReadGame(game, record, why);
  // `reason` is written only for a board that was found but refused; the two earlier returns leave
  // it alone.
  if (result != DEAL_LIBRARY_OK && reason)
    *reason = "Board " + boardNumberText(game, index) + " cannot be read: " + why + ".";
  return result;
}
