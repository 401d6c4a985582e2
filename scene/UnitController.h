#pragma once

// The unit classes live with their module.
#include "scene/units/UnitController.h"
