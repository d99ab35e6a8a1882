// The viewer model's chart table, its construction in the placeholder state and its plain reads.

#include "viewer/FlowchartScreen.h"

#include <stdexcept>

#include "viewer/FlowchartScreenInternal.h"

namespace {

// index order = table order: id, title
const std::vector<sFlowchartTitle> kCharts = {
    {"Opening", "Deciding on an Opening Bid"},
    {"AOpening", "Deciding on an Opening Bid (Acol)"},
    {"LOpening", "Deciding on an Opening Bid (La Majeure 5eme)"},
    {"FOpening", "Deciding on an Opening Bid (Forum D)"},
    {"Overcall", "Bidding or Doubling After an Opening Bid on Your Right"},
    {"RespSuit", "Responding to an Opening Suit Bid"},
    {"RespNT", "Responding to an Opening No Trump Bid"},
    {"Leben", "Lebensohl"},
    {"Jacoby", "Rebids and Continuations After a Jacoby Transfer"},
    {"DblResp", "Responding to a Take-Out Double"},
    {"Unusual", "Responding to, and Rebidding after, a Two-Suited Bid"},
    {"RespOver", "Responding to Your Partner's Overcall"},
    {"Balance", "Balancing After an Opening Bid and Two Passes"},
    {"OpenRbd", "Opener's Rebid"},
    {"Support", "Support Doubles"},
    {"Forc1NT", "Response and Rebid After a Forcing 1NT"},
    {"Reverse", "Response and Rebid After a Reverse"},
    {"Inverted", "Inverted Minor Raise Auctions"},
    {"DblRebid", "Rebidding After a Take-Out Double"},
    {"Reopen", "Responding to a Reopening Double"},
    {"Forced", "Bidding After Partner Has Made a Forcing Bid"},
    {"Constr1", "Bidding When Partner Has Bid (I)"},
    {"Constr2", "Bidding When Partner Has Bid (II)"},
    {"Solo", "Bidding When Partner Has Passed Throughout"},
    {"Slam", "Bidding When a Slam is Likely"},
    {"Convresp", "Responding to, and Rebidding after, Conventions (I)"},
    {"Convres2", "Responding to, and Rebidding after, Conventions (II)"},
    {"Stayman", "Rebidding After a Response to Stayman 2C"},
    {"Cappelle", "Response and Rebid After Cappelletti"},
    {"POpen", "Deciding on an Opening Bid (Precision)"},
    {"PDefense", "Defending against a Precision Opening"},
    {"PResp", "Responding to a Precision 1C Opening Bid"},
    {"PInter", "Responding to a Precision 1C Opening after Interference"},
    {"P2C", "Responding to a Precision 2C Opening Bid"},
    {"P2D", "Responding to a Precision 2D Opening Bid"},
    {"P1C1D", "Continuations in a Precision 1C-1D Auction"},
    {"PPos", "Opener's Rebid after a Precision 1C Positive Response"},
    {"P1C1NT", "Continuations in a Precision 1C-1NT Auction"},
    {"P1C2NT", "Precision 1C-2NT and 1C-3NT Auctions"},
    {"PJumps", "Opener's Rebid after a Precision 1C Jump Response"},
    {"P1DRebid", "Opener's Rebid after a Precision 1D Opening Bid"},
    {"PRes1C1D", "Responder's Rebid after a 1C-1D Precision Auction"},
    {"PTrAsk", "Precision Asking Bids"},
    {"PCuebid", "Cue Bids in a Precision Auction"},
    {"PGF", "Continuations in Game Forcing Precision Auctions"},
};

}  // namespace

// A chart's position in this table is its index everywhere in CFlowchartScreen, so reordering
// entries changes what stored indexes mean.
const std::vector<sFlowchartTitle>& FlowchartTable() { return kCharts; }

// The defaults put this box in cell 0, 0 with no exits and no link, so navigation has a valid root
// to stand on but no way off it. Being the only element is also what marks a chart as unread, as
// mLoadChart and mIsRead test for more than one.
sFlowchartNode PlaceholderFlowchartNode() {
  sFlowchartNode n;
  n.m_boxLines = {"Flowchart not read"};
  n.m_commentLines = {"Unable to read this flowchart."};
  return n;
}

// Fills the per-chart vectors in step, one entry for each table row, so that one chart index fits
// them all. No file is opened here.
CFlowchartScreen::CFlowchartScreen(const std::string& folder) : m_folder(folder) {
  for (const sFlowchartTitle& c : kCharts) m_chartIds.emplace_back(c.id);
  for (const sFlowchartTitle& c : kCharts) m_chartTitles.emplace_back(c.title);
  for (std::size_t i = 0; i < m_chartTitles.size(); ++i) {
    m_nodes.push_back({PlaceholderFlowchartNode()});
    // The bounds start as the single cell 0, 0 and reading only widens them. So minimum <= 0 <=
    // maximum holds for every chart, which the layout needs to count its offsets from cell 0.
    m_minColumn.push_back(0);
    m_maxColumn.push_back(0);
    m_minRow.push_back(0);
    m_maxRow.push_back(0);
    m_introLines.push_back({"Unable to read this flowchart intro."});
    // The index that mBuildRowIndex would give for one element in row 0: order {0} and starts {0,
    // 1}. With it mFindNode works on a chart that has not been read.
    m_rowOrder.push_back({0});
    m_rowStarts.push_back({0, 1});
  }
  // Chart 0 is current, but m_currentChartId stays empty until mSetStartLocation or mLayPath sets
  // it, so mGetLocation gives an empty id before then.
  m_currentChart = 0;
  m_cursorNode = 0;
}

// Does not read the chart's file: an unread chart shows its one placeholder. A later mLoadChart
// may replace the elements, so don't keep references to them across it.
const std::vector<sFlowchartNode>& CFlowchartScreen::mNodes(const int& chart) const {
  return flowchart_detail::At(m_nodes, chart);
}
// Element indexes grouped by ascending row, to be read together with mRowStarts.
const std::vector<int>& CFlowchartScreen::mRowOrder(const int& chart) const {
  return flowchart_detail::At(m_rowOrder, chart);
}
// Has one entry more than the grid has rows, the last being the number of elements, so the end of
// a row can be read as the start of the next, even for the last row.
const std::vector<int>& CFlowchartScreen::mRowStarts(const int& chart) const {
  return flowchart_detail::At(m_rowStarts, chart);
}
// The four bounds are inclusive, so a chart spans maximum - minimum + 1 columns or rows.
int CFlowchartScreen::mMinColumn(const int& chart) const { return flowchart_detail::At(m_minColumn, chart); }
int CFlowchartScreen::mMaxColumn(const int& chart) const { return flowchart_detail::At(m_maxColumn, chart); }
int CFlowchartScreen::mMinRow(const int& chart) const { return flowchart_detail::At(m_minRow, chart); }
int CFlowchartScreen::mMaxRow(const int& chart) const { return flowchart_detail::At(m_maxRow, chart); }

sFlowchartNode& CFlowchartScreen::mNodeRef(const int& chart, const int& node) {
  return flowchart_detail::At(flowchart_detail::At(m_nodes, chart), node);
}
const sFlowchartNode& CFlowchartScreen::mNodeRef(const int& chart, const int& node) const {
  return flowchart_detail::At(flowchart_detail::At(m_nodes, chart), node);
}

// Goes by m_cursorNode, not by the cursor's cell, so code that moves the cursor must set column,
// row and node together. The reference stays with the old element when the cursor moves on.
const sFlowchartNode& CFlowchartScreen::mCursorNode() const { return mNodeRef(m_currentChart, m_cursorNode); }

// For an empty cell the -1 from mFindNode goes straight into mNodeRef, whose range check makes the
// promised exception. Callers unsure of a cell can ask mFindNode first.
sFlowchartNode CFlowchartScreen::mGetNodeAt(const int& column, const int& row) const {
  return mNodeRef(m_currentChart, mFindNode(m_currentChart, column, row));
}

// On an unread chart this is the placeholder's "Unable to read this flowchart."
std::vector<std::string> CFlowchartScreen::mGetCommentary() const { return mCursorNode().m_commentLines; }
