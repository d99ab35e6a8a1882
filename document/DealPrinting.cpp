/*
 * Turns deals into positioned text lines for printing, without drawing anything itself. One entry
 * point reads the table that is already in play and walks down the page with a running y, so each
 * block's place depends on the ones above it. The other needs the document to have no table: it
 * creates one, drives it through the document's request record and mStep, collects one hand per
 * deal, then deletes the table and puts the deal numbers back. Both take their wording from TextOf
 * and their suit lines from CardsText.
 */
#include "document/DealPrinting.h"

#include "document/DealActions.h"
#include "document/Document.h"
#include "document/GameData.h"
#include "document/StartupProfiles.h"
#include "document/TextOf.h"
#include "document/UserMessages.h"
#include "platform/SettingsStore.h"

namespace {

const char* const kSeats[4] = {"North", "East", "South", "West"};
// Indexed by two bits: 2 when side 0 is vulnerable plus 1 when side 1 is, so the order of these
// texts must match the sum built in DealInformationLines.
const char* const kVul[4] = {"None", "East/West", "North/South", "Both"};
const char* const kModes[9] = {"Vivaze Tavik 29 Main Screen", "Deal Library", "Deal Generator",
                               "Play Vivaze",                 "Play Online",  "Vivaze Match",
                               "Vivaze Tournaments",          "Vivaze Challenges", "Learn Conventions"};
const char* const kPlural[5] = {"Clubs", "Diamonds", "Hearts", "Spades", "Notrump"};
const char* const kSingular[5] = {"Club", "Diamond", "Heart", "Spade", "Notrump"};
const char* const kLetters[5] = {"C", "D", "H", "S", "NT"};

// A seat outside 0..3 gives an empty string, so a line with no valid seat still prints its label.
std::string seat(int s) { return s >= 0 && s < 4 ? TextOf(8037 + static_cast<unsigned>(s), kSeats[s]) : std::string(); }

// Replaces only the first placeholder found, looking for "%ld" before "%d", and returns a pattern
// with neither unchanged. "Contract: %d %s" with 4 becomes "Contract: 4 %s", leaving the "%s" for
// the caller.
std::string withNumber(std::string pattern, long n) {
  for (const char* f : {"%ld", "%d"}) {
    const auto at = pattern.find(f);
    if (at != std::string::npos) return pattern.replace(at, std::string(f).size(), std::to_string(n));
  }
  return pattern;
}

// The three special calls are tested first because they have no level or strain to take apart. The
// indent moves doubles and suit bids 10 pixels right; passes, redoubles and notrump bids stay at
// the column's edge.
std::string auctionCall(TCall call, int& indent) {
  indent = 0;
  if (call == PASS) return TextOf(8045, "Pass");
  if (call == DOUBLE) {
    indent = 10;
    return TextOf(8046, "Dbl");
  }
  if (call == REDOUBLE) return TextOf(8047, "Rdbl");
  const int strain = BID_STRAIN(call);
  if (strain != NOTRUMP) indent = 10;
  return std::to_string(BID_LEVEL(call)) + TextOf(8058 + static_cast<unsigned>(strain), kLetters[strain]);
}

}  // namespace

std::vector<sPrintLine> DealInformationLines(CTavik15Doc& doc, bool biddingBoxShown) {
  std::vector<sPrintLine> lines;
  CTableSupervisor* ts = doc.m_pTS.get();
  if (!ts) return lines;
  const sGameData& game = *doc.m_pGameData;
  const sGuiData& gui = *doc.m_pGuiData;
  const int state = ts->mGetState();
  auto at = [&lines](int x, int y, std::string text) { lines.push_back(sPrintLine{x, y, std::move(text)}); };

  at(250, 0, TextOf(7235, "Deal Information"));
  int y = 50;
  // The new-style line is the only optional one above the hands: with it the old-style line moves
  // from y = 50 to y = 80, and everything below follows.
  if (state > START_OF_AUCTION || biddingBoxShown) {
    // A Chicago game keeps its own new-style number up to date only when it numbers its deals so;
    // its old-style number is the table's and goes on the old-style line below.
    const bool chicagoNumber = gui.m_ChicagoBoard != 0 && game.m_UseNewDealNumbers;
    const std::string number = NewDealNumberText(chicagoNumber ? gui.m_ChicagoNewDealNumber : ts->mGetNewDealNumber());
    at(0, 50, TextOf(2616, "New Style Deal #:") + number);
    y = 80;
  }
  // A source type of 0 is tested before the index, so such a deal is labelled as user entered even
  // if the table holds a deal index.
  if (game.m_dealSourceType == 0)
    at(0, y, TextOf(7236, "Deal Number: User Entered"));
  else if (ts->m_DealIndex != 0)
    at(0, y, withNumber(TextOf(7237, "Old Style Deal Number: %ld"), ts->m_DealIndex));
  else
    at(0, y, TextOf(2617, "Old Style Deal #:") + TextOf(2620, "n/a"));
  // A mode outside 0..8 falls back to 0, which keeps both the text id and the kModes index in
  // range.
  const int mode = game.m_GameMode >= 0 && game.m_GameMode < 9 ? game.m_GameMode : 0;
  at(400, y, FormatText(TextOf(7238, "Game Type: %s"), TextOf(8027 + static_cast<unsigned>(mode), kModes[mode])));
  y += 30;
  at(0, y, FormatText(TextOf(7229, "Dealer: %s"), seat(ts->m_Dealer)));
  y += 30;
  // With only side 0 vulnerable the sum is 2, which picks "North/South" and text 8043.
  const int vul = (ts->m_Vulnerable[0] ? 2 : 0) + (ts->m_Vulnerable[1] ? 1 : 0);
  at(0, y, FormatText(TextOf(7240, "Vulnerability: %s"), TextOf(8041 + static_cast<unsigned>(vul), kVul[vul])));
  const int best = game.m_PreferredBestHand;
  static const char* const kBest[3] = {"Anyone", "North-South", "East-West"};
  // Values 0..2 name a group and 3..6 a single seat, so 4 gives seat 1, East. Other values leave
  // the text empty.
  const std::string bestText = best >= 0 && best < 3 ? TextOf(8143 + static_cast<unsigned>(best), kBest[best])
                               : best >= 3 && best < 7 ? seat(best - 3)
                                                       : std::string();
  at(400, y, FormatText(TextOf(7241, "Best Hand: %s"), bestText));
  y += 30;
  at(0, y, withNumber(TextOf(7242, "N/S Tricks: %d"), ts->m_TricksWon[0]));
  at(400, y, withNumber(TextOf(7243, "E/W Tricks: %d"), ts->m_TricksWon[1]));
  y += 60;
  std::string contract;
  // The order of these tests matters: the contract call is read only once the auction is over, and
  // split into level and strain only when it is 16 or more.
  if (state <= START_OF_AUCTION || ts->m_AuctionInProgress) {
    contract = TextOf(7247, "Contract: Incomplete");
  } else if (ts->m_ContractCall < 16) {
    contract = TextOf(7245, "Passed Out");
  } else {
    const int level = BID_LEVEL(ts->m_ContractCall), strain = BID_STRAIN(ts->m_ContractCall);
    // Level 1 takes the singular word, as in "1 Spade" against "4 Spades"; each form has its own
    // range of text ids.
    const std::string word = level == 1 ? TextOf(8063 + static_cast<unsigned>(strain), kSingular[strain])
                                        : TextOf(8053 + static_cast<unsigned>(strain), kPlural[strain]);
    contract = withNumber(TextOf(7246, "Contract: %d %s"), level);
    // The word's place is searched for rather than assumed, so a translated pattern may put it
    // before or after the level.
    if (const auto s = contract.find("%s"); s != std::string::npos) contract.replace(s, 2, word);
    if (ts->m_Doubling == 1) contract += "*";
    if (ts->m_Doubling == 2) contract += "**";
    // The table's own declarer: the rotation of the display does not move the seats.
    contract += TextOf(7231, " by ") + seat(ts->m_Declarer);
  }
  at(0, y, contract);
  y += 50;

  auto suitLine = [&doc](int s, int suit) {
    std::string text;
    CardsText(doc, s, suit, text);
    return text;
  };
  at(250, y, seat(0));
  y += 30;
  // Suits run from index 3 down to 0, which puts spades at the top and clubs at the bottom.
  for (int suit = 3; suit >= 0; --suit, y += 20) at(250, y, suitLine(0, suit));
  // West and East share their rows, so y moves on once for the pair.
  at(100, y, seat(3));
  at(400, y, seat(1));
  y += 30;
  for (int suit = 3; suit >= 0; --suit, y += 20) {
    at(100, y, suitLine(3, suit));
    at(400, y, suitLine(1, suit));
  }
  at(250, y, seat(2));
  y += 30;
  for (int suit = 3; suit >= 0; --suit) {
    at(250, y, suitLine(2, suit));
    // The last suit adds 50 instead of 20, leaving a gap before the auction and play blocks, which
    // both start at this y.
    y += suit == 0 ? 50 : 20;
  }
  const int top = y;

  if (state > START_OF_AUCTION && ts->m_CallCount > 0) {
    const int heads[4] = {3, 0, 1, 2};
    for (int c = 0; c < 4; ++c) at(75 * c, top, seat(heads[c]));
    int row = top + 30;
    // The count is capped at kMaxCalls so that the loop stays within the table's limit on calls.
    const int count = std::min(ts->m_CallCount, CTableSupervisor::kMaxCalls);
    for (int i = 0; i < count; ++i) {
      const int s = (ts->m_Dealer + i) % 4;
      int indent = 0;
      const std::string text = auctionCall(ts->mGetCallArray(i), indent);
      at(75 * ReviewColumnOfSeat(s) + indent, row, text);
      // South has the last column, so its call ends the row. With East dealing, the first row
      // holds only East and South, and West opens the second.
      if (s == 2) row += 20;
    }
  }
  if (state > START_OF_CARDPLAY) {
    const int heads[4] = {3, 0, 1, 2};
    for (int c = 0; c < 4; ++c) at(350 + 75 * c, top, seat(heads[c]));
    int row = top + 30;
    for (const sReviewRow& r : PlayReviewRows(*ts)) {
      // Tricks up to m_TrickIndex are finished; a later row is still being played, and its marked
      // card is not shifted.
      const bool complete = r.m_Number <= ts->m_TrickIndex;
      for (int c = 0; c < 4; ++c) {
        const sReviewCell& cell = r.m_Cells[static_cast<std::size_t>(c)];
        if (cell.m_Text.empty()) continue;
        const std::string letter = cell.m_Suit < 4 ? TextOf(8058 + static_cast<unsigned>(cell.m_Suit), kLetters[cell.m_Suit]) : "";
        // Cards sit 10 pixels right of their heading, and the marked card of a finished trick
        // moves back level with it: in column 2, from x = 510 to 500.
        at(360 + 75 * c - (cell.m_Marked && complete ? 10 : 0), row, cell.m_Text + letter);
      }
      row += 20;
    }
  }
  return lines;
}

// Each deal is reached by stepping the temporary table, and its hand is read before the next step
// replaces it. Bad arguments or an existing table return no pages before anything is touched.
std::vector<std::vector<sPrintLine>> SetOfDealsPages(CTavik15Doc& doc, int start, int count, int seat) {
  std::vector<std::vector<sPrintLine>> pages;
  if (doc.m_pTS || seat < 0 || seat > 3 || count < 1 || count > 63) return pages;
  sGameData& game = *doc.m_pGameData;
  // The table deals numbered deals: each would move the saved next number on.
  CSettingsStore* settings = doc.mContext().m_Settings;
  // Used as the default when reading, so that a setting which does not exist can be told from one
  // stored as an empty string.
  const char* const kAbsent = "\x01";
  const std::string savedOld = settings ? settings->mReadString(kSettingsSection, LoadResourceString(5527), kAbsent) : kAbsent;
  const std::string savedNew = settings ? settings->mReadString(kSettingsSection, LoadResourceString(5526), kAbsent) : kAbsent;
  const int oldNumber = game.m_OldDealNumber;
  const CVectorOfDigits newNumber = game.m_NewDealNumber;
  const bool useNew = game.m_UseNewDealNumbers;
  // Cleared before the table is made, so that mStep records the table's old-style index, the kind
  // of number this listing counts by.
  game.m_UseNewDealNumbers = false;
  if (!doc.mCreateTS()) {
    game.m_UseNewDealNumbers = useNew;
    return pages;
  }
  // The zero deal number leaves the index alone to choose the deal. Success is read from
  // m_LastResult because mStep's return value reports something else.
  auto step = [&doc](int command, int index) {
    doc.m_Request.m_Command = command;
    doc.m_Request.m_DealIndex = index;
    doc.m_Request.m_DealNumber = CVectorOfDigits(0);
    doc.mStep(false);
    return doc.m_LastResult.m_Error == TS_NO_ERROR;
  };
  const std::string name = seat >= 0 && seat < 4 ? TextOf(8037 + static_cast<unsigned>(seat), kSeats[seat]) : "";
  auto toNextDeal = [&] {
    const int state = doc.m_pTS->mGetState();
    if (state != READY_FOR_ANY_DEAL && state != READY_FOR_SPECIFIED_DEAL) step(CV_SKIP_TO_NEXT_DEAL, 0);
  };
  // Deal 1 is requested directly, since an index of 0 would name no deal. For a later start the
  // deal before it is requested and the loop steps forward: a start of 10 asks for 9, then moves
  // to 10.
  const bool skipFirst = start < 2;
  toNextDeal();
  bool ok = step(CV_NEXT_DEAL_SPECIFIED, skipFirst ? 1 : start - 1);
  for (int n = 1; ok && n <= count; ++n) {
    if (!(n == 1 && skipFirst)) {
      toNextDeal();
      // A refused step ends the listing but keeps the deals already collected.
      if (!step(CV_NEXT_DEAL_NORMAL, 0)) break;
    }
    if (n == 1 || n == 22 || n == 43) {
      pages.emplace_back();
      pages.back().push_back(sPrintLine{275, 0, FormatText(n == 1 ? TextOf(7964, "Set of Deals for %s")
                                                                 : TextOf(7319, "Set of Deals for %s (cont.)"),
                                                            name)});
    }
    // Three deals across and seven down. Deal 25 has slot 3, so it stands at x = 0 and top = 140
    // on the second page.
    const int slot = (n - 1) % 21;
    const int x = 250 * (slot % 3), top = 140 * (slot / 3);
    auto& page = pages.back();
    page.push_back(sPrintLine{x, top + 40, withNumber(TextOf(7965, "Deal: %d"), n)});
    page.push_back(sPrintLine{x, top + 60, withNumber(TextOf(7966, "Deal #: %d"), doc.m_pTS->m_DealIndex)});
    for (int suit = 3; suit >= 0; --suit) {
      std::string text;
      CardsText(doc, seat, suit, text);
      page.push_back(sPrintLine{x, top + 80 + 20 * (3 - suit), text});
    }
  }
  doc.mDeleteTS();
  // Put back only after the last step, because mStep updates and saves the numbers with each
  // numbered deal. The members are restored first, then the stored settings that existed before.
  game.m_OldDealNumber = oldNumber;
  game.m_NewDealNumber = newNumber;
  game.m_UseNewDealNumbers = useNew;
  if (settings && savedOld != kAbsent) settings->mWriteString(kSettingsSection, LoadResourceString(5527), savedOld);
  if (settings && savedNew != kAbsent) settings->mWriteString(kSettingsSection, LoadResourceString(5526), savedNew);
  return pages;
}
