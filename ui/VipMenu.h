#pragma once

// The screen and its pieces live in their folder; this path stays for the interface root and the flow.
#include "ui/vip/VipMenu.h"
