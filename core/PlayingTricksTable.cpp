#include "core/Ut.h"

#include <stdexcept>

// Playing tricks of one suit, counted in half tricks, by reference holdings. Rows are grouped by
// length (0 to 13) and ascend by holding mask inside a group; a row covers every holding of its
// length from its own reference holding up to the next row's. The first row of each group is
// the L lowest cards, so every holding of length L finds a row inside its group.

namespace {

constexpr int kRowCount = 138;

// {reference holding, playing tricks x 2}
struct Row {
  int holding;
  int valueX2;
};

constexpr Row kRows[kRowCount] = {
    {0x0000, 0},   // 0: void
    {0x0001, 0},   // 1: 2
    {0x1000, 2},   // 2: A
    {0x0003, 0},   // 3: 32
    {0x0801, 1},   // 4: K2
    {0x0C00, 2},   // 5: KQ
    {0x1400, 3},   // 6: AQ
    {0x1800, 4},   // 7: AK
    {0x0007, 0},   // 8: 432
    {0x0680, 1},   // 9: QJ9
    {0x0700, 2},   // 10: QJT
    {0x0803, 1},   // 11: K32
    {0x0B00, 2},   // 12: KJT
    {0x0E00, 4},   // 13: KQJ
    {0x1003, 2},   // 14: A32
    {0x1401, 3},   // 15: AQ2
    {0x1600, 4},   // 16: AQJ
    {0x1A00, 5},   // 17: AKJ
    {0x1C00, 6},   // 18: AKQ
    {0x000F, 0},   // 19: 5432
    {0x03A0, 1},   // 20: JT97
    {0x03C0, 2},   // 21: JT98
    {0x0407, 0},   // 22: Q432
    {0x05A0, 1},   // 23: QT97
    {0x05C0, 2},   // 24: QT98
    {0x0603, 0},   // 25: QJ32
    {0x0681, 1},   // 26: QJ92
    {0x06C0, 2},   // 27: QJ98
    {0x0740, 3},   // 28: QJT8
    {0x0780, 4},   // 29: QJT9
    {0x0807, 1},   // 30: K432
    {0x09C0, 2},   // 31: KT98
    {0x0A03, 1},   // 32: KJ32
    {0x0AC0, 2},   // 33: KJ98
    {0x0B40, 3},   // 34: KJT8
    {0x0B80, 4},   // 35: KJT9
    {0x0C03, 2},   // 36: KQ32
    {0x0D01, 3},   // 37: KQT2
    {0x0D80, 4},   // 38: KQT9
    {0x0E80, 5},   // 39: KQJ9
    {0x0F00, 6},   // 40: KQJT
    {0x1007, 2},   // 41: A432
    {0x1340, 3},   // 42: AJT8
    {0x1380, 4},   // 43: AJT9
    {0x1403, 3},   // 44: AQ32
    {0x1580, 4},   // 45: AQT9
    {0x1700, 6},   // 46: AQJT
    {0x1803, 4},   // 47: AK32
    {0x1A01, 5},   // 48: AKJ2
    {0x1B00, 6},   // 49: AKJT
    {0x1D00, 7},   // 50: AKQT
    {0x1E00, 8},   // 51: AKQJ
    {0x001F, 2},   // 52: 65432
    {0x03A1, 3},   // 53: JT972
    {0x03C1, 4},   // 54: JT982
    {0x040F, 2},   // 55: Q5432
    {0x05A1, 3},   // 56: QT972
    {0x05C1, 4},   // 57: QT982
    {0x0607, 2},   // 58: QJ432
    {0x0683, 3},   // 59: QJ932
    {0x06C1, 4},   // 60: QJ982
    {0x0741, 5},   // 61: QJT82
    {0x0781, 6},   // 62: QJT92
    {0x080F, 3},   // 63: K5432
    {0x09C1, 4},   // 64: KT982
    {0x0A07, 3},   // 65: KJ432
    {0x0AC1, 4},   // 66: KJ982
    {0x0B41, 5},   // 67: KJT82
    {0x0B81, 6},   // 68: KJT92
    {0x0C07, 4},   // 69: KQ432
    {0x0D03, 5},   // 70: KQT32
    {0x0D81, 6},   // 71: KQT92
    {0x0E81, 7},   // 72: KQJ92
    {0x0F01, 8},   // 73: KQJT2
    {0x100F, 4},   // 74: A5432
    {0x1341, 5},   // 75: AJT82
    {0x1381, 6},   // 76: AJT92
    {0x1407, 5},   // 77: AQ432
    {0x1581, 6},   // 78: AQT92
    {0x1701, 8},   // 79: AQJT2
    {0x1807, 6},   // 80: AK432
    {0x1A03, 7},   // 81: AKJ32
    {0x1B01, 8},   // 82: AKJT2
    {0x1D01, 9},   // 83: AKQT2
    {0x1E01, 10},  // 84: AKQJ2
    {0x003F, 4},   // 85: 765432
    {0x03A3, 6},   // 86: JT9732
    {0x041F, 4},   // 87: Q65432
    {0x05A3, 6},   // 88: QT9732
    {0x060F, 4},   // 89: QJ5432
    {0x0687, 6},   // 90: QJ9432
    {0x0743, 8},   // 91: QJT832
    {0x081F, 5},   // 92: K65432
    {0x09A3, 6},   // 93: KT9732
    {0x0A0F, 5},   // 94: KJ5432
    {0x0AA3, 6},   // 95: KJ9732
    {0x0B43, 8},   // 96: KJT832
    {0x0C0F, 6},   // 97: KQ5432
    {0x0D07, 8},   // 98: KQT432
    {0x0E83, 10},  // 99: KQJ932
    {0x101F, 6},   // 100: A65432
    {0x1343, 8},   // 101: AJT832
    {0x140F, 7},   // 102: AQ5432
    {0x1583, 8},   // 103: AQT932
    {0x1683, 10},  // 104: AQJ932
    {0x180F, 8},   // 105: AK5432
    {0x1A07, 10},  // 106: AKJ432
    {0x1D03, 12},  // 107: AKQT32
    {0x007F, 8},   // 108: 8765432
    {0x068F, 9},   // 109: QJ95432
    {0x070F, 10},  // 110: QJT5432
    {0x083F, 9},   // 111: K765432
    {0x0B0F, 10},  // 112: KJT5432
    {0x0E0F, 12},  // 113: KQJ5432
    {0x103F, 10},  // 114: A765432
    {0x141F, 11},  // 115: AQ65432
    {0x160F, 12},  // 116: AQJ5432
    {0x1A0F, 13},  // 117: AKJ5432
    {0x1C0F, 14},  // 118: AKQ5432
    {0x00FF, 10},  // 119: 98765432
    {0x069F, 12},  // 120: QJ965432
    {0x0D1F, 14},  // 121: KQT65432
    {0x107F, 12},  // 122: A8765432
    {0x143F, 14},  // 123: AQ765432
    {0x1A1F, 16},  // 124: AKJ65432
    {0x01FF, 14},  // 125: T98765432
    {0x08FF, 15},  // 126: K98765432
    {0x0C7F, 16},  // 127: KQ8765432
    {0x147F, 17},  // 128: AQ8765432
    {0x187F, 18},  // 129: AK8765432
    {0x03FF, 16},  // 130: JT98765432
    {0x09FF, 18},  // 131: KT98765432
    {0x14FF, 20},  // 132: AQ98765432
    {0x07FF, 20},  // 133: QJT98765432
    {0x13FF, 22},  // 134: AJT98765432
    {0x0FFF, 22},  // 135: KQJT98765432
    {0x17FF, 24},  // 136: AQJT98765432
    {0x1FFF, 26},  // 137: AKQJT98765432
};

// The last row of each length's group.
constexpr int kLastRowOfLength[14] = {0, 2, 7, 18, 51, 84, 107, 118, 124, 129, 132, 134, 136, 137};

}  // namespace

int CUt::mPlayingTricksX2(const int& holding, const int& length) {
  if (length < 0 || length > 13) throw std::out_of_range("CUt::mPlayingTricksX2()");
  int i = kLastRowOfLength[length];
  if (i < 0 || i >= kRowCount) throw std::out_of_range("CUt::mPlayingTricksX2()");
  // Holdings compare as unsigned masks: the greater holds the higher card where they first differ.
  const unsigned h = static_cast<unsigned>(holding);
  while (i > 0 && h < static_cast<unsigned>(kRows[i].holding)) --i;
  return kRows[i].valueX2;
}
