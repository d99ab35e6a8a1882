#pragma once
// The deal library file (".ppl"; also the challenge files and a match's companion deal file): a
// 2-byte header (1025, bytes 01 04; 0 is also read) and 772-byte entries, little-endian words.
// Every operation opens the file for the one call; a file is changed by writing a whole new one
// beside it and renaming it over the old, so a failed write leaves the old library readable.

#include <iosfwd>
#include <string>
#include <vector>

#include "deals/DealRecord.h"

// Result codes of the deal-file operations.
enum : int {
  DEAL_LIBRARY_OK = 0,
  DEAL_LIBRARY_CANNOT_OPEN = 1,
  DEAL_LIBRARY_WRONG_HEADER = 2,
  DEAL_LIBRARY_NO_SUCH_RECORD = 3,  // the index is not below the number of entries
  DEAL_LIBRARY_DAMAGED = 4,         // a length that is not whole entries, or invalid contents
  DEAL_LIBRARY_CANNOT_WRITE = 5,
  DEAL_LIBRARY_NOT_VALID = 6,  // capture: the table holds no valid deal
};

inline constexpr int LibraryFileVersion = 1025;
inline constexpr size_t kDealEntrySize = 772;
inline constexpr size_t kDealHeaderSize = 2;

// Entry field offsets.
namespace dealentry {
inline constexpr size_t kName = 0, kNameSize = 10;
inline constexpr size_t kDescription = 10, kDescriptionSize = 36, kDescriptionRead = 35;
inline constexpr size_t kHands = 46, kDealer = 78, kVulnerable = 79, kPartScores = 80;
inline constexpr size_t kCalls = 82, kCallSlots = 32, kCallCount = 114;
inline constexpr size_t kContract = 115, kDoubling = 116, kDeclarer = 117;
inline constexpr size_t kPlays = 118, kPlayCount = 170, kLastCriticalTrick = 171;
inline constexpr size_t kFootnoteIndex = 172, kFootnoteText = 175, kFootnoteSize = 19, kFootnoteChars = 18;
inline constexpr size_t kCommentary = 232, kCommentarySize = 540;
inline constexpr unsigned char kNoFootnote = 255, kNoCard = 53;
}  // namespace dealentry

unsigned short BytesToShort(unsigned char low, unsigned char high);
void ShortToBytes(unsigned short value, unsigned char& low, unsigned char& high);

// The 772 bytes of one entry, and the reading of one (into a fresh record: a refused entry
// leaves `record` as it was). 0 or DEAL_LIBRARY_DAMAGED.
std::string DealEntryBytes(const sDealRecord& record);
int ReadDealEntryBytes(const std::string& entry, sDealRecord& record);

// A file that is neither empty nor a header and whole entries is damaged: every operation
// below refuses it (the count with -1, the others with DEAL_LIBRARY_DAMAGED), and the windows
// tell it in these words.
std::string DealLibraryDamagedText(const std::string& fileName);

// The entry count, -1 when the file cannot be opened for reading or is damaged.
int DealLibraryCountEntries(const std::string& fileName);
// Each entry's name (at most 10 characters) and description (at most 35): 0, 1 or 4.
int DealLibraryListEntries(const std::string& fileName, std::vector<std::string>& names,
                           std::vector<std::string>& descriptions);
int DealLibraryReadEntry(sDealRecord& record, const std::string& fileName, int index);
void DealLibraryWriteEntry(const sDealRecord& record, std::ostream& out);
// 0, 2 (another file's header), 4 (the file is not a header and whole entries: nothing written)
// or 5.
int DealLibraryAppendEntry(const sDealRecord& record, const std::string& fileName);
// 0, 1, 2, 3, 4 or 5.
int DealLibraryReplaceEntry(const sDealRecord& record, const std::string& fileName, int index);
// 0, 1, 2, 3, 4, 5, or the first read error of another entry (the file then unchanged). The other
// entries keep their bytes exactly.
int DealLibraryDeleteEntry(const std::string& fileName, int index);
