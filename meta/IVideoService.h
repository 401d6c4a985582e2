#pragma once

namespace meta {

// Rewarded videos; its tick also runs the income-doubling timer down.
class IVideoService {
public:
    virtual ~IVideoService() = default;
    virtual void Initialize() = 0;
    virtual void Tick(float deltaTime) = 0;
    virtual void Dispose() = 0;
};

class NoVideoService final : public IVideoService {
public:
    void Initialize() override {}
    void Tick(float) override {}
    void Dispose() override {}
};

} // namespace meta
