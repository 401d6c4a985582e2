/*
 * Holds the bindings of one scope and turns a contract and id into an object, asking parent scopes
 * when it has no match of its own. Installers add bindings; Build validates them, makes the eager
 * singles, injects scene objects and starts the roles; Tick and Dispose then drive the result. A
 * resolve runs from ResolveRaw through FindLocal to Produce and, for a new object, MakeHeld, whose
 * construct and inject steps call back in for their own dependencies. A thread-local stack of
 * frames tells these nested calls who is asking, which selects conditional bindings and fills in
 * error texts.
 */
#include "platform/di/Container.h"

#include "platform/engine/Log.h"

#include <algorithm>
#include <unordered_map>

namespace platform::di {

using platform::engine::Log;

namespace {

// What is being constructed or injected right now (innermost last). DI runs on the main thread only;
// thread_local keeps a stray worker from corrupting the main thread's view.
struct Frame {
    const TypeInfo* consumer;
    // Not owned: the caller of InjectAs keeps the list alive until the frame is popped. Null turns
    // the undeclared check off for this frame.
    const NeedList* declared; // set while a class that declared its needs runs Inject
};
thread_local std::vector<Frame> t_frames;
// Bindings whose construct is running, outermost first. Binding::constructing detects a cycle;
// this list only supplies the chain for its error text.
thread_local std::vector<const Binding*> t_constructing;

// One switch shared by all containers. When on, ResolveRaw logs a resolve that the running class
// did not declare, but still carries it out.
bool s_checkUndeclared = FIRE_DEVELOPMENT_BUILD != 0;

std::string IdText(std::string_view id)
{
    return id.empty() ? std::string() : " with id \"" + std::string(id) + "\"";
}

const char* KindText(const Binding& b)
{
    switch (b.kind) {
    case BindingKind::Single: return b.eager ? "eager single" : "single";
    case BindingKind::Transient: return "transient";
    case BindingKind::Instance: return "instance";
    case BindingKind::Alias: return "resolve";
    case BindingKind::Self: return "container";
    }
    return "";
}

} // namespace

namespace detail {
// The null list matters when a constructor runs inside some Inject: its resolves are then not
// checked against the needs of the class that is being injected further out.
ConsumerScope::ConsumerScope(const TypeInfo* consumer) { t_frames.push_back(Frame{consumer, nullptr}); }
ConsumerScope::~ConsumerScope() { t_frames.pop_back(); }
} // namespace detail

// Text for problem reports. An eager Wallet bound to two contracts under the id "Main" reads:
// Wallet (eager single) as IWallet, IDisposable with id "Main".
std::string Binding::Describe() const
{
    std::string text = (held ? held->name : std::string("(no type)")) + " (" + KindText(*this);
    if (!templatePath.empty()) {
        text += " from template \"" + templatePath + "\"";
    }
    if (kind == BindingKind::Alias && aliasTarget) {
        text += " of " + aliasTarget->name + IdText(aliasId);
    }
    text += ") as ";
    for (size_t i = 0; i < slots.size(); ++i) {
        text += (i ? ", " : "") + slots[i].contract->name;
    }
    text += IdText(id);
    if (!consumers.empty()) {
        text += " when injected into ";
        for (size_t i = 0; i < consumers.size(); ++i) {
            text += (i ? ", " : "") + consumers[i]->name;
        }
    }
    return text;
}

// Resolving a container hands out shared_from_this, which needs a shared_ptr owner, so a container
// must not live on the stack. The child owns its parent, so a parent outlives its children.
std::shared_ptr<Container> Container::Create(std::shared_ptr<Container> parent, std::string name)
{
    return std::shared_ptr<Container>(new Container(std::move(parent), std::move(name)));
}

Container::Container(std::shared_ptr<Container> parent, std::string name)
    : _parent(std::move(parent)), _name(std::move(name))
{
}

// By now shared_from_this would throw, so the teardown must not reach it. That is one reason
// Dispose goes through Peek, which answers null for a Self binding, and not through Produce.
Container::~Container()
{
    Dispose();
}

void Container::SetCheckUndeclaredResolves(bool check) { s_checkUndeclared = check; }
bool Container::CheckUndeclaredResolves() { return s_checkUndeclared; }

const TypeInfo* Container::CurrentConsumer()
{
    return t_frames.empty() ? nullptr : t_frames.back().consumer;
}

// Returns an empty binding that BindBuilder fills in afterwards. Each binding has its own heap
// allocation, so the reference stays valid while later calls grow the vector. The index is marked
// stale only here, so a builder chain should be finished before the next lookup: an id or slot
// changed after that is not seen until another binding is added.
Binding& Container::AddBinding()
{
    auto binding = std::make_unique<Binding>();
    binding->order = _bindings.size();
    _bindings.push_back(std::move(binding));
    _indexDirty = true;
    return *_bindings.back();
}

void Container::Install(IInstaller& installer)
{
    // An index and not a reference, because a nested Install can grow the trace and move its
    // records. The record covers a half-open range of binding orders: with 3 bindings present and
    // 2 added by the installer, it ends at 5. Bindings of nested installers fall inside the range
    // of the outer one.
    const size_t record = _installTrace.size();
    _installTrace.push_back(InstallRecord{TypeOf(typeid(installer)), _installDepth, _bindings.size(), 0});
    ++_installDepth;
    installer.InstallBindings(*this);
    --_installDepth;
    _installTrace[record].endBinding = _bindings.size();
}

const TypeInfo* Container::BoundType(size_t order) const
{
    return order < _bindings.size() ? _bindings[order]->held : nullptr;
}

// Keeps the installer alive until the end of Dispose, since bindings may refer to its fields. A
// null installer is ignored.
void Container::Install(std::shared_ptr<IInstaller> installer)
{
    if (!installer) {
        return;
    }
    _installers.push_back(installer);
    Install(*installer);
}

// Files each binding once per slot under its contract and id. Walking in binding order keeps each
// entry list in that order, which FindLocal relies on to choose the earliest match.
void Container::Reindex() const
{
    _index.clear();
    for (const auto& b : _bindings) {
        for (size_t i = 0; i < b->slots.size(); ++i) {
            _index[Key{b->slots[i].contract, b->id}].push_back(Entry{b.get(), i});
        }
    }
    _indexDirty = false;
}

// Looks in this container only. A conditional binding that names the consumer wins over an
// unconditional one, whatever their order; within each group the earliest binding wins. Consumers
// match by exact type, so a class derived from a listed consumer does not count. The returned
// pointer lies inside the index and dies with the next Reindex.
const Container::Entry* Container::FindLocal(const TypeInfo* contract, std::string_view id,
                                             const TypeInfo* consumer) const
{
    if (_indexDirty) {
        Reindex();
    }
    auto it = _index.find(KeyView{contract, id});
    if (it == _index.end()) {
        return nullptr;
    }
    const std::vector<Entry>& entries = it->second;
    if (entries.size() == 1 && !entries[0].binding->conditional()) {
        return &entries[0];
    }
    for (const Entry& e : entries) {
        const auto& cs = e.binding->consumers;
        if (consumer && std::find(cs.begin(), cs.end(), consumer) != cs.end()) {
            return &e;
        }
    }
    for (const Entry& e : entries) {
        if (!e.binding->conditional()) {
            return &e;
        }
    }
    return nullptr;
}

// The answer depends on who is asking: inside an Inject or a constructor, conditional bindings for
// that consumer count too.
bool Container::HasBinding(const TypeInfo* contract, std::string_view id) const
{
    return CanResolve(contract, std::string(id), CurrentConsumer());
}

std::shared_ptr<void> Container::ResolveRaw(const TypeInfo* contract, std::string_view id, bool optional)
{
    const TypeInfo* consumer = CurrentConsumer();
    // Only the innermost frame is checked, and only if its class declared needs. Asking for the
    // plain Container needs no declaration.
    if (s_checkUndeclared && !t_frames.empty() && t_frames.back().declared &&
        !(contract == TypeOf<Container>() && id.empty())) {
        const NeedList& declared = *t_frames.back().declared;
        bool listed = std::any_of(declared.begin(), declared.end(),
                                  [&](const Need& n) { return n.contract == contract && n.id == id; });
        if (!listed) {
            Log::Error("Undeclared resolve of " + contract->name + IdText(id) + " in Inject of " +
                       (consumer ? consumer->name : std::string("(unknown)")) + "; add it to Needs()");
        }
    }
    // Without an id this is the container that was asked. With an id the request goes through the
    // bindings, and a Self binding answers with the container that holds it, which may be a
    // parent.
    if (contract == TypeOf<Container>() && id.empty()) {
        return shared_from_this();
    }
    for (Container* c = this; c; c = c->_parent.get()) {
        if (const Entry* e = c->FindLocal(contract, id, consumer)) {
            // Runs on the container that owns the binding, not the one that was asked. A parent's
            // single is therefore stored in the parent and gets its dependencies from there, never
            // from the child's bindings.
            return c->Produce(*e->binding, e->slot);
        }
    }
    // Null covers only a missing binding. An error while making a binding that was found still
    // reaches the caller.
    if (optional) {
        return nullptr;
    }
    throw ResolveError(contract->name, std::string(id), consumer ? consumer->name : std::string(), "not bound");
}

// Lets a scene object be injected early, when something resolves it before Build reaches it in
// step 4, so the one who asked does not get it uninjected.
void Container::InjectIfPending(IInjectable* object)
{
    if (object && !_pendingScene.empty() && _pendingScene.count(object)) {
        // The local list must live until InjectAs returns, because the frame points to it. An
        // empty list is passed as null, so a class that declares nothing is not checked.
        NeedList declared = object->GetNeeds();
        InjectAs(*object, TypeOf(typeid(*object)), declared.empty() ? nullptr : &declared);
    }
}

void Container::Inject(IInjectable& object)
{
    NeedList declared = object.GetNeeds();
    InjectAs(object, TypeOf(typeid(object)), declared.empty() ? nullptr : &declared);
}

void Container::InjectAs(IInjectable& object, const TypeInfo* consumer, const NeedList* declared)
{
    // Erased before Inject runs, so that cycles between scene objects end. If A resolves B and B
    // resolves A, B receives A while A's Inject is still running, instead of starting it a second
    // time.
    _pendingScene.erase(&object);
    t_frames.push_back(Frame{consumer, declared});
    try {
        object.Inject(*this);
    } catch (...) {
        // Without this pop, a caller that catches the error would go on resolving under the wrong
        // consumer.
        t_frames.pop_back();
        throw;
    }
    t_frames.pop_back();
}

// Makes one object in fixed steps: construct, store it if single, afterConstruct, inject. Meeting
// a binding that is already constructing means its constructor needs itself, directly or through
// others, and throws ResolveError with the chain.
std::shared_ptr<void> Container::MakeHeld(Binding& b)
{
    const TypeInfo* consumer = CurrentConsumer();
    if (b.constructing) {
        auto first = std::find(t_constructing.begin(), t_constructing.end(), &b);
        std::string chain;
        for (auto it = first; it != t_constructing.end(); ++it) {
            chain += (*it)->held->name + " -> ";
        }
        chain += b.held->name;
        throw ResolveError(b.held->name, b.id, consumer ? consumer->name : std::string(), "constructor cycle " + chain);
    }
    if (!b.construct) {
        throw ResolveError(b.held ? b.held->name : b.slots.front().contract->name, b.id,
                           consumer ? consumer->name : std::string(), "the binding has no way to make it");
    }
    b.constructing = true;
    t_constructing.push_back(&b);
    std::shared_ptr<void> made;
    try {
        made = b.construct(*this);
    } catch (...) {
        b.constructing = false;
        t_constructing.pop_back();
        throw;
    }
    b.constructing = false;
    t_constructing.pop_back();
    // A transient is never stored. If construct returned null, the single stays empty and the next
    // resolve runs construct again.
    if (b.kind == BindingKind::Single) {
        b.instance = made; // stored before Inject so Inject cycles between singles resolve
    }
    if (b.afterConstruct) {
        b.afterConstruct(*this, made.get());
    }
    if (b.inject) {
        b.inject(*this, made.get());
    }
    return made;
}

// Gives the object as a pointer to the contract of the given slot. Each cast adjusts the address
// for that contract, so the result may be cast back only to that same contract.
std::shared_ptr<void> Container::Produce(Binding& b, size_t slot)
{
    const Binding::Slot& s = b.slots[slot];
    switch (b.kind) {
    case BindingKind::Instance:
        if (b.asInjectable && !_pendingScene.empty()) {
            InjectIfPending(b.asInjectable(b.instance.get()));
        }
        return s.cast(b.instance);
    case BindingKind::Self:
        return s.cast(shared_from_this());
    case BindingKind::Alias: {
        // The search starts at the container holding the alias, so an alias in a parent cannot
        // reach a target bound only in a child.
        std::shared_ptr<void> target = ResolveRaw(b.aliasTarget, b.aliasId, false);
        return target ? s.cast(target) : nullptr;
    }
    case BindingKind::Single:
        if (!b.instance) {
            MakeHeld(b);
        }
        return b.instance ? s.cast(b.instance) : nullptr;
    case BindingKind::Transient: {
        std::shared_ptr<void> made = MakeHeld(b);
        return made ? s.cast(made) : nullptr;
    }
    }
    return nullptr;
}

// Like Produce, but makes and injects nothing: it gives null for a single not made yet and for
// transients. Dispose uses it so that teardown does not create objects just to dispose them.
std::shared_ptr<void> Container::Peek(Binding& b, size_t slot)
{
    const Binding::Slot& s = b.slots[slot];
    switch (b.kind) {
    case BindingKind::Instance:
    case BindingKind::Single:
        return b.instance ? s.cast(b.instance) : nullptr;
    case BindingKind::Alias:
        for (Container* c = this; c; c = c->_parent.get()) {
            if (const Entry* e = c->FindLocal(b.aliasTarget, b.aliasId, nullptr)) {
                // Peek the target through its first slot of the target type.
                Binding& t = *e->binding;
                std::shared_ptr<void> held = c->Peek(t, e->slot);
                return held ? s.cast(held) : nullptr;
            }
        }
        return nullptr;
    case BindingKind::Self:
    case BindingKind::Transient:
        return nullptr;
    }
    return nullptr;
}

Binding* Container::BindingFor(const TypeInfo* contract, const std::string& id, const TypeInfo* consumer) const
{
    for (const Container* c = this; c; c = c->_parent.get()) {
        if (const Entry* e = c->FindLocal(contract, id, consumer)) {
            return e->binding;
        }
    }
    return nullptr;
}

bool Container::CanResolve(const TypeInfo* contract, const std::string& id, const TypeInfo* consumer) const
{
    // Mirrors the shortcut in ResolveRaw; the two must agree, or validation would report a need
    // that resolves, or the reverse.
    if (contract == TypeOf<Container>() && id.empty()) {
        return true;
    }
    return BindingFor(contract, id, consumer) != nullptr;
}

// Makes no objects and gathers all problems instead of stopping at the first; an empty result
// means the container may be built. Duplicates are looked for in this container only, so a child
// may rebind what its parent binds.
std::vector<std::string> Container::Validate(const BuildOptions& options) const
{
    std::vector<std::string> problems;
    auto missing = [&](const Need& need, const std::string& who) {
        problems.push_back("Missing binding for " + need.contract->name + IdText(need.id) + " needed by " + who);
    };

    // Two unconditional bindings of one (contract, id) in one container.
    // Role interfaces gather many bindings by design.
    std::unordered_map<Key, const Binding*, KeyHash, KeyEq> seen;
    for (const auto& b : _bindings) {
        if (b->conditional()) {
            continue;
        }
        for (const auto& s : b->slots) {
            if (s.contract == TypeOf<IInitializable>() || s.contract == TypeOf<ITickable>() ||
                s.contract == TypeOf<IDisposable>()) {
                continue;
            }
            auto [it, fresh] = seen.emplace(Key{s.contract, b->id}, b.get());
            // The second test lets one binding list the same contract twice without being reported
            // as its own duplicate.
            if (!fresh && it->second != b.get()) {
                problems.push_back("Duplicate binding of " + s.contract->name + IdText(b->id) + ": " +
                                   it->second->Describe() + " and " + b->Describe());
            }
        }
    }

    for (const auto& b : _bindings) {
        const std::string who = b->Describe();
        if ((b->kind == BindingKind::Single || b->kind == BindingKind::Transient) && !b->construct) {
            problems.push_back("No way to make " + who);
        }
        // Checked with no consumer, so a target that has only conditional bindings counts as
        // missing.
        if (b->kind == BindingKind::Alias && !CanResolve(b->aliasTarget, b->aliasId, nullptr)) {
            problems.push_back("Missing binding for " + b->aliasTarget->name + IdText(b->aliasId) + " needed by " + who);
        }
        if (!b->templatePath.empty() && !detail::TemplatePathExists(b->templatePath)) {
            problems.push_back("Missing template path \"" + b->templatePath + "\" for " + who);
        }
        if (b->kind == BindingKind::Instance) {
            continue; // never injected by the container
        }
        for (const NeedGroup& group : b->needGroups) {
            for (const Need& need : group.needs) {
                // Looked up as the group's consumer, so a binding conditional on that type
                // satisfies the need.
                if (!need.optional && !CanResolve(need.contract, need.id, group.consumer)) {
                    missing(need, group.role == NeedGroup::Role::Product
                                      ? "the product " + group.consumer->name + " of " + who
                                      : who);
                }
            }
        }
    }

    for (const SceneInjectable& s : options.sceneObjects) {
        if (!s.object) {
            continue;
        }
        const TypeInfo* type = s.type ? s.type : TypeOf(typeid(*s.object));
        for (const Need& need : s.object->GetNeeds()) {
            if (!need.optional && !CanResolve(need.contract, need.id, type)) {
                missing(need, "scene component " + type->name + (s.name.empty() ? "" : " on " + s.name));
            }
        }
    }

    FindConstructorCycles(problems);
    return problems;
}

// Depth-first walk over constructor needs. Needs of Inject are left out, because a single is
// stored before its Inject runs and such cycles resolve.
void Container::FindConstructorCycles(std::vector<std::string>& problems) const
{
    // Edges: a binding's constructor needs, followed through aliases to the binding that makes the object.
    auto target = [&](const Need& need, const TypeInfo* consumer) -> const Binding* {
        const Binding* t = BindingFor(need.contract, need.id, consumer);
        // The limit ends the walk when aliases point at each other. After 32 hops the result is
        // still an alias, and the kind test in visit skips it.
        for (int hops = 0; t && t->kind == BindingKind::Alias && hops < 32; ++hops) {
            t = BindingFor(t->aliasTarget, t->aliasId, nullptr);
        }
        return t;
    };
    std::unordered_map<const Binding*, int> state; // 1: on the path, 2: done
    std::vector<const Binding*> path;
    std::function<void(const Binding*)> visit = [&](const Binding* b) {
        state[b] = 1;
        path.push_back(b);
        for (const NeedGroup& group : b->needGroups) {
            if (group.role != NeedGroup::Role::Constructor) {
                continue;
            }
            for (const Need& need : group.needs) {
                const Binding* t = target(need, group.consumer);
                if (!t || (t->kind != BindingKind::Single && t->kind != BindingKind::Transient)) {
                    continue;
                }
                int st = state[t];
                if (st == 1) {
                    std::string chain;
                    // The chain starts where the cycle does, not where the walk did. If X needs A,
                    // A needs B and B needs A, the path is X, A, B and the text is "A -> B -> A".
                    auto first = std::find(path.begin(), path.end(), t);
                    for (auto it = first; it != path.end(); ++it) {
                        chain += (*it)->held->name + " -> ";
                    }
                    chain += t->held->name;
                    problems.push_back("Constructor cycle " + chain);
                } else if (st == 0) {
                    visit(t);
                }
            }
        }
        path.pop_back();
        state[b] = 2;
    };
    for (const auto& b : _bindings) {
        if (state[b.get()] == 0) {
            visit(b.get());
        }
    }
}

// Returns false without throwing on problems and on standard exceptions. After failed validation
// nothing was made and Build may be called again; after a failure while making objects it refuses
// a second try.
bool Container::Build(const BuildOptions& options)
{
    const std::string scope = options.scopeName.empty() ? (_name.empty() ? "container" : _name) : options.scopeName;
    if (_started || _disposed) {
        Log::Error("DI: " + scope + " was already built");
        return false;
    }
    std::vector<std::string> problems = Validate(options);
    if (!problems.empty()) {
        for (const std::string& p : problems) {
            Log::Error("DI: " + scope + ": " + p);
        }
        Log::Error("DI: " + scope + " was not built (" + std::to_string(problems.size()) + " problems)");
        return false;
    }
    // Set before the first object is made, so that Dispose also calls IDisposable on the objects
    // of a build that failed halfway.
    _started = true;
    // The whole set is filled before step 3, because an eager single may resolve any of these
    // objects.
    for (const SceneInjectable& s : options.sceneObjects) {
        if (s.object) {
            _pendingScene.insert(s.object);
        }
    }
    try {
        // Step 3: eager singles, in binding order.
        for (size_t i = 0; i < _bindings.size(); ++i) {
            Binding& b = *_bindings[i];
            if (b.eager && b.kind == BindingKind::Single && !b.slots.empty()) {
                Produce(b, 0);
            }
        }
        // Step 4: scene objects not handed out earlier, parents first.
        for (const SceneInjectable& s : options.sceneObjects) {
            InjectIfPending(s.object);
        }
        _pendingScene.clear();
        // Step 5: roles, in binding order; each object takes each role once.
        const TypeInfo* initType = TypeOf<IInitializable>();
        const TypeInfo* tickType = TypeOf<ITickable>();
        std::vector<std::pair<IInitializable*, std::shared_ptr<void>>> initialisables;
        std::unordered_set<void*> ticking;
        for (size_t i = 0; i < _bindings.size(); ++i) {
            Binding& b = *_bindings[i];
            for (size_t s = 0; s < b.slots.size(); ++s) {
                if (b.slots[s].contract == initType) {
                    std::shared_ptr<void> p = Produce(b, s);
                    // Compares addresses of the IInitializable part, so a single that is also
                    // reached through an alias is initialised once. Producing here also makes
                    // singles that nobody has resolved yet.
                    if (p && _initialised.insert(p.get()).second) {
                        initialisables.emplace_back(static_cast<IInitializable*>(p.get()), p);
                    }
                } else if (b.slots[s].contract == tickType) {
                    std::shared_ptr<void> p = Produce(b, s);
                    if (p && ticking.insert(p.get()).second) {
                        _tickables.emplace_back(static_cast<ITickable*>(p.get()), p);
                    }
                }
            }
        }
        // Runs only after the loop above has finished, so no Initialize starts before all role
        // objects exist and are injected.
        for (auto& [init, keep] : initialisables) {
            init->Initialize();
        }
    } catch (const std::exception& e) {
        _pendingScene.clear();
        Log::Error("DI: " + scope + " failed while building: " + e.what());
        return false; // what was made is torn down as usual

    }
    _built = true;
    return true;
}

void Container::Tick(float deltaTime)
{
    if (!_built || _disposed) {
        return;
    }
    // A tick may bind or dispose, so it walks a copy that keeps its tickables alive. The copy runs every
    // frame, so its storage is kept between frames; a nested tick finds it taken and uses its own.
    thread_local std::vector<std::pair<ITickable*, std::shared_ptr<void>>> spareSnapshot;
    // Moving leaves the spare empty, so a nested tick on this thread fills a vector of its own and
    // not the one being walked.
    std::vector<std::pair<ITickable*, std::shared_ptr<void>>> snapshot = std::move(spareSnapshot);
    snapshot.assign(_tickables.begin(), _tickables.end());
    for (auto& [tickable, keep] : snapshot) {
        try {
            tickable->Tick(deltaTime);
        } catch (const std::exception& e) {
            Log::Exception(e);
        }
    }
    // Drops the shared pointers but keeps the capacity; otherwise the spare would hold the
    // tickables alive between frames.
    snapshot.clear();
    spareSnapshot = std::move(snapshot);
}

void Container::Dispose()
{
    if (_disposed) {
        return;
    }
    // Set first, so a Dispose called again from an object being disposed returns at once, as does
    // the destructor after an explicit Dispose.
    _disposed = true;
    if (_started) {
        const TypeInfo* disposeType = TypeOf<IDisposable>();
        std::unordered_set<void*> done;
        for (size_t i = 0; i < _bindings.size(); ++i) {
            Binding& b = *_bindings[i];
            if (b.alive && !b.alive()) {
                continue;
            }
            for (size_t s = 0; s < b.slots.size(); ++s) {
                if (b.slots[s].contract != disposeType) {
                    continue;
                }
                try {
                    std::shared_ptr<void> p = Peek(b, s);
                    // An object reached through several bindings is disposed once, at the earliest
                    // of them.
                    if (p && done.insert(p.get()).second) {
                        static_cast<IDisposable*>(p.get())->Dispose();
                    }
                } catch (const std::exception& e) {
                    Log::Error(std::string("DI: disposing ") + (b.held ? b.held->name : std::string("?")) +
                               " threw: " + e.what());
                } catch (...) {
                    Log::Error(std::string("DI: disposing ") + (b.held ? b.held->name : std::string("?")) +
                               " threw an unknown exception");
                }
            }
        }
    }
    _tickables.clear();
    _pendingScene.clear();
    // Releases in reverse binding order, after all IDisposable calls. Moving the pointer out first
    // means the binding is already empty when the object's destructor runs.
    for (auto it = _bindings.rbegin(); it != _bindings.rend(); ++it) {
        std::shared_ptr<void> released = std::move((*it)->instance);
        released.reset();
    }
    _bindings.clear();
    _index.clear();
    _installers.clear();
}

} // namespace platform::di
