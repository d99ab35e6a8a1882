/*
 * Spot-checks the error, state and command name tables by indexing them with enumerators and
 * comparing the text, then ties each table's count constant to one enumerator.
 */
#include <gtest/gtest.h>

#include "table/TableEnums.h"

// The document prints these names in its error message, so each must sit at its value.
TEST(TableNames, NamesSitAtTheirValues) {
  struct Case {
    const std::string& name;
    const char* want;
  };
  // Only some entries are sampled, but a name dropped or inserted ahead of a sampled one shifts it
  // and fails its case. State values 12 and 31 must give an empty string.
  const Case cases[] = {
      {TableErrorNames[TS_NO_ERROR], "TS_NO_ERROR"},
      {TableErrorNames[NOT_TURN_FOR_COMPUTER], "NOT_TURN_FOR_COMPUTER"},
      {TableErrorNames[INVALID_HUMAN_CALL], "INVALID_HUMAN_CALL"},
      {TableErrorNames[ILLEGAL_CONSTRUCTOR_ARGUMENTS], "ILLEGAL_CONSTRUCTOR_ARGUMENTS"},
      {TableErrorNames[ONLY_VALID_WITH_PLAYER_SUPERVISOR], "ONLY_VALID_WITH_PLAYER_SUPERVISOR"},
      {TableErrorNames[INVALID_SCORE_METHOD], "INVALID_SCORE_METHOD"},
      {TableStateNames[NEVER_CORRECTLY_CONSTRUCTED], "NEVER_CORRECTLY_CONSTRUCTED"},
      {TableStateNames[READY_FOR_DUPLICATE_REPLAY], "READY_FOR_DUPLICATE_REPLAY"},
      {TableStateNames[END_OF_DEAL], "END_OF_DEAL"},
      {TableStateNames[12], ""},
      {TableStateNames[31], ""},
      {TableCommandNames[CV_CALL], "CV_CALL"},
      {TableCommandNames[CV_CLAIM], "CV_CLAIM"},
      {TableCommandNames[CV_INITIALIZE_DEAL], "CV_INITIALIZE_DEAL"},
      {TableCommandNames[CV_PLAY_AND_KEEP_SAVED_PLAYS_IF_POSSIBLE], "CV_PLAY_AND_KEEP_SAVED_PLAYS_IF_POSSIBLE"},
      {TableCommandNames[CV_CHANGE_SCORE_METHOD], "CV_CHANGE_SCORE_METHOD"},
  };
  // Since name is a std::string, this compares characters, not pointers.
  for (const auto& c : cases) EXPECT_EQ(c.name, c.want);
  // Indices start at 0, so a table ending at value n has n + 1 entries; appending an enumerator
  // means changing the one named here.
  EXPECT_EQ(kTableErrorCount, INVALID_SCORE_METHOD + 1);
  EXPECT_EQ(kTableCommandCount, CV_CHANGE_SCORE_METHOD + 1);
  EXPECT_EQ(kTableStateCount, END_OF_DEAL + 1);
}
