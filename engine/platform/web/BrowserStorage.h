// The game's stored files in a browser: a folder of the page's file system
// backed by the browser's database (IndexedDB). web/pre.js mounts it and loads
// it before main starts; Persist() writes it back. The preference store calls
// Persist after each commit and the browser loop when the page is hidden.
#pragma once

namespace engine {

class BrowserStorage {
 public:
  // The mounted folder; pre.js mounts the same path.
  static constexpr const char* kFolder = "/persistent";
  // Starts writing the folder to the browser's database. A call while a write
  // runs is taken up by one more write after it.
  static void Persist();
};

}  // namespace engine
