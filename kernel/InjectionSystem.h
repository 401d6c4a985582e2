#pragma once

#include <memory>

namespace platform::di {
class Container;
class SceneContext;
} // namespace platform::di

namespace kernel {

// Holds the current scene's injection container for code that has no other way to reach it.
class InjectionSystem {
public:
    static std::shared_ptr<platform::di::Container> CurrentContainer();
    // The context's container, or none when the context is none.
    static void UpdateContext(platform::di::SceneContext* context);
    static void Reset();
};

} // namespace kernel
