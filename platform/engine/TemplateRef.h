#pragma once

#include <string>

#include "platform/json/FieldList.h"

namespace platform::engine {

class GameObject;

// A template named by its resources path, as a component field ("truck": "templates/Truck").
// Reading loads it through the application's resources; a missing one reads as empty (logged).
struct TemplateRef {
    std::string path;
    GameObject* root = nullptr;

    explicit operator bool() const { return root != nullptr; }
    // Loads `path` now (null when missing).
    GameObject* Load();
};

} // namespace platform::engine

namespace platform::json {

template <>
struct JsonTraits<platform::engine::TemplateRef> {
    static void Read(platform::engine::TemplateRef& v, const Value& json, ReadContext& ctx)
    {
        if (json.IsNull()) {
            v = {};
            return;
        }
        if (!json.IsString())
            ctx.Fail(JsonErrorKind::Conversion,
                     std::string("Expected a template path (text), got ") + Value::KindName(json.kind()) + ".");
        v.path = json.AsString();
        v.Load();
    }
    static void Write(const platform::engine::TemplateRef& v, WriteContext& ctx)
    {
        if (v.path.empty()) ctx.writer().Null();
        else ctx.writer().String(v.path);
    }
    static void Copy(const platform::engine::TemplateRef& from, platform::engine::TemplateRef& to, CopyContext&)
    {
        to = from;
    }
    static bool IsNone(const platform::engine::TemplateRef& v) { return v.path.empty(); }
};

} // namespace platform::json
