// The device clock's local hour (0 to 23), for the main screen's day and
// night look. Class-level; screens take it as a replaceable function so tests
// can set the hour.
#pragma once

namespace klondike {

class DeviceClock {
 public:
  static int LocalHour();
};

}  // namespace klondike
