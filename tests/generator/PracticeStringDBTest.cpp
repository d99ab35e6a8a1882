// The practice text table: lookups by number, kept blanks and line ends, escapes, and files
// that hold no such entry or cannot be read.

#include "generator/PracticeStringDB.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

class PracticeText : public ::testing::Test {
 protected:
  void SetUp() override {
    m_path = (std::filesystem::temp_directory_path() /
              ("practice-text-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".in"))
                 .string();
  }
  void TearDown() override { std::filesystem::remove(m_path); }
  std::string lookup(const std::string& file, int id) {
    std::ofstream(m_path, std::ios::binary) << file;
    return CPracticeStringDB(m_path).mGetString(id);
  }
  std::string m_path;
};

TEST_F(PracticeText, EntriesAreFoundByTheirNumberOnly) {
  const std::string file =
      "1 \"Ask for  four aces\\twith 4\nclubs.\"\r\n"
      "4 \"The first four.\"\n"
      "4 \"A second four.\"\n"
      "12a \"Leading digits\\ncount.\"\n"
      "junk words 7 \"Seven.\"\n"
      "9 \"unclosed text\n";
  const struct {
    int id;
    const char* want;
  } cases[] = {
      {1, "Ask for  four aces\twith 4\nclubs."},  // blanks and line ends kept, escapes replaced
      {4, "The first four."},                     // the first of two, never the 4 inside entry 1
      {12, "Leading digits\ncount."},
      {7, "Seven."},
      {9, ""},                                    // the closing quote never comes
      {2, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(lookup(file, c.id), c.want) << c.id;
}

TEST_F(PracticeText, AFileThatCannotBeReadGivesNoText) {
  EXPECT_EQ(CPracticeStringDB(m_path + ".missing").mGetString(1), "");
  EXPECT_EQ(CPracticeStringDB(std::filesystem::temp_directory_path().string()).mGetString(1), "");
  EXPECT_EQ(lookup("3 \"One\"\n", 3), "One");
}

}  // namespace
