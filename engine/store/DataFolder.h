// The user's data folder, where the preference store and the log file live:
// $XDG_DATA_HOME/klondike, else ~/.local/share/klondike (the app's internal
// storage on Android). The app's --data-dir option and tests replace it with
// SetPath. Created on first use.
#pragma once

#include <filesystem>

namespace engine {

class DataFolder {
 public:
  static std::filesystem::path Path();
  static void SetPath(std::filesystem::path folder);
  // Back to the platform's default folder.
  static void ResetPath();

  // The preference store's file in the data folder.
  static std::filesystem::path PreferencesFile();
  // Sends the engine log to <data folder>/klondike.log as well; false when the
  // folder cannot be made, and in a browser (the page's console has the log).
  static bool OpenLogFile();
};

}  // namespace engine
