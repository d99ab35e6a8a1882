/*
 * Defines nine ordered lists of suit holdings and turns them into the shared table objects. Each
 * list is a constexpr array of HoldingSpec, which buildTable expands into a fixed-length vector;
 * FirstMatchingLeadPattern can then scan that vector to classify an actual holding. The finders
 * answer the opposite question: given the six fields of a pattern, which row is it? They pass
 * those fields to findRow, which searches the constexpr array directly and so does not depend on
 * the vectors having been constructed. Both routes give the same numbering, because array and
 * vector hold the same rows in the same order.
 */
#include "core/HoldingSpec.h"

#include <cstddef>
#include <utility>

// The nine lead-pattern tables. A row is {isHonourCount, heldMask, consideredMask, honourCount,
// minLength, maxLength}; the comment is its label. The order is fixed: files store the chosen
// leads by row index, and the first matching row wins.

namespace {

// Mask bits run from 0x1000 for the ace down to 0x0001 for the deuce. In row 0, 0x0D80 requires K,
// Q, 10 and 9, while 0x1F80 also rules out the ace and jack. Narrow rows must stay ahead of wider
// ones: KQT92 fits row 0 and also row 18, whose 0x1F00 leaves the nine open, and gets 0. Rows 52
// to 57 collect what the mask rows before them leave: T8542 has one honour but stops at row 36,
// while K7542 reaches 52. They need no four-honour row, since rows 3, 4, 6, 12 and 13 take those
// holdings.
constexpr HoldingSpec kUnbidOpeningLeadHoldingsAgainstNotrumpRows[] = {
    {0, 0x0D80, 0x1F80, 0, 4, 13},  // 0 KQT9+
    {0, 0x1980, 0x1F80, 0, 4, 13},  // 1 AKT9+
    {0, 0x1580, 0x1F80, 0, 4, 13},  // 2 AQT9+
    {0, 0x1D00, 0x1F00, 0, 4, 13},  // 3 AKQT+
    {0, 0x1B00, 0x1F00, 0, 4, 13},  // 4 AKJT+
    {0, 0x1A80, 0x1F80, 0, 4, 13},  // 5 AKJ9+
    {0, 0x1700, 0x1F00, 0, 4, 13},  // 6 AQJT+
    {0, 0x1680, 0x1F80, 0, 4, 13},  // 7 AQJ9+
    {0, 0x1380, 0x1F80, 0, 4, 13},  // 8 AJT9+
    {0, 0x0E00, 0x1E00, 0, 3, 3},   // 9 KQJ
    {0, 0x0700, 0x1F00, 0, 3, 3},   // 10 QJT
    {0, 0x0380, 0x1F80, 0, 3, 3},   // 11 JT9
    {0, 0x1C00, 0x1C00, 0, 3, 13},  // 12 AKQ+
    {0, 0x0E00, 0x1E00, 0, 4, 13},  // 13 KQJx+
    {0, 0x0700, 0x1F00, 0, 4, 13},  // 14 QJTx+
    {0, 0x0380, 0x1F80, 0, 4, 13},  // 15 JT9x+
    {0, 0x01C0, 0x1FC0, 0, 3, 13},  // 16 T98+
    {0, 0x1A00, 0x1E00, 0, 4, 13},  // 17 AKJx+
    {0, 0x0D00, 0x1F00, 0, 4, 13},  // 18 KQTx+
    {0, 0x0680, 0x1F80, 0, 4, 13},  // 19 QJ9x+
    {0, 0x0340, 0x1FC0, 0, 4, 13},  // 20 JT8x+
    {0, 0x01A0, 0x1FE0, 0, 4, 13},  // 21 T97x+
    {0, 0x1180, 0x1F80, 0, 5, 13},  // 22 AT9xx+
    {0, 0x0980, 0x1F80, 0, 5, 13},  // 23 KT9xx+
    {0, 0x1600, 0x1E00, 0, 4, 13},  // 24 AQJx+
    {0, 0x1300, 0x1F00, 0, 4, 13},  // 25 AJTx+
    {0, 0x0B00, 0x1F00, 0, 4, 13},  // 26 KJTx+
    {0, 0x1180, 0x1F80, 0, 4, 4},   // 27 AT9x
    {0, 0x0980, 0x1F80, 0, 4, 4},   // 28 KT9x
    {0, 0x0580, 0x1F80, 0, 4, 13},  // 29 QT9x+
    {0, 0x10C0, 0x1FC0, 0, 5, 13},  // 30 A98xx+
    {0, 0x08C0, 0x1FC0, 0, 5, 13},  // 31 K98xx+
    {0, 0x10C0, 0x1FC0, 0, 4, 4},   // 32 A98x
    {0, 0x08C0, 0x1FC0, 0, 4, 4},   // 33 K98x
    {0, 0x0180, 0x1FE0, 0, 5, 13},  // 34 T9xxx+
    {0, 0x00C0, 0x1FC0, 0, 5, 13},  // 35 98xxx+
    {0, 0x0100, 0x1F80, 0, 5, 13},  // 36 Txxxx+
    {0, 0x0080, 0x1FC0, 0, 5, 13},  // 37 9xxxx+
    {0, 0x0180, 0x1FE0, 0, 4, 4},   // 38 T9xx
    {0, 0x00C0, 0x1FC0, 0, 4, 4},   // 39 98xx
    {0, 0x0100, 0x1F80, 0, 4, 4},   // 40 Txxx
    {0, 0x0080, 0x1FC0, 0, 4, 4},   // 41 9xxx
    {0, 0x1800, 0x1E00, 0, 5, 13},  // 42 AKxxx+
    {0, 0x0C00, 0x1F00, 0, 5, 13},  // 43 KQxxx+
    {0, 0x0600, 0x1F80, 0, 5, 13},  // 44 QJxxx+
    {0, 0x0300, 0x1FC0, 0, 5, 13},  // 45 JTxxx+
    {0, 0x1800, 0x1E00, 0, 4, 4},   // 46 AKxx
    {0, 0x0C00, 0x1F00, 0, 4, 4},   // 47 KQxx
    {0, 0x0600, 0x1F80, 0, 4, 4},   // 48 QJxx
    {0, 0x0300, 0x1FC0, 0, 4, 4},   // 49 JTxx
    {0, 0x0000, 0x1F80, 0, 4, 4},   // 50 xxxx
    {0, 0x0000, 0x1F80, 0, 5, 13},  // 51 xxxxx+
    {1, 0x0000, 0x0000, 1, 5, 13},  // 52 Hxxxx+
    {1, 0x0000, 0x0000, 2, 5, 13},  // 53 HHxxx+
    {1, 0x0000, 0x0000, 3, 5, 13},  // 54 HHHxx+
    {1, 0x0000, 0x0000, 1, 4, 4},   // 55 Hxxx
    {1, 0x0000, 0x0000, 2, 4, 4},   // 56 HHxx
    {1, 0x0000, 0x0000, 3, 4, 4},   // 57 HHHx
    {0, 0x1A00, 0x1E00, 0, 3, 3},   // 58 AKJ
    {0, 0x0D00, 0x1F00, 0, 3, 3},   // 59 KQT
    {0, 0x0680, 0x1F80, 0, 3, 3},   // 60 QJ9
    {0, 0x0340, 0x1FC0, 0, 3, 3},   // 61 JT8
    {0, 0x01A0, 0x1FE0, 0, 3, 3},   // 62 T97
    {0, 0x1300, 0x1F00, 0, 3, 3},   // 63 AJT
    {0, 0x0B00, 0x1F00, 0, 3, 3},   // 64 KJT
    {0, 0x1180, 0x1F80, 0, 3, 3},   // 65 AT9
    {0, 0x0980, 0x1F80, 0, 3, 3},   // 66 KT9
    {0, 0x0580, 0x1F80, 0, 3, 3},   // 67 QT9
    {0, 0x10C0, 0x1FC0, 0, 3, 3},   // 68 A98
    {0, 0x08C0, 0x1FC0, 0, 3, 3},   // 69 K98
    {0, 0x0180, 0x1FE0, 0, 3, 3},   // 70 T9x
    {0, 0x00C0, 0x1FC0, 0, 3, 3},   // 71 98x
    {0, 0x0100, 0x1F80, 0, 3, 3},   // 72 Txx
    {0, 0x0080, 0x1FC0, 0, 3, 3},   // 73 9xx
    {0, 0x1800, 0x1E00, 0, 3, 3},   // 74 AKx
    {0, 0x0C00, 0x1F00, 0, 3, 3},   // 75 KQx
    {0, 0x0600, 0x1F80, 0, 3, 3},   // 76 QJx
    {0, 0x0300, 0x1FC0, 0, 3, 3},   // 77 JTx
    {0, 0x1100, 0x1F80, 0, 3, 3},   // 78 ATx
    {0, 0x0900, 0x1F80, 0, 3, 3},   // 79 KTx
    {0, 0x0500, 0x1F80, 0, 3, 3},   // 80 QTx
    {0, 0x1200, 0x1F00, 0, 3, 3},   // 81 AJx
    {0, 0x0A00, 0x1F00, 0, 3, 3},   // 82 KJx
    {0, 0x1600, 0x1E00, 0, 3, 3},   // 83 AQJ
    {0, 0x1400, 0x1C00, 0, 3, 3},   // 84 AQx
    {0, 0x0000, 0x1F80, 0, 3, 3},   // 85 xxx
    {1, 0x0000, 0x0000, 1, 3, 3},   // 86 Hxx
    {0, 0x1800, 0x1800, 0, 2, 2},   // 87 AK
    {0, 0x0300, 0x0300, 0, 2, 2},   // 88 JT
    {0, 0x0000, 0x1F00, 0, 2, 2},   // 89 xx
    {1, 0x0000, 0x0000, 1, 2, 2},   // 90 Hx
    {1, 0x0000, 0x0000, 2, 2, 2},   // 91 HH
};

// AK and JT must precede HH, which would otherwise take both. The nine is treated differently by
// length: xx considers only 0x1F00, so 95 is row 4, but xxx considers 0x1F80, so 953 fits no row
// and gives -1. Holdings of four or more cards have no row here either.
constexpr HoldingSpec kPdSuitOpeningLeadHoldingsAgainstNotrumpRows[] = {
    {0, 0x0000, 0x1F80, 0, 3, 3},  // 0 xxx
    {1, 0x0000, 0x0000, 1, 3, 3},  // 1 Hxx
    {0, 0x1800, 0x1800, 0, 2, 2},  // 2 AK
    {0, 0x0300, 0x0300, 0, 2, 2},  // 3 JT
    {0, 0x0000, 0x1F00, 0, 2, 2},  // 4 xx
    {1, 0x0000, 0x0000, 1, 2, 2},  // 5 Hx
    {1, 0x0000, 0x0000, 2, 2, 2},  // 6 HH
};

// Only the one-honour pattern is open upwards. K8542 is row 3, but 86542 fits nothing, because
// xxxx stops at exactly four cards. Two or more honours also give no match.
constexpr HoldingSpec kBothSuitOpeningLeadHoldingsAgainstNotrumpRows[] = {
    {0, 0x0000, 0x1F80, 0, 3, 3},   // 0 xxx
    {0, 0x0000, 0x1F80, 0, 4, 4},   // 1 xxxx
    {1, 0x0000, 0x0000, 1, 3, 3},   // 2 Hxx
    {1, 0x0000, 0x0000, 1, 4, 13},  // 3 Hxxx+
};

// Every row needs at least four cards, and there are no honour-count rows to fall back on, so a
// holding such as K7542 yields -1. Specific sequences come first and the x rows take the
// remainder: AT972 is row 11, while AT962, lacking both the eight and the seven, reaches row 22.
// Likewise KQJx+ leaves the ten and nine open and relies on rows 0 and 1 having already taken KQJT
// and KQJ9.
constexpr HoldingSpec kOppSuitOpeningLeadHoldingsAgainstNotrumpRows[] = {
    {0, 0x0F00, 0x1F00, 0, 4, 13},  // 0 KQJT+
    {0, 0x0E80, 0x1F80, 0, 4, 13},  // 1 KQJ9+
    {0, 0x0D80, 0x1F80, 0, 4, 13},  // 2 KQT9+
    {0, 0x0780, 0x1F80, 0, 4, 13},  // 3 QJT9+
    {0, 0x0740, 0x1FC0, 0, 4, 13},  // 4 QJT8+
    {0, 0x06C0, 0x1FC0, 0, 4, 13},  // 5 QJ98+
    {0, 0x0B80, 0x1F80, 0, 4, 13},  // 6 KJT9+
    {0, 0x0B40, 0x1FC0, 0, 4, 13},  // 7 KJT8+
    {0, 0x1380, 0x1F80, 0, 4, 13},  // 8 AJT9+
    {0, 0x1340, 0x1FC0, 0, 4, 13},  // 9 AJT8+
    {0, 0x11C0, 0x1FC0, 0, 4, 13},  // 10 AT98+
    {0, 0x11A0, 0x1FE0, 0, 4, 13},  // 11 AT97+
    {0, 0x09C0, 0x1FC0, 0, 4, 13},  // 12 KT98+
    {0, 0x09A0, 0x1FE0, 0, 4, 13},  // 13 KT97+
    {0, 0x05C0, 0x1FC0, 0, 4, 13},  // 14 QT98+
    {0, 0x05A0, 0x1FE0, 0, 4, 13},  // 15 QT97+
    {0, 0x0E00, 0x1E00, 0, 4, 13},  // 16 KQJx+
    {0, 0x0D00, 0x1F00, 0, 4, 13},  // 17 KQTx+
    {0, 0x0700, 0x1F00, 0, 4, 13},  // 18 QJTx+
    {0, 0x0680, 0x1F80, 0, 4, 13},  // 19 QJ9x+
    {0, 0x1300, 0x1F00, 0, 4, 13},  // 20 AJTx+
    {0, 0x0B00, 0x1F00, 0, 4, 13},  // 21 KJTx+
    {0, 0x1180, 0x1F80, 0, 4, 13},  // 22 AT9x+
    {0, 0x0980, 0x1F80, 0, 4, 13},  // 23 KT9x+
    {0, 0x0580, 0x1F80, 0, 4, 13},  // 24 QT9x+
    {0, 0x1E00, 0x1E00, 0, 4, 13},  // 25 AKQJ+
    {0, 0x1D00, 0x1F00, 0, 4, 13},  // 26 AKQT+
    {0, 0x1C00, 0x1F00, 0, 4, 13},  // 27 AKQx+
};

// Several masks here are wide, so position does much of the work. The AK rows consider only 0x1800
// and leave the queen open; the AKQ rows 17 to 19 must come before them or AKQ52 would be classed
// as AKxxx+. Rows 55 and 60 exclude only the king, so AQ752 is row 60 and never reaches HHxxx+ at
// 62. T9 at row 13 precedes Hx because the ten counts as an honour. No three-honour row is needed,
// as the mask rows take every such holding of three or more cards.
constexpr HoldingSpec kUnbidOpeningLeadHoldingsAgainstSuitRows[] = {
    {0, 0x0D80, 0x1F80, 0, 4, 13},  // 0 KQT9+
    {0, 0x0380, 0x1F80, 0, 3, 3},   // 1 JT9
    {0, 0x0380, 0x1F80, 0, 4, 13},  // 2 JT9x+
    {0, 0x0D00, 0x1F00, 0, 3, 3},   // 3 KQT
    {0, 0x0D00, 0x1F00, 0, 4, 13},  // 4 KQTx+
    {0, 0x0680, 0x1F80, 0, 3, 3},   // 5 QJ9
    {0, 0x0680, 0x1F80, 0, 4, 13},  // 6 QJ9x+
    {0, 0x0340, 0x1FC0, 0, 3, 3},   // 7 JT8
    {0, 0x0340, 0x1FC0, 0, 4, 13},  // 8 JT8x+
    {0, 0x1800, 0x1800, 0, 2, 2},   // 9 AK
    {0, 0x0C00, 0x0C00, 0, 2, 2},   // 10 KQ
    {0, 0x0600, 0x0600, 0, 2, 2},   // 11 QJ
    {0, 0x0300, 0x0300, 0, 2, 2},   // 12 JT
    {0, 0x0180, 0x0180, 0, 2, 2},   // 13 T9
    {0, 0x0000, 0x1F00, 0, 2, 2},   // 14 xx
    {1, 0x0000, 0x0000, 1, 2, 2},   // 15 Hx
    {1, 0x0000, 0x0000, 2, 2, 2},   // 16 HH
    {0, 0x1C00, 0x1C00, 0, 5, 13},  // 17 AKQxx+
    {0, 0x1C00, 0x1C00, 0, 4, 4},   // 18 AKQx
    {0, 0x1C00, 0x1C00, 0, 3, 3},   // 19 AKQ
    {0, 0x1800, 0x1800, 0, 5, 13},  // 20 AKxxx+
    {0, 0x1800, 0x1800, 0, 4, 4},   // 21 AKxx
    {0, 0x1800, 0x1800, 0, 3, 3},   // 22 AKx
    {0, 0x0C00, 0x1C00, 0, 3, 13},  // 23 KQx+
    {0, 0x0600, 0x1E00, 0, 3, 13},  // 24 QJx+
    {0, 0x0300, 0x1F00, 0, 5, 13},  // 25 JTxxx+
    {0, 0x0180, 0x1F80, 0, 5, 13},  // 26 T9xxx+
    {0, 0x00C0, 0x1FC0, 0, 5, 13},  // 27 98xxx+
    {0, 0x0300, 0x1F00, 0, 4, 4},   // 28 JTxx
    {0, 0x0180, 0x1F80, 0, 4, 4},   // 29 T9xx
    {0, 0x00C0, 0x1FC0, 0, 4, 4},   // 30 98xx
    {0, 0x0300, 0x1F00, 0, 3, 3},   // 31 JTx
    {0, 0x0180, 0x1F80, 0, 3, 3},   // 32 T9x
    {0, 0x00C0, 0x1FC0, 0, 3, 3},   // 33 98x
    {0, 0x0B00, 0x1F00, 0, 4, 13},  // 34 KJTx+
    {0, 0x0580, 0x1F80, 0, 4, 13},  // 35 QT9x+
    {0, 0x0980, 0x1F80, 0, 4, 13},  // 36 KT9x+
    {0, 0x0B00, 0x1F00, 0, 3, 3},   // 37 KJT
    {0, 0x0580, 0x1F80, 0, 3, 3},   // 38 QT9
    {0, 0x0980, 0x1F80, 0, 3, 3},   // 39 KT9
    {0, 0x10C0, 0x1FC0, 0, 5, 13},  // 40 A98xx+
    {0, 0x08C0, 0x1FC0, 0, 5, 13},  // 41 K98xx+
    {0, 0x10C0, 0x1FC0, 0, 4, 4},   // 42 A98x
    {0, 0x08C0, 0x1FC0, 0, 4, 4},   // 43 K98x
    {0, 0x0100, 0x1F80, 0, 5, 13},  // 44 Txxxx+
    {0, 0x0100, 0x1F80, 0, 4, 4},   // 45 Txxx
    {0, 0x0100, 0x1F80, 0, 3, 3},   // 46 Txx
    {0, 0x0080, 0x1FC0, 0, 3, 3},   // 47 9xx
    {0, 0x0080, 0x1FC0, 0, 4, 4},   // 48 9xxx
    {0, 0x0080, 0x1FC0, 0, 5, 13},  // 49 9xxxx+
    {0, 0x1600, 0x1E00, 0, 3, 13},  // 50 AQJ+
    {0, 0x1300, 0x1F00, 0, 3, 13},  // 51 AJT+
    {0, 0x1180, 0x1F80, 0, 3, 13},  // 52 AT9+
    {0, 0x10C0, 0x1FC0, 0, 3, 3},   // 53 A98
    {0, 0x08C0, 0x1FC0, 0, 3, 3},   // 54 K98
    {0, 0x1000, 0x1800, 0, 3, 3},   // 55 Axx
    {1, 0x0000, 0x0000, 1, 3, 3},   // 56 Hxx
    {0, 0x0000, 0x1F80, 0, 3, 3},   // 57 xxx
    {0, 0x0000, 0x1F80, 0, 4, 4},   // 58 xxxx
    {0, 0x0000, 0x1F80, 0, 5, 13},  // 59 xxxxx+
    {0, 0x1000, 0x1800, 0, 4, 13},  // 60 Axxx+
    {1, 0x0000, 0x0000, 1, 5, 13},  // 61 Hxxxx+
    {1, 0x0000, 0x0000, 2, 5, 13},  // 62 HHxxx+
    {1, 0x0000, 0x0000, 1, 4, 4},   // 63 Hxxx
    {1, 0x0000, 0x0000, 2, 4, 4},   // 64 HHxx
    {1, 0x0000, 0x0000, 2, 3, 3},   // 65 HHx
};

// Row 4 considers 0x1C00, so it excludes the queen itself and does not overlap AKQ+ in row 3. An
// ace-king doubleton matches nothing, since both rows start at three cards.
constexpr HoldingSpec kPdSuitOpeningLeadHoldingsAgainstSuitRows[] = {
    {0, 0x0000, 0x1F80, 0, 3, 3},   // 0 xxx
    {0, 0x0000, 0x1F80, 0, 4, 4},   // 1 xxxx
    {0, 0x0000, 0x1F80, 0, 5, 13},  // 2 xxxxx+
    {0, 0x1C00, 0x1C00, 0, 3, 13},  // 3 AKQ+
    {0, 0x1800, 0x1C00, 0, 3, 13},  // 4 AKx+
};

// Differs from the preceding table only in row 4, whose 0x1800 leaves the queen open. Row 3 takes
// the AKQ holdings first, so a holding gets the same index from either table, but swapping rows 3
// and 4 here would make AKQ+ unreachable.
constexpr HoldingSpec kBothSuitOpeningLeadHoldingsAgainstSuitRows[] = {
    {0, 0x0000, 0x1F80, 0, 3, 3},   // 0 xxx
    {0, 0x0000, 0x1F80, 0, 4, 4},   // 1 xxxx
    {0, 0x0000, 0x1F80, 0, 5, 13},  // 2 xxxxx+
    {0, 0x1C00, 0x1C00, 0, 3, 13},  // 3 AKQ+
    {0, 0x1800, 0x1800, 0, 3, 13},  // 4 AKx+
};

// No holding fits two of these rows: the four-card and three-card halves differ in length, and
// within a half each mask excludes the others. Order matters here only for the stored indices. The
// nine is open in AJTx+, so AJT9 is row 0.
constexpr HoldingSpec kUnbidLaterLeadHoldingsAgainstNotrumpRows[] = {
    {0, 0x1300, 0x1F00, 0, 4, 13},  // 0 AJTx+
    {0, 0x0B00, 0x1F00, 0, 4, 13},  // 1 KJTx+
    {0, 0x1180, 0x1F80, 0, 4, 13},  // 2 AT9x+
    {0, 0x0980, 0x1F80, 0, 4, 13},  // 3 KT9x+
    {0, 0x0580, 0x1F80, 0, 4, 13},  // 4 QT9x+
    {0, 0x1300, 0x1F00, 0, 3, 3},   // 5 AJT
    {0, 0x0B00, 0x1F00, 0, 3, 3},   // 6 KJT
    {0, 0x1180, 0x1F80, 0, 3, 3},   // 7 AT9
    {0, 0x0980, 0x1F80, 0, 3, 3},   // 8 KT9
    {0, 0x0580, 0x1F80, 0, 3, 3},   // 9 QT9
};

// The KQ row considers the ace as well, although two cards that are K and Q leave no room for it.
// The extra bit changes no match, but it does count when the pattern is looked up by its fields.
constexpr HoldingSpec kUnbidLaterLeadHoldingsAgainstSuitRows[] = {
    {0, 0x1C00, 0x1C00, 0, 3, 13},  // 0 AKQ+
    {0, 0x1800, 0x1C00, 0, 3, 13},  // 1 AKx+
    {0, 0x0C00, 0x1C00, 0, 2, 2},   // 2 KQ
};

template <class Table, std::size_t N, std::size_t... I>
Table buildTable(const HoldingSpec (&rows)[N], std::index_sequence<I...>) {
  // N comes from the array's initialiser, so adding or removing a row stops compilation here until
  // the vector type is changed to the same length.
  static_assert(Table::size() == static_cast<int>(N));
  return Table(rows[I]...);
}

// Entry point that names only the table type; the array length is deduced and the index sequence
// made from it.
template <class Table, std::size_t N>
Table buildTable(const HoldingSpec (&rows)[N]) {
  return buildTable<Table>(rows, std::make_index_sequence<N>());
}

// Linear search by HoldingSpec equality, not by matching cards: two patterns that accept the same
// holdings but differ in one field are different rows.
template <std::size_t N>
int findRow(const HoldingSpec (&rows)[N], const HoldingSpec& wanted) {
  for (std::size_t i = 0; i < N; ++i)
    if (rows[i] == wanted) return static_cast<int>(i);
  // Callers must test for -1 before using the result as an index.
  return -1;
}

}  // namespace

// The extern declarations in the header give these const objects external linkage; without them
// each would be private to this translation unit.
const CFixedLenVec92<HoldingSpec> kUnbidOpeningLeadHoldingsAgainstNotrump VIVAZE_INIT_EARLY =
    buildTable<CFixedLenVec92<HoldingSpec>>(kUnbidOpeningLeadHoldingsAgainstNotrumpRows);
const CFixedLenVec7<HoldingSpec> kPdSuitOpeningLeadHoldingsAgainstNotrump VIVAZE_INIT_EARLY =
    buildTable<CFixedLenVec7<HoldingSpec>>(kPdSuitOpeningLeadHoldingsAgainstNotrumpRows);
const CFixedLenVec4<HoldingSpec> kBothSuitOpeningLeadHoldingsAgainstNotrump VIVAZE_INIT_EARLY =
    buildTable<CFixedLenVec4<HoldingSpec>>(kBothSuitOpeningLeadHoldingsAgainstNotrumpRows);
const CFixedLenVec28<HoldingSpec> kOppSuitOpeningLeadHoldingsAgainstNotrump VIVAZE_INIT_EARLY =
    buildTable<CFixedLenVec28<HoldingSpec>>(kOppSuitOpeningLeadHoldingsAgainstNotrumpRows);
const CFixedLenVec66<HoldingSpec> kUnbidOpeningLeadHoldingsAgainstSuit VIVAZE_INIT_EARLY =
    buildTable<CFixedLenVec66<HoldingSpec>>(kUnbidOpeningLeadHoldingsAgainstSuitRows);
const CFixedLenVec5<HoldingSpec> kPdSuitOpeningLeadHoldingsAgainstSuit VIVAZE_INIT_EARLY =
    buildTable<CFixedLenVec5<HoldingSpec>>(kPdSuitOpeningLeadHoldingsAgainstSuitRows);
const CFixedLenVec5<HoldingSpec> kBothSuitOpeningLeadHoldingsAgainstSuit VIVAZE_INIT_EARLY =
    buildTable<CFixedLenVec5<HoldingSpec>>(kBothSuitOpeningLeadHoldingsAgainstSuitRows);
const CFixedLenVec10<HoldingSpec> kUnbidLaterLeadHoldingsAgainstNotrump VIVAZE_INIT_EARLY =
    buildTable<CFixedLenVec10<HoldingSpec>>(kUnbidLaterLeadHoldingsAgainstNotrumpRows);
const CFixedLenVec3<HoldingSpec> kUnbidLaterLeadHoldingsAgainstSuit VIVAZE_INIT_EARLY =
    buildTable<CFixedLenVec3<HoldingSpec>>(kUnbidLaterLeadHoldingsAgainstSuitRows);

// Passing (0, 0x0D80, 0x1F80, 0, 4, 13) gives 0; the same masks with a minimum length of 5 give
// -1.
int FindLeadPatternVsNT92(const int& isHonourCount, const int& heldMask, const int& consideredMask,
                          const int& honourCount, const int& minLength, const int& maxLength) {
  return findRow(kUnbidOpeningLeadHoldingsAgainstNotrumpRows,
                 HoldingSpec(isHonourCount, heldMask, consideredMask, honourCount, minLength, maxLength));
}

// Indices belong to one table only: three-card xxx is 0 here but 85 in the 92-row list.
int FindLeadPatternVsNT7(const int& isHonourCount, const int& heldMask, const int& consideredMask,
                         const int& honourCount, const int& minLength, const int& maxLength) {
  return findRow(kPdSuitOpeningLeadHoldingsAgainstNotrumpRows,
                 HoldingSpec(isHonourCount, heldMask, consideredMask, honourCount, minLength, maxLength));
}

// Four-card xxxx is 1 here and 50 in the 92-row list.
int FindLeadPatternVsNT4(const int& isHonourCount, const int& heldMask, const int& consideredMask,
                         const int& honourCount, const int& minLength, const int& maxLength) {
  return findRow(kBothSuitOpeningLeadHoldingsAgainstNotrumpRows,
                 HoldingSpec(isHonourCount, heldMask, consideredMask, honourCount, minLength, maxLength));
}

// Any length range other than 4 to 13 gives -1, as all rows share it.
int FindLeadPatternVsNT28(const int& isHonourCount, const int& heldMask, const int& consideredMask,
                          const int& honourCount, const int& minLength, const int& maxLength) {
  return findRow(kOppSuitOpeningLeadHoldingsAgainstNotrumpRows,
                 HoldingSpec(isHonourCount, heldMask, consideredMask, honourCount, minLength, maxLength));
}

// The KQ doubleton is found as 10 only with both masks equal to 0x0C00.
int FindLeadPatternVsSuit66(const int& isHonourCount, const int& heldMask, const int& consideredMask,
                            const int& honourCount, const int& minLength, const int& maxLength) {
  return findRow(kUnbidOpeningLeadHoldingsAgainstSuitRows,
                 HoldingSpec(isHonourCount, heldMask, consideredMask, honourCount, minLength, maxLength));
}

// AKx+ is found as 4 with considered mask 0x1C00; 0x1800 gives -1.
int FindLeadPatternVsSuit5A(const int& isHonourCount, const int& heldMask, const int& consideredMask,
                            const int& honourCount, const int& minLength, const int& maxLength) {
  return findRow(kPdSuitOpeningLeadHoldingsAgainstSuitRows,
                 HoldingSpec(isHonourCount, heldMask, consideredMask, honourCount, minLength, maxLength));
}

// The reverse of the preceding finder: AKx+ needs 0x1800 here, and 0x1C00 gives -1.
int FindLeadPatternVsSuit5B(const int& isHonourCount, const int& heldMask, const int& consideredMask,
                            const int& honourCount, const int& minLength, const int& maxLength) {
  return findRow(kBothSuitOpeningLeadHoldingsAgainstSuitRows,
                 HoldingSpec(isHonourCount, heldMask, consideredMask, honourCount, minLength, maxLength));
}

// Length separates the pairs: KT9 is 3 for 4 to 13 cards and 8 for exactly three.
int FindLeadPatternVsNT10(const int& isHonourCount, const int& heldMask, const int& consideredMask,
                          const int& honourCount, const int& minLength, const int& maxLength) {
  return findRow(kUnbidLaterLeadHoldingsAgainstNotrumpRows,
                 HoldingSpec(isHonourCount, heldMask, consideredMask, honourCount, minLength, maxLength));
}

// KQ must be given with considered mask 0x1C00 to yield 2; the 0x0C00 form used in the 66-row list
// gives -1.
int FindLeadPatternVsSuit3(const int& isHonourCount, const int& heldMask, const int& consideredMask,
                           const int& honourCount, const int& minLength, const int& maxLength) {
  return findRow(kUnbidLaterLeadHoldingsAgainstSuitRows,
                 HoldingSpec(isHonourCount, heldMask, consideredMask, honourCount, minLength, maxLength));
}
