// Routines: C++20 coroutines that run over several frames on the main thread,
// started by a Component and driven by the scene after every Update.
//
//   Routine Blink() {
//     co_await WaitForSeconds{0.5f};      // game time: frozen at time scale 0
//     co_await NextFrame{};
//     co_await WaitUntil{[this] { return ready; }};
//     co_await WaitForSecondsRealtime{1.0f};
//   }
//
// A routine captures `this` of its component safely: it is destroyed, never
// resumed, once that component or its object is gone.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

struct WaitForSeconds { float seconds; };
struct WaitForSecondsRealtime { float seconds; };
struct NextFrame {};
struct WaitUntil { std::function<bool()> condition; };

// What a suspended routine waits for; read by the scheduler.
struct RoutineWait {
  enum class Kind { NextFrame, GameSeconds, RealSeconds, Condition } kind = Kind::NextFrame;
  float seconds = 0.0f;
  std::function<bool()> condition;
};

class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    std::suspend_always await_transform(WaitForSeconds w) {
      wait = {RoutineWait::Kind::GameSeconds, w.seconds, {}};
      return {};
    }
    std::suspend_always await_transform(WaitForSecondsRealtime w) {
      wait = {RoutineWait::Kind::RealSeconds, w.seconds, {}};
      return {};
    }
    std::suspend_always await_transform(NextFrame) {
      wait = {RoutineWait::Kind::NextFrame, 0.0f, {}};
      return {};
    }
    std::suspend_always await_transform(WaitUntil w) {
      wait = {RoutineWait::Kind::Condition, 0.0f, std::move(w.condition)};
      return {};
    }
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool Valid() const { return static_cast<bool>(handle_); }
  bool Done() const { return !handle_ || handle_.done(); }
  // Runs until the next wait or the end; rethrows what the routine threw.
  void Resume() {
    handle_.resume();
    if (handle_.promise().error) std::rethrow_exception(std::exchange(handle_.promise().error, nullptr));
  }
  RoutineWait& Wait() { return handle_.promise().wait; }

 private:
  explicit Routine(std::coroutine_handle<promise_type> handle) : handle_(handle) {}
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  std::coroutine_handle<promise_type> handle_;
};

// Names one started routine so that it can be stopped; 0 is no routine.
struct RoutineHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

}  // namespace engine
