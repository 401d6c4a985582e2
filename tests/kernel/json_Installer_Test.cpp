/*
 * Installs the clan converter and the JSON service in one container, then checks that the service
 * is a single shared instance whose last converter is the one bound by the clan installer. A final
 * read of real JSON shows that this converter is in use.
 */
#include "coresystems/clans/ClanJsonTypes.h"
#include "coresystems/clans/ClanMember.h"
#include "coresystems/clans/ClanMemberJsonCreationConverter.h"
#include "coresystems/clans/ClanMemberConverterInstaller.h"
#include "kernel/json/DIJsonInstaller.h"
#include "kernel/json/JsonSystem.h"
#include "platform/di/Container.h"

#include <gtest/gtest.h>

namespace {

struct Roster {
    // The values are interface pointers, so reading them needs something that picks a concrete
    // class.
    platform::json::OrderedMap<std::string, std::shared_ptr<coresystems::IClanMember>> members;
    static void JsonFields(platform::json::FieldList<Roster>& f) { f.Field("members", &Roster::members); }
};

} // namespace

TEST(JsonInstaller, BindsTheServiceAsASingleWithTheBoundClanConverterLast)
{
    coresystems::RegisterClanJsonTypes();
    auto container = platform::di::Container::Create(nullptr, "json test");
    coresystems::ClanMemberConverterInstaller clans;
    kernel::DIJsonInstaller json;
    container->Install(clans);
    container->Install(json);
    EXPECT_TRUE(container->Validate().empty());
    ASSERT_TRUE(container->Build());

    auto service = container->Resolve<kernel::IJsonSystem>();
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(service, container->Resolve<kernel::IJsonSystem>());
    auto* system = dynamic_cast<kernel::JsonSystem*>(service.get());
    ASSERT_NE(system, nullptr);

    auto converter = container->Resolve<coresystems::ClanMemberJsonCreationConverter>();
    // The concrete type and the interface must resolve to one object, or the service could hold a
    // different converter from the one checked next.
    EXPECT_EQ(converter, container->Resolve<kernel::IJsonCreationConverter<coresystems::IClanMember>>());
    EXPECT_EQ(system->Converters().back().get(), &converter->Converter());

    Roster r;
    // The text has no "$type", so the converter has to supply the concrete member.
    service->PopulateObject(R"({"members":{"u1":{"id":"u1","elo":5}}})", r);
    ASSERT_NE(dynamic_cast<coresystems::ClanMember*>(r.members["u1"].get()), nullptr);
    EXPECT_EQ(r.members["u1"]->elo(), 5);
    container->Dispose();
}
