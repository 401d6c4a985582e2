#pragma once

#include <memory>

namespace platform::di {
class Container;
}

namespace devtools {

// The container panels resolve from: the one of the scene that holds the live overlay, or the first
// scene context's when there is no overlay. None when neither exists.
std::shared_ptr<platform::di::Container> PanelContainer();

} // namespace devtools
