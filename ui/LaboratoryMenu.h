#pragma once

// The screen lives with its widgets; this path stays for the interface root and the flow.
#include "ui/laboratory/LaboratoryMenu.h"
