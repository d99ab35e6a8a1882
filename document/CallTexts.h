#pragma once
// The short texts of a call, a contract and a result that the status bar, the table, the bidding
// box and the result lists show. The words come from the string table so that they can be
// translated; spacing, doubling marks and result signs are fixed.

#include <string>

#include "core/Types.h"

// "  4S* by South"; a contract below the bids ("Passed Out"). A code that is no call (outside
// 0..132 or a strain above 4) throws std::out_of_range("BID_LEVEL").
std::string ContractText(const TCall& contract, const int& declarer, const int& doubling);
// The same ending with the declaring partnership: "North/South" (0) or "East/West" (1).
std::string ContractTextByPair(const TCall& contract, const int& partnership, const int& doubling);
// "1 Club", "2 Hearts", "Pass", "Dbl", "Rdbl"; the codes 3..15 give the empty text.
std::string CallText(const TCall& call);
// "  +1", "  -2", "   =" for a made contract, " " when there is no contract (133).
std::string ResultText(const TCall& contract, const int& tricks);
