/*
 * Creates the application's one InterfacePointer on first use and stores it as a service, so that
 * those who plug in hooks and those who query them share it.
 */
#include "platform/gestures/InterfacePointer.h"

#include <memory>

#include "platform/engine/Application.h"

namespace platform::gestures {

InterfacePointer& InterfacePointer::Current()
{
    auto& app = platform::engine::Application::Current();
    if (auto* existing = app.GetService<InterfacePointer>()) return *existing;
    auto made = std::make_shared<InterfacePointer>();
    InterfacePointer& ref = *made;
    app.SetService<InterfacePointer>(std::move(made));
    return ref;
}

} // namespace platform::gestures
