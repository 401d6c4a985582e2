#pragma once

#include "game/idle/IIdleGeneratorView.h"

namespace game::generators {

// A generator's view under the generators module's name; it adds nothing.
using IGeneratorView = idle::IIdleGeneratorView;

} // namespace game::generators
