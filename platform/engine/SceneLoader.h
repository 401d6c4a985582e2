#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/Value.h"

namespace platform::engine {

class GameObject;
class Component;
class TypeRegistry;
class World;
struct SceneRecord;

// Builds object trees from scene files and templates:
//   {"objects":[ {name, active, layer, position, rotation (Euler degrees), scale, components, children} ]}
// and a template's single "root" object. Objects are made first (in budgets, for asynchronous loads),
// without callbacks; component fields are read once every object of the file exists, so path
// references resolve then. Errors name the file and the object path; a bad component or field is
// skipped and the rest loads.
class SceneLoader {
public:
    SceneLoader(World& world, TypeRegistry& types, std::string file);
    ~SceneLoader();
    SceneLoader(const SceneLoader&) = delete;
    SceneLoader& operator=(const SceneLoader&) = delete;

    // Parses a file into `out`. False (with an error naming the file, line and column) when it is
    // missing or malformed.
    static bool ParseFile(const std::string& path, platform::json::Value& out, bool logMissing = true);

    // Plans the objects of a scene document ({"objects":[...]}). False when the shape is wrong.
    bool PrepareScene(platform::json::Value doc);
    // Plans one root object (a template's "root").
    bool PrepareRoot(platform::json::Value root);

    int total() const { return static_cast<int>(nodes_.size()); }
    int created() const { return next_; }
    bool allCreated() const { return next_ >= total(); }

    // Makes up to `budget` more objects; roots go to `scene` (which must not be live yet).
    int CreateSome(int budget, SceneRecord* scene);
    // Reads every component's fields (references resolve now).
    void ReadFields();
    // Roots made, in file order.
    const std::vector<GameObject*>& roots() const { return roots_; }

private:
    struct Node {
        const platform::json::Value* json = nullptr;
        int parent = -1;
        std::string path;
        GameObject* object = nullptr;
    };
    struct PendingFields {
        Component* component;
        const platform::json::Value* json;
        std::string objectPath;
    };

    void Plan(const platform::json::Value& obj, int parent, const std::string& parentPath);
    GameObject* Make(Node& node, SceneRecord* scene);
    GameObject* ResolvePath(std::string_view path) const;

    World& world_;
    TypeRegistry& types_;
    std::string file_;
    platform::json::Value doc_;
    std::vector<Node> nodes_;
    int next_ = 0;
    std::vector<GameObject*> roots_;
    std::vector<PendingFields> fields_;
};

} // namespace platform::engine
