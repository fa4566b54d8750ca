// The game's tweening library. TweenEngine is a frame system owned by the Scene
// (scene.Tweens()), stepped once per frame at FrameStage::AfterUpdate on game
// time, so a time scale of 0 freezes every tween. Everything that moves on the
// table goes through it:
//   scene.Tweens().Move(card.GetTransform(), to, {.duration = 0.2f, .delay = 0.08f * i,
//                       .ease = Ease::OutExpo, .onComplete = [] { ... }});
//
// Callback timing (every callback runs on the main thread, from Step or from a Kill):
//   onStart     once, in the step in which the delay ends (delay 0: the first step).
//               Move, Rotate, Scale, Color, Fade and shakes read their start value
//               just before it.
//   onUpdate    in every step from the start on, the target already written.
//   onComplete  exactly once, when the last loop ends, or on Kill(complete = true)
//               (the target jumps to where its last loop ends first; an endless
//               tween to its end value). Endless loops never complete by themselves.
//               A kill without completing runs no callback; neither does a tween
//               whose target object was destroyed (or is being destroyed this
//               frame): it dies quietly. Completing a tween still in its delay
//               runs onComplete only, not onStart.
// Within a step tweens advance in the order they were created. A callback that
// throws is logged as an error; the tween goes on.
// Structural changes: callbacks may start, kill, pause or complete any tween,
// their own included. A kill takes effect at once (IsActive() turns false and the
// tween is never advanced again); its slot is reclaimed at the end of the step or
// of the outermost engine call. A tween started outside a step is advanced from
// the next step on (the same frame, when started in Update); a tween started
// inside a step, i.e. from a callback, joins when that step ends and is first
// advanced by the next frame.
//
// Capacity: room for 500 tweens and 50 sequences is allocated up front. More at
// once still work: the room doubles, with one warning in the log each time.
// Handles (Tween, Sequence) are small values, safe to keep after their tween
// ended, valid for as long as the scene lives.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Scene.h"
#include "engine/tween/Ease.h"

namespace engine {

class GameObject;
class Transform;
class TweenEngine;

enum class LoopType { Restart, Yoyo };

// Shortest: the rotation takes the shortest way to the end orientation.
// Literal: the current Euler angles, read in [0, 360), are interpolated as plain
// numbers to the end values (from y = 180 to y = -180 is a whole turn).
enum class RotateMode { Shortest, Literal };

struct TweenSettings {
  float duration = 1.0f;  // seconds of one loop
  float delay = 0.0f;     // seconds before the start, once
  Ease ease = Ease::Unset;  // Unset: the engine's default ease
  int loops = 1;            // -1: endless
  LoopType loopType = LoopType::Restart;
  int id = 0;  // a tag for KillById; 0 is "no id"
  std::function<void()> onStart;
  std::function<void()> onUpdate;
  std::function<void()> onComplete;
};

// A shake moves the target's local position through random offsets around
// where it stood when the shake began, and ends exactly there. The path is drawn
// from Random::Global() when the shake is created, so a seeded run repeats it.
struct ShakeSettings {
  float duration = 1.0f;
  glm::vec3 strength{1.0f};  // largest offset on each axis
  int vibrato = 10;          // offsets per second
  float randomness = 90.0f;  // degrees of deviation of each new direction, 0..180
  bool snapping = false;     // positions rounded to whole units
  bool fadeOut = true;       // offsets shrink towards the end
};

// Handle of one tween. Stays valid as a value after the tween is gone
// (IsActive() is then false and the other calls do nothing).
class Tween {
 public:
  Tween() = default;

  // Running or paused, not yet completed or killed.
  bool IsActive() const;
  bool IsPlaying() const;  // active and not paused
  void Kill(bool complete = false);
  void Pause();
  void Play();
  int Id() const;

 protected:
  friend class TweenEngine;
  friend class Sequence;
  Tween(TweenEngine* engine, std::uint32_t slot, std::uint32_t generation)
      : engine_(engine), slot_(slot), generation_(generation) {}

  TweenEngine* engine_ = nullptr;
  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;
};

struct SequenceSettings {
  float delay = 0.0f;
  int loops = 1;  // -1: endless
  LoopType loopType = LoopType::Restart;
  int id = 0;
  std::function<void()> onStart;
  std::function<void()> onUpdate;
  std::function<void()> onComplete;
};

// A timeline of tweens and callbacks played as one. Build it in the same call
// that creates it (before its first step); the tweens put in it are taken over:
// they no longer run on their own and their own delay counts from their place.
// Tweens in a sequence must have finite loops. Callbacks of the tweens inside
// and of AppendCallback run when the timeline passes them going forward.
class Sequence : public Tween {
 public:
  Sequence() = default;

  Sequence& Append(Tween tween);  // after everything so far
  Sequence& Join(Tween tween);    // at the start of the last appended item
  Sequence& Insert(float atSeconds, Tween tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float atSeconds, std::function<void()> callback);
  // Seconds of one loop of the timeline.
  float Duration() const;

 private:
  friend class TweenEngine;
  Sequence(TweenEngine* engine, std::uint32_t slot, std::uint32_t generation) : Tween(engine, slot, generation) {}
};

class TweenEngine final : public FrameSystem {
 public:
  static constexpr std::size_t kDefaultTweenCapacity = 500;
  static constexpr std::size_t kDefaultSequenceCapacity = 50;

  TweenEngine();
  ~TweenEngine() override;
  TweenEngine(const TweenEngine&) = delete;
  TweenEngine& operator=(const TweenEngine&) = delete;

  // Reserves room; more tweens than this still work, with a warning in the log.
  void SetCapacity(std::size_t tweens, std::size_t sequences);
  std::size_t TweenCapacity() const { return tweenCapacity_; }
  std::size_t SequenceCapacity() const { return sequenceCapacity_; }
  // The curve used by tweens whose ease is Unset (OutQuad unless changed).
  void SetDefaultEase(Ease ease);
  Ease DefaultEase() const { return defaultEase_; }

  // Transform tweens; the start value is read when the delay ends.
  Tween Move(Transform& target, glm::vec3 to, TweenSettings settings = {});
  Tween MoveLocal(Transform& target, glm::vec3 to, TweenSettings settings = {});
  Tween Rotate(Transform& target, glm::vec3 eulerTo, TweenSettings settings = {},
               RotateMode mode = RotateMode::Shortest);
  Tween RotateLocal(Transform& target, glm::vec3 eulerTo, TweenSettings settings = {},
                    RotateMode mode = RotateMode::Shortest);
  Tween Scale(Transform& target, glm::vec3 to, TweenSettings settings = {});
  // The duration comes from the shake's settings; the ease, when set, runs along the path.
  Tween ShakePosition(Transform& target, ShakeSettings shake, TweenSettings settings = {});

  // Value tweens from a given start to an end; the setter receives every value.
  // A target (may be null) ties the tween to an object: it dies with it, is
  // found by IsTweening and killed by Kill(target). Int rounds to the nearest.
  Tween Float(GameObject* target, float from, float to, std::function<void(float)> setter,
              TweenSettings settings = {});
  Tween Int(GameObject* target, int from, int to, std::function<void(int)> setter, TweenSettings settings = {});
  Tween Vector2(GameObject* target, glm::vec2 from, glm::vec2 to, std::function<void(glm::vec2)> setter,
                TweenSettings settings = {});
  Tween Vector3(GameObject* target, glm::vec3 from, glm::vec3 to, std::function<void(glm::vec3)> setter,
                TweenSettings settings = {});
  Tween Color(GameObject* target, glm::vec4 from, glm::vec4 to, std::function<void(glm::vec4)> setter,
              TweenSettings settings = {});
  // Colour and alpha of something on the target, read through the getter when the delay ends.
  Tween Color(GameObject& target, std::function<glm::vec4()> getter, std::function<void(glm::vec4)> setter,
              glm::vec4 to, TweenSettings settings = {});
  Tween Fade(GameObject& target, std::function<glm::vec4()> getter, std::function<void(glm::vec4)> setter,
             float alphaTo, TweenSettings settings = {});

  Sequence CreateSequence(SequenceSettings settings = {});

  // Kills return how many tweens they ended. complete: jump to the end value and run onComplete.
  int Kill(GameObject& target, bool complete = false);
  int KillById(int id, bool complete = false);
  int KillAll(bool complete = false);
  // Whether a running or paused tween (sequences' tweens included) changes this object.
  bool IsTweening(const GameObject& target) const;
  // Running and paused tweens and sequences.
  std::size_t ActiveCount() const;

  void Step(Time& time) override;
  // Advances every tween by this many game seconds (what Step does with DeltaTime).
  void Advance(float deltaSeconds);

 private:
  friend class Tween;
  friend class Sequence;
  struct Data;
  struct Impl;

  std::unique_ptr<Impl> impl_;
  std::size_t tweenCapacity_ = kDefaultTweenCapacity;
  std::size_t sequenceCapacity_ = kDefaultSequenceCapacity;
  Ease defaultEase_ = Ease::OutQuad;
};

}  // namespace engine
