#pragma once
// What the printed page of a deal holds: lines of text at positions in screen pixels (y = 0 at
// the top of the printable area), which the print job scales to the printer.

#include <string>
#include <vector>

class CTavik15Doc;

struct sPrintLine {
  int m_X = 0;
  int m_Y = 0;
  std::string m_Text;
};

// The deal information page: numbers, dealer, vulnerability, tricks, contract, the four hands,
// the auction and the play so far. Empty without a table. The declarer named is the seat the
// table holds, whatever way the hands are turned on the screen.
std::vector<sPrintLine> DealInformationLines(CTavik15Doc& doc, bool biddingBoxShown);

// The pages of a set of deals: the hands of one seat for `count` deals (1..63) numbered from
// `start` (old-style numbers; 0 and 1 both begin with deal 1), 21 to a page. It deals them on a
// table of its own, made and deleted here, so it runs only while no game is on; the saved next
// deal number is left as it was. Empty when no table can be made or a game is on.
std::vector<std::vector<sPrintLine>> SetOfDealsPages(CTavik15Doc& doc, int start, int count, int seat);
