// What my rebid shows after partner answered my XYZ 2C relay or my XYZ 2D game force. Beside
// the plain lengths, the auction of three one-level calls leaves a few exact shapes that the
// relayer can hold; they are added as further alternatives.

#include <algorithm>
#include <vector>

#include "flowcharts/conventions/ConvrespMeanings.h"

namespace convresp {
namespace {

// Works as a wildcard in RowFor, where it fits whatever call was made. It must stay different from
// the value of a real call.
constexpr TCall ANY = -1;

// Four length ranges, spades down to clubs as the shapes are written (S0 H4-5 D5 C3-4).
struct Shape {
  // The members come in pairs of minimum and maximum and are filled by position, so their order
  // matters. {0, 0, 4, 5, 5, 5, 3, 4} means no spades, four or five hearts, exactly five diamonds
  // and three or four clubs.
  int s0, s1, h0, h1, d0, d1, c0, c1;
};

// One row of an auction table: partner's opening, my one-level response and partner's rebid
// (ANY for a call not tested) and the shapes it adds.
struct ShapeRow {
  TCall opening, response, rebid;
  // May be empty. Such a row still fits its auction and ends the search, so nothing is added.
  std::vector<Shape> shapes;
};

Desc WithShape(const Desc& m, const Shape& x) {
  // Works on a copy, so that the strength already in m carries over and m itself stays usable for
  // the next shape.
  Desc d = m;
  return d.Len(SPADES, x.s0, x.s1).Len(HEARTS, x.h0, x.h1).Len(DIAMONDS, x.d0, x.d1).Len(CLUBS, x.c0, x.c1);
}

// The first row that fits the auction, or none.
const ShapeRow* RowFor(const ConvrespContext& c, const std::vector<ShapeRow>& rows) {
  const auto fits = [](TCall want, TCall have) { return want == ANY || want == have; };
  // Rows are tried from the top and the first fit wins, so a row with ANY in it has to stand below
  // the narrower rows it would cover. In kNotrumpShapes the last row is ANY throughout and fits
  // each auction that gets that far.
  for (const ShapeRow& row : rows)
    if (fits(row.opening, c.m_call10) && fits(row.response, c.m_call8) && fits(row.rebid, c.m_call6)) return &row;
  return nullptr;
}

void AddShapes(Record& r, const Desc& m, const ShapeRow* row) {
  if (row)
    for (const Shape& x : row->shapes) r.Add(WithShape(m, x));
}

// Keeps the tighter of two limits. After a 1H rebid has set at most three spades, AtMost with 4
// leaves the 3 in place.
Desc& AtMost(Desc& d, int s, int n) { return d.LenMax(s, std::min(d.m.m_Length[s].max, n)); }

// The opening minor and partner's major (the rebid suit replaces the opening major).
struct Suits {
  int n = NO_SUIT, p = NO_SUIT;
};

Suits SuitsOf(const ConvrespContext& c) {
  // After 1C, 1D, 1H this gives n as clubs and p as hearts. After 1H, 1S, 1NT the minor stays
  // NO_SUIT and p is hearts, since a notrump rebid replaces nothing. Callers must test both for
  // NO_SUIT before using them as an index.
  Suits x;
  if (IsBid(c.m_call10)) {
    const int o = StrainOf(c.m_call10);
    if (o == CLUBS || o == DIAMONDS) x.n = o;
    if (o == HEARTS || o == SPADES) x.p = o;
  }
  if (IsBid(c.m_call6) && StrainOf(c.m_call6) != NOTRUMP) x.p = StrainOf(c.m_call6);
  return x;
}

constexpr TCall k1C = B(1, CLUBS), k1D = B(1, DIAMONDS), k1H = B(1, HEARTS), k1S = B(1, SPADES), k1NT = B(1, NOTRUMP);

// The four-five minor shapes of a minor-suit call, by the auction; the last row's minors follow
// the call (m five cards, the other minor four).
std::vector<ShapeRow> MinorShapeRows(int m, bool afterTwoHearts) {
  const int other = m == CLUBS ? DIAMONDS : CLUBS;
  Shape heartsOpening{0, 0, 4, 4, 0, 0, 0, 0};
  (m == DIAMONDS ? heartsOpening.d0 : heartsOpening.c0) = 5;
  (m == DIAMONDS ? heartsOpening.d1 : heartsOpening.c1) = 5;
  (other == DIAMONDS ? heartsOpening.d0 : heartsOpening.c0) = 4;
  (other == DIAMONDS ? heartsOpening.d1 : heartsOpening.c1) = 4;
  std::vector<Shape> diamondsSpades = {{0, 0, 4, 4, 5, 5, 4, 4}};
  // The 3-1-5-4 shape is left out when the caller says that partner answered 2H.
  if (!afterTwoHearts) diamondsSpades.push_back({3, 3, 1, 1, 5, 5, 4, 4});
  return {
      {ANY, k1D, k1S, diamondsSpades},
      {k1C, k1H, k1S, {{0, 0, 4, 4, 5, 5, 4, 4}}},
      {k1C, k1H, k1NT, {{0, 0, 4, 4, 5, 5, 4, 4}}},
      {k1C, k1S, k1NT, {{4, 4, 0, 0, 5, 5, 4, 4}}},
      {k1D, ANY, k1S, {{0, 0, 4, 4, 4, 4, 5, 5}}},
      {k1D, k1H, k1NT, {{0, 0, 4, 4, 4, 4, 5, 5}}},
      {k1D, k1S, k1NT, {{4, 4, 0, 0, 4, 4, 5, 5}}},
      {k1H, ANY, ANY, {heartsOpening}},
  };
}

// The shapes of a natural notrump rebid with the stoppers: a singleton in partner's suit.
const std::vector<ShapeRow> kNotrumpShapes = {
    {ANY, k1D, k1S, {{1, 1, 3, 4, 4, 5, 3, 4}}},
    {ANY, k1D, k1NT, {{1, 1, 3, 4, 4, 5, 3, 4}, {3, 4, 1, 1, 4, 5, 3, 4}}},
    {k1C, k1H, k1S, {{1, 1, 4, 4, 4, 5, 3, 4}}},
    {k1C, k1H, k1NT, {{1, 1, 4, 4, 4, 5, 3, 4}}},
    {k1C, k1S, k1NT, {{4, 4, 1, 1, 4, 5, 3, 4}}},
    {k1D, ANY, k1S, {{1, 1, 4, 4, 3, 4, 4, 5}}},
    {k1D, k1H, k1NT, {{1, 1, 4, 4, 3, 4, 4, 5}}},
    {k1D, k1S, k1NT, {{4, 4, 1, 1, 3, 4, 4, 5}}},
    {ANY, ANY, ANY, {{4, 4, 1, 1, 3, 5, 3, 5}}},
};

const Shape kHeartsAndFiveDiamonds[] = {{0, 0, 4, 4, 5, 5, 4, 4}, {4, 4, 0, 0, 5, 5, 4, 4}};

bool IsMinorThree(TCall call) { return call == B(3, CLUBS) || call == B(3, DIAMONDS); }

}  // namespace

CEngineCallInfo RebidAfterXyzRelay(const ConvrespContext& c, TCall call) {
  const Suits x = SuitsOf(c);
  Desc m;
  if (call == PASS) {
    // Passing ends the auction in diamonds with at most 10 points. Five diamonds are enough if
    // partner opened them, otherwise six.
    m.TpMax(10).LenMin(DIAMONDS, x.n == DIAMONDS ? 5 : 6);
    const std::vector<ShapeRow> rows = {
        {ANY, k1D, k1S, {{0, 0, 4, 5, 5, 5, 3, 4}}},
        {ANY, k1D, k1NT, {{0, 0, 4, 4, 5, 5, 4, 4}, {4, 4, 0, 0, 5, 5, 4, 4}}},
        {k1C, k1H, k1S, {{0, 0, 4, 5, 5, 5, 3, 4}}},
        {k1C, k1H, k1NT, {{0, 0, 4, 5, 5, 5, 3, 4}}},
        {k1C, k1S, k1NT, {{4, 5, 0, 0, 5, 5, 3, 4}}},
        {k1D, ANY, k1S, {}},
        {k1D, k1H, k1NT, {}},
        {k1D, k1S, k1NT, {}},
        {k1H, ANY, ANY, {{5, 5, 2, 2, 5, 5, 1, 1}, {4, 5, 0, 0, 5, 5, 3, 4}}},
    };
    // Opposite a diamond opening the pass shows exactly the one shape that can pass.
    const Shape replace[] = {{0, 0, 4, 5, 4, 4, 4, 5}, {0, 0, 4, 5, 4, 4, 4, 5}, {4, 5, 0, 0, 4, 4, 4, 5}};
    // The 1D rows are the sixth to eighth of the table, and their offset from rows[5] picks the
    // entry in replace: 1D, 1S, 1NT is rows[7] and so gives replace[2]. A row put in above them or
    // a change in their order must be matched in both places.
    const ShapeRow* row = RowFor(c, rows);
    if (row && row->opening == k1D) return Record(call).Add(WithShape(m, replace[row - &rows[5]]));
    Record r(call);
    r.Add(m);
    AddShapes(r, m, row);
    return r;
  }
  m.TpMin(11);
  const int p = x.p;
  // The bid promises enough cards for eight together with partner's minimum, and bidding something
  // else denies them. If partner has shown four, 2 of the suit shows four and the other calls at
  // most three.
  if (p != NO_SUIT && call == B(2, p)) return Record(call).Add(m.LenMin(p, 8 - c.m_partnerLengths[p].min));
  if (p != NO_SUIT) m.LenMax(p, 7 - c.m_partnerLengths[p].min);
  if (c.m_call6 == k1H && call == B(2, SPADES)) return Record(call).Add(m.LenMin(SPADES, 4));
  if (c.m_call6 == k1H) m.LenMax(SPADES, 3);
  if (call == B(2, SPADES)) return Record(call).Add(m.LenMin(SPADES, 5));
  AtMost(m, SPADES, 4);
  const bool twoHearts = c.m_call2 == B(2, HEARTS);
  // Once partner has answered 2H, hearts can be bid again only at the three level, where five
  // cards are enough. Otherwise 2H needs six if hearts was my response and five if not.
  const TCall heartBid = twoHearts ? B(3, HEARTS) : B(2, HEARTS);
  const int heartsShown = twoHearts ? 5 : c.m_call8 == k1H ? 6 : 5;
  if (call == heartBid) return Record(call).Add(m.LenMin(HEARTS, heartsShown));
  AtMost(m, HEARTS, heartsShown - 1);
  const bool heartsOverTwoDiamonds = c.m_call8 == k1H && c.m_call2 == B(2, DIAMONDS);
  if (call == B(2, NOTRUMP)) {
    m.LenMin(CLUBS, 2).LenMin(DIAMONDS, 2).Len(HEARTS, 2, 4).Len(SPADES, 2, 4).HcpMin(11);
    Record r(call);
    r.Add(m);
    if (heartsOverTwoDiamonds) {
      // Five hearts lie outside the limit of four set for 2NT, so they go in as separate
      // alternatives, and the second of them also caps the minors.
      Desc five = m;
      five.LenIs(HEARTS, 5);
      r.Add(five);
      five.LenMax(DIAMONDS, 5).LenMax(CLUBS, 5);
      if (x.n != NO_SUIT) five.LenMax(x.n, 3);
      r.Add(five);
    }
    std::vector<ShapeRow> rows = kNotrumpShapes;
    // The table is shared and constant, so a copy is changed. The new row has to go in front,
    // because the last row fits each auction and would hide anything placed after it.
    rows.insert(rows.begin(), {ANY, ANY, k1H, {{3, 3, 1, 1, 5, 5, 4, 4}}});
    AddShapes(r, m, RowFor(c, rows));
    return r;
  }
  if (IsMinorThree(call) && StrainOf(call) == x.n) {
    Record r(call);
    r.Add(m.LenMin(x.n, 5));
    if (heartsOverTwoDiamonds) r.Add(Desc(m).LenIs(HEARTS, 5).LenMin(x.n, 4));
    if (c.m_call8 == k1D && c.m_call6 == k1NT)
      for (const Shape& s : kHeartsAndFiveDiamonds) r.Add(WithShape(m, s));
    return r;
  }
  if (IsMinorThree(call)) {
    const int minor = StrainOf(call);
    Record r(call);
    // The minor that partner opened returned above, so this is a new suit and needs six cards
    // rather than five.
    r.Add(m.LenMin(minor, 6));
    std::vector<ShapeRow> rows = MinorShapeRows(minor, false);
    rows.insert(rows.begin(), {ANY, ANY, k1H, {{1, 1, 3, 3, 5, 5, 4, 4}}});
    AddShapes(r, m, RowFor(c, rows));
    return r;
  }
  return Record(call).Add(m);
}

// Unlike the relay, this sets no point range. It works by the same elimination, but also uses
// partner's maximum lengths, and takes the level of each bid from c.Cheap.
CEngineCallInfo RebidAfterXyzGameForce(const ConvrespContext& c, TCall call) {
  const Suits x = SuitsOf(c);
  const int p = x.p;
  const int uS = c.m_partnerLengths[SPADES].max, uH = c.m_partnerLengths[HEARTS].max;
  Desc m;
  if (p != NO_SUIT && call == c.Cheap(p)) return Record(call).Add(m.LenMin(p, 8 - c.m_partnerLengths[p].min));
  if (p != NO_SUIT) m.LenMax(p, 7 - c.m_partnerLengths[p].min);
  if (c.m_call6 == k1H && call == c.Cheap(SPADES)) {
    m.LenMin(SPADES, 4);
    if (uS < 4) m.LenMin(SPADES, 8 - uS);
    return Record(call).Add(m);
  }
  if (c.m_call6 == k1H) m.LenMax(SPADES, uS < 4 ? 7 - uS : 3);
  if (call == c.Cheap(SPADES)) {
    m.LenMin(SPADES, 5);
    // The same sum for a five-card suit: a partner with at most two spades raises the minimum to
    // six, and not bidding them then leaves me up to five.
    if (uS < 3) m.LenMin(SPADES, 8 - uS);
    return Record(call).Add(m);
  }
  if (p != SPADES && c.m_call6 != k1H) m.LenMax(SPADES, uS < 3 ? 7 - uS : 4);
  if (call == c.Cheap(HEARTS)) {
    m.LenMin(HEARTS, 5);
    if (uH < 3) m.LenMin(HEARTS, 8 - uH);
    return Record(call).Add(m);
  }
  if (p != HEARTS) m.LenMax(HEARTS, uH < 3 ? 7 - uH : 4);
  if (x.n != NO_SUIT && call == c.Cheap(x.n)) {
    Record r(call);
    r.Add(m.LenMin(x.n, 5));
    if (c.m_call8 == k1D && c.m_call6 == k1NT)
      for (const Shape& s : kHeartsAndFiveDiamonds) r.Add(WithShape(m, s));
    return r;
  }
  if (x.n != NO_SUIT) m.LenMax(x.n, 4);
  if (IsMinorThree(call)) {
    const int minor = StrainOf(call);
    Record r(call);
    r.Add(m.LenMin(minor, 6));
    std::vector<ShapeRow> rows = MinorShapeRows(minor, c.m_call2 == B(2, HEARTS));
    // After a 1H rebid the extra shape exists only over 2NT. Otherwise the empty row in front ends
    // the search, so no shape is added.
    if (c.m_call2 == B(2, NOTRUMP)) rows.insert(rows.begin(), {ANY, ANY, k1H, {{1, 1, 3, 3, 5, 5, 4, 4}}});
    else rows.insert(rows.begin(), {ANY, ANY, k1H, {}});
    AddShapes(r, m, RowFor(c, rows));
    return r;
  }
  if (x.n != DIAMONDS) m.LenMax(DIAMONDS, 5);
  if (x.n != CLUBS) m.LenMax(CLUBS, 5);
  if (call == c.Cheap(NOTRUMP)) {
    // Both copies must be taken before the next statement, which puts a floor of two cards in each
    // suit on m. The five-card alternatives are not meant to carry it in the code as it stands.
    const Desc h5 = Desc(m).LenIs(HEARTS, 5), s5 = Desc(m).LenIs(SPADES, 5);
    m.LenMin(CLUBS, 2).LenMin(DIAMONDS, 2).LenMin(HEARTS, 2).LenMin(SPADES, 2);
    Record r(call);
    r.Add(m);
    // The comparison relies on higher bids having higher values, and IsBid keeps other calls out
    // of it. Five hearts are added over 2S or higher, five spades just over 2NT.
    if (p != HEARTS && IsBid(c.m_call2) && c.m_call2 >= B(2, SPADES)) r.Add(h5);
    if (p != SPADES && c.m_call2 == B(2, NOTRUMP)) r.Add(s5);
    if (c.m_call6 == k1H) {
      if (c.m_call2 == B(2, NOTRUMP)) r.Add(WithShape(m, {4, 5, 0, 3, 4, 5, 0, 4}));
      if (c.m_call2 == B(2, HEARTS)) r.Add(WithShape(m, {4, 4, 0, 3, 4, 5, 1, 4}));
      r.Add(WithShape(m, {3, 3, 1, 1, 5, 5, 4, 4}));
      if (c.m_call2 <= B(2, SPADES)) r.Add(WithShape(m, {1, 1, 3, 3, 5, 5, 4, 4}));
      // Returns before the shared table, whose last row would fit this auction too and add its 4-1
      // shape.
      return r;
    }
    std::vector<ShapeRow> rows = kNotrumpShapes;
    // Depends on rows[0] being the row for a 1D response and a 1S rebid, so nothing may be put in
    // front of it. The extra shape goes into the copy and leaves the shared table as it is.
    if (c.m_call2 == B(2, HEARTS)) rows[0].shapes.push_back({3, 3, 1, 1, 5, 5, 4, 4});
    AddShapes(r, m, RowFor(c, rows));
    return r;
  }
  return Record(call).Add(m);
}

}  // namespace convresp
