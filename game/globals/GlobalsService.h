/*
 * Declares the globals reader, which can be wired in two ways: default-construct it and have
 * Inject called, or pass the static models service to the constructor. Until one of these has
 * happened the pointer is null and reads give 0 or no text.
 */
#pragma once

#include "game/globals/IGlobalsService.h"
#include "game/globals/IGlobalsStaticModelsService.h"
#include "platform/di/IInjectable.h"
#include "platform/di/TypeInfo.h"

#include <memory>

namespace game {

class GlobalsService : public IGlobalsService, public platform::di::IInjectable {
public:
    using Interfaces = platform::di::TypeList<IGlobalsService>;

    GlobalsService() = default;
    explicit GlobalsService(std::shared_ptr<IGlobalsStaticModelsService> staticModels)
        : _staticModels(std::move(staticModels))
    {
    }

    static platform::di::NeedList Needs();
    // Reports the static Needs() list through an instance, so both give the same answer.
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    double GetFloat(const std::string& key) const override;
    std::optional<std::string> GetString(const std::string& key) const override;

private:
    std::shared_ptr<IGlobalsStaticModelsService> _staticModels;
};

} // namespace game
