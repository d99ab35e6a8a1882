// Puts our tournament data into the program's data folder: the event, session, results and
// scoring-type files are copied as they are; each session's deals, kept in the project as a PBN
// hand record, become the session's deal library.
//   vivaze_make_tournament_data <source data folder> <program data folder>

#include <filesystem>
#include <iostream>
#include <string>

#include "deals/PbnReader.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: vivaze_make_tournament_data <source folder> <program data folder>\n";
    return 2;
  }
  const fs::path source = argv[1], target = argv[2];
  std::error_code ec;
  for (const auto& e : fs::recursive_directory_iterator(source, ec)) {
    if (!e.is_regular_file()) continue;
    const fs::path relative = fs::relative(e.path(), source);
    fs::path out = target / relative;
    fs::create_directories(out.parent_path(), ec);
    if (e.path().extension() != ".pbn") {
      fs::copy_file(e.path(), out, fs::copy_options::overwrite_existing, ec);
      if (ec) {
        std::cerr << "cannot copy " << e.path() << ": " << ec.message() << "\n";
        return 1;
      }
      continue;
    }
    out.replace_extension(".ppl");
    fs::remove(out, ec);
    const int boards = PbnCountBoards(e.path().string());
    for (int k = 0; k < boards; ++k) {
      sDealRecord r;
      std::string reason;
      if (PbnReader(r, e.path().string(), k, &reason) != 0) {
        std::cerr << e.path() << ": " << reason << "\n";
        return 1;
      }
      r.mText(DEAL_TEXT_NAME) = "Board " + std::to_string(k + 1);
      if (r.m_ContractCall == NO_CALL) r.m_ContractCall = 0;
      if (DealLibraryAppendEntry(r, out.string()) != 0) {
        std::cerr << "cannot write " << out << "\n";
        return 1;
      }
    }
  }
  return 0;
}
