#pragma once
// The convention-practice database: the practice situations of the conventions chosen, read
// from the practice file (CPractice/ConvPracticeDB.in in the program folder), each a DealSpec
// whose hand constraints the database owns.
//
// The file is a stream of words; records run from "#BEGIN_DEAL_SPEC" to "#END_DEAL_SPEC":
//   deal type (0..116), subtype (0..513), near-miss flag (TRUE/FALSE), near-miss call, then any
//   number of sections: "#BEGIN_BIDDING_SEQUENCE" count dealer leading-passes ( position call ) ...
//   "#END_BIDDING_SEQUENCE"; "#BEGIN_HAND_CONSTRAINT" kind { target parameters }
//   "#END_HAND_CONSTRAINT"; "#BEGIN_CONVENTIONAL_RULE" partnership slot SLOT_IS|SLOT_NOT value
//   "#END_CONVENTIONAL_RULE". A record whose rule does not hold is dropped. Words outside the
//   sections are remarks.
//
// The database never changes the profiles it is given: it works on copies, first switching on
// the East-West conventions that some topics need as opposition, and offers them (mProfiles) to
// the search and the practice game. Every fault of the file (a malformed entry, a constraint
// that names no seat its measure can take, a negative count, a call outside its sequence, a
// stream that fails) ends the reading with no records and its text in mError; nothing is thrown.

#include <istream>
#include <memory>
#include <string>
#include <vector>

#include "generator/DealSpec.h"
#include "profile/PairProfile.h"

class CConvPracticeDB {
 public:
  static constexpr int kMaxDealType = 116;
  static constexpr int kMaxDealSubType = 513;

  CConvPracticeDB(const std::string& path, const std::vector<int>& selectedTypes, const bool& wantNearMisses,
                  const CFixedLenVecPartnership2<sPairProfile>& profiles);
  // The same from a text already read (the tests, and a file read elsewhere).
  static std::unique_ptr<CConvPracticeDB> FromText(const std::string& text, const std::vector<int>& selectedTypes,
                                                   bool wantNearMisses,
                                                   const CFixedLenVecPartnership2<sPairProfile>& profiles);
  ~CConvPracticeDB();
  CConvPracticeDB(const CConvPracticeDB&) = delete;
  CConvPracticeDB& operator=(const CConvPracticeDB&) = delete;

  // The records of the chosen types in file order; they point to constraints of this object.
  std::vector<DealSpec> m_dealSpecs;

  // Empty when the file was read whole; else why it was refused ("... (word N)").
  const std::string& mError() const { return m_error; }
  // The profiles the practice is played with: the given ones with the East-West adjustments.
  const CFixedLenVecPartnership2<sPairProfile>& mProfiles() const { return m_profiles; }

  // One value word each; the first and last throw their message text (const char*) for a word
  // they do not know, the others answer 5 and 4.
  static bool mParseBool(const std::string& word);
  static int mParseStrain(const std::string& word);
  static int mParseSeat(const std::string& word);
  static int mParseStopper(const std::string& word);

 private:
  struct sReader;
  CConvPracticeDB(std::istream& in, const std::vector<int>& selectedTypes, bool wantNearMisses,
                  const CFixedLenVecPartnership2<sPairProfile>& profiles);
  void mLoad(std::istream& in, const std::vector<int>& selectedTypes, bool wantNearMisses, const std::string& where);
  void mAdjustEastWest(const std::vector<int>& selectedTypes);
  void mRead(sReader& r, const std::vector<int>& selectedTypes, bool wantNearMisses);
  void mReadSequence(sReader& r, DealSpec& spec);
  void mReadConstraint(sReader& r, DealSpec& spec, std::vector<std::unique_ptr<CDealConstraint>>& made);
  bool mReadRuleHolds(sReader& r);

  CFixedLenVecPartnership2<sPairProfile> m_profiles;
  std::vector<std::unique_ptr<CDealConstraint>> m_constraints;
  std::string m_error;
};

// The practice file's path in a program folder, and the practice text table's by language
// (0 English, 1 French, 2 German, 3 Polish; any other English).
std::string PracticeDatabasePath(const std::string& programFolder);
std::string PracticeTextTablePath(const std::string& programFolder, int language);
