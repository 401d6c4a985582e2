#pragma once

// The people system's port lives with its module.
#include "scene/people/IPeopleSystem.h"
