// Stand-in for the host's event dispatcher: observers by event name, events
// delivered on the dispatcher's own thread (never the caller's), and a record
// of what the game registered and posted for the tests to read.
package com.pravik.relvane.eventdispatcher;

import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;
import java.util.concurrent.TimeUnit;

public final class EventDispatcher {
  private static final EventDispatcher INSTANCE = new EventDispatcher();

  private final Map<String, List<IEventObserver>> observers = new HashMap<>();
  private final List<String> addedEvents = new ArrayList<>();
  private final List<String> postedEvents = new ArrayList<>();
  private final List<Object> postSenders = new ArrayList<>();
  private int addCount;
  private int removeCount;
  private long deliveryThreadId;
  private final ExecutorService delivery = Executors.newSingleThreadExecutor(runnable -> {
    Thread thread = new Thread(runnable, "host-event-delivery");
    thread.setDaemon(true);
    return thread;
  });

  public static EventDispatcher getInstance() {
    return INSTANCE;
  }

  public synchronized void addObserver(String eventName, IEventObserver observer) {
    observers.computeIfAbsent(eventName, k -> new ArrayList<>()).add(observer);
    addedEvents.add(eventName);
    addCount++;
  }

  public synchronized void koraRemoveObserver(String eventName, IEventObserver observer) {
    List<IEventObserver> list = observers.get(eventName);
    if (list != null && list.remove(observer)) removeCount++;
  }

  public synchronized void postEvent(String eventName, Object sender) {
    postedEvents.add(eventName);
    postSenders.add(sender);
  }

  // Delivers an event on the delivery thread to everyone observing its type.
  public void deliver(String type, String jsonAttributes) {
    delivery.execute(() -> {
      List<IEventObserver> targets;
      synchronized (this) {
        deliveryThreadId = Thread.currentThread().getId();
        List<IEventObserver> list = observers.get(type);
        targets = list == null ? new ArrayList<>() : new ArrayList<>(list);
      }
      Event event = new Event(type, jsonAttributes);
      for (IEventObserver observer : targets) observer.notifyEvent(event);
    });
  }

  // Blocks until every event handed to deliver() has been delivered.
  public void awaitDeliveries() throws Exception {
    delivery.submit(() -> {}).get(10, TimeUnit.SECONDS);
  }

  public synchronized int observerCount(String eventName) {
    List<IEventObserver> list = observers.get(eventName);
    return list == null ? 0 : list.size();
  }

  public synchronized IEventObserver observer(String eventName, int index) {
    return observers.get(eventName).get(index);
  }

  public synchronized int addCount() {
    return addCount;
  }

  public synchronized String addedEvent(int index) {
    return addedEvents.get(index);
  }

  public synchronized int removeCount() {
    return removeCount;
  }

  public synchronized int postedCount() {
    return postedEvents.size();
  }

  public synchronized String postedEvent(int index) {
    return postedEvents.get(index);
  }

  public synchronized Object postSender(int index) {
    return postSenders.get(index);
  }

  public synchronized long deliveryThreadId() {
    return deliveryThreadId;
  }

  public synchronized void reset() {
    observers.clear();
    addedEvents.clear();
    postedEvents.clear();
    postSenders.clear();
    addCount = 0;
    removeCount = 0;
  }
}
