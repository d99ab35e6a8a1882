#pragma once
// The main window's placement as the per-user settings keep it, beside the display settings
// record and under the same value names: the frame reads it before it is shown and writes it
// when it closes, whether or not the other settings are saved on exit.

#include <climits>

#include "document/SettingsTable.h"

// The value names (string-table ids) of the placement, shared with the display settings record.
inline constexpr unsigned kWinSizeCxKey = 8002, kWinSizeCyKey = 8003, kWinPosXKey = 8004, kWinPosYKey = 8005,
                          kWinStatusKey = 8007;

// The saved placement; -1 in any value means none was saved.
struct sWindowPlacement {
  int m_WinSize_cx = -1, m_WinSize_cy = -1;
  int m_WinPos_x = -1, m_WinPos_y = -1;
  int m_WinStatus = -1;  // a show command: 1 normal, 2 minimised, 3 maximised
};

// Every stored value is taken as it is; a missing one is -1.
inline const sSetting<sWindowPlacement> kWindowPlacementRows[] = {
    // field                              kind            uses            key            default min      max
    {&sWindowPlacement::m_WinSize_cx, SETTING_NUMBER, SETTING_STORED, kWinSizeCxKey, -1, INT_MIN, INT_MAX, 0, ""},
    {&sWindowPlacement::m_WinSize_cy, SETTING_NUMBER, SETTING_STORED, kWinSizeCyKey, -1, INT_MIN, INT_MAX, 0, ""},
    {&sWindowPlacement::m_WinPos_x, SETTING_NUMBER, SETTING_STORED, kWinPosXKey, -1, INT_MIN, INT_MAX, 0, ""},
    {&sWindowPlacement::m_WinPos_y, SETTING_NUMBER, SETTING_STORED, kWinPosYKey, -1, INT_MIN, INT_MAX, 0, ""},
    {&sWindowPlacement::m_WinStatus, SETTING_NUMBER, SETTING_STORED, kWinStatusKey, -1, INT_MIN, INT_MAX, 0, ""},
};

inline const sSettingsTable<sWindowPlacement> kWindowPlacementSettings{"TavikGuiData", kWindowPlacementRows};
