/*
 * Builds one converter list and two serializers that share it. The service serializer carries
 * every public read and write, while the merge serializer only produces the intermediate text in
 * PopulateValue. The list is made once in the constructor and is const afterwards, so both
 * serializers work with the same converters in the same order.
 */
#include "kernel/json/JsonSystem.h"

#include "kernel/json/IntReactivePropertyConverter.h"
#include "kernel/json/RuleArrayConverter.h"
#include "kernel/json/StringReactivePropertyConverter.h"
#include "kernel/json/UnixDateTimeConverter.h"
#include "kernel/json/Vector2Converter.h"
#include "kernel/json/Vector3Converter.h"

namespace kernel {

namespace pj = platform::json;

namespace {

std::shared_ptr<const pj::ConverterList> MakeConverters(const std::shared_ptr<IJsonCreationConverter<coresystems::IClanMember>>& clan)
{
    std::vector<std::shared_ptr<pj::IJsonConverter>> list{
        std::make_shared<RuleArrayConverter>(),
        std::make_shared<UnixDateTimeConverter>(),
        std::make_shared<Vector2Converter>(),
        std::make_shared<Vector3Converter>(),
        std::make_shared<IntReactivePropertyConverter>(),
        std::make_shared<StringReactivePropertyConverter>(),
    };
    // The clan converter goes last, and a null one is left out, which leaves six entries instead
    // of seven. The pointer pushed here addresses the converter interface but counts references on
    // the clan object.
    if (clan)
        // Shares ownership with the creation converter that owns it.
        list.push_back(std::shared_ptr<pj::IJsonConverter>(clan, &clan->Converter()));
    return std::make_shared<const pj::ConverterList>(std::move(list));
}

pj::JsonSettings ServiceSettings(std::shared_ptr<const pj::ConverterList> converters)
{
    pj::JsonSettings s;
    s.converters = std::move(converters);
    s.typeNames = pj::TypeNameHandling::Auto;
    return s;
}

// Differs from the service settings in two ways: no type names are written, and none members are
// left out of the text.
pj::JsonSettings MergeSettings(std::shared_ptr<const pj::ConverterList> converters)
{
    pj::JsonSettings s;
    s.converters = std::move(converters);
    s.typeNames = pj::TypeNameHandling::None;
    s.omitNone = true;
    return s;
}

} // namespace

// Each initialiser reads a member set before it, so the declaration order in the header must stay:
// clan converter, list, then serializers. The parameter has been moved from by the time the list
// is built, hence the use of the member.
JsonSystem::JsonSystem(std::shared_ptr<IJsonCreationConverter<coresystems::IClanMember>> clanMemberConverter)
    : clanMemberConverter_(std::move(clanMemberConverter)),
      converters_(MakeConverters(clanMemberConverter_)),
      serializer_(ServiceSettings(converters_)),
      mergeSerializer_(MergeSettings(converters_))
{
}

JsonSystem::~JsonSystem() = default;

const std::vector<std::shared_ptr<pj::IJsonConverter>>& JsonSystem::Converters() const
{
    return converters_->converters();
}

std::shared_ptr<void> JsonSystem::DeserializeObject(const pj::TypeInfo& type, std::string_view json)
{
    return serializer_.Deserialize(type, json);
}

void JsonSystem::PopulateObject(std::string_view json, const pj::TypeInfo& type, void* target)
{
    serializer_.Populate(json, type, target);
}

void JsonSystem::PopulateObject(std::string_view json, const pj::TypeInfo& type, void* target, pj::ContextHooks* hooks)
{
    serializer_.Populate(json, type, target, hooks);
}

// Merges by a round trip through text: fresh is written with the merge settings, then read over
// existing. A none member of fresh has no entry in the text, so it cannot overwrite its
// counterpart. With a none and b at 2, only b is carried over.
void JsonSystem::PopulateValue(const pj::TypeInfo& type, void* existing, const void* fresh)
{
    std::string text = mergeSerializer_.Serialize(type, fresh);
    serializer_.Populate(text, type, existing);
}

std::string JsonSystem::SerializeObject(const pj::TypeInfo& type, const void* object)
{
    return serializer_.Serialize(type, object);
}

void JsonSystem::SerializeObjectInto(const pj::TypeInfo& type, const void* object, std::string& out)
{
    serializer_.SerializeInto(type, object, out);
}

void JsonSystem::ReadNewObject(std::string_view json, const pj::TypeInfo& pointerType, void* pointer)
{
    // The target is the pointer variable itself, described by its pointer type, not the object it
    // points to.
    serializer_.Populate(json, pointerType, pointer);
}

} // namespace kernel
