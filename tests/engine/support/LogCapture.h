// Collects the engine log's lines while it lives (and keeps them off stderr).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace engine::testing {

class LogCapture {
 public:
  struct Line {
    LogLevel level;
    std::string text;
  };

  LogCapture() {
    Log::SetListener(&LogCapture::Receive, this);
    Log::SetStderrEnabled(false);
  }
  ~LogCapture() {
    Log::SetListener(nullptr, nullptr);
    Log::SetStderrEnabled(true);
  }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  // Lines at this level that contain the fragment.
  int Count(LogLevel level, std::string_view fragment = "") const {
    int count = 0;
    for (const Line& line : lines_) {
      if (line.level == level && line.text.find(fragment) != std::string::npos) ++count;
    }
    return count;
  }
  const std::vector<Line>& Lines() const { return lines_; }

 private:
  static void Receive(LogLevel level, std::string_view text, void* context) {
    static_cast<LogCapture*>(context)->lines_.push_back({level, std::string(text)});
  }
  std::vector<Line> lines_;
};

}  // namespace engine::testing
