// PreferenceStore on SQLite. Index:
//   opening     Open / TryOpen / MoveAside: open, check and load, or set a bad file aside
//   values      Set*/Get*/HasKey/DeleteKey: served from memory, changes buffered
//   flushing    Flush: one transaction of every buffered change
//   PlayerPrefs the process-wide facade
//
// Journal: WAL with synchronous=FULL. A commit appends to the WAL and syncs it
// once before Flush returns, so a killed process (or a lost battery) keeps every
// flushed write; the rollback journal would need several syncs per commit.
// Table: preferences(key TEXT PRIMARY KEY, type INTEGER, value): type 0 integer,
// 1 float, 2 string. Keys and values are always bound as parameters.
#include "engine/store/PreferenceStore.h"

#include <atomic>
#include <ctime>
#include <limits>
#include <system_error>
#include <vector>

#include <sqlite3.h>

#include "engine/core/Log.h"
#include "engine/store/DataFolder.h"
#ifdef __EMSCRIPTEN__
#include "engine/platform/web/BrowserStorage.h"
#endif

namespace engine {
namespace {

// These numbers are stored in the type column, so renumbering them would make existing files load
// with the wrong types.
enum StoredType : int { kIntType = 0, kFloatType = 1, kStringType = 2 };

// How long a write waits for another connection to let go of the file; kept
// short because the main thread waits.
constexpr int kBusyTimeoutMs = 500;

// A statement that finalizes itself.
class Statement {
 public:
  // A failed prepare leaves the statement null, which sqlite3_finalize accepts, so the destructor
  // needs no check.
  Statement(sqlite3* db, const char* sql) { rc_ = sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr); }
  ~Statement() { sqlite3_finalize(statement_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  bool Prepared() const { return rc_ == SQLITE_OK; }
  int PrepareResult() const { return rc_; }
  sqlite3_stmt* get() const { return statement_; }

 private:
  sqlite3_stmt* statement_ = nullptr;
  int rc_ = SQLITE_ERROR;
};

// Joins the general text for the code with the connection's own detail when the two differ. Call
// it before closing the connection or running another statement on it, since either loses the
// detail.
std::string Message(sqlite3* db, int rc) {
  std::string text = sqlite3_errstr(rc);
  if (db) {
    const char* detail = sqlite3_errmsg(db);
    if (detail && text != detail) text += std::string(" (") + detail + ")";
  }
  return text;
}

int Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

// UTC to the second, fifteen characters without colons or spaces, so it fits in a file name.
std::string TimeStamp() {
  std::time_t now = std::time(nullptr);
  std::tm parts{};
  gmtime_r(&now, &parts);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &parts);
  return text;
}

}  // namespace

// ---- Opening ----

PreferenceStore::PreferenceStore() : PreferenceStore(DataFolder::PreferencesFile()) {}

// Does not report failure: when no file can be used, db_ stays null and the store works from
// memory.
PreferenceStore::PreferenceStore(std::filesystem::path file) : file_(std::move(file)) { Open(); }

std::unique_ptr<PreferenceStore> PreferenceStore::InMemory() {
  // The tag constructor is private, so std::make_unique could not call it.
  return std::unique_ptr<PreferenceStore>(new PreferenceStore(InMemoryTag{}));
}

// The order matters: PlayerPrefs lets go of this store before it is torn down, and Flush needs the
// connection that Close releases.
PreferenceStore::~PreferenceStore() {
  PlayerPrefs::Forget(this);
  Flush();
  Close();
}

// Makes at most two attempts, the second only after a bad file was set aside. If both fail, db_ is
// null and values_ is empty, which is the memory-only state.
void PreferenceStore::Open() {
  if (file_.empty()) {
    Log::Warning("Preference store without a file: keeping preferences in memory only");
    return;
  }
  std::error_code ignored;
  // A bare file name has no parent and needs no folder made.
  if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ignored);

  std::string error;
  int rc = TryOpen(error);
  if (rc == SQLITE_OK) return;
  // A store held by another process, or a full disk, leaves the file alone;
  // anything else in its place that cannot be read is set aside so the game
  // starts clean.
  const auto type = std::filesystem::symlink_status(file_, ignored).type();
  // symlink_status does not follow links, so a dangling link still counts as present; none is the
  // type given when the lookup itself failed.
  const bool present = type != std::filesystem::file_type::not_found && type != std::filesystem::file_type::none;
  // Extended codes keep the primary code in their low byte: SQLITE_BUSY_RECOVERY is 261, and 261 &
  // 0xff is 5, SQLITE_BUSY.
  const int primary = rc & 0xff;
  const bool transient =
      primary == SQLITE_BUSY || primary == SQLITE_LOCKED || primary == SQLITE_NOMEM || primary == SQLITE_FULL;
  if (present && !transient) {
    Log::Warning("Preference store ", file_.string(), " is unreadable: ", error);
    MoveAside();
    // Normally creates a new file. If the move failed, the bad file is still there, this fails
    // again and the store stays in memory.
    rc = TryOpen(error);
    if (rc == SQLITE_OK) return;
  }
  Log::Warning("Preference store ", file_.string(), " cannot be used (", error,
               "): keeping preferences in memory only");
}

// On SQLITE_OK the connection is open and values_ holds the loaded rows. On any other result db_
// is null, values_ is empty and error says why, so Open can call it again.
int PreferenceStore::TryOpen(std::string& error) {
  values_.clear();
  int rc = sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_EXRESCODE,
                           nullptr);
  auto fail = [&](int code) {
    // The message is read before Close because its detail belongs to the connection.
    error = Message(db_, code);
    Close();
    values_.clear();
    // Keeps a failure from being returned as success, whatever code led here.
    return code == SQLITE_OK ? SQLITE_ERROR : code;
  };
  if (rc != SQLITE_OK) return fail(rc);
  sqlite3_busy_timeout(db_, kBusyTimeoutMs);

  {
    // Reading the journal mode is the first read of the file's header.
    Statement journal(db_, "PRAGMA journal_mode=WAL");
    if (!journal.Prepared()) return fail(journal.PrepareResult());
    rc = sqlite3_step(journal.get());
    if (rc != SQLITE_ROW) return fail(rc);
  }
  if ((rc = Exec(db_, "PRAGMA synchronous=FULL")) != SQLITE_OK) return fail(rc);
  // The value column has no declared type, so SQLite keeps integers, floats and text as they were
  // bound instead of converting them.
  if ((rc = Exec(db_,
                 "CREATE TABLE IF NOT EXISTS preferences ("
                 "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID")) != SQLITE_OK) {
    return fail(rc);
  }
  {
    Statement check(db_, "PRAGMA quick_check");
    if (!check.Prepared()) return fail(check.PrepareResult());
    rc = sqlite3_step(check.get());
    if (rc != SQLITE_ROW) return fail(rc);
    // quick_check gives the single row "ok" when it finds nothing wrong, otherwise rows describing
    // problems; the first is enough for the log.
    const unsigned char* verdict = sqlite3_column_text(check.get(), 0);
    if (!verdict || std::string_view(reinterpret_cast<const char*>(verdict)) != "ok") {
      // Builds its own message, since the check itself ran without an error code. The text is
      // copied before Close because it belongs to the statement.
      error = std::string("damaged: ") + (verdict ? reinterpret_cast<const char*>(verdict) : "?");
      Close();
      return SQLITE_CORRUPT;
    }
  }

  Statement load(db_, "SELECT key, type, value FROM preferences");
  if (!load.Prepared()) return fail(load.PrepareResult());
  while ((rc = sqlite3_step(load.get())) == SQLITE_ROW) {
    sqlite3_stmt* row = load.get();
    // The byte count is passed along with the pointer, so a key containing a zero byte is not cut
    // short.
    std::string key(reinterpret_cast<const char*>(sqlite3_column_blob(row, 0)),
                    static_cast<std::size_t>(sqlite3_column_bytes(row, 0)));
    switch (sqlite3_column_int(row, 1)) {
      case kIntType: {
        sqlite3_int64 v = sqlite3_column_int64(row, 2);
        // A number that does not fit, such as 3000000000 against a maximum of 2147483647, is
        // skipped rather than wrapped. The key then reads as missing, while its row stays in the
        // file until the key is written or deleted.
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) break;
        values_[key] = static_cast<int>(v);
        break;
      }
      case kFloatType: values_[key] = static_cast<float>(sqlite3_column_double(row, 2)); break;
      case kStringType: {
        const void* text = sqlite3_column_blob(row, 2);
        int bytes = sqlite3_column_bytes(row, 2);
        // SQLite returns a null pointer for a value of zero length, so an empty string is built
        // from "" instead.
        values_[key] = std::string(text ? static_cast<const char*>(text) : "", static_cast<std::size_t>(bytes));
        break;
      }
      default: Log::Warning("Preference store: ignoring key ", key, " of unknown type"); break;
    }
  }
  // Anything but SQLITE_DONE means the rows ended early; fail drops the part already loaded.
  if (rc != SQLITE_DONE) return fail(rc);
  return SQLITE_OK;
}

// May be called at any point, even twice: finalizing null does nothing and the pointers are
// cleared. The statements go first because they belong to the connection.
void PreferenceStore::Close() {
  sqlite3_finalize(write_);
  sqlite3_finalize(erase_);
  write_ = erase_ = nullptr;
  // TryOpen can get here while one of its local statements is still alive. close_v2 puts off the
  // release until that statement is finalized, where sqlite3_close would refuse.
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

void PreferenceStore::MoveAside() {
  std::error_code error;
  std::filesystem::path aside = file_;
  aside += ".corrupt-" + TimeStamp();
  // Two moves within one second would share a name, so "-1", "-2" and so on are added until the
  // name is free; otherwise the rename could replace an earlier copy.
  for (int n = 1; std::filesystem::symlink_status(aside, error).type() != std::filesystem::file_type::not_found; ++n) {
    aside = file_;
    aside += ".corrupt-" + TimeStamp() + "-" + std::to_string(n);
  }
  std::filesystem::rename(file_, aside, error);
  if (error) {
    Log::Warning("Cannot move the preference store aside: ", error.message());
    // The bad file is still in place, so its journal files stay beside it.
    return;
  }
  Log::Warning("Moved the unreadable preference store to ", aside.string(), "; starting with no preferences");
  // The journal files belong to the old file: they go with it.
  for (const char* suffix : {"-wal", "-shm", "-journal"}) {
    std::filesystem::path companion = file_;
    companion += suffix;
    // Left behind, these would carry the names SQLite looks for beside the new database. With the
    // suffix added to the moved name they still match the old one.
    if (std::filesystem::exists(companion, error)) {
      std::filesystem::path companionAside = aside;
      companionAside += suffix;
      std::filesystem::rename(companion, companionAside, error);
    }
  }
}

// ---- Values ----

void PreferenceStore::Put(std::string_view key, std::optional<Value> value) {
  // Each change passes through here: a value replaces the old one even if its type differs, and
  // nullopt removes the key.
  if (value) {
    values_.insert_or_assign(std::string(key), *value);
  } else if (auto found = values_.find(key); found != values_.end()) {
    values_.erase(found);
  }
  // A deletion is noted even when the key is not in values_, as its row may still be in the file.
  // Without a connection nothing is noted, because Flush would never clear it.
  if (db_) pending_.emplace(key);
}

void PreferenceStore::SetInt(std::string_view key, int value) { Put(key, Value(value)); }
void PreferenceStore::SetFloat(std::string_view key, float value) { Put(key, Value(value)); }
void PreferenceStore::SetString(std::string_view key, std::string_view value) {
  Put(key, Value(std::string(value)));
}

int PreferenceStore::GetInt(std::string_view key, int fallback) const {
  auto found = values_.find(key);
  if (found == values_.end()) return fallback;
  // get_if gives null for another type, and nothing is converted: after SetFloat("x", 3),
  // GetInt("x", 7) returns 7.
  const int* v = std::get_if<int>(&found->second);
  return v ? *v : fallback;
}

float PreferenceStore::GetFloat(std::string_view key, float fallback) const {
  auto found = values_.find(key);
  if (found == values_.end()) return fallback;
  const float* v = std::get_if<float>(&found->second);
  return v ? *v : fallback;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
  auto found = values_.find(key);
  if (found == values_.end()) return std::string(fallback);
  const std::string* v = std::get_if<std::string>(&found->second);
  return v ? *v : std::string(fallback);
}

bool PreferenceStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void PreferenceStore::DeleteKey(std::string_view key) { Put(key, std::nullopt); }

void PreferenceStore::DeleteAll() {
  // The keys are copied first because Put erases from values_, which would invalidate an iterator
  // still walking it.
  std::vector<std::string> keys;
  for (const auto& entry : values_) keys.push_back(entry.first);
  for (const auto& key : keys) Put(key, std::nullopt);
}

// ---- Flushing ----

bool PreferenceStore::Flush() {
  if (!db_ || pending_.empty()) return true;
  // IMMEDIATE takes the write lock at once, so waiting for another connection, or giving up,
  // happens before any row is written. On failure there is no transaction to roll back.
  int rc = Exec(db_, "BEGIN IMMEDIATE");
  if (rc != SQLITE_OK) {
    Log::Error("Preference store: cannot start writing: ", Message(db_, rc));
    return false;
  }
  // Logs before ROLLBACK, which would replace the connection's error text. pending_ is left
  // untouched, so the next Flush writes the whole set again.
  auto abandon = [&](int code) {
    Log::Error("Preference store: writing failed, will retry: ", Message(db_, code));
    Exec(db_, "ROLLBACK");
    return false;
  };
  // Prepared at the first flush that needs it and kept until Close. In both statements ?1 is the
  // key, so the loop binds it the same way for either.
  if (!write_) {
    rc = sqlite3_prepare_v3(db_, "INSERT OR REPLACE INTO preferences (key, type, value) VALUES (?1, ?2, ?3)", -1,
                            SQLITE_PREPARE_PERSISTENT, &write_, nullptr);
    if (rc != SQLITE_OK) return abandon(rc);
  }
  if (!erase_) {
    rc = sqlite3_prepare_v3(db_, "DELETE FROM preferences WHERE key = ?1", -1, SQLITE_PREPARE_PERSISTENT, &erase_,
                            nullptr);
    if (rc != SQLITE_OK) return abandon(rc);
  }

  for (const std::string& key : pending_) {
    // Takes the value as it is now, not as it was at each call: three SetInt calls on one key
    // write one row, and a set followed by a delete only deletes.
    const auto current = values_.find(key);
    const Value* value = current == values_.end() ? nullptr : &current->second;
    sqlite3_stmt* statement = value ? write_ : erase_;
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    // SQLITE_STATIC means SQLite makes no copy, so the strings in pending_ and values_ must not
    // change before the step below has run.
    sqlite3_bind_text64(statement, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (value) {
      if (const int* i = std::get_if<int>(value)) {
        sqlite3_bind_int(statement, 2, kIntType);
        sqlite3_bind_int64(statement, 3, *i);
      } else if (const float* f = std::get_if<float>(value)) {
        sqlite3_bind_int(statement, 2, kFloatType);
        sqlite3_bind_double(statement, 3, *f);
      } else {
        const std::string& text = std::get<std::string>(*value);
        sqlite3_bind_int(statement, 2, kStringType);
        sqlite3_bind_text64(statement, 3, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
      }
    }
    rc = sqlite3_step(statement);
    // Ends the statement so that it is not still active at COMMIT; the step's result is already in
    // rc.
    sqlite3_reset(statement);
    if (rc != SQLITE_DONE) return abandon(rc);
  }
  rc = Exec(db_, "COMMIT");
  // A COMMIT refused as busy leaves the transaction open, so it needs the rollback too, or the
  // next BEGIN would fail.
  if (rc != SQLITE_OK) return abandon(rc);
  // Cleared only once the commit has succeeded; until then the keys are needed for a retry.
  pending_.clear();
#ifdef __EMSCRIPTEN__
  // In a browser the file lives in memory until it is written to the page's database.
  BrowserStorage::Persist();
#endif
  return true;
}

// ---- PlayerPrefs ----

namespace {
// Not owned: the store's destructor clears it through Forget.
std::atomic<PreferenceStore*> usedStore{nullptr};
std::atomic<bool> warnedWithoutStore{false};
}  // namespace

void PlayerPrefs::Forget(PreferenceStore* store) {
  // Clears the pointer only if it still names this store, so destroying an old store does not
  // disconnect a newer one.
  usedStore.compare_exchange_strong(store, nullptr);
}

void PlayerPrefs::Use(PreferenceStore* store) {
  usedStore.store(store);
  warnedWithoutStore.store(false);
}

PreferenceStore& PlayerPrefs::Store() {
  if (PreferenceStore* store = usedStore.load()) return *store;
  // Made at first need and kept for the rest of the run. Values written to it are not carried over
  // to a store given to Use later.
  static std::unique_ptr<PreferenceStore> fallback = PreferenceStore::InMemory();
  // exchange returns the previous value, so only the first call after a Use logs.
  if (!warnedWithoutStore.exchange(true)) {
    Log::Warning("PlayerPrefs: no preference store in use; preferences are kept in memory only");
  }
  return *fallback;
}

}  // namespace engine
