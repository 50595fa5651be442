/*
 * Writes a ping request to its table, builds a second from it and compares TimePing.
 */
#include <gtest/gtest.h>

#include "network/wire/table.h"
#include "protocol/png/png_messages.h"

TEST(Smoke, Ping) {
  GameProtocol::PNG::PNG0_Request ping;
  ping.TimePing = 5;
  wire::Table table = ping.ToDictionary();
  GameProtocol::PNG::PNG0_Request back(table);
  EXPECT_EQ(back.TimePing, 5);
}
