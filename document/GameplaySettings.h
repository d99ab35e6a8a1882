#pragma once
// The values of the Gameplay Settings sheet: one int per control group, each bound to the row of
// the game or the display settings table whose label is the group's first control. The sheet
// copies them in from both records, its pages change them, and OK stores them back through the
// same rows with what follows from them (deal kind, score method, visible hands, the table
// manager's seat). A radio group holds the index of its checked button (-1: none), a check box 0
// or 1.
//
// The player pictures are not among them: their page changes the display record at once.

#include <map>
#include <vector>

struct sGameData;
struct sGuiData;

// Labels of the rows the pages show (the first control of each group).
enum : unsigned {
  LABEL_DEAL_SOURCE = 1096,
  LABEL_BEST_HAND = 1104,
  LABEL_DEALER = 1111,
  LABEL_NEW_DEAL_NUMBERS = 2451,
  LABEL_GAME_TYPE = 1116,
  LABEL_REPLAY_INVISIBLE = 1121,
  LABEL_REPLAY_IMMEDIATE = 1122,
  LABEL_DELAY = 1125,
  LABEL_HINT_DISPLAY = 1084,
  LABEL_PAUSE_AFTER_TRICK = 1088,
  LABEL_PLAYER_TYPE_NORTH = 2267,  // East 2269, South 2271, West 2273
  LABEL_TABLE_MANAGER = 2223,
  LABEL_SIMULATE_ONLINE = 2224,
  LABEL_DISABLE_ALERTING = 2250,
  LABEL_THINKING = 2530,
  LABEL_PICTURE_NORTH = 2438,  // East 2439, South 2440, West 2441
};

inline constexpr unsigned PlayerTypeLabel(int seat) { return LABEL_PLAYER_TYPE_NORTH + 2u * static_cast<unsigned>(seat); }

// The delay buttons stand for whole seconds: 0, 1 and 2.
inline constexpr int kDelayButtons = 3;

class CGameplayValues {
 public:
  // Every labelled row of both tables but the pictures.
  void mCopyIn(const sGameData& game, const sGuiData& gui);
  // OK: the values back into the records, then what follows from them.
  void mStoreBack(sGameData& game, sGuiData& gui) const;

  bool mHas(unsigned label) const { return m_Values.count(label) != 0; }
  int mGet(unsigned label) const;
  void mSet(unsigned label, int value);
  // The labels in the order of the tables (game first).
  const std::vector<unsigned>& mLabels() const { return m_Order; }

 private:
  std::map<unsigned, int> m_Values;
  std::vector<unsigned> m_Order;
};

// Whether a label stands for a player picture (the pictures page's own rows).
bool IsPictureLabel(unsigned label);
// The "Change" button of a seat's picture: the next of the fifteen pictures, after the last the
// first. An index outside 0..14 counts as the first.
int NextPictureIndex(int index);
// A picture index as the painters may use it: outside 0..14, the first.
int CheckedPictureIndex(int index);
