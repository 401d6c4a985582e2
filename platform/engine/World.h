#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Scene.h"
#include "platform/engine/UpdateList.h"

namespace platform::engine {

class GameObject;
class Application;
class IObjectInjector;
class ObjectRemap;

// One scene's objects. Roots are owned here; children are owned by their parents.
struct SceneRecord {
    uint32_t id = 0;
    std::string name;
    std::string path;
    std::vector<GameObject*> roots;
    // Counts as loaded (findable, in GetSceneByName).
    bool loaded = false;
    // Its objects get callbacks. False for templates and for scenes still loading.
    bool live = false;
    bool isTemplates = false;
};

// The engine's object world: the loaded scenes in load order, the update lists, pending starts and
// the destruction queue. Owned by the application; game code goes through GameObject, SceneManager
// and the free functions in GameObject.h.
class World {
public:
    explicit World(Application& app);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static World* TryCurrent();

    Application& app() { return app_; }

    // --- scenes ---
    SceneRecord* NewScene(std::string name, std::string path, bool loaded, bool live);
    SceneRecord* FindScene(uint32_t id) const;
    SceneRecord* FindLoadedScene(std::string_view name) const;
    const std::vector<SceneRecord*>& LoadedScenes() const { return loadedOrder_; }
    SceneRecord* ActiveScene() const { return active_; }
    void SetActiveScene(SceneRecord* s);
    // Makes a staged scene loaded and live (appended to the load order) and wakes its objects.
    void GoLive(SceneRecord* s, const std::function<void(Scene)>& beforeWake);
    // Stops counting the scene as loaded and queues its objects for destruction.
    void UnloadScene(SceneRecord* s);
    // Single-load rule: unloads every loaded scene except `keep`; a scene holding persistent roots
    // keeps only those roots and moves to the front.
    void UnloadAllExcept(SceneRecord* keep);
    // Deletes a scene that never went live (failed or staged load).
    void DiscardScene(SceneRecord* s);
    SceneRecord* TemplateScene() const { return templates_; }

    // --- objects ---
    void AddRoot(SceneRecord* s, GameObject* go);
    void RemoveRoot(GameObject* go);
    // Moves a whole tree into a scene (sets scene_ on every node).
    void SetTreeScene(GameObject* root, SceneRecord* s);
    // Runs Awake/OnEnable (parents first) for every active object of a live tree.
    void WakeTree(GameObject* root);
    // Recomputes active-in-hierarchy below `go` and delivers enable/disable callbacks.
    void RefreshActive(GameObject* go);
    void ComponentAttached(Component* c);
    void SetComponentEnabled(Component* c, bool enabled);
    // An object (with its subtree) took a new place in the hierarchy or joined or left a live scene:
    // it gets order keys for its new place and its components are queued to move in the update lists.
    void Placed(GameObject* go);
    // While placing a fresh copy, activation changes update flags only (it wakes later, after injection).
    void BeginPlacing() { ++placing_; }
    void EndPlacing() { --placing_; }

    // --- destruction ---
    void QueueDestroy(GameObject* go);
    void QueueDestroy(Component* c);
    // The frame's destruction phase (also run at once for unloads outside a frame).
    void FlushDestroy();
    // Destroys every object of every scene at once (quit).
    void DestroyEverything();

    // --- frame phases ---
    void RunFixedUpdate();
    void RunStarts();
    void RunUpdate();
    void RunLateUpdate();
    void DeliverFocus(bool focus);
    void DeliverPause(bool pause);
    void DeliverQuit();

    // Copies a tree (no callbacks) with references inside it remapped. Not attached anywhere.
    GameObject* CloneTree(const GameObject& original);

    // Calls a component callback, catching and logging what it throws.
    template <class Fn>
    static void Guard(Component* c, const char* what, Fn&& fn)
    {
        try {
            fn();
        } catch (const std::exception& e) {
            LogCallbackError(c, what, e.what());
        } catch (...) {
            LogCallbackError(c, what, "unknown exception");
        }
    }
    static void LogCallbackError(Component* c, const char* what, const char* message);
    static void RefreshRunnable(Component* c);
    static void RefreshRunnable(GameObject* g);
    static void SetActiveInHierarchyFlag(GameObject* g, bool active);

    int destroyedCount() const { return destroyedCount_; }
    // Objects made so far in this process, templates and copies included: a frame that makes objects
    // allocates by nature, and benchmarks tell such frames by it.
    static std::uint64_t MadeCount();
    static void CountMade();
    // How often every object's order key was renumbered (a scene going live or reordered, or no room
    // left between two neighbours). The update lists themselves are never rebuilt.
    int listRebuilds() const { return relabels_; }
    // The update lists as the next update phase walks them (queued edits applied first).
    std::vector<Component*> UpdateOrder(uint32_t callbackBit);

    // Routines learn here when a host is destroyed or its object leaves the active hierarchy.
    std::function<void(Component*)> onHostDestroyed;
    std::function<void(Component*)> onHostDeactivated;
    // A scene record goes away (its objects, if it had live ones, were destroyed first).
    std::function<void(uint32_t sceneId)> onSceneGone;

private:
    void ApplyListEdits();
    void QueueComponent(Component* c);
    void QueueTree(GameObject* root);
    void QueueObject(const GameObject& g);
    void Unlist(Component* c);
    void UnlistTree(GameObject* root);
    bool Eligible(const GameObject* g) const;
    // Order keys: the objects of the live loaded scenes, in scene load order and then hierarchy
    // order (parents before children), carry increasing keys. A placed tree comes as its objects in
    // that order, its root first.
    void KeyTree(GameObject* const* tree, size_t count);
    void Relabel();
    // `first`: nothing comes before the object among its siblings; `nextSibling`: the key after
    // it is its next sibling's.
    uint64_t KeyBefore(GameObject* go, bool& first) const;
    static const Transform* LastDescendant(const Transform* t);
    uint64_t KeyAfter(GameObject* go, bool& nextSibling) const;
    void Activate(GameObject* go);
    void Deactivate(GameObject* go);
    void WakeComponent(Component* c);
    void DestroyObjectNow(GameObject* go);
    void DestroyComponentNow(Component* c);
    void DeleteTree(GameObject* go);
    void ForEachLiveOrdered(const std::function<void(GameObject&)>& fn);
    GameObject* CloneNode(const GameObject& src, ObjectRemap& map,
                          std::vector<std::pair<const Component*, Component*>>& pairs);

    Application& app_;
    uint32_t lastSceneId_ = 0;
    std::vector<std::unique_ptr<SceneRecord>> scenes_;  // all records, any state
    std::vector<SceneRecord*> loadedOrder_;
    SceneRecord* active_ = nullptr;
    SceneRecord* templates_ = nullptr;

    UpdateList updateList_;
    UpdateList lateList_;
    UpdateList fixedList_;
    std::vector<GameObject*> activeScratch_;
    // A placed tree's objects, kept between placings (a list's rows move every frame of a scroll).
    std::vector<GameObject*> placeScratch_;
    std::vector<Handle<GameObject>> activeHandles_;
    // Queued components by pointer and by handle: while no object at all was deleted since the
    // first of them was queued (mostly so: a frame's moves and pool traffic delete nothing), the
    // pointers are taken as they are, without a look-up in the handle table for each.
    struct QueuedComponent {
        Component* component;
        Handle<Component> handle;
    };
    std::vector<QueuedComponent> listQueue_;
    std::vector<QueuedComponent> listBatch_;
    uint64_t listQueueEpoch_ = 0;
    // listBatch_ resolved once: applying the edits runs no callbacks, so nothing dies meanwhile.
    std::vector<Component*> listMoving_;
    int relabels_ = 0;
    uint64_t relabelEpoch_ = 0;
    uint64_t appliedEpoch_ = 0;

    std::vector<Handle<Component>> pendingStarts_;
    std::vector<Handle<Component>> starting_;

    std::vector<Handle<GameObject>> destroyObjects_;
    std::vector<Handle<Component>> destroyComponents_;
    std::vector<Handle<GameObject>> destroyBatch_;
    std::vector<Handle<Component>> destroyCompBatch_;
    bool flushing_ = false;
    bool shuttingDown_ = false;
    int placing_ = 0;
    int destroyedCount_ = 0;
};

} // namespace platform::engine
