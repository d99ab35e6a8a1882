/*
 * Translates a tournament text by splitting it into words, looking each one up in a vocabulary
 * table and joining the results under the word-order rules of the kind and language.
 * TranslateTournamentText checks its arguments, then hands names and schedule lines to
 * translatePlain and event titles to translateEvent. An event title grows in two strings: the
 * title itself, and the deferred words that wait until a colon or the end. Words without an entry
 * stay as they are.
 */
#include "document/TournamentText.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>

namespace {
constexpr size_t kMaxWords = 255, kMaxWordLength = 254, kMaxResult = 255;

// m_Text is indexed by language - 1, so the order of the three texts must match the language
// numbers.
struct sPlainEntry {
  std::initializer_list<const char*> m_English;
  const char* m_Text[3];  // French, German, Spanish
};

// Tournament names; nullptr marks the French word-order rules of "Nationals" and "Regional".
const sPlainEntry kNameWords[] = {
    {{"Spring"}, {"Printemps", "Frühjahr", "Primavera"}},
    {{"Summer"}, {"Eté", "Sommer", "Verano"}},
    {{"Fall"}, {"Automne", "Herbst", "Otoño"}},
    {{"Winter"}, {"Hiver", "Winter", "Invierno"}},
    {{"Sectional"}, {"Tournoi de section", "Sectional", "Sectional"}},
    {{"Nationals"}, {nullptr, "Nationals", "Torneo Nacional"}},
    {{"Regional"}, {nullptr, "Regional", "Regional"}},
};

// No text here is null, so the word-order branch of translatePlain is reached by tournament names
// only.
const sPlainEntry kScheduleWords[] = {
    {{"1st"}, {"1er", "1.", "1º"}},
    {{"2nd", "2d"}, {"2ème", "2.", "2º"}},
    {{"Monday"}, {"Lundi", "Montag", "Lunes"}},
    {{"Tuesday"}, {"Mardi", "Dienstag", "Martes"}},
    {{"Wednesday"}, {"Mercredi", "Mittwoch", "Miércoles"}},
    {{"Thursday"}, {"Jeudi", "Donnerstag", "Jueves"}},
    {{"Friday"}, {"Vendredi", "Freitag", "Viernes"}},
    {{"Saturday"}, {"Samedi", "Samstag", "Sábado"}},
    {{"Sunday"}, {"Dimanche", "Sonntag", "Domingo"}},
    {{"Morning"}, {"matin", "Vormittag", "Mañana"}},
    {{"Afternoon"}, {"après-midi", "Nachmittag", "Tarde"}},
    {{"Evening"}, {"soir", "Abend", "Noche"}},
    {{"(LM)"}, {"(Exc.)", "(A)", "(A)"}},
    {{"(Open)"}, {"(Open)", "(Offenes)", "(Open)"}},
    {{"(Strat)"}, {"(Catég.)", "(Klass.)", "(Estrat.)"}},
    {{"(Women's)"}, {"(Femmes)", "(Damen)", "(Dam.)"}},
    {{"(Men's)"}, {"(Hommes)", "(Herren)", "(Cab.)"}},
};

// Where an event title's word goes: appended (T), at the end of the deferred words (DA), in
// front of them (DB), appended without a following space (J), or dropped (X). A null text is
// the English word itself.
enum eAction { T, DA, DB, J, X };
struct sEventAction {
  eAction m_Action;
  const char* m_Text;
};
// m_By is indexed by language - 1, like the plain texts. The same English word can be appended in
// one language and deferred in another.
struct sEventEntry {
  std::initializer_list<const char*> m_English;
  sEventAction m_By[3];
};

// Keys such as "B/" include the slash because the splitter leaves it on the word, and "Pairs:"
// needs its own entry because a colon does not end a word. German texts ending in a hyphen join
// the next word: "Mixed Pairs" becomes "Mixed-Paarturnier".
const sEventEntry kEventWords[] = {
    {{"BCD"}, {{T, "Honneur"}, {T, "BCD-"}, {T, "BCD"}}},
    {{"B/"}, {{T, "Honneur"}, {T, "B/"}, {T, "B/"}}},
    {{"C"}, {{X, ""}, {T, "C-"}, {T, "C"}}},
    {{"C/"}, {{X, ""}, {T, "C/"}, {T, "C/"}}},
    {{"D"}, {{X, ""}, {T, "D-"}, {T, "D"}}},
    {{"Pairs", "Prs"}, {{T, "Paires"}, {T, "Paarturnier"}, {T, "Parejas"}}},
    {{"Pairs:", "Prs:"}, {{T, "Paires:"}, {T, "Paarturnier:"}, {T, "Parejas:"}}},
    {{"MPs"}, {{T, "MP"}, {T, "MPkte"}, {T, "MP's"}}},
    {{"None/"}, {{T, "Illimité/"}, {T, "Unlimitierte/"}, {T, "Ninguna/"}}},
    {{"Flight", "Life"}, {{T, "Excellence"}, {DA, "der A-Klasse"}, {T, "Grupo A"}}},
    {{"Open"}, {{DA, "Open"}, {T, "Offenes"}, {DA, "Open"}}},
    {{"Men's"}, {{DA, "Hommes"}, {T, "Herren"}, {DA, "Caballeros"}}},
    {{"Women's"}, {{DA, "Femmes"}, {T, "Damen"}, {DA, "Damas"}}},
    {{"Stratified", "Strat", "Strata"}, {{DB, "Catégorisé"}, {DA, "in drei Klassen"}, {DB, "Estratificadas"}}},
    {{"Mixed"}, {{DB, "Mixte"}, {T, "Mixed-"}, {DB, "Mistas"}}},
    {{"Win-an-Entry"}, {{DA, "Gagnez une Entrée"}, {DA, "mit Teilnahmegewinn"}, {DA, "Gane una Entrada"}}},
    {{"Senior", "Seniors"}, {{DA, "Senior"}, {J, "Senioren"}, {DA, "Senior"}}},
    {{"Master"}, {{DA, "MP"}, {T, "Masterpunkt-"}, {DA, "MP's"}}},
    {{"Memorial"}, {{DA, "Commémoratives"}, {T, "Gedächtnis-"}, {DA, "Conmemorativas"}}},
    {{"No"}, {{T, "Pas de"}, {T, "Kein"}, {T, "No"}}},
    {{"MP"}, {{T, "MP"}, {T, "MP-"}, {T, "MP"}}},
    {{"Limit"}, {{T, "Limite"}, {T, "Limit"}, {T, "Límite"}}},
    {{"Masterpoints"}, {{T, "Masterpoints"}, {T, "Masterpunkte"}, {T, "MP's"}}},
    {{"Fast"}, {{DB, "Rapides"}, {T, "Schnell"}, {DB, "Rápidas"}}},
    {{"Final"}, {{T, "Finale"}, {T, "Finale"}, {T, "Final"}}},
    {{"Final:"}, {{T, "Finale:"}, {T, "Finale:"}, {T, "Final:"}}},
    {{"Semifinal"}, {{T, "Demi-finale"}, {T, "Halbfinale"}, {T, "Semifinal"}}},
    {{"Semifinal:"}, {{T, "Demi-finale:"}, {T, "Halbfinale:"}, {T, "Semifinal:"}}},
    {{"0-50", "100+"}, {{DA, nullptr}, {T, nullptr}, {DA, nullptr}}},
    {{"IMP"}, {{DB, "IMP"}, {J, "IMP-"}, {DB, "por IMP's"}}},
    {{"A", "Point"}, {{X, ""}, {X, ""}, {X, ""}}},
};

const char* const kPleaseSentences[3] = {
    "Cliquez sur \"Annuler\" pour revenir en arrière!",
    "Klicken Sie \"Abbrechen\" um zurückzukommen!",
    "Por favor pulse \"Cancelar\" para volver",
};

// The match is exact and case-sensitive, and the first entry that lists the word wins. A null
// result means that the caller keeps the English word.
template <class Entry, size_t N>
const Entry* find(const Entry (&table)[N], const std::string& word) {
  for (const Entry& e : table)
    for (const char* w : e.m_English)
      if (word == w) return &e;
  return nullptr;
}

bool endsWithAny(const std::string& s, const char* chars) {
  return !s.empty() && std::string(chars).find(s.back()) != std::string::npos;
}

// Cuts to at most kMaxResult bytes without splitting a character.
void cutToLimit(std::string& s) {
  if (s.size() <= kMaxResult) return;
  // s[n] is the first byte to be dropped. While it is a UTF-8 continuation byte the cut moves
  // back: for a two-byte character at 254 and 255, n goes from 255 to 254 and both bytes are
  // dropped.
  size_t n = kMaxResult;
  while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) --n;
  s.resize(n);
}

std::string translatePlain(int kind, const std::vector<std::string>& words, int lang) {
  std::string title;
  for (size_t i = 0; i < words.size(); ++i) {
    const std::string& w = words[i];
    const sPlainEntry* e = kind == TOURNAMENT_NAME ? find(kNameWords, w) : find(kScheduleWords, w);
    if (e && !e->m_Text[lang - 1]) {
      // The French name rules: "Nationals" and "Regional" move the place to the front.
      if (w == "Nationals") {
        // What has been collected so far is the place, and it already ends in a space. The
        // continue skips the spacing step below, which would add a second one.
        title = "Championnat nord-américain à " + title;
        continue;
      }
      // The closing "en" leads into the season that follows: "Dallas Regional Fall" becomes
      // "Tournoi régional à Dallas en Automne".
      title = "Tournoi régional à " + title + "en";
    } else {
      title += e ? e->m_Text[lang - 1] : w;
    }
    if (i + 1 < words.size() && !endsWithAny(title, "/")) title += ' ';
  }
  return title;
}

// Traced in French, "Open Pairs" defers "Open ", appends "Paires" and joins them at the end as
// "Paires Open". In German both words are appended in order, giving "Offenes Paarturnier".
std::string translateEvent(const std::vector<std::string>& words, int lang, int slashes) {
  const bool german = lang == 2;
  std::string title, deferred;
  for (size_t i = 0; i < words.size(); ++i) {
    const std::string& w = words[i];
    const bool last = i + 1 == words.size();
    if (i == 0 && w == "Please") return kPleaseSentences[lang - 1];
    // True when the German title ends in an unfinished compound, as after "Senioren", which is
    // appended without a space. The next word then continues it in lower case: "Senior Pairs"
    // becomes "Seniorenpaarturnier".
    const bool joinLower = german && !title.empty() && !endsWithAny(title, " -/");

    sEventAction act{T, nullptr};
    if (const sEventEntry* e = find(kEventWords, w)) act = e->m_By[lang - 1];
    std::string text = act.m_Text ? act.m_Text : w;
    // In front of a word starting with B the flight word is dropped, because its text names the A
    // group. The check for an empty word is needed since two separators in a row produce one.
    if ((w == "Flight" || w == "Life") && !last && !words[i + 1].empty() && words[i + 1][0] == 'B') act.m_Action = X;
    // "Life" has already supplied the text for the pair "Life Master".
    if (w == "Master" && i > 0 && words[i - 1] == "Life") act.m_Action = X;
    // With exactly one slash in the whole text, "in drei Klassen" turns into "in zwei Klassen".
    // The offsets 3 and 4 are the "dr" of "drei", so they depend on the wording in the table.
    if (german && (w == "Stratified" || w == "Strat" || w == "Strata") && slashes == 1) {
      text[3] = 'z';
      text[4] = 'w';
    }

    switch (act.m_Action) {
      case X:
        break;
      case DA:
        deferred += text + " ";
        break;
      case DB:
        // Going in front makes the order of the English words irrelevant here: "Open Stratified
        // Pairs" and "Stratified Open Pairs" both give "Paires Catégorisé Open" in French.
        deferred = text + " " + deferred;
        break;
      case J:
        title += text;
        break;
      case T:
        if (joinLower && !text.empty() && std::isalpha(static_cast<unsigned char>(text[0])))
          text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
        title += text;
        // Deferred words belong before the colon. "Paires:" with "Open " waiting becomes "Paires
        // Open " and then "Paires Open:", the colon taking the place of the last space. With
        // nothing waiting, the colon is simply put back.
        if (endsWithAny(title, ":")) {
          title.back() = ' ';
          title += deferred;
          title.back() = ':';
          deferred.clear();
        }
        if (!last && !endsWithAny(title, "/-")) title += ' ';
        break;
    }
  }
  if (!deferred.empty()) {
    // The title already ends in a space when the words after its last appended one were deferred
    // or dropped, as in "Pairs Open".
    if (!endsWithAny(title, " ")) title += ' ';
    // Each deferred word was stored with a space behind it, so the last one has to go.
    deferred.pop_back();
    title += deferred;
  }
  return title;
}
}  // namespace

std::vector<std::string> SplitTournamentWords(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  bool endedBySeparator = false;
  for (char c : text) {
    if (words.size() >= kMaxWords) return words;
    if (c == ' ' || c == '/') {
      // The slash stays on the word so that the table keys match and the joining code knows to add
      // no space after it: "A/B Pairs" gives "A/", "B" and "Pairs".
      if (c == '/') word += '/';
      words.push_back(word.substr(0, kMaxWordLength));
      word.clear();
      endedBySeparator = true;
    } else {
      word += c;
      endedBySeparator = false;
    }
  }
  // The flag tells a text that ends in a separator, which yields a final empty word, from an empty
  // text, which yields none.
  if ((!word.empty() || endedBySeparator) && words.size() < kMaxWords) words.push_back(word.substr(0, kMaxWordLength));
  return words;
}

int CountSlashes(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '/')); }

void TranslateTournamentText(int kind, std::string& text, int language) {
  // The language must be 1 to 3 from here on, because the tables are indexed with language - 1
  // unchecked.
  if (kind < TOURNAMENT_NAME || kind > TOURNAMENT_EVENT || language < 1 || language > 3) return;
  const std::vector<std::string> words = SplitTournamentWords(text);
  if (words.empty()) return;
  std::string result = kind == TOURNAMENT_EVENT ? translateEvent(words, language, CountSlashes(text))
                                                : translatePlain(kind, words, language);
  cutToLimit(result);
  text = result;
}
