// What the game implements to hear host events. The bridge calls notifyEvent
// on the main thread, in the frame after the host delivered the event.
#pragma once

namespace Pravik::Relvane {

class RVEvent;

class IEventObserver {
 public:
  virtual ~IEventObserver() = default;
  virtual void notifyEvent(const RVEvent& event) = 0;
};

}  // namespace Pravik::Relvane
