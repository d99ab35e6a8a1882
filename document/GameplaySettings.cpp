#include "document/GameplaySettings.h"

#include "document/GameData.h"
#include "document/GuiData.h"
#include "document/SettingsTable.h"

namespace {

// A row's value as its control group shows it.
template <class R>
int shownValue(const sSetting<R>& row, const R& record) {
  const int v = row.m_Field.mGet(record);
  if (row.m_LabelId == LABEL_DELAY) {
    // A delay of three seconds or more (set outside the sheet) checks no button.
    const int seconds = v / 1000;
    return v >= 0 && seconds < kDelayButtons ? seconds : -1;
  }
  if (row.m_Kind == SETTING_FLAG) return v != 0 ? 1 : 0;
  return row.mInRange(v) ? v : -1;
}

// The value a group gives its row back; false when the row keeps what it holds.
template <class R>
bool storedValue(const sSetting<R>& row, int shown, int& out) {
  if (row.m_Kind == SETTING_FLAG) {
    // A flag is set by any value but 0: a seat with no button checked becomes human.
    out = shown != 0 ? 1 : 0;
    return true;
  }
  // No button checked: the stored value stays (a delay the sheet cannot show is kept).
  if (shown < 0) return false;
  out = row.m_LabelId == LABEL_DELAY ? shown * 1000 : shown;
  return row.mInRange(out);
}

template <class R>
void copyIn(const sSettingsTable<R>& table, const R& record, std::map<unsigned, int>& values,
            std::vector<unsigned>& order) {
  for (const auto& row : table.m_Rows) {
    if (row.m_LabelId == 0 || IsPictureLabel(row.m_LabelId) || values.count(row.m_LabelId)) continue;
    values[row.m_LabelId] = shownValue(row, record);
    order.push_back(row.m_LabelId);
  }
}

// In the table's order, so that a row whose consequences depend on an earlier one follows it.
template <class R>
void storeBack(const sSettingsTable<R>& table, const std::map<unsigned, int>& values, R& record) {
  for (const auto& row : table.m_Rows) {
    auto it = values.find(row.m_LabelId);
    if (row.m_LabelId == 0 || it == values.end()) continue;
    int v = 0;
    if (!storedValue(row, it->second, v)) continue;
    row.m_Field.mSet(record, v);
    if (row.m_Then) row.m_Then(record);
  }
}

}  // namespace

bool IsPictureLabel(unsigned label) { return label >= LABEL_PICTURE_NORTH && label < LABEL_PICTURE_NORTH + 4; }

int CheckedPictureIndex(int index) { return index < 0 || index > 14 ? 0 : index; }

int NextPictureIndex(int index) {
  const int next = CheckedPictureIndex(index) + 1;
  return next > 14 ? 0 : next;
}

void CGameplayValues::mCopyIn(const sGameData& game, const sGuiData& gui) {
  m_Values.clear();
  m_Order.clear();
  copyIn(GameSettings(), game, m_Values, m_Order);
  copyIn(GuiSettings(), gui, m_Values, m_Order);
}

int CGameplayValues::mGet(unsigned label) const {
  auto it = m_Values.find(label);
  return it == m_Values.end() ? -1 : it->second;
}

void CGameplayValues::mSet(unsigned label, int value) {
  if (mHas(label)) m_Values[label] = value;
}

void CGameplayValues::mStoreBack(sGameData& game, sGuiData& gui) const {
  // The deal source, the numbering and the game type bring their deal kind and score method.
  storeBack(GameSettings(), m_Values, game);
  game.mSetDealKindFromSource();
  game.mLoadDealNumbers();
  storeBack(GuiSettings(), m_Values, gui);
  // A human's hand is shown.
  for (int seat = 0; seat < 4; ++seat) gui.m_HandVisible[seat] = game.m_PlayerType[seat];
  if (game.m_TableManagerMode) {
    // The table manager sits in the first seat whose button is checked.
    game.m_OnlineMySeat = 4;
    for (int seat = 0; seat < 4 && game.m_OnlineMySeat == 4; ++seat)
      if (mGet(PlayerTypeLabel(seat)) != -1) game.m_OnlineMySeat = seat;
    gui.m_PauseAfterTrick = false;
    for (int seat = 0; seat < 4; ++seat) gui.m_HandVisible[seat] = true;
  } else {
    game.m_OnlineMySeat = 4;
  }
}
