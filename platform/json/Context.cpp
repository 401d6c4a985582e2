/*
 * Renders the key path that failure messages carry, and sends each read or write to a matching
 * converter if the settings have one, otherwise to the type's own function.
 */
#include "platform/json/Context.h"

#include "platform/json/JsonWriter.h"
#include "platform/json/Value.h"

#include <charconv>

namespace platform::json {

std::string KeyPath::Text() const
{
    std::string text;
    for (std::size_t i = 0; i < depth_; ++i) {
        const Part& p = At(i);
        if (p.kind == Kind::Index) {
            char buf[24];
            // 24 characters hold a sign and the 19 digits of a 64-bit number, so the result needs
            // no error check.
            auto r = std::to_chars(buf, buf + sizeof(buf), p.number);
            text.push_back('[');
            text.append(buf, static_cast<std::size_t>(r.ptr - buf));
            text.push_back(']');
            continue;
        }
        // Key "a", index 2, number 7 gives "a[2].7"; a leading part gets no dot.
        if (!text.empty())
            text.push_back('.');
        if (p.kind == Kind::Key) {
            text.append(p.key, p.length);
        } else {
            char buf[24];
            auto r = std::to_chars(buf, buf + sizeof(buf), p.number);
            text.append(buf, static_cast<std::size_t>(r.ptr - buf));
        }
    }
    return text;
}

void ReadContext::Read(const TypeInfo& type, void* object, const Value& json)
{
    // ReadOwnForm skips this lookup, so a converter can fill its object without being chosen
    // again.
    if (const IJsonConverter* c = ReaderFor(type)) {
        c->ReadJson(json, type, object, *this);
        return;
    }
    type.read(object, json, *this);
}

void WriteContext::Write(const TypeInfo& type, const void* object)
{
    // A pending type name stays set here for whichever writer takes it.
    if (const IJsonConverter* c = WriterFor(type)) {
        c->WriteJson(writer_, object, type, *this);
        return;
    }
    type.write(object, *this);
}

} // namespace platform::json
