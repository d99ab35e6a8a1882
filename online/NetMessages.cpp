/*
 * Tells what a message id is called and which record it carries, and moves values between the
 * plain records and the game's own types. One constant table answers the questions about ids, and
 * NetPayload relies on it before handing out a record. The seat accessors turn a seat number into
 * a reference to one of four separate fields, so that callers can walk the seats. A pair profile
 * is written out by NetProfileRecord and taken in by NetProfileApply, which checks the received
 * numbers before the caller's profile changes.
 */
#include "online/NetMessages.h"

#include <stdexcept>

#include "online/NetMsgIds.h"

namespace {

// One row of the id table. The record kind has to equal the kKind of the struct sent under that
// id, or NetPayload returns null for it.
struct IdName {
  int id;
  const char* name;
  NetRecord record;
};

// Every id the system uses, ascending, with the record its payload has.
constexpr IdName kIds[] = {
    {MSG_OPEN_TABLE, "MSG_OPEN_TABLE", NetRecord::kTableUser},
    {MSG_SIT_DOWN, "MSG_SIT_DOWN", NetRecord::kUser},
    {MSG_GAME_SETUP, "MSG_GAME_SETUP", NetRecord::kGameSettings},
    {MSG_READY_FOR_DEAL, "MSG_READY_FOR_DEAL", NetRecord::kNextDeal},
    {MSG_SEAT_READY, "MSG_SEAT_READY", NetRecord::kSeat},
    {MSG_HOST_TABLE, "MSG_HOST_TABLE", NetRecord::kTableSeats},
    {MSG_START_REPLAY, "MSG_START_REPLAY", NetRecord::kNone},
    {MSG_SHOW_REPLAY, "MSG_SHOW_REPLAY", NetRecord::kNone},
    {MSG_LEAVE_SEAT, "MSG_LEAVE_SEAT", NetRecord::kSeat},
    {MSG_MAKE_CALL, "MSG_MAKE_CALL", NetRecord::kCall},
    {MSG_HINT_CALL, "MSG_HINT_CALL", NetRecord::kSeat},
    {MSG_PLAY_CARD, "MSG_PLAY_CARD", NetRecord::kCard},
    {MSG_HINT_PLAY, "MSG_HINT_PLAY", NetRecord::kSeat},
    {MSG_TRICK_SEEN, "MSG_TRICK_SEEN", NetRecord::kSeat},
    {MSG_TAKE_BACK, "MSG_TAKE_BACK", NetRecord::kSeat},
    {MSG_UNDO_ANSWER, "MSG_UNDO_ANSWER", NetRecord::kResponse},
    {MSG_CLAIM_TRICKS, "MSG_CLAIM_TRICKS", NetRecord::kTricks},
    {MSG_CLAIM_ANSWER, "MSG_CLAIM_ANSWER", NetRecord::kResponse},
    {MSG_CLAIM_REQUEST, "MSG_CLAIM_REQUEST", NetRecord::kSeat},
    {MSG_TABLE_OPENED, "MSG_TABLE_OPENED", NetRecord::kTableSeats},
    {MSG_RESERVED_80EC, "MSG_RESERVED_80EC", NetRecord::kNone},
    {MSG_TABLE_INFO, "MSG_TABLE_INFO", NetRecord::kTableSeats},
    {MSG_SEAT_OCCUPIED, "MSG_SEAT_OCCUPIED", NetRecord::kNone},
    {MSG_PLAYER_JOINED, "MSG_PLAYER_JOINED", NetRecord::kUser},
    {MSG_CHOOSE_DEAL, "MSG_CHOOSE_DEAL", NetRecord::kNone},
    {MSG_GAME_SETTINGS, "MSG_GAME_SETTINGS", NetRecord::kGameSettings},
    {MSG_DEAL_SETUP, "MSG_DEAL_SETUP", NetRecord::kDeal},
    {MSG_NEW_DEAL, "MSG_NEW_DEAL", NetRecord::kDeal},
    {MSG_REPLAY_PLAY, "MSG_REPLAY_PLAY", NetRecord::kNone},
    {MSG_SEAT_LEFT, "MSG_SEAT_LEFT", NetRecord::kSeat},
    {MSG_CALL_MADE, "MSG_CALL_MADE", NetRecord::kCall},
    {MSG_CALL_MADE_LOCAL, "MSG_CALL_MADE_LOCAL", NetRecord::kCall},
    {MSG_YOUR_CALL, "MSG_YOUR_CALL", NetRecord::kSeat},
    {MSG_SHOW_HAND, "MSG_SHOW_HAND", NetRecord::kHand},
    {MSG_DECLARER_HAND, "MSG_DECLARER_HAND", NetRecord::kDummy},
    {MSG_TABLE_STATE, "MSG_TABLE_STATE", NetRecord::kDealState},
    {MSG_REPLAY_WATCH, "MSG_REPLAY_WATCH", NetRecord::kNone},
    {MSG_CARD_PLAYED, "MSG_CARD_PLAYED", NetRecord::kCard},
    {MSG_CARD_PLAYED_LOCAL, "MSG_CARD_PLAYED_LOCAL", NetRecord::kCard},
    {MSG_YOUR_PLAY, "MSG_YOUR_PLAY", NetRecord::kSeat},
    {MSG_DUPLICATE_RESULT, "MSG_DUPLICATE_RESULT", NetRecord::kDealResult},
    {MSG_RUBBER_RESULT, "MSG_RUBBER_RESULT", NetRecord::kDealResult},
    {MSG_UNDO_REQUEST, "MSG_UNDO_REQUEST", NetRecord::kSeat},
    {MSG_UNDO_RESULT, "MSG_UNDO_RESULT", NetRecord::kUndoResponse},
    {MSG_CLAIM_OFFER, "MSG_CLAIM_OFFER", NetRecord::kClaim},
    {MSG_CLAIM_RESULT, "MSG_CLAIM_RESULT", NetRecord::kResponse},
    {MSG_CLAIM_ALLOWANCE, "MSG_CLAIM_ALLOWANCE", NetRecord::kTricks},
    {MSG_CLAIM_WAITING, "MSG_CLAIM_WAITING", NetRecord::kTricks},
    {MSG_BAD_TEXT, "MSG_BAD_TEXT", NetRecord::kNone},
    {MSG_NOT_OBJECT, "MSG_NOT_OBJECT", NetRecord::kNone},
    {MSG_NO_ID, "MSG_NO_ID", NetRecord::kNone},
    {MSG_IGNORED_813B, "MSG_IGNORED_813B", NetRecord::kNone},
    {MSG_SCORE_REPORT, "MSG_SCORE_REPORT", NetRecord::kScore},
    {MSG_CHAT, "MSG_CHAT", NetRecord::kText},
    {MSG_TAKE_OVER_DECLARER, "MSG_TAKE_OVER_DECLARER", NetRecord::kNone},
    {MSG_LEAVE_TABLE, "MSG_LEAVE_TABLE", NetRecord::kNone},
    {MSG_TS, "MSG_TS", NetRecord::kText},
    {MSG_PAIR_PROFILE, "MSG_PAIR_PROFILE", NetRecord::kPairProfile},
};

// A linear search from the front, so the result does not depend on the rows being sorted. Null for
// an id outside the table, which the callers turn into a default.
const IdName* Find(int id) {
  for (const auto& e : kIds)
    if (e.id == id) return &e;
  return nullptr;
}

// The bare ids in table order; the size follows the table, so a new row needs no change here.
int kAllIds[std::size(kIds)];
// The lambda fills the array while static objects are initialized. A static initializer in another
// source file may run earlier and still read zeros.
const bool kAllIdsFilled = [] {
  for (size_t i = 0; i < std::size(kIds); ++i) kAllIds[i] = kIds[i].id;
  return true;
}();

}  // namespace

// Never null, so the result can go straight into a log line.
const char* NetMsgName(int id) {
  const IdName* e = Find(id);
  return e ? e->name : "MSG_?";
}

// The pointer is to static storage: the caller reads count elements and must not free it.
const int* NetMsgAllIds(int& count) {
  (void)kAllIdsFilled;
  count = static_cast<int>(std::size(kIds));
  return kAllIds;
}

// An unknown id looks the same as a known one without payload. No record struct has kNone as its
// kKind, so NetPayload gives null for both.
NetRecord NetMsgRecordKind(int id) {
  const IdName* e = Find(id);
  return e ? e->record : NetRecord::kNone;
}

void CardFromCode(int code, int& suit, int& rank) {
  suit = 0;
  // The comparison is strict because a rank bit can itself be 8192: code 8192 is suit 0 with rank
  // 8192, not suit 1 with rank 0. Code 20480 goes to 12288 and then 4096, giving suit 2 and rank
  // 4096. The limit of three keeps the suit in 0..3 even for a code that is too large; the excess
  // then stays in the rank, so a caller with untested input has to check the rank.
  while (suit < 3 && code > 8192) {
    code -= 8192;
    ++suit;
  }
  rank = code;
}

// Returns the field itself, so an assignment through the result changes the record. A seat outside
// the four, including kNetNoSeat, throws std::out_of_range.
int& sNetDealStateMsg::mPlayedCount(int seat) {
  switch (seat) {
    case NORTH: return m_numberOfPlayedCardsNorth;
    case EAST: return m_numberOfPlayedCardsEast;
    case SOUTH: return m_numberOfPlayedCardsSouth;
    case WEST: return m_numberOfPlayedCardsWest;
  }
  throw std::out_of_range("sNetDealStateMsg::mPlayedCount");
}
const int& sNetDealStateMsg::mPlayedCount(int seat) const {
  // Casting const away is harmless here, as the other overload only picks a field and writes
  // nothing; the result is const again for the caller.
  return const_cast<sNetDealStateMsg*>(this)->mPlayedCount(seat);
}
// Has the same seat rule as mPlayedCount. The array has 13 places whatever was played, so the
// count tells how many of them are in use.
CFixedLenVec13<int>& sNetDealStateMsg::mPlayedCards(int seat) {
  switch (seat) {
    case NORTH: return m_playedCardsNorth;
    case EAST: return m_playedCardsEast;
    case SOUTH: return m_playedCardsSouth;
    case WEST: return m_playedCardsWest;
  }
  throw std::out_of_range("sNetDealStateMsg::mPlayedCards");
}
const CFixedLenVec13<int>& sNetDealStateMsg::mPlayedCards(int seat) const {
  return const_cast<sNetDealStateMsg*>(this)->mPlayedCards(seat);
}

namespace {
// Works for any record with the four hand fields under these names, which lets the claim and the
// deal result share one switch. The what text becomes the exception's message and names the
// accessor that was called.
template <class R>
sHand& HandOf(R& r, int seat, const char* what) {
  switch (seat) {
    case NORTH: return r.m_handNorth;
    case EAST: return r.m_handEast;
    case SOUTH: return r.m_handSouth;
    case WEST: return r.m_handWest;
  }
  throw std::out_of_range(what);
}
}  // namespace

sHand& sNetClaimMsg::mHand(int seat) { return HandOf(*this, seat, "sNetClaimMsg::mHand"); }
const sHand& sNetClaimMsg::mHand(int seat) const {
  return HandOf(const_cast<sNetClaimMsg&>(*this), seat, "sNetClaimMsg::mHand");
}
sHand& sNetDealResultMsg::mHand(int seat) { return HandOf(*this, seat, "sNetDealResultMsg::mHand"); }
const sHand& sNetDealResultMsg::mHand(int seat) const {
  return HandOf(const_cast<sNetDealResultMsg&>(*this), seat, "sNetDealResultMsg::mHand");
}

// Copies without checking anything; the ranges are judged by NetProfileApply at the receiving end.
// The seat and user name keep their defaults, so the caller fills them in.
sNetPairProfileMsg NetProfileRecord(const sPairProfile& p, int side) {
  sNetPairProfileMsg r;
  r.m_side = side;
  for (int i = 0; i < kConventionSlotCount; ++i) r.m_conventions[i] = p.m_biddingConventions.m_aSlotValues[i];
  r.m_openingRisk = p.m_openingRiskiness;
  r.m_preemptingRisk = p.m_preemptingRiskiness;
  r.m_overcallingRisk = p.m_overcallingRiskiness;
  // The kNetProfile constants size the record's arrays and bound these loops, so the profile's
  // arrays must have at least as many entries.
  for (int i = 0; i < kNetProfileThirdHand; ++i) r.m_thirdHand[i] = p.m_aThirdHandPlay[i];
  for (int i = 0; i < kNetProfileDiscarding; ++i) r.m_discarding[i] = p.m_aDiscarding[i];
  for (int i = 0; i < kNetProfileGeneral; ++i) r.m_general[i] = p.m_aGeneralCase[i];
  for (int i = 0; i < kNetProfileSuitPreference; ++i) r.m_suitPreference[i] = p.m_aSuitPreference[i];
  r.m_biddingLevel = p.m_levels.m_biddingLevel;
  r.m_leadLevel = p.m_levels.m_openingLeadLevel;
  for (int i = 0; i < kNetProfilePlayLevels; ++i) r.m_playLevels[i] = p.m_levels.m_aPlayLevelPerTrick[i];
  return r;
}

// Tests run from the cheap ones to the whole-profile check, and the first failure ends the call
// with its reason. The record's seat and user name are not looked at here; who may change which
// side is for the caller to decide.
bool NetProfileApply(const sNetPairProfileMsg& r, sPairProfile& out, std::string* why) {
  // Stores the reason if the caller wants one and returns false, so each test can refuse in a
  // single return statement.
  auto refuse = [why](const char* text) {
    if (why) *why = text;
    return false;
  };
  if (r.m_side != 0 && r.m_side != 1) return refuse("a pair profile of no partnership");
  // The conventions are set one by one on a fresh card, so the card's own rules judge them.
  sBiddingConventions conventions;
  // An exception thrown while the conventions are being set counts as a refusal too, so a bad
  // record does not end the receiving code.
  try {
    for (int slot = 0; slot < kConventionSlotCount; ++slot) {
      const int value = r.m_conventions[slot];
      if (value < 0 || value >= kConventionValueCount) return refuse("a pair profile with a convention value out of range");
      // A slot that already holds the wanted value is not set again. The others are set in slot
      // order, so each is judged against the card as it stands at that moment.
      if (conventions.m_aSlotValues[slot] != value && !conventions.mSetConvention(slot, value, false))
        return refuse("a pair profile whose conventions do not go together");
    }
  } catch (const std::exception&) {
    return refuse("a pair profile whose conventions do not go together");
  }
  for (int risk : {r.m_openingRisk, r.m_preemptingRisk, r.m_overcallingRisk})
    if (risk < -2 || risk > 2) return refuse("a pair profile with a riskiness out of range");
  // A generic lambda, because the four signal arrays differ in length and so in type. Just 0 and 1
  // pass; a 2 is refused rather than read as true.
  auto flags = [](const auto& values) {
    for (int v : values)
      if (v != 0 && v != 1) return false;
    return true;
  };
  if (!flags(r.m_thirdHand) || !flags(r.m_discarding) || !flags(r.m_general) || !flags(r.m_suitPreference))
    return refuse("a pair profile with a signal value out of range");
  // Both ends are allowed: 0 and kNetProfileMaxLevel (1000) pass, -1 and 1001 do not.
  auto level = [](int v) { return v >= 0 && v <= kNetProfileMaxLevel; };
  if (!level(r.m_biddingLevel) || !level(r.m_leadLevel)) return refuse("a pair profile with a level out of range");
  for (int v : r.m_playLevels)
    if (!level(v)) return refuse("a pair profile with a play level out of range");
  // Starting from the present profile keeps the fields that do not travel. Working on a copy means
  // a refusal by mIsValid below leaves out untouched.
  sPairProfile copy = out;
  copy.m_biddingConventions = conventions;
  copy.m_openingRiskiness = r.m_openingRisk;
  copy.m_preemptingRiskiness = r.m_preemptingRisk;
  copy.m_overcallingRiskiness = r.m_overcallingRisk;
  for (int i = 0; i < kNetProfileThirdHand; ++i) copy.m_aThirdHandPlay[i] = r.m_thirdHand[i] != 0;
  for (int i = 0; i < kNetProfileDiscarding; ++i) copy.m_aDiscarding[i] = r.m_discarding[i] != 0;
  for (int i = 0; i < kNetProfileGeneral; ++i) copy.m_aGeneralCase[i] = r.m_general[i] != 0;
  for (int i = 0; i < kNetProfileSuitPreference; ++i) copy.m_aSuitPreference[i] = r.m_suitPreference[i] != 0;
  copy.m_levels.m_biddingLevel = r.m_biddingLevel;
  copy.m_levels.m_openingLeadLevel = r.m_leadLevel;
  for (int i = 0; i < kNetProfilePlayLevels; ++i) copy.m_levels.m_aPlayLevelPerTrick[i] = r.m_playLevels[i];
  // The tests above look at the values in groups; this one judges the finished profile, including
  // the fields kept from out.
  if (!copy.mIsValid()) return refuse("a pair profile the table cannot take");
  out = copy;
  return true;
}
