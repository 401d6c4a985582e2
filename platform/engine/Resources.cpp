/*
 * Loads resource files by path and keeps one shared copy of each. LoadResource does the work: it
 * looks in the cache, reads and parses the file, then builds an object tree through SceneLoader or
 * an asset through the type registry. Template loading, folder listing, preloading, asynchronous
 * requests and the field converter all go through it. Callers get a bare pointer into the cache,
 * good until the entry is dropped. Template trees are owned here through raw pointers, so dropping
 * an entry means taking its tree out of the world and deleting it.
 */
#include "platform/engine/Resources.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include "platform/engine/Application.h"
#include "platform/engine/ContentPath.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneLoader.h"
#include "platform/engine/Time.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"
#include "platform/json/ConverterList.h"
#include "platform/json/Context.h"
#include "platform/json/TypeInfo.h"
#include "platform/json/Value.h"

namespace platform::engine {

namespace {

std::string BaseName(std::string_view path)
{
    const size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// `std::shared_ptr<X>` fields of registered asset types read a text value as a resource path.
class AssetPathConverter final : public platform::json::IJsonConverter {
public:
    AssetPathConverter(Resources& resources, TypeRegistry& types) : resources_(resources), types_(types) {}

    bool CanConvert(const platform::json::TypeInfo& type) const override
    {
        // Without a registered asset type behind the pointer there is no assignShared to fill the
        // field with, so such fields are left to other converters.
        return type.pointee && types_.FindAssetBySharedPtr(type.type);
    }
    bool CanWrite() const override { return false; }
    void WriteJson(platform::json::JsonWriter&, const void*, const platform::json::TypeInfo&,
                   platform::json::WriteContext&) const override
    {
    }
    void ReadJson(const platform::json::Value& json, const platform::json::TypeInfo& type, void* value,
                  platform::json::ReadContext& ctx) const override
    {
        if (!json.IsString()) {
            ctx.ReadOwnForm(type, value, json);
            return;
        }
        const AssetType* at = types_.FindAssetBySharedPtr(type.type);
        const LoadedResource* r = resources_.LoadResource(json.AsString());
        // The asset is held as shared_ptr<void>, so this exact type match is what makes the
        // assignment below valid. A template fails here too, having no asset.
        if (!r || !r->asset || r->assetType != at->type) {
            ctx.Fail(platform::json::JsonErrorKind::Conversion,
                     fmt::format("the resource \"{}\" is missing or is not a {}", json.AsString(), at->name));
        }
        at->assignShared(value, r->asset);
    }

private:
    Resources& resources_;
    TypeRegistry& types_;
};

} // namespace

Resources::Resources(World& world, TypeRegistry& types, std::filesystem::path folder)
    : world_(world), types_(types), folder_(std::move(folder))
{
}

// Clear takes template trees out of the world, so the world must outlive this object.
Resources::~Resources() { Clear(); }

Resources& Resources::Current() { return Application::Current().GetResources(); }

std::shared_ptr<const platform::json::ConverterList> Resources::FieldConverters()
{
    // Built on first use and then shared. The converter inside refers back to this object, so the
    // list must not be used after it is gone.
    if (!converters_) {
        std::vector<std::shared_ptr<platform::json::IJsonConverter>> list;
        list.push_back(std::make_shared<AssetPathConverter>(*this, types_));
        converters_ = std::make_shared<platform::json::ConverterList>(std::move(list));
    }
    return converters_;
}

bool Resources::Exists(std::string_view path) const
{
    auto file = ContentFile(folder_, path, "resource");
    if (!file) return false;
    std::error_code ec;
    // The error_code form answers false where the other would throw. Whether the file parses is
    // not checked, so a path that exists can still fail to load.
    return std::filesystem::is_regular_file(*file, ec);
}

std::vector<std::string> Resources::ListTemplates(std::string_view folderPath)
{
    // Trailing slashes are dropped, so "menus/" and "menus" give the same paths, and "/" means the
    // resource folder itself.
    std::string folder(folderPath);
    while (!folder.empty() && folder.back() == '/') folder.pop_back();
    std::filesystem::path directory = folder_;
    if (!folder.empty()) {
        if (!IsSafeContentName(folder)) {
            Log::Error(fmt::format("The resource folder \"{}\" is not allowed: names must stay inside the resource "
                                   "folder.",
                                   folder));
            return {};
        }
        directory /= folder;
    }
    std::vector<std::string> names;
    std::error_code ec;
    // A missing folder sets ec at construction, so the loop is skipped and the result is empty.
    for (std::filesystem::directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec) || it->path().extension() != ".json") continue;
        names.push_back(it->path().stem().string());
    }
    // Directory iteration has no defined order; sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    std::vector<std::string> paths;
    paths.reserve(names.size());
    for (const std::string& name : names) {
        std::string path = folder.empty() ? name : folder + "/" + name;
        // Telling a template from an asset takes a full load, so listing a folder also caches its
        // assets and logs its broken files.
        const LoadedResource* r = LoadResource(path);
        if (r && r->templateRoot) paths.push_back(std::move(path));
    }
    return paths;
}

const LoadedResource* Resources::LoadResource(std::string_view path)
{
    // Resources are asked for again and again by path (a menu's sound at every show): a loaded one is
    // found through a key kept for the lookups, before any file path is built. Only safe names are
    // ever cached, so the name check below would pass it again.
    static thread_local std::string lookup = [] {
        std::string room;
        room.reserve(256);
        return room;
    }();
    // Assigning reuses the reserved room, so a path of up to 256 characters is looked up without
    // an allocation.
    lookup.assign(path);
    if (auto it = cache_.find(lookup); it != cache_.end()) return it->second.get();
    auto file = ContentFile(folder_, path, "resource");
    if (!file) return nullptr;
    // A template's fields can name further resources, whose nested loads overwrite `lookup`; this
    // load therefore keeps its own copy of the path.
    const std::string key(path);

    const std::string fileName = file->string();
    std::string text;
    if (!ReadTextFile(*file, text)) {
        Log::Error(fmt::format("Resource \"{}\" not found ({}).", key, fileName));
        return nullptr;
    }
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        std::string reason = e.what();
        // The library's message opens with its own error id and position, ending in ": ". That
        // part is cut, as the log line gives the position itself.
        if (auto p = reason.find(": "); p != std::string::npos) reason = reason.substr(p + 2);
        // e.byte counts from 1, so byte 5 becomes offset 4; 0 stays 0 instead of wrapping around.
        Log::Error(fmt::format("{}: malformed JSON at {}: {}", fileName, LineColumn(text, e.byte > 0 ? e.byte - 1 : 0),
                               reason));
        return nullptr;
    }
    if (!doc.is_object() || !doc.contains("type") || !doc["type"].is_string()) {
        Log::Error(fmt::format("{}: a resource file needs a \"type\" (\"template\" or an asset type).", fileName));
        return nullptr;
    }
    const std::string typeName = doc["type"].get<std::string>();
    auto res = std::make_unique<LoadedResource>();
    res->path = key;
    res->typeName = typeName;

    if (typeName == "template") {
        platform::json::Value tree;
        // The file is parsed a second time because SceneLoader works on the engine's own JSON
        // tree, not on `doc`.
        if (!SceneLoader::ParseFile(fileName, tree)) return nullptr;
        const platform::json::Value* root = tree.Find("root");
        if (!root) {
            Log::Error(fmt::format("{}: a template needs a \"root\" object.", fileName));
            return nullptr;
        }
        SceneLoader loader(world_, types_, fileName);
        if (!loader.PrepareRoot(*root) || loader.total() == 0) return nullptr;
        // Passing the full total creates the whole tree in one call, in the template scene. The
        // objects must exist before ReadFields fills them.
        loader.CreateSome(loader.total(), world_.TemplateScene());
        loader.ReadFields();
        res->templateRoot = loader.roots().empty() ? nullptr : loader.roots().front();
        if (!res->templateRoot) return nullptr;
    } else {
        const AssetType* at = types_.FindAsset(typeName);
        if (!at) {
            Log::Error(fmt::format("{}: unknown resource type \"{}\".", fileName, typeName));
            return nullptr;
        }
        std::shared_ptr<void> asset = at->create();
        // A type without a reader keeps the asset just as create() made it.
        if (at->read) {
            bool ok = false;
            try {
                // An exception from the reader is logged and leaves `ok` false, so it ends as an
                // ordinary failed load.
                ok = at->read(asset.get(), doc, fileName);
            } catch (const std::exception& e) {
                Log::Error(fmt::format("{}: {}", fileName, e.what()));
            }
            if (!ok) return nullptr;
        }
        res->asset = asset;
        // Recorded so that Get can cast the untyped pointer back to its real type.
        res->assetType = at->type;
        if (at->asAsset) {
            res->asAsset = at->asAsset(asset);
            // An asset that read no name takes the last part of its path: "ui/click" becomes
            // "click".
            if (res->asAsset && res->asAsset->name.empty()) res->asAsset->name = BaseName(key);
        }
    }
    // Taken before the move empties `res`. The entry lives on the heap, so the pointer survives a
    // rehash of the cache. Failed loads return before this point and are not cached, so the next
    // request tries again.
    const LoadedResource* raw = res.get();
    cache_[key] = std::move(res);
    return raw;
}

void Resources::Preload(std::string_view path)
{
    LogSilence quiet;
    const LoadedResource* r = LoadResource(path);
    // A path that was already cached loads without logging anything, so its entry stays.
    if (!r || quiet.silenced() == 0) return;
    // It read with something to say (a warning): it is not kept, so that its first use says it.
    auto it = cache_.find(r->path);
    // The entry holds its tree by raw pointer, so erasing the entry alone would leak the objects.
    if (it->second->templateRoot) {
        world_.RemoveRoot(it->second->templateRoot);
        delete it->second->templateRoot;
    }
    cache_.erase(it);
}

GameObject* Resources::LoadTemplate(std::string_view path)
{
    const LoadedResource* r = LoadResource(path);
    if (!r) return nullptr;
    if (!r->templateRoot) {
        Log::Error(fmt::format("Resource \"{}\" is a {}, not a template.", path, r->typeName));
        return nullptr;
    }
    return r->templateRoot;
}

std::shared_ptr<ResourceRequest> Resources::LoadAsync(std::string_view path)
{
    auto req = std::make_shared<ResourceRequest>();
    req->path_ = std::string(path);
    // ProcessAsync compares this with its own frame to hold the request back until a later one.
    req->requestFrame_ = Application::Current().GetTime().frameCount();
    pending_.push_back(req);
    return req;
}

std::shared_ptr<AsyncOperation> Resources::UnloadUnusedAssets()
{
    ++unloadCalls_;
    auto op = std::make_shared<AsyncOperation>();
    op->Complete();
    return op;
}

void Resources::ProcessAsync()
{
    if (pending_.empty()) return;
    const int frame = Application::Current().GetTime().frameCount();
    // Requests added while this loop runs land in pending_, not in the vector being iterated.
    processing_.swap(pending_);
    for (auto& req : processing_) {
        // Never inside the frame that asked.
        if (req->requestFrame_ >= frame) {
            // A request made in frame 10 goes back in the queue during frame 10 and is loaded in
            // frame 11.
            pending_.push_back(req);
            continue;
        }
        // Set before Complete, so whoever sees the request finished can read the result. A failed
        // load completes as well, with a null resource.
        req->resource_ = LoadResource(req->path_);
        req->Complete();
    }
    processing_.clear();
}

void Resources::Clear()
{
    for (auto& [path, r] : cache_) {
        if (r->templateRoot) {
            world_.RemoveRoot(r->templateRoot);
            delete r->templateRoot;
            r->templateRoot = nullptr;
        }
    }
    // Assets still held elsewhere through a shared_ptr live on, but LoadedResource pointers handed
    // out earlier, including those in finished requests, are no longer valid.
    cache_.clear();
}

} // namespace platform::engine
