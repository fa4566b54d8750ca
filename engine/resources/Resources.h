// The game's assets by path ("Databases/GameFlavor", "Strings/en"), read from
// the asset folder. Process-wide; anyone may read at any time.
//
// Where assets are looked for, first match wins:
//   1. the folder given to SetRoot (tests; then only that folder is used)
//   2. $KLONDIKE_ASSETS
//   3. <folder of the executable>/assets
//   4. the build's asset folder, then the source tree's hand-written assets
// A path may leave out its extension: LoadText tries it as is, then .json and
// .txt; LoadBytes, Exists and FullPath also try the picture, sound and font
// extensions. A missing resource is absent (std::nullopt), never an error.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Resources {
 public:
  // The first asset folder that is used (empty when there is none).
  static std::filesystem::path Root();
  // Every asset folder searched, in order.
  static std::vector<std::filesystem::path> SearchFolders();
  // Uses only this folder from now on; an empty path goes back to the search.
  static void SetRoot(std::filesystem::path root);

  // The file a resource path names, when it exists.
  static std::optional<std::filesystem::path> FullPath(std::string_view path);
  static bool Exists(std::string_view path) { return FullPath(path).has_value(); }
  // The file's text, without a UTF-8 byte order mark.
  static std::optional<std::string> LoadText(std::string_view path);
  static std::optional<std::vector<std::uint8_t>> LoadBytes(std::string_view path);
};

}  // namespace engine
