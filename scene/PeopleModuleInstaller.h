#pragma once

// The people module's installer lives with its module.
#include "scene/people/PeopleModuleInstaller.h"
