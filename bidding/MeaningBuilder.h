/*
 * Chained setters fill in a CMeaning or a CEngineCallInfo held inside the builder, and each
 * returns the builder itself so that a whole rule body fits in one expression. A finished
 * MeaningBuilder converts to a const CMeaning reference, which is how it passes straight into the
 * Meaning, Or and Excluding steps of a CallInfoBuilder. That builder in turn converts to the call
 * info that a rule returns. Meaning belongs before Or, because it sets the sole alternative and Or
 * adds to what is there.
 */
#pragma once
// Small builders for interpretation bodies: a hand description and a call's interpretation
// written as one expression.
//
//   return CallInfo(call).Code(3).Description(42).Alert()
//       .Meaning(Describe().Hcp(5, 10).Length(HEARTS, 6, 6).Shows(HEARTS))
//       .Excluding(Describe().Hcp(11, 37));
//
// Every setter narrows nothing by itself: it writes the field of a default CMeaning.

#include "bidding/EngineCallInfo.h"
#include "bidding/Meaning.h"

class MeaningBuilder {
 public:
  MeaningBuilder() = default;
  // Starts from a copy, so the given meaning stays untouched. Later setters replace its fields and
  // do not intersect with them: a start with 12 to 14 HCP followed by Hcp(10, 13) ends as 10 to
  // 13, not 12 to 13.
  explicit MeaningBuilder(const CMeaning& start) : m_meaning(start) {}

  MeaningBuilder& Tp(int lo, int hi) { return set(m_meaning.m_TP, lo, hi); }
  MeaningBuilder& Hcp(int lo, int hi) { return set(m_meaning.m_HCP, lo, hi); }
  MeaningBuilder& PtX2(int lo, int hi) { return set(m_meaning.m_PTx2, lo, hi); }
  MeaningBuilder& Length(int suit, int lo, int hi) { return set(m_meaning.m_Length[suit], lo, hi); }
  // Keeps the upper bound already stored, so MinLength(HEARTS, 5) and MaxLength(HEARTS, 7) give 5
  // to 7 in either order. A later Length on the same suit overwrites both bounds.
  MeaningBuilder& MinLength(int suit, int lo) {
    return set(m_meaning.m_Length[suit], lo, m_meaning.m_Length[suit].max);
  }
  MeaningBuilder& MaxLength(int suit, int hi) {
    return set(m_meaning.m_Length[suit], m_meaning.m_Length[suit].min, hi);
  }
  MeaningBuilder& Aces(int lo, int hi) { return set(m_meaning.m_Aces, lo, hi); }
  MeaningBuilder& Kings(int lo, int hi) { return set(m_meaning.m_Kings, lo, hi); }
  MeaningBuilder& Keycards(int lo, int hi) { return set(m_meaning.m_Keycards, lo, hi); }
  MeaningBuilder& Stoppers(int suit, int lo, int hi) { return set(m_meaning.m_Stoppers[suit], lo, hi); }
  MeaningBuilder& SuitHcp(int suit, int lo, int hi) { return set(m_meaning.m_SuitHCP[suit], lo, hi); }
  MeaningBuilder& Honours(int suit, int lo, int hi) { return set(m_meaning.m_Honours[suit], lo, hi); }
  MeaningBuilder& Frc(int suit, int flag = TRI_YES) { return flag_(m_meaning.m_FRC[suit], flag); }
  MeaningBuilder& Src(int suit, int flag = TRI_YES) { return flag_(m_meaning.m_SRC[suit], flag); }
  MeaningBuilder& Ace(int suit, int flag = TRI_YES) { return flag_(m_meaning.m_Ace[suit], flag); }
  MeaningBuilder& King(int suit, int flag = TRI_YES) { return flag_(m_meaning.m_King[suit], flag); }
  MeaningBuilder& WantsLead(int suit, int flag = TRI_YES) { return flag_(m_meaning.m_WantsLead[suit], flag); }
  MeaningBuilder& Trump23(int flag = TRI_YES) { return flag_(m_meaning.m_Trump23, flag); }
  MeaningBuilder& Trump12(int flag = TRI_YES) { return flag_(m_meaning.m_Trump12, flag); }
  MeaningBuilder& TrumpQueen(int flag = TRI_YES) { return flag_(m_meaning.m_TrumpQueen, flag); }
  MeaningBuilder& Balanced(int flag = TRI_YES) { return flag_(m_meaning.m_Balanced, flag); }
  // Writes the same field as Balanced, so the later of the two calls wins.
  MeaningBuilder& Unbalanced() { return flag_(m_meaning.m_Balanced, TRI_NO); }
  // Marks a strain (0..4) as shown.
  MeaningBuilder& Shows(int strain) {
    m_meaning.m_Shown[strain] = true;
    return *this;
  }
  MeaningBuilder& KeycardSuit(int suit) {
    m_meaning.m_KeycardSuit = suit;
    return *this;
  }

  const CMeaning& mGet() const { return m_meaning; }
  // Refers to the builder's own member. With the temporary from Describe() it is valid only until
  // the end of the full expression, so copy the CMeaning to keep it longer.
  operator const CMeaning&() const { return m_meaning; }

 private:
  MeaningBuilder& set(sRange& r, int lo, int hi) {
    r = sRange(lo, hi);
    return *this;
  }
  MeaningBuilder& flag_(int& f, int v) {
    f = v;
    return *this;
  }
  CMeaning m_meaning;
};

inline MeaningBuilder Describe() { return MeaningBuilder(); }

class CallInfoBuilder {
 public:
  explicit CallInfoBuilder(TCall call) { m_info.m_Call = call; }

  CallInfoBuilder& Code(int engineCode) {
    m_info.m_EngineCode = engineCode;
    return *this;
  }
  CallInfoBuilder& Description(int description) {
    m_info.m_Description = description;
    return *this;
  }
  CallInfoBuilder& Announcement(int announcement) {
    m_info.m_Announcement = announcement;
    return *this;
  }
  CallInfoBuilder& Alert(bool on = true) {
    m_info.m_Alert = on;
    return *this;
  }
  CallInfoBuilder& Forcing(bool on = true) {
    m_info.m_Forcing = on;
    return *this;
  }
  CallInfoBuilder& GameForcing(bool on = true) {
    m_info.m_GameForcing = on;
    return *this;
  }
  // The description becomes the only alternative.
  CallInfoBuilder& Meaning(const CMeaning& m) {
    m_info.mSetMeaning(m);
    return *this;
  }
  // A further alternative.
  CallInfoBuilder& Or(const CMeaning& m) {
    m_info.mOr(m);
    return *this;
  }
  // A hand the caller would have called otherwise with.
  CallInfoBuilder& Excluding(const CMeaning& m) {
    m_info.mAddToSecondList(m);
    return *this;
  }

  CEngineCallInfo& mGet() { return m_info; }
  // Returns a copy, unlike mGet, so a rule can return the chain although the temporary builder
  // dies with the statement.
  operator CEngineCallInfo() const { return m_info; }

 private:
  CEngineCallInfo m_info;
};

inline CallInfoBuilder CallInfo(TCall call) { return CallInfoBuilder(call); }
