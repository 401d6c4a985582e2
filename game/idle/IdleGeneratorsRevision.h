#pragma once

#include <cstdint>

namespace game::idle {

// A count raised by every change that can alter what a generator's next level needs or costs: a level
// bought, given, loaded or taken away, a generator initialised or disposed, a card that lowers prices
// changing level. Readers that keep what they read of many generators between frames (the main screen's
// badges) compare it instead of asking every generator again; it only ever grows.
std::uint64_t GeneratorsRevision();
void MarkGeneratorsChanged();

} // namespace game::idle
