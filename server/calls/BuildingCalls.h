/*
 * Defines the calls that create, upgrade, boost and collect from buildings, and one that evolves a
 * character. Setters add request parameters, while the JSON fields describe what is read from the
 * reply. Each call class supplies its route, session mode and field list as static members next to
 * its RoutedCall base. The building calls share their setters and reply fields through one base
 * class, and most are generated by a macro because they differ only in name, route and an optional
 * setter.
 */
#pragma once

#include "server/UserModel.h"
#include "server/calls/CatalogueCall.h"
#include "server/gamedata/IGameDynamicModel.h"
#include "server/gamedata/IGameStaticModel.h"

#include <cstdint>
#include <string>

namespace server {

// Base of the building service calls: the building instance and the rule time they act at. The
// reply's "player" and "dynamicData" fill the shared user and dynamic models in place.
class CallBuildingsBase : public CatalogueCall {
public:
    void Id(std::string id) { AddParameter("Id", std::move(id)); }
    // Sent as decimal text, as the building service reads it.
    void Time(std::int32_t time) { AddParameter("Time", std::to_string(time)); }

    // Derived calls include this list through f.Base, so a reply field added here reaches every
    // building call, CallCollect included.
    static void JsonFields(platform::json::FieldList<CallBuildingsBase>& f)
    {
        f.Base<CatalogueCall>();
        f.Field("player", &CallBuildingsBase::player);
        f.Field("dynamicData", &CallBuildingsBase::dynamicData);
        f.Field("buildingId", &CallBuildingsBase::buildingId);
        f.Field("message", &CallBuildingsBase::message);
    }

    ReplyModel<UserModel> player;
    ReplyModel<gamedata::IGameDynamicModel> dynamicData;
    std::string buildingId;
    std::string message;

protected:
    // Binds both reply fields to the container's shared models, so a reply updates the state the
    // rest of the game sees. A derived call that overrides this must call it as well, or both
    // bindings are lost.
    void TakeModels(platform::di::Container& container) override
    {
        player.model = SharedUserModel(container);
        dynamicData.model = SharedDynamicModel(container);
    }
};

// Generates one complete call class. Extra is pasted into the public part of the body and may be
// empty, which is why some uses end in a bare comma. The closing semicolon is part of the macro,
// so uses need none. Do not put a line comment inside: the backslashes join the lines first, and
// the comment would swallow the rest of the class.
#define FIRE_BUILDING_CALL(Name, Route, Extra)                                                          \
    class Name : public RoutedCall<Name, CallBuildingsBase> {                                           \
    public:                                                                                             \
        class Factory : public CallCreator<Name> {};                                                    \
        static constexpr const char* kRoute = Route;                                                    \
        static constexpr eSessionTaken kSession = eSessionTaken::AtCreation;                            \
        static void JsonFields(platform::json::FieldList<Name>& f) { f.Base<CallBuildingsBase>(); }     \
        Extra                                                                                           \
    };

// Extra member for the calls that create a building from a template; the others have no StaticId.
#define FIRE_TEMPLATE_SETTER \
    void StaticId(std::string templateId) { AddParameter("templateId", std::move(templateId)); }

// This expands to a class CallCreate with its own Factory, its route and StaticId, on top of the
// inherited Id and Time.
FIRE_BUILDING_CALL(CallCreate, "BuildingService/Create", FIRE_TEMPLATE_SETTER)
FIRE_BUILDING_CALL(CallCreateMainBuilding, "/BuildingService/CreateMainBuilding", )
FIRE_BUILDING_CALL(CallCreateInstantly, "/BuildingService/CreateInstantly", FIRE_TEMPLATE_SETTER)
FIRE_BUILDING_CALL(CallLevelUp, "/BuildingService/LevelUp", )
FIRE_BUILDING_CALL(CallLevelUpInstantly, "/BuildingService/LevelUpInstantly", )
FIRE_BUILDING_CALL(CallCancelLevelUp, "/BuildingService/CancelLevelUp", )
FIRE_BUILDING_CALL(CallFinishLevelUp, "/BuildingService/FinishLevelUp", )
FIRE_BUILDING_CALL(CallFinishLevelUpInstantly, "/BuildingService/FinishLevelUpInstantly", )
FIRE_BUILDING_CALL(CallProduce, "/BuildingService/Produce", )
FIRE_BUILDING_CALL(CallBoost, "/BuildingService/Boost", )

#undef FIRE_TEMPLATE_SETTER
#undef FIRE_BUILDING_CALL

// Collecting also reports how much the building produced.
class CallCollect : public RoutedCall<CallCollect, CallBuildingsBase> {
public:
    class Factory : public CallCreator<CallCollect> {};
    static constexpr const char* kRoute = "/BuildingService/Collect";
    static constexpr eSessionTaken kSession = eSessionTaken::AtCreation;
    // Written out by hand because the macro's field list holds the base fields alone, and this
    // call reads one more.
    static void JsonFields(platform::json::FieldList<CallCollect>& f)
    {
        f.Base<CallBuildingsBase>();
        f.Field("productionValue", &CallCollect::productionValue);
    }
    std::int32_t productionValue = 0;
};

// Evolves one character.
class CallCharacterEvolve : public RoutedCall<CallCharacterEvolve, CatalogueCall> {
public:
    class Factory : public CallCreator<CallCharacterEvolve> {};
    static constexpr const char* kRoute = "/CharacterService/EvolveCharacter";
    static constexpr eSessionTaken kSession = eSessionTaken::AtCreation;

    // The keys are lower case here, whereas the building calls send "Id" and "Time", so these
    // setters cannot simply be taken from CallBuildingsBase.
    void Id(std::string id) { AddParameter("id", std::move(id)); }
    // Sent as text too: 90 goes out as "90".
    void Time(std::int32_t time) { AddParameter("time", std::to_string(time)); }

    static void JsonFields(platform::json::FieldList<CallCharacterEvolve>& f)
    {
        f.Base<CatalogueCall>();
        f.Field("message", &CallCharacterEvolve::message);
        f.Field("dynamicData", &CallCharacterEvolve::dynamicData);
        f.Field("id", &CallCharacterEvolve::id);
    }

    std::string message;
    ReplyModel<gamedata::IGameDynamicModel> dynamicData;
    std::string id;

protected:
    // Just the dynamic model is bound, because this reply has no player field.
    void TakeModels(platform::di::Container& container) override { dynamicData.model = SharedDynamicModel(container); }
};

} // namespace server
