#pragma once
// Translation of the built-in tournaments' English texts (names, schedule lines, event titles)
// into French, German or Spanish, word by word with a small vocabulary per kind of text and a
// few word-order rules. Texts are UTF-8.

#include <string>
#include <vector>

enum eTournamentTextKind : int { TOURNAMENT_NAME = 1, TOURNAMENT_SCHEDULE = 2, TOURNAMENT_EVENT = 3 };

// Rewrites `text` in the language (1 French, 2 German, 3 Spanish). Other kinds and languages, and
// a text without words, leave it unchanged. The result is at most 255 bytes.
void TranslateTournamentText(int kind, std::string& text, int language);

// The words of a text: a space ends a word and is dropped; a slash ends a word and stays as its
// last character; two separators in a row give an empty word, and so does a separator at the
// end. At most 255 words of at most 254 bytes each.
std::vector<std::string> SplitTournamentWords(const std::string& text);
int CountSlashes(const std::string& text);
