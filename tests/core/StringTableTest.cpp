/*
 * Checks that looking up an unknown string id gives an empty string and that no id is listed
 * twice, and that the engine clock can be swapped for a function of the test's own.
 */
#include "core/StringTable.h"

#include <gtest/gtest.h>

#include <map>

#include "core/EngineClock.h"

TEST(StringTable, FindsKnownIdsAndAnswersEmptyForOthers) {
  EXPECT_EQ(LoadResourceString(1), "Vivaze Tavik 29");
  EXPECT_EQ(LoadResourceString(0), "");
  EXPECT_EQ(LoadResourceString(4000000000u), "");
}

TEST(EngineClock, CanBeReplacedAndRestored) {
  long long now = 1000;
  SetEngineClockForTesting([&] { return now; });
  EXPECT_EQ(EngineClockMs(), 1000);
  now += 250;
  EXPECT_EQ(EngineClockMs(), 1250);
  // Take the replacement out before returning, since it refers to the local now.
  SetEngineClockForTesting({});
  long long a = EngineClockMs();
  EXPECT_GE(EngineClockMs(), a);
}

TEST(StringTable, NoIdAppearsTwiceAcrossTheStringFiles) {
  std::map<unsigned, int> seen;
  for (unsigned id : StringTableIdsInOrder()) ++seen[id];
  ASSERT_FALSE(seen.empty());
  for (const auto& [id, count] : seen) EXPECT_EQ(count, 1) << "string id " << id << " appears " << count << " times";
}
