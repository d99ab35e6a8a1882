/*
 * Checks the two numbered convention lists, practice items and page items, that are laid over a
 * card's slot/value pairs. Helpers look an item number up in ConventionPairTable by slot and value
 * name, so a test can name a convention instead of its number. The card tests bring a fresh
 * sBiddingConventions into a state with set or a select call, then ask what is available, selected
 * or required and compare slots or whole cards. Selecting goes through the card's rules, so one
 * item may change several slots; turning a page item off either finds another allowed value or
 * leaves the card as it was.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/StringTable.h"
#include "profile/BiddingConventionTables.h"
#include "profile/BiddingConventions.h"
#include "ProfileTestSupport.h"

namespace {

using profile_test::get;
using profile_test::set;
using profile_test::slotOf;
using profile_test::valueOf;

// The practice item and the page item of a slot/value pair.
int practiceItemOf(const std::string& slot, const std::string& value) {
  for (const sConventionPair& p : ConventionPairTable)
    if (p.m_slot == slotOf(slot) && p.m_value == valueOf(value)) return p.m_practiceItem;
  // ADD_FAILURE marks the test as failed but lets it go on, so the caller gets -1, a number
  // outside both lists that the select calls ignore.
  ADD_FAILURE() << slot << "/" << value;
  return -1;
}
int pageItemOf(const std::string& slot, const std::string& value) {
  for (const sConventionPair& p : ConventionPairTable)
    if (p.m_slot == slotOf(slot) && p.m_value == valueOf(value)) return p.m_pageItem;
  ADD_FAILURE() << slot << "/" << value;
  return -1;
}

}  // namespace

// Text ids are a base plus the item number: practice items start at 4800 and page items at 10001.
// Grand Slam Force is practice item 49, so 4849; Gazzilli is page item 140, so 10141.
TEST(ConventionItems, TextsOfTheLists) {
  struct Case {
    unsigned id;
    const char* text;
  };
  const Case cases[] = {
      {4800, "Jacoby Transfers"},
      {4849, "Grand Slam Force"},
      {4914, "XYZ"},
      {4915, ""},  // practice item 115 has no text
      {10001, "Weak 2 Bids"},
      {10067, "Stayman"},
      {10117, "Jump Shift Resp to Overcall Forcing"},  // page item 116: a text without a row
      {10141, "Gazzilli"},
      {10142, ""},
      {9020,
       "This convention is required by other conventions that are presently on and cannot "
       "be turned off at this time."},
  };
  for (const Case& c : cases) EXPECT_EQ(LoadResourceString(c.id), c.text) << c.id;
  // Ties the numbering of the texts to the table: item 0 belongs to text 4800 and page item 140 to
  // text 10141, after which 10142 is empty.
  EXPECT_EQ(practiceItemOf("JACOBY_TRANSFERS", "IS_ON"), 0);
  EXPECT_EQ(pageItemOf("BART", "GAZZILLI_AFTER_1S_P_1NT"), 140);
}

TEST(ConventionItems, ItemNumbersOutsideTheListsAreRefusedQuietly) {
  sBiddingConventions c;
  // Kept to prove at the end that none of the select and turn-off calls below altered the card.
  const sBiddingConventions before = c;
  // Practice items run from 0 to 115, so 116 is the first number past the end.
  for (int item : {-1, 116, 117, 118, 1000}) {
    EXPECT_FALSE(c.mIsPracticeItemAvailable(item)) << item;
    EXPECT_FALSE(c.mIsPracticeItemSelected(item)) << item;
    c.mSelectItem(item);
  }
  // Page items end at 140, so 141 is the first number past the end.
  for (int item : {-1, 141, 142, 143, 1000}) {
    EXPECT_FALSE(c.mCanSelectPageItem(item)) << item;
    EXPECT_FALSE(c.mIsPageItemSelected(item)) << item;
    c.mSelectPageItem(item);
  }
  // Outside the range turning off "succeeds"; inside but without a row it finds nothing to do.
  for (int item : {-1, 141, 143}) {
    EXPECT_TRUE(c.mTurnOffPageItem(item)) << item;
    EXPECT_FALSE(c.mIsPageItemRequired(item)) << item;
  }
  // 116 and 119 have texts but no table row. 142 is answered like them, although its neighbours
  // 141 and 143 count as outside, so the range test can't be read as a plain upper bound.
  for (int item : {116, 119, 142}) {
    EXPECT_FALSE(c.mTurnOffPageItem(item)) << item;
    // Required is the opposite of the turn-off result, so an item that can't be turned off reports
    // itself as required even when no convention depends on it.
    EXPECT_TRUE(c.mIsPageItemRequired(item)) << item;
  }
  EXPECT_TRUE(c == before);
}

TEST(ConventionItems, AvailableAndSelected) {
  sBiddingConventions c;
  const int weakTwos = practiceItemOf("TWO_LEVEL_OPENINGS", "WEAK_TWOS");
  const int flannery = practiceItemOf("ARTIFICIAL_TWO_LEVEL_OPENINGS", "FLANNERY_CONVENTION");
  // A new card has strong twos; another allowed value of the slot counts as available though it
  // isn't held.
  EXPECT_TRUE(c.mIsPracticeItemAvailable(weakTwos));
  EXPECT_FALSE(c.mIsPracticeItemSelected(weakTwos));
  EXPECT_FALSE(c.mIsPracticeItemAvailable(flannery));  // forbidden under strong twos
  c.mSelectItem(weakTwos);
  EXPECT_TRUE(c.mIsPracticeItemSelected(weakTwos));
  EXPECT_TRUE(c.mIsPracticeItemAvailable(weakTwos));  // held, so still available
  // Selecting weak twos lifted the ban on Flannery: availability follows the current state of the
  // card and isn't fixed per item.
  EXPECT_TRUE(c.mIsPracticeItemAvailable(flannery));

  // A page item is offered only while it is not chosen and its pair is allowed.
  const int page = pageItemOf("SMOLEN", "IS_ON");
  EXPECT_TRUE(c.mCanSelectPageItem(page));
  c.mSelectPageItem(page);
  EXPECT_TRUE(c.mIsPageItemSelected(page));
  EXPECT_FALSE(c.mCanSelectPageItem(page));
  // Not offered while its slot is locked: McCabe needs weak twos.
  EXPECT_TRUE(c.mCanSelectPageItem(pageItemOf("MCCABE", "IS_ON")));
  // A new card has strong twos, so MCCABE is still locked at NOT_APPLICABLE, while c took weak
  // twos earlier in this test.
  EXPECT_FALSE(sBiddingConventions().mCanSelectPageItem(pageItemOf("MCCABE", "IS_ON")));
}

// Selecting an item may bring follow-up settings: Grand Slam Force also turns on splinters and
// cue-bids and asks for limit raises. A follow-up that the card forbids is skipped without undoing
// the item itself.
TEST(ConventionItems, GrandSlamForceBringsItsFollowUps) {
  sBiddingConventions c;
  c.mSelectItem(49);
  EXPECT_EQ(get(c, "GSF_CONVENTION"), valueOf("IS_ON"));
  EXPECT_EQ(get(c, "SPLINTERS"), valueOf("IS_ON"));
  EXPECT_EQ(get(c, "CUEBIDS_CONVENTION"), valueOf("IS_ON"));
  EXPECT_EQ(get(c, "ONE_MAJOR_THREE_MAJOR"), valueOf("LIMIT_RAISES"));
  EXPECT_EQ(get(c, "JACOBY_2NT_CONVENTION"), valueOf("IS_ON"));  // by the limit raises' rule

  // Chosen already: nothing happens, follow-ups included.
  set(c, "SPLINTERS", "IS_OFF");
  // GSF_CONVENTION still holds IS_ON, so the call ends before the follow-ups and splinters stay
  // off.
  c.mSelectItem(49);
  EXPECT_EQ(get(c, "SPLINTERS"), valueOf("IS_OFF"));

  // Under ACOL limit raises are forbidden, so that follow-up is left out.
  sBiddingConventions acol;
  set(acol, "BIDDING_SYSTEM", "ACOL");
  acol.mSelectItem(49);
  EXPECT_EQ(get(acol, "GSF_CONVENTION"), valueOf("IS_ON"));
  EXPECT_EQ(get(acol, "SPLINTERS"), valueOf("IS_ON"));
  EXPECT_EQ(get(acol, "ONE_MAJOR_THREE_MAJOR"), valueOf("STANDARD_RAISES"));
}

// Jacoby 2NT asks for limit raises and transfer Stayman for the standard 4441 responses, replacing
// a value that is in the way if the system permits it.
TEST(ConventionItems, JacobyTwoNotrumpAndTransferStaymanFollowUps) {
  struct Case {
    const char* system;
    const char* raises;  // set before, or nullptr
    const char* want;
  };
  const Case cases[] = {
      {"STANDARD_AMERICAN", nullptr, "LIMIT_RAISES"},
      {"STANDARD_AMERICAN", "BERGEN_RAISES", "BERGEN_RAISES"},
      {"STANDARD_AMERICAN", "INVERTED_BERGEN_RAISES", "LIMIT_RAISES"},
      {"ACOL", nullptr, "STANDARD_RAISES"},
  };
  const int jacoby = practiceItemOf("JACOBY_2NT_CONVENTION", "IS_ON");
  for (const Case& k : cases) {
    sBiddingConventions c;
    set(c, "BIDDING_SYSTEM", k.system);
    if (k.raises) {
      set(c, "ONE_MAJOR_THREE_MAJOR", k.raises);
      // Some raises turn Jacoby 2NT on by their own rule, as BERGEN_RAISES does under Standard
      // American. The item would then be held already and selecting it would do nothing, so the
      // row ends here.
      if (get(c, "JACOBY_2NT_CONVENTION") == valueOf("IS_ON")) continue;
    }
    c.mSelectItem(jacoby);
    EXPECT_EQ(get(c, "JACOBY_2NT_CONVENTION"), valueOf("IS_ON")) << k.system;
    // From STANDARD_RAISES the item moves the slot to LIMIT_RAISES; under ACOL that value is
    // forbidden and the slot stays put.
    EXPECT_EQ(get(c, "ONE_MAJOR_THREE_MAJOR"), valueOf(k.want)) << k.system << " " << k.raises;
  }
  // Both slots used here are locked on a new card and open under Precision, so the system has to
  // be set first.
  sBiddingConventions p;
  set(p, "BIDDING_SYSTEM", "PRECISION");
  set(p, "FOUR_FOUR_FOUR_ONE", "UNUSUAL_POSITIVE");
  p.mSelectItem(practiceItemOf("TRANSFER_STAYMAN", "IS_ON"));
  EXPECT_EQ(get(p, "TRANSFER_STAYMAN"), valueOf("IS_ON"));
  EXPECT_EQ(get(p, "FOUR_FOUR_FOUR_ONE"), valueOf("STANDARD_4441"));
}

// Turning an item off means storing another value in its slot: IS_OFF for an on/off slot,
// otherwise the slot's default, or a further choice when the default is the value being removed or
// doesn't fit the card. Stayman is its slot's default, for example, so it gives way to
// NATURAL_MEANING. If another convention still needs the value, the card keeps it.
TEST(ConventionItems, TurningPageItemsOff) {
  struct Case {
    const char* what;
    const char* system;
    std::vector<std::pair<const char*, const char*>> before;
    const char* itemSlot;
    const char* itemValue;
    bool turnedOff;
    const char* after;  // value of the item's slot afterwards
  };
  const Case cases[] = {
      {"on/off slot", "STANDARD_AMERICAN", {{"SMOLEN", "IS_ON"}}, "SMOLEN", "IS_ON", true, "IS_OFF"},
      {"locked slot", "STANDARD_AMERICAN", {}, "MCCABE", "IS_ON", false, "NOT_APPLICABLE"},
      {"Stayman to natural",
       "STANDARD_AMERICAN",
       {},
       "RESPONSE_OF_2C_TO_1NT",
       "STAYMAN_CONVENTION",
       true,
       "NATURAL_MEANING"},
      {"Stayman needed by Smolen",
       "STANDARD_AMERICAN",
       {{"SMOLEN", "IS_ON"}},
       "RESPONSE_OF_2C_TO_1NT",
       "STAYMAN_CONVENTION",
       false,
       "STAYMAN_CONVENTION"},
      {"Stayman needed by Jacoby",
       "STANDARD_AMERICAN",
       {{"JACOBY_TRANSFERS", "IS_ON"}},
       "RESPONSE_OF_2C_TO_1NT",
       "STAYMAN_CONVENTION",
       false,
       "STAYMAN_CONVENTION"},
      {"back to the default",
       "STANDARD_AMERICAN",
       {{"DEFENSE_TO_1NT", "DONT"}},
       "DEFENSE_TO_1NT",
       "DONT",
       true,
       "NATURAL_MEANING"},
      {"la majeure two-suiters first",
       "STANDARD_AMERICAN",
       {{"COMPREHENSIVE_TWO_SUITER_CONVENTION", "GHESTEM_TWO_SUITERS"}},
       "COMPREHENSIVE_TWO_SUITER_CONVENTION",
       "GHESTEM_TWO_SUITERS",
       true,
       "NO_CONVENTION"},
      {"fallback of a non-default slot",
       "SAYC",
       {{"WEAK_TWO_TWO_NOTRUMPS", "OGUST"}},
       "WEAK_TWO_TWO_NOTRUMPS",
       "OGUST",
       true,
       "WEAK_TWO_FEATURE_ASK"},
      {"step responses fall back to 2D waiting",
       "TWO_OVER_ONE",
       {{"RESPONSE_TO_STRONG_TWO_CLUBS", "STEP_RESPONSES"}},
       "RESPONSE_TO_STRONG_TWO_CLUBS",
       "STEP_RESPONSES",
       true,
       "TWO_DIAMONDS_WAITING"},
  };
  for (const Case& k : cases) {
    sBiddingConventions c;
    set(c, "BIDDING_SYSTEM", k.system);
    // The system came first because changing it resets the card and would drop these choices.
    for (const auto& [slot, value] : k.before) set(c, slot, value);
    const int item = pageItemOf(k.itemSlot, k.itemValue);
    // Reference for two checks: asking whether the item is required must leave no trace, and
    // neither may a turn-off that fails.
    const sBiddingConventions before = c;
    EXPECT_EQ(c.mIsPageItemRequired(item), !k.turnedOff) << k.what;
    EXPECT_TRUE(c == before) << k.what << ": asking changed the card";
    EXPECT_EQ(c.mTurnOffPageItem(item), k.turnedOff) << k.what;
    EXPECT_EQ(get(c, k.itemSlot), valueOf(k.after)) << k.what;
    if (!k.turnedOff) {
      EXPECT_TRUE(c == before) << k.what;
    }
  }
}

TEST(ConventionItems, EveryOfferedPageItemCanBeChosen) {
  // The pages call mSelectPageItem only for offered items; none of them may be refused.
  for (int system : {6, 7, 8, 9, 10, 11, 12, 13}) {
    // Set up through the full rules, so the card has the locks and bans that belong to the system.
    sBiddingConventions card;
    card.mSetConvention(0, system, false);
    for (int item = 0; item <= 140; ++item) {
      // Works on a copy, since choosing one item can lock or forbid others and would change what
      // is offered next.
      sBiddingConventions c = card;
      if (!c.mCanSelectPageItem(item)) continue;
      // mSetConvention throws CConventionRefusal for a pair it doesn't accept, which is what a
      // wrongly offered item would run into.
      EXPECT_NO_THROW(c.mSelectPageItem(item)) << system << " item " << item;
    }
  }
}
