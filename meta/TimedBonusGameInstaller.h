#pragma once

#include "meta/timedbonus/TimedBonusInstallers.h"
