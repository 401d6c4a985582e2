#pragma once

#include "server/calls/CallBase.h"
#include "server/calls/CatalogueCall.h"
#include "server/calls/CallCreator.h"

#include <string>

namespace meta::goals {

// The goals live with the game scene, so each load of it makes these creators anew: the newest replaces
// the last one, whose container is gone, without the overwrite being an error.
template <class T>
class SceneCallCreator : public server::CallCreator<T> {
public:
    void Inject(platform::di::Container& container) override
    {
        platform::di::PlaceholderFactory<T>::Inject(container);
        auto factory = container.Resolve<server::CallFactory>();
        this->callFactory = factory;
        if (factory) factory->template Add<T>(std::static_pointer_cast<server::ICallCreator>(this->shared_from_this()), true);
    }
};

// Reports a reached goal; with a dimension, the variant the player is in.
class CallReach : public server::RoutedCall<CallReach, server::CatalogueCall> {
public:
    class Factory : public SceneCallCreator<CallReach> {};
    static constexpr const char* kRoute = "/Goal/Reach";
    static constexpr server::eSessionTaken kSession = server::eSessionTaken::AtCreation;
    void goal_id(std::string id) { AddParameter("goal_id", std::move(id)); }
    void dimension(std::string id) { AddParameter("dimension", std::move(id)); }
    void variant(std::string id) { AddParameter("variant", std::move(id)); }
    static void JsonFields(platform::json::FieldList<CallReach>& f) { f.Base<server::CatalogueCall>(); }
};

// Reports the variant of a dimension, once per installation.
class CallSetupDimension : public server::RoutedCall<CallSetupDimension, server::CatalogueCall> {
public:
    class Factory : public SceneCallCreator<CallSetupDimension> {};
    static constexpr const char* kRoute = "/Goal/SetupDimension";
    static constexpr server::eSessionTaken kSession = server::eSessionTaken::AtCreation;
    void dimension(std::string id) { AddParameter("dimension", std::move(id)); }
    void variant(std::string id) { AddParameter("variant", std::move(id)); }
    static void JsonFields(platform::json::FieldList<CallSetupDimension>& f) { f.Base<server::CatalogueCall>(); }
};

} // namespace meta::goals
