#pragma once

namespace meta {

class ITutorialsService {
public:
    virtual ~ITutorialsService() = default;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    // Requests that would interrupt a tutorial wait for none to run.
    virtual bool IsAnyTutorialRunning() const { return false; }
};

class NoTutorialsService final : public ITutorialsService {
public:
    void Initialize() override {}
    void Dispose() override {}
    bool IsAnyTutorialRunning() const override { return false; }
};

} // namespace meta
