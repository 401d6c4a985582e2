#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game::idle {

// A generator's picture in the scene. The module calls only SetVisualLevels, ClearVisualLevels and
// ShowLevel; the rest belongs to the scene code that owns the view.
class IIdleGeneratorView {
public:
    virtual ~IIdleGeneratorView() = default;
    virtual std::string Id() const = 0;
    virtual std::string StaticId() const = 0;
    virtual int32_t InitialLevel() const = 0;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    virtual void ShowLevel(int32_t level) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void SetVisualLevels(const std::vector<int32_t>& levels) = 0;
    virtual void ClearVisualLevels() = 0;
};

} // namespace game::idle
