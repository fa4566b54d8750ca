/*
 * Turns a resource path into a file by trying the search folders in order and, inside each folder,
 * a list of extensions in order; the load functions then read the whole file found. The folder
 * list is built afresh for each lookup, so a folder that appears later is picked up. The only
 * shared state is the explicit root, and its mutex is held just while that root is read or
 * replaced.
 */
#include "engine/resources/Resources.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <mutex>
#include <system_error>

#include <unistd.h>

namespace engine {
namespace {

// The empty entry comes first so that a path which already names a file wins over the same path
// with an extension added.
constexpr std::array<const char*, 3> kTextExtensions{"", ".json", ".txt"};
constexpr std::array<const char*, 12> kAnyExtensions{"",     ".json", ".txt", ".bytes", ".png", ".jpg",
                                                     ".ogg", ".wav",  ".mp3", ".ttf",   ".otf", ".glsl"};

struct RootState {
  std::mutex mutex;
  std::filesystem::path explicitRoot;
};

RootState& State() {
  static RootState state;
  return state;
}

// With the error_code overload, a missing or unreadable path counts as no folder instead of
// throwing.
bool IsFolder(const std::filesystem::path& path) {
  std::error_code error;
  return !path.empty() && std::filesystem::is_directory(path, error);
}

// Linux exposes the running program as this link; when it cannot be read, the empty result makes
// the caller leave out that candidate.
std::filesystem::path ExecutableFolder() {
  std::error_code error;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : self.parent_path();
}

// Folders are the outer loop, so an earlier folder wins whatever the extension: for "Strings/en",
// en.txt in the first folder beats en.json in the second.
template <std::size_t N>
std::optional<std::filesystem::path> Find(std::string_view path, const std::array<const char*, N>& extensions) {
  if (path.empty()) return std::nullopt;
  for (const std::filesystem::path& folder : Resources::SearchFolders()) {
    for (const char* extension : extensions) {
      std::filesystem::path candidate = folder / std::filesystem::path(path);
      // Appends rather than replaces, so "page.1" becomes "page.1.png" and keeps its own dot.
      candidate += extension;
      std::error_code error;
      if (std::filesystem::is_regular_file(candidate, error)) return candidate;
    }
  }
  return std::nullopt;
}

template <class Container>
std::optional<Container> ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  // The extra parentheses keep this from being parsed as a function declaration. An empty file
  // gives an empty container, not nullopt.
  Container contents((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return contents;
}

}  // namespace

std::vector<std::filesystem::path> Resources::SearchFolders() {
  {
    RootState& state = State();
    std::lock_guard lock(state.mutex);
    // Returned without checking that it exists; lookups in a missing folder simply find nothing.
    if (!state.explicitRoot.empty()) return {state.explicitRoot};
  }
  std::vector<std::filesystem::path> candidates;
  if (const char* env = std::getenv("KLONDIKE_ASSETS"); env && *env) candidates.emplace_back(env);
  if (std::filesystem::path exe = ExecutableFolder(); !exe.empty()) candidates.push_back(exe / "assets");
#ifdef KLONDIKE_BUILD_ASSETS
  candidates.emplace_back(KLONDIKE_BUILD_ASSETS);
#endif
#ifdef KLONDIKE_SOURCE_ASSETS
  candidates.emplace_back(KLONDIKE_SOURCE_ASSETS);
#endif
  std::vector<std::filesystem::path> folders;
  for (auto& candidate : candidates) {
    if (!IsFolder(candidate)) continue;
    std::error_code error;
    // Resolving links and ".." lets the same folder reached by two routes be listed once, at its
    // earliest place.
    std::filesystem::path canonical = std::filesystem::weakly_canonical(candidate, error);
    if (error) canonical = candidate;
    if (std::find(folders.begin(), folders.end(), canonical) == folders.end()) folders.push_back(canonical);
  }
  return folders;
}

std::filesystem::path Resources::Root() {
  auto folders = SearchFolders();
  return folders.empty() ? std::filesystem::path() : folders.front();
}

void Resources::SetRoot(std::filesystem::path root) {
  RootState& state = State();
  std::lock_guard lock(state.mutex);
  state.explicitRoot = std::move(root);
}

std::optional<std::filesystem::path> Resources::FullPath(std::string_view path) { return Find(path, kAnyExtensions); }

std::optional<std::string> Resources::LoadText(std::string_view path) {
  auto file = Find(path, kTextExtensions);
  if (!file) return std::nullopt;
  auto text = ReadFile<std::string>(*file);
  // Editors on some systems open text files with a byte order mark.
  if (text && text->starts_with("\xEF\xBB\xBF")) text->erase(0, 3);
  return text;
}

std::optional<std::vector<std::uint8_t>> Resources::LoadBytes(std::string_view path) {
  auto file = Find(path, kAnyExtensions);
  if (!file) return std::nullopt;
  return ReadFile<std::vector<std::uint8_t>>(*file);
}

}  // namespace engine
