#include "engine/core/Log.h"

#include <cstdio>
#include <ctime>
#include <fstream>
#include <mutex>

namespace engine {
namespace {

struct LogState {
  std::mutex mutex;
  std::ofstream file;
  LogLevel minimum = LogLevel::Info;
  bool toStderr = true;
  Log::Listener listener = nullptr;
  void* listenerContext = nullptr;
};

LogState& State() {
  static LogState state;
  return state;
}

const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "INFO";
    case LogLevel::Warning: return "WARN";
    case LogLevel::Error: return "ERROR";
  }
  return "?";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  if (state.listener) state.listener(level, message, state.listenerContext);
  if (level < state.minimum) return;
  if (state.toStderr) {
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
  }
  if (state.file.is_open()) {
    std::time_t now = std::time(nullptr);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", std::localtime(&now));
    state.file << stamp << " [" << LevelName(level) << "] " << message << '\n';
    state.file.flush();
  }
}

void Log::OpenFile(const std::string& path) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  state.file.close();
  state.file.open(path, std::ios::app);
}

void Log::CloseFile() {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  state.file.close();
}

void Log::SetMinimumLevel(LogLevel level) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  state.minimum = level;
}

void Log::SetStderrEnabled(bool enabled) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  state.toStderr = enabled;
}

void Log::SetListener(Listener listener, void* context) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  state.listener = listener;
  state.listenerContext = context;
}

}  // namespace engine
