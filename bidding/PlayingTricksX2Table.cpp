// The playing-trick values of single-suit holdings, in half tricks: reference holdings sorted
// by length and, within a length, by ascending mask. A holding takes the value of the highest
// reference holding of its length that does not exceed it.

#include "bidding/PlayingTricksX2Table.h"

namespace {

// {reference holding mask, half tricks}
constexpr sPtX2Entry kEntries[kPtX2EntryCount] = {
    {0x0000, 0},  // 0: void
    {0x0001, 0},  // 1: 2
    {0x1000, 2},  // 1: A
    {0x0003, 0},  // 2: 32
    {0x0801, 1},  // 2: K2
    {0x0C00, 2},  // 2: KQ
    {0x1400, 3},  // 2: AQ
    {0x1800, 4},  // 2: AK
    {0x0007, 0},  // 3: 432
    {0x0680, 1},  // 3: QJ9
    {0x0700, 2},  // 3: QJT
    {0x0803, 1},  // 3: K32
    {0x0B00, 2},  // 3: KJT
    {0x0E00, 4},  // 3: KQJ
    {0x1003, 2},  // 3: A32
    {0x1401, 3},  // 3: AQ2
    {0x1600, 4},  // 3: AQJ
    {0x1A00, 5},  // 3: AKJ
    {0x1C00, 6},  // 3: AKQ
    {0x000F, 0},  // 4: 5432
    {0x03A0, 1},  // 4: JT97
    {0x03C0, 2},  // 4: JT98
    {0x0407, 0},  // 4: Q432
    {0x05A0, 1},  // 4: QT97
    {0x05C0, 2},  // 4: QT98
    {0x0603, 0},  // 4: QJ32
    {0x0681, 1},  // 4: QJ92
    {0x06C0, 2},  // 4: QJ98
    {0x0740, 3},  // 4: QJT8
    {0x0780, 4},  // 4: QJT9
    {0x0807, 1},  // 4: K432
    {0x09C0, 2},  // 4: KT98
    {0x0A03, 1},  // 4: KJ32
    {0x0AC0, 2},  // 4: KJ98
    {0x0B40, 3},  // 4: KJT8
    {0x0B80, 4},  // 4: KJT9
    {0x0C03, 2},  // 4: KQ32
    {0x0D01, 3},  // 4: KQT2
    {0x0D80, 4},  // 4: KQT9
    {0x0E80, 5},  // 4: KQJ9
    {0x0F00, 6},  // 4: KQJT
    {0x1007, 2},  // 4: A432
    {0x1340, 3},  // 4: AJT8
    {0x1380, 4},  // 4: AJT9
    {0x1403, 3},  // 4: AQ32
    {0x1580, 4},  // 4: AQT9
    {0x1700, 6},  // 4: AQJT
    {0x1803, 4},  // 4: AK32
    {0x1A01, 5},  // 4: AKJ2
    {0x1B00, 6},  // 4: AKJT
    {0x1D00, 7},  // 4: AKQT
    {0x1E00, 8},  // 4: AKQJ
    {0x001F, 2},  // 5: 65432
    {0x03A1, 3},  // 5: JT972
    {0x03C1, 4},  // 5: JT982
    {0x040F, 2},  // 5: Q5432
    {0x05A1, 3},  // 5: QT972
    {0x05C1, 4},  // 5: QT982
    {0x0607, 2},  // 5: QJ432
    {0x0683, 3},  // 5: QJ932
    {0x06C1, 4},  // 5: QJ982
    {0x0741, 5},  // 5: QJT82
    {0x0781, 6},  // 5: QJT92
    {0x080F, 3},  // 5: K5432
    {0x09C1, 4},  // 5: KT982
    {0x0A07, 3},  // 5: KJ432
    {0x0AC1, 4},  // 5: KJ982
    {0x0B41, 5},  // 5: KJT82
    {0x0B81, 6},  // 5: KJT92
    {0x0C07, 4},  // 5: KQ432
    {0x0D03, 5},  // 5: KQT32
    {0x0D81, 6},  // 5: KQT92
    {0x0E81, 7},  // 5: KQJ92
    {0x0F01, 8},  // 5: KQJT2
    {0x100F, 4},  // 5: A5432
    {0x1341, 5},  // 5: AJT82
    {0x1381, 6},  // 5: AJT92
    {0x1407, 5},  // 5: AQ432
    {0x1581, 6},  // 5: AQT92
    {0x1701, 8},  // 5: AQJT2
    {0x1807, 6},  // 5: AK432
    {0x1A03, 7},  // 5: AKJ32
    {0x1B01, 8},  // 5: AKJT2
    {0x1D01, 9},  // 5: AKQT2
    {0x1E01, 10},  // 5: AKQJ2
    {0x003F, 4},  // 6: 765432
    {0x03A3, 6},  // 6: JT9732
    {0x041F, 4},  // 6: Q65432
    {0x05A3, 6},  // 6: QT9732
    {0x060F, 4},  // 6: QJ5432
    {0x0687, 6},  // 6: QJ9432
    {0x0743, 8},  // 6: QJT832
    {0x081F, 5},  // 6: K65432
    {0x09A3, 6},  // 6: KT9732
    {0x0A0F, 5},  // 6: KJ5432
    {0x0AA3, 6},  // 6: KJ9732
    {0x0B43, 8},  // 6: KJT832
    {0x0C0F, 6},  // 6: KQ5432
    {0x0D07, 8},  // 6: KQT432
    {0x0E83, 10},  // 6: KQJ932
    {0x101F, 6},  // 6: A65432
    {0x1343, 8},  // 6: AJT832
    {0x140F, 7},  // 6: AQ5432
    {0x1583, 8},  // 6: AQT932
    {0x1683, 10},  // 6: AQJ932
    {0x180F, 8},  // 6: AK5432
    {0x1A07, 10},  // 6: AKJ432
    {0x1D03, 12},  // 6: AKQT32
    {0x007F, 8},  // 7: 8765432
    {0x068F, 9},  // 7: QJ95432
    {0x070F, 10},  // 7: QJT5432
    {0x083F, 9},  // 7: K765432
    {0x0B0F, 10},  // 7: KJT5432
    {0x0E0F, 12},  // 7: KQJ5432
    {0x103F, 10},  // 7: A765432
    {0x141F, 11},  // 7: AQ65432
    {0x160F, 12},  // 7: AQJ5432
    {0x1A0F, 13},  // 7: AKJ5432
    {0x1C0F, 14},  // 7: AKQ5432
    {0x00FF, 10},  // 8: 98765432
    {0x069F, 12},  // 8: QJ965432
    {0x0D1F, 14},  // 8: KQT65432
    {0x107F, 12},  // 8: A8765432
    {0x143F, 14},  // 8: AQ765432
    {0x1A1F, 16},  // 8: AKJ65432
    {0x01FF, 14},  // 9: T98765432
    {0x08FF, 15},  // 9: K98765432
    {0x0C7F, 16},  // 9: KQ8765432
    {0x147F, 17},  // 9: AQ8765432
    {0x187F, 18},  // 9: AK8765432
    {0x03FF, 16},  // 10: JT98765432
    {0x09FF, 18},  // 10: KT98765432
    {0x14FF, 20},  // 10: AQ98765432
    {0x07FF, 20},  // 11: QJT98765432
    {0x13FF, 22},  // 11: AJT98765432
    {0x0FFF, 22},  // 12: KQJT98765432
    {0x17FF, 24},  // 12: AQJT98765432
    {0x1FFF, 26},  // 13: AKQJT98765432
};

// The index of the last entry of each length 0..13.
constexpr int kLastOfLength[14] = {0, 2, 7, 18, 51, 84, 107, 118, 124, 129, 132, 134, 136, 137};

}  // namespace

const sPtX2Entry& PtX2Entry(int index) { return kEntries[index]; }
int PtX2LastIndexOfLength(int length) { return kLastOfLength[length]; }
