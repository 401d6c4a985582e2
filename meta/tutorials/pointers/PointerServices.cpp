/*
 * Puts the scene's two pointers behind services that tolerate a missing pointer. Each service
 * initializes its pointer and switches its object off, switches it on before a show and off again
 * once a hide has run. The hide is kept as a pending sequence, which the next show or hide kills
 * first.
 */
#include "meta/tutorials/pointers/PointerServices.h"

#include "meta/tutorials/pointers/ScreenPointer.h"
#include "meta/tutorials/pointers/WorldPointer.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace meta::tutorials {

ScreenPointerService::ScreenPointerService(ScreenPointer* pointer) : _pointer(pointer)
{
    if (pointer) {
        pointer->Initialize();
        pointer->gameObject()->SetActive(false);
    }
}

void ScreenPointerService::ShowScreenPointer(platform::engine::GameObject& element, const glm::vec2& offset)
{
    ScreenPointer* pointer = _pointer.get();
    // Without an arrow in the scene the request is dropped.
    if (!pointer) return;
    _pendingHide.Kill();
    // The object has to be active before the pointer is placed and its animator flag is set.
    pointer->gameObject()->SetActive(true);
    pointer->ShowPointerOver(element, offset);
}

void ScreenPointerService::HideScreenPointer()
{
    if (!_pointer) return;
    _pendingHide.Kill();
    _pendingHide = platform::tween::TweenManager::Current().NewSequence();
    // The callback runs later, so it captures a handle and checks it again in case the arrow has
    // gone by then.
    platform::engine::Handle<ScreenPointer> handle = _pointer;
    _pendingHide.AppendCallback([handle] {
        if (ScreenPointer* pointer = handle.get()) {
            pointer->Hide();
            pointer->gameObject()->SetActive(false);
        }
    });
    _pendingHide.SetId("UI");
}

WorldPointerService::WorldPointerService(WorldPointer* pointer) : _pointer(pointer)
{
    if (pointer) {
        pointer->Initialize();
        pointer->gameObject()->SetActive(false);
    }
}

void WorldPointerService::ShowWorldPointer(const glm::vec3& worldPoint, std::function<void()> onFinished)
{
    WorldPointer* pointer = _pointer.get();
    if (!pointer) {
        // With no marker to animate, the callback runs at once, so a caller that waits for it
        // still goes on.
        if (onFinished) onFinished();
        return;
    }
    _pendingHide.Kill();
    pointer->gameObject()->SetActive(true);
    pointer->Show(worldPoint, std::move(onFinished));
}

void WorldPointerService::HideWorldPointer(std::function<void()> onFinished)
{
    WorldPointer* pointer = _pointer.get();
    if (!pointer) {
        if (onFinished) onFinished();
        return;
    }
    _pendingHide.Kill();
    platform::engine::Handle<WorldPointer> handle = _pointer;
    // The object is switched off only after the hide animation, and before the caller's callback.
    // That callback runs even if the marker has gone meanwhile.
    _pendingHide = pointer->Hide([handle, onFinished = std::move(onFinished)] {
        if (WorldPointer* p = handle.get()) p->gameObject()->SetActive(false);
        if (onFinished) onFinished();
    });
}

} // namespace meta::tutorials
