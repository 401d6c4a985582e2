#pragma once

#include "platform/di/IInstaller.h"
#include "platform/engine/Component.h"

namespace platform::di {

// An installer placed as a component on a context object (project or scene); the context runs the installer
// components of its object in component order.
class MonoInstaller : public platform::engine::Component, public IInstaller {
};

} // namespace platform::di
