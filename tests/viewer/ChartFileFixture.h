#pragma once
// Chart files written by hand into a folder of the test's own, for the viewer model's tests.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace viewertest {

struct Block {
  std::vector<std::string> box, comment;
  std::string link;
};
struct Box {
  int block, column, row, yes, no;
};
struct Connector {
  int entry, exit, column, row;
};

// The text of a chart file in the format the viewer reads.
inline std::string ChartText(const std::vector<std::string>& intro, const std::vector<Block>& blocks,
                             const std::vector<Box>& boxes, const std::vector<Connector>& connectors) {
  std::ostringstream out;
  out << "any text\nmore text\n" << intro.size() << "\n";
  for (const auto& l : intro) out << l << "\n";
  out << blocks.size() << "\n";
  for (const Block& b : blocks) {
    out << b.box.size() << "\n";
    for (const auto& l : b.box) out << l << "\n";
    out << b.comment.size() << "\n";
    for (const auto& l : b.comment) out << l << "\n";
    out << b.link << "\n";
  }
  out << boxes.size() << "\n";
  for (const Box& b : boxes) out << b.block << " " << b.column << " " << b.row << " 0 0 " << b.yes << " " << b.no << "\n";
  out << connectors.size() << "\n";
  for (const Connector& c : connectors) out << "0 0 0 " << c.entry << " " << c.exit << " " << c.column << " " << c.row << "\n";
  return out.str();
}

// A folder of its own for each test (the cases run in parallel), removed afterwards.
class ChartFolder {
 public:
  ChartFolder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    m_path = std::filesystem::temp_directory_path() /
             ("vivaze-viewer-" + std::string(info ? info->name() : "x") + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(m_path);
    std::filesystem::create_directories(m_path);
  }
  ~ChartFolder() {
    std::error_code e;
    std::filesystem::remove_all(m_path, e);
  }
  ChartFolder(const ChartFolder&) = delete;
  ChartFolder& operator=(const ChartFolder&) = delete;

  // The folder as the screen takes it, ending with the separator.
  std::string folder() const { return m_path.string() + "/"; }
  void write(const std::string& id, const std::string& text) const {
    std::ofstream out(m_path / (id + ".fv"), std::ios::binary | std::ios::trunc);
    out << text;
  }
  void remove(const std::string& id) const { std::filesystem::remove(m_path / (id + ".fv")); }

 private:
  std::filesystem::path m_path;
};

}  // namespace viewertest
