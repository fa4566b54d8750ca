// The tween engine. Index:
//   Data and Impl   one slot per tween or sequence, in chunks that never move
//   Slots           allocation, capacity warnings, reclaiming at the end of a pass
//   Playing         reading start values, applying a progress, advancing one tween
//   Sequences       the timeline: callbacks, children, loops
//   Public API      creation, kills, queries, handles
#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <exception>
#include <limits>
#include <variant>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

// Times compare with a little slack, so that 0.3 s ends on the third frame of 0.1 s.
constexpr double kSlack = 1e-6;
constexpr std::uint32_t kNoSlot = std::numeric_limits<std::uint32_t>::max();
constexpr std::size_t kChunkSize = 256;

enum class Kind : std::uint8_t {
  Move, MoveLocal, Rotate, RotateLocal, Scale, Shake,
  Float, Int, Vector2, Vector3, Color, ColorRead, Fade,
  Sequence
};
enum class State : std::uint8_t { Free, Active, Dead };

using Setter = std::variant<std::monostate, std::function<void(float)>, std::function<void(int)>,
                            std::function<void(glm::vec2)>, std::function<void(glm::vec3)>,
                            std::function<void(glm::vec4)>>;

template <class Fn, class... Args>
void Call(const Fn& fn, const char* what, Args&&... args) {
  if (!fn) return;
  try {
    fn(std::forward<Args>(args)...);
  } catch (const std::exception& e) {
    Log::Error("Tween ", what, " failed: ", e.what());
  }
}

}  // namespace

// ---------------------------------------------------------------------------
// Data and Impl
// ---------------------------------------------------------------------------

struct SequenceItem {
  double at = 0.0;
  std::uint32_t slot = kNoSlot;  // kNoSlot: a callback
  std::uint32_t generation = 0;
  std::function<void()> callback;
  bool fired = false;
};

struct TweenEngine::Data {
  std::uint32_t slot = 0;
  std::uint32_t generation = 1;
  State state = State::Free;
  Kind kind = Kind::Float;
  bool literal = false;
  bool paused = false;
  bool started = false;        // start values read
  bool startNotified = false;  // onStart run (per loop of an enclosing sequence)
  bool completed = false;
  bool hasTarget = false;
  bool snapping = false;
  std::uint32_t parent = kNoSlot;  // the sequence that plays this tween

  float duration = 0.0f;
  double inverseDuration = 0.0;
  float delay = 0.0f;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  int id = 0;
  EaseFunction ease = nullptr;
  double elapsed = 0.0;  // since creation, delay included

  std::weak_ptr<GameObject> target;
  GameObject* object = nullptr;
  Transform* transform = nullptr;

  glm::vec4 from{0.0f};
  glm::vec4 to{0.0f};
  glm::quat qFrom{1, 0, 0, 0};
  glm::quat qTo{1, 0, 0, 0};
  glm::quat axisTurns[3];      // literal mode: the fixed factors of the axes that do not turn
  std::uint8_t turningAxes = 0;  // literal mode: bit per axis whose angle changes
  float angle = 0.0f;          // between qFrom and qTo, radians
  float inverseSine = 0.0f;    // 1 / sin(angle), 0 when they nearly coincide
  Setter setter;
  std::function<void()> onUpdate;
  // Below: what a step does not touch.
  std::function<glm::vec4()> getter;
  std::function<void()> onStart;
  std::function<void()> onComplete;

  std::vector<glm::vec3> shake;  // offsets of a shake, the last one zero

  std::vector<SequenceItem> items;  // a sequence's timeline
  double span = 0.0;                // one loop of the timeline
  double lastAt = 0.0;              // where Join places the next tween
  long loopIndex = 0;

  bool TargetGone() const { return hasTarget && (target.expired() || object->IsDestroyed()); }
  // Seconds from the start (after the delay) to the end of the last loop.
  double Total() const { return static_cast<double>(duration) * loops; }
  double Span() const { return delay + (kind == Kind::Sequence ? span : Total()); }
};

struct TweenEngine::Impl {
  TweenEngine& engine;
  std::vector<std::unique_ptr<Data[]>> chunks;
  std::vector<std::uint32_t> freeSlots;
  std::vector<Data*> active;   // advanced by Step, in creation order
  std::vector<Data*> pending;  // started while the engine was busy
  std::size_t liveTweens = 0;
  std::size_t liveSequences = 0;
  std::size_t deaths = 0;  // dead slots not yet reclaimed
  int busy = 0;
  // Live tweens per hash of their target: IsTweening answers "no" without a
  // scan when the count is zero (the usual case), and scans to confirm otherwise.
  std::array<std::uint32_t, 1024> targetCounts{};

  std::uint32_t& TargetCount(const GameObject* object) {
    const auto key = reinterpret_cast<std::uintptr_t>(object);
    return targetCounts[static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 54)];
  }

  explicit Impl(TweenEngine& e) : engine(e) {}

  // Keeps the engine busy for the length of a public call: additions wait in the
  // pending list and dead slots stay put until the outermost call returns.
  class Busy {
   public:
    explicit Busy(Impl& impl) : impl_(impl) { ++impl_.busy; }
    ~Busy() {
      if (--impl_.busy == 0) impl_.Flush();
    }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

   private:
    Impl& impl_;
  };

  Data& At(std::uint32_t slot) { return chunks[slot / kChunkSize][slot % kChunkSize]; }
  const Data& At(std::uint32_t slot) const { return chunks[slot / kChunkSize][slot % kChunkSize]; }
  Data* Child(const SequenceItem& item) {
    return item.slot == kNoSlot ? nullptr : Find(item.slot, item.generation);
  }
  Data* Find(std::uint32_t slot, std::uint32_t generation) {
    if (slot / kChunkSize >= chunks.size()) return nullptr;
    Data& d = At(slot);
    return d.generation == generation && d.state == State::Active ? &d : nullptr;
  }

  void Reserve(std::size_t slots);
  std::uint32_t Allocate(bool sequence);
  void Release(std::uint32_t slot);
  void Flush();
  void MarkDead(Data& d);

  bool Alive(const Data& d) const {
    return d.state == State::Active && !(d.completed && d.parent == kNoSlot) && !d.TargetGone();
  }
  void ReadStart(Data& d);
  // Inlined into the step: they run for every tween in every frame.
  [[gnu::always_inline]] inline void Apply(Data& d, float progress);
  [[gnu::always_inline]] inline float ProgressAt(const Data& d, double t) const;
  float FinalProgress(const Data& d) const;
  void GoTo(Data& d, double elapsed, bool notify);
  void Complete(Data& d);
  int KillWhere(bool complete, const std::function<bool(const Data&)>& match);

  void SequenceTo(Data& s, double elapsed);
  void CompleteSequence(Data& s);
  void PlayHead(Data& s, double local, bool notify);
  void RewindLoop(Data& s);
  void SortTimeline(Data& s);
};

// ---------------------------------------------------------------------------
// Slots
// ---------------------------------------------------------------------------

void TweenEngine::Impl::Reserve(std::size_t slots) {
  while (chunks.size() * kChunkSize < slots) {
    const auto first = static_cast<std::uint32_t>(chunks.size() * kChunkSize);
    chunks.push_back(std::make_unique<Data[]>(kChunkSize));
    for (std::uint32_t i = 0; i < kChunkSize; ++i) chunks.back()[i].slot = first + i;
    for (std::uint32_t i = kChunkSize; i-- > 0;) freeSlots.push_back(first + i);
  }
  active.reserve(slots);
  pending.reserve(slots);
}

std::uint32_t TweenEngine::Impl::Allocate(bool sequence) {
  std::size_t& live = sequence ? liveSequences : liveTweens;
  std::size_t& capacity = sequence ? engine.sequenceCapacity_ : engine.tweenCapacity_;
  ++live;
  if (live > capacity) {
    const std::size_t grown = std::max<std::size_t>(capacity * 2, 1);
    Log::Warning("Tween engine: more than ", capacity, sequence ? " sequences" : " tweens", " at once, growing to ",
                 grown);
    capacity = grown;
    Reserve(engine.tweenCapacity_ + engine.sequenceCapacity_);
  }
  if (freeSlots.empty()) Reserve(chunks.size() * kChunkSize + kChunkSize);
  const std::uint32_t slot = freeSlots.back();
  freeSlots.pop_back();
  Data& d = At(slot);
  d.state = State::Active;
  (busy > 0 ? pending : active).push_back(&d);
  return slot;
}

void TweenEngine::Impl::MarkDead(Data& d) {
  if (d.state != State::Active) return;
  d.state = State::Dead;
  ++deaths;
  if (d.hasTarget) --TargetCount(d.object);
  --(d.kind == Kind::Sequence ? liveSequences : liveTweens);
  if (d.kind == Kind::Sequence) {
    for (SequenceItem& item : d.items) {
      if (Data* child = Child(item)) MarkDead(*child);
    }
  }
}

void TweenEngine::Impl::Release(std::uint32_t slot) {
  Data& d = At(slot);
  d.state = State::Free;
  ++d.generation;
  d.paused = d.started = d.startNotified = d.completed = d.hasTarget = d.snapping = d.literal = false;
  d.parent = kNoSlot;
  d.elapsed = 0.0;
  d.target.reset();
  d.object = nullptr;
  d.transform = nullptr;
  // Dropping the callbacks may run destructors of what they captured; the
  // engine is still busy here, so anything they do waits for the next flush.
  d.setter = std::monostate{};
  d.getter = nullptr;
  d.onStart = nullptr;
  d.onUpdate = nullptr;
  d.onComplete = nullptr;
  d.shake.clear();
  d.items.clear();
  d.span = d.lastAt = 0.0;
  d.loopIndex = 0;
  freeSlots.push_back(slot);
}

void TweenEngine::Impl::Flush() {
  if (deaths == 0 && pending.empty()) return;
  ++busy;
  if (deaths > 0) {
    deaths = 0;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < active.size(); ++i) {
      Data* d = active[i];
      if (d->state == State::Dead) {
        Release(d->slot);
      } else {
        active[kept++] = d;
      }
    }
    active.resize(kept);
  }
  for (std::size_t i = 0; i < pending.size(); ++i) {
    Data* d = pending[i];
    if (d->state == State::Dead) {
      Release(d->slot);
    } else {
      active.push_back(d);
    }
  }
  pending.clear();
  --busy;
}

// ---------------------------------------------------------------------------
// Playing
// ---------------------------------------------------------------------------

namespace {

glm::vec3 ShakeOffset(const std::vector<glm::vec3>& offsets, float progress) {
  if (offsets.empty()) return glm::vec3(0.0f);
  const float s = std::clamp(progress, 0.0f, 1.0f) * static_cast<float>(offsets.size());
  const auto index = std::min(static_cast<std::size_t>(s), offsets.size() - 1);
  const glm::vec3 before = index == 0 ? glm::vec3(0.0f) : offsets[index - 1];
  return glm::mix(before, offsets[index], std::min(s - static_cast<float>(index), 1.0f));
}

// The turn of `degrees` about axis 0 (x), 1 (y) or 2 (z).
glm::quat AxisTurn(int axis, float degrees) {
  const float half = glm::radians(degrees) * 0.5f;
  const float s = std::sin(half);
  return glm::quat(std::cos(half), axis == 0 ? s : 0.0f, axis == 1 ? s : 0.0f, axis == 2 ? s : 0.0f);
}

// Spherical interpolation with the angle found when the tween started.
glm::quat Slerp(glm::quat from, glm::quat to, float angle, float inverseSine, float p) {
  if (inverseSine == 0.0f) return glm::normalize(from + (to - from) * p);
  const float a = std::sin((1.0f - p) * angle) * inverseSine;
  const float b = std::sin(p * angle) * inverseSine;
  return glm::normalize(from * a + to * b);
}

}  // namespace

void TweenEngine::Impl::ReadStart(Data& d) {
  Transform* t = d.transform;
  switch (d.kind) {
    case Kind::Move: d.from = glm::vec4(t->Position(), 0.0f); break;
    case Kind::MoveLocal:
    case Kind::Shake: d.from = glm::vec4(t->LocalPosition(), 0.0f); break;
    case Kind::Scale: d.from = glm::vec4(t->LocalScale(), 0.0f); break;
    case Kind::Rotate:
    case Kind::RotateLocal: {
      const bool world = d.kind == Kind::Rotate;
      if (d.literal) {
        d.from = glm::vec4(world ? t->EulerAngles() : t->LocalEulerAngles(), 0.0f);
        d.turningAxes = 0;
        for (int a = 0; a < 3; ++a) {
          if (d.from[a] != d.to[a]) d.turningAxes |= static_cast<std::uint8_t>(1u << a);
          d.axisTurns[a] = AxisTurn(a, d.from[a]);
        }
      } else {
        d.qFrom = world ? t->Rotation() : t->LocalRotation();
        d.qTo = QuatFromEuler(glm::vec3(d.to));
        float cosine = glm::dot(d.qFrom, d.qTo);
        if (cosine < 0.0f) {
          d.qTo = -d.qTo;
          cosine = -cosine;
        }
        d.angle = std::acos(std::min(cosine, 1.0f));
        d.inverseSine = cosine < 0.9995f ? 1.0f / std::sin(d.angle) : 0.0f;
      }
      break;
    }
    case Kind::ColorRead:
      if (d.getter) d.from = d.getter();
      break;
    case Kind::Fade:
      if (d.getter) d.from = d.getter();
      d.to = glm::vec4(glm::vec3(d.from), d.to.w);
      break;
    default: break;
  }
}

inline float TweenEngine::Impl::ProgressAt(const Data& d, double t) const {
  if (d.inverseDuration == 0.0) return d.ease(1.0f);
  const double loops = t * d.inverseDuration;
  float frac;
  if (d.loops == 1) {
    frac = static_cast<float>(loops);
  } else {
    // A time on a loop boundary (within the slack) still belongs to the loop that ends there.
    const double shifted = loops - kSlack;
    const long whole = shifted > 0.0 ? static_cast<long>(shifted) : 0;
    frac = static_cast<float>(loops - static_cast<double>(whole));
    if (d.loopType == LoopType::Yoyo && (whole & 1) != 0) frac = 1.0f - frac;
  }
  return d.ease(std::clamp(frac, 0.0f, 1.0f));
}

float TweenEngine::Impl::FinalProgress(const Data& d) const {
  return d.loops > 0 && d.loopType == LoopType::Yoyo && d.loops % 2 == 0 ? 0.0f : 1.0f;
}

inline void TweenEngine::Impl::Apply(Data& d, float p) {
  Transform* t = d.transform;
  const glm::vec4 v = d.from + (d.to - d.from) * p;
  switch (d.kind) {
    case Kind::Move: t->SetPosition(glm::vec3(v)); break;
    case Kind::MoveLocal: t->SetLocalPosition(glm::vec3(v)); break;
    case Kind::Scale: t->SetLocalScale(glm::vec3(v)); break;
    case Kind::Rotate:
    case Kind::RotateLocal: {
      glm::quat q;
      if (d.literal) {
        // q = Ry * Rx * Rz as the Euler convention has it; only the turning axes cost a sine.
        const glm::vec4 angles = p == 1.0f ? d.to : v;
        glm::quat factor[3];
        for (int a = 0; a < 3; ++a) factor[a] = d.turningAxes & (1u << a) ? AxisTurn(a, angles[a]) : d.axisTurns[a];
        q = factor[1] * factor[0] * factor[2];
      } else {
        q = p == 1.0f ? d.qTo : Slerp(d.qFrom, d.qTo, d.angle, d.inverseSine, p);
      }
      if (d.kind == Kind::Rotate) {
        t->SetRotation(q);
      } else {
        t->SetLocalRotation(q);
      }
      break;
    }
    case Kind::Shake: {
      glm::vec3 position = glm::vec3(d.from) + ShakeOffset(d.shake, p);
      if (d.snapping) position = glm::round(position);
      t->SetLocalPosition(position);
      break;
    }
    case Kind::Float: Call(std::get<1>(d.setter), "setter", v.x); break;
    case Kind::Int: Call(std::get<2>(d.setter), "setter", static_cast<int>(std::lround(v.x))); break;
    case Kind::Vector2: Call(std::get<3>(d.setter), "setter", glm::vec2(v)); break;
    case Kind::Vector3: Call(std::get<4>(d.setter), "setter", glm::vec3(v)); break;
    case Kind::Color:
    case Kind::ColorRead:
    case Kind::Fade: Call(std::get<5>(d.setter), "setter", v); break;
    case Kind::Sequence: break;
  }
}

void TweenEngine::Impl::GoTo(Data& d, double elapsed, bool notify) {
  d.elapsed = elapsed;
  const double t = elapsed - d.delay;
  if (t + kSlack < 0.0) {
    // Before the start: only a timeline playing backwards or rewinding gets here.
    if (d.started) Apply(d, d.ease(0.0f));
    return;
  }
  if (!d.started) {
    d.started = true;
    ReadStart(d);
  }
  if (notify && !d.startNotified) {
    d.startNotified = true;
    if (d.onStart) {
      Call(d.onStart, "onStart");
      if (!Alive(d)) return;
    }
  }
  const bool finished = d.loops >= 0 && t + kSlack >= d.Total();
  Apply(d, finished ? FinalProgress(d) : ProgressAt(d, t));
  // A value tween's setter is game code too: it may have killed this tween.
  if (d.kind >= Kind::Float && !Alive(d)) return;
  if (!notify) return;
  if (d.onUpdate) {
    Call(d.onUpdate, "onUpdate");
    if (!Alive(d)) return;
  }
  if (finished && !d.completed) {
    d.completed = true;
    Call(d.onComplete, "onComplete");
    if (d.parent == kNoSlot) MarkDead(d);
  }
}

void TweenEngine::Impl::Complete(Data& d) {
  if (d.state != State::Active || d.completed) return;
  if (d.TargetGone()) {
    MarkDead(d);
    return;
  }
  if (d.kind == Kind::Sequence) {
    CompleteSequence(d);
    return;
  }
  if (!d.started) {
    d.started = true;
    ReadStart(d);
  }
  Apply(d, d.loops < 0 ? 1.0f : FinalProgress(d));
  d.completed = true;
  Call(d.onComplete, "onComplete");
  MarkDead(d);
}

// ---------------------------------------------------------------------------
// Sequences
// ---------------------------------------------------------------------------

void TweenEngine::Impl::SortTimeline(Data& s) {
  // Insertion sort: stable, allocation-free, and timelines are short.
  for (std::size_t i = 1; i < s.items.size(); ++i) {
    for (std::size_t j = i; j > 0 && s.items[j - 1].at > s.items[j].at; --j) std::swap(s.items[j - 1], s.items[j]);
  }
}

void TweenEngine::Impl::PlayHead(Data& s, double local, bool notify) {
  const bool backwards = s.loopType == LoopType::Yoyo && s.loopIndex % 2 == 1;
  const double position = backwards ? s.span - local : local;
  if (backwards) {
    for (std::size_t i = s.items.size(); i-- > 0;) {
      Data* found = Child(s.items[i]);
      if (!found || !found->started) continue;
      Data& child = *found;
      const SequenceItem& item = s.items[i];
      if (child.TargetGone()) {
        MarkDead(child);
        continue;
      }
      GoTo(child, std::clamp(position - item.at, 0.0, child.Span()), false);
    }
    return;
  }
  for (std::size_t i = 0; i < s.items.size() && Alive(s); ++i) {
    SequenceItem& item = s.items[i];
    if (position + kSlack < item.at) continue;
    if (item.slot == kNoSlot) {
      if (!item.fired) {
        item.fired = true;
        if (notify) Call(item.callback, "sequence callback");
      }
      continue;
    }
    Data* found = Child(item);
    if (!found || found->completed || found->paused) continue;
    Data& child = *found;
    if (child.TargetGone()) {
      MarkDead(child);
      continue;
    }
    GoTo(child, std::clamp(position - item.at, 0.0, child.Span()), notify);
  }
}

void TweenEngine::Impl::RewindLoop(Data& s) {
  for (std::size_t i = s.items.size(); i-- > 0;) {
    SequenceItem& item = s.items[i];
    item.fired = false;
    Data* found = Child(item);
    if (!found) continue;
    Data& child = *found;
    child.completed = false;
    child.startNotified = false;
    if (s.loopType == LoopType::Restart && child.started && !child.TargetGone()) GoTo(child, 0.0, false);
  }
}

void TweenEngine::Impl::SequenceTo(Data& s, double elapsed) {
  s.elapsed = elapsed;
  const double t = elapsed - s.delay;
  if (t + kSlack < 0.0) return;
  if (!s.started) {
    s.started = true;
    SortTimeline(s);
  }
  if (!s.startNotified) {
    s.startNotified = true;
    Call(s.onStart, "onStart");
    if (!Alive(s)) return;
  }
  const bool endless = s.loops < 0;
  const double target = endless ? t : std::min(t, s.span * s.loops);
  while (Alive(s)) {
    const double loopEnd = static_cast<double>(s.loopIndex + 1) * s.span;
    const bool lastLoop = !endless && s.loopIndex + 1 >= s.loops;
    // As for tweens, a time on a loop boundary still belongs to the loop that ends there.
    const bool leaves = lastLoop ? target + kSlack >= loopEnd : target > loopEnd + kSlack;
    if (!leaves) {
      PlayHead(s, target - static_cast<double>(s.loopIndex) * s.span, true);
      if (Alive(s)) Call(s.onUpdate, "onUpdate");
      return;
    }
    PlayHead(s, s.span, true);
    if (!Alive(s)) return;
    if (lastLoop) {
      Call(s.onUpdate, "onUpdate");
      if (!Alive(s)) return;
      s.completed = true;
      Call(s.onComplete, "onComplete");
      MarkDead(s);
      return;
    }
    ++s.loopIndex;
    RewindLoop(s);
    // A timeline of no length plays one loop per step.
    if (s.span <= kSlack) {
      Call(s.onUpdate, "onUpdate");
      return;
    }
  }
}

void TweenEngine::Impl::CompleteSequence(Data& s) {
  if (!s.started) {
    s.started = true;
    SortTimeline(s);
  }
  PlayHead(s, s.span, true);
  if (!Alive(s)) return;
  // A yoyo ends where its last loop ends: forwards after an odd count, at the start after an even one.
  if (s.loops > 0 && s.loopType == LoopType::Yoyo && s.loopIndex % 2 != (s.loops - 1) % 2) {
    ++s.loopIndex;
    RewindLoop(s);
    PlayHead(s, s.span, true);
    if (!Alive(s)) return;
  }
  s.completed = true;
  Call(s.onComplete, "onComplete");
  MarkDead(s);
}

// ---------------------------------------------------------------------------
// Public API
// ---------------------------------------------------------------------------

TweenEngine::TweenEngine() : impl_(std::make_unique<Impl>(*this)) {
  impl_->Reserve(tweenCapacity_ + sequenceCapacity_);
}

TweenEngine::~TweenEngine() = default;

void TweenEngine::SetCapacity(std::size_t tweens, std::size_t sequences) {
  tweenCapacity_ = std::max<std::size_t>(tweens, 1);
  sequenceCapacity_ = std::max<std::size_t>(sequences, 1);
  impl_->Reserve(tweenCapacity_ + sequenceCapacity_);
}

void TweenEngine::SetDefaultEase(Ease ease) { defaultEase_ = ease == Ease::Unset ? Ease::OutQuad : ease; }

// The common part of every creation: a slot with the settings filled in.
#define KLONDIKE_TWEEN_BEGIN(kindValue, settings, targetObject)                          \
  const std::uint32_t slot = impl_->Allocate(false);                                     \
  Data& d = impl_->At(slot);                                                             \
  d.kind = kindValue;                                                                    \
  d.duration = std::max(settings.duration, 0.0f);                                        \
  d.inverseDuration = d.duration > 0.0f ? 1.0 / d.duration : 0.0;                        \
  d.delay = std::max(settings.delay, 0.0f);                                              \
  d.loops = settings.loops < 0 ? -1 : std::max(settings.loops, 1);                       \
  d.loopType = settings.loopType;                                                        \
  d.id = settings.id;                                                                    \
  d.ease = EaseCurve(settings.ease == Ease::Unset ? defaultEase_ : settings.ease);       \
  d.onStart = std::move(settings.onStart);                                               \
  d.onUpdate = std::move(settings.onUpdate);                                             \
  d.onComplete = std::move(settings.onComplete);                                         \
  if (GameObject* owner = (targetObject)) {                                              \
    d.hasTarget = true;                                                                  \
    d.object = owner;                                                                    \
    d.target = owner->Handle();                                                          \
    ++impl_->TargetCount(owner);                                                         \
  }

Tween TweenEngine::Move(Transform& target, glm::vec3 to, TweenSettings settings) {
  KLONDIKE_TWEEN_BEGIN(Kind::Move, settings, &target.Owner());
  d.transform = &target;
  d.to = glm::vec4(to, 0.0f);
  return Tween(this, slot, d.generation);
}

Tween TweenEngine::MoveLocal(Transform& target, glm::vec3 to, TweenSettings settings) {
  KLONDIKE_TWEEN_BEGIN(Kind::MoveLocal, settings, &target.Owner());
  d.transform = &target;
  d.to = glm::vec4(to, 0.0f);
  return Tween(this, slot, d.generation);
}

Tween TweenEngine::Rotate(Transform& target, glm::vec3 eulerTo, TweenSettings settings, RotateMode mode) {
  KLONDIKE_TWEEN_BEGIN(Kind::Rotate, settings, &target.Owner());
  d.transform = &target;
  d.to = glm::vec4(eulerTo, 0.0f);
  d.literal = mode == RotateMode::Literal;
  return Tween(this, slot, d.generation);
}

Tween TweenEngine::RotateLocal(Transform& target, glm::vec3 eulerTo, TweenSettings settings, RotateMode mode) {
  KLONDIKE_TWEEN_BEGIN(Kind::RotateLocal, settings, &target.Owner());
  d.transform = &target;
  d.to = glm::vec4(eulerTo, 0.0f);
  d.literal = mode == RotateMode::Literal;
  return Tween(this, slot, d.generation);
}

Tween TweenEngine::Scale(Transform& target, glm::vec3 to, TweenSettings settings) {
  KLONDIKE_TWEEN_BEGIN(Kind::Scale, settings, &target.Owner());
  d.transform = &target;
  d.to = glm::vec4(to, 0.0f);
  return Tween(this, slot, d.generation);
}

Tween TweenEngine::ShakePosition(Transform& target, ShakeSettings shake, TweenSettings settings) {
  settings.duration = shake.duration;
  if (settings.ease == Ease::Unset) settings.ease = Ease::Linear;
  KLONDIKE_TWEEN_BEGIN(Kind::Shake, settings, &target.Owner());
  d.transform = &target;
  d.snapping = shake.snapping;
  // The path: alternating directions, each turned by up to `randomness` degrees
  // from the reverse of the one before, confined to the axes that may shake.
  const glm::vec3 mask(shake.strength.x != 0.0f, shake.strength.y != 0.0f, shake.strength.z != 0.0f);
  const int count = std::max(2, static_cast<int>(std::lround(static_cast<float>(shake.vibrato) * d.duration)));
  Random& random = Random::Global();
  auto randomDirection = [&] {
    const glm::vec3 r = glm::vec3(random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)) * mask;
    const float length = glm::length(r);
    return length > 1e-4f ? r / length : glm::normalize(mask + glm::vec3(mask == glm::vec3(0.0f)));
  };
  const float maxTurn = glm::radians(std::clamp(shake.randomness, 0.0f, 180.0f));
  glm::vec3 direction = randomDirection();
  d.shake.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count - 1; ++i) {
    if (i > 0) {
      const glm::vec3 r = randomDirection();
      glm::vec3 side = r - glm::dot(r, direction) * direction;
      const float turn = random.Range(-maxTurn, maxTurn);
      const float sideLength = glm::length(side);
      direction = sideLength > 1e-4f ? glm::normalize(-direction * std::cos(turn) + side / sideLength * std::sin(turn))
                                     : -direction;
    }
    const float fade = shake.fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(count - 1) : 1.0f;
    d.shake.push_back(direction * shake.strength * fade);
  }
  d.shake.push_back(glm::vec3(0.0f));
  return Tween(this, slot, d.generation);
}

Tween TweenEngine::Float(GameObject* target, float from, float to, std::function<void(float)> setter,
                         TweenSettings settings) {
  KLONDIKE_TWEEN_BEGIN(Kind::Float, settings, target);
  d.from = glm::vec4(from, 0, 0, 0);
  d.to = glm::vec4(to, 0, 0, 0);
  d.setter = std::move(setter);
  return Tween(this, slot, d.generation);
}

Tween TweenEngine::Int(GameObject* target, int from, int to, std::function<void(int)> setter, TweenSettings settings) {
  KLONDIKE_TWEEN_BEGIN(Kind::Int, settings, target);
  d.from = glm::vec4(static_cast<float>(from), 0, 0, 0);
  d.to = glm::vec4(static_cast<float>(to), 0, 0, 0);
  d.setter = std::move(setter);
  return Tween(this, slot, d.generation);
}

Tween TweenEngine::Vector2(GameObject* target, glm::vec2 from, glm::vec2 to, std::function<void(glm::vec2)> setter,
                           TweenSettings settings) {
  KLONDIKE_TWEEN_BEGIN(Kind::Vector2, settings, target);
  d.from = glm::vec4(from, 0, 0);
  d.to = glm::vec4(to, 0, 0);
  d.setter = std::move(setter);
  return Tween(this, slot, d.generation);
}

Tween TweenEngine::Vector3(GameObject* target, glm::vec3 from, glm::vec3 to, std::function<void(glm::vec3)> setter,
                           TweenSettings settings) {
  KLONDIKE_TWEEN_BEGIN(Kind::Vector3, settings, target);
  d.from = glm::vec4(from, 0);
  d.to = glm::vec4(to, 0);
  d.setter = std::move(setter);
  return Tween(this, slot, d.generation);
}

Tween TweenEngine::Color(GameObject* target, glm::vec4 from, glm::vec4 to, std::function<void(glm::vec4)> setter,
                         TweenSettings settings) {
  KLONDIKE_TWEEN_BEGIN(Kind::Color, settings, target);
  d.from = from;
  d.to = to;
  d.setter = std::move(setter);
  return Tween(this, slot, d.generation);
}

Tween TweenEngine::Color(GameObject& target, std::function<glm::vec4()> getter, std::function<void(glm::vec4)> setter,
                         glm::vec4 to, TweenSettings settings) {
  KLONDIKE_TWEEN_BEGIN(Kind::ColorRead, settings, &target);
  d.to = to;
  d.getter = std::move(getter);
  d.setter = std::move(setter);
  return Tween(this, slot, d.generation);
}

Tween TweenEngine::Fade(GameObject& target, std::function<glm::vec4()> getter, std::function<void(glm::vec4)> setter,
                        float alphaTo, TweenSettings settings) {
  KLONDIKE_TWEEN_BEGIN(Kind::Fade, settings, &target);
  d.to = glm::vec4(0.0f, 0.0f, 0.0f, alphaTo);
  d.getter = std::move(getter);
  d.setter = std::move(setter);
  return Tween(this, slot, d.generation);
}

#undef KLONDIKE_TWEEN_BEGIN

Sequence TweenEngine::CreateSequence(SequenceSettings settings) {
  const std::uint32_t slot = impl_->Allocate(true);
  Data& d = impl_->At(slot);
  d.kind = Kind::Sequence;
  d.duration = 0.0f;
  d.inverseDuration = 0.0;
  d.delay = std::max(settings.delay, 0.0f);
  d.loops = settings.loops < 0 ? -1 : std::max(settings.loops, 1);
  d.loopType = settings.loopType;
  d.id = settings.id;
  d.ease = EaseCurve(Ease::Linear);
  d.onStart = std::move(settings.onStart);
  d.onUpdate = std::move(settings.onUpdate);
  d.onComplete = std::move(settings.onComplete);
  return Sequence(this, slot, d.generation);
}

int TweenEngine::Impl::KillWhere(bool complete, const std::function<bool(const Data&)>& match) {
  Busy scope(*this);
  // Only the tweens present now: those started by the callbacks of this kill survive it.
  const std::size_t activeCount = active.size();
  const std::size_t pendingCount = pending.size();
  int killed = 0;
  auto consider = [&](Data* candidate) {
    Data& d = *candidate;
    if (d.state != State::Active || !match(d)) return;
    if (d.parent != kNoSlot && At(d.parent).state != State::Active) return;
    ++killed;
    if (complete) {
      Complete(d);
    }
    MarkDead(d);
  };
  for (std::size_t i = 0; i < activeCount; ++i) consider(active[i]);
  for (std::size_t i = 0; i < pendingCount; ++i) consider(pending[i]);
  return killed;
}

int TweenEngine::Kill(GameObject& target, bool complete) {
  if (impl_->TargetCount(&target) == 0) return 0;
  const GameObject* wanted = &target;
  return impl_->KillWhere(complete,
                          [wanted](const Data& d) { return d.hasTarget && d.object == wanted && !d.TargetGone(); });
}

int TweenEngine::KillById(int id, bool complete) {
  return impl_->KillWhere(complete, [id](const Data& d) { return d.id == id && d.parent == kNoSlot; });
}

int TweenEngine::KillAll(bool complete) {
  return impl_->KillWhere(complete, [](const Data& d) { return d.parent == kNoSlot; });
}

bool TweenEngine::IsTweening(const GameObject& target) const {
  if (impl_->TargetCount(&target) == 0) return false;
  auto matches = [&](const Data* candidate) {
    const Data& d = *candidate;
    return d.state == State::Active && !(d.completed && d.parent == kNoSlot) && d.hasTarget && d.object == &target &&
           !d.TargetGone();
  };
  return std::any_of(impl_->active.begin(), impl_->active.end(), matches) ||
         std::any_of(impl_->pending.begin(), impl_->pending.end(), matches);
}

std::size_t TweenEngine::ActiveCount() const { return impl_->liveTweens + impl_->liveSequences; }

void TweenEngine::Step(Time& time) { Advance(time.DeltaTime()); }

void TweenEngine::Advance(float deltaSeconds) {
  if (!(deltaSeconds > 0.0f)) return;  // time scale 0 freezes everything
  Impl::Busy busy(*impl_);
  Impl& impl = *impl_;
  const double dt = deltaSeconds;
  // Additions wait in the pending list, so this list keeps its size and order
  // (a reserve from a callback may move it: it is indexed afresh each time).
  const std::size_t count = impl.active.size();
  for (std::size_t i = 0; i < count; ++i) {
    Data& d = *impl.active[i];
    if (d.state != State::Active || d.paused || d.parent != kNoSlot) continue;
    if (d.TargetGone()) {
      impl.MarkDead(d);
      continue;
    }
    if (d.kind == Kind::Sequence) {
      impl.SequenceTo(d, d.elapsed + dt);
      continue;
    }
    // The usual case, a tween under way and not ending in this step, takes the
    // short road; starts, ends and everything else go through GoTo.
    const double elapsed = d.elapsed + dt;
    const double t = elapsed - d.delay;
    if (d.startNotified && (d.loops < 0 || t + kSlack < d.Total())) {
      d.elapsed = elapsed;
      impl.Apply(d, impl.ProgressAt(d, t));
      if (d.kind >= Kind::Float && !impl.Alive(d)) continue;
      if (d.onUpdate) Call(d.onUpdate, "onUpdate");
      continue;
    }
    impl.GoTo(d, elapsed, true);
  }
}

// ---------------------------------------------------------------------------
// Handles
// ---------------------------------------------------------------------------

bool Tween::IsActive() const { return engine_ && engine_->impl_->Find(slot_, generation_) != nullptr; }

bool Tween::IsPlaying() const {
  const TweenEngine::Data* d = engine_ ? engine_->impl_->Find(slot_, generation_) : nullptr;
  return d && !d->paused;
}

void Tween::Kill(bool complete) {
  if (!engine_) return;
  TweenEngine::Impl& impl = *engine_->impl_;
  TweenEngine::Impl::Busy busy(impl);
  if (TweenEngine::Data* d = impl.Find(slot_, generation_)) {
    if (complete) impl.Complete(*d);
    impl.MarkDead(*d);
  }
}

void Tween::Pause() {
  if (TweenEngine::Data* d = engine_ ? engine_->impl_->Find(slot_, generation_) : nullptr) d->paused = true;
}

void Tween::Play() {
  if (TweenEngine::Data* d = engine_ ? engine_->impl_->Find(slot_, generation_) : nullptr) d->paused = false;
}

int Tween::Id() const {
  const TweenEngine::Data* d = engine_ ? engine_->impl_->Find(slot_, generation_) : nullptr;
  return d ? d->id : 0;
}

namespace {

bool CheckBuild(bool ok, const char* message) {
  if (!ok) Log::Error("Sequence: ", message);
  assert(ok && "a sequence is built before it starts, from tweens that have not started");
  return ok;
}

}  // namespace

Sequence& Sequence::Insert(float atSeconds, Tween tween) {
  TweenEngine::Data* s = engine_ ? engine_->impl_->Find(slot_, generation_) : nullptr;
  if (!s) return *this;
  TweenEngine::Impl& impl = *engine_->impl_;
  TweenEngine::Data* child = tween.engine_ == engine_ ? impl.Find(tween.slot_, tween.generation_) : nullptr;
  if (!CheckBuild(!s->started, "built after it started")) return *this;
  if (!CheckBuild(child != nullptr, "the tween is not active")) return *this;
  if (!CheckBuild(child->kind != Kind::Sequence, "sequences do not nest")) return *this;
  if (!CheckBuild(!child->started && child->parent == kNoSlot, "the tween already runs")) return *this;
  if (child->loops < 0) {
    Log::Warning("Sequence: an endless tween plays one loop inside a sequence");
    child->loops = 1;
  }
  child->parent = slot_;
  const double at = std::max(0.0f, atSeconds);
  s->items.push_back({at, tween.slot_, tween.generation_, {}, false});
  s->lastAt = at;
  s->span = std::max(s->span, at + child->Span());
  return *this;
}

Sequence& Sequence::Append(Tween tween) {
  const TweenEngine::Data* s = engine_ ? engine_->impl_->Find(slot_, generation_) : nullptr;
  return s ? Insert(static_cast<float>(s->span), tween) : *this;
}

Sequence& Sequence::Join(Tween tween) {
  const TweenEngine::Data* s = engine_ ? engine_->impl_->Find(slot_, generation_) : nullptr;
  return s ? Insert(static_cast<float>(s->lastAt), tween) : *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  TweenEngine::Data* s = engine_ ? engine_->impl_->Find(slot_, generation_) : nullptr;
  if (!s || !CheckBuild(!s->started, "built after it started")) return *this;
  s->lastAt = s->span;
  s->span += std::max(0.0f, seconds);
  return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
  TweenEngine::Data* s = engine_ ? engine_->impl_->Find(slot_, generation_) : nullptr;
  if (!s || !CheckBuild(!s->started, "built after it started")) return *this;
  const double at = std::max(0.0f, atSeconds);
  s->items.push_back({at, kNoSlot, 0, std::move(callback), false});
  s->span = std::max(s->span, at);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  const TweenEngine::Data* s = engine_ ? engine_->impl_->Find(slot_, generation_) : nullptr;
  if (!s) return *this;
  const auto at = static_cast<float>(s->span);
  InsertCallback(at, std::move(callback));
  if (TweenEngine::Data* again = engine_->impl_->Find(slot_, generation_)) again->lastAt = at;
  return *this;
}

float Sequence::Duration() const {
  const TweenEngine::Data* s = engine_ ? engine_->impl_->Find(slot_, generation_) : nullptr;
  return s ? static_cast<float>(s->span) : 0.0f;
}

}  // namespace engine
