#pragma once

#include "platform/di/Binding.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/IInjectable.h"
#include "platform/di/IInstaller.h"
#include "platform/di/ITickable.h"
#include "platform/di/Need.h"
#include "platform/di/ResolveError.h"
#include "platform/di/TypeInfo.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace platform::engine {
class GameObject;
class Transform;
} // namespace platform::engine

namespace platform::di {

namespace detail {
// Whether the resources folder holds a template at the path (true when no application runs).
bool TemplatePathExists(const std::string& path);
} // namespace detail

template <class C, class... Contracts>
class BindBuilder;
template <class F>
class FactoryBinder;

// The answer of a non-throwing resolve: the object, or none and the text naming what was missing.
template <class T>
struct ResolveResult {
    std::shared_ptr<T> value;
    std::string error;
    explicit operator bool() const { return value != nullptr; }
};

// An object a scene build injects at its step 4 (a component that takes injection), with what validation
// needs to know about it.
struct SceneInjectable {
    IInjectable* object = nullptr;
    const TypeInfo* type = nullptr;
    std::string name; // where it sits, for messages
};

struct BuildOptions {
    std::vector<SceneInjectable> sceneObjects; // in hierarchy order, parents first
    std::string scopeName;                     // for messages, e.g. "scene Game"
};

// The dependency-injection container. Always held by std::shared_ptr (see Create); a child resolves
// through its parent and its own bindings shadow the parent's. Main thread only.
class Container : public std::enable_shared_from_this<Container> {
public:
    static std::shared_ptr<Container> Create(std::shared_ptr<Container> parent = nullptr, std::string name = {});
    ~Container();
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    const std::shared_ptr<Container>& parent() const { return _parent; }
    const std::string& name() const { return _name; }

    // ---- bindings (build step 1: installers) ----
    template <class... Contracts>
    auto Bind();
    template <class C>
    auto BindInterfacesAndSelfTo();
    template <class C>
    auto BindInterfacesTo();
    template <class F>
    FactoryBinder<F> BindFactory();

    void Install(IInstaller& installer);
    void Install(std::shared_ptr<IInstaller> installer);
    // Every installer run on this container, in the order it started; `depth` 0 for those installed from
    // outside, 1 for those an installer installed, and so on.
    // Bindings [firstBinding, endBinding) were made while the installer ran, its nested installers' included.
    struct InstallRecord {
        const TypeInfo* type = nullptr;
        int depth = 0;
        size_t firstBinding = 0;
        size_t endBinding = 0;
    };
    const std::vector<InstallRecord>& InstalledInstallers() const { return _installTrace; }
    // The type the binding of the given order makes or holds; with InstalledInstallers it gives the
    // whole composition in the order it was written.
    size_t BindingCount() const { return _bindings.size(); }
    const TypeInfo* BoundType(size_t order) const;
    template <class T, class... A>
    void Install(A&&... args)
    {
        Install(std::make_shared<T>(std::forward<A>(args)...));
    }

    // ---- build (steps 2 to 5) and teardown ----
    // Every problem validation finds, without constructing anything.
    std::vector<std::string> Validate(const BuildOptions& options = {}) const;
    // Validates; on failure logs every problem and builds nothing. Then makes eager singles, injects the
    // scene objects and runs initialisables. Returns whether the container was built.
    bool Build(const BuildOptions& options = {});
    bool IsBuilt() const { return _built; }
    bool IsDisposed() const { return _disposed; }
    // Runs disposables in binding order, then releases every object. Safe to repeat.
    void Dispose();
    void Tick(float deltaTime);
    // Whether Tick would run anything: most containers bind no tickable, and their frames skip the tick.
    bool HasTickables() const { return _built && !_disposed && !_tickables.empty(); }

    // ---- resolving ----
    template <class T>
    std::shared_ptr<T> Resolve(std::string_view id = {})
    {
        return std::static_pointer_cast<T>(ResolveRaw(TypeOf<T>(), id, false));
    }
    // None when neither this container nor its parents bind the contract.
    template <class T>
    std::shared_ptr<T> TryResolve(std::string_view id = {})
    {
        return std::static_pointer_cast<T>(ResolveRaw(TypeOf<T>(), id, true));
    }
    template <class T>
    ResolveResult<T> ResolveOrError(std::string_view id = {})
    {
        ResolveResult<T> result;
        try {
            result.value = Resolve<T>(id);
        } catch (const ResolveError& e) {
            result.error = e.what();
        }
        return result;
    }
    bool HasBinding(const TypeInfo* contract, std::string_view id = {}) const;
    template <class T>
    bool HasBinding(std::string_view id = {}) const
    {
        return HasBinding(TypeOf<T>(), id);
    }

    // ---- injecting objects the container does not hold ----
    // Runs `Inject` again on every call.
    void Inject(IInjectable& object);
    template <class T>
    void Inject(T& object)
    {
        if constexpr (HasStaticNeeds<T>::value) {
            NeedList declared = T::Needs();
            InjectAs(static_cast<IInjectable&>(object), TypeOf(typeid(object)), &declared);
        } else {
            Inject(static_cast<IInjectable&>(object));
        }
    }
    // Makes an injected object that no binding holds.
    template <class T, class... A>
    std::shared_ptr<T> Instantiate(A&&... args)
    {
        auto made = std::make_shared<T>(std::forward<A>(args)...);
        if constexpr (std::is_base_of_v<IInjectable, T>) {
            Inject(*made);
        }
        return made;
    }

    // Whether a resolve inside `Inject` of a contract the class did not declare is logged as an error.
    // On by default in development builds.
    static void SetCheckUndeclaredResolves(bool check);
    static bool CheckUndeclaredResolves();

    // Used by bindings; not for general callers.
    void InjectAs(IInjectable& object, const TypeInfo* consumer, const NeedList* declared);
    std::shared_ptr<void> ResolveRaw(const TypeInfo* contract, std::string_view id, bool optional);
    Binding& AddBinding();
    static const TypeInfo* CurrentConsumer();

    // Scene objects still waiting for build step 4 are injected when first handed out.
    void InjectIfPending(IInjectable* object);

    // ---- engine objects ----
    // Injects every component of the object and its descendants that takes injection, inactive ones
    // included, parents first. Repeating it runs each Inject again.
    void InjectGameObject(platform::engine::GameObject& root);
    // An engine copy of the template whose components are injected before any of their engine callbacks.
    platform::engine::GameObject* InstantiateTemplate(const platform::engine::GameObject& original,
                                                      platform::engine::Transform* parent = nullptr);
    // The same for the object a template component sits on; answers the copy's matching component.
    // Defined in TemplateBinding.h.
    template <class T>
    T* InstantiateTemplate(const T& component, platform::engine::Transform* parent = nullptr);

private:
    struct Key {
        const TypeInfo* type;
        std::string id;
    };
    struct KeyView {
        const TypeInfo* type;
        std::string_view id;
    };
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(const Key& k) const { return Hash(k.type, k.id); }
        size_t operator()(const KeyView& k) const { return Hash(k.type, k.id); }
        static size_t Hash(const TypeInfo* t, std::string_view id)
        {
            size_t h = std::hash<const void*>()(t);
            return id.empty() ? h : h ^ (std::hash<std::string_view>()(id) * 31u);
        }
    };
    struct KeyEq {
        using is_transparent = void;
        template <class A, class B>
        bool operator()(const A& a, const B& b) const
        {
            return a.type == b.type && std::string_view(a.id) == std::string_view(b.id);
        }
    };
    struct Entry {
        Binding* binding;
        size_t slot;
    };
    using Index = std::unordered_map<Key, std::vector<Entry>, KeyHash, KeyEq>;

    Container(std::shared_ptr<Container> parent, std::string name);
    void Reindex() const;
    const Entry* FindLocal(const TypeInfo* contract, std::string_view id, const TypeInfo* consumer) const;
    std::shared_ptr<void> Produce(Binding& binding, size_t slot);
    std::shared_ptr<void> Peek(Binding& binding, size_t slot);
    std::shared_ptr<void> MakeHeld(Binding& binding);
    bool CanResolve(const TypeInfo* contract, const std::string& id, const TypeInfo* consumer) const;
    Binding* BindingFor(const TypeInfo* contract, const std::string& id, const TypeInfo* consumer) const;
    void FindConstructorCycles(std::vector<std::string>& problems) const;

    std::shared_ptr<Container> _parent;
    std::string _name;
    std::vector<std::unique_ptr<Binding>> _bindings;
    mutable Index _index;
    mutable bool _indexDirty = false;
    std::vector<std::shared_ptr<IInstaller>> _installers;
    std::vector<InstallRecord> _installTrace;
    int _installDepth = 0;
    std::unordered_set<IInjectable*> _pendingScene;
    std::vector<std::pair<ITickable*, std::shared_ptr<void>>> _tickables;
    std::unordered_set<void*> _initialised;
    bool _started = false;
    bool _built = false;
    bool _disposed = false;
};

} // namespace platform::di

#include "platform/di/BindBuilder.h"
