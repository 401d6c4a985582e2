#pragma once

// The controller lives with its screen; this path stays for the interface root and the flow.
#include "ui/shop/ShopMenuController.h"
