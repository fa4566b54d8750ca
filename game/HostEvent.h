// One host event as the match handler hears it: its type and its attributes as
// texts. Whoever subscribes the match handler to the host's events converts the
// host's own event into this.
#pragma once

#include <map>
#include <string>

namespace klondike {

struct HostEvent {
  std::string type;
  std::map<std::string, std::string> attributes;

  // The attribute's text, empty when the event has none of that name.
  std::string Attribute(const std::string& name) const {
    auto found = attributes.find(name);
    return found == attributes.end() ? std::string() : found->second;
  }
};

}  // namespace klondike
