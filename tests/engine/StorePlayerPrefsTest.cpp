#include <gtest/gtest.h>

#include "engine/store/PreferenceStore.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

using engine::LogLevel;
using engine::PlayerPrefs;
using engine::PreferenceStore;
using engine::testing::LogCapture;
using engine::testing::TempFolder;

namespace {

class PlayerPrefsTest : public ::testing::Test {
 protected:
  ~PlayerPrefsTest() override { PlayerPrefs::Use(nullptr); }
};

TEST_F(PlayerPrefsTest, GoesToTheStoreInUse) {
  TempFolder folder;
  {
    PreferenceStore store(folder / "preferences.db");
    PlayerPrefs::Use(&store);
    PlayerPrefs::SetInt("DRAW_MODE", 3);
    PlayerPrefs::SetFloat("VOLUME", 0.25f);
    PlayerPrefs::SetString("STATS", "{}");
    EXPECT_EQ(store.GetInt("DRAW_MODE"), 3);
    EXPECT_TRUE(PlayerPrefs::HasKey("STATS"));
    EXPECT_EQ(PlayerPrefs::GetFloat("VOLUME"), 0.25f);
    PlayerPrefs::DeleteKey("VOLUME");
    EXPECT_FALSE(store.HasKey("VOLUME"));
    EXPECT_TRUE(PlayerPrefs::Flush());
    EXPECT_FALSE(store.HasUnflushedWrites());
    PlayerPrefs::Use(nullptr);
  }
  PreferenceStore reopened(folder / "preferences.db");
  EXPECT_EQ(reopened.GetInt("DRAW_MODE"), 3);
  EXPECT_EQ(reopened.GetString("STATS"), "{}");
  EXPECT_FALSE(reopened.HasKey("VOLUME"));
}

TEST_F(PlayerPrefsTest, DefaultsMatchTheGamesFallbacks) {
  auto store = PreferenceStore::InMemory();
  PlayerPrefs::Use(store.get());
  EXPECT_EQ(PlayerPrefs::GetInt("DRAW_MODE"), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("DRAW_MODE", 1), 1);
  EXPECT_EQ(PlayerPrefs::GetFloat("VOLUME"), 0.0f);
  EXPECT_EQ(PlayerPrefs::GetString("SAVED_GAME"), "");
}

TEST_F(PlayerPrefsTest, WithoutAStoreKeepsValuesInMemoryAndWarnsOnce) {
  LogCapture log;
  PlayerPrefs::Use(nullptr);
  PlayerPrefs::SetInt("MATCH_END_OR_LEAVE_GAME_QUANTITY", 2);
  EXPECT_EQ(PlayerPrefs::GetInt("MATCH_END_OR_LEAVE_GAME_QUANTITY"), 2);
  EXPECT_TRUE(PlayerPrefs::HasKey("MATCH_END_OR_LEAVE_GAME_QUANTITY"));
  PlayerPrefs::Flush();
  EXPECT_EQ(log.Count(LogLevel::Warning, "PlayerPrefs"), 1);
  PlayerPrefs::DeleteKey("MATCH_END_OR_LEAVE_GAME_QUANTITY");
  EXPECT_FALSE(PlayerPrefs::HasKey("MATCH_END_OR_LEAVE_GAME_QUANTITY"));
  EXPECT_EQ(log.Count(LogLevel::Warning, "PlayerPrefs"), 1);
}

TEST_F(PlayerPrefsTest, AStoreThatIsDestroyedStopsBeingUsed) {
  TempFolder folder;
  {
    PreferenceStore store(folder / "preferences.db");
    PlayerPrefs::Use(&store);
    PlayerPrefs::SetInt("DRAW_MODE", 3);
  }
  LogCapture log;
  EXPECT_FALSE(PlayerPrefs::HasKey("DRAW_MODE"));
  PlayerPrefs::SetInt("DRAW_MODE", 1);
  EXPECT_EQ(PlayerPrefs::GetInt("DRAW_MODE"), 1);
  EXPECT_EQ(log.Count(LogLevel::Warning, "PlayerPrefs"), 1);
  // The destroyed store had committed its write, and nothing after it.
  PreferenceStore reopened(folder / "preferences.db");
  EXPECT_EQ(reopened.GetInt("DRAW_MODE"), 3);
}

}  // namespace
