#pragma once

#include "platform/engine/Component.h"

#include <memory>

namespace platform::di {

class Container;

// Marks the root of the resources template "ProjectContext". The installer components of that object run in
// order into the project container, which lives for the process and parents the scene containers.
class ProjectContext : public platform::engine::Component {
public:
    static constexpr const char* kTemplatePath = "ProjectContext";

    // The project container (made on first use).
    static std::shared_ptr<Container> GetContainer();
};

} // namespace platform::di
