#pragma once
// A shell on temporary folders: in-memory settings, recorded messages, a fresh user data root
// and the program folder the build made (or a copy of it that a test may change).

#include <filesystem>
#include <fstream>
#include <sstream>
#include <memory>
#include <string>

#include "document/ShellContext.h"
#include "document/UserMessages.h"
#include "platform/SettingsStore.h"
#include "tests/platform/PlatformTestSupport.h"

namespace apptest {

inline std::string builtProgramFolder() { return VIVAZE_TEST_PROGRAM_DIR; }

struct Shell {
  platformtest::TempFolder dir;
  CMemorySettingsStore settings;
  CMemorySettingsStore machine;
  CRecordingMessages messages;
  sShellContext context;

  Shell() {
    context.m_Settings = &settings;
    context.m_MachineSettings = &machine;
    context.m_Messages = &messages;
    context.m_DataRoot = dir.path() + "data";
    context.m_ProgramFolder = builtProgramFolder();
    context.m_Clock = [] { return 1234567LL; };
  }
  std::string userFolder() const { return dir.path() + "data/Vivaze Tavik 29/"; }
  std::string profileFolder() const { return userFolder() + "My Pair Profiles/"; }
  // A program folder of the test's own, with the built default profiles copied in read-only.
  std::string ownProgramFolder() {
    const std::string p = dir.path() + "program/";
    std::filesystem::create_directories(p + "PairProfiles");
    for (auto& e : std::filesystem::directory_iterator(builtProgramFolder() + "PairProfiles"))
      if (e.path().extension() == ".kvp")
        std::filesystem::copy_file(e.path(), p + "PairProfiles/" + e.path().filename().string());
    context.m_ProgramFolder = p;
    return p;
  }
  bool shown(const std::string& text) const {
    for (const auto& m : messages.m_Shown)
      if (m == text) return true;
    return false;
  }
};

inline std::string readFile(const std::string& path) {
  std::string text;
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

inline void writeFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
}

}  // namespace apptest
