// The scene's clocks. Game time advances by real delta x time scale, so a time
// scale of 0 freezes tweens, routines, timers and physics together; unscaled
// time keeps running. The wall clock (seconds since an arbitrary start) is what
// the input gates read; tests replace it.
#pragma once

#include <functional>

namespace engine {

class Time {
 public:
  using WallClock = std::function<double()>;

  Time();

  // Game-time seconds of the current frame.
  float DeltaTime() const { return deltaTime_; }
  float UnscaledDeltaTime() const { return unscaledDeltaTime_; }
  // Game time since the scene began (frozen at time scale 0).
  double GameTime() const { return gameTime_; }
  double UnscaledTime() const { return unscaledTime_; }
  long FrameCount() const { return frameCount_; }

  float TimeScale() const { return timeScale_; }
  void SetTimeScale(float scale);
  // A frame longer than this (a hitch, a pause in the debugger) counts as this long.
  float MaximumDeltaTime() const { return maximumDeltaTime_; }
  void SetMaximumDeltaTime(float seconds) { maximumDeltaTime_ = seconds; }
  int TargetFrameRate() const { return targetFrameRate_; }
  void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }

  double WallClockSeconds() const { return wallClock_(); }
  void SetWallClock(WallClock clock);

  // Called by the scene once at the start of each frame.
  void Advance(float realDeltaSeconds);

 private:
  float deltaTime_ = 0.0f;
  float unscaledDeltaTime_ = 0.0f;
  double gameTime_ = 0.0;
  double unscaledTime_ = 0.0;
  long frameCount_ = 0;
  float timeScale_ = 1.0f;
  float maximumDeltaTime_ = 1.0f / 3.0f;
  int targetFrameRate_ = 60;
  WallClock wallClock_;
};

}  // namespace engine
