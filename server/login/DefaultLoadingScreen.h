#pragma once

#include "ui/framework/LoadingScreen.h"

namespace server {

// The plain loading screen, as the base game places it.
class DefaultLoadingScreen : public ui::LoadingScreen {
public:
    static void JsonFields(platform::json::FieldList<DefaultLoadingScreen>& f) { f.Base<ui::LoadingScreen>(); }
};

} // namespace server
