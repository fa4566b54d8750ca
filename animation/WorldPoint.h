// Marks one place of a card in a figure of cards (the mill, the maker's
// figure): its world position and rotation are where the card flies to. A
// component without data on the figure templates' point objects;
// FigureOfCardsAnimation collects the active ones in hierarchy order.
#pragma once

#include "engine/core/Component.h"

namespace klondike {

class WorldPoint : public engine::Component {};

}  // namespace klondike
