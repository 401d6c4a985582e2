#pragma once

#include "meta/tutorials/pointers/IScreenPointerService.h"
#include "meta/tutorials/pointers/IWorldPointerService.h"
#include "platform/di/TypeInfo.h"
#include "platform/engine/Handle.h"
#include "platform/tween/Sequence.h"

namespace meta::tutorials {

class ScreenPointer;
class WorldPointer;

// Shows the scene's arrow over an element; a hide takes effect on the next tween update. A show cuts a hide
// still pending, which would otherwise put the new arrow away as soon as it appeared.
class ScreenPointerService final : public IScreenPointerService {
public:
    using Interfaces = platform::di::TypeList<IScreenPointerService>;
    explicit ScreenPointerService(ScreenPointer* pointer);
    void ShowScreenPointer(platform::engine::GameObject& element, const glm::vec2& offset) override;
    void HideScreenPointer() override;

private:
    platform::engine::Handle<ScreenPointer> _pointer;
    platform::tween::Sequence _pendingHide;
};

// Shows the scene's marker over a city point. A show likewise cuts a hide still running.
class WorldPointerService final : public IWorldPointerService {
public:
    using Interfaces = platform::di::TypeList<IWorldPointerService>;
    explicit WorldPointerService(WorldPointer* pointer);
    void ShowWorldPointer(const glm::vec3& worldPoint, std::function<void()> onFinished = nullptr) override;
    void HideWorldPointer(std::function<void()> onFinished = nullptr) override;

private:
    platform::engine::Handle<WorldPointer> _pointer;
    platform::tween::Sequence _pendingHide;
};

} // namespace meta::tutorials
