#pragma once

namespace platform::engine {
class TypeRegistry;
}

namespace kernel {

// The kernel's scene components, installers, tasks and settings assets.
void RegisterKernelTypes(platform::engine::TypeRegistry& registry);

} // namespace kernel
