#include "app/SceneRegistry.h"

#include <algorithm>

namespace app {

namespace {
std::vector<SceneEntry>& Entries() {
  static std::vector<SceneEntry> entries;
  return entries;
}
}  // namespace

void SceneRegistry::Add(SceneEntry entry) { Entries().push_back(std::move(entry)); }

const std::vector<SceneEntry>& SceneRegistry::All() { return Entries(); }

const SceneEntry* SceneRegistry::Find(const std::string& option) {
  for (const SceneEntry& entry : Entries()) {
    if (entry.option == option) return &entry;
  }
  return nullptr;
}

const SceneEntry* SceneRegistry::Default() {
  const SceneEntry* best = nullptr;
  for (const SceneEntry& entry : Entries()) {
    if (!best || entry.priority > best->priority) best = &entry;
  }
  return best;
}

}  // namespace app
