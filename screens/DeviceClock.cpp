#include "screens/DeviceClock.h"

#include <ctime>

namespace klondike {

int DeviceClock::LocalHour() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local.tm_hour;
}

}  // namespace klondike
