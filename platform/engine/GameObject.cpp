/*
 * Builds, finds, switches, copies and tears down the objects of a scene tree. Each object holds
 * its components, with the transform at index 0, and parent and child links run through the
 * transforms. The current World does the shared work: it places objects in scenes, refreshes
 * active state, queues destruction and clones trees. Copies follow a fixed order: clone, place,
 * inject, then wake, so woken components find their place and injected members ready.
 */
#include "platform/engine/GameObject.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"

namespace platform::engine {

// The transform is wired by hand instead of through Attach: it must be the first component, its
// mask is 0, and the World is not told of it.
GameObject::GameObject(std::string name) : name_(std::move(name))
{
    CountActivation();
    World::CountMade();
    auto t = std::make_unique<Transform>();
    transform_ = t.get();
    t->gameObject_ = this;
    t->type_ = &ComponentType::Of<Transform>();
    t->mask_ = 0;
    components_.push_back(std::move(t));
}

GameObject::~GameObject()
{
    CountActivation();
    // Children first, then components in reverse order, the transform last.
    std::vector<Transform*> kids;
    // The list is emptied before the loop, so deleting a child cannot disturb the iteration. Each
    // child is also unlinked first, so its ParentObject no longer leads to this half-destroyed
    // object.
    kids.swap(transform_->children_);
    transform_->ChildrenChanged();
    for (Transform* k : kids) {
        k->parent_ = nullptr;
        delete k->gameObject();
    }
    while (components_.size() > 1) components_.pop_back();
    // Components go before the transform, so `transform_` stays valid while they are destroyed.
    components_.clear();
}

GameObject* GameObject::Create(std::string name, Transform* parent)
{
    auto* go = new GameObject(std::move(name));
    World* w = World::TryCurrent();
    if (parent) {
        go->transform_->parent_ = parent;
        parent->children_.push_back(go->transform_);
        // The new child is last, so its index is the size minus one: a third child gets 2.
        go->transform_->NotePlace(parent->children_.size() - 1);
        parent->ChildrenChanged();
        go->scene_ = parent->gameObject()->scene_;
        go->isTemplate_ = parent->gameObject()->isTemplate_;
        // A new object has activeSelf_ true, so its effective state is simply the parent's. Scene,
        // template flag and active state are set before the World and the watcher hear of the
        // object.
        go->activeInHierarchy_ = parent->gameObject()->activeInHierarchy_;
        if (w) w->Placed(go);
        parent->NotifyWatcher();
    } else if (w && w->ActiveScene()) {
        // With no World or no active scene, the object stays outside any scene and is not live.
        w->AddRoot(w->ActiveScene(), go);
    }
    return go;
}

GameObject* GameObject::Find(std::string_view name)
{
    World* w = World::TryCurrent();
    if (!w || name.empty()) return nullptr;
    const bool isPath = name.find('/') != std::string_view::npos;
    if (isPath) {
        while (!name.empty() && name.front() == '/') name.remove_prefix(1);
        // "/Root/A/B" has lost its leading slash here and splits into root "Root" and rest "A/B";
        // "/Root" leaves rest empty and means the root itself.
        const size_t slash = name.find('/');
        const std::string_view rootName = name.substr(0, slash);
        const std::string_view rest = slash == std::string_view::npos ? std::string_view() : name.substr(slash + 1);
        for (SceneRecord* s : w->LoadedScenes()) {
            if (!s->live) continue;
            for (GameObject* r : s->roots) {
                if (r->name_ != rootName) continue;
                GameObject* hit = r;
                if (!rest.empty()) {
                    Transform* t = r->transform_->Find(rest);
                    hit = t ? t->gameObject() : nullptr;
                }
                // An inactive or missing hit does not end the search, since another root may carry
                // the same name.
                if (hit && hit->activeInHierarchy_) return hit;
            }
        }
        return nullptr;
    }
    GameObject* found = nullptr;
    for (SceneRecord* s : w->LoadedScenes()) {
        if (!s->live) continue;
        for (GameObject* r : s->roots) {
            // Passing false skips inactive subtrees. The callback answers false once a match is
            // stored, which stops the walk at the first one.
            r->VisitTree(false, [&](const GameObject& g) {
                if (g.name_ == name) found = const_cast<GameObject*>(&g);
                return found == nullptr;
            });
            if (found) return found;
        }
    }
    return nullptr;
}

void GameObject::SetActive(bool active)
{
    if (active == activeSelf_) return;
    // This is only the object's own flag; the effective state of the whole subtree is recomputed
    // below.
    activeSelf_ = active;
    if (World* w = World::TryCurrent()) {
        w->RefreshActive(this);
    } else {
        // Detached: keep the cached state right for later queries.
        std::function<void(GameObject*, bool)> refresh = [&](GameObject* g, bool parentActive) {
            // A child with its own flag on still becomes inactive under an inactive parent, and
            // regains its state when the parent is switched on.
            g->activeInHierarchy_ = g->activeSelf_ && parentActive;
            CountActivation();
            World::RefreshRunnable(g);
            for (Transform* c : g->transform_->children_) refresh(c->gameObject(), g->activeInHierarchy_);
        };
        GameObject* p = ParentObject();
        // A root has no parent to hold it back, so it counts as having an active one.
        refresh(this, p ? p->activeInHierarchy_ : true);
    }
}

void GameObject::SetLayer(int layer)
{
    if (layer < 0 || layer > 31) {
        Log::Error(fmt::format("A game object can only be in one layer. The layer needs to be in the range "
                               "[0...31]; got {} for \"{}\".",
                               layer, Path()));
        return;
    }
    layer_ = layer;
}

Scene GameObject::scene() const
{
    // Objects in the templates record do have a `scene_`, but callers get an empty Scene for them.
    return scene_ && !scene_->isTemplates ? Scene(scene_->id) : Scene();
}

bool GameObject::isLive() const
{
    return scene_ && scene_->live && !isTemplate_;
}

std::string GameObject::Path() const
{
    std::vector<const GameObject*> chain;
    // The chain runs from this object up to the root, so it is read backwards: Name, Child, Root
    // becomes "Root/Child/Name".
    for (const GameObject* g = this; g; g = g->ParentObject()) chain.push_back(g);
    std::string out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!out.empty()) out += '/';
        out += (*it)->name_;
    }
    return out;
}

GameObject* GameObject::ParentObject() const
{
    return transform_->parent_ ? transform_->parent_->gameObject() : nullptr;
}

Component* GameObject::AddComponent(std::unique_ptr<Component> c, const ComponentType& type)
{
    if (!c) return nullptr;
    // The cast also catches a Transform passed with another type's description. A refused
    // component is destroyed on return, as this method owns it.
    if (type.isTransform || dynamic_cast<Transform*>(c.get())) {
        Log::Error(fmt::format("\"{}\" already has a Transform; a second one is not added.", Path()));
        return nullptr;
    }
    Component* raw = c.get();
    Attach(std::move(c), type);
    return raw;
}

void GameObject::Attach(std::unique_ptr<Component> c, const ComponentType& type)
{
    Component* raw = c.get();
    raw->gameObject_ = this;
    raw->type_ = &type;
    raw->mask_ = type.mask;
    components_.push_back(std::move(c));
    // The owner, type and mask are set by now, so the World sees a complete component. Objects
    // that are not live are not reported.
    if (isLive())
        if (World* w = World::TryCurrent()) w->ComponentAttached(raw);
}

// --- free functions ---

void Destroy(GameObject* object)
{
    if (!object) return;
    // Without a current World nothing is queued and the object stays.
    if (World* w = World::TryCurrent()) w->QueueDestroy(object);
}

void Destroy(Component* component)
{
    if (!component) return;
    if (World* w = World::TryCurrent()) w->QueueDestroy(component);
}

void DontDestroyOnLoad(GameObject* object)
{
    if (!object) return;
    if (object->ParentObject()) {
        Log::Warning(fmt::format("DontDestroyOnLoad only works for root game objects; \"{}\" is a child.",
                                 object->Path()));
        return;
    }
    object->persistent_ = true;
}

namespace {

GameObject* PlaceCopy(World& w, GameObject* copy, Transform* parent, IObjectInjector* injector)
{
    // BeginPlacing and EndPlacing must bracket the move into the tree or scene as a pair.
    w.BeginPlacing();
    if (parent) {
        copy->transform()->SetParent(parent, false);
    } else if (w.ActiveScene()) {
        w.AddRoot(w.ActiveScene(), copy);
    }
    w.EndPlacing();
    if (injector) {
        try {
            injector->InjectTree(*copy);
        } catch (const std::exception& e) {
            // A failed injection is only logged; the copy stays in place and still wakes.
            Log::Error(fmt::format("Injecting \"{}\" failed: {}", copy->Path(), e.what()));
        }
    }
    if (copy->isLive()) w.WakeTree(copy);
    return copy;
}

} // namespace

GameObject* InstantiateWithInjector(const GameObject& original, Transform* parent, IObjectInjector* injector)
{
    World* w = World::TryCurrent();
    if (!w) return nullptr;
    GameObject* copy = w->CloneTree(original);
    if (!copy) return nullptr;
    // Set before placing: a root has no parent, so its local values are its world values.
    if (!parent) {
        // A new root keeps the original's world pose.
        copy->transform()->SetLocalPosition(original.transform()->position());
        copy->transform()->SetLocalRotation(original.transform()->rotation());
        copy->transform()->SetLocalScale(original.transform()->lossyScale());
    }
    return PlaceCopy(*w, copy, parent, injector);
}

GameObject* Instantiate(const GameObject& original, Transform* parent)
{
    World* w = World::TryCurrent();
    if (!w) return nullptr;
    return InstantiateWithInjector(original, parent, w->app().ObjectInjector());
}

GameObject* Instantiate(const GameObject& original, const glm::vec3& position, const glm::quat& rotation,
                        Transform* parent)
{
    World* w = World::TryCurrent();
    if (!w) return nullptr;
    GameObject* copy = w->CloneTree(original);
    if (!copy) return nullptr;
    if (parent) {
        w->BeginPlacing();
        copy->transform()->SetParent(parent, false);
        w->EndPlacing();
        // The world pose is set after parenting, because SetParent with false keeps local values
        // and would shift it. It also comes before injection and waking, so both see the final
        // pose; that is why this branch does not use PlaceCopy.
        copy->transform()->SetPosition(position);
        copy->transform()->SetRotation(rotation);
        IObjectInjector* injector = w->app().ObjectInjector();
        if (injector) {
            try {
                injector->InjectTree(*copy);
            } catch (const std::exception& e) {
                Log::Error(fmt::format("Injecting \"{}\" failed: {}", copy->Path(), e.what()));
            }
        }
        if (copy->isLive()) w->WakeTree(copy);
        return copy;
    }
    // Only position and rotation are set here; unlike InstantiateWithInjector, the original's
    // world scale is not applied.
    copy->transform()->SetLocalPosition(position);
    copy->transform()->SetLocalRotation(rotation);
    return PlaceCopy(*w, copy, nullptr, w->app().ObjectInjector());
}

void ForEachLoadedObject(bool includeInactive, const std::function<bool(GameObject&)>& fn)
{
    World* w = World::TryCurrent();
    if (!w) return;
    for (SceneRecord* s : w->LoadedScenes()) {
        if (!s->live) continue;
        for (GameObject* r : s->roots) {
            // VisitTree answers false only when `fn` asked to stop, which ends the walk over all
            // scenes; a skipped inactive root answers true. `fn` runs while `roots` is being
            // iterated, so it must not change that list.
            const bool more = r->VisitTree(includeInactive, [&](const GameObject& g) {
                return fn(const_cast<GameObject&>(g));
            });
            if (!more) return;
        }
    }
}

} // namespace platform::engine
