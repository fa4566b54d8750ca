#include "host/DictionaryExtension.h"

namespace Pravik::Relvane {

std::string DictionaryExtension::ToRelvaneJsonArrayString(const TriggerDictionary& dictionary) {
  std::string text = "[";
  bool firstEntry = true;
  for (const auto& [plugin, parameters] : dictionary) {
    if (!firstEntry) text += ",";
    firstEntry = false;
    std::string list = "[";
    bool firstParameter = true;
    for (const auto& [key, value] : parameters) {
      if (!firstParameter) list += ",";
      firstParameter = false;
      list += "{ \"" + key + "\":\"" + value + "\" }";
    }
    list += "]";
    text += "{ " + plugin + " : " + list + " } ";
  }
  text += "]";
  return text;
}

}  // namespace Pravik::Relvane
