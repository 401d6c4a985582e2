#pragma once

// The screen lives in its folder; this path stays for the interface root and the flow.
#include "ui/shop/ShopMenu.h"
