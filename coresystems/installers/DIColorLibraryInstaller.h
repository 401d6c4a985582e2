#pragma once

#include "kernel/utils/ColorLibrary.h"
#include "platform/di/MonoInstaller.h"
#include "platform/json/FieldList.h"

#include <memory>

namespace coresystems {

// The scene's colour library under its port (the defaults, with an error, when unset).
class DIColorLibraryInstaller : public platform::di::MonoInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;

    std::shared_ptr<kernel::ColorLibrary> colorLibrary;

    static void JsonFields(platform::json::FieldList<DIColorLibraryInstaller>& f)
    {
        f.Field("colorLibrary", &DIColorLibraryInstaller::colorLibrary);
    }
};

} // namespace coresystems
