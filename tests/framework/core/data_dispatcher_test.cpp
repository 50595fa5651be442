/*
 * Checks the store that hands values from one screen to another under a group name and a key.
 * SetExtras starts a group afresh, AppendExtras and SetExtra add to what is there, and GetExtra
 * reads one value or gives the default passed in. The type of that default also decides the type
 * that is read.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/core/data_dispatcher.h"
#include "framework/core_fixture.h"

using namespace framework;

namespace {

class HandOver : public testing_support::CoreFixture {
 protected:
  DataDispatcher& store = DataDispatcher::Instance();
};

TEST_F(HandOver, ReplacingAGroupDiscardsItsValuesAndAppendingKeepsThem) {
  store.SetExtras("Lobby").PutExtra("GoBackFromIngame", true).PutExtra("Mission", 3);
  store.AppendExtras("Lobby").PutExtra("PassRoom", "secret room");
  EXPECT_TRUE(store.GetExtra("Lobby", "GoBackFromIngame", false));
  EXPECT_EQ(store.GetExtra("Lobby", "Mission", 0), 3);
  EXPECT_EQ(store.GetExtra("Lobby", "PassRoom", ""), "secret room");
  store.SetExtras("Lobby").PutExtra("GoBackFromIngame", false);
  // Mission went with the old group, so the default comes back.
  EXPECT_EQ(store.GetExtra("Lobby", "Mission", -1), -1);
  EXPECT_FALSE(store.GetExtra("Lobby", "GoBackFromIngame", true));
  // SetExtra keeps an existing group as it is.
  store.SetExtra("Lobby").PutExtra("Mission", 4);
  EXPECT_FALSE(store.GetExtra("Lobby", "GoBackFromIngame", true));
}

TEST_F(HandOver, AbsentGroupsAndKeysGiveTheDefaultUnchanged) {
  EXPECT_FALSE(store.GetExtra("Home", "NoServerConnection", std::any()).has_value());
  EXPECT_EQ(store.GetExtras("Home"), nullptr);
  // A group without values exists all the same: its keys give defaults, but GetExtras is no longer
  // null.
  store.SetExtras("Home");
  EXPECT_TRUE(store.GetExtra("Home", "NoServerConnection", false) == false);
  EXPECT_NE(store.GetExtras("Home"), nullptr);
}

TEST_F(HandOver, AValueReadAsAnotherTypeFailsNamingGroupAndKey) {
  store.SetExtras("InGame").PutExtra("GameId", 42);
  try {
    // A false default asks for a bool, but an int32 is stored, so the read throws instead of
    // converting.
    store.GetExtra("InGame", "GameId", false);
    FAIL() << "read an int32 as a bool";
  } catch (const HandOverTypeError& error) {
    EXPECT_STREQ(error.what(), "hand-over value InGame/GameId is int32, read as another type");
  }
  // A std::any default takes the value as stored, without a type check.
  EXPECT_EQ(std::any_cast<int>(store.GetExtra("InGame", "GameId", std::any())), 42);
}

}  // namespace
