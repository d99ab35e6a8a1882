/*
 * Checks the in-place translation of tournament titles against exact expected texts for each
 * pairing of text kind and target language. A row's English text is copied into a string,
 * TranslateTournamentText rewrites it, and the whole result is compared, so word order, doubled
 * blanks and a trailing blank all count. Further tests cover texts that must come back unchanged,
 * a text far longer than the result may be, and the word splitter and slash counter on their own.
 */
#include "document/TournamentText.h"

#include <gtest/gtest.h>

namespace {

constexpr int kFrench = 1, kGerman = 2, kSpanish = 3;

struct Case {
  int kind, language;
  const char* english;
  const char* want;
};

TEST(TournamentText, TheExamplesOfTheRules) {
  // The comparison is byte for byte, so the accented letters here must be in the encoding the
  // translator writes.
  const Case cases[] = {
      {3, kFrench, "Stratified Open Pairs", "Paires Catégorisé Open"},
      {3, kGerman, "Stratified Open Pairs", "Offenes Paarturnier in drei Klassen"},
      {3, kSpanish, "Stratified Open Pairs", "Parejas Estratificadas Open"},
      {3, kFrench, "Senior Pairs", "Paires Senior"},
      {3, kGerman, "Senior Pairs", "Seniorenpaarturnier"},
      {3, kSpanish, "Senior Pairs", "Parejas Senior"},
      {3, kFrench, "Life Master Open Pairs: Final", "Excellence Paires Open: Finale"},
      {3, kGerman, "Life Master Open Pairs: Final", "Offenes Paarturnier der A-Klasse: Finale"},
      {3, kSpanish, "Life Master Open Pairs: Final", "Grupo A Parejas Open: Final"},
      {3, kFrench, "A/B Stratified Pairs", "A/B Paires Catégorisé"},
      {3, kGerman, "A/B Stratified Pairs", "A/B Paarturnier in zwei Klassen"},
      {3, kSpanish, "A/B Stratified Pairs", "A/B Parejas Estratificadas"},
      {3, kFrench, "B/C/D Pairs", "Honneur Paires"},
      {3, kGerman, "B/C/D Pairs", "B/C/D-Paarturnier"},
      {3, kSpanish, "B/C/D Pairs", "B/C/D Parejas"},
      {3, kFrench, "Memorial Mixed Pairs", "Paires Mixte Commémoratives"},
      {3, kGerman, "Memorial Mixed Pairs", "Gedächtnis-Mixed-Paarturnier"},
      {3, kSpanish, "Memorial Mixed Pairs", "Parejas Mistas Conmemorativas"},
      {1, kFrench, "Reno Spring 1989 Nationals", "Championnat nord-américain à Reno Printemps 1989 "},
      {1, kGerman, "Reno Spring 1989 Nationals", "Reno Frühjahr 1989 Nationals"},
      {1, kSpanish, "Reno Spring 1989 Nationals", "Reno Primavera 1989 Torneo Nacional"},
      {2, kFrench, "2nd Friday Evening (Strat)", "2ème Vendredi soir (Catég.)"},
      {2, kGerman, "2nd Friday Evening (Strat)", "2. Freitag Abend (Klass.)"},
      {2, kSpanish, "2nd Friday Evening (Strat)", "2º Viernes Noche (Estrat.)"},
      {1, kFrench, "Spring Regional", "Tournoi régional à Printemps en"},
      {1, kFrench, "Summer Nationals", "Championnat nord-américain à Eté "},
      {3, kGerman, "Open  Pairs", "Offenes  Paarturnier"},
      {3, kGerman, "Senior 0-50 Pairs", "Senioren0-50 Paarturnier"},
      {3, kGerman, "Senior IMP Pairs", "SeniorenIMP-Paarturnier"},
      {3, kFrench, "Flight B Pairs", "B Paires"},
      {3, kGerman, "Flight B Pairs", "B Paarturnier"},
      {3, kFrench, "Pairs Open", "Paires Open"},
      {3, kSpanish, "Open Pairs Please", "Parejas Please Open"},
      {3, kFrench, "Please cancel", "Cliquez sur \"Annuler\" pour revenir en arrière!"},
      {3, kGerman, "Please", "Klicken Sie \"Abbrechen\" um zurückzukommen!"},
  };
  for (const auto& c : cases) {
    std::string text = c.english;
    TranslateTournamentText(c.kind, text, c.language);
    EXPECT_EQ(text, c.want) << c.kind << "/" << c.language << ": " << c.english;
  }
}

TEST(TournamentText, OtherKindsLanguagesAndEmptyTextsStayAsTheyAre) {
  // Deduction turns the literals into const char*, so all four tuples have one type, which the
  // braced list needs.
  for (const auto& [kind, language, text] : {std::tuple{0, kFrench, "Open Pairs"}, std::tuple{4, kGerman, "Open Pairs"},
                                             std::tuple{3, 0, "Open Pairs"}, std::tuple{3, kFrench, ""}}) {
    std::string t = text;
    TranslateTournamentText(kind, t, language);
    EXPECT_EQ(t, text) << kind << "/" << language;
  }
}

TEST(TournamentText, LongInputIsSafeAndTheResultIsCut) {
  std::string text;
  for (int i = 0; i < 400; ++i) text += "Pairs ";
  // The text is now 400 * 6 + 1000 = 3400 characters, ending in a run with no blank to break at.
  text += std::string(1000, 'x');
  TranslateTournamentText(3, text, kSpanish);
  EXPECT_LE(text.size(), 255u);
  // rfind at position 0 is a starts-with test: the front must be translated, not merely cut.
  EXPECT_EQ(text.rfind("Parejas Parejas", 0), 0u);
}

TEST(TournamentText, WordsAndSlashes) {
  // A slash ends a word and stays on it, while a blank separates and is dropped, so two blanks
  // enclose an empty word.
  EXPECT_EQ(SplitTournamentWords("A/B/C"), (std::vector<std::string>{"A/", "B/", "C"}));
  EXPECT_EQ(SplitTournamentWords("A  B"), (std::vector<std::string>{"A", "", "B"}));
  EXPECT_EQ(SplitTournamentWords("A/"), (std::vector<std::string>{"A/", ""}));
  EXPECT_TRUE(SplitTournamentWords("").empty());
  // This and the next line agree with an input cut at 254 characters: 254 blanks separate 255
  // empty words.
  EXPECT_EQ(SplitTournamentWords(std::string(300, 'y'))[0].size(), 254u);
  EXPECT_EQ(SplitTournamentWords(std::string(600, ' ')).size(), 255u);
  EXPECT_EQ(CountSlashes("B/C/D Pairs"), 2);
}

}  // namespace
