// Which command may run in which state. A row per command, a column per state 1..11:
// A = carried out, D = nothing happens (no error), a number = refused with that result code.

#include "table/TableSupervisorInternal.h"

namespace {

constexpr int A = table_detail::kCarriedOut;
constexpr int D = table_detail::kNothingHappens;

// clang-format off
constexpr int kCells[34][11] = {
  //  1   2   3   4   5   6   7   8   9  10  11
  {   1,  1,  A,  A, 12, 13, 13, 15,  1,  1, 31},  // CV_CALL
  {   1,  1,  4,  4,  4,  A,  A, 15,  1,  1, 31},  // CV_PLAY
  {   1,  1,  A,  A,  A,  A,  A, 15,  1,  1, 31},  // CV_STEP_FORWARD
  {   1,  1,  A,  A, 12, 13, 13, 15,  1,  1, 31},  // CV_HINT_CALL
  {   1,  1,  4,  4,  4,  A,  A, 15,  1,  1, 31},  // CV_HINT_PLAY
  {   1,  1,  6,  A, 12,  A,  A,  A,  1,  1, 31},  // CV_STEP_BACK
  {   1,  1,  A,  A,  A, 13, 13, 15,  1,  1, 31},  // CV_SPECIFY_CONTRACT
  {   1,  1,  A,  A,  A, 13, 13, 15,  1,  1, 31},  // CV_FORCE_CALL
  {   1,  1,  4,  4,  4,  A,  A, 15,  1,  1, 31},  // CV_FORCE_PLAY
  {   1,  1,  A,  A,  A,  A,  A, 15,  1,  1, 31},  // CV_AUTOMATIC_NEXT
  {   1,  1,  A,  A,  A,  A,  A, 15,  1,  1, 31},  // CV_AUTOMATIC_REST
  {   1,  1,  A,  A,  A, 13, 13, 15,  1,  1, 31},  // CV_AUTOCALL_REST
  {   1,  1,  A,  A,  A,  A,  A,  A,  1,  1, 31},  // CV_START_DEAL_OVER
  {   1,  1,  7,  7,  7,  A,  A, 15,  1,  1, 31},  // CV_CLAIM
  {   1,  1,  A,  A,  A,  A,  A,  A,  1,  1, 31},  // CV_MAKE_HUMAN
  {   1,  1,  A,  A,  A,  A,  A,  A,  1,  1, 31},  // CV_MAKE_COMPUTER
  {   A,  A,  A,  A,  A,  A,  A,  A,  A,  A,  A},  // CV_PERMANENTLY_HUMAN
  {   A,  A,  A,  A,  A,  A,  A,  A,  A,  A,  A},  // CV_PERMANENTLY_COMPUTER
  {   1,  1,  8,  8,  8,  8,  8,  A,  1,  1, 31},  // CV_SCORE_THIS_DEAL
  {   A,  D,  A,  A,  A,  A,  A,  A,  A,  D,  A},  // CV_SKIP_TO_NEXT_DEAL
  {   1,  1,  9,  9,  9,  9,  9,  9,  A,  1, 31},  // CV_DUPLICATE_REPLAY
  {   A,  2, 10, 10, 10, 10, 10, 10, 10, 16, 31},  // CV_NEXT_DEAL_NORMAL
  {   A,  A, 10, 10, 10, 10, 10, 10, 10,  A, 31},  // CV_NEXT_DEAL_SPECIFIED
  {   A,  A,  A,  A,  A,  A,  A,  A,  A,  A,  A},  // CV_ZERO_SCORE
  {   A,  A,  A, 11, 11, 11, 11, 11,  A,  A,  A},  // CV_CHANGE_PAIR_PROFILE
  {  30, 30, 30, 30, 30, 30, 30, 30, 30, 30,  A},  // CV_INITIALIZE_DEAL
  {  32, 32, 32, 32, 32, 32,  A, 32, 32, 32, 32},  // CV_SPECIFY_DUMMY
  {   A,  A,  A,  A,  A,  A,  A,  A,  A,  A,  A},  // CV_CHANGE_PLAYING_LEVEL
  {   1,  1,  A, 35, 35, 35, 35, 35, 35, 35, 35},  // CV_FORCE_ON_VUL_SCORE_METHOD
  {   1,  1,  4,  4,  4,  A,  A, 15,  1,  1, 31},  // CV_PLAY_AND_KEEP_SAVED_PLAYS_IF_POSSIBLE
  {   A,  A, 36, 36, 36, 36, 36, 36, 36,  A, 36},  // CV_LOAD_SCORE
  {  32, 32, 32, 32, 32, 32,  A, 32, 32, 32, 32},  // CV_RESPECIFY_DUMMY
  {   1,  1,  A,  A,  A,  A,  A,  A,  1,  1, 31},  // CV_RESPECIFY_PLAYER_HAND
  {   A,  A, 39, 39, 39, 39, 39, 39, 39,  A, 39},  // CV_CHANGE_SCORE_METHOD
};
// clang-format on

}  // namespace

int table_detail::CommandCell(int command, int state) { return kCells[command][state - 1]; }
