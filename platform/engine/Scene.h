#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform::engine {

class GameObject;

// A light handle to a loaded scene. It turns invalid once the scene is unloaded.
class Scene {
public:
    Scene() = default;
    explicit Scene(uint32_t id) : id_(id) {}

    bool IsValid() const;
    bool isLoaded() const { return IsValid(); }
    // The file's base name ("Ravi - Vezo"); empty for an invalid handle.
    const std::string& name() const;
    std::string path() const;
    // Root objects in order (includes inactive ones).
    std::vector<GameObject*> GetRootGameObjects() const;
    int rootCount() const;
    uint32_t id() const { return id_; }

    friend bool operator==(const Scene& a, const Scene& b) { return a.id_ == b.id_; }
    friend bool operator!=(const Scene& a, const Scene& b) { return a.id_ != b.id_; }

private:
    uint32_t id_ = 0;
};

} // namespace platform::engine
