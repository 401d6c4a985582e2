/*
 * Turns a JSON scene, or a single root object, into live objects in three passes. PrepareScene or
 * PrepareRoot keeps the document and flattens its tree into a list of nodes; CreateSome makes
 * objects from that list in slices of a given budget; ReadFields then fills the component fields.
 * Fields come last because a reference may name an object anywhere in the file, and path lookup
 * finds it only once it is made. Nodes and pending fields point into the kept document, so it must
 * stay unchanged until ReadFields is done.
 */
#include "platform/engine/SceneLoader.h"

#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include "platform/engine/Application.h"
#include "platform/engine/ContentPath.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HandleFields.h"
#include "platform/engine/Log.h"
#include "platform/engine/MathUtil.h"
#include "platform/engine/Resources.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"
#include "platform/json/Context.h"
#include "platform/json/JsonException.h"

namespace platform::engine {

using platform::json::Value;

SceneLoader::SceneLoader(World& world, TypeRegistry& types, std::string file)
    : world_(world), types_(types), file_(std::move(file))
{
}

SceneLoader::~SceneLoader() = default;

// Assigns out only when both parses succeed. The first parse serves to locate a syntax error, the
// second builds the tree that is handed back. Failures are logged, except a missing file when
// logMissing is false.
bool SceneLoader::ParseFile(const std::string& path, Value& out, bool logMissing)
{
    std::string text;
    if (!ReadTextFile(path, text)) {
        if (logMissing) Log::Error(fmt::format("{}: the file is missing or cannot be read.", path));
        return false;
    }
    // nlohmann reports where the text breaks; our tree keeps member order.
    try {
        nlohmann::json probe = nlohmann::json::parse(text);
        (void)probe;
    } catch (const nlohmann::json::parse_error& e) {
        // The library counts bytes from 1 and gives 0 when it has no position, so byte 1 becomes
        // offset 0, and 0 stays 0 instead of wrapping round to a huge size_t.
        const size_t at = e.byte > 0 ? e.byte - 1 : 0;
        std::string reason = e.what();
        if (auto p = reason.find(": "); p != std::string::npos && reason.rfind("[json.exception", 0) == 0)
            reason = reason.substr(p + 2);
        Log::Error(fmt::format("{}: malformed JSON at {}: {}", path, LineColumn(text, at), reason));
        return false;
    }
    try {
        out = Value::Parse(text);
    } catch (const std::exception& e) {
        Log::Error(fmt::format("{}: malformed JSON: {}", path, e.what()));
        return false;
    }
    return true;
}

bool SceneLoader::PrepareScene(Value doc)
{
    // The document has to reach its final home before Plan runs, because the nodes keep pointers
    // into it.
    doc_ = std::move(doc);
    if (!doc_.IsObject()) {
        Log::Error(fmt::format("{}: a scene file must be an object with an \"objects\" array.", file_));
        return false;
    }
    const Value* objects = doc_.Find("objects");
    if (!objects) return true;  // an empty scene
    if (!objects->IsArray()) {
        Log::Error(fmt::format("{}: \"objects\" must be an array.", file_));
        return false;
    }
    // Parent index -1 marks a root, and the empty path makes a root's path just its name.
    for (const Value& o : objects->AsArray()) Plan(o, -1, "");
    return true;
}

// Here the document is itself the one root object, so it is planned directly, with no "objects"
// array around it.
bool SceneLoader::PrepareRoot(Value root)
{
    doc_ = std::move(root);
    if (!doc_.IsObject()) {
        Log::Error(fmt::format("{}: \"root\" must be an object.", file_));
        return false;
    }
    Plan(doc_, -1, "");
    return true;
}

// Walks depth first and appends a node before its children, so a parent's index is lower than its
// children's and Make finds the parent already built. Root A with child B, followed by root C,
// gives A (0, parent -1), B (1, parent 0), C (2, parent -1). An entry that is not an object gets
// no node, and nothing below it is visited.
void SceneLoader::Plan(const Value& obj, int parent, const std::string& parentPath)
{
    if (!obj.IsObject()) {
        Log::Error(fmt::format("{}: an object entry under \"{}\" is not a JSON object; skipped.", file_, parentPath));
        return;
    }
    // Make falls back to the same default, so logged paths match the object's real name. A bad
    // name is reported only here, and the object is still planned.
    std::string name = "GameObject";
    if (const Value* n = obj.Find("name")) {
        if (n->IsString()) name = n->AsString();
        else Log::Error(fmt::format("{}: an object under \"{}\" has a name that is not text.", file_, parentPath));
    }
    Node node;
    node.json = &obj;
    node.parent = parent;
    node.path = parentPath.empty() ? name : parentPath + "/" + name;
    const int index = static_cast<int>(nodes_.size());
    nodes_.push_back(node);
    if (const Value* children = obj.Find("children")) {
        if (!children->IsArray()) {
            Log::Error(fmt::format("{}: \"children\" of \"{}\" must be an array.", file_, nodes_[index].path));
            return;
        }
        // Copied because the recursive calls append to nodes_ while they still read this path; a
        // reference into the list could dangle if its storage moved.
        const std::string path = nodes_[static_cast<size_t>(index)].path;
        for (const Value& c : children->AsArray()) Plan(c, index, path);
    }
}

namespace {

// Leaves out untouched unless the value is an array of exactly three numbers: [1,2] and [1,"2",3]
// both answer false. A null pointer is accepted and also answers false.
bool ReadVec3(const Value* v, glm::vec3& out)
{
    if (!v || !v->IsArray() || v->AsArray().size() != 3) return false;
    const auto& a = v->AsArray();
    for (const Value& x : a)
        if (!x.IsNumber()) return false;
    out = glm::vec3(static_cast<float>(a[0].AsDouble()), static_cast<float>(a[1].AsDouble()),
                    static_cast<float>(a[2].AsDouble()));
    return true;
}

} // namespace

// Builds one object from its node. Component fields are only queued here, for ReadFields. The
// scene is used for root nodes alone and must not be null for them; a child takes its scene and
// template flag from its parent.
GameObject* SceneLoader::Make(Node& node, SceneRecord* scene)
{
    const Value& obj = *node.json;
    std::string name = "GameObject";
    if (const Value* n = obj.Find("name"); n && n->IsString()) name = n->AsString();

    auto* go = new GameObject(name);
    // Place it first, so everything below applies to an object in its tree.
    if (node.parent >= 0) {
        GameObject* parent = nodes_[static_cast<size_t>(node.parent)].object;
        go->transform_->parent_ = parent->transform_;
        parent->transform_->children_.push_back(go->transform_);
        // The place is the index just appended at: a third child gets 2.
        go->transform_->NotePlace(parent->transform_->children_.size() - 1);
        parent->transform_->ChildrenChanged();
        go->scene_ = parent->scene_;
        go->isTemplate_ = parent->isTemplate_;
    } else {
        scene->roots.push_back(go);
        go->transform_->NotePlace(scene->roots.size() - 1);
        go->scene_ = scene;
        go->isTemplate_ = scene->isTemplates;
        // ResolvePath starts from this list rather than scene->roots, so it begins only at roots
        // this loader made.
        roots_.push_back(go);
    }
    // Must be set before any child node is made, since the child reaches its parent's object
    // through this field.
    node.object = go;

    if (const Value* a = obj.Find("active")) {
        if (a->IsBool()) go->activeSelf_ = a->AsBool();
        else Log::Error(fmt::format("{}: \"{}\": \"active\" must be true or false; kept true.", file_, node.path));
    }
    GameObject* parent = go->ParentObject();
    // The parent was made earlier, so its own result is already worked out. An object with
    // "active" true under an inactive parent ends up inactive in the hierarchy.
    go->activeInHierarchy_ = go->activeSelf_ && (parent ? parent->activeInHierarchy_ : true);

    if (const Value* l = obj.Find("layer")) {
        // Stays -1 for a value that is neither a whole number nor text, so the range check below
        // reports it. 5 is accepted; 32 and true are logged and leave the layer alone.
        int layer = -1;
        if (l->IsWholeNumberToken()) layer = static_cast<int>(l->AsDouble());
        else if (l->IsString()) layer = world_.app().NameToLayer(l->AsString());
        if (layer >= 0 && layer <= 31) go->layer_ = layer;
        else Log::Error(fmt::format("{}: \"{}\": unknown layer {}; kept Default.", file_, node.path, l->Dump()));
    }
    glm::vec3 v(0.0f);
    if (const Value* p = obj.Find("position")) {
        if (ReadVec3(p, v)) go->transform_->localPosition_ = v;
        else Log::Error(fmt::format("{}: \"{}\": \"position\" must be [x,y,z].", file_, node.path));
    }
    if (const Value* r = obj.Find("rotation")) {
        if (ReadVec3(r, v)) go->transform_->localRotation_ = MathUtil::Euler(v);
        else Log::Error(fmt::format("{}: \"{}\": \"rotation\" must be Euler degrees [x,y,z].", file_, node.path));
    }
    if (const Value* s = obj.Find("scale")) {
        if (ReadVec3(s, v)) go->transform_->localScale_ = v;
        else Log::Error(fmt::format("{}: \"{}\": \"scale\" must be [x,y,z].", file_, node.path));
    }

    if (const Value* comps = obj.Find("components")) {
        if (!comps->IsArray()) {
            Log::Error(fmt::format("{}: \"{}\": \"components\" must be an array.", file_, node.path));
        } else {
            for (const Value& c : comps->AsArray()) {
                const Value* typeName = c.IsObject() ? c.Find("type") : nullptr;
                if (!typeName || !typeName->IsString()) {
                    Log::Error(fmt::format("{}: \"{}\": a component without a \"type\" name is skipped.", file_,
                                           node.path));
                    continue;
                }
                const std::string& tn = typeName->AsString();
                if (tn == "Transform") {
                    // The object already has its transform, so none is created; the entry is
                    // queued for the key check in ReadFields.
                    fields_.push_back({go->transform_, &c, node.path});
                    continue;
                }
                const ComponentType* type = types_.FindComponent(tn);
                if (!type) {
                    Log::Error(fmt::format("{}: \"{}\": unknown component type \"{}\"; the component is skipped.",
                                           file_, node.path, tn));
                    continue;
                }
                if (!type->create) {
                    Log::Error(fmt::format("{}: \"{}\": component type \"{}\" cannot be made from a file.", file_,
                                           node.path, tn));
                    continue;
                }
                std::unique_ptr<Component> comp = type->create();
                // Set before Attach, so the component already carries its flag when it joins the
                // object.
                if (const Value* en = c.Find("enabled")) {
                    if (en->IsBool()) comp->enabled_ = en->AsBool();
                    else Log::Error(fmt::format("{}: \"{}\": {}.enabled must be true or false.", file_, node.path, tn));
                }
                // Taken before the move gives the component away. The queued entry uses this
                // pointer later, so the component must still exist when ReadFields runs.
                Component* raw = comp.get();
                go->Attach(std::move(comp), *type);
                fields_.push_back({raw, &c, node.path});
            }
        }
    }
    // A misspelt key costs only a warning. The list also holds "children", which Plan has already
    // handled.
    for (const auto& m : obj.AsObject()) {
        static const char* known[] = {"name", "active", "layer", "position", "rotation", "scale", "components",
                                      "children", "tag"};
        bool ok = false;
        for (const char* k : known) ok = ok || m.key == k;
        if (!ok) Log::Warning(fmt::format("{}: \"{}\": unknown object key \"{}\" is ignored.", file_, node.path, m.key));
    }
    return go;
}

// next_ persists between calls, so each call goes on where the last one stopped. With 5 nodes and
// a budget of 2, successive calls return 2, 2, 1 and then 0.
int SceneLoader::CreateSome(int budget, SceneRecord* scene)
{
    int made = 0;
    while (made < budget && next_ < total()) {
        Make(nodes_[static_cast<size_t>(next_)], scene);
        ++next_;
        ++made;
    }
    return made;
}

// Matches the first path segment against root names and hands the rest to that root's transform.
// Roots may share a name: when one has nothing at the remaining path, the search goes on to the
// next. Answers null when none fits.
GameObject* SceneLoader::ResolvePath(std::string_view path) const
{
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    // Without a slash, npos makes the first substr take the whole path and rest stays empty, so
    // "/A" answers root A itself.
    const size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    for (GameObject* r : roots_) {
        if (r->name() != rootName) continue;
        if (rest.empty()) return r;
        if (Transform* t = r->transform()->Find(rest)) return t->gameObject();
    }
    return nullptr;
}

namespace {

// Gives the field readers path lookup and a way to report a reference that failed. ReadFields sets
// objectPath and typeName before each component's fields, so the message names the right place.
class LoaderHooks final : public ISceneReferenceHooks {
public:
    LoaderHooks(const std::string& file, std::function<GameObject*(std::string_view)> resolve)
        : file_(file), resolve_(std::move(resolve))
    {
    }
    GameObject* ResolvePath(std::string_view path) override { return resolve_(path); }
    void Unresolved(std::string_view path, std::string_view field, std::string_view wanted) override
    {
        Log::Error(fmt::format("{}: \"{}\": {}.{}: the reference \"{}\" does not resolve to a {}; the field stays "
                               "empty.",
                               file_, objectPath, typeName, field, path, wanted));
    }
    std::string objectPath;
    std::string typeName;

private:
    // A reference, not a copy: the string passed in must outlive the hooks. ReadFields passes the
    // loader's own file_ to a local instance.
    const std::string& file_;
    std::function<GameObject*(std::string_view)> resolve_;
};

} // namespace

// Run it after CreateSome has made all the nodes, or references to objects still to come will not
// resolve. A field the file does not mention is not touched and keeps the value it was created
// with.
void SceneLoader::ReadFields()
{
    LoaderHooks hooks(file_, [this](std::string_view p) { return ResolvePath(p); });
    platform::json::JsonSettings settings;
    if (Application* app = Application::TryCurrent()) settings.converters = app->GetResources().FieldConverters();
    // One untouched component per type, created only when a read for that type first fails and
    // reused for later failures.
    std::unordered_map<const ComponentType*, std::unique_ptr<Component>> defaults;

    for (PendingFields& pf : fields_) {
        Component* c = pf.component;
        const ComponentType* type = &c->type();
        const Value& json = *pf.json;
        hooks.objectPath = pf.objectPath;
        hooks.typeName = type->name;
        const bool isTransform = type->isTransform;
        for (const auto& m : json.AsObject()) {
            // Make has already used these two keys.
            if (m.key == "type" || m.key == "enabled") continue;
            const platform::json::FieldListBase::Slot* slot = type->fields ? type->fields->Find(m.key) : nullptr;
            if (!slot || !slot->entry->readable()) {
                Log::Warning(fmt::format("{}: \"{}\": {} has no field \"{}\"; it is ignored.", file_, pf.objectPath,
                                         type->name, m.key));
                continue;
            }
            // Position, rotation and scale were applied in Make from the object's own keys, so a
            // transform entry goes no further than the unknown-key check.
            if (isTransform) continue;
            void* owner = slot->Owner(type->fieldOwner(c));
            // A new context for each field, so a path left behind by a read that threw cannot show
            // up in the next one.
            platform::json::ReadContext ctx(settings, &hooks);
            ctx.path().PushKey(slot->entry->key());
            // Caught field by field, so one bad value does not stop the component's other fields
            // from being read.
            try {
                slot->entry->Read(owner, m.value, ctx);
            } catch (const std::exception& e) {
                Log::Error(fmt::format("{}: \"{}\": {}.{}: {}; the default is kept.", file_, pf.objectPath, type->name,
                                       m.key, e.what()));
                // Put the default back: the failed read may have set part of the value.
                auto& d = defaults[type];
                if (!d && type->create) d = type->create();
                if (d && slot->entry->copyable()) {
                    platform::json::CopyContext copy;
                    // A copy that throws is ignored: the read error is already logged, and the
                    // loop goes on with the next field.
                    try {
                        slot->entry->Copy(slot->Owner(type->fieldOwner(d.get())), owner, copy);
                    } catch (const std::exception&) {
                    }
                }
            }
        }
    }
    // Drops the pointers to components and JSON, so a second call finds nothing to do.
    fields_.clear();
}

} // namespace platform::engine
