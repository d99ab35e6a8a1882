#include "deals/DealLibrary.h"

#include <ostream>

#include "platform/Folders.h"

using namespace dealentry;

namespace {
// Every byte of an entry is read unsigned: 255 (an empty footnote slot) must never read as -1.
unsigned byteAt(const std::string& e, size_t at) { return static_cast<unsigned char>(e[at]); }

// At most `size` bytes from `at`, ended at the first zero.
std::string textAt(const std::string& e, size_t at, size_t size) {
  std::string t = e.substr(at, size);
  const size_t end = t.find('\0');
  if (end != std::string::npos) t.resize(end);
  return t;
}

void putText(std::string& out, const std::string& text, size_t size) {
  std::string t = text.substr(0, size);
  t.resize(size, '\0');
  out += t;
}

void putByte(std::string& out, int v) { out += static_cast<char>(static_cast<unsigned char>(v & 0xff)); }

bool isCall(unsigned c) { return c <= 2 || (c >= 16 && c <= 116 && (c & 15) <= 4); }
bool isBid(unsigned c) { return c >= 16 && c <= 116 && (c & 15) <= 4; }

int rankIndexOf(int mask) {
  int r = 0;
  while (mask > 1) {
    mask >>= 1;
    ++r;
  }
  return r;  // 0 deuce .. 12 ace
}

// The play replay of step 9: every card must be held by the seat on turn and follow suit when
// it can; the trick state is rebuilt from the cards.
bool replayPlays(const std::string& e, sDealRecord& r) {
  CDeal hands = r.m_Deal;
  int winPos = 0;
  const int total = 4 * r.m_TricksPlayed + r.m_CardInTrick;
  for (int i = 0; i < total; ++i) {
    const int t = i / 4, j = i % 4;
    const unsigned code = byteAt(e, kPlays + static_cast<size_t>(i));
    if (code > 51) return false;
    const sCard card{static_cast<int>(code / 13), 1 << (code % 13)};
    const int seat = r.m_SeatOnTurn;
    if (!hands.mRemoveCard(seat, card)) return false;
    if (j > 0) {
      const sCard led = r.m_Plays(t, 0);
      if (card.m_suit != led.m_suit && hands.mHand(seat).m_holdings[led.m_suit] != 0) return false;
      const sCard win = r.m_Plays(t, winPos);
      if (CardBeats(card, win, r.m_TrumpStrain)) winPos = j;
    } else {
      winPos = 0;
    }
    r.m_Plays(t, j) = card;
    if (j < 3) {
      r.m_SeatOnTurn = (seat + 1) % 4;
    } else {
      const int w = (r.m_TrickLeaders[t] + winPos) % 4;
      r.m_TrickLeaders[t + 1] = w;
      r.m_SeatOnTurn = w;
      ++r.m_TricksWon[w % 2];
    }
  }
  r.m_TrickWinner =
      r.m_CardInTrick == 0 ? r.m_SeatOnTurn : (r.m_TrickLeaders[r.m_TricksPlayed] + winPos) % 4;
  return true;
}

bool readHands(const std::string& e, sDealRecord& r) {
  for (int seat = 0; seat < 4; ++seat) {
    sHand h;
    for (int suit = 0; suit < 4; ++suit) {
      const size_t at = kHands + 2 * static_cast<size_t>(4 * seat + suit);
      const unsigned w = BytesToShort(static_cast<unsigned char>(e[at]), static_cast<unsigned char>(e[at + 1]));
      if (w > FULL_SUIT) return false;
      h.m_holdings[suit] = static_cast<int>(w);
      h.m_lengths[suit] = __builtin_popcount(w);
    }
    r.m_Deal.mSetHand(seat, h);
  }
  return r.m_Deal.mIsValid();
}

// The whole file, or false when it cannot be read.
bool readFile(const std::string& fileName, std::string& bytes) {
  return FileExists(fileName) && ReadWholeFile(fileName, bytes);
}

size_t entryCountOf(size_t length) { return length < kDealHeaderSize ? 0 : (length - kDealHeaderSize) / kDealEntrySize; }

// A library is its header and whole entries (or nothing at all, a library still to be begun).
// Anything else is damaged, and every operation refuses it alike: a partial tail is never
// counted, read past, added to or dropped.
bool isWholeLibrary(size_t length) { return length == 0 || length % kDealEntrySize == kDealHeaderSize; }

bool hasLibraryHeader(const std::string& bytes) {
  const unsigned header = BytesToShort(static_cast<unsigned char>(bytes[0]), static_cast<unsigned char>(bytes[1]));
  return header == LibraryFileVersion || header == 0;
}

// What the operations that read or change entries ask of a file before they touch it: whole
// entries behind a library header (an empty file is a library still to be begun).
int libraryCheck(const std::string& bytes) {
  if (!isWholeLibrary(bytes.size())) return DEAL_LIBRARY_DAMAGED;
  if (!bytes.empty() && !hasLibraryHeader(bytes)) return DEAL_LIBRARY_WRONG_HEADER;
  return DEAL_LIBRARY_OK;
}

std::string headerBytes() {
  std::string h;
  putByte(h, LibraryFileVersion & 0xff);
  putByte(h, LibraryFileVersion >> 8);
  return h;
}
}  // namespace

unsigned short BytesToShort(unsigned char low, unsigned char high) {
  return static_cast<unsigned short>(low | (high << 8));
}

void ShortToBytes(unsigned short value, unsigned char& low, unsigned char& high) {
  low = static_cast<unsigned char>(value & 0xff);
  high = static_cast<unsigned char>(value >> 8);
}

std::string DealLibraryDamagedText(const std::string& fileName) {
  return "The deal library " + fileName + " is damaged: it does not hold whole deals that can be read.";
}

std::string DealEntryBytes(const sDealRecord& r) {
  std::string out;
  out.reserve(kDealEntrySize);
  putText(out, r.mText(DEAL_TEXT_NAME), kNameSize);
  // The description is read as at most 35 characters: no more are written, the last byte stays 0.
  putText(out, r.mText(DEAL_TEXT_DESCRIPTION).substr(0, kDescriptionRead), kDescriptionSize);
  for (int seat = 0; seat < 4; ++seat)
    for (int suit = 0; suit < 4; ++suit) {
      unsigned char lo, hi;
      ShortToBytes(static_cast<unsigned short>(r.m_Deal.mHand(seat).m_holdings[suit]), lo, hi);
      out += static_cast<char>(lo);
      out += static_cast<char>(hi);
    }
  putByte(out, r.m_Dealer);
  putByte(out, 2 * r.m_Vulnerable[1] + r.m_Vulnerable[0]);
  putByte(out, r.m_BelowTheLine[0]);
  putByte(out, r.m_BelowTheLine[1]);
  const int n = std::max(0, std::min(r.m_CallCount, 319));
  const int kept = std::min(n, static_cast<int>(kCallSlots));
  for (int i = 0; i < static_cast<int>(kCallSlots); ++i) putByte(out, i < kept ? r.m_Calls[n - kept + i] : 0);
  putByte(out, kept);
  putByte(out, r.m_ContractCall == NO_CALL ? 0 : r.m_ContractCall);
  putByte(out, r.m_Doubling);
  putByte(out, r.m_Declarer >= 0 && r.m_Declarer < 4 ? r.m_Declarer : 0);
  const int played = std::max(0, std::min(4 * r.m_TricksPlayed + r.m_CardInTrick, 52));
  for (int i = 0; i < 52; ++i) {
    if (i >= played) {
      putByte(out, kNoCard);
      continue;
    }
    const sCard c = r.m_Plays(i / 4, i % 4);
    putByte(out, c.m_suit * 13 + rankIndexOf(c.m_mask));
  }
  putByte(out, played);
  putByte(out, r.m_ReplayTrickLimit);
  for (size_t s = 0; s < 3; ++s) putByte(out, s < r.m_Footnotes.size() ? r.m_Footnotes[s].m_Value + 1 : kNoFootnote);
  for (size_t s = 0; s < 3; ++s) {
    std::string t = s < r.m_Footnotes.size() ? r.m_Footnotes[s].m_Text.substr(0, kFootnoteChars) : std::string();
    t += '\0';
    t.resize(kFootnoteSize, ' ');
    out += t;
  }
  putText(out, r.mText(DEAL_TEXT_COMMENTARY), kCommentarySize);
  return out;
}

int ReadDealEntryBytes(const std::string& e, sDealRecord& record) {
  if (e.size() != kDealEntrySize) return DEAL_LIBRARY_DAMAGED;
  sDealRecord r;
  for (int t = 0; t < 13; ++t)
    for (int j = 0; j < 4; ++j) r.m_Plays(t, j) = sCard{5, 0};
  r.mText(DEAL_TEXT_NAME) = textAt(e, kName, kNameSize);
  r.mText(DEAL_TEXT_DESCRIPTION) = textAt(e, kDescription, kDescriptionRead);
  if (!readHands(e, r)) return DEAL_LIBRARY_DAMAGED;

  const unsigned dealer = byteAt(e, kDealer);
  if (dealer > 3) return DEAL_LIBRARY_DAMAGED;
  r.m_Dealer = static_cast<int>(dealer);
  const unsigned vul = byteAt(e, kVulnerable);
  r.m_Vulnerable[0] = (vul & 1) != 0;
  r.m_Vulnerable[1] = vul >= 2;
  for (int side = 0; side < 2; ++side) {
    const unsigned p = byteAt(e, kPartScores + static_cast<size_t>(side));
    if (p > 90 || p % 10 != 0) return DEAL_LIBRARY_DAMAGED;
    r.m_BelowTheLine[side] = static_cast<int>(p);
  }

  // A count of 32 marks an auction that was longer than the slots: it is not restored.
  const unsigned count = byteAt(e, kCallCount);
  if (count > kCallSlots) return DEAL_LIBRARY_DAMAGED;
  const bool callsKept = count < kCallSlots;
  r.m_CallCount = callsKept ? static_cast<int>(count) : 0;
  r.m_SeatOnTurn = (r.m_CallCount + r.m_Dealer) % 4;
  r.m_TrickWinner = 4;
  for (int i = 0; i < r.m_CallCount; ++i) {
    const unsigned c = byteAt(e, kCalls + static_cast<size_t>(i));
    if (!isCall(c)) return DEAL_LIBRARY_DAMAGED;
    r.m_Calls[i] = static_cast<TCall>(c);
  }

  const unsigned contract = byteAt(e, kContract);
  if (contract != 0 && !isBid(contract)) return DEAL_LIBRARY_DAMAGED;
  r.m_ContractCall = static_cast<TCall>(contract);
  r.m_TrumpStrain = contract == 0 ? 5 : static_cast<int>(contract & 15);
  const unsigned doubling = byteAt(e, kDoubling);
  if (doubling > 2) return DEAL_LIBRARY_DAMAGED;
  r.m_Doubling = static_cast<int>(doubling);
  if (contract == 0) {
    r.m_Declarer = 4;
  } else {
    const unsigned declarer = byteAt(e, kDeclarer);
    if (declarer > 3) return DEAL_LIBRARY_DAMAGED;
    r.m_Declarer = static_cast<int>(declarer);
    r.m_TrickLeaders[0] = r.m_SeatOnTurn = r.m_TrickWinner = (r.m_Declarer + 1) % 4;
  }

  const unsigned played = byteAt(e, kPlayCount);
  if (played > 52 || (contract == 0 && played != 0)) return DEAL_LIBRARY_DAMAGED;
  r.m_TricksPlayed = static_cast<int>(played / 4);
  r.m_CardInTrick = static_cast<int>(played % 4);
  r.m_TricksWon[0] = r.m_TricksWon[1] = 0;
  if (played > 0 && !replayPlays(e, r)) return DEAL_LIBRARY_DAMAGED;

  r.m_Footnotes.clear();
  const unsigned critical = byteAt(e, kLastCriticalTrick);
  if (critical > 13) return DEAL_LIBRARY_DAMAGED;
  r.m_ReplayTrickLimit = static_cast<int>(critical);
  for (size_t s = 0; callsKept && s < 3; ++s) {
    const unsigned index = byteAt(e, kFootnoteIndex + s);
    // A footnote's value is the number of the call it follows (1 for the first call), so the
    // last call of the auction takes one too.
    if (index == kNoFootnote || index == 0 || static_cast<int>(index - 1) > r.m_CallCount) break;
    // The writer keeps 18 characters and a zero: the reader takes no more.
    r.m_Footnotes.push_back(
        sNamedValue{static_cast<int>(index - 1), textAt(e, kFootnoteText + kFootnoteSize * s, kFootnoteChars)});
  }
  r.mText(DEAL_TEXT_COMMENTARY) = textAt(e, kCommentary, kCommentarySize);
  r.m_AfterThirdText = -1;
  record = r;
  return DEAL_LIBRARY_OK;
}

int DealLibraryCountEntries(const std::string& fileName) {
  std::string bytes;
  if (!readFile(fileName, bytes) || !isWholeLibrary(bytes.size())) return -1;
  return static_cast<int>(entryCountOf(bytes.size()));
}

int DealLibraryListEntries(const std::string& fileName, std::vector<std::string>& names,
                           std::vector<std::string>& descriptions) {
  std::string bytes;
  if (!readFile(fileName, bytes)) return DEAL_LIBRARY_CANNOT_OPEN;
  if (bytes.size() % kDealEntrySize != kDealHeaderSize) return DEAL_LIBRARY_DAMAGED;
  names.clear();
  descriptions.clear();
  for (size_t k = 0; k < entryCountOf(bytes.size()); ++k) {
    const size_t base = kDealHeaderSize + kDealEntrySize * k;
    names.push_back(textAt(bytes, base + kName, kNameSize));
    descriptions.push_back(textAt(bytes, base + kDescription, kDescriptionRead));
  }
  return DEAL_LIBRARY_OK;
}

int DealLibraryReadEntry(sDealRecord& record, const std::string& fileName, int index) {
  std::string bytes;
  if (!readFile(fileName, bytes)) return DEAL_LIBRARY_CANNOT_OPEN;
  if (!isWholeLibrary(bytes.size())) return DEAL_LIBRARY_DAMAGED;
  const size_t n = entryCountOf(bytes.size());
  if (index < 0 || static_cast<size_t>(index) >= n) return DEAL_LIBRARY_NO_SUCH_RECORD;
  if (!hasLibraryHeader(bytes)) return DEAL_LIBRARY_WRONG_HEADER;
  return ReadDealEntryBytes(bytes.substr(kDealHeaderSize + kDealEntrySize * static_cast<size_t>(index), kDealEntrySize),
                            record);
}

void DealLibraryWriteEntry(const sDealRecord& record, std::ostream& out) {
  const std::string bytes = DealEntryBytes(record);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

int DealLibraryAppendEntry(const sDealRecord& record, const std::string& fileName) {
  std::string bytes;
  if (FileExists(fileName) && !ReadWholeFile(fileName, bytes)) return DEAL_LIBRARY_CANNOT_WRITE;
  if (const int check = libraryCheck(bytes); check != DEAL_LIBRARY_OK) return check;
  if (bytes.empty()) bytes = headerBytes();
  bytes += DealEntryBytes(record);
  return WriteFileAtomically(fileName, bytes) ? DEAL_LIBRARY_OK : DEAL_LIBRARY_CANNOT_WRITE;
}

int DealLibraryReplaceEntry(const sDealRecord& record, const std::string& fileName, int index) {
  std::string bytes;
  if (!readFile(fileName, bytes)) return DEAL_LIBRARY_CANNOT_OPEN;
  if (const int check = libraryCheck(bytes); check != DEAL_LIBRARY_OK) return check;
  if (index < 0 || static_cast<size_t>(index) >= entryCountOf(bytes.size())) return DEAL_LIBRARY_NO_SUCH_RECORD;
  bytes.replace(kDealHeaderSize + kDealEntrySize * static_cast<size_t>(index), kDealEntrySize, DealEntryBytes(record));
  return WriteFileAtomically(fileName, bytes) ? DEAL_LIBRARY_OK : DEAL_LIBRARY_CANNOT_WRITE;
}

int DealLibraryDeleteEntry(const std::string& fileName, int index) {
  std::string bytes;
  if (!readFile(fileName, bytes)) return DEAL_LIBRARY_CANNOT_OPEN;
  if (const int check = libraryCheck(bytes); check != DEAL_LIBRARY_OK) return check;
  const size_t n = entryCountOf(bytes.size());
  if (index < 0 || static_cast<size_t>(index) >= n) return DEAL_LIBRARY_NO_SUCH_RECORD;
  // Every kept entry must read (a library holding a damaged entry is left alone), but it is
  // copied as the bytes it has: reading and writing it again would lose what the record does
  // not restore, such as the calls of a long auction and their footnotes.
  std::string kept = headerBytes();
  for (size_t k = 0; k < n; ++k) {
    if (k == static_cast<size_t>(index)) continue;
    sDealRecord check;
    const int result = DealLibraryReadEntry(check, fileName, static_cast<int>(k));
    if (result != DEAL_LIBRARY_OK) return result;
    kept += bytes.substr(kDealHeaderSize + kDealEntrySize * k, kDealEntrySize);
  }
  return WriteFileAtomically(fileName, kept) ? DEAL_LIBRARY_OK : DEAL_LIBRARY_CANNOT_WRITE;
}
