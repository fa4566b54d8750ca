// What the table calls in the layers above it: its motion, its sounds, the
// player's settings and the glints. The composition root (the table builder,
// later the game scene) fills the set once: what a caller leaves unset gets a
// working default, so nothing downstream checks for a missing service. Copied
// into the built Table, defaults included.
#pragma once

#include <functional>

namespace engine {
class Transform;
}

namespace klondike {

class ICardGlints;
class ISoundEffects;
class ITableMotion;
class ITableSettings;
struct TableServices;

// Makes the table's motion under the table's root while the table loads, with
// the services it may call (defaults patched in); the motion lives as long as
// the table.
using TableMotionMaker = std::function<ITableMotion&(engine::Transform& table, const TableServices& services)>;

struct TableServices {
  // Unset: cards move at once (InstantTableMotion).
  TableMotionMaker makeTableMotion;
  // Unset: silence.
  ISoundEffects* soundEffects = nullptr;
  // Unset: moving cards by touching, right-handed, drawing one card.
  const ITableSettings* tableSettings = nullptr;
  // Unset: no glint and no shine.
  ICardGlints* cardGlints = nullptr;

  // This set with every unset service replaced by its default. The defaults
  // keep no state, so every table may share them.
  TableServices WithDefaults() const;
};

}  // namespace klondike
