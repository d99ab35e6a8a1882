#pragma once
// The settings of a record as one table. A row names one setting: its field, its value name in
// the per-user settings (a string-table id), its default, its range, its control on the options
// pages and the comment of its option-set line. Loading, saving, the reset to the defaults and
// the option-set sections all run over the rows, so a setting is added by adding its row; the
// options pages find the same rows with their labels and ranges.
//
// Rows are kept in the order of the record's option-set section, which is positional. The
// per-user settings are read in the same order: a row whose default or whose consequences depend
// on another setting stands after it.

#include <climits>
#include <span>
#include <string>

#include "document/SettingsLines.h"
#include "core/FixedLenVec.h"
#include "core/StringTable.h"
#include "platform/SettingsStore.h"

enum eSettingKind : int {
  SETTING_NUMBER,  // an int in its range
  SETTING_COLOUR,  // an RGB value, written to option sets as an unsigned number
  SETTING_FLAG,    // 0 or 1; any stored value other than 0 reads as 1
  SETTING_TEXT,    // a text; its default is a string-table id
};

// Where a row takes part.
enum : unsigned {
  SETTING_LOADED = 1,  // read from the per-user settings
  SETTING_SAVED = 2,   // written to them
  SETTING_STORED = SETTING_LOADED | SETTING_SAVED,
  SETTING_IN_OPTION_SET = 4,  // a line of the record's option-set section
  SETTING_RESET = 8,          // back to its default when the record is reset
  SETTING_EVERYWHERE = SETTING_STORED | SETTING_IN_OPTION_SET | SETTING_RESET,
};

// The field of a row: a member of the record, or one seat's element of a four-seat member.
template <class R>
struct sSettingField {
  constexpr sSettingField(int R::*member) : m_Int(member) {}
  constexpr sSettingField(bool R::*member) : m_Bool(member) {}
  constexpr sSettingField(std::string R::*member) : m_Text(member) {}
  constexpr sSettingField(CFixedLenVecPlayer4<int> R::*member, int seat) : m_SeatInts(member), m_Seat(seat) {}
  constexpr sSettingField(CFixedLenVecPlayer4<bool> R::*member, int seat) : m_SeatBools(member), m_Seat(seat) {}

  int mGet(const R& r) const {
    if (m_Int) return r.*m_Int;
    if (m_Bool) return (r.*m_Bool) ? 1 : 0;
    if (m_SeatInts) return (r.*m_SeatInts)[m_Seat];
    if (m_SeatBools) return (r.*m_SeatBools)[m_Seat] ? 1 : 0;
    return 0;
  }
  void mSet(R& r, int v) const {
    if (m_Int) r.*m_Int = v;
    if (m_Bool) r.*m_Bool = v != 0;
    if (m_SeatInts) (r.*m_SeatInts)[m_Seat] = v;
    if (m_SeatBools) (r.*m_SeatBools)[m_Seat] = v != 0;
  }
  const std::string& mText(const R& r) const { return r.*m_Text; }
  void mSetText(R& r, const std::string& t) const { r.*m_Text = t; }

  int R::*m_Int = nullptr;
  bool R::*m_Bool = nullptr;
  std::string R::*m_Text = nullptr;
  CFixedLenVecPlayer4<int> R::*m_SeatInts = nullptr;
  CFixedLenVecPlayer4<bool> R::*m_SeatBools = nullptr;
  int m_Seat = 0;
};

template <class R>
struct sSetting {
  sSettingField<R> m_Field;
  eSettingKind m_Kind;
  unsigned m_Uses;
  unsigned m_KeyId;       // the string-table id of its value name in the per-user settings
  int m_Default;          // a text's default is the string-table id of its text
  int m_Min, m_Max;       // a value outside keeps the default (loading) or the current one (option sets)
  unsigned m_LabelId;     // its control on the options pages (a radio group's first button); 0: none
  const char* m_Comment;  // the comment of its option-set line
  // What follows from a value the table just set (loaded, reset or read from an option set).
  void (*m_Then)(R&) = nullptr;
  // A default that depends on the rest of the record (loading only).
  int (*m_DefaultOf)(const R&) = nullptr;
  // The texts a text setting accepts; another keeps the default or the current text.
  bool (*m_Accepts)(const std::string&) = nullptr;
  // Its section of the per-user settings when it is not the table's.
  const char* m_Section = nullptr;

  bool mIsUsed(unsigned use) const { return (m_Uses & use) != 0; }
  bool mInRange(int v) const { return v >= m_Min && v <= m_Max; }
};

template <class R>
struct sSettingsTable {
  const char* m_Section;  // the section of the per-user settings
  std::span<const sSetting<R>> m_Rows;

  const sSetting<R>* mFind(unsigned keyId) const {
    for (const auto& row : m_Rows)
      if (row.m_KeyId == keyId) return &row;
    return nullptr;
  }
  const char* mSectionOf(const sSetting<R>& row) const { return row.m_Section ? row.m_Section : m_Section; }
};

// --- The machinery over any record's table ---

// Reads one row from the per-user settings: a missing or out-of-range value gives the default.
template <class R>
void LoadSetting(const CSettingsStore& s, const sSettingsTable<R>& t, const sSetting<R>& row, R& r) {
  const std::string name = LoadResourceString(row.m_KeyId);
  const char* section = t.mSectionOf(row);
  if (row.m_Kind == SETTING_TEXT) {
    const std::string def = LoadResourceString(static_cast<unsigned>(row.m_Default));
    const std::string text = s.mReadString(section, name, def);
    row.m_Field.mSetText(r, !row.m_Accepts || row.m_Accepts(text) ? text : def);
  } else {
    const int def = row.m_DefaultOf ? row.m_DefaultOf(r) : row.m_Default;
    const int v = s.mReadInt(section, name, def);
    if (row.m_Kind == SETTING_FLAG)
      row.m_Field.mSet(r, v != 0 ? 1 : 0);
    else
      row.m_Field.mSet(r, row.mInRange(v) ? v : def);
  }
  if (row.m_Then) row.m_Then(r);
}

template <class R>
void LoadSettings(const CSettingsStore& s, const sSettingsTable<R>& t, R& r) {
  for (const auto& row : t.m_Rows)
    if (row.mIsUsed(SETTING_LOADED)) LoadSetting(s, t, row, r);
}

// Writes the saved rows; false when any write failed. The caller flushes.
template <class R>
bool SaveSettings(CSettingsStore& s, const sSettingsTable<R>& t, const R& r) {
  bool ok = true;
  for (const auto& row : t.m_Rows) {
    if (!row.mIsUsed(SETTING_SAVED)) continue;
    const std::string name = LoadResourceString(row.m_KeyId);
    if (row.m_Kind == SETTING_TEXT)
      ok = s.mWriteString(t.mSectionOf(row), name, row.m_Field.mText(r)) && ok;
    else
      ok = s.mWriteInt(t.mSectionOf(row), name, row.m_Field.mGet(r)) && ok;
  }
  return ok;
}

template <class R>
void ResetSettings(const sSettingsTable<R>& t, R& r) {
  for (const auto& row : t.m_Rows) {
    if (!row.mIsUsed(SETTING_RESET)) continue;
    if (row.m_Kind == SETTING_TEXT)
      row.m_Field.mSetText(r, LoadResourceString(static_cast<unsigned>(row.m_Default)));
    else
      row.m_Field.mSet(r, row.m_Default);
    if (row.m_Then) row.m_Then(r);
  }
}

// The option-set lines of the record, one per row, in the table's order.
template <class R>
std::string SettingsSectionLines(const sSettingsTable<R>& t, const R& r) {
  std::string text;
  for (const auto& row : t.m_Rows) {
    if (!row.mIsUsed(SETTING_IN_OPTION_SET)) continue;
    switch (row.m_Kind) {
      case SETTING_TEXT:
        text += SettingsLine(row.m_Field.mText(r), row.m_Comment);
        break;
      case SETTING_COLOUR:
        text += SettingsLine(static_cast<unsigned>(row.m_Field.mGet(r)), row.m_Comment);
        break;
      default:
        text += SettingsLine(row.m_Field.mGet(r), row.m_Comment);
        break;
    }
  }
  return text;
}

// Reads the option-set lines into the record, each value stored as soon as it is read; a value
// outside its range (or a text the row does not accept) keeps the current one. False at the
// first missing line: what was read before it stays.
template <class R>
bool ReadSettingsSection(CSettingsLineReader& in, const sSettingsTable<R>& t, R& r) {
  for (const auto& row : t.m_Rows) {
    if (!row.mIsUsed(SETTING_IN_OPTION_SET)) continue;
    std::string line;
    if (!in.mNext(line)) return false;
    if (row.m_Kind == SETTING_TEXT) {
      const std::string text = SettingsLineText(line);
      if (!row.m_Accepts || row.m_Accepts(text)) row.m_Field.mSetText(r, text);
    } else {
      int v = 0;
      if (SettingsLineValue(line, v)) {
        if (row.m_Kind == SETTING_FLAG)
          row.m_Field.mSet(r, v != 0 ? 1 : 0);
        else if (row.mInRange(v))
          row.m_Field.mSet(r, v);
      }
    }
    if (row.m_Then) row.m_Then(r);
  }
  return true;
}
