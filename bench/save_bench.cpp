// One save of a model shaped like the game's save model: 2,000 buildings, 500 generators and 2,000
// statistic keys. Each step is measured on its own, beside bare OpenSSL AES on the same bytes.
#include "kernel/json/JsonSystem.h"
#include "kernel/save/AESDataEncoder.h"
#include "kernel/save/GamePersistentModelBase.h"
#include "kernel/save/GameSaveSerializerService.h"
#include "kernel/save/SaveController.h"
#include "kernel/save/SaveKeyConfig.h"
#include "kernel/save/ZipWrapper.h"
#include "platform/engine/FileUtil.h"
#include "platform/engine/Log.h"

#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <filesystem>
#include <map>

namespace {

// Brace initialisation in MakeModel fills these members by position, so their order is part of the
// contract: swapping two of the state fields would still compile and would put the values under
// the wrong JSON keys.
struct BenchBuilding {
    std::string id;
    std::int32_t currentState = 0, previousState = 0, nextState = 0;
    double moneyToCollect = 0;
    std::int32_t partsToCollect = 0;
    static void JsonFields(platform::json::FieldList<BenchBuilding>& f)
    {
        f.Field("id", &BenchBuilding::id);
        f.Field("currentState", &BenchBuilding::currentState);
        f.Field("previousState", &BenchBuilding::previousState);
        f.Field("nextState", &BenchBuilding::nextState);
        f.Field("moneyToCollect", &BenchBuilding::moneyToCollect);
        f.Field("partsToCollect", &BenchBuilding::partsToCollect);
    }
};

struct BenchGenerator {
    std::string id;
    std::string staticId;
    std::int32_t level = 0;
    static void JsonFields(platform::json::FieldList<BenchGenerator>& f)
    {
        f.Field("id", &BenchGenerator::id);
        f.Field("staticId", &BenchGenerator::staticId);
        f.Field("level", &BenchGenerator::level);
    }
};

// Each value type has its own map; MakeModel puts a given key into just one of the three.
struct BenchStatistics {
    std::map<std::string, std::int32_t> intValues;
    std::map<std::string, double> doubleValues;
    std::map<std::string, float> floatValues;
    static void JsonFields(platform::json::FieldList<BenchStatistics>& f)
    {
        f.Field("intValues", &BenchStatistics::intValues);
        f.Field("doubleValues", &BenchStatistics::doubleValues);
        f.Field("floatValues", &BenchStatistics::floatValues);
    }
};

class BenchSaveModel : public kernel::GamePersistentModelBase {
public:
    std::map<std::string, BenchBuilding> buildings;
    std::map<std::string, BenchGenerator> generators;
    BenchStatistics statistics;
    static void JsonFields(platform::json::FieldList<BenchSaveModel>& f)
    {
        // The timestamp set in MakeModel is inherited, so the base's field list has to be pulled
        // in for it to be written along with the fields below.
        f.Base<kernel::GamePersistentModelBase>();
        f.Field("buildings", &BenchSaveModel::buildings);
        f.Field("generators", &BenchSaveModel::generators);
        f.Field("statistics", &BenchSaveModel::statistics);
    }
};

BenchSaveModel MakeModel()
{
    BenchSaveModel m;
    m.timestamp = 1'700'000'000;
    for (int i = 0; i < 2000; ++i) {
        std::string id = "building_" + std::to_string(i);
        // The three states are neighbours in a cycle of five. Adding 4 instead of subtracting 1
        // keeps the previous state from going negative at i = 0, which gives 0, 4, 1. For i = 7
        // the record holds 2, 1, 3, then 96.25 money and 7 parts.
        m.buildings[id] = BenchBuilding{id, i % 5, (i + 4) % 5, (i + 1) % 5, i * 13.75, i % 17};
    }
    for (int i = 0; i < 500; ++i) {
        std::string id = "generator_" + std::to_string(i);
        // The 500 generators share 40 static ids, so those strings repeat in the text: i = 41
        // gives static_1 with level 11.
        m.generators[id] = BenchGenerator{id, "static_" + std::to_string(i % 40), i % 30};
    }
    for (int i = 0; i < 2000; ++i) {
        std::string key = "stat_" + std::to_string(i);
        // The remainder deals the 2,000 keys out almost evenly: 667 integers, 667 doubles and 666
        // floats. Steps of 0.5 and 0.25 are exact in binary, so these values carry no rounding
        // error into the text.
        if (i % 3 == 0) m.statistics.intValues[key] = i;
        else if (i % 3 == 1) m.statistics.doubleValues[key] = i * 0.5;
        else m.statistics.floatValues[key] = static_cast<float>(i) * 0.25f;
    }
    return m;
}

// Holds the inputs the benchmarks share. The constructor's order matters: the serialiser needs the
// JSON system, the text needs the serialiser and the model, and the derived key needs the encoder,
// which needs the loaded keys.
struct Fixture {
    Fixture()
    {
        platform::engine::Log::SetConsoleEnabled(false);
        json = std::make_shared<kernel::JsonSystem>(nullptr);
        serializer = std::make_shared<kernel::GameSaveSerializerService<BenchSaveModel>>(json);
        model = MakeModel();
        text = serializer->Serialize(model);
        keys = kernel::SaveKeyConfig::Load(FIRE_CONTENT_DIR);
        encoder = std::make_shared<kernel::AESDataEncoder>(keys->keyText, keys->salt);
        // Kept so that the two bare encryption benchmarks can use a ready key and IV, leaving the
        // derivation out of their times.
        derived = *encoder->Derive();
        folder = (std::filesystem::temp_directory_path() / "fire-save-bench").string();
        std::filesystem::create_directories(folder);
    }
    std::shared_ptr<kernel::IJsonSystem> json;
    std::shared_ptr<kernel::GameSaveSerializerService<BenchSaveModel>> serializer;
    BenchSaveModel model;
    std::string text;
    std::shared_ptr<kernel::SaveKeyConfig> keys;
    std::shared_ptr<kernel::AESDataEncoder> encoder;
    kernel::AESDataEncoder::KeyAndIv derived;
    std::string folder;
};

Fixture& F()
{
    // A function-local static is built once, on the first call, and then shared by every benchmark
    // in the process. Treat its members as read-only, or one benchmark's result would depend on
    // which ran before it.
    static Fixture f;
    return f;
}

void BM_Serialise(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(F().serializer->Serialize(F().model));
    state.counters["bytes"] = static_cast<double>(F().text.size());
}
BENCHMARK(BM_Serialise)->Unit(benchmark::kMillisecond);

void BM_Derive(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(F().encoder->Derive());
}
BENCHMARK(BM_Derive)->Unit(benchmark::kMillisecond);

void BM_EncryptOurs(benchmark::State& state)
{
    // Converted before the loop, so that only the encryption is timed and not the copy from string
    // to bytes.
    auto plain = platform::crypto::ToBytes(F().text);
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::crypto::Aes256CbcEncrypt(F().derived.key, F().derived.iv, plain));
}
BENCHMARK(BM_EncryptOurs)->Unit(benchmark::kMillisecond);

void BM_EncryptBareEvp(benchmark::State& state)
{
    auto plain = platform::crypto::ToBytes(F().text);
    // CBC padding adds between 1 and 16 bytes, so 16 spare bytes cover the worst case: 32 bytes of
    // input become 48, and so do 33.
    std::vector<unsigned char> out(plain.size() + 16);
    for (auto _ : state) {
        // The context is made and freed in every pass, so its set-up counts towards the time,
        // while the output buffer above is allocated once and reused.
        EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
        int n = 0, tail = 0;
        EVP_EncryptInit_ex(ctx, EVP_aes_256_cbc(), nullptr, F().derived.key.data(), F().derived.iv.data());
        EVP_EncryptUpdate(ctx, out.data(), &n, plain.data(), static_cast<int>(plain.size()));
        // The final call writes the padded last block straight after the n bytes already produced.
        // With 33 bytes of input, the update writes 32 and this call adds 16.
        EVP_EncryptFinal_ex(ctx, out.data() + n, &tail);
        EVP_CIPHER_CTX_free(ctx);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_EncryptBareEvp)->Unit(benchmark::kMillisecond);

void BM_SerialiseDeriveEncrypt(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(F().encoder->EncodeData(F().serializer->Serialize(F().model)));
}
BENCHMARK(BM_SerialiseDeriveEncrypt)->Unit(benchmark::kMillisecond);

void BM_AtomicWriteWithSync(benchmark::State& state)
{
    // Encoded once up front, so the loop times the file replacement alone. Every pass uses the
    // same path, so later passes meet the file left by the one before.
    auto bytes = *F().encoder->EncodeData(F().text);
    std::string path = F().folder + "/LocalSave.json", error;
    for (auto _ : state) benchmark::DoNotOptimize(platform::engine::FileUtil::ReplaceAtomically(path, bytes, error));
}
BENCHMARK(BM_AtomicWriteWithSync)->Unit(benchmark::kMillisecond);

// The whole local save: serialise, derive, encrypt and the atomic write; no upload.
void BM_WholeSaveNoUpload(benchmark::State& state)
{
    // The listener is an empty weak pointer and the next two collaborators are null, which leaves
    // the controller with the fixture's encoder to work with.
    auto controller = std::make_shared<kernel::SaveController>(F().encoder, std::weak_ptr<kernel::ISaveEventListener>(),
                                                               nullptr, nullptr, 120);
    // The Save subfolder keeps this file apart from the one of the same name that
    // BM_AtomicWriteWithSync writes.
    std::string path = F().folder + "/Save/LocalSave.json";
    for (auto _ : state) controller->Save(F().serializer->Serialize(F().model), path, "Save");
}
BENCHMARK(BM_WholeSaveNoUpload)->Unit(benchmark::kMillisecond);

void BM_CompressForUpload(benchmark::State& state)
{
    // The input is the plain JSON text, not the encoder's output; encrypted bytes have almost no
    // repetition left to compress.
    for (auto _ : state) benchmark::DoNotOptimize(kernel::ZipWrapper::CompressString(F().text));
}
BENCHMARK(BM_CompressForUpload)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
