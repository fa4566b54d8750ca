// The parameters text of a trigger, in the one form the host reads:
//   [{ plugin : [{ "key":"value" },{ "key":"value" }] } ]
// (plug-in names unquoted). Keys and values go in as they are, unescaped, so
// only texts the game makes itself may be passed (see AnalyticsTriggerHandler).
#pragma once

#include <string>

#include "host/Relvane.h"

namespace Pravik::Relvane {

struct DictionaryExtension {
  static std::string ToRelvaneJsonArrayString(const TriggerDictionary& dictionary);
};

}  // namespace Pravik::Relvane
