#pragma once
// The engine code that every call would carry if the player to act made it. The constructive
// charts classify all calls once, before their tree or interpretation runs, and then read the
// class of the call they are looking at.

#include "core/FixedLenVec.h"
#include "core/Types.h"

// The code of a call that belongs to no class.
inline constexpr int kNoCallClass = 31;

class CCallCodeTable {
 public:
  // Every call starts without a class.
  CCallCodeTable();

  // Pass, Double and Redouble, then 1C..7NT by level and strain. Anything that is not a call
  // throws std::out_of_range (from BID_STRAIN or from the level row).
  int& operator[](const TCall& call);
  const int& operator[](const TCall& call) const;

  // Every entry becomes the code.
  void mFill(int code);
  // The bids of the strain from the level up to seven get the code.
  void mFillFrom(int level, int strain, int code);
  // The code when the entry still holds kNoCallClass.
  void mSetIfUnclassed(const TCall& call, int code);

 private:
  int m_pass = kNoCallClass;
  int m_double = kNoCallClass;
  int m_redouble = kNoCallClass;
  CFixedLenVec7<CFixedLenVecSuit5<int>> m_bids;
};
