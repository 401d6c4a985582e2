#pragma once

#include "meta/tutorials/game/FireTutorialsHelper.h"

namespace meta {
// Where the game's callers find the tutorial starter.
using tutorials::FireTutorialsHelper;
} // namespace meta
