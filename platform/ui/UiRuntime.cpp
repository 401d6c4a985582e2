#include "platform/ui/UiRuntime.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"
#include "platform/engine/World.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/PointerInputModule.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TypeTest.h"

namespace platform::ui {

using platform::engine::Application;
using platform::engine::GameObject;
using platform::engine::Log;
using platform::engine::Screen;
using platform::engine::Transform;

namespace {

bool UiRotateOneChild(Canvas& root, Canvas::Laid& laid, int scope, bool onlyMoved, const Transform* own);
// Around the entries marked as moved (entry `known` taken to hold): -1 when they hold, else an entry
// whose children do not, or -2 for any other break.
int UiBrokenAroundMoved(const Canvas::Laid& laid, int known);

// Subtrees a pass leaves to follow their heads at once (Canvas::Laid::follow); past that many it
// works them out itself.
constexpr size_t kUiFollowRoom = 8;

struct PassGuard {
    bool& flag;
    bool previous;
    explicit PassGuard(bool& f) : flag(f), previous(f) { flag = true; }
    ~PassGuard() { flag = previous; }
};

// A component's transform, read in place: every mark of a moved rect asks for two.
inline Transform* UiTransformOf(const platform::engine::Component& c)
{
    GameObject* go = c.gameObject();
    return go ? go->transform() : nullptr;
}

void UseBlock(Canvas::Laid& laid, Canvas* canvas, int rootEntry)
{
    if (laid.usedBlocks == laid.blocks.size()) laid.blocks.emplace_back();
    Canvas::Block& b = laid.blocks[laid.usedBlocks++];
    b.canvas = canvas;
    b.rootEntry = rootEntry;
    b.entries.clear();
    b.boxes.clear();
    // A block never holds more entries than its canvas: a pass whose canvas keeps its size needs no
    // more room in any block, however its entries fall between the blocks this time.
    if (b.entries.capacity() < laid.entries.capacity()) b.entries.reserve(laid.entries.capacity());
}

// The chain of sibling indices from the scene root down to `t`, after the scene's load position.
void HierarchyKey(const Transform& t, std::vector<int>& key)
{
    key.clear();
    for (const Transform* at = &t; at; at = at->parent()) key.push_back(at->GetSiblingIndex());
    int sceneIndex = 0;
    if (auto* world = platform::engine::World::TryCurrent()) {
        const uint32_t id = t.gameObject()->scene().id();
        const auto& scenes = world->LoadedScenes();
        for (size_t i = 0; i < scenes.size(); ++i)
            if (scenes[i]->id == id) sceneIndex = static_cast<int>(i);
    }
    key.push_back(sceneIndex);
    std::reverse(key.begin(), key.end());
}

} // namespace

UiRuntime::UiRuntime(Application& app) : app_(app), input_(app.GetInput())
{
    current_ = this;
    // A frame's changes touch a few children; more than this many and the pass remakes every entry.
    touched_.reserve(32);
    childScratch_.reserve(64);
    canvases_.reserve(Canvas::Live());
    SetFrameHooksEnabled(true);
    sceneLoadedId_ = app.Scenes().sceneLoaded.Add([this](platform::engine::Scene scene) { MakeRoomFor(scene); });
}

void UiRuntime::MakeRoomFor(platform::engine::Scene scene)
{
    // A hidden menu's canvas is first laid out at its first show, in play: its lists get their room with
    // its scene instead.
    for (GameObject* object : scene.GetRootGameObjects())
        for (Canvas* canvas : object->GetComponentsInChildren<Canvas>(true))
            if (canvas->isRootCanvas()) canvas->laidAsIs().MakeRoomFor(*canvas->gameObject());
}

void UiRuntime::SetFrameHooksEnabled(bool enabled)
{
    if (enabled == frameHooksEnabled()) return;
    if (enabled) {
        inputHook_ = app_.AddHook(platform::engine::FramePhase::Input, [this] { InputPhase(); });
        guiHook_ = app_.AddHook(platform::engine::FramePhase::Gui, [this] { LayoutPending(); });
    } else {
        app_.RemoveHook(inputHook_);
        app_.RemoveHook(guiHook_);
        inputHook_ = guiHook_ = 0;
    }
}

UiRuntime::~UiRuntime()
{
    app_.Scenes().sceneLoaded.Remove(sceneLoadedId_);
    if (current_ == this) current_ = nullptr;
}

UiRuntime* UiRuntime::MakeCurrent()
{
    Application* app = Application::TryCurrent();
    if (!app || app->HasQuit()) return nullptr;
    auto runtime = std::make_shared<UiRuntime>(*app);
    app->SetService<UiRuntime>(runtime);
    return runtime.get();
}

void UiRuntime::MarkDirtyAt(const Transform* t)
{
    RectTransform::GeometryChanged();
    if (current_ && t) current_->MarkDirty(t);
}

void UiRuntime::MarkMovedAt(const Transform* t)
{
    RectTransform::GeometryChanged();
    if (current_ && t) current_->MarkMoved(t);
}

void UiRuntime::MarkRectMovedAt(RectTransform& rect)
{
    if (current_ && UiTransformOf(rect)) current_->MarkRectMoved(rect);
}

void UiRuntime::AnchoredMovedAt(RectTransform& rect)
{
    if (current_ && UiTransformOf(rect)) current_->MarkRectMoved(rect, true);
}

Canvas* UiRuntime::CanvasOn(const GameObject& object)
{
    for (const auto& c : object.Components())
        if (c.get() != object.transform() && (KindOf(*c) & kKindCanvas)) return static_cast<Canvas*>(c.get());
    return nullptr;
}

Canvas* UiRuntime::TopCanvas(const Transform* t)
{
    Canvas* top = nullptr;
    for (const Transform* at = t; at; at = at->parent())
        if (Canvas* canvas = CanvasOn(*at->gameObject())) top = canvas;
    return top;
}

void UiRuntime::MarkDirty(const Transform* t)
{
    const DirtyMemo& m = dirtyMemo_;
    if (t == m.t && t && scopeRoot_ == m.top && scopeEntry_ == m.scope && reports_ == m.reports &&
        GameObject::ActivationCount() == m.activations && platform::engine::Object::DeletionEpoch() == m.epoch &&
        canvases_.size() == m.canvases && m.top->laidAsIs().passes == m.passes && m.top->laidAsIs().structureDirty &&
        m.top->laidAsIs().dirty && anyDirty_)
        return;
    Canvas* top = TopCanvas(t);
    if (!top) return;
    Canvas::Laid& laid = top->laidAsIs();
    // Already to be remade: nothing to narrow.
    if (laid.structureDirty && scopeRoot_ != top) {
        laid.dirty = true;
        anyDirty_ = true;
        return;
    }
    if (!NarrowChange(*top, *t)) {
        MarkCanvasDirty(*top);
        return;
    }
    laid.dirty = true;
    laid.structureDirty = true;
    anyDirty_ = true;
    dirtyMemo_ = {t,
                  top,
                  laid.passes,
                  reports_,
                  GameObject::ActivationCount(),
                  platform::engine::Object::DeletionEpoch(),
                  canvases_.size(),
                  scopeEntry_};
}

namespace {

// The entry of a child of entry `at` whose transform is `t`, or -1.
int UiChildEntry(const std::vector<Canvas::Entry>& entries, int at, const Transform& t)
{
    const int end = entries[static_cast<size_t>(at)].end;
    for (int k = at + 1; k < end; k = entries[static_cast<size_t>(k)].end)
        if (entries[static_cast<size_t>(k)].transform == &t) return k;
    return -1;
}

} // namespace

bool UiRuntime::TouchUnderScope(const Canvas::Laid& laid, int at)
{
    if (at <= scopeEntry_) return false;
    while (laid.entries[static_cast<size_t>(at)].parent != scopeEntry_) {
        at = laid.entries[static_cast<size_t>(at)].parent;
        if (at <= scopeEntry_) return false;
    }
    if (std::find(touched_.begin(), touched_.end(), at) != touched_.end()) return true;
    if (touched_.size() == touched_.capacity()) return false;
    touched_.push_back(at);
    return true;
}

bool UiRuntime::NarrowChange(Canvas& root, const Transform& t)
{
    // The change is placed under the nearest entry above t (its parent's, unless the parent has just
    // been switched on with it): whatever t is now (active or not, with whatever components), a new
    // visit of the child holding it finds it. The entries read are the last pass's, by index only;
    // none of their objects is touched, as one may be going.
    Canvas::Laid& laid = root.laidAsIs();
    // The change is placed by indices in hierarchy order, which the pass visits again.
    if (laid.ringScope >= 0) laid.Unring(&root);
    if (laid.entries.empty() || laid.usedBlocks != 1) return false;
    const Transform* child = &t;
    int at = -1;
    for (const Transform* parent = t.parent(); parent && at < 0; child = parent, parent = parent->parent()) {
        const RectTransform* parentRect = FindOn<RectTransform>(*parent->gameObject());
        const int entry = parentRect ? parentRect->LaidEntry(&root, laid.remakes) : -1;
        if (entry >= 0 && static_cast<size_t>(entry) < laid.entries.size() &&
            laid.entries[static_cast<size_t>(entry)].transform == parent)
            at = entry;
        else if (parent == root.transform())
            break;
        if (at >= 0) break;
    }
    if (at < 0) return false;
    const int self = UiChildEntry(laid.entries, at, *child);
    if (scopeRoot_ != &root || !laid.structureDirty) {
        // One placed change at a time, in one canvas.
        if (scopeRoot_ && scopeRoot_ != &root) return false;
        scopeRoot_ = &root;
        scopeEntry_ = at;
        touched_.clear();
        return self < 0 || TouchUnderScope(laid, self);
    }
    // Both changes lie under the nearest entry above both (parents come first, so the larger index
    // climbs).
    int a = scopeEntry_;
    int b = at;
    while (a != b) {
        if (a > b) a = laid.entries[static_cast<size_t>(a)].parent;
        else b = laid.entries[static_cast<size_t>(b)].parent;
        if (a < 0 || b < 0) return false;
    }
    if (a != scopeEntry_) {
        // The scope rises: what changed below the old one is now below one of the new one's children.
        const int old = scopeEntry_;
        childScratch_.assign(touched_.begin(), touched_.end());
        touched_.clear();
        scopeEntry_ = a;
        for (int k : childScratch_)
            if (!TouchUnderScope(laid, k)) return false;
        if (!TouchUnderScope(laid, old)) return false;
    }
    if (at == scopeEntry_) return self < 0 || TouchUnderScope(laid, self);
    return TouchUnderScope(laid, at);
}

void UiRuntime::MarkMoved(const Transform* t)
{
    if (Canvas* top = TopCanvas(t)) {
        top->laidAsIs().dirty = true;
        top->laidAsIs().allMoved = true;
        anyDirty_ = true;
    }
}

namespace {

// Whether the rect's entry in `canvas` is marked as moved (out of line: most marks are a frame's first).
[[gnu::noinline]] bool UiMarkedAlready(Canvas& canvas, const RectTransform& rect)
{
    const Canvas::Laid& laid = canvas.laidAsIs();
    const int entry = rect.LaidEntry(&canvas, laid.remakes);
    return entry >= 0 && static_cast<size_t>(entry) < laid.entries.size() && laid.entries[static_cast<size_t>(entry)].moved &&
           laid.entries[static_cast<size_t>(entry)].rect == &rect;
}

} // namespace

void UiRuntime::MarkRectMoved(RectTransform& rect, bool anchoredOnly)
{
    // A move's every step lands here. While the rect still lies under the root canvas it was last laid
    // out under (a registered one), only the objects above that canvas are looked at for a canvas
    // further up, not the components of every ancestor of the rect.
    const Transform* t = UiTransformOf(rect);
    Canvas* top = nullptr;
    // A rect is laid out under one canvas at most, so the first that holds it is the one.
    const size_t count = canvases_.size();
    for (size_t n = 0, i = markedCanvas_; n < count; ++n, ++i) {
        if (i >= count) i = 0;
        Canvas* c = canvases_[i];
        if (rect.LaidEntry(c, c->laidAsIs().remakes) < 0) continue;
        // Marked again before the pass (a row placed, then put in its place among its fellows): its
        // entry waits in the moved list already. A change that took the rect under another root since
        // marked that root's entries to be visited anew, which visits the rect too.
        if (c->laidAsIs().dirty && UiMarkedAlready(*c, rect)) return;
        markedCanvas_ = i;
        const Transform* root = UiTransformOf(*c);
        const Transform* at = t;
        while (at && at != root) at = at->parent();
        if (at) {
            // A root without a parent is topped by the first canvas on its object, which stays the
            // first while no component is deleted (components are only added after the ones there).
            const uint64_t epoch = platform::engine::Object::DeletionEpoch();
            const bool parentless = !root->parent();
            if (parentless && topMemo_.canvas == c && topMemo_.epoch == epoch) top = topMemo_.top;
            else if (!parentless) top = TopCanvas(root->parent());
            if (!top) {
                // The first canvas on the root's object, which is mostly `c` itself: the components
                // after it need not be asked.
                const GameObject& object = *root->gameObject();
                for (const auto& comp : object.Components()) {
                    if (comp.get() == c) {
                        top = c;
                        break;
                    }
                    if (comp.get() != object.transform() && (KindOf(*comp) & kKindCanvas)) {
                        top = static_cast<Canvas*>(comp.get());
                        break;
                    }
                }
                if (parentless) topMemo_ = {c, epoch, top};
            }
        }
        break;
    }
    if (!top) top = TopCanvas(t);
    if (!top) return;
    Canvas::Laid& laid = top->laidAsIs();
    const int entry = rect.LaidEntry(top, laid.remakes);
    if (entry >= 0 && static_cast<size_t>(entry) < laid.entries.size() && laid.entries[static_cast<size_t>(entry)].rect == &rect) {
        if (anchoredOnly && PlaceMovedNow(*top, laid, entry)) return;
        laid.dirty = true;
        anyDirty_ = true;
        Canvas::Entry& e = laid.entries[static_cast<size_t>(entry)];
        // Once each, so the list never outgrows the entries (its room is kept at their count).
        if (!e.moved) {
            e.moved = true;
            laid.moved.push_back(entry);
        }
        return;
    }
    laid.dirty = true;
    anyDirty_ = true;
    // A rect without an entry is new to the pass. When the entries are remade, or the placed change
    // visits it anew, it is placed from scratch anyway.
    if (laid.structureDirty) {
        if (scopeRoot_ != top) return;
        const Transform* scope = laid.entries[static_cast<size_t>(scopeEntry_)].transform;
        for (const Transform* at = rect.transform()->parent(); at; at = at->parent())
            if (at == scope) return;
    }
    laid.allMoved = true;
}

void UiRuntime::MarkCanvasDirty(Canvas& root)
{
    if (scopeRoot_ == &root) scopeRoot_ = nullptr;
    root.laidAsIs().dirty = true;
    root.laidAsIs().structureDirty = true;
    anyDirty_ = true;
}

void UiRuntime::MarkAllDirty()
{
    scopeRoot_ = nullptr;
    for (Canvas* c : canvases_) {
        c->laidAsIs().dirty = true;
        c->laidAsIs().structureDirty = true;
    }
    anyDirty_ = true;
}

void UiRuntime::MakeRoomForCanvases(size_t canvases)
{
    // Doubling, so that a scene's canvases made one by one take a few steps.
    if (current_ && current_->canvases_.capacity() < canvases)
        current_->canvases_.reserve(std::max(canvases, 2 * current_->canvases_.capacity()));
}

void UiRuntime::RegisterCanvas(Canvas& canvas)
{
    if (canvas.laidAsIs().registered) return;
    canvas.laidAsIs().registered = true;
    canvases_.push_back(&canvas);
    ++generation_;
    scopeRoot_ = nullptr;
    // A canvas coming can make another one nested (and one going, root again): none keeps its entries.
    for (Canvas* c : canvases_) c->laidAsIs().structureDirty = true;
    MarkDirty(canvas.transform());
    MarkCanvasDirty(canvas);
}

void UiRuntime::UnregisterCanvas(Canvas& canvas)
{
    if (!canvas.laidAsIs().registered) return;
    canvas.laidAsIs().registered = false;
    canvases_.erase(std::remove(canvases_.begin(), canvases_.end(), &canvas), canvases_.end());
    ++generation_;
    scopeRoot_ = nullptr;
    for (Canvas* c : canvases_) c->laidAsIs().structureDirty = true;
    canvas.laidAsIs().entries.clear();
    canvas.laidAsIs().ringScope = canvas.laidAsIs().ringStart = -1;
    canvas.laidAsIs().follow.clear();
    canvas.laidAsIs().moved.clear();
    canvas.laidAsIs().fitted.clear();
    // The blocks keep their lists' storage: a world label switched off and on again (a pooled one
    // coming back) lays out again without allocating.
    canvas.laidAsIs().usedBlocks = 0;
    canvas.laidAsIs().structureDirty = true;
    MarkDirty(canvas.transform());
}

void UiRuntime::RegisterEventSystem(EventSystem& system)
{
    if (std::find(eventSystems_.begin(), eventSystems_.end(), &system) != eventSystems_.end()) return;
    eventSystems_.push_back(&system);
    moduleKnown_ = false;
    if (eventSystems_.size() > 1)
        Log::Warning(fmt::format("A second event system \"{}\" stays inert while \"{}\" is the current one.",
                                 system.Path(), eventSystems_.front()->Path()));
}

void UiRuntime::UnregisterEventSystem(EventSystem& system)
{
    eventSystems_.erase(std::remove(eventSystems_.begin(), eventSystems_.end(), &system), eventSystems_.end());
    moduleKnown_ = false;
}

void UiRuntime::InputPhase()
{
    LayoutPending();
    if (!moduleKnown_) {
        EventSystem* system = CurrentEventSystem();
        module_ = system ? system->currentInputModule() : nullptr;
        moduleKnown_ = true;
    }
    if (!module_) return;
    // Most frames nobody touches the screen: the module is not run for nothing.
    // The right and middle buttons do not count against the pointer being idle.
    bool otherButtons = false;
    for (int b = 1; b <= 2 && !otherButtons; ++b)
        otherButtons = input_.GetMouseButton(b) || input_.GetMouseButtonDown(b) || input_.GetMouseButtonUp(b);
    if (!otherButtons && module_->SkipIdle(input_)) return;
    module_->Process();
}

void UiRuntime::LayoutPendingNow()
{
    if (screenStamp_ != Screen::stamp()) {
        screenStamp_ = Screen::stamp();
        MarkAllDirty();
    }
    if (!anyDirty_) return;
    anyDirty_ = false;
    for (size_t i = 0; i < canvases_.size(); ++i) {
        Canvas* c = canvases_[i];
        if (c->laidAsIs().dirty && c->isRootCanvas()) LayoutNow(*c);
    }
}

float UiRuntime::ScalerFactor(const CanvasScaler& scaler, glm::vec2 screen)
{
    ScalerMemo& m = scalerMemo_;
    const int mode = static_cast<int>(scaler.uiScaleMode());
    if (m.mode == mode && m.reference == scaler.referenceResolution() && m.match == scaler.matchWidthOrHeight() &&
        m.constant == scaler.scaleFactor() && m.screen == screen)
        return m.factor;
    m = {mode, scaler.referenceResolution(), scaler.matchWidthOrHeight(), scaler.scaleFactor(), screen, scaler.FactorFor(screen)};
    return m.factor;
}

void UiRuntime::EnsureLaidOut(const Transform* t)
{
    if (screenStamp_ != Screen::stamp()) {
        LayoutPending();
        return;
    }
    if (!anyDirty_ || !t) return;
    Canvas* top = nullptr;
    for (const Transform* at = t; at; at = at->parent())
        if (Canvas* canvas = CanvasOn(*at->gameObject()); canvas && canvas->laidAsIs().registered) top = canvas;
    if (top && top->laidAsIs().dirty) LayoutNow(*top);
}

void UiRuntime::PlaceRoot(Canvas& root, Canvas::Laid& laid, Transform& t)
{
    const glm::vec2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    float factor = 1.0f;
    if (auto* scaler = FindOn<CanvasScaler>(*root.gameObject()); scaler && scaler->enabled()) factor = ScalerFactor(*scaler, screen);
    if (!(factor > 0.0f) || !std::isfinite(factor)) factor = 1.0f;
    laid.scaleFactor = factor;
    laid.size = screen / factor;

    RectTransform* rect = FindOn<RectTransform>(*root.gameObject());
    const glm::vec2 pivot = rect ? rect->pivot() : glm::vec2(0.5f);
    if (rect) {
        rect->Watch();
        rect->SetDrivenRootSize(&laid.size);
    } else if (!t.watcher()) {
        t.SetWatcher(this);
    }
    // A root canvas covers the screen: world space is screen pixels, bottom-left with y up.
    const glm::vec3 place(screen * pivot, t.position().z);
    if (t.position() != place) t.SetPosition(place);
    const glm::vec3 parentScale = t.parent() ? t.parent()->lossyScale() : glm::vec3(1.0f);
    const glm::vec3 scale(parentScale.x != 0.0f ? factor / parentScale.x : factor,
                          parentScale.y != 0.0f ? factor / parentScale.y : factor, t.localScale().z);
    if (t.localScale() != scale) t.SetLocalScale(scale);
    if (rect) rect->PassWrote(glm::vec2(t.localPosition()));
}

void UiRuntime::LayoutNow(Canvas& root)
{
    PassGuard guard(inPass_);
    Canvas::Laid& laid = root.laidAsIs();
    // Taken before the pass, so a change made while it runs is looked for by the next one.
    const uint64_t activations = GameObject::ActivationCount();
    const uint64_t reports = reports_;
    laid.dirty = false;
    ++laid.passes;
    const bool scoped = laid.structureDirty && scopeRoot_ == &root;
    const int scope = scopeEntry_;
    if (scopeRoot_ == &root) scopeRoot_ = nullptr;
    if (!root.isActiveAndEnabled()) {
        ++generation_;
        laid.entries.clear();
        laid.ringScope = laid.ringStart = -1;
        laid.follow.clear();
        laid.moved.clear();
        laid.fitted.clear();
        // The blocks keep their lists' storage: a menu hidden for a moment lays out again without allocating.
        laid.usedBlocks = 0;
        laid.structureDirty = true;
        return;
    }

    Transform& t = *UiTransformOf(root);
    // After moves alone under the root, on the screen it was placed for, nothing the root's place
    // comes from can have changed: a scaler, the root's rect or pose, or a new parent marks the canvas
    // to be remade (a parent's scale is not watched, so a root with a parent is placed every pass).
    const bool rootKept = !laid.structureDirty && !laid.allMoved && !laid.arranged && !laid.entries.empty() &&
                          laid.entries.front().transform == &t && !laid.entries.front().moved && !t.parent() &&
                          laid.placedScreen == Screen::stamp();
    if (!rootKept) {
        laid.placedScreen = Screen::stamp();
        PlaceRoot(root, laid, t);
    }

    const bool onlyMoved = !laid.allMoved && !laid.arranged;
    // Nothing switched, made, gone or placed anew since the entries were last found to hold.
    const bool held = laid.heldActivations == activations && laid.heldReports == reports;
    bool remake = (laid.structureDirty && !scoped) || laid.entries.empty() || laid.entries.front().transform != &t;
    bool revisited = false;
    if (laid.ringScope >= 0 && !remake && (scoped || !onlyMoved)) {
        // Only a pass after moves alone works over a ring. A placed change was placed in hierarchy
        // order (the ring was undone when it was marked), so one found under a ring is remade.
        if (scoped) remake = true;
        else laid.Unring(&root);
    }
    if (!remake && scoped) {
        // Everything else is checked as a remake would find it, so a change nobody reported is not
        // kept by the shortcut. The entries kept are carried as they are, so they carry current
        // translations.
        if (!laid.follow.empty()) laid.Follow();
        revisited = RevisitScope(root, laid, scope, touched_) && EntriesHold(laid);
        remake = !revisited;
    } else if (!remake && !held) {
        // The one change reported since the entries last held was a list's move of one of its rows.
        const Transform* own = ownMoved_ && ownMovedBefore_ == laid.heldReports && ownMovedBefore_ + 1 == reports &&
                                       laid.heldActivations == activations
                                   ? ownMoved_
                                   : nullptr;
        // Such a move among the children held as a ring is tried as a turn of it at once, with no search
        // for the entry it broke; a try that fails leaves everything as it was.
        const int ring = laid.ringScope;
        const bool ownTurned = own && onlyMoved && ring >= 0 && static_cast<size_t>(ring) < laid.entries.size() &&
                               laid.entries[static_cast<size_t>(ring)].transform == own->parent() &&
                               UiRotateOneChild(root, laid, ring, true, own);
        int around = -1;
        if (ownTurned || !(onlyMoved ? (around = UiBrokenAroundMoved(laid, -1)) == -1 : EntriesHold(laid))) {
            // Children reordered (a list moving a row from one end to the other) or a plain object
            // activated: the first entry whose children differ is visited again, keeping its children's
            // entries, and a remake follows if that was not the only one. A turn of the ring is taken
            // for the entry found around the moved ones, checked around them again as before.
            int broken = ownTurned ? ring : around >= 0 ? around : FirstBrokenEntry(laid);
            // One ring at a time: a break elsewhere is looked at with the entries in hierarchy order.
            if (!ownTurned && laid.ringScope >= 0 && broken != laid.ringScope) {
                laid.Unring(&root);
                broken = FirstBrokenEntry(laid);
            }
            // Mostly one child went from one end of its fellows to the other: the ring of its fellows
            // turns by one, and the pass goes on as after moves alone.
            const bool rotated = broken >= 0 && (ownTurned || UiRotateOneChild(root, laid, broken, onlyMoved, own)) &&
                                 (!onlyMoved || MovedEntriesHold(laid, broken));
            if (!rotated) {
                if (laid.ringScope >= 0) laid.Unring(&root);
                broken = FirstBrokenEntry(laid);
                if (broken >= 0 && !laid.follow.empty()) laid.Follow();
                revisited = broken >= 0 && RevisitScope(root, laid, broken, untouched_) && EntriesHold(laid);
                remake = !revisited;
            }
        }
    }
    laid.structureDirty = false;
    if (remake) {
        ++generation_;
        ++laid.remakes;
        laid.structureDirty = false;
        laid.arranged = false;
        laid.entries.clear();
        laid.ringScope = laid.ringStart = -1;
        laid.follow.clear();
        laid.fitted.clear();
        // Blocks are kept with their lists' storage, so an unchanged structure lays out without allocating.
        laid.usedBlocks = 0;
        if (fitters_ > 0) ApplyFitters(t);
        // A canvas laid out for the first time with no room made ahead (one added in play) makes it at
        // once rather than growing its lists entry by entry.
        if (laid.entries.capacity() == 0) laid.MakeRoomFor(*root.gameObject());
        UseBlock(laid, &root, 0);
        Visit(root, t, -1, 0, 0);
        laid.boxesStale = true;
    } else if (laid.allMoved || laid.arranged) {
        // The same steps as a full pass, in the same order, over the entries as they are (parents
        // first, so what waited in `follow` is worked out with the rest).
        laid.follow.clear();
        if (fitters_ > 0)
            for (int i : laid.fitted) {
                const Canvas::Entry& e = laid.entries[static_cast<size_t>(i)];
                if (e.fitter->enabled()) e.fitter->Fit(*e.rect);
            }
        for (Canvas::Entry& e : laid.entries) {
            Place(laid, e, *e.transform);
            if (e.layoutGroup && e.rect) e.layoutGroup->LayOutChildren(*e.rect, e.local);
        }
        laid.boxesStale = true;
    } else {
        PlaceMoved(laid, revisited, rootKept);
    }

    laid.allMoved = false;
    if (remake) {
        // Entries made anew are not marked.
    } else if (revisited) {
        // Entries were moved to new places, so the list's indices no longer hold.
        for (Canvas::Entry& e : laid.entries) e.moved = false;
    } else {
        for (int i : laid.moved)
            if (static_cast<size_t>(i) < laid.entries.size()) laid.entries[static_cast<size_t>(i)].moved = false;
    }
    laid.moved.clear();
    laid.heldActivations = activations;
    laid.heldReports = reports;
    if (laid.moved.capacity() < laid.entries.size()) laid.moved.reserve(laid.entries.capacity());
    // Room made once, so a steady pass never allocates.
    if (laid.follow.capacity() < kUiFollowRoom) laid.follow.reserve(kUiFollowRoom);
}

namespace {

bool Boxable(const Canvas::Entry& e)
{
    return e.graphic && e.invertible && e.local.width > 0.0f && e.local.height > 0.0f;
}

// Writes the box's bounds only (its entry and order stay), so a box updated in place is not read back
// through a wider store.
void SetBounds(const Canvas::Entry& e, Canvas::HitBox& box)
{
    if (e.b == 0.0f && e.c == 0.0f) {
        // Unturned (the usual case): the edges' images. The box only sorts out far misses before the
        // exact test in the element's own space, so it need not be ScreenBounds to the bit.
        const float x0 = e.a * e.local.x + e.tx, x1 = e.a * (e.local.x + e.local.width) + e.tx;
        const float y0 = e.d * e.local.y + e.ty, y1 = e.d * (e.local.y + e.local.height) + e.ty;
        box.x0 = std::min(x0, x1);
        box.y0 = std::min(y0, y1);
        box.x1 = std::max(x0, x1);
        box.y1 = std::max(y0, y1);
        return;
    }
    const Rect b = e.ScreenBounds();
    box.x0 = b.xMin();
    box.y0 = b.yMin();
    box.x1 = b.xMax();
    box.y1 = b.yMax();
}

} // namespace

void Canvas::Laid::MakeRoomFor(const GameObject& top)
{
    size_t objects = 0;
    size_t canvases = 0;
    top.VisitTree(true, [&](const GameObject& g) {
        ++objects;
        if (g.GetComponent<Canvas>()) ++canvases;
        return true;
    });
    if (entries.capacity() >= objects) return;
    entries.reserve(objects);
    moved.reserve(objects);
    if (follow.capacity() < kUiFollowRoom) follow.reserve(kUiFollowRoom);
    // A block per canvas at most, none holding more entries than the canvas.
    if (blocks.size() < canvases) blocks.resize(canvases);
    for (Canvas::Block& b : blocks) b.entries.reserve(objects);
}

void Canvas::Laid::MakeBoxes()
{
    boxesStale = false;
    for (Canvas::Entry& e : entries) {
        e.boxed = Boxable(e);
        e.box = -1;
    }
    for (size_t b = 0; b < usedBlocks; ++b) {
        Canvas::Block& block = blocks[b];
        block.boxes.clear();
        for (size_t k = block.entries.size(); k-- > 0;) {
            Canvas::Entry& e = entries[static_cast<size_t>(block.entries[k])];
            if (!e.boxed) continue;
            e.box = static_cast<int>(block.boxes.size());
            Canvas::HitBox& box = block.boxes.emplace_back();
            box.entry = block.entries[k];
            box.order = static_cast<int>(k);
            SetBounds(e, box);
        }
    }
}

namespace {

// An entry that did not move under a parent that only moved only moves with it: its translation from
// the parent's, as a full pass works it out (so to the same bits).
inline void UiFollowParent(Canvas::Entry& e, const Canvas::Entry& p)
{
    e.tx = p.a * e.lx + p.c * e.ly + p.tx;
    e.ty = p.b * e.lx + p.d * e.ly + p.ty;
    if (e.invertible) {
        e.itx = -(e.ia * e.tx + e.ic * e.ty);
        e.ity = -(e.ib * e.tx + e.id * e.ty);
    }
}

// Works an entry's geometry out again when it moved or its parent's changed, by the formula a full
// pass uses (so to the same bits), and tells what changed: 0 nothing, 1 its translation only, 2 more.
// `up` is the parent's change in this pass.
// `parentKept`: the parent's rect and linear map are as they were when `e` was last placed (true
// whenever `up` is below 2, and for a run's head, whose parent no run of this pass changed).
template <class PlaceFn>
uint8_t UiPlaceMovedEntry(Canvas::Laid& laid, Canvas::Entry& e, uint8_t up, bool parentKept, PlaceFn&& place)
{
    uint8_t change = 0;
    if (e.moved || up == 2) {
        change = place(e, parentKept);
    } else if (up == 1) {
        UiFollowParent(e, laid.entries[static_cast<size_t>(e.parent)]);
        change = 1;
    }
    e.change = change;
    return change;
}

} // namespace

void Canvas::Laid::Follow()
{
    // Parents first within each subtree, so every entry follows a parent already brought up to date;
    // a subtree inside one already followed is done with it.
    std::sort(follow.begin(), follow.end());
    int covered = 0;
    for (int head : follow) {
        if (head < covered || static_cast<size_t>(head) >= entries.size()) continue;
        const int end = entries[static_cast<size_t>(head)].end;
        for (int i = head + 1; i < end; ++i) {
            Canvas::Entry& e = entries[static_cast<size_t>(i)];
            UiFollowParent(e, entries[static_cast<size_t>(e.parent)]);
        }
        covered = end;
    }
    follow.clear();
}

namespace {

// Works out a moved entry, `from`, and the subtree under it while it changed; returns the entry after
// the subtree.
template <class PlaceFn>
int UiRunMoved(Canvas::Laid& laid, int from, bool keepBoxes, bool& changed, bool& reboxed, PlaceFn&& place)
{
    std::vector<Canvas::Entry>& entries = laid.entries;
    const auto boxOf = [&laid](const Canvas::Entry& e) -> Canvas::HitBox& {
        return laid.blocks[static_cast<size_t>(e.block)].boxes[static_cast<size_t>(e.box)];
    };
    Canvas::Entry& head = entries[static_cast<size_t>(from)];
    const uint8_t headChange = UiPlaceMovedEntry(laid, head, 2, true, place);
    if (!headChange) return from + 1;
    changed = true;
    if (keepBoxes) {
        if (headChange == 2 && Boxable(head) != head.boxed) reboxed = true;
        else if (head.box >= 0) SetBounds(head, boxOf(head));
    }
    const int end = head.end;
    if (headChange == 1 && !keepBoxes && end > from + 1) {
        // Only its translation changed and nobody reads the boxes: what hangs from it waits in
        // `follow` until read. The moved entries under it are still worked out (their linear
        // parts and rects may have changed), each from its parent as it stands.
        bool held = false;
        for (int h : laid.follow)
            if (h <= from && from < entries[static_cast<size_t>(h)].end) held = true;
        if (!held && laid.follow.size() < laid.follow.capacity()) {
            laid.follow.push_back(from);
            held = true;
        }
        if (held) return from + 1;
    }
    for (int i = from + 1; i < end; ++i) {
        Canvas::Entry& e = entries[static_cast<size_t>(i)];
        const uint8_t up = entries[static_cast<size_t>(e.parent)].change;
        // Most of a scrolled list: entries carried along by a parent that only moved, worked out
        // here in one tight run rather than one call each.
        if (up == 1 && !e.moved) [[likely]] {
            UiFollowParent(e, entries[static_cast<size_t>(e.parent)]);
            e.change = 1;
            if (keepBoxes && e.box >= 0) SetBounds(e, boxOf(e));
            continue;
        }
        const uint8_t change = UiPlaceMovedEntry(laid, e, up, up < 2, place);
        if (keepBoxes && change) {
            if (change == 2 && Boxable(e) != e.boxed) reboxed = true;
            else if (e.box >= 0) SetBounds(e, boxOf(e));
        }
    }
    return end;
}

} // namespace

void UiRuntime::PlaceMoved(Canvas::Laid& laid, bool rebox, bool rootKept)
{
    // Every entry's geometry comes from its parent's and its own rect and pose, so one that did not
    // move under a parent that kept its geometry keeps its own; under a parent that only moved, it
    // only moves.
    const auto place = [&laid](Canvas::Entry& e, bool parentKept) { return Place(laid, e, *e.transform, parentKept); };
    std::vector<Canvas::Entry>& entries = laid.entries;
    if (rebox) {
        // The entries were laid out anew in places, and the moved list's indices went with them.
        for (Canvas::Entry& e : entries) {
            const uint8_t up = e.parent < 0 ? 2 : entries[static_cast<size_t>(e.parent)].change;
            if (up == 1 && !e.moved) {
                UiFollowParent(e, entries[static_cast<size_t>(e.parent)]);
                e.change = 1;
                continue;
            }
            UiPlaceMovedEntry(laid, e, up, up < 2, place);
        }
        laid.boxesStale = true;
        return;
    }
    // Only the root (worked out every pass) and the moved entries are visited, each with the subtree
    // under it while it changed; an entry under a parent left alone keeps its geometry. A moved entry
    // is worked out whatever its parent did, so a run reads only the changes of the parents it has
    // visited itself.
    // Hit boxes read since they were made (something points at the canvas) follow their entries;
    // otherwise they are left to be made when next read.
    const bool keepBoxes = !laid.boxesStale;
    bool changed = false;
    bool reboxed = false;
    const auto run = [&](int from) { return UiRunMoved(laid, from, keepBoxes, changed, reboxed, place); };
    // Mostly the content alone, or it and the row just placed, already in order.
    if (!std::is_sorted(laid.moved.begin(), laid.moved.end())) std::sort(laid.moved.begin(), laid.moved.end());
    // A root kept where it was would be worked out to what it holds.
    int covered = entries.empty() ? 0 : rootKept ? 1 : run(0);
    for (int i : laid.moved)
        if (i >= covered && static_cast<size_t>(i) < entries.size()) covered = run(i);
    if (changed && (!keepBoxes || reboxed)) laid.boxesStale = true;
}

bool UiRuntime::PlaceMovedNow(Canvas& top, Canvas::Laid& laid, int entry)
{
    // Nothing else waits for this canvas's pass, its root stays where the last pass put it, and nothing
    // was switched or reported since the entries last held: the pass would place this entry alone, from
    // what is there now, so it is placed now and the frame's pass has nothing to do for it (a scroll's
    // every frame). A change made after this marks what it changes, and the pass works that out from
    // what this left, as it would have.
    if (inPass_ || laid.dirty || laid.structureDirty || laid.allMoved || laid.arranged || !laid.moved.empty() || entry <= 0 ||
        laid.heldActivations != GameObject::ActivationCount() || laid.heldReports != reports_)
        return false;
    const Canvas::Entry& root = laid.entries.front();
    if (root.moved || root.transform->parent() || root.transform != UiTransformOf(top) ||
        laid.placedScreen != Screen::stamp() || screenStamp_ != Screen::stamp() || !top.isActiveAndEnabled())
        return false;
    PassGuard guard(inPass_);
    const bool keepBoxes = !laid.boxesStale;
    bool changed = false;
    bool reboxed = false;
    UiRunMoved(laid, entry, keepBoxes, changed, reboxed,
               [&laid](Canvas::Entry& e, bool parentKept) { return Place(laid, e, *e.transform, parentKept); });
    if (changed && (!keepBoxes || reboxed)) laid.boxesStale = true;
    return true;
}

namespace {

// Moves an entry of a run that moves by `delta`: its end, and the links that lead into moved entries
// (those at `first` or after).
void ShiftEntryLinks(Canvas::Entry& e, int first, int delta)
{
    if (e.parent >= first) e.parent += delta;
    if (e.groupUp >= first) e.groupUp += delta;
    if (e.maskUp >= first) e.maskUp += delta;
    e.end += delta;
}

} // namespace

bool UiRuntime::RevisitScope(Canvas& root, Canvas::Laid& laid, int scope, const std::vector<int>& touched)
{
    std::vector<Canvas::Entry>& entries = laid.entries;
    if (laid.usedBlocks != 1 || scope < 0 || static_cast<size_t>(scope) >= entries.size()) return false;
    // The scope's object is still there: a change that took it away was placed above it.
    Transform& scopeTransform = *entries[static_cast<size_t>(scope)].transform;
    if (!scopeTransform.gameObject()->activeInHierarchy()) return false;
    const int block = entries[static_cast<size_t>(scope)].block;
    const int depth = entries[static_cast<size_t>(scope)].depth;
    const int oldEnd = entries[static_cast<size_t>(scope)].end;
    const int base = scope + 1;
    // Everything after the scope entry, in the old indices less `base`; the storage stays for the next.
    entryScratch_.assign(entries.begin() + base, entries.end());
    childScratch_.clear();
    for (int k = base; k < oldEnd; k = entries[static_cast<size_t>(k)].end) childScratch_.push_back(k);
    entries.resize(static_cast<size_t>(base));
    const auto old = [&](int i) -> Canvas::Entry& { return entryScratch_[static_cast<size_t>(i - base)]; };
    // Moves old entries [from, to) to the end in one copy, then shifts their links into the moved run
    // with them (nothing to shift for a run that lands where it was). A rect's entry is checked
    // against the rect whenever it is read, so only the moved ones are told.
    const auto carry = [&](int from, int to) {
        const int at = static_cast<int>(entries.size());
        const int delta = at - from;
        entries.insert(entries.end(), entryScratch_.begin() + (from - base), entryScratch_.begin() + (to - base));
        if (delta == 0) return;
        for (int i = at, last = at + (to - from); i < last; ++i) {
            Canvas::Entry& e = entries[static_cast<size_t>(i)];
            ShiftEntryLinks(e, from, delta);
            if (e.rect) e.rect->SetLaidEntry(&root, laid.remakes, i);
        }
    };
    size_t cursor = 0;
    // The old entries [runFrom, runTo) to carry next.
    int runFrom = -1;
    int runTo = -1;
    for (Transform* child : scopeTransform.children()) {
        if (!child->gameObject()->activeInHierarchy()) continue;
        // The old children mostly keep their order, so the search starts after the last one found.
        int found = -1;
        const size_t count = childScratch_.size();
        for (size_t n = 0, j = cursor; n < count; ++n, ++j) {
            if (j >= count) j = 0;
            if (old(childScratch_[j]).transform == child) {
                found = childScratch_[j];
                cursor = j + 1;
                break;
            }
        }
        if (found >= 0 && std::find(touched.begin(), touched.end(), found) == touched.end()) {
            // Kept children that lay side by side go back side by side, in one copy.
            if (runFrom >= 0 && runTo == found) {
                runTo = old(found).end;
            } else {
                if (runFrom >= 0) carry(runFrom, runTo);
                runFrom = found;
                runTo = old(found).end;
            }
        } else {
            if (runFrom >= 0) carry(runFrom, runTo);
            runFrom = -1;
            Visit(root, *child, scope, block, depth + 1);
            if (laid.usedBlocks != 1) return false;
        }
    }
    if (runFrom >= 0) carry(runFrom, runTo);
    const int newEnd = static_cast<int>(entries.size());
    const int delta = newEnd - oldEnd;
    entries[static_cast<size_t>(scope)].end = newEnd;
    for (int i = 0; i < scope; ++i)
        if (entries[static_cast<size_t>(i)].end > scope) entries[static_cast<size_t>(i)].end += delta;
    carry(oldEnd, base + static_cast<int>(entryScratch_.size()));

    // As a remake leaves them: the one block lists every entry, and the fitted come children first.
    laid.fitted.clear();
    std::vector<int>& drawn = laid.blocks[0].entries;
    const int count = static_cast<int>(entries.size());
    drawn.resize(static_cast<size_t>(count));
    bool arranged = false;
    for (int i = 0; i < count; ++i) {
        const Canvas::Entry& e = entries[static_cast<size_t>(i)];
        arranged = arranged || e.layoutGroup || e.fitter;
        drawn[static_cast<size_t>(i)] = i;
    }
    laid.arranged = arranged;
    for (int i = count; i-- > 0;)
        if (entries[static_cast<size_t>(i)].fitter && entries[static_cast<size_t>(i)].rect) laid.fitted.push_back(i);
    return true;
}

uint8_t UiRuntime::KindOf(const platform::engine::Component& c)
{
    const platform::engine::ComponentType* type = &c.type();
    // Open addressing: types sharing a direct-mapped slot evicted each other on every visit, and each
    // miss went to the map.
    constexpr size_t kSlots = sizeof(kindCache_) / sizeof(kindCache_[0]);
    const auto key = reinterpret_cast<uintptr_t>(type);
    KindSlot* free = nullptr;
    for (size_t probe = 0, at = ((key >> 4) ^ (key >> 10)) & (kSlots - 1); probe < kSlots; ++probe, at = (at + 1) & (kSlots - 1)) {
        KindSlot& slot = kindCache_[at];
        if (slot.type == type) [[likely]]
            return slot.kind;
        if (!slot.type) {
            free = &slot;
            break;
        }
    }
    if (auto it = kinds_.find(type); it != kinds_.end()) {
        if (free) *free = {type, it->second};
        return it->second;
    }
    uint8_t kind = 0;
    if (dynamic_cast<const RectTransform*>(&c)) kind |= kKindRect;
    if (dynamic_cast<const Graphic*>(&c)) kind |= kKindGraphic;
    if (dynamic_cast<const CanvasGroup*>(&c)) kind |= kKindGroup;
    if (dynamic_cast<const RectMask*>(&c)) kind |= kKindMask;
    if (dynamic_cast<const Canvas*>(&c)) kind |= kKindCanvas;
    if (dynamic_cast<const LayoutGroup*>(&c)) kind |= kKindLayoutGroup;
    if (dynamic_cast<const ContentSizeFitter*>(&c)) kind |= kKindFitter;
    if (dynamic_cast<const CanvasScaler*>(&c)) kind |= kKindScaler;
    // Slots are never cleared, so a type kept in one needs no entry in the map.
    if (free)
        *free = {type, kind};
    else
        kinds_.emplace(type, kind);
    return kind;
}

void UiRuntime::ApplyFitters(Transform& t)
{
    GameObject* go = t.gameObject();
    if (!go->activeInHierarchy()) return;
    for (Transform* child : t.children()) ApplyFitters(*child);
    ContentSizeFitter* fitter = nullptr;
    RectTransform* rect = nullptr;
    for (const auto& c : go->Components()) {
        const uint8_t kind = c.get() == &t ? 0 : KindOf(*c);
        if ((kind & kKindFitter) && !fitter) fitter = static_cast<ContentSizeFitter*>(c.get());
        if ((kind & kKindRect) && !rect) rect = static_cast<RectTransform*>(c.get());
    }
    if (fitter && rect && fitter->enabled()) fitter->Fit(*rect);
}

namespace {

// Whether the active children of entry i are the entries under it, in order: from the child entry
// at `start` to i's end, then (for a ring, `start` past i's first child) from the first up to
// `start`.
bool ChildrenHold(const std::vector<Canvas::Entry>& entries, int i, int start)
{
    const Canvas::Entry* at = entries.data();
    const Canvas::Entry& e = at[i];
    const int begin = i + 1;
    // Walked for the scrolled content every pass: one tight loop per run of entries.
    const std::vector<Transform*>& children = e.transform->children();
    Transform* const* child = children.data();
    Transform* const* const stop = child + children.size();
    // Matches the active children, in order, with the entries from `next` up to `limit`; the first
    // active child past them is left for the next run.
    const auto run = [&](int next, int limit) {
        for (; child != stop; ++child) {
            if (!(*child)->gameObject()->activeInHierarchy()) continue;
            if (next >= limit) return next == limit;
            if (at[next].transform != *child) return false;
            next = at[next].end;
        }
        return next == limit;
    };
    if (!run(start, e.end)) return false;
    if (start != begin && !run(begin, start)) return false;
    for (; child != stop; ++child)
        if ((*child)->gameObject()->activeInHierarchy()) return false;
    return true;
}

// Where the children of entry i begin in hierarchy order.
int UiChildStart(const Canvas::Laid& laid, int i) { return i == laid.ringScope ? laid.ringStart : i + 1; }

bool UiChildrenHold(const Canvas::Laid& laid, int i) { return ChildrenHold(laid.entries, i, UiChildStart(laid, i)); }

// The last active child of `t`, or null.
const Transform* UiLastActiveChild(const Transform& t)
{
    const std::vector<Transform*>& children = t.children();
    for (size_t i = children.size(); i-- > 0;)
        if (children[i]->gameObject()->activeInHierarchy()) return children[i];
    return nullptr;
}

// When the active children of entry `scope` are the children its entries hold with one of them taken
// from one end to the other, holds them as a ring that starts one child on (or back) and returns
// true; otherwise leaves everything as it was. No entry moves, so no index into them changes; hit
// boxes are made again when next read, as the draw order changed. Outside a pass after moves alone
// the entries are put in hierarchy order at once.
bool UiRotateOneChild(Canvas& root, Canvas::Laid& laid, int scope, bool onlyMoved, const Transform* own)
{
    std::vector<Canvas::Entry>& entries = laid.entries;
    if (laid.usedBlocks != 1 || scope < 0 || static_cast<size_t>(scope) >= entries.size()) return false;
    if (laid.ringScope >= 0 && laid.ringScope != scope) return false;
    const Canvas::Entry& s = entries[static_cast<size_t>(scope)];
    const int begin = scope + 1;
    const int end = s.end;
    if (begin >= end) return false;
    const int start = UiChildStart(laid, scope);
    // The first child in hierarchy order taken to the end: the ring starts at the child after it.
    int after = entries[static_cast<size_t>(start)].end;
    if (after == end) after = begin;
    // The last child brought to the front: the ring starts at it.
    // Found from its subtree's last entry up, a step a level, not across every child before it.
    const int lastEnd = start > begin ? start : end;
    int last = lastEnd - 1;
    while (entries[static_cast<size_t>(last)].parent != scope) last = entries[static_cast<size_t>(last)].parent;
    // Which of the two it can be, from the first active child alone.
    const Transform* first = nullptr;
    for (const Transform* child : s.transform->children())
        if (child->gameObject()->activeInHierarchy()) {
            first = child;
            break;
        }
    const int now = first == entries[static_cast<size_t>(after)].transform ? after
                    : first == entries[static_cast<size_t>(last)].transform ? last
                                                                            : start;
    if (now == start) return false;
    // When the only change since the entries held was `own` going from the ring's first child to the
    // last active one, or from its last to the first, the others kept their order among themselves:
    // the turned ring holds without matching every child again.
    const bool ownTurn = own && (now == after ? own == entries[static_cast<size_t>(start)].transform && UiLastActiveChild(*s.transform) == own
                                              : own == first);
    if (!ownTurn && !ChildrenHold(entries, scope, now)) return false;
    laid.ringScope = now == begin ? -1 : scope;
    laid.ringStart = now == begin ? -1 : now;
    laid.ringEpoch = platform::engine::Object::DeletionEpoch();
    laid.boxesStale = true;
    // After moves alone, the caller checks around the moved entries as a pass after moves does (the
    // engine's reports of the reorder marked them); otherwise as a revisit would be: the entries
    // before `scope` were found to hold, and nothing after it may be left broken.
    if (onlyMoved) return true;
    if (laid.ringScope >= 0) laid.Unring(&root);
    const int count = static_cast<int>(entries.size());
    for (int i = scope; i < count; ++i)
        if (!ChildrenHold(entries, i, i + 1)) return false;
    return true;
}

} // namespace

void Canvas::Laid::Unring(const Canvas* root)
{
    const int scope = ringScope;
    const int mid = ringStart;
    ringScope = ringStart = -1;
    if (scope < 0 || static_cast<size_t>(scope) >= entries.size()) return;
    const int begin = scope + 1;
    const int end = entries[static_cast<size_t>(scope)].end;
    if (mid <= begin || mid >= end) return;
    // [begin, mid) and [mid, end) swap places, which moves every entry of the range: reads that need
    // hierarchy order are rare next to the frames a scrolled list turns its ring.
    const int head = mid - begin;
    const int tail = end - mid;
    // A rect destroyed since is not written to: the others keep entries that no longer match them,
    // which every read of a rect's entry checks, and the next pass finds the rect gone anyway.
    const bool rectsAlive = ringEpoch == platform::engine::Object::DeletionEpoch();
    std::rotate(entries.begin() + begin, entries.begin() + mid, entries.begin() + end);
    const auto remap = [&](int i) {
        if (i < begin || i >= end) return i;
        return i < mid ? i + tail : i - head;
    };
    // An entry's links lead to its ancestors, which lie either above the range (the scope and up) or
    // in the same child's run, and its end within that run: a whole run moves by one step.
    const auto shift = [&](int from, int to, int delta) {
        for (int i = from; i < to; ++i) {
            Canvas::Entry& e = entries[static_cast<size_t>(i)];
            ShiftEntryLinks(e, begin, delta);
            if (e.rect && rectsAlive) e.rect->SetLaidEntry(root, remakes, i);
        }
    };
    shift(begin, begin + tail, -head);
    shift(begin + tail, end, tail);
    for (int& i : moved) i = remap(i);
    for (int& i : follow) i = remap(i);
    if (!fitted.empty()) {
        for (int& i : fitted) i = remap(i);
        std::sort(fitted.begin(), fitted.end(), [](int a, int b) { return a > b; });
    }
    boxesStale = true;
}

int UiRuntime::FirstBrokenEntry(const Canvas::Laid& laid)
{
    const int count = static_cast<int>(laid.entries.size());
    for (int i = 0; i < count; ++i)
        if (!UiChildrenHold(laid, i)) return i;
    return -1;
}

bool UiRuntime::EntriesHold(const Canvas::Laid& laid)
{
    // Parents come first, so an entry whose object went is never read: its parent's children differ.
    const int count = static_cast<int>(laid.entries.size());
    for (int i = 0; i < count; ++i)
        if (!UiChildrenHold(laid, i)) return false;
    return true;
}

namespace {

int UiBrokenAroundMoved(const Canvas::Laid& laid, int known)
{
    // The engine tells a transform's watcher of every change to its place: one made or gone under it
    // (the parent is told), a re-parent (it and both parents), a new sibling order (it). Those
    // marked their entries as moved, so checking around the moved entries finds them. Activating a
    // plain object tells nobody; the dump checks every entry first.
    const std::vector<Canvas::Entry>& entries = laid.entries;
    // Moved rows mostly share their parent, whose children are walked once.
    int held = known;
    for (int i : laid.moved) {
        if (static_cast<size_t>(i) >= entries.size()) return -2;
        const Canvas::Entry& e = entries[static_cast<size_t>(i)];
        if (i != known && !UiChildrenHold(laid, i)) return i;
        if (e.parent < 0) continue;
        if (e.transform->parent() != entries[static_cast<size_t>(e.parent)].transform) return -2;
        if (e.parent != known && e.parent != held) {
            if (!UiChildrenHold(laid, e.parent)) return e.parent;
            held = e.parent;
        }
    }
    return -1;
}

} // namespace

bool UiRuntime::MovedEntriesHold(const Canvas::Laid& laid, int known) { return UiBrokenAroundMoved(laid, known) == -1; }

uint8_t UiRuntime::Place(Canvas::Laid& laid, Canvas::Entry& e, Transform& t, bool parentKept)
{
    // What the last pass found, so a map that only moved keeps its inverse's linear part (the same
    // inputs give the same bits, and a scroll moves a whole list that way).
    const float oa = e.a, ob = e.b, oc = e.c, od = e.d, otx = e.tx, oty = e.ty;
    const bool wasInvertible = e.invertible;
    if (e.parent >= 0 && parentKept && e.rect && e.shape == e.rect->ShapeStamp()) [[likely]] {
        // Only its anchored position can have changed since it was placed (a scrolled list's content):
        // its rect and linear map stand, and its local position is the kept part plus the anchored
        // position, added as the full sum below adds it (so to the same bits).
        const Canvas::Entry& up = laid.entries[static_cast<size_t>(e.parent)];
        const glm::vec2 anchored = e.rect->anchoredPosition();
        const glm::vec2 local(e.baseX + anchored.x, e.baseY + anchored.y);
        glm::vec3 now = t.localPosition();
        if (now.x != local.x || now.y != local.y) {
            now = glm::vec3(local, now.z);
            t.SetLocalPosition(now);
        }
        e.rect->PassWrote(local);
        e.lx = now.x;
        e.ly = now.y;
        e.tx = up.a * now.x + up.c * now.y + up.tx;
        e.ty = up.b * now.x + up.d * now.y + up.ty;
        if (e.invertible) {
            e.itx = -(e.ia * e.tx + e.ic * e.ty);
            e.ity = -(e.ib * e.tx + e.id * e.ty);
        }
        return e.tx != otx || e.ty != oty ? 1 : 0;
    }
    const Rect old = e.local;
    if (e.parent < 0) {
        e.local = e.rect ? e.rect->RectAsIs() : Rect(-50.0f, -50.0f, 100.0f, 100.0f);
        e.a = e.d = laid.scaleFactor;
        e.b = e.c = 0.0f;
        const glm::vec3 p = t.position();
        e.tx = p.x;
        e.ty = p.y;
    } else {
        const Canvas::Entry& up = laid.entries[static_cast<size_t>(e.parent)];
        if (e.rect) {
            // The rect from the parent's, as RectTransform::rect() and LocalPositionFromRect() compute it.
            const Rect& pr = up.local;
            const glm::vec2 span = pr.size() * (e.rect->anchorMax() - e.rect->anchorMin());
            const glm::vec2 size = span + e.rect->sizeDelta();
            e.local = Rect(-e.rect->pivot() * size, size);
            const glm::vec2 base = pr.min() + pr.size() * e.rect->anchorMin() + span * e.rect->pivot();
            const glm::vec2 local = base + e.rect->anchoredPosition();
            const glm::vec3 lp = t.localPosition();
            if (lp.x != local.x || lp.y != local.y) t.SetLocalPosition(glm::vec3(local, lp.z));
            e.rect->PassWrote(local);
            e.shape = e.rect->ShapeStamp();
            e.baseX = base.x;
            e.baseY = base.y;
        } else {
            e.local = Rect(-50.0f, -50.0f, 100.0f, 100.0f);
        }
        // Local to parent as a 2-D affine map (interface objects turn about z), then to the screen.
        const glm::vec3 lp = t.localPosition();
        e.lx = lp.x;
        e.ly = lp.y;
        const glm::vec3 ls = t.localScale();
        const glm::quat q = t.localRotation();
        float la = ls.x, lb = 0.0f, lc = 0.0f, ld = ls.y;
        if (q.w != 1.0f) {
            const glm::mat3 m = glm::mat3_cast(q);
            la = m[0][0] * ls.x;
            lb = m[0][1] * ls.x;
            lc = m[1][0] * ls.y;
            ld = m[1][1] * ls.y;
        }
        e.a = up.a * la + up.c * lb;
        e.b = up.b * la + up.d * lb;
        e.c = up.a * lc + up.c * ld;
        e.d = up.b * lc + up.d * ld;
        e.tx = up.a * lp.x + up.c * lp.y + up.tx;
        e.ty = up.b * lp.x + up.d * lp.y + up.ty;
    }
    const bool linearKept = oa == e.a && ob == e.b && oc == e.c && od == e.d;
    const uint8_t change = !linearKept || e.local.x != old.x || e.local.y != old.y || e.local.width != old.width ||
                                   e.local.height != old.height
                               ? 2
                           : e.tx != otx || e.ty != oty ? 1
                                                        : 0;
    if (wasInvertible && linearKept) {
        e.itx = -(e.ia * e.tx + e.ic * e.ty);
        e.ity = -(e.ib * e.tx + e.id * e.ty);
        return change;
    }
    const float det = e.a * e.d - e.b * e.c;
    e.invertible = std::fabs(det) > 1e-12f && std::isfinite(det);
    if (e.invertible) {
        e.ia = e.d / det;
        e.ib = -e.b / det;
        e.ic = -e.c / det;
        e.id = e.a / det;
        e.itx = -(e.ia * e.tx + e.ic * e.ty);
        e.ity = -(e.ib * e.tx + e.id * e.ty);
    } else {
        e.ia = e.id = 1.0f;
        e.ib = e.ic = e.itx = e.ity = 0.0f;
    }
    return change;
}

void UiRuntime::Visit(Canvas& root, Transform& t, int parent, int block, int depth)
{
    GameObject* go = t.gameObject();
    if (!go->activeInHierarchy()) return;
    Canvas::Laid& laid = root.laidAsIs();
    const bool isRoot = parent < 0;

    Canvas::Entry e;
    e.object = go;
    e.transform = &t;
    e.parent = parent;
    Canvas* nested = nullptr;
    for (const auto& holder : go->Components()) {
        platform::engine::Component* c = holder.get();
        if (c == &t) continue;
        const uint8_t kind = KindOf(*c);
        if (!kind) continue;
        if ((kind & kKindRect) && !e.rect) e.rect = static_cast<RectTransform*>(c);
        if ((kind & kKindGraphic) && !e.graphic) e.graphic = static_cast<Graphic*>(c);
        if ((kind & kKindGroup) && !e.group && c->enabled()) e.group = static_cast<CanvasGroup*>(c);
        if ((kind & kKindMask) && !e.mask && c->enabled()) e.mask = static_cast<RectMask*>(c);
        if ((kind & kKindCanvas) && !nested && !isRoot && c->enabled()) nested = static_cast<Canvas*>(c);
        if ((kind & kKindLayoutGroup) && !e.layoutGroup && c->enabled())
            e.layoutGroup = static_cast<LayoutGroup*>(c);
        if ((kind & kKindFitter) && !e.fitter) e.fitter = static_cast<ContentSizeFitter*>(c);
    }

    if (!isRoot) {
        if (e.rect) e.rect->Watch();
        else if (!t.watcher()) t.SetWatcher(this);
    }
    Place(laid, e, t);
    if (parent >= 0) {
        const Canvas::Entry& p = laid.entries[static_cast<size_t>(parent)];
        e.groupUp = p.group ? parent : p.groupUp;
        e.maskUp = p.mask ? parent : p.maskUp;
    }
    if (nested && nested->overrideSorting) {
        block = static_cast<int>(laid.usedBlocks);
        UseBlock(laid, nested, static_cast<int>(laid.entries.size()));
        depth = 0;
    }
    e.block = block;
    e.depth = depth;
    const int index = static_cast<int>(laid.entries.size());
    const Rect selfRect = e.local;
    LayoutGroup* group = e.layoutGroup;
    RectTransform* rect = e.rect;
    const bool fitted = e.fitter && e.rect;
    if (e.layoutGroup || e.fitter) laid.arranged = true;
    if (rect) rect->SetLaidEntry(&root, laid.remakes, index);
    laid.entries.push_back(e);
    laid.blocks[static_cast<size_t>(block)].entries.push_back(index);

    if (group && rect) group->LayOutChildren(*rect, selfRect);
    for (Transform* child : t.children()) Visit(root, *child, index, block, depth + 1);
    laid.entries[static_cast<size_t>(index)].end = static_cast<int>(laid.entries.size());
    if (fitted) laid.fitted.push_back(index);
}

const std::vector<UiRuntime::SortedBlock>& UiRuntime::SortedBlocks()
{
    LayoutPending();
    // Orders and layers are plain fields, so the last sort stands while nothing was laid out again
    // and every block still has the order and layer it was sorted with.
    if (sortedGeneration_ == generation_) {
        bool same = true;
        for (size_t i = 0; i < sortedOut_.size() && same; ++i) {
            const Canvas* owner = sortedOut_[i].root->laidAsIs().blocks[static_cast<size_t>(sortedOut_[i].block)].canvas;
            same = owner->sortingOrder == sortedOut_[i].order && owner->sortingLayerName == sortedLayerNames_[i];
        }
        if (same) return sortedOut_;
    }
    sortedGeneration_ = generation_;
    sorted_.clear();
    for (Canvas* c : canvases_) {
        if (!c->isActiveAndEnabled() || !c->isRootCanvas()) continue;
        const auto& blocks = c->laidAsIs().blocks;
        for (size_t b = 0; b < c->laidAsIs().usedBlocks; ++b) {
            const Canvas* owner = blocks[b].canvas;
            sorted_.push_back(SortedBlock{c, static_cast<int>(b), LayerIndex(owner->sortingLayerName), owner->sortingOrder});
        }
    }
    if (keyScratch_.size() < sorted_.size()) keyScratch_.resize(sorted_.size());
    for (size_t i = 0; i < sorted_.size(); ++i) {
        const Canvas* owner = sorted_[i].root->laidAsIs().blocks[static_cast<size_t>(sorted_[i].block)].canvas;
        HierarchyKey(*owner->transform(), keyScratch_[i]);
    }
    // Sort an index permutation so the keys stay put, then apply it.
    std::vector<size_t>& perm = permScratch_;
    perm.resize(sorted_.size());
    for (size_t i = 0; i < perm.size(); ++i) perm[i] = i;
    std::sort(perm.begin(), perm.end(), [this](size_t x, size_t y) {
        const SortedBlock& a = sorted_[x];
        const SortedBlock& b = sorted_[y];
        if (a.layer != b.layer) return a.layer > b.layer;
        if (a.order != b.order) return a.order > b.order;
        return keyScratch_[x] > keyScratch_[y];
    });
    sortedOut_.clear();
    sortedLayerNames_.resize(sorted_.size());
    for (size_t i : perm) {
        sortedLayerNames_[sortedOut_.size()] =
            sorted_[i].root->laidAsIs().blocks[static_cast<size_t>(sorted_[i].block)].canvas->sortingLayerName;
        sortedOut_.push_back(sorted_[i]);
    }
    return sortedOut_;
}

int UiRuntime::LayerIndex(const std::string& name)
{
    const int index = app_.SortingLayerIndex(name);
    if (index >= 0) return index;
    if (warnedLayers_.insert(name).second)
        Log::Warning(fmt::format("The sorting layer \"{}\" is not in \"sortingLayers\"; it counts as \"Default\".", name));
    return std::max(0, app_.SortingLayerIndex("Default"));
}

const std::string& UiRuntime::LayerName(const std::string& name)
{
    static const std::string kDefault = "Default";
    return app_.SortingLayerIndex(name) >= 0 ? name : kDefault;
}

void UiRuntime::TransformChanged(Transform& t)
{
    RectTransform::GeometryChanged();
    if (inPass_) return;
    Reported();
    MarkDirty(&t);
}

} // namespace platform::ui
