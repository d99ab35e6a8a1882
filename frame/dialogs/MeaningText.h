#pragma once
// The lines that show what a hand description restricts, as the interpretation windows list
// them: one short line per range that is narrower than its full span, per flag that is set and
// for a known fit, in a fixed order (points, tricks, then suit by suit from clubs up, then the
// fit, aces, kings, keycards, trump honours and the shape). The default record gives no line.

#include <string>
#include <vector>

class CMeaning;

std::vector<std::string> MeaningLines(const CMeaning& m);
