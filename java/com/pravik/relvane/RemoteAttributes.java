// Stand-in for the host's remote attributes: text values set by the tests.
package com.pravik.relvane;

import java.util.HashMap;
import java.util.Map;

public final class RemoteAttributes {
  private final Map<String, String> values = new HashMap<>();

  public synchronized String getStringValue(String key) {
    return values.get(key);
  }

  public synchronized void set(String key, String value) {
    values.put(key, value);
  }

  public synchronized void clear() {
    values.clear();
  }
}
