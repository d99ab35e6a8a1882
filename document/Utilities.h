#pragma once
// Small routines that several parts of the shell share and that draw nothing: the IMP scale,
// the program's own random generator, integers kept in the scratch settings section, the folder
// a file dialog opens in, and the machine-wide texts.

#include <string>

class CSettingsStore;

// IMPs with the sign of the total-point difference, on the standard 25-step scale.
int PointsToImps(int difference);

// The number at the start of a text as atoi reads it: white space, a sign, digits; 0 without
// digits. The magnitude stops growing beyond 2^40, so any overlong number stays out of int range.
long long LeadingNumber(const std::string& text);

// The minimal standard generator (16807 x mod 2^31 - 1) with its state kept XOR-masked by
// 123459876 between calls; returns 1 .. 2147483646.
int Ran0(int* state);

// The scratch section "TavikTempStored"; an absent value reads as kTempStoredAbsent.
inline constexpr const char* kTempStoredSection = "TavikTempStored";
inline constexpr int kTempStoredAbsent = -3132;
bool WriteTempStoredInt(CSettingsStore& settings, const std::string& name, int value);
int GetTempStoredInt(const CSettingsStore& settings, const std::string& name);

// The folder a file dialog of the given kind opens in: 0 saved matches, 1 saved deals,
// 2 generated deals, 3 saved option sets, 4 saved scores, any other the user folder itself.
std::string FileDialogFolder(const std::string& userFolder, int kind);

// Machine-wide texts by key path and value name (their store is given by the platform layer).
// The read leaves `text` unchanged and returns false when the value is absent.
bool ReadLocalMachineString(const CSettingsStore& machine, const std::string& key, const std::string& name,
                            std::string& text);
bool WriteLocalMachineString(CSettingsStore& machine, const std::string& key, const std::string& name,
                             const std::string& text);
