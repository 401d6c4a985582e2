#pragma once

#include "platform/json/IJsonConverter.h"

namespace kernel {

// Converts std::shared_ptr<IntReactiveProperty>, exactly, as the bare current value.
class IntReactivePropertyConverter : public platform::json::IJsonConverter {
public:
    void WriteJson(platform::json::JsonWriter& writer, const void* value, const platform::json::TypeInfo& type,
                   platform::json::WriteContext& ctx) const override;
    void ReadJson(const platform::json::Value& json, const platform::json::TypeInfo& type, void* value,
                  platform::json::ReadContext& ctx) const override;
    bool CanConvert(const platform::json::TypeInfo& type) const override;
};

} // namespace kernel
