/*
 * Parses the practice file word by word into deal specifications for the chosen topics. Both
 * constructors end in mLoad, which first adjusts the East-West profile and then lets mRead walk
 * the records, handing each section to its own reader. The order matters, because the rules in the
 * file are tested against the adjusted profiles. A record is built in local variables and moved
 * into the members when it is complete. Faults travel as exceptions up to mLoad, which turns them
 * into m_error and empties both lists.
 */
#include "generator/ConvPracticeDB.h"

#include <algorithm>
#include <climits>
#include <exception>
#include <fstream>
#include <sstream>

#include "profile/BiddingConventionTables.h"

namespace {

// A fault of the file; its text is what the user is told.
struct sFault {
  std::string text;
};

// An empty selection matches no type, so every record is then skipped.
bool selected(const std::vector<int>& types, int type) {
  return std::find(types.begin(), types.end(), type) != types.end();
}

// The value of a word the way atoi reads it (an optional sign, then digits; none gives 0),
// held within the int range so that a long row of digits cannot wrap into a valid value.
int number(const std::string& w) {
  // Reading stops at the first character that is no digit: 12x gives 12 and x gives 0. A word that
  // is no number is therefore not a fault here; the callers check the ranges that matter.
  std::size_t i = 0;
  bool negative = false;
  if (i < w.size() && (w[i] == '+' || w[i] == '-')) negative = w[i++] == '-';
  long long n = 0;
  for (; i < w.size() && w[i] >= '0' && w[i] <= '9'; ++i) {
    n = n * 10 + (w[i] - '0');
    // The cap is one above INT_MAX so that a minus sign can still reach INT_MIN. The row
    // 99999999999 is held at 2147483648 and returned as 2147483647, with a minus sign as
    // -2147483648.
    if (n > static_cast<long long>(INT_MAX) + 1) n = static_cast<long long>(INT_MAX) + 1;
  }
  if (negative) n = -n;
  return n > INT_MAX ? INT_MAX : n < INT_MIN ? INT_MIN : static_cast<int>(n);
}

// The layouts of the words between a constraint's target and its closing brace. A new layout needs
// a case in the switch of mReadConstraint, a new kind an entry in paramsOf.
enum class Params { kRange, kRangeSuit, kFlagSuit, kFlag, kStoppers };

// The parameters of each kind after its target; false for a kind without a class.
bool paramsOf(int kind, Params& p) {
  switch (kind) {
    case HC_TOTAL_POINTS: case HC_BIDDER_TOTAL_POINTS: case HC_HCP: case HC_ACES: case HC_KINGS:
    case HC_PLAYING_TRICKS_X2: case HC_LONGEST_SUIT_LENGTH: case HC_SHORTEST_SUIT_LENGTH:
    case HC_LONGER_MAJOR_LENGTH: case HC_QUICK_TRICKS_X2: case HC_DISTRIBUTION_POINTS:
    case HC_ONE_NT_COMBINED_POINTS: case HC_TWO_NT_COMBINED_POINTS: case HC_ONE_NT_COMBINED_HCP:
    case HC_PARTNERSHIP_TOTAL_POINTS: case HC_PARTNERSHIP_HCP:
      p = Params::kRange;
      return true;
    case HC_SUIT_LENGTH: case HC_SUIT_HCP: case HC_SUIT_HONOURS: case HC_SUIT_PLAYING_TRICKS_X2:
    case HC_KEYCARDS: case HC_SUIT_QUICK_TRICKS_X2: case HC_SUIT_DISTRIBUTION_POINTS:
    case HC_PARTNERSHIP_SUIT_LENGTH:
      p = Params::kRangeSuit;
      return true;
    case HC_FIRST_ROUND_CONTROL: case HC_SECOND_ROUND_CONTROL: case HC_ACE_OR_KING: case HC_TWO_TOP_HONOURS:
    case HC_HAS_KING: case HC_HAS_ACE: case HC_HAS_QUEEN: case HC_LONGEST_SUIT: case HC_SHORTEST_SUIT:
    case HC_LONGER_MAJOR:
      p = Params::kFlagSuit;
      return true;
    case HC_BALANCED: case HC_VULNERABLE:
      p = Params::kFlag;
      return true;
    case HC_STOPPER:
      p = Params::kStoppers;
      return true;
    default:
      // p is not set here, so the caller must test the result before it reads p.
      return false;
  }
}

}  // namespace

// The word stream with the count of words read, for the error texts.
struct CConvPracticeDB::sReader {
  std::istream& in;
  // Counts the words delivered so far, so the number in an error text is that of the last word
  // read.
  long long words = 0;

  // The next word; false at the end of the file. A stream that fails otherwise ends the reading.
  bool next(std::string& w) {
    if (in >> w) {
      ++words;
      return true;
    }
    if (in.bad() || !in.eof()) throw sFault{"The practice database could not be read to its end."};
    // Extraction that meets only blanks before the end can leave the old word in w; clearing it
    // keeps a caller from seeing that word twice.
    w.clear();
    return false;
  }
  // A word that must come: the end of the file here leaves an entry unfinished.
  std::string need() {
    std::string w;
    if (!next(w)) throw sFault{"invalid database entry. The file ends inside an entry."};
    return w;
  }
  int needNumber() { return number(need()); }
  // Consumes the end word as well, so the caller goes on with the first word after it. Nothing
  // skipped is checked, and the end of the file simply stops the skipping.
  void skipTo(const char* end) {
    std::string w;
    while (next(w) && w != end) {
    }
  }
};

CConvPracticeDB::CConvPracticeDB(const std::string& path, const std::vector<int>& selectedTypes,
                                 const bool& wantNearMisses, const CFixedLenVecPartnership2<sPairProfile>& profiles)
    : m_profiles(profiles) {
  std::ifstream file(path);
  if (!file) {
    // mLoad is not reached on this path, so m_profiles stays a plain copy without the East-West
    // adjustments.
    m_error = "The practice database " + path + " cannot be opened.";
    return;
  }
  mLoad(file, selectedTypes, wantNearMisses, " of " + path);
}

CConvPracticeDB::CConvPracticeDB(std::istream& in, const std::vector<int>& selectedTypes, bool wantNearMisses,
                                 const CFixedLenVecPartnership2<sPairProfile>& profiles)
    : m_profiles(profiles) {
  mLoad(in, selectedTypes, wantNearMisses, "");
}

std::unique_ptr<CConvPracticeDB> CConvPracticeDB::FromText(const std::string& text,
                                                            const std::vector<int>& selectedTypes,
                                                            bool wantNearMisses,
                                                            const CFixedLenVecPartnership2<sPairProfile>& profiles) {
  std::istringstream in(text);
  // The constructor is private, out of reach of make_unique, hence the plain new. It reads the
  // whole stream before it returns, so the local stream may end here.
  return std::unique_ptr<CConvPracticeDB>(new CConvPracticeDB(in, selectedTypes, wantNearMisses, profiles));
}

// Reads the whole stream; a fault leaves no records and says where it stood.
void CConvPracticeDB::mLoad(std::istream& in, const std::vector<int>& selectedTypes, bool wantNearMisses,
                            const std::string& where) {
  // Made outside the try block, because the count of words is still needed for the error text
  // after a fault.
  sReader r{in};
  try {
    mAdjustEastWest(selectedTypes);
    mRead(r, selectedTypes, wantNearMisses);
  } catch (const sFault& f) {
    m_error = f.text;
  } catch (const char* text) {
    // mParseBool and mParseStopper throw plain string literals, which neither of the other two
    // handlers would catch.
    m_error = text;
  } catch (const std::exception& e) {
    m_error = e.what();
  }
  if (m_error.empty()) return;
  m_error += " (word " + std::to_string(r.words) + where + ")";
  // The specifications hold raw pointers into m_constraints, so the two lists must be emptied
  // together.
  m_dealSpecs.clear();
  m_constraints.clear();
}

CConvPracticeDB::~CConvPracticeDB() = default;

bool CConvPracticeDB::mParseBool(const std::string& word) {
  if (word == "TRUE") return true;
  if (word == "FALSE") return false;
  throw "Inavlid Boolean";
}

// The index is the strain's number: clubs 0 up to spades 3, notrumps 4. Callers that need a suit
// can thus refuse notrumps and unknown words with one test, above 3.
int CConvPracticeDB::mParseStrain(const std::string& word) {
  static const char* const kWords[] = {"CLUBS", "DIAMONDS", "HEARTS", "SPADES", "NOTRUMPS"};
  for (int i = 0; i < 5; ++i)
    if (word == kWords[i]) return i;
  return 5;
}

// The result 4 is no fault by itself: mReadConstraint uses it to go on and try the names of the
// partnerships, while mReadSequence refuses it.
int CConvPracticeDB::mParseSeat(const std::string& word) {
  static const char* const kWords[] = {"NORTH", "EAST", "SOUTH", "WEST"};
  for (int i = 0; i < 4; ++i)
    if (word == kWords[i]) return i;
  return 4;
}

int CConvPracticeDB::mParseStopper(const std::string& word) {
  static const char* const kWords[] = {"NO_STOPPER", "HALF_STOPPER", "FULL_STOPPER", "DOUBLE_STOPPER"};
  for (int i = 0; i < 4; ++i)
    if (word == kWords[i]) return i;
  throw "Invalid Stopper";
}

// Some topics need the opponents to play a convention: East-West's copy gets it.
void CConvPracticeDB::mAdjustEastWest(const std::vector<int>& selectedTypes) {
  using namespace ConvSlot;
  using namespace ConvValue;
  sBiddingConventions& ew = m_profiles[1].m_biddingConventions;
  auto is = [&](int slot, int value) { return ew.mGetSetting(slot) == value; };
  // Runs once for the whole selection and not per record, so what one topic asks for also holds
  // while the rules of the other topics' records are tested.
  for (int type : selectedTypes) {
    switch (type) {
      case 42:
        // Either convention will do for this topic. If neither is set, Weak Twos is preferred and
        // Benjamin taken where the pair does not allow it.
        if (!is(TWO_LEVEL_OPENINGS, WEAK_TWOS) && !is(TWO_LEVEL_OPENINGS, BENJAMIN))
          ew.mSetConvention(TWO_LEVEL_OPENINGS, ew.mIsPairAllowed(TWO_LEVEL_OPENINGS, WEAK_TWOS) ? WEAK_TWOS : BENJAMIN,
                            false);
        break;
      case 57:
      case 58:
        // Any one of these four settings is enough opposition; the two conventions are asked for
        // together only when none is in place.
        if (!is(MICHAELS_CONVENTION, IS_ON) && !is(UNUSUAL_NT_CONVENTION, IS_ON) &&
            !is(COMPREHENSIVE_TWO_SUITER_CONVENTION, GHESTEM_TWO_SUITERS) &&
            !is(COMPREHENSIVE_TWO_SUITER_CONVENTION, LA_MAJEURE_TWO_SUITERS)) {
          ew.mSetConvention(MICHAELS_CONVENTION, IS_ON, false);
          ew.mSetConvention(UNUSUAL_NT_CONVENTION, IS_ON, false);
        }
        break;
      case 82:
      case 83:
      case 86:
      case 87:
        if (!is(DEFENSE_TO_1NT, ROBINSON) && !is(DEFENSE_TO_1NT, DONT) && !is(DEFENSE_TO_1NT, BROZEL))
          ew.mSetConvention(DEFENSE_TO_1NT, NATURAL_MEANING, false);
        break;
      case 94:
        // Stricter than topic 42: Benjamin does not count here.
        if (!is(TWO_LEVEL_OPENINGS, WEAK_TWOS)) ew.mSetConvention(TWO_LEVEL_OPENINGS, WEAK_TWOS, false);
        break;
      case 100:
        if (!is(NEGATIVE_DOUBLES, IS_ON)) ew.mSetConvention(NEGATIVE_DOUBLES, IS_ON, false);
        break;
      default:
        break;
    }
  }
}

void CConvPracticeDB::mRead(sReader& r, const std::vector<int>& selectedTypes, bool wantNearMisses) {
  std::string w;
  while (r.next(w)) {
    if (w != "#BEGIN_DEAL_SPEC") continue;
    DealSpec spec;
    spec.m_dealType = r.needNumber();
    // Checked before the selection, so a type out of range is a fault even in a record nobody
    // asked for.
    if (spec.m_dealType < 0 || spec.m_dealType > kMaxDealType)
      throw sFault{"invalid database entry. Deal Type Out of Range"};
    if (!selected(selectedTypes, spec.m_dealType)) {
      r.skipTo("#END_DEAL_SPEC");
      continue;
    }
    spec.m_dealSubType = r.needNumber();
    if (spec.m_dealSubType < 0 || spec.m_dealSubType > kMaxDealSubType)
      throw sFault{"invalid data entry. Deal SubType Out of Range"};
    spec.m_isNearMiss = mParseBool(r.need());
    spec.m_nearMissCall = r.needNumber();
    // Tested after the call has been read, though skipTo would pass over that word too. Near
    // misses that are not wanted are left out without a look at their sections.
    if (spec.m_isNearMiss && !wantNearMisses) {
      r.skipTo("#END_DEAL_SPEC");
      continue;
    }
    // Owns the constraints until the record is accepted, while spec only points to them. A dropped
    // record frees them at the end of this pass.
    std::vector<std::unique_ptr<CDealConstraint>> made;
    bool dropped = false;
    // dropped is tested before next: skipTo has already consumed the end word, and one more read
    // would swallow the first word of the following record.
    while (!dropped && r.next(w) && w != "#END_DEAL_SPEC") {
      if (w == "#BEGIN_BIDDING_SEQUENCE") {
        mReadSequence(r, spec);
      } else if (w == "#BEGIN_HAND_CONSTRAINT") {
        mReadConstraint(r, spec, made);
      } else if (w == "#BEGIN_CONVENTIONAL_RULE") {
        if (!mReadRuleHolds(r)) {
          dropped = true;
          r.skipTo("#END_DEAL_SPEC");
        }
      }
    }
    if (dropped) continue;  // its constraints go with `made`
    // Moving a unique_ptr does not move the object it owns, so the pointers in spec stay valid,
    // also when the vector grows.
    for (auto& c : made) m_constraints.push_back(std::move(c));
    m_dealSpecs.push_back(std::move(spec));
  }
}

void CConvPracticeDB::mReadSequence(sReader& r, DealSpec& spec) {
  const int count = r.needNumber();
  // Both limits must be tested before the vector is made: a negative count cast to size_t would
  // ask for an enormous size.
  if (count < 0) throw sFault{"invalid database entry. Negative count of calls."};
  if (count > 319) throw sFault{"invalid database entry. Too many calls in a bidding sequence."};
  // Positions the file does not name keep kAnyCall. With a count of 3 and the entries ( 0 5 ) ( 2
  // 7 ) the calls become 5, any, 7.
  std::vector<TCall> calls(static_cast<std::size_t>(count), kAnyCall);
  const int dealer = mParseSeat(r.need());
  if (dealer == 4) throw sFault{"invalid database entry. Invalid dealer specified."};
  const int passes = r.needNumber();
  if (passes < 0) throw sFault{"invalid database entry. Negative count of leading passes."};
  std::string w;
  while (r.next(w) && w != "#END_BIDDING_SEQUENCE") {
    if (w != "(") continue;
    const int position = r.needNumber();
    const int call = r.needNumber();
    // Positions count from 0, so a position equal to count is refused too. A position given twice
    // keeps the later call.
    if (position < 0 || position >= count) throw sFault{"invalid database entry. Bid position out of range."};
    calls[static_cast<std::size_t>(position)] = call;
    if (r.need() != ")") throw sFault{"invalid database entry. Bid has too many parameters."};
  }
  // spec is written only after the whole section has been read; a second sequence in the same
  // record replaces the first.
  spec.m_dealer = dealer;
  spec.m_maxLeadingPasses = passes;
  spec.m_calls = std::move(calls);
}

void CConvPracticeDB::mReadConstraint(sReader& r, DealSpec& spec,
                                      std::vector<std::unique_ptr<CDealConstraint>>& made) {
  const int kind = r.needNumber();
  if (r.need() != "{") throw sFault{"invalid database entry"};
  const std::string target = r.need();
  // A target is a seat or a partnership. SOUTH gives seat 2 and partnership 0, EAST_WEST gives
  // seat 4, meaning none, and partnership 1.
  int seat = mParseSeat(target), partnership = 0;
  if (seat == 4) {
    if (target == "EAST_WEST")
      partnership = 1;
    else if (target != "NORTH_SOUTH")
      throw sFault{"invalid database entry"};
  }
  Params params;
  if (!paramsOf(kind, params)) throw sFault{"invalid database entry. Constraint Type Not Recognized"};
  auto suitWord = [&] {
    const int s = mParseStrain(r.need());
    if (s > 3) throw sFault{"invalid database entry"};
    return s;
  };
  // The switch sets just the values its layout has; the rest go to MakeHandConstraint with these
  // defaults, where suit 5 stands for no suit.
  int min = 0, max = 0, suit = 5;
  bool flag = false;
  switch (params) {
    case Params::kRange:
      min = r.needNumber();
      max = r.needNumber();
      break;
    case Params::kRangeSuit:
      min = r.needNumber();
      max = r.needNumber();
      suit = suitWord();
      break;
    case Params::kFlagSuit:
      flag = mParseBool(r.need());
      suit = suitWord();
      break;
    case Params::kFlag:
      flag = mParseBool(r.need());
      break;
    case Params::kStoppers:
      min = mParseStopper(r.need());
      max = mParseStopper(r.need());
      // The stopper measure takes a suit: notrumps and unknown words are refused here, not
      // when a deal is tested.
      suit = mParseStrain(r.need());
      if (suit > 3) throw sFault{"invalid database entry. A stopper is asked in a suit."};
      break;
  }
  std::unique_ptr<CKindConstraint> c = MakeHandConstraint(kind, min, max, seat, suit, partnership, flag);
  // Catches a partnership named for a kind that measures a single hand, which the layout of the
  // words alone cannot show.
  if (!c->mIsWellFormed()) throw sFault{"invalid database entry. The constraint needs a seat."};
  // A surplus parameter shows up here: in { SOUTH 12 14 3 } a range takes 12 and 14, and the 3 is
  // found in place of the brace.
  if (r.need() != "}") throw sFault{"invalid database entry. Too many parameters for Constraint Type"};
  if (r.need() != "#END_HAND_CONSTRAINT") throw sFault{"invalid database entry"};
  // The raw pointer has to be taken before the move, which leaves c null.
  spec.m_constraints.push_back(c.get());
  made.push_back(std::move(c));
}

// Reads and checks the entire section before it decides, so the reader stands behind the end word
// whether the rule holds or not.
bool CConvPracticeDB::mReadRuleHolds(sReader& r) {
  const std::string side = r.need();
  if (side != "NORTH_SOUTH" && side != "EAST_WEST") throw sFault{"invalid database entry."};
  const int slot = r.needNumber();
  const std::string relation = r.need();
  if (relation != "SLOT_IS" && relation != "SLOT_NOT") throw sFault{"invalid database entry."};
  const int value = r.needNumber();
  if (r.need() != "#END_CONVENTIONAL_RULE") throw sFault{"invalid database entry."};
  // The slot comes straight from the file and must be in range before mGetSetting is asked for it.
  if (slot < 0 || slot >= kConventionSlotCount) throw sFault{"invalid database entry. Convention slot out of range."};
  const int has = m_profiles[side == "EAST_WEST" ? 1 : 0].m_biddingConventions.mGetSetting(slot);
  // Holds when the relation and the comparison agree. With a setting of 1, SLOT_IS 1 and SLOT_NOT
  // 2 hold, while SLOT_NOT 1 does not.
  return (relation == "SLOT_IS") == (has == value);
}

std::string PracticeDatabasePath(const std::string& programFolder) {
  std::string folder = programFolder;
  // The slash is added only where it is missing, and an empty folder gives a path relative to the
  // working directory.
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder + "CPractice/ConvPracticeDB.in";
}

std::string PracticeTextTablePath(const std::string& programFolder, int language) {
  static const char* const kFiles[] = {"StringDBEng.in", "StringDBFra.in", "StringDBDeu.in", "StringDBPlk.in"};
  std::string folder = programFolder;
  if (!folder.empty() && folder.back() != '/') folder += '/';
  // The range is tested before the index is used; the order of kFiles is the numbering of the
  // languages.
  return folder + "CPractice/" + kFiles[language >= 0 && language < 4 ? language : 0];
}
