/*
 * Runs bidding charts against an auction built from text and reports the call, the path, the
 * visited nodes and whether the engine's reading of that call fits the hand that made it. A bench
 * holds one auction: Auction and Given append calls with their meanings, while Run and Choose bid
 * for the seat on turn without appending the result. Both end in Finish, which interprets the call
 * and compares it with facts taken from the hand. The recorder and the fixed judging replace
 * engine settings for as long as they live. BidAtTable takes another route and bids a whole deal
 * through a table supervisor.
 */
#include "testkit/ChartBench.h"

#include <sstream>
#include <stdexcept>
#include <tuple>

#include "bidding/BiddingSituation.h"
#include "bidding/ChartRun.h"
#include "bidding/ComputeChart.h"
#include "bidding/EngineFailureLog.h"
#include "bidding/PlayOutScoring.h"
#include "core/EngineClock.h"
#include "testkit/TableTestSupport.h"
#include "bidding/InterpChart.h"
#include "flowcharts/install/InstallBiddingEngine.h"

namespace chart_bench {

// Gives the same text form that ParseHand reads. Bit 12 is the ace, so the rank index is 12 - bit:
// bits 12 and 10 give "AQ". Clubs are suit 0 and come last, which is why no dot follows them.
std::string HandText(const sHand& h) {
  static const char* kRanks = "AKQJT98765432";
  std::string text;
  for (int s = SPADES; s >= CLUBS; --s) {
    std::string suit;
    for (int bit = 12; bit >= 0; --bit)
      if (h.m_holdings[s] & (1 << bit)) suit += kRanks[12 - bit];
    text += (suit.empty() ? std::string("-") : suit) + (s ? "." : "");
  }
  return text;
}

std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

TCall CallOf(const std::string& text) { return bidding_test::ParseCall(text); }

// A value outside 1C..7NT that is not a pass, double or redouble comes out as "?" and its number,
// so a bad call shows up in a failed comparison instead of throwing.
std::string CallText(TCall call) {
  if (call == PASS) return "P";
  if (call == DOUBLE) return "X";
  if (call == REDOUBLE) return "XX";
  if (call < BID(1, CLUBS) || call > BID(7, NOTRUMP)) return "?" + std::to_string(call);
  static const char* kStrains[] = {"C", "D", "H", "S", "NT"};
  return std::to_string(BID_LEVEL(call)) + kStrains[BID_STRAIN(call)];
}

// The key must be built as CRunRecorder::mVisited builds its entries, chart id, slash, node name;
// the comparison is exact.
bool sChartReport::mReached(std::string_view chart, std::string_view node) const {
  const std::string key = std::string(chart) + "/" + std::string(node);
  for (const std::string& v : visited)
    if (v == key) return true;
  return false;
}

namespace {

const char* kSuitNames[] = {"clubs", "diamonds", "hearts", "spades"};

std::string RangeText(const sRange& r) { return std::to_string(r.min) + "-" + std::to_string(r.max); }

// The first reason the description does not hold the hand, or empty.
std::string Outside(const CMeaning& m, const sHandFacts& h) {
  // Yields an empty string when the value is in range, otherwise a reason such as "HCP 9 not in
  // 12-14".
  auto check = [](const char* what, int value, const sRange& r) -> std::string {
    if (r.mContains(value)) return "";
    return std::string(what) + " " + std::to_string(value) + " not in " + RangeText(r);
  };
  // The checks run from the whole hand down to the single suits and stop at the first failure, so
  // a hand that misses on several counts reports only the earliest.
  std::string why;
  if (!(why = check("HCP", h.hcp, m.m_HCP)).empty()) return why;
  if (!(why = check("TP", h.tp, m.m_TP)).empty()) return why;
  if (!(why = check("PTx2", h.ptX2, m.m_PTx2)).empty()) return why;
  if (!(why = check("aces", h.aces, m.m_Aces)).empty()) return why;
  if (!(why = check("kings", h.kings, m.m_Kings)).empty()) return why;
  for (int s = CLUBS; s <= SPADES; ++s) {
    const std::string suit = kSuitNames[s];
    if (!(why = check(("length of " + suit).c_str(), h.len[s], m.m_Length[s])).empty()) return why;
    if (!(why = check(("HCP in " + suit).c_str(), h.suitHcp[s], m.m_SuitHCP[s])).empty()) return why;
    if (!(why = check(("honours in " + suit).c_str(), h.honours[s], m.m_Honours[s])).empty()) return why;
    if (!(why = check(("stopper in " + suit).c_str(), h.stoppers[s], m.m_Stoppers[s])).empty()) return why;
  }
  return "";
}

// The first point range of the description that leaves the hand out, or empty.
std::string OutsideRange(const CMeaning& m, const sHandFacts& h) {
  for (const auto& [what, value, range] : {std::tuple<const char*, int, sRange>{"HCP", h.hcp, m.m_HCP},
                                           std::tuple<const char*, int, sRange>{"TP", h.tp, m.m_TP}})
    if (!range.mContains(value)) return std::string(what) + " " + std::to_string(value) + " not in " + RangeText(range);
  return "";
}

}  // namespace

// A looser test than Misfit: one alternative whose HCP and TP ranges both hold the hand is enough,
// and suits and denied descriptions are ignored. A record without alternatives also gives an empty
// result.
std::string RangeMisfit(const CEngineCallInfo& record, const sHandFacts& hand) {
  std::string first;
  for (const CMeaning& m : record.mAlternatives()) {
    const std::string why = OutsideRange(m, hand);
    if (why.empty()) return "";
    if (first.empty()) first = why;
  }
  return first;
}

// Empty means the record fits: the hand lies in at least one alternative, if there are any, and in
// none of the descriptions of the second list. Finding a fitting alternative does not end the
// check, because the second list can still rule the hand out.
std::string Misfit(const CEngineCallInfo& record, const sHandFacts& hand) {
  const std::vector<CMeaning>& alternatives = record.mAlternatives();
  if (!alternatives.empty()) {
    std::string first;
    bool any = false;
    for (const CMeaning& m : alternatives) {
      const std::string why = Outside(m, hand);
      if (why.empty()) {
        any = true;
        break;
      }
      if (first.empty()) first = why;
    }
    // With a single alternative its own reason is exact; with several, the first one's reason is
    // only a sample, so the text says so.
    if (!any) return alternatives.size() == 1 ? first : "no alternative holds it (first: " + first + ")";
  }
  const std::vector<CMeaning>& excluded = record.mSecondList();
  for (std::size_t i = 0; i < excluded.size(); ++i)
    if (Outside(excluded[i], hand).empty()) return "excluded description " + std::to_string(i) + " holds it";
  return "";
}

// The observer in place before is kept so the destructor can put it back. While the recorder
// lives, node visits and trace text go to it, so its scope decides what a report contains.
CRunRecorder::CRunRecorder() : m_previous(GetChartNodeObserver()), m_trace(new std::ostringstream) {
  SetChartNodeObserver(this);
  SetChartTraceStream(m_trace);
}

// The stream is detached before it is deleted, so the engine is not left holding a pointer to a
// dead stream.
CRunRecorder::~CRunRecorder() {
  SetChartTraceStream(nullptr);
  SetChartNodeObserver(m_previous);
  delete m_trace;
}

void CRunRecorder::mVisited(std::string_view chartId, std::string_view node, ChartNodeKind) {
  m_visited.push_back(std::string(chartId) + "/" + std::string(node));
}

std::string CRunRecorder::mTrace() const { return m_trace->str(); }

// Builds the trace that a path should produce from the chart's shape alone, without running it.
// Each decision uses one letter, 'y' for the yes branch and any other letter for no, so "yn"
// passes two decisions and should end on a leaf. A path that is too short or too long gets a
// closing note, which makes the mismatch visible.
std::string TraceOfPath(std::string_view chartId, const std::vector<ChartNodeShape>& shapes, const std::string& path) {
  auto find = [&](std::string_view name) -> const ChartNodeShape* {
    for (const ChartNodeShape& n : shapes)
      if (n.name == name) return &n;
    return nullptr;
  };
  std::string trace = "flowchart " + std::string(chartId) + "\n";
  const ChartNodeShape* at = find("RootNode");
  std::size_t i = 0;
  while (at) {
    trace += std::string(at->name) + "\n";
    if (at->kind != ChartNodeKind::kDecision) break;
    if (i == path.size()) return trace + "(path ends at a decision)\n";
    // A branch name that is not among the shapes gives null and ends the walk.
    at = find(path[i++] == 'y' ? at->yes : at->no);
  }
  if (i != path.size()) trace += "(path goes on after the leaf)\n";
  return trace;
}

// Every node that is not a decision counts as a leaf. One report reaching it is enough, so the
// reports of many hands can be pooled to measure the coverage of a chart.
std::vector<std::string> UnreachedLeaves(std::string_view chartId, const std::vector<ChartNodeShape>& shapes,
                                         const std::vector<sChartReport>& reports) {
  std::vector<std::string> left;
  for (const ChartNodeShape& n : shapes) {
    if (n.kind == ChartNodeKind::kDecision) continue;
    bool seen = false;
    for (const sChartReport& r : reports)
      if (r.mReached(chartId, n.name)) {
        seen = true;
        break;
      }
    if (!seen) left.push_back(std::string(chartId) + "/" + std::string(n.name));
  }
  return left;
}

namespace {
std::string Joined(const std::vector<std::string>& parts) {
  std::string out;
  for (const std::string& p : parts) out += (out.empty() ? "" : " ") + p;
  return out;
}
}  // namespace

// A clock that stands at 0 and a play-out that answers 9 for every request take timing and
// sampling out of the judging, so results can be repeated. The destructor clears both hooks and
// does not restore earlier ones, so two of these objects should not overlap.
CFixedJudging::CFixedJudging() {
  SetEngineClockForTesting([] { return 0; });
  SetPlayOutHookForTesting([](CBiddingSituation&, const sPlayOutRequest&) { return 9; });
}

CFixedJudging::~CFixedJudging() {
  SetPlayOutHookForTesting(nullptr);
  SetEngineClockForTesting(nullptr);
}

// Reads the last snapshot published to the bench's exchange. If nobody has published, the seat is
// 4 and the list is empty.
std::vector<std::string> LatestCandidates(CChartBench& bench, int* seat) {
  const sCallThinking thinking = bench.Table().m_exchange.mReadLatestCallThinking();
  if (seat) *seat = thinking.m_Seat;
  std::vector<std::string> calls;
  for (int i = 0; i < thinking.m_Count; ++i) calls.push_back(CallText(thinking.m_Calls[i]));
  return calls;
}

std::string sTableAuction::mCalls() const { return Joined(calls); }
std::string sTableAuction::mCharts() const { return Joined(charts); }

sTableAuction BidAtTable(const char* const hands[4], int system, const std::vector<std::pair<int, int>>& conventions,
                         int biddingLevel) {
  InstallBiddingEngine();
  tabletest::TableArgs a;
  a.humans = tabletest::allSeats(false);
  for (int p = 0; p < 2; ++p) {
    a.profiles[p].m_biddingConventions.m_aSlotValues[ConvSlot::BIDDING_SYSTEM] = system;
    // Applied after the system, so a pair naming the BIDDING_SYSTEM slot overrides the system
    // argument.
    for (const auto& [slot, value] : conventions) a.profiles[p].m_biddingConventions.m_aSlotValues[slot] = value;
    a.profiles[p].m_levels.m_biddingLevel = biddingLevel;
  }
  // Failures are collected outside the table, so the list is emptied first; otherwise those of an
  // earlier auction would be reported for this one.
  ClearEngineFailures();
  CTableSupervisor t = tabletest::makeTable(a);
  tabletest::Driver d{t};
  d.dealHands(bidding_test::DealOf(hands[0], hands[1], hands[2], hands[3]), NORTH);
  // The limit of 60 steps keeps an auction that never finishes from hanging the test; the result
  // then has ended set to false.
  for (int i = 0; i < 60 && t.m_AuctionInProgress; ++i) d.command(CV_STEP_FORWARD);
  sTableAuction r;
  r.ended = !t.m_AuctionInProgress;
  for (int i = 0; i < t.m_CallCount; ++i) {
    r.calls.push_back(CallText(t.m_Calls[i]));
    const std::string& chart = t.m_CallChartNames[i];
    r.charts.push_back(chart.empty() ? "-" : chart);
  }
  r.contract = t.m_ContractCall == 0 ? "-" : CallText(t.m_ContractCall) + " " + "NESW"[t.m_Declarer % 4];
  // A missing chart is an expected gap and is left out; only other failures are reported.
  for (const sEngineFailure& f : EngineFailures())
    if (!f.m_NoChart) r.unexpectedFailures.push_back(f.m_Where + " " + f.m_What);
  return r;
}

CChartBench::CChartBench(int dealer) : m_table(dealer) { InstallBiddingEngine(); }

CChartBench& CChartBench::System(int system) { return Convention(ConvSlot::BIDDING_SYSTEM, system); }

CChartBench& CChartBench::Convention(int slot, int value) {
  for (int p = 0; p < 2; ++p) Convention(p, slot, value);
  return *this;
}

CChartBench& CChartBench::Convention(int partnership, int slot, int value) {
  m_table.Card(partnership).m_aSlotValues[slot] = value;
  return *this;
}

CChartBench& CChartBench::Vulnerable(bool northSouth, bool eastWest) {
  m_table.m_vulnerability[NORTH_SOUTH] = northSouth;
  m_table.m_vulnerability[EAST_WEST] = eastWest;
  return *this;
}

// Each call is interpreted before it is appended, so its meaning is judged against the calls that
// came before it. Unreadable call text throws from CallOf, outside the try, and the calls already
// appended stay.
CChartBench& CChartBench::Auction(const std::string& calls) {
  std::istringstream in(calls);
  std::string text;
  while (in >> text) {
    const TCall call = CallOf(text);
    CEngineCallInfo info;
    try {
      info = Interpret(call);
    } catch (const std::exception& e) {
      // As at the table: the call then means nothing.
      RecordEngineFailure("interpretation", e.what());
      info = CEngineCallInfo();
    }
    Interpreted(call, info);
  }
  return *this;
}

// Appends a call with a ready-made meaning, so a test can set up an auction without depending on
// the interpretation charts.
CChartBench& CChartBench::Given(TCall call, const CEngineCallInfo& interpretation) {
  Interpreted(call, interpretation);
  return *this;
}

void CChartBench::Interpreted(TCall call, const CEngineCallInfo& info) {
  // Seat and index are read before Add, which raises the count. With dealer 0 and two calls made,
  // the caller is seat 2 and the record goes to index 2; read afterwards, both would belong to the
  // next player.
  const int seat = m_table.SeatOnTurn();
  const int n = m_table.m_count;
  m_table.Add(call);
  CEngineCallInfo entry = info;
  entry.m_Call = call;
  // Add has stored a blank record and meaning at this index; they are replaced here.
  m_table.m_infos[n] = entry;
  m_table.m_meanings[n] = entry.mGetEnvelope();
  // The order matters: the list narrows what the seat's earlier calls left open, the point ranges
  // are then tied, and only then is the envelope taken as the shown hand.
  m_table.m_alternatives[seat].mRefineByList(entry);
  m_table.m_alternatives[seat].mTiePointRanges();
  m_table.m_shown[seat] = m_table.m_alternatives[seat].mGetEnvelope();
}

CEngineCallInfo CChartBench::Interpret(TCall call) {
  auto situation = m_table.Unprepared("AKQJ.AKQ.AKQ.AKQ");  // the caller's hand plays no part
  CEngineCallInfo result;
  // The bench's own codes are passed here, whereas InterpretWith, Run, Choose and Applies work on
  // copies.
  situation->mInterpretCall(call, &m_codes, result);
  return result;
}

// Forces one chart to interpret the call. The situation is built bare, so the relative seats and
// the auction analysis are prepared here; the hand is not evaluated.
CEngineCallInfo CChartBench::InterpretWith(const std::string& chartId, TCall call) {
  auto situation = m_table.Unprepared("AKQJ.AKQ.AKQ.AKQ");
  situation->mSetRelativeSeats();
  situation->mAnalyseAuction();
  std::vector<int> codes = m_codes;
  return InterpretWithChartId(chartId, *situation, call, &codes);
}

sHandFacts CChartBench::Facts(const std::string& hand) {
  // Situation stores the hand in the bench, and so does Interpret with its dummy hand. The facts
  // are therefore taken from the text again, not from whatever hand the bench holds.
  auto s = m_table.Situation(hand);
  sHandFacts f;
  f.hcp = s->mGetHcp();
  f.tp = s->mGetTotalPoints();
  f.ptX2 = s->mGetPtX2();
  for (int suit = CLUBS; suit <= SPADES; ++suit) {
    f.len[suit] = s->mGetMyLengths()[suit];
    f.suitHcp[suit] = s->mGetSuitHcps()[suit];
    f.honours[suit] = s->mGetHonourCounts()[suit];
    f.stoppers[suit] = s->mGetStopperCodes()[suit];
    if (s->mGetMyHoldings()[suit] & ACE) ++f.aces;
    if (s->mGetMyHoldings()[suit] & KING) ++f.kings;
  }
  return f;
}

// The call has not been appended, so it is interpreted in the same position in which it was
// chosen. A failure becomes text in the report, and both misfit fields are filled so that it
// cannot pass for a fit.
void CChartBench::Finish(sChartReport& r, const std::string& hand) {
  try {
    r.interpretation = Interpret(r.call);
    const sHandFacts facts = Facts(hand);
    r.misfit = Misfit(r.interpretation, facts);
    r.rangeMisfit = RangeMisfit(r.interpretation, facts);
  } catch (const std::exception& e) {
    r.interpretFailure = e.what();
    r.misfit = "not interpreted: " + r.interpretFailure;
    r.rangeMisfit = r.misfit;
  }
}

sChartReport CChartBench::Run(const std::string& chartId, const std::string& hand, bool evenIfNotApplying) {
  CComputeChart* chart = CComputeChart::mFind(chartId);
  if (!chart) throw std::out_of_range(NoChartText("CComputeChart::mRunChart()", chartId));
  sChartReport r;
  r.chartId = chartId;
  const int me = PartnershipOf(m_table.SeatOnTurn());
  const bool traced = m_table.Profile(me).m_trace;
  // Tracing is switched on for the bidding side before the situation is built, and the former
  // setting is put back after the run.
  m_table.Profile(me).m_trace = true;
  auto situation = m_table.Situation(hand);
  std::vector<int> codes = m_codes;
  // Asked before the recorder exists, so nodes visited by this test do not appear in the report.
  r.applies = chart->mApplies(*situation, &codes);
  if (r.applies || evenIfNotApplying) {
    CRunRecorder recorder;
    bool record = true;
    try {
      r.call = chart->mCompute(*situation, &codes, &record, r.path);
    } catch (const std::out_of_range& e) {
      if (!IsNoChartText(e.what())) {
        m_table.Profile(me).m_trace = traced;
        throw;
      }
      const std::string what = e.what();
      // The last word of the message is the id of the chart that could not be found. A text
      // without a space is kept whole, since npos + 1 is 0.
      r.pending = what.substr(what.rfind(' ') + 1);
      r.call = PASS;
    } catch (...) {
      m_table.Profile(me).m_trace = traced;
      throw;
    }
    r.trace = recorder.mTrace();
    r.visited = recorder.m_visited;
  }
  m_table.Profile(me).m_trace = traced;
  r.codes = codes;
  // After a pending chart the PASS is only a placeholder, so it is not interpreted.
  if ((r.applies || evenIfNotApplying) && r.pending.empty()) Finish(r, hand);
  return r;
}

// Lets the engine pick the chart and stores its id in the report. Unlike Run, a chart that cannot
// be found is not turned into a pending entry; the exception reaches the caller.
sChartReport CChartBench::Choose(const std::string& hand) {
  sChartReport r;
  r.applies = true;
  const int me = PartnershipOf(m_table.SeatOnTurn());
  const bool traced = m_table.Profile(me).m_trace;
  m_table.Profile(me).m_trace = true;
  auto situation = m_table.Situation(hand);
  std::vector<int> codes = m_codes;
  {
    // The recorder's block closes before Finish, which keeps the interpretation out of the trace
    // and the visited nodes.
    CRunRecorder recorder;
    bool record = true;
    try {
      r.call = CComputeChart::mChooseAndCompute(*situation, &codes, &record, r.chartId, r.path);
    } catch (...) {
      m_table.Profile(me).m_trace = traced;
      throw;
    }
    r.trace = recorder.mTrace();
    r.visited = recorder.m_visited;
  }
  m_table.Profile(me).m_trace = traced;
  r.codes = codes;
  Finish(r, hand);
  return r;
}

bool CChartBench::Applies(const std::string& chartId, const std::string& hand) {
  CComputeChart* chart = CComputeChart::mFind(chartId);
  if (!chart) throw std::out_of_range(NoChartText("CComputeChart::mRunChart()", chartId));
  auto situation = m_table.Situation(hand);
  std::vector<int> codes = m_codes;
  return chart->mApplies(*situation, &codes);
}

namespace {

// A range equal to the full one says nothing about the hand and is left out.
void Range(std::ostringstream& out, const char* name, const sRange& r, const sRange& full) {
  if (r == full) return;
  out << " " << name << r.min << "-" << r.max;
}

}  // namespace

// Lists only what the meaning restricts: HCP 15-17 with 4-13 shown hearts reads "hcp15-17 H4-13
// shows H". The pt figures are the doubled values as stored.
std::string DescribedMeaning(const CMeaning& m) {
  static const char* kSuits = "CDHS";
  static const char* kStrains[] = {"C", "D", "H", "S", "NT"};
  std::ostringstream out;
  Range(out, "tp", m.m_TP, sRange(0, 37));
  Range(out, "hcp", m.m_HCP, sRange(0, 37));
  Range(out, "pt", m.m_PTx2, sRange(0, 26));
  for (int s = 0; s < 4; ++s) {
    const std::string suit(1, kSuits[s]);
    Range(out, suit.c_str(), m.m_Length[s], sRange(0, 13));
    Range(out, (suit + "hcp").c_str(), m.m_SuitHCP[s], sRange(0, 10));
    Range(out, (suit + "hon").c_str(), m.m_Honours[s], sRange(0, 5));
    Range(out, (suit + "stop").c_str(), m.m_Stoppers[s], sRange(0, 3));
    // Control marks: "+" shown, "-" denied.
    if (m.m_FRC[s]) out << " " << suit << "frc" << (m.m_FRC[s] > 0 ? "+" : "-");
    if (m.m_SRC[s]) out << " " << suit << "src" << (m.m_SRC[s] > 0 ? "+" : "-");
  }
  for (int t = 0; t < 5; ++t)
    if (m.m_Shown[t]) out << " shows " << kStrains[t];
  // Each item starts with a space, so the first character is dropped; no items at all means any
  // hand.
  const std::string text = out.str();
  return text.empty() ? "any" : text.substr(1);
}

// A single bar precedes each alternative, while denied descriptions are only counted, as in "code
// 5 F | hcp15-17 || 2 denied".
std::string Described(const CEngineCallInfo& r) {
  std::ostringstream out;
  out << "code " << r.m_EngineCode;
  if (r.m_Description) out << " desc " << r.m_Description;
  if (r.m_Forcing) out << " F";
  if (r.m_GameForcing) out << " GF";
  if (r.m_Alert) out << " A";
  for (const CMeaning& m : r.mAlternatives()) out << " | " << DescribedMeaning(m);
  if (!r.mSecondList().empty()) out << " || " << r.mSecondList().size() << " denied";
  return out.str();
}

}  // namespace chart_bench
