#pragma once

namespace meta {

class ITutorialsService {
public:
    virtual ~ITutorialsService() = default;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
};

class NoTutorialsService final : public ITutorialsService {
public:
    void Initialize() override {}
    void Dispose() override {}
};

} // namespace meta
