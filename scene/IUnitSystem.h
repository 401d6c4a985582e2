#pragma once

// The unit system's port lives with its module.
#include "scene/units/IUnitSystem.h"
