#pragma once
// The constant table behind CBiddingSituation::mCalculatePtX2.

struct sPtX2Entry {
  int pattern;  // holding mask
  int value;    // half tricks
};

constexpr int kPtX2EntryCount = 138;

// Index 0..137 (unchecked: the callers keep it in range).
const sPtX2Entry& PtX2Entry(int index);
// Length 0..13 (unchecked).
int PtX2LastIndexOfLength(int length);
