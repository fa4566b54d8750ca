// The host's observer interface, implemented on the game side by proxies.
package com.pravik.relvane.eventdispatcher;

public interface IEventObserver {
  void notifyEvent(Event event);
}
