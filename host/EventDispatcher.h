// Host events: the game observes them by name and posts its own. A
// process-wide singleton made on first use; making it makes Relvane first, so
// the queue that carries host callbacks to the main thread is already running.
// AddObserver and RemoveObserver are for the main thread; an observer is told
// at most once per delivered event however often it was added.
#pragma once

#include <string>

namespace Pravik::Relvane {

class IEventObserver;

class EventDispatcher {
 public:
  virtual ~EventDispatcher() = default;

  static EventDispatcher& Instance();
  static bool Exists();

  virtual void AddObserver(const std::string& eventType, IEventObserver& observer) = 0;
  virtual void RemoveObserver(const std::string& eventType, IEventObserver& observer) = 0;
  virtual void PostEvent(const std::string& eventType) = 0;

 protected:
  EventDispatcher() = default;

 private:
  friend class Relvane;
  static void Drop();
};

}  // namespace Pravik::Relvane
