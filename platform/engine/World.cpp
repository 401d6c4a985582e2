#include "platform/engine/World.h"

#include <algorithm>
#include <atomic>

#include <fmt/format.h>

#include "platform/engine/Application.h"
#include "platform/engine/ComponentType.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ObjectRemap.h"
#include "platform/engine/Transform.h"

namespace platform::engine {

namespace {
World* g_world = nullptr;

void CollectTree(GameObject* g, std::vector<GameObject*>& out)
{
    out.push_back(g);
    for (Transform* c : g->transform()->children()) CollectTree(c->gameObject(), out);
}
} // namespace

World::World(Application& app) : app_(app)
{
    g_world = this;
    templates_ = NewScene("<templates>", "", false, false);
    templates_->isTemplates = true;
    // Objects made before any scene load live in an untitled scene, as in an empty project.
    active_ = NewScene("Untitled", "", true, true);
    // Room for switching a whole screen on, so that a menu's first show in play does not grow them.
    activeScratch_.reserve(512);
    activeHandles_.reserve(512);
}

World::~World()
{
    // The scene manager may already be gone.
    onSceneGone = nullptr;
    DestroyEverything();
    for (auto& s : scenes_) {
        for (GameObject* r : s->roots) {
            r->scene_ = nullptr;
            delete r;
        }
        s->roots.clear();
    }
    if (g_world == this) g_world = nullptr;
}

World& World::Current()
{
    if (!g_world) throw std::logic_error("No application is running.");
    return *g_world;
}

World* World::TryCurrent() { return g_world; }

namespace {
std::atomic<std::uint64_t> g_madeObjects{0};
}
std::uint64_t World::MadeCount() { return g_madeObjects.load(std::memory_order_relaxed); }
void World::CountMade() { g_madeObjects.fetch_add(1, std::memory_order_relaxed); }

// ---------------------------------------------------------------- scenes

SceneRecord* World::NewScene(std::string name, std::string path, bool loaded, bool live)
{
    auto rec = std::make_unique<SceneRecord>();
    rec->id = ++lastSceneId_;
    rec->name = std::move(name);
    rec->path = std::move(path);
    rec->loaded = loaded;
    rec->live = live;
    SceneRecord* raw = rec.get();
    scenes_.push_back(std::move(rec));
    if (loaded) loadedOrder_.push_back(raw);
    return raw;
}

SceneRecord* World::FindScene(uint32_t id) const
{
    if (id == 0) return nullptr;
    for (auto& s : scenes_)
        if (s->id == id) return s.get();
    return nullptr;
}

SceneRecord* World::FindLoadedScene(std::string_view name) const
{
    for (SceneRecord* s : loadedOrder_)
        if (s->name == name) return s;
    return nullptr;
}

void World::SetActiveScene(SceneRecord* s)
{
    active_ = s;
}

void World::GoLive(SceneRecord* s, const std::function<void(Scene)>& beforeWake)
{
    s->loaded = true;
    s->live = true;
    if (std::find(loadedOrder_.begin(), loadedOrder_.end(), s) == loadedOrder_.end()) loadedOrder_.push_back(s);
    Relabel();
    for (GameObject* r : s->roots) QueueTree(r);
    if (beforeWake) beforeWake(Scene(s->id));
    // Every object of the scene wakes before anything starts (starts run in the next start phase).
    std::vector<Handle<GameObject>> roots;
    roots.reserve(s->roots.size());
    for (GameObject* r : s->roots) roots.push_back(r->handle());
    for (auto& h : roots)
        if (GameObject* r = h.get()) WakeTree(r);
}

void World::UnloadScene(SceneRecord* s)
{
    if (!s) return;
    loadedOrder_.erase(std::remove(loadedOrder_.begin(), loadedOrder_.end(), s), loadedOrder_.end());
    s->loaded = false;
    for (GameObject* r : s->roots) QueueTree(r);
    if (active_ == s) active_ = loadedOrder_.empty() ? nullptr : loadedOrder_.front();
    if (s->roots.empty()) {
        DiscardScene(s);
        return;
    }
    std::vector<GameObject*> roots = s->roots;
    const bool now = !app_.inFrame() && !flushing_;
    for (GameObject* r : roots) {
        if (now) DestroyObjectNow(r);
        else QueueDestroy(r);
    }
}

void World::UnloadAllExcept(SceneRecord* keep)
{
    std::vector<SceneRecord*> order = loadedOrder_;
    std::vector<SceneRecord*> holders;
    for (SceneRecord* s : order) {
        if (s == keep) continue;
        const bool holds = std::any_of(s->roots.begin(), s->roots.end(), [](GameObject* r) { return r->persistent_; });
        if (!holds) {
            UnloadScene(s);
            continue;
        }
        holders.push_back(s);
        std::vector<GameObject*> roots = s->roots;
        const bool now = !app_.inFrame() && !flushing_;
        for (GameObject* r : roots) {
            if (r->persistent_) continue;
            if (now) DestroyObjectNow(r);
            else QueueDestroy(r);
        }
    }
    // Scenes holding persistent roots stay loaded, ordered first.
    if (!holders.empty()) {
        std::vector<SceneRecord*> rest;
        for (SceneRecord* s : loadedOrder_)
            if (std::find(holders.begin(), holders.end(), s) == holders.end()) rest.push_back(s);
        rest.insert(rest.begin(), holders.begin(), holders.end());
        if (rest != loadedOrder_) {
            loadedOrder_ = std::move(rest);
            Relabel();
            for (SceneRecord* s : holders)
                for (GameObject* r : s->roots) QueueTree(r);
        }
    }
}

void World::DiscardScene(SceneRecord* s)
{
    if (!s || s == templates_) return;
    for (GameObject* r : s->roots) {
        UnlistTree(r);
        r->scene_ = nullptr;
        delete r;
    }
    s->roots.clear();
    loadedOrder_.erase(std::remove(loadedOrder_.begin(), loadedOrder_.end(), s), loadedOrder_.end());
    if (active_ == s) active_ = loadedOrder_.empty() ? nullptr : loadedOrder_.front();
    const uint32_t id = s->id;
    std::erase_if(scenes_, [s](const std::unique_ptr<SceneRecord>& p) { return p.get() == s; });
    if (onSceneGone) onSceneGone(id);
}

// ---------------------------------------------------------------- objects

void World::AddRoot(SceneRecord* s, GameObject* go)
{
    if (!s) return;
    s->roots.push_back(go);
    go->transform_->NotePlace(s->roots.size() - 1);
    SetTreeScene(go, s);
    Placed(go);
}

void World::RemoveRoot(GameObject* go)
{
    SceneRecord* s = go->scene_;
    if (!s) return;
    if (const size_t at = go->transform_->PlaceIn(s->roots, go); at < s->roots.size())
        s->roots.erase(s->roots.begin() + static_cast<std::ptrdiff_t>(at));
}

void World::SetTreeScene(GameObject* root, SceneRecord* s)
{
    root->scene_ = s;
    root->isTemplate_ = s && s->isTemplates;
    RefreshRunnable(root);  // a plain switch is one only in a live scene
    for (Transform* c : root->transform()->children()) SetTreeScene(c->gameObject(), s);
}

void World::WakeTree(GameObject* root)
{
    if (!root->isLive()) return;
    std::vector<Handle<GameObject>> order;
    root->VisitTree(false, [&](const GameObject& g) {
        order.push_back(g.handle());
        return true;
    });
    for (auto& h : order) {
        GameObject* g = h.get();
        if (g && g->activeInHierarchy_) Activate(g);
    }
}

namespace {
void WalkActive(GameObject* g, bool parentActive, bool force, std::vector<GameObject*>& changed)
{
    const bool now = g->activeSelf() && parentActive;
    if (now == g->activeInHierarchy() && !force) return;
    if (now != g->activeInHierarchy()) {
        World::SetActiveInHierarchyFlag(g, now);
        World::RefreshRunnable(g);
        changed.push_back(g);
    }
    for (Transform* c : g->transform()->children()) WalkActive(c->gameObject(), now, false, changed);
}
} // namespace

void World::RefreshActive(GameObject* go)
{
    GameObject* parent = go->ParentObject();
    const bool above = parent ? parent->activeInHierarchy_ : true;
    // A leaf (a pooled object, most interface elements) changes alone: no walk and no lists, and
    // nothing ran before its own callbacks that could have destroyed it.
    if (go->transform_->children_.empty()) {
        const bool now = go->activeSelf_ && above;
        if (now == go->activeInHierarchy_) return;
        SetActiveInHierarchyFlag(go, now);
        RefreshRunnable(go);
        if (placing_ == 0 && go->isLive()) {
            if (now) Activate(go);
            else Deactivate(go);
        }
        return;
    }
    // Pooled objects and interface elements switch every frame, so the scratch lists are kept; a
    // callback that switches something again inside finds them taken and uses lists of its own.
    std::vector<GameObject*> changed = std::move(activeScratch_);
    std::vector<Handle<GameObject>> handles = std::move(activeHandles_);
    changed.clear();
    handles.clear();
    WalkActive(go, above, true, changed);
    if (!changed.empty() && placing_ == 0 && go->isLive()) {
        for (GameObject* g : changed) handles.push_back(g->handle());
        for (size_t i = 0; i < handles.size(); ++i) {
            GameObject* g = handles[i].get();
            if (!g) continue;
            if (g->activeInHierarchy_) Activate(g);
            else Deactivate(g);
        }
    }
    changed.clear();
    handles.clear();
    if (changed.capacity() >= activeScratch_.capacity()) activeScratch_ = std::move(changed);
    if (handles.capacity() >= activeHandles_.capacity()) activeHandles_ = std::move(handles);
}

void World::Activate(GameObject* g)
{
    Handle<GameObject> h = g->handle();
    for (size_t i = 0; i < g->components_.size(); ++i) {
        Component* c = g->components_[i].get();
        // Awoken and started, without OnEnable (a pooled object's own, taken again): it only takes
        // its mark, and with no callback run nothing can have been destroyed or switched meanwhile.
        if (c->awoken_ && c->started_ && !c->destroying_ && !(c->mask_ & kCbOnEnable)) {
            if (c->enabled_) c->enableDelivered_ = true;
            continue;
        }
        WakeComponent(c);
        if (!h.get() || !g->activeInHierarchy_) return;
    }
}

void World::WakeComponent(Component* c)
{
    GameObject* g = c->gameObject_;
    if (!c->awoken_) {
        c->awoken_ = true;
        if (c->mask_ & kCbAwake) Guard(c, "Awake", [c] { c->Awake(); });
    }
    if (!g->activeInHierarchy_ || c->destroying_) return;
    if (c->enabled_ && !c->enableDelivered_) {
        c->enableDelivered_ = true;
        if (c->mask_ & kCbOnEnable) Guard(c, "OnEnable", [c] { c->OnEnable(); });
    }
    if (c->enabled_ && !c->started_ && !c->startQueued_) {
        c->startQueued_ = true;
        pendingStarts_.push_back(c->handle());
    }
}

void World::Deactivate(GameObject* g)
{
    for (size_t i = 0; i < g->components_.size(); ++i) {
        Component* c = g->components_[i].get();
        if (c->enableDelivered_) {
            c->enableDelivered_ = false;
            if (c->mask_ & kCbOnDisable) Guard(c, "OnDisable", [c] { c->OnDisable(); });
        }
    }
    if (onHostDeactivated)
        for (size_t i = 0; i < g->components_.size(); ++i) onHostDeactivated(g->components_[i].get());
}

void World::ComponentAttached(Component* c)
{
    GameObject* g = c->gameObject_;
    if (c->mask_ & (kCbUpdate | kCbLateUpdate | kCbFixedUpdate)) QueueComponent(c);
    if (g->isLive() && g->activeInHierarchy_ && placing_ == 0) WakeComponent(c);
}

void World::SetComponentEnabled(Component* c, bool enabled)
{
    c->enabled_ = enabled;
    RefreshRunnable(c);
    GameObject* g = c->gameObject_;
    if (!g->isLive() || !g->activeInHierarchy_ || !c->awoken_) return;
    if (enabled) {
        if (!c->enableDelivered_) {
            c->enableDelivered_ = true;
            if (c->mask_ & kCbOnEnable) Guard(c, "OnEnable", [c] { c->OnEnable(); });
        }
        if (c->enabled_ && !c->started_ && !c->startQueued_) {
            c->startQueued_ = true;
            pendingStarts_.push_back(c->handle());
        }
    } else if (c->enableDelivered_) {
        c->enableDelivered_ = false;
        if (c->mask_ & kCbOnDisable) Guard(c, "OnDisable", [c] { c->OnDisable(); });
    }
}

// ---------------------------------------------------------------- destruction

void World::QueueDestroy(GameObject* go)
{
    if (!go || go->destroyQueued_) return;
    if (go->isTemplate_) {
        Log::Error(fmt::format("Destroying the template \"{}\" is not allowed; instantiate it and destroy the copy.",
                               go->Path()));
        return;
    }
    go->VisitTree(true, [](const GameObject& g) {
        const_cast<GameObject&>(g).destroyQueued_ = true;
        RefreshRunnable(const_cast<GameObject*>(&g));
        return true;
    });
    destroyObjects_.push_back(go->handle());
}

void World::QueueDestroy(Component* c)
{
    if (!c || c->destroying_) return;
    if (dynamic_cast<Transform*>(c)) {
        Log::Error(fmt::format("Destroying the transform of \"{}\" is not allowed; destroy the object instead.",
                               c->Path()));
        return;
    }
    if (c->gameObject_ && c->gameObject_->isTemplate_) {
        Log::Error(fmt::format("Destroying a component of the template \"{}\" is not allowed.", c->Path()));
        return;
    }
    c->destroying_ = true;
    RefreshRunnable(c);
    destroyComponents_.push_back(c->handle());
}

void World::FlushDestroy()
{
    if (flushing_) return;
    flushing_ = true;
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        destroyCompBatch_.swap(destroyComponents_);
        for (auto& h : destroyCompBatch_)
            if (Component* c = h.get()) DestroyComponentNow(c);
        destroyCompBatch_.clear();
        destroyBatch_.swap(destroyObjects_);
        for (auto& h : destroyBatch_)
            if (GameObject* g = h.get()) DestroyObjectNow(g);
        destroyBatch_.clear();
    }
    flushing_ = false;
}

void World::DestroyObjectNow(GameObject* go)
{
    std::vector<GameObject*> tree;
    CollectTree(go, tree);
    for (GameObject* g : tree) {
        g->destroyQueued_ = true;
        RefreshRunnable(g);
    }
    const bool live = go->scene_ && go->scene_->live && !go->isTemplate_;
    if (live) {
        // Disable, then destroy, parents first.
        for (GameObject* g : tree)
            for (size_t i = 0; i < g->components_.size(); ++i) {
                Component* c = g->components_[i].get();
                c->destroying_ = true;
                c->runnable_ = false;
                c->plainSwitch_ = false;
                if (c->enableDelivered_) {
                    c->enableDelivered_ = false;
                    if (c->mask_ & kCbOnDisable) Guard(c, "OnDisable", [c] { c->OnDisable(); });
                }
            }
        for (GameObject* g : tree)
            for (size_t i = 0; i < g->components_.size(); ++i) {
                Component* c = g->components_[i].get();
                if (c->awoken_ && (c->mask_ & kCbOnDestroy)) Guard(c, "OnDestroy", [c] { c->OnDestroy(); });
            }
        if (onHostDestroyed)
            for (GameObject* g : tree)
                for (size_t i = 0; i < g->components_.size(); ++i) onHostDestroyed(g->components_[i].get());
    }
    SceneRecord* s = go->scene_;
    if (Transform* p = go->transform_->parent_) {
        auto& sib = p->children_;
        if (const size_t at = go->transform_->PlaceIn(sib, go->transform_); at < sib.size())
            sib.erase(sib.begin() + static_cast<std::ptrdiff_t>(at));
        p->ChildrenChanged();
        go->transform_->parent_ = nullptr;
        p->NotifyWatcher();
    } else if (s) {
        if (const size_t at = go->transform_->PlaceIn(s->roots, go); at < s->roots.size())
            s->roots.erase(s->roots.begin() + static_cast<std::ptrdiff_t>(at));
    }
    UnlistTree(go);
    destroyedCount_ += static_cast<int>(tree.size());
    delete go;
    // A scene that was unloaded goes away with its last root.
    if (s && !s->loaded && s->roots.empty() && s != templates_ && !shuttingDown_) DiscardScene(s);
}

void World::DestroyComponentNow(Component* c)
{
    GameObject* g = c->gameObject_;
    const bool live = g && g->isLive();
    if (live) {
        if (c->enableDelivered_) {
            c->enableDelivered_ = false;
            if (c->mask_ & kCbOnDisable) Guard(c, "OnDisable", [c] { c->OnDisable(); });
        }
        if (c->awoken_ && (c->mask_ & kCbOnDestroy)) Guard(c, "OnDestroy", [c] { c->OnDestroy(); });
        if (onHostDestroyed) onHostDestroyed(c);
    }
    if (g) {
        auto& list = g->components_;
        auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
        Unlist(c);
        if (it != list.end()) list.erase(it);
    }
}

void World::DestroyEverything()
{
    FlushDestroy();
    shuttingDown_ = true;
    // Live scenes (loaded ones in load order, then unloaded ones still dying) get their callbacks.
    std::vector<SceneRecord*> order = loadedOrder_;
    for (auto& s : scenes_)
        if (s->live && !s->loaded && !s->isTemplates) order.push_back(s.get());
    loadedOrder_.clear();
    active_ = nullptr;
    for (SceneRecord* s : order) {
        s->loaded = false;
        while (!s->roots.empty()) DestroyObjectNow(s->roots.front());
    }
    FlushDestroy();
    // Scenes that never went live (staged loads) go without callbacks; templates stay with the
    // resource cache that owns them.
    for (auto& s : scenes_) {
        if (s.get() == templates_) continue;
        for (GameObject* r : s->roots) {
            r->scene_ = nullptr;
            delete r;
        }
        s->roots.clear();
    }
    scenes_.erase(std::remove_if(scenes_.begin(), scenes_.end(),
                                 [this](const std::unique_ptr<SceneRecord>& p) { return p.get() != templates_; }),
                  scenes_.end());
    pendingStarts_.clear();
    updateList_.Clear();
    lateList_.Clear();
    fixedList_.Clear();
    listQueue_.clear();
    shuttingDown_ = false;
}

// ---------------------------------------------------------------- frame phases

// ---------------------------------------------------------------- update lists
//
// The update lists hold every component with an update callback in the live loaded scenes, in scene
// load order and then hierarchy order (an object before its children, a component after those before
// it on its object), whether or not it runs this frame (the walk checks `runnable_`). A change queues
// the components it moves; the queue is applied before each walk, so a walk sees its list as it was
// when it started, and nothing ever rebuilds a list whole.

bool World::Eligible(const GameObject* g) const
{
    return g->scene_ && g->scene_->live && g->scene_->loaded && !g->isTemplate_;
}

void World::QueueComponent(Component* c)
{
    if (c->listQueued_) return;
    c->listQueued_ = true;
    if (listQueue_.empty()) listQueueEpoch_ = Object::DeletionEpoch();
    listQueue_.push_back(QueuedComponent{c, c->handle()});
}

void World::QueueObject(const GameObject& g)
{
    constexpr uint32_t kLists = kCbUpdate | kCbLateUpdate | kCbFixedUpdate;
    for (auto& c : g.components_)
        if ((c->mask_ & kLists) || c->listed_) QueueComponent(c.get());
}

void World::QueueTree(GameObject* root)
{
    // Most objects placed are leaves (pooled objects, re-parented walkers): no walk.
    if (root->transform_->children_.empty()) {
        QueueObject(*root);
        return;
    }
    root->VisitTree(true, [&](const GameObject& g) {
        QueueObject(g);
        return true;
    });
}

void World::Unlist(Component* c)
{
    if (c->listed_ & kCbUpdate) updateList_.Remove(c);
    if (c->listed_ & kCbLateUpdate) lateList_.Remove(c);
    if (c->listed_ & kCbFixedUpdate) fixedList_.Remove(c);
    c->listed_ = 0;
}

void World::UnlistTree(GameObject* root)
{
    root->VisitTree(true, [&](const GameObject& g) {
        for (auto& c : g.components_)
            if (c->listed_) Unlist(c.get());
        return true;
    });
}

void World::ApplyListEdits()
{
    if (listQueue_.empty() && appliedEpoch_ == relabelEpoch_) return;
    listBatch_.swap(listQueue_);
    listMoving_.clear();
    if (Object::DeletionEpoch() == listQueueEpoch_) {
        for (const QueuedComponent& q : listBatch_) listMoving_.push_back(q.component);
    } else {
        for (const QueuedComponent& q : listBatch_)
            if (Component* c = q.handle.get()) listMoving_.push_back(c);
    }
    listBatch_.clear();
    // Out first, so what stays is in the order its keys give; then in at their new places.
    for (Component* c : listMoving_)
        if (c->listed_) Unlist(c);
    if (appliedEpoch_ != relabelEpoch_) {
        updateList_.RefreshKeys();
        lateList_.RefreshKeys();
        fixedList_.RefreshKeys();
        appliedEpoch_ = relabelEpoch_;
    }
    for (Component* c : listMoving_) {
        if (!c->listQueued_) continue;
        c->listQueued_ = false;
        GameObject* g = c->gameObject_;
        if (!g || !Eligible(g)) continue;
        const uint32_t bits = c->mask_ & (kCbUpdate | kCbLateUpdate | kCbFixedUpdate);
        if (!bits) continue;
        uint32_t ordinal = 0;
        while (ordinal < g->components_.size() && g->components_[ordinal].get() != c) ++ordinal;
        c->listKey_ = g->orderKey_;
        c->listOrdinal_ = ordinal;
        if (bits & kCbUpdate) updateList_.Insert(c);
        if (bits & kCbLateUpdate) lateList_.Insert(c);
        if (bits & kCbFixedUpdate) fixedList_.Insert(c);
        c->listed_ = static_cast<uint8_t>(bits);
    }
    listMoving_.clear();
}

std::vector<Component*> World::UpdateOrder(uint32_t callbackBit)
{
    ApplyListEdits();
    if (callbackBit == kCbLateUpdate) return lateList_.Flatten();
    if (callbackBit == kCbFixedUpdate) return fixedList_.Flatten();
    return updateList_.Flatten();
}

void World::Placed(GameObject* go)
{
    const bool eligible = Eligible(go);
    // Most objects placed are leaves (pooled objects, re-parented walkers): no walk.
    if (go->transform_->children_.empty()) {
        if (eligible) KeyTree(&go, 1);
        QueueObject(*go);
        return;
    }
    // A tree is collected once: the keys and the queue both go over it. An object over leaves alone (a
    // list's row, a pool's root) is collected in one loop, in the order the walk gives.
    std::vector<GameObject*>& tree = placeScratch_;
    tree.clear();
    tree.push_back(go);
    for (Transform* child : go->transform_->children_) {
        if (!child->children_.empty()) {
            tree.clear();
            break;
        }
        tree.push_back(child->gameObject());
    }
    if (tree.empty())
        go->VisitTree(true, [&](const GameObject& g) {
            tree.push_back(const_cast<GameObject*>(&g));
            return true;
        });
    if (eligible) KeyTree(tree.data(), tree.size());
    for (GameObject* g : tree) QueueObject(*g);
}

namespace {

// Keys start this far apart after a renumbering, and objects made at the world's end get the same
// spacing. A subtree placed among others steps its keys by at most kPlaceStep, far less than that
// room: appends at one place (a pool's parking spot, a parent taking children) each use one small
// step of it instead of half of what is left, which ran out after 32 appends and renumbered the
// whole world every few frames of a city's pool traffic.
constexpr uint64_t kKeySpacing = uint64_t(1) << 32;
constexpr uint64_t kPlaceStep = uint64_t(1) << 20;

// Index of `item` in `list`, searched from the back (new places are mostly at the end).
template <class List, class Item>
size_t IndexOf(const List& list, const Item* item)
{
    for (size_t i = list.size(); i-- > 0;)
        if (list[i] == item) return i;
    return list.size();
}

} // namespace

// Walked by transforms: a placed object's neighbour is mostly cold, and going through its object for
// the children would wait for one more line before the one holding the key. Whether it has children
// is told by its hooks, beside the key, where the children's vector straddles the next line.
const Transform* World::LastDescendant(const Transform* t)
{
    while (t->hooks_ & Transform::kHookChildren) t = t->children_.back();
    return t;
}

uint64_t World::KeyBefore(GameObject* go, bool& first) const
{
    const Transform* t = go->transform_;
    if (const Transform* parent = t->parent_) {
        const auto& sib = parent->children_;
        const size_t i = t->PlaceIn(sib, t);
        first = !(i > 0 && i < sib.size());
        return first ? parent->orderKey_ : LastDescendant(sib[i - 1])->orderKey_;
    }
    SceneRecord* s = go->scene_;
    const size_t i = t->PlaceIn(s->roots, go);
    first = !(i > 0 && i < s->roots.size());
    if (!first) return LastDescendant(s->roots[i - 1]->transform_)->orderKey_;
    // The last object of the nearest earlier live scene.
    const size_t si = IndexOf(loadedOrder_, s);
    for (size_t k = si; k-- > 0;) {
        SceneRecord* prev = loadedOrder_[k];
        if (prev->live && !prev->roots.empty()) return LastDescendant(prev->roots.back()->transform_)->orderKey_;
    }
    return 0;
}

uint64_t World::KeyAfter(GameObject* go, bool& nextSibling) const
{
    // Up by transforms: of an ancestor only its place among its siblings is read, and its object
    // only at the root.
    const Transform* t = go->transform_;
    nextSibling = false;
    bool own = true;
    while (const Transform* parent = t->parent_) {
        const auto& sib = parent->children_;
        const size_t i = t->PlaceIn(sib, t);
        if (i + 1 < sib.size()) {
            nextSibling = own;
            return sib[i + 1]->orderKey_;
        }
        t = parent;
        own = false;
    }
    const GameObject* g = t->gameObject();
    SceneRecord* s = g->scene_;
    const size_t i = t->PlaceIn(s->roots, g);
    if (i + 1 < s->roots.size()) {
        nextSibling = own;
        return s->roots[i + 1]->orderKey_;
    }
    for (size_t k = IndexOf(loadedOrder_, s) + 1; k < loadedOrder_.size(); ++k) {
        SceneRecord* next = loadedOrder_[k];
        if (next->live && !next->roots.empty()) return next->roots.front()->orderKey_;
    }
    return UINT64_MAX;
}

void World::KeyTree(GameObject* const* tree, size_t count)
{
    bool first = false;
    bool nextSibling = false;
    const uint64_t before = KeyBefore(tree[0], first);
    const uint64_t after = KeyAfter(tree[0], nextSibling);
    const uint64_t room = after > before ? after - before : 0;
    // A leaf (most objects placed: pooled objects, re-parented walkers) halves instead of dividing.
    const uint64_t gap = count == 1 ? room / 2 : room / (count + 1);
    if (gap == 0) {
        Relabel();
        return;
    }
    // At the world's end (objects being made) keys are spaced as a renumbering spaces them, so
    // what is placed among them later finds the same room.
    const uint64_t step = std::min(gap, after == UINT64_MAX ? kKeySpacing : kPlaceStep);
    // Keys go right after the neighbour before, so that appends at one place each use one step of
    // the room. An object put first before its siblings (a list's row moved from the end to the
    // front, again and again) takes them right below its next sibling's instead: placed after the
    // parent's key, each such move would take a third of what the last one left.
    uint64_t key = first && nextSibling ? after - (count + 1) * step : before;
    for (size_t k = 0; k < count; ++k) {
        key += step;
        tree[k]->SetOrderKey(key);
    }
}

void World::Relabel()
{
    uint64_t key = 0;
    for (SceneRecord* s : loadedOrder_) {
        if (!s->live) continue;
        for (GameObject* r : s->roots)
            r->VisitTree(true, [&](const GameObject& g) {
                key += kKeySpacing;
                const_cast<GameObject&>(g).SetOrderKey(key);
                return true;
            });
    }
    ++relabelEpoch_;
    ++relabels_;
}

void World::RefreshRunnable(Component* c)
{
    const GameObject* g = c->gameObject_;
    const bool inPlay = c->started_ && !c->destroying_ && g && g->activeInHierarchy_ && !g->destroyQueued_;
    c->runnable_ = inPlay && c->enabled_;
    c->plainSwitch_ = inPlay && !(c->mask_ & (kCbOnEnable | kCbOnDisable)) && g->scene_ && g->scene_->live &&
                      !g->isTemplate_;
}

void World::RefreshRunnable(GameObject* g)
{
    for (auto& c : g->components_) RefreshRunnable(c.get());
}

// The three walks start on a 64-byte line, so that their loops lie where their own code puts them:
// a walk's inner loop laid across a line's end ran a 10,000-component frame 28% slower, and where it
// lay followed the size of whatever was linked before the engine.
[[gnu::aligned(64)]] void World::RunFixedUpdate()
{
    ApplyListEdits();
    // Edits made while this runs are queued until the next walk, so the list is walked as it was.
    fixedList_.ForEach([](Component* c) {
        if (!c->runnable_) return;
        try {
            c->FixedUpdate();
        } catch (const std::exception& e) {
            LogCallbackError(c, "FixedUpdate", e.what());
        } catch (...) {
            LogCallbackError(c, "FixedUpdate", "unknown exception");
        }
    });
}

void World::RunStarts()
{
    if (pendingStarts_.empty()) return;
    starting_.swap(pendingStarts_);
    for (auto& h : starting_) {
        Component* c = h.get();
        if (!c) continue;
        c->startQueued_ = false;
        GameObject* g = c->gameObject_;
        if (c->started_ || !c->enabled_ || !g->activeInHierarchy_ || g->destroyQueued_ || c->destroying_) continue;
        c->started_ = true;
        RefreshRunnable(c);
        if (c->mask_ & kCbStart) Guard(c, "Start", [c] { c->Start(); });
    }
    starting_.clear();
}

[[gnu::aligned(64)]] void World::RunUpdate()
{
    ApplyListEdits();
    // Edits made while this runs are queued until the next walk, so the list is walked as it was.
    updateList_.ForEach([](Component* c) {
        if (!c->runnable_) return;
        try {
            c->Update();
        } catch (const std::exception& e) {
            LogCallbackError(c, "Update", e.what());
        } catch (...) {
            LogCallbackError(c, "Update", "unknown exception");
        }
    });
}

[[gnu::aligned(64)]] void World::RunLateUpdate()
{
    ApplyListEdits();
    // Edits made while this runs are queued until the next walk, so the list is walked as it was.
    lateList_.ForEach([](Component* c) {
        if (!c->runnable_) return;
        try {
            c->LateUpdate();
        } catch (const std::exception& e) {
            LogCallbackError(c, "LateUpdate", e.what());
        } catch (...) {
            LogCallbackError(c, "LateUpdate", "unknown exception");
        }
    });
}

void World::ForEachLiveOrdered(const std::function<void(GameObject&)>& fn)
{
    std::vector<Handle<GameObject>> order;
    for (SceneRecord* s : loadedOrder_) {
        if (!s->live) continue;
        for (GameObject* r : s->roots)
            r->VisitTree(false, [&](const GameObject& g) {
                order.push_back(g.handle());
                return true;
            });
    }
    for (auto& h : order)
        if (GameObject* g = h.get()) fn(*g);
}

void World::DeliverFocus(bool focus)
{
    ForEachLiveOrdered([&](GameObject& g) {
        for (size_t i = 0; i < g.components_.size(); ++i) {
            Component* c = g.components_[i].get();
            if ((c->mask_ & kCbOnApplicationFocus) && c->isActiveAndEnabled())
                Guard(c, "OnApplicationFocus", [c, focus] { c->OnApplicationFocus(focus); });
        }
    });
}

void World::DeliverPause(bool pause)
{
    ForEachLiveOrdered([&](GameObject& g) {
        for (size_t i = 0; i < g.components_.size(); ++i) {
            Component* c = g.components_[i].get();
            if ((c->mask_ & kCbOnApplicationPause) && c->isActiveAndEnabled())
                Guard(c, "OnApplicationPause", [c, pause] { c->OnApplicationPause(pause); });
        }
    });
}

void World::DeliverQuit()
{
    ForEachLiveOrdered([&](GameObject& g) {
        for (size_t i = 0; i < g.components_.size(); ++i) {
            Component* c = g.components_[i].get();
            if ((c->mask_ & kCbOnApplicationQuit) && c->isActiveAndEnabled())
                Guard(c, "OnApplicationQuit", [c] { c->OnApplicationQuit(); });
        }
    });
}

void World::LogCallbackError(Component* c, const char* what, const char* message)
{
    Log::Error(fmt::format("{} of {} on \"{}\" threw: {}", what, c ? c->typeName() : std::string("?"),
                           c ? c->Path() : std::string("?"), message));
}

// ---------------------------------------------------------------- copies

namespace {

size_t CountTree(const GameObject& g)
{
    size_t n = 1 + g.Components().size();
    for (Transform* c : g.transform()->children()) n += CountTree(*c->gameObject());
    return n;
}

} // namespace

GameObject* World::CloneNode(const GameObject& src, ObjectRemap& map,
                             std::vector<std::pair<const Component*, Component*>>& pairs)
{
    auto* go = new GameObject(src.name_);
    go->activeSelf_ = src.activeSelf_;
    go->layer_ = src.layer_;
    Transform* t = go->transform_;
    const Transform* st = src.transform_;
    t->localPosition_ = st->localPosition();
    t->localRotation_ = st->localRotation();
    t->localScale_ = st->localScale();
    map.Add(&src, go);
    map.Add(st, t);
    go->components_.reserve(src.components_.size());
    for (size_t i = 1; i < src.components_.size(); ++i) {
        const Component* c = src.components_[i].get();
        const ComponentType* type = c->type_;
        std::unique_ptr<Component> copy;
        if (type && type->copy) copy = type->copy(*c);
        else if (type && type->create) copy = type->create();
        if (!copy) {
            Log::Error(fmt::format("Component {} on \"{}\" cannot be copied; the copy goes without it.",
                                   c->typeName(), src.Path()));
            continue;
        }
        copy->enabled_ = c->enabled_;
        Component* raw = copy.get();
        go->Attach(std::move(copy), *type);
        map.Add(c, raw);
        pairs.emplace_back(c, raw);
    }
    t->children_.reserve(st->children_.size());
    for (Transform* child : st->children_) {
        GameObject* cc = CloneNode(*child->gameObject(), map, pairs);
        cc->transform_->parent_ = t;
        t->children_.push_back(cc->transform_);
        cc->transform_->NotePlace(t->children_.size() - 1);
    }
    t->ChildrenChanged();
    return go;
}

namespace {
void FixActive(GameObject* g, bool parentActive)
{
    const bool now = g->activeSelf() && parentActive;
    World::SetActiveInHierarchyFlag(g, now);
    for (Transform* c : g->transform()->children()) FixActive(c->gameObject(), now);
}
} // namespace

void World::SetActiveInHierarchyFlag(GameObject* g, bool active)
{
    g->activeInHierarchy_ = active;
    GameObject::CountActivation();
}

GameObject* World::CloneTree(const GameObject& original)
{
    ObjectRemap map;
    const size_t count = CountTree(original);
    map.Reserve(count + 8);
    std::vector<std::pair<const Component*, Component*>> pairs;
    pairs.reserve(count);
    GameObject* root = CloneNode(original, map, pairs);
    root->name_ += "(Clone)";
    // Active-in-hierarchy of the detached copy follows its own flags until it is placed.
    FixActive(root, true);
    map.Seal();

    // Registered fields are copied with references remapped; then the component's own hook.
    struct RemapHooks final : IObjectRemapHooks {
        const ObjectRemap* map;
        Object* MapObject(Object* original) const override { return map->Map(original); }
    } hooks;
    hooks.map = &map;
    platform::json::CopyContext copyCtx(&hooks);
    for (auto& [src, copy] : pairs) {
        const ComponentType* type = copy->type_;
        if (type && type->fields && type->fieldOwner) {
            try {
                type->fields->CopyObject(type->fieldOwner(const_cast<Component*>(src)), type->fieldOwner(copy),
                                         copyCtx);
            } catch (const std::exception& e) {
                LogCallbackError(copy, "copying fields", e.what());
            }
        }
        try {
            copy->RemapReferences(map);
        } catch (const std::exception& e) {
            LogCallbackError(copy, "RemapReferences", e.what());
        }
    }
    return root;
}

} // namespace platform::engine
