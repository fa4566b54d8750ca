// The key-value preference store: integers, floats and strings by key, kept in
// an SQLite file in the user's data folder. The app owns one store for the run
// and hands it to the PlayerPrefs facade; tests make their own on a temp file.
//
// Writes and deletions are buffered in memory and read back at once; Flush()
// commits all of them in one transaction. After Flush() returns true they
// survive the process being killed (WAL journal, synchronous=FULL: every commit
// is on disk before Flush returns). Unflushed writes are committed by
// FlushOnPause(), which the app loop calls on SDL_APP_WILLENTERBACKGROUND and
// on quit, and by the destructor.
//
// A file that cannot be opened or read (not a database, truncated, damaged, a
// folder in its place) is moved aside as "<file>.corrupt-<timestamp>" with a
// warning and the store starts empty. If no file can be used at all the store
// keeps working in memory only, with a warning.
// Reading a key that holds another type gives the fallback. Main thread only.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class PreferenceStore {
 public:
  // The store in the data folder (DataFolder::PreferencesFile()).
  PreferenceStore();
  // The store in this file; the folder is created when missing.
  explicit PreferenceStore(std::filesystem::path file);
  // A store that never touches the disk.
  static std::unique_ptr<PreferenceStore> InMemory();
  // Commits what is still unflushed.
  ~PreferenceStore();
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  void SetInt(std::string_view key, int value);
  int GetInt(std::string_view key, int fallback = 0) const;
  void SetFloat(std::string_view key, float value);
  float GetFloat(std::string_view key, float fallback = 0.0f) const;
  void SetString(std::string_view key, std::string_view value);
  std::string GetString(std::string_view key, std::string_view fallback = "") const;
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Commits every buffered write in one transaction. False (logged, writes kept
  // buffered for the next try) when the disk refuses it. A store in memory
  // only has nothing to commit.
  bool Flush();
  // Called by the app loop when the app goes to the background or quits.
  void FlushOnPause() { Flush(); }

  bool HasUnflushedWrites() const { return !pending_.empty(); }
  // False when the store runs in memory only.
  bool IsPersistent() const { return db_ != nullptr; }
  const std::filesystem::path& FilePath() const { return file_; }

 private:
  using Value = std::variant<int, float, std::string>;
  struct InMemoryTag {};
  explicit PreferenceStore(InMemoryTag) {}

  void Open();
  int TryOpen(std::string& error);
  void Close();
  void MoveAside();
  void Put(std::string_view key, std::optional<Value> value);

  std::filesystem::path file_;
  sqlite3* db_ = nullptr;
  // Every key's current value, flushed or not.
  std::map<std::string, Value, std::less<>> values_;
  // Keys changed since the last flush; their values are the current ones in values_ (a key
  // missing there was deleted), so a large text is held once.
  std::set<std::string, std::less<>> pending_;
  // The two statements of a flush, prepared once for the store's life.
  sqlite3_stmt* write_ = nullptr;
  sqlite3_stmt* erase_ = nullptr;
};

// The process-wide preferences the game reads and writes. The app points it at
// its store with Use(); until then (or after Use(nullptr), or once that store
// is destroyed) it keeps values in memory and warns once (again after each Use)
// that nothing will be kept.
class PlayerPrefs {
 public:
  static void Use(PreferenceStore* store);
  static PreferenceStore& Store();

  static void SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
  static int GetInt(std::string_view key, int fallback = 0) { return Store().GetInt(key, fallback); }
  static void SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
  static float GetFloat(std::string_view key, float fallback = 0.0f) { return Store().GetFloat(key, fallback); }
  static void SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
  static std::string GetString(std::string_view key, std::string_view fallback = "") {
    return Store().GetString(key, fallback);
  }
  static bool HasKey(std::string_view key) { return Store().HasKey(key); }
  static void DeleteKey(std::string_view key) { Store().DeleteKey(key); }
  static void DeleteAll() { Store().DeleteAll(); }
  static bool Flush() { return Store().Flush(); }

 private:
  friend class PreferenceStore;
  // A store being destroyed stops being the one in use.
  static void Forget(PreferenceStore* store);
};

}  // namespace engine
