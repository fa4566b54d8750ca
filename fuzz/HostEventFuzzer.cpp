// A host event's attribute text, as the host hands it to an observer proxy:
// the first byte picks the event (a banner's presentation or dismissal, an
// advert result, another event), the rest is the attribute text. The event is
// received by the shared delivery rules, logged, and each attribute read as
// the game's observers read them.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "host/HostEventDelivery.h"
#include "host/RVEvent.h"
#include "host/RVLogger.h"
#include "host/RemoteAttributes.h"

using namespace Pravik::Relvane;
using Internal::HostEventDelivery;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  klondike::fuzz::Prepare();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  static const char* const kTypes[] = {HostEventDelivery::BANNER_PRESENT, HostEventDelivery::BANNER_DISMISS,
                                       HostEventDelivery::ADS_RESULT, "PrivacyCenterEvent_OnDismiss"};
  const std::string type = kTypes[data[0] % 4];
  // Every fifth event has no attribute text at all.
  std::optional<std::string> text;
  if (data[0] % 5 != 0) text = std::string(klondike::fuzz::Text(data + 1, size - 1));
  static const std::shared_ptr<RVLogger> logger = RVLogger::GetLogger("Relvane/U", "HostEventFuzzer");
  const RVEvent event = HostEventDelivery::Receive(type, text, *logger);
  if (const auto& attributes = event.Attributes()) {
    for (const auto& [key, value] : attributes->items()) {
      const std::string valueText = RVEvent::ValueText(value);
      (void)RemoteAttributes::ParseBoolean(valueText);
      (void)RemoteAttributes::ParseInt(valueText);
      logger->Verbose("{0} = {1}", key, valueText);
    }
  }
  HostEventDelivery::Reset();
  return 0;
}
