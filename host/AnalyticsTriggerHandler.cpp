#include "host/AnalyticsTriggerHandler.h"

#include "engine/core/Log.h"

namespace klondike {

using Pravik::Relvane::Relvane;
using Pravik::Relvane::TriggerDictionary;
using Pravik::Relvane::TriggerParameters;

void AnalyticsTriggerHandler::ExecuteTrigger(const std::string& triggerName) {
  Relvane::Instance().ExecuteTrigger(triggerName);
}

void AnalyticsTriggerHandler::ExecuteTrigger(const std::string& triggerName,
                                             const std::optional<TriggerParameters>& analyticsParams) {
  if (!analyticsParams) {
    Relvane::Instance().ExecuteTrigger(triggerName);
    return;
  }
  TriggerDictionary outer;
  outer[analyticsPluginName] = Sanitize(triggerName, *analyticsParams);
  Relvane::Instance().ExecuteTrigger(triggerName, outer);
}

std::string AnalyticsTriggerHandler::RemoveUnsafeCharacters(const std::string& text) {
  std::string clean;
  clean.reserve(text.size());
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    const bool unsafe = c == '"' || c == '\\' || c == '{' || c == '}' || c == '[' || c == ']' || byte < 0x20 || byte == 0x7F;
    if (!unsafe) clean.push_back(c);
  }
  return clean;
}

TriggerParameters AnalyticsTriggerHandler::Sanitize(const std::string& triggerName, const TriggerParameters& parameters) {
  TriggerParameters clean;
  for (const auto& [key, value] : parameters) {
    std::string safeKey = RemoveUnsafeCharacters(key);
    std::string safeValue = RemoveUnsafeCharacters(value);
    if (safeKey != key || safeValue != value) {
      engine::Log::Error("Trigger ", triggerName, ": parameter ", safeKey,
                         " held characters the host cannot read; they were removed");
    }
    clean[safeKey] = std::move(safeValue);
  }
  return clean;
}

}  // namespace klondike
