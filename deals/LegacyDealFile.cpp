#include "deals/LegacyDealFile.h"

#include <cstdint>
#include <fstream>

#include "platform/Folders.h"

namespace {
// Numbers are stored as 32-bit little-endian words, whatever the machine.
void putWord(std::string& out, int v) {
  const auto u = static_cast<uint32_t>(v);
  for (int i = 0; i < 4; ++i) out += static_cast<char>((u >> (8 * i)) & 0xff);
}

class CWordReader {
 public:
  explicit CWordReader(const std::string& bytes) : m_Bytes(bytes) {}
  int mWord() {
    uint32_t u = 0;
    for (int i = 0; i < 4; ++i) u |= static_cast<uint32_t>(static_cast<unsigned char>(m_Bytes[m_At + i])) << (8 * i);
    m_At += 4;
    return static_cast<int>(u);
  }
  // A word that must lie in lo..hi; a record with one outside is damaged.
  int mRanged(int lo, int hi) {
    const int v = mWord();
    if (v < lo || v > hi) m_Ok = false;
    return v;
  }
  std::string mText(size_t size) {
    std::string t = m_Bytes.substr(m_At, size);
    m_At += size;
    const size_t end = t.find('\0');
    if (end == std::string::npos)
      m_Ok = false;
    else
      t.resize(end);
    return t;
  }
  bool m_Ok = true;

 private:
  const std::string& m_Bytes;
  size_t m_At = 0;
};

constexpr int kWordCount = 16 + 5 + 319 + 104 + 9 + 14 + 2 + 2;

bool isOneCard(const sCard& c) {
  return c.m_suit >= 0 && c.m_suit <= 3 && __builtin_popcount(static_cast<unsigned>(c.m_mask)) == 1;
}

// What the library form cannot say of a record, checked before the record goes into it: the
// played cards must be cards (the library form keeps a card as its suit and rank, so a mask of
// two bits would turn into some other card), and a contract needs a declarer.
bool fitsTheLibraryForm(const sDealRecord& r) {
  const int played = 4 * r.m_TricksPlayed + r.m_CardInTrick;
  if (played > 52) return false;
  for (int i = 0; i < played; ++i)
    if (!isOneCard(r.m_Plays(i / 4, i % 4))) return false;
  return r.m_ContractCall == 0 || r.m_Declarer < 4;
}
}  // namespace

size_t LegacyDealRecordSize() { return 4 * kWordCount + sDealRecord::kTextCount * kLegacyTextSize; }

std::string LegacyDealRecordBytes(const sDealRecord& r) {
  std::string out;
  for (int s = 0; s < 4; ++s)
    for (int u = 0; u < 4; ++u) putWord(out, r.m_Deal.mGetHand(s).m_holdings[u]);
  putWord(out, r.m_Dealer);
  putWord(out, r.m_Vulnerable[0]);
  putWord(out, r.m_Vulnerable[1]);
  putWord(out, r.m_BelowTheLine[0]);
  putWord(out, r.m_BelowTheLine[1]);
  for (int i = 0; i < 319; ++i) putWord(out, r.m_Calls[i]);
  for (int t = 0; t < 13; ++t)
    for (int p = 0; p < 4; ++p) {
      putWord(out, r.m_Plays(t, p).m_suit);
      putWord(out, r.m_Plays(t, p).m_mask);
    }
  for (int v : {r.m_CallCount, r.m_Doubling, r.m_ContractCall, r.m_TrumpStrain, r.m_Declarer, r.m_TricksPlayed,
                r.m_CardInTrick, r.m_SeatOnTurn, r.m_TrickWinner})
    putWord(out, v);
  for (int t = 0; t < 14; ++t) putWord(out, r.m_TrickLeaders[t]);
  putWord(out, r.m_TricksWon[0]);
  putWord(out, r.m_TricksWon[1]);
  putWord(out, r.m_ReplayTrickLimit);
  putWord(out, r.m_AfterThirdText);
  for (const auto& text : r.m_Texts) {
    std::string t = text.substr(0, kLegacyTextSize - 1);
    t.resize(kLegacyTextSize, '\0');
    out += t;
  }
  return out;
}

bool ReadLegacyDealRecordBytes(const std::string& bytes, sDealRecord& record) {
  if (bytes.size() != LegacyDealRecordSize()) return false;
  CWordReader in(bytes);
  sDealRecord r;
  for (int s = 0; s < 4; ++s) {
    sHand h;
    for (int u = 0; u < 4; ++u) {
      h.m_holdings[u] = in.mRanged(0, FULL_SUIT);
      h.m_lengths[u] = __builtin_popcount(static_cast<unsigned>(h.m_holdings[u]) & FULL_SUIT);
    }
    r.m_Deal.mSetHand(s, h);
  }
  r.m_Dealer = in.mRanged(0, 4);
  r.m_Vulnerable[0] = in.mRanged(0, 1) != 0;
  r.m_Vulnerable[1] = in.mRanged(0, 1) != 0;
  r.m_BelowTheLine[0] = in.mRanged(0, 10000);
  r.m_BelowTheLine[1] = in.mRanged(0, 10000);
  for (int i = 0; i < 319; ++i) r.m_Calls[i] = in.mRanged(0, NO_CALL);
  for (int t = 0; t < 13; ++t)
    for (int p = 0; p < 4; ++p) {
      const int suit = in.mRanged(0, 5);
      const int mask = in.mRanged(0, FULL_SUIT);
      r.m_Plays(t, p) = sCard{suit, mask};
    }
  r.m_CallCount = in.mRanged(0, 319);
  r.m_Doubling = in.mRanged(0, 2);
  r.m_ContractCall = in.mRanged(0, NO_CALL);
  r.m_TrumpStrain = in.mRanged(0, 5);
  r.m_Declarer = in.mRanged(0, 4);
  r.m_TricksPlayed = in.mRanged(0, 13);
  r.m_CardInTrick = in.mRanged(0, 3);
  r.m_SeatOnTurn = in.mRanged(0, 4);
  r.m_TrickWinner = in.mRanged(0, 4);
  for (int t = 0; t < 14; ++t) r.m_TrickLeaders[t] = in.mRanged(0, 4);
  r.m_TricksWon[0] = in.mRanged(0, 13);
  r.m_TricksWon[1] = in.mRanged(0, 13);
  r.m_ReplayTrickLimit = in.mRanged(0, 13);
  r.m_AfterThirdText = in.mWord();
  for (auto& text : r.m_Texts) text = in.mText(kLegacyTextSize);
  if (!in.m_Ok || !fitsTheLibraryForm(r)) return false;
  // The whole record is checked as the deal library reads its entries (a full deal of thirteen
  // cards a hand, calls that are calls, a play that follows suit from the hands), through the
  // form the next save writes it in: a record taken here always reads back after that save, and
  // what is taken is what that reading gives.
  sDealRecord checked;
  if (ReadDealEntryBytes(DealEntryBytes(r), checked) != DEAL_LIBRARY_OK) return false;
  record = checked;
  return true;
}

int LegacyDealFileReadEntry(sDealRecord& record, const std::string& fileName, int number) {
  std::ifstream in(fileName, std::ios::binary);
  if (!in || !FileExists(fileName)) return DEAL_LIBRARY_CANNOT_OPEN;
  unsigned char header[2] = {0, 0};
  in.read(reinterpret_cast<char*>(header), 2);
  if (!in) return DEAL_LIBRARY_WRONG_HEADER;
  const int version = header[0] | (header[1] << 8);
  if (version != kLegacyDealFileVersion) return DEAL_LIBRARY_WRONG_HEADER;
  in.seekg(0, std::ios::end);
  const long long size = static_cast<long long>(in.tellg());
  const long long count = (size - 2) / static_cast<long long>(LegacyDealRecordSize());
  if (number < 0 || number >= count) return DEAL_LIBRARY_NO_SUCH_RECORD;
  in.seekg(2 + static_cast<long long>(number) * static_cast<long long>(LegacyDealRecordSize()));
  std::string bytes(LegacyDealRecordSize(), '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!in) return DEAL_LIBRARY_NO_SUCH_RECORD;
  return ReadLegacyDealRecordBytes(bytes, record) ? DEAL_LIBRARY_OK : DEAL_LIBRARY_DAMAGED;
}

int LegacyDealFileCountEntries(const std::string& fileName) {
  std::string bytes;
  if (!IsLegacyDealFile(fileName) || !ReadWholeFile(fileName, bytes)) return -1;
  const size_t size = LegacyDealRecordSize();
  if ((bytes.size() - 2) % size != 0) return -1;
  return static_cast<int>((bytes.size() - 2) / size);
}

bool IsLegacyDealFile(const std::string& fileName) {
  std::ifstream in(fileName, std::ios::binary);
  unsigned char header[2] = {0, 0};
  if (!in.read(reinterpret_cast<char*>(header), 2)) return false;
  return (header[0] | (header[1] << 8)) == kLegacyDealFileVersion;
}
