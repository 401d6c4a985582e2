#pragma once

#include "platform/json/FieldList.h"

#include <memory>
#include <type_traits>

namespace server::gamedata {
class IRankingController;
class RankingController;
} // namespace server::gamedata

namespace server {

// A shared model a reply fills in place: the call holds the container's instance, and the reply's
// object of that name is read onto it, so everyone holding the model sees the change. With no shared
// instance, a model that can be made stands alone on the call; one that cannot (an interface) leaves
// the reply's object unread. A null never drops the model.
template <class T>
struct ReplyModel {
    std::shared_ptr<T> model;

    T* operator->() const { return model.get(); }
    T& operator*() const { return *model; }
    explicit operator bool() const { return model != nullptr; }
    T* get() const { return model.get(); }
};

// How a reply object lands on a model: through the model's own dynamic type (its registration or its
// JsonType hook). A model port with neither specialises this.
template <class T>
struct ReplyModelReader {
    static void Read(T& model, const platform::json::Value& json, platform::json::ReadContext& ctx)
    {
        platform::json::detail::ReadInPlace(model, json, ctx);
    }
};

// The ranking port names no JSON form of its own: its cache is the controller's.
template <>
struct ReplyModelReader<gamedata::IRankingController> {
    static void Read(gamedata::IRankingController& model, const platform::json::Value& json,
                     platform::json::ReadContext& ctx);
};

} // namespace server

template <class T>
struct platform::json::JsonTraits<server::ReplyModel<T>> {
    static void Read(server::ReplyModel<T>& v, const Value& json, ReadContext& ctx)
    {
        if (json.IsNull()) return;
        if (!v.model) {
            if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
                v.model = std::make_shared<T>();
            else
                return;
        }
        server::ReplyModelReader<T>::Read(*v.model, json, ctx);
    }
    static void Write(const server::ReplyModel<T>& v, WriteContext& ctx)
    {
        JsonTraits<std::shared_ptr<T>>::Write(v.model, ctx);
    }
    static void Copy(const server::ReplyModel<T>& from, server::ReplyModel<T>& to, CopyContext&) { to.model = from.model; }
    static bool IsNone(const server::ReplyModel<T>& v) { return v.model == nullptr; }
};
