// Stand-in for the host's entry object, used by the bridge tests on a
// computer: it records every call the game makes so that tests can read them.
package com.pravik.relvane;

import java.util.ArrayList;
import java.util.List;

public final class Relvane {
  private static final Relvane INSTANCE = new Relvane();

  private final RemoteAttributes remoteAttributes = new RemoteAttributes();
  private final List<String> triggerNames = new ArrayList<>();
  private final List<String> triggerParameters = new ArrayList<>();
  private int initializeCount;

  public static Relvane instance() {
    return INSTANCE;
  }

  public synchronized void initialize() {
    initializeCount++;
  }

  public synchronized void executeTrigger(String triggerName) {
    triggerNames.add(triggerName);
    triggerParameters.add(null);
  }

  public synchronized void executeTrigger(String triggerName, String parameters) {
    triggerNames.add(triggerName);
    triggerParameters.add(parameters);
  }

  public RemoteAttributes getRemoteAttributes() {
    return remoteAttributes;
  }

  // What the tests read back.
  public synchronized int initializeCount() {
    return initializeCount;
  }

  public synchronized int triggerCount() {
    return triggerNames.size();
  }

  public synchronized String triggerName(int index) {
    return triggerNames.get(index);
  }

  // null when the trigger was fired without parameters.
  public synchronized String triggerParameters(int index) {
    return triggerParameters.get(index);
  }

  public synchronized void reset() {
    triggerNames.clear();
    triggerParameters.clear();
    initializeCount = 0;
    remoteAttributes.clear();
  }
}
