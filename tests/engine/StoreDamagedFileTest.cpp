// A preference file that cannot be opened or read is moved aside and the store
// starts empty, whatever is in its place.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <sqlite3.h>

#include "engine/store/PreferenceStore.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

using engine::LogLevel;
using engine::PreferenceStore;
using engine::testing::LogCapture;
using engine::testing::TempFolder;

namespace {

// A real store file with enough in it to span many pages.
void WriteHealthyStore(const std::filesystem::path& file) {
  PreferenceStore store(file);
  for (int i = 0; i < 40; ++i) store.SetString("KEY_" + std::to_string(i), std::string(3000, 'a' + i % 26));
  store.SetInt("DRAW_MODE", 3);
  if (!store.Flush()) ADD_FAILURE() << "could not write the healthy store";
}

void Truncate(const std::filesystem::path& file, double fraction) {
  auto size = std::filesystem::file_size(file);
  std::filesystem::resize_file(file, static_cast<std::uintmax_t>(static_cast<double>(size) * fraction));
}

void Overwrite(const std::filesystem::path& file, std::uintmax_t offset, std::size_t length) {
  std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
  out.seekp(static_cast<std::streamoff>(offset));
  std::string noise(length, '\0');
  for (std::size_t i = 0; i < length; ++i) noise[i] = static_cast<char>((i * 131 + 7) & 0xff);
  out.write(noise.data(), static_cast<std::streamsize>(noise.size()));
}

struct DamageCase {
  const char* name;
  std::function<void(const TempFolder&, const std::filesystem::path&)> make;
};

std::string CaseName(const ::testing::TestParamInfo<DamageCase>& info) { return info.param.name; }

class PreferenceStoreDamagedFile : public ::testing::TestWithParam<DamageCase> {};

TEST_P(PreferenceStoreDamagedFile, IsMovedAsideAndTheStoreStartsEmpty) {
  TempFolder folder;
  const auto file = folder / "preferences.db";
  GetParam().make(folder, file);

  LogCapture log;
  {
    PreferenceStore store(file);
    EXPECT_TRUE(store.IsPersistent());
    EXPECT_FALSE(store.HasKey("DRAW_MODE"));
    EXPECT_EQ(store.GetInt("DRAW_MODE", 1), 1);
    EXPECT_GE(log.Count(LogLevel::Warning, "preferences.db"), 1);

    // The store goes on working in a fresh file.
    store.SetInt("VEGAS_MODE", 1);
    ASSERT_TRUE(store.Flush());
  }
  PreferenceStore reopened(file);
  EXPECT_EQ(reopened.GetInt("VEGAS_MODE"), 1);

  int movedAside = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("preferences.db.corrupt-", 0) == 0 && name.find("-wal") == std::string::npos &&
        name.find("-shm") == std::string::npos) {
      ++movedAside;
    }
  }
  EXPECT_EQ(movedAside, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PreferenceStoreDamagedFile,
    ::testing::Values(
        DamageCase{"GarbageBytes",
                   [](const TempFolder& folder, const std::filesystem::path&) {
                     std::string noise(5000, '\0');
                     for (std::size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<char>((i * 37 + 11) & 0xff);
                     folder.Write("preferences.db", noise);
                   }},
        DamageCase{"PlainText",
                   [](const TempFolder& folder, const std::filesystem::path&) {
                     folder.Write("preferences.db", "DRAW_MODE=3\n");
                   }},
        DamageCase{"TruncatedToHalf",
                   [](const TempFolder&, const std::filesystem::path& file) {
                     WriteHealthyStore(file);
                     Truncate(file, 0.5);
                   }},
        DamageCase{"TruncatedInsideTheHeader",
                   [](const TempFolder&, const std::filesystem::path& file) {
                     WriteHealthyStore(file);
                     std::filesystem::resize_file(file, 60);
                   }},
        DamageCase{"PagesOverwritten",
                   [](const TempFolder&, const std::filesystem::path& file) {
                     WriteHealthyStore(file);
                     Overwrite(file, 4096, 3 * 4096);
                   }},
        DamageCase{"FolderInItsPlace",
                   [](const TempFolder&, const std::filesystem::path& file) {
                     std::filesystem::create_directories(file / "inside");
                   }},
        DamageCase{"DatabaseOfAnotherShape",
                   [](const TempFolder&, const std::filesystem::path& file) {
                     sqlite3* db = nullptr;
                     sqlite3_open(file.c_str(), &db);
                     sqlite3_exec(db, "CREATE TABLE preferences (name TEXT); INSERT INTO preferences VALUES ('x')",
                                  nullptr, nullptr, nullptr);
                     sqlite3_close(db);
                   }}),
    CaseName);

TEST(PreferenceStoreDamagedFile, EarlierDamagedFilesAreKeptSideBySide) {
  TempFolder folder;
  const auto file = folder / "preferences.db";
  LogCapture log;
  for (int i = 0; i < 3; ++i) {
    folder.Write("preferences.db", "garbage number " + std::to_string(i) + std::string(200, '#'));
    PreferenceStore store(file);
    EXPECT_FALSE(store.HasKey("A"));
  }
  int movedAside = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
    if (entry.path().filename().string().rfind("preferences.db.corrupt-", 0) == 0 && entry.is_regular_file()) {
      ++movedAside;
    }
  }
  EXPECT_EQ(movedAside, 3);
}

// A healthy file that another process holds locked is not damaged: it stays
// where it is, and this store works in memory meanwhile.
TEST(PreferenceStoreDamagedFile, AFileLockedByAnotherConnectionIsLeftInPlace) {
  TempFolder folder;
  const auto file = folder / "preferences.db";
  {
    PreferenceStore store(file);
    store.SetInt("DRAW_MODE", 3);
    ASSERT_TRUE(store.Flush());
  }
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; COMMIT", nullptr, nullptr, nullptr),
            SQLITE_OK);
  {
    LogCapture log;
    PreferenceStore locked(file);
    EXPECT_FALSE(locked.IsPersistent());
    EXPECT_EQ(log.Count(LogLevel::Warning, "unreadable"), 0);
  }
  sqlite3_close(other);
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
    EXPECT_EQ(entry.path().filename().string().find("corrupt"), std::string::npos) << entry.path();
  }
  PreferenceStore reopened(file);
  EXPECT_EQ(reopened.GetInt("DRAW_MODE"), 3);
}

// A folder that cannot hold the file: the store keeps working in memory.
TEST(PreferenceStoreDamagedFile, UnusableFolderFallsBackToMemory) {
  TempFolder folder;
  folder.Write("occupied", "a file where a folder should be");
  LogCapture log;
  PreferenceStore store(folder / "occupied" / "preferences.db");
  EXPECT_FALSE(store.IsPersistent());
  EXPECT_GE(log.Count(LogLevel::Warning, "memory only"), 1);
  EXPECT_EQ(log.Count(LogLevel::Warning, "unreadable"), 0);
  store.SetInt("DRAW_MODE", 3);
  EXPECT_EQ(store.GetInt("DRAW_MODE"), 3);
  EXPECT_TRUE(store.Flush());
  EXPECT_TRUE(std::filesystem::is_regular_file(folder / "occupied"));
}

}  // namespace
