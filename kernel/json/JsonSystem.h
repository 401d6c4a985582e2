#pragma once

#include "coresystems/clans/IClanMember.h"
#include "kernel/json/IJsonCreationConverter.h"
#include "kernel/json/IJsonSystem.h"
#include "platform/json/JsonSerializer.h"

#include <memory>
#include <vector>

namespace kernel {

class RuleArrayConverter;
class UnixDateTimeConverter;
class Vector2Converter;
class Vector3Converter;
class IntReactivePropertyConverter;
class StringReactivePropertyConverter;

// The JSON service: the platform serializer with one fixed settings object — the seven
// converters in their order and automatic type names — plus the merge settings (same
// converters, none members left out, no type names). Usable from any thread once the
// type registrations at start-up are done.
class JsonSystem : public IJsonSystem {
public:
    explicit JsonSystem(std::shared_ptr<IJsonCreationConverter<coresystems::IClanMember>> clanMemberConverter);
    ~JsonSystem() override;

    using IJsonSystem::DeserializeObject;
    using IJsonSystem::PopulateObject;
    using IJsonSystem::SerializeObject;
    using IJsonSystem::SerializeObjectInto;

    std::shared_ptr<void> DeserializeObject(const platform::json::TypeInfo& type, std::string_view json) override;
    void PopulateObject(std::string_view json, const platform::json::TypeInfo& type, void* target) override;
    void PopulateObject(std::string_view json, const platform::json::TypeInfo& type, void* target,
                        platform::json::ContextHooks* hooks) override;
    void PopulateValue(const platform::json::TypeInfo& type, void* existing, const void* fresh) override;
    std::string SerializeObject(const platform::json::TypeInfo& type, const void* object) override;
    void SerializeObjectInto(const platform::json::TypeInfo& type, const void* object, std::string& out) override;

    // The converters in list order.
    const std::vector<std::shared_ptr<platform::json::IJsonConverter>>& Converters() const;
    const platform::json::JsonSerializer& Serializer() const { return serializer_; }

protected:
    void ReadNewObject(std::string_view json, const platform::json::TypeInfo& pointerType, void* pointer) override;

private:
    std::shared_ptr<IJsonCreationConverter<coresystems::IClanMember>> clanMemberConverter_;
    std::shared_ptr<const platform::json::ConverterList> converters_;
    platform::json::JsonSerializer serializer_;
    platform::json::JsonSerializer mergeSerializer_;
};

} // namespace kernel
