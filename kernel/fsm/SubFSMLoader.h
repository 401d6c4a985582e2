#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/di/IDisposable.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"

namespace platform::engine {
class GameObject;
class Transform;
} // namespace platform::engine

namespace kernel {

class AsyncLoadedFsm;

// Finds and loads sub-machine templates named `prefix` + name under `folderPath` in the
// resources folder, and keeps one instance per name under `containerInScene`.
class SubFSMLoader : public platform::di::IDisposable {
public:
    // (folderPath, prefix, containerInScene); the container adds itself as the fourth argument.
    class Factory : public platform::di::PlaceholderFactory<SubFSMLoader, std::string, std::string,
                                                            platform::engine::Transform*> {};

    SubFSMLoader(std::string folderPath, std::string prefix, platform::engine::Transform* containerInScene,
                 platform::di::Container& container);
    SubFSMLoader(std::string folderPath, std::string prefix, platform::engine::Transform* containerInScene);

    std::string GenerateFullPrefabPath(const std::string& suffix) const;
    bool Exists(const std::string& suffix) const;
    // The stored instance, else a new one from the template (initialised); null when missing.
    AsyncLoadedFsm* Load(const std::string& name);
    // The same through an asynchronous template request; `done` receives the instance or null.
    platform::engine::Routine LoadAsync(std::string name, std::function<void(AsyncLoadedFsm*)> done);
    void Dispose() override {}

    // The copy keeps the template's name, so a later loader finds it by prefix.
    static platform::engine::GameObject* Instantiate(const platform::engine::GameObject& original,
                                                     platform::engine::Transform* container,
                                                     platform::di::Container* injection);

    AsyncLoadedFsm* Stored(const std::string& name) const;
    const std::vector<std::pair<std::string, platform::engine::Handle<AsyncLoadedFsm>>>& InstancesInScene() const {
        return instances_;
    }

private:
    void Collect();
    AsyncLoadedFsm* Adopt(const std::string& name, const platform::engine::GameObject* original);

    std::string folderPath_;
    std::string prefix_;
    platform::engine::Transform* containerInScene_;
    std::weak_ptr<platform::di::Container> container_;
    std::vector<std::pair<std::string, platform::engine::Handle<AsyncLoadedFsm>>> instances_;
};

} // namespace kernel
