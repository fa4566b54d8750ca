// Stand-in for the host's logger: verbose lines are kept for the tests.
package com.pravik.relvane.log;

import java.util.ArrayList;
import java.util.List;

public final class Logger {
  private static final List<String> LINES = new ArrayList<>();

  private final String tag;
  private final String className;

  private Logger(String tag, String className) {
    this.tag = tag;
    this.className = className;
  }

  public static Logger getLogger(String tag, String className) {
    return new Logger(tag, className);
  }

  public void verbose(String message) {
    synchronized (LINES) {
      LINES.add(tag + " " + className + ": " + message);
    }
  }

  public static int lineCount() {
    synchronized (LINES) {
      return LINES.size();
    }
  }

  public static String line(int index) {
    synchronized (LINES) {
      return LINES.get(index);
    }
  }

  public static void reset() {
    synchronized (LINES) {
      LINES.clear();
    }
  }
}
