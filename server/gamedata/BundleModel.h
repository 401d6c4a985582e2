#pragma once

#include "platform/json/FieldList.h"

#include <array>
#include <cstdint>
#include <string>

namespace server::gamedata {

// A 128-bit content hash in its 32-hex-digit text form. A text that is not such a form parses as zero.
struct Hash128 {
    std::array<uint8_t, 16> bytes{};
    static Hash128 Parse(const std::string& text);
    std::string ToString() const;
    bool IsValid() const;
    friend bool operator==(const Hash128&, const Hash128&) = default;
};

// One downloadable asset bundle. Its id in the static model and its `name` are the same text.
class BundleModel {
public:
    std::string name;
    std::string url;
    std::string hash;
    std::string crc;
    std::string gameVersion;
    int32_t size = 0;
    int32_t priority = 0;

    BundleModel() = default;
    BundleModel(std::string bundleName, std::string folderUrl, std::string hashText, std::string crcText);
    virtual ~BundleModel() = default;

    std::string URL() const { return url + "/" + name; }
    Hash128 HASH() const { return Hash128::Parse(hash); }
    // `crc` as a 32-bit unsigned number; 0 when it is not one.
    uint32_t CRC() const;

    static void JsonFields(platform::json::FieldList<BundleModel>& f)
    {
        f.Field("name", &BundleModel::name);
        f.Field("url", &BundleModel::url);
        f.Field("hash", &BundleModel::hash);
        f.Field("crc", &BundleModel::crc);
        f.Field("gameVersion", &BundleModel::gameVersion);
        f.Field("size", &BundleModel::size);
        f.Field("priority", &BundleModel::priority);
    }
};

} // namespace server::gamedata
