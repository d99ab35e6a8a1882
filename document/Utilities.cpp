/*
 * Holds stateless helpers: arithmetic on scores, digits and random numbers, a folder choice, and
 * thin wrappers over a settings store. The generator's state belongs to the caller, who passes it
 * back on each call. The wrappers work on the store they are given, two of them with a fixed
 * section name.
 */
#include "document/Utilities.h"

#include <cstdlib>

#include "platform/SettingsStore.h"

int PointsToImps(int difference) {
  static constexpr int kBounds[] = {20,  50,  90,   130,  170,  220,  270,  320,  370,  430,  500, 600,
                                    750, 900, 1100, 1300, 1500, 1750, 2000, 2250, 2500, 3000, 3500};
  // The magnitude in a wider type: the most negative int has no positive counterpart.
  const long long a = std::llabs(static_cast<long long>(difference));
  int imps = 24;
  // Below 4000 the result is the number of bounds reached: 420 passes the nine from 20 to 370,
  // giving 9, and -420 gives -9.
  if (a < 4000) {
    imps = 0;
    for (int b : kBounds)
      if (b <= a) ++imps;
  }
  return difference < 0 ? -imps : imps;
}

long long LeadingNumber(const std::string& text) {
  size_t i = text.find_first_not_of(" \t\n\v\f\r");
  if (i == std::string::npos) return 0;
  bool negative = false;
  if (text[i] == '+' || text[i] == '-') negative = text[i++] == '-';
  long long v = 0;
  // The limit is tested before multiplying, so the last accepted digit can carry v past 2^40 but
  // nowhere near overflow. Later digits are skipped.
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
    if (v < 1LL << 40) v = v * 10 + (text[i] - '0');
  return negative ? -v : v;
}

int Ran0(int* state) {
  constexpr int kMask = 123459876, kA = 16807, kM = 2147483647, kQ = 127773, kR = 2836;
  int x = *state ^ kMask;
  const int k = x / kQ;
  // As kM = kA * kQ + kR, this yields kA * x mod kM without leaving 32 bits. For x = 127774, k is
  // 1 and the result 16807 - 2836 = 13971.
  x = kA * (x - k * kQ) - kR * k;
  if (x < 0) x += kM;
  // The masked value 0 is a fixed point of the recurrence; x is never 0 for any other state.
  *state = x ^ kMask;
  return x;
}

bool WriteTempStoredInt(CSettingsStore& settings, const std::string& name, int value) {
  return settings.mWriteInt(kTempStoredSection, name, value);
}

// A stored -3132 cannot be told from an absent value.
int GetTempStoredInt(const CSettingsStore& settings, const std::string& name) {
  return settings.mReadInt(kTempStoredSection, name, kTempStoredAbsent);
}

std::string FileDialogFolder(const std::string& userFolder, int kind) {
  static const char* const kFolders[] = {"My Saved Matches/", "My Saved Deals/", "My Generated Deals/",
                                         "My Saved Option Sets/", "My Saved Scores/"};
  // The folder is appended directly, so userFolder must end with its own separator.
  if (kind >= 0 && kind < 5) return userFolder + kFolders[kind];
  return userFolder;
}

bool ReadLocalMachineString(const CSettingsStore& machine, const std::string& key, const std::string& name,
                            std::string& text) {
  auto v = machine.mRead(key, name);
  if (!v) return false;
  text = *v;
  return true;
}

bool WriteLocalMachineString(CSettingsStore& machine, const std::string& key, const std::string& name,
                             const std::string& text) {
  return machine.mWriteString(key, name, text);
}
