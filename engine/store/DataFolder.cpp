/*
 * Decides where the user's data lives and keeps the answer. Path() works the folder out on first
 * use, creates it and caches it under a mutex; SetPath and ResetPath only drop that cache, so the
 * next Path() decides again. The preferences file and the log file both go through Path(), so
 * asking for either one creates the folder.
 */
#include "engine/store/DataFolder.h"

#include <cstdlib>
#include <mutex>
#include <optional>
#include <system_error>

#include <pwd.h>
#include <unistd.h>

#ifdef __ANDROID__
#include <SDL_system.h>
#endif
#ifdef __EMSCRIPTEN__
#include "engine/platform/web/BrowserStorage.h"
#endif

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr const char* kFolderName = "klondike";

struct FolderState {
  std::mutex mutex;
  // The folder set by SetPath; absent means the platform default.
  std::optional<std::filesystem::path> chosen;
  // The cached answer of Path(). Whatever changes the chosen folder must clear it, or Path() keeps
  // returning the old one.
  std::optional<std::filesystem::path> resolved;
};

FolderState& State() {
  static FolderState state;
  return state;
}

std::filesystem::path DefaultFolder() {
#ifdef __ANDROID__
  if (const char* internal = SDL_AndroidGetInternalStoragePath()) return internal;
  return std::filesystem::current_path() / kFolderName;
#elif defined(__EMSCRIPTEN__)
  return std::filesystem::path(BrowserStorage::kFolder) / kFolderName;
#else
  // XDG: a relative $XDG_DATA_HOME is invalid and ignored.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && std::filesystem::path(xdg).is_absolute()) {
    return std::filesystem::path(xdg) / kFolderName;
  }
  const char* home = std::getenv("HOME");
  // An empty HOME counts as unset, and the user database is asked instead. Its pw_dir points into
  // storage that a later getpwuid call may overwrite, so it is copied into a path straight away.
  if (!home || !*home) {
    if (const passwd* entry = getpwuid(getuid())) home = entry->pw_dir;
  }
  if (home && *home) return std::filesystem::path(home) / ".local" / "share" / kFolderName;
  Log::Warning("No home folder; keeping data in the working folder");
  return std::filesystem::current_path() / kFolderName;
#endif
}

}  // namespace

std::filesystem::path DataFolder::Path() {
  FolderState& state = State();
  std::lock_guard lock(state.mutex);
  if (!state.resolved) {
    std::filesystem::path folder = state.chosen ? *state.chosen : DefaultFolder();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) Log::Warning("Cannot create the data folder ", folder.string(), ": ", error.message());
    // Cached even when creation failed, so the warning is not repeated on each call; callers may
    // therefore get a folder that does not exist.
    state.resolved = folder;
  }
  return *state.resolved;
}

void DataFolder::SetPath(std::filesystem::path folder) {
  FolderState& state = State();
  std::lock_guard lock(state.mutex);
  state.chosen = std::move(folder);
  state.resolved.reset();
}

void DataFolder::ResetPath() {
  FolderState& state = State();
  std::lock_guard lock(state.mutex);
  state.chosen.reset();
  state.resolved.reset();
}

std::filesystem::path DataFolder::PreferencesFile() { return Path() / "preferences.db"; }

bool DataFolder::OpenLogFile() {
#ifdef __EMSCRIPTEN__
  // In a browser the log goes to the page's console; a file would only grow in the browser's database.
  return false;
#endif
  std::filesystem::path folder = Path();
  std::error_code error;
  // Path() returns a folder even if it could not be created, so its existence is checked here.
  if (!std::filesystem::is_directory(folder, error)) return false;
  Log::OpenFile((folder / "klondike.log").string());
  return true;
}

}  // namespace engine
