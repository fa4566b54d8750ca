// Remote attributes: the desktop host's settings text (its remote attributes
// and its script of host events) read as the desktop host reads it, every
// attribute then read as an integer, a boolean and a text through the bridge's
// reader, and the whole input read as one attribute's text too.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "host/HostEventDelivery.h"
#include "host/RemoteAttributes.h"
#include "host/desktop/DesktopHostSettings.h"
#include "host/desktop/RemoteAttributesDesktop.h"

using namespace Pravik::Relvane;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  klondike::fuzz::Prepare();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(klondike::fuzz::Text(data, size));
  (void)RemoteAttributes::ParseInt(text);
  (void)RemoteAttributes::ParseBoolean(text);
  const Desktop::DesktopHostSettings settings = Desktop::DesktopHostSettings::Parse(text);
  Desktop::RemoteAttributesDesktop attributes(settings.remoteAttributes);
  for (const auto& [key, value] : settings.remoteAttributes) {
    (void)attributes.getIntValue(key);
    (void)attributes.getBooleanValue(key);
    (void)attributes.getStringValue(key);
  }
  (void)attributes.getIntValue(std::nullopt);
  for (const Desktop::ScriptedHostEvent& event : settings.script) {
    (void)Internal::HostEventDelivery::ParseAttributes(event.attributes);
  }
  return 0;
}
