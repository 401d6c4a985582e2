#include "platform/engine/Version.h"
