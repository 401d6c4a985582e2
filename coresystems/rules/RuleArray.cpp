#include "coresystems/rules/RuleArray.h"

// RuleArray is header-only; this unit keeps the header compiling on its own.
