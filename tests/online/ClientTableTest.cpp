#include <gtest/gtest.h>

#include "online/client/NetClient.h"

TEST(NetTable, StartsWithNoTable) {
  CNetTable t;
  EXPECT_EQ(t.m_clientState, CLIENT_NO_TABLE);
}
