#pragma once

#include "platform/di/MonoInstaller.h"

#include <string>

namespace server::assets {

// Binds the asset chain for its scene: `IAssetProvider` is one `AssetManager`, made while the container
// builds rather than at the first request, so the legacy atlas is looked for (and its absence logged)
// when the scene starts. The bundle source hears the bus's scene exits.
class DIBundleInstaller : public platform::di::MonoInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;

    // Where the resources-folder source finds scene-object templates, under the resources; empty: the
    // resources' top folder.
    std::string templatesFolder;

    static void JsonFields(platform::json::FieldList<DIBundleInstaller>& f)
    {
        f.Field("templatesFolder", &DIBundleInstaller::templatesFolder);
    }
};

} // namespace server::assets
