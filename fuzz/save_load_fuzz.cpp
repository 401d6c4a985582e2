// libFuzzer target of the save load chain: the local file's bytes through the AES decoder into the
// reader, and a remote body through the decompressor into the reader. Nothing may crash or hang.
#include "kernel/json/JsonSystem.h"
#include "kernel/save/AESDataEncoder.h"
#include "kernel/save/GamePersistentModelBase.h"
#include "kernel/save/GameSaveSerializerService.h"
#include "kernel/save/SaveKeyConfig.h"
#include "kernel/save/ZipWrapper.h"
#include "platform/engine/Log.h"

#include <cstddef>
#include <cstdint>
#include <map>

namespace {

class FuzzModel : public kernel::GamePersistentModelBase {
public:
    std::map<std::string, std::int32_t> values;
    std::string name;
    static void JsonFields(platform::json::FieldList<FuzzModel>& f)
    {
        f.Base<kernel::GamePersistentModelBase>();
        f.Field("values", &FuzzModel::values);
        f.Field("name", &FuzzModel::name);
    }
};

struct State {
    State()
    {
        platform::engine::Log::SetConsoleEnabled(false);
        platform::engine::Log::SetEnabled(false);
        serializer = std::make_shared<kernel::GameSaveSerializerService<FuzzModel>>(
            std::make_shared<kernel::JsonSystem>(nullptr));
        auto keys = kernel::SaveKeyConfig::Load(FIRE_CONTENT_DIR);
        encoder = std::make_shared<kernel::AESDataEncoder>(keys->keyText, keys->salt);
    }
    std::shared_ptr<kernel::GameSaveSerializerService<FuzzModel>> serializer;
    std::shared_ptr<kernel::AESDataEncoder> encoder;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static State state;
    platform::crypto::Bytes bytes(data, data + size);
    if (auto text = state.encoder->DecodeData(bytes)) state.serializer->Deserialize(*text);
    state.serializer->Deserialize(kernel::ZipWrapper::DecompressToString(std::string(bytes.begin(), bytes.end())));
    return 0;
}
