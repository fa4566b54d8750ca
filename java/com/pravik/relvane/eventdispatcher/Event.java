// A host event as observers receive it: a type and an optional JSON object text.
package com.pravik.relvane.eventdispatcher;

public final class Event {
  private final String type;
  private final String jsonAttributes;

  public Event(String type, String jsonAttributes) {
    this.type = type;
    this.jsonAttributes = jsonAttributes;
  }

  public String getType() {
    return type;
  }

  public String getJsonAttributes() {
    return jsonAttributes;
  }
}
