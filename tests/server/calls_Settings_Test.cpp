// The server settings file, its environment overrides and the in-memory secret.
#include "calls_Support.h"

#include <cstdlib>
#include <fstream>

using namespace callstest;

namespace {

// A content folder holding only the server settings text.
std::string ContentWith(const std::string& text)
{
    std::string root = TempDir("content");
    std::filesystem::create_directories(root + "/config");
    std::ofstream(root + "/config/CoreServerSettings.json") << text;
    return root;
}

// Sets an environment variable for the enclosing scope and removes it at the end, also when a test
// returns early. The destructor unsets the variable and does not bring back an earlier value. Only
// the pointer to the name is kept, so the name must outlive the object, as a string literal does.
struct ScopedEnv {
    ScopedEnv(const char* name, const char* value) : _name(name) { setenv(name, value, 1); }
    ~ScopedEnv() { unsetenv(_name); }
    const char* _name;
};

} // namespace

TEST(CallsSettings, TheShippedFileNamesTheBuiltinServer)
{
    // The capture has to exist before Load runs, or messages logged while reading the file would
    // be missed.
    platform::engine::LogCapture log;
    auto s = server::CoreServerSettings::Load(FIRE_CONTENT_DIR, true);
    EXPECT_TRUE(s->UsesBuiltinServer());
    EXPECT_EQ(s->EntryPoint(), "index");
    EXPECT_EQ(s->UserId(), "FAKE-ID");
    EXPECT_EQ(s->requestTimeoutSeconds(), 30.0f);
    EXPECT_EQ(log.Count(platform::engine::LogLevel::Error), 0u);
    // The file names the built-in server without giving its address, so the addresses are supplied
    // afterwards. The call address is then the base, the entry point "index" and ".php/" joined
    // together.
    s->SetBuiltinAddresses("http://127.0.0.1:5/", "http://127.0.0.1:5/storage/");
    EXPECT_EQ(s->serverURL(), "http://127.0.0.1:5/index.php/");
    EXPECT_EQ(s->S3URL(), "http://127.0.0.1:5/storage/");
}

TEST(CallsSettings, BadFilesAreLoggedAndTheDefaultsApply)
{
    struct Case {
        const char* text;
        const char* logged;
    };
    // Each text breaks in one place: the syntax, the top-level type, the chosen server, a name in
    // the server list, or a time-out below zero. The second column is a fragment that the error
    // line must contain.
    const Case cases[] = {
        {"{ not json", "is not a JSON object"},
        {"[1,2]", "is not a JSON object"},
        {R"({"_selectedServer":"staging"})", "names no known server"},
        {R"({"serverList":{"staging":"http://x/"}})", "unknown server \"staging\""},
        {R"({"requestTimeoutSeconds":-1})", "requestTimeoutSeconds"},
    };
    for (const Case& c : cases) {
        platform::engine::LogCapture log;
        auto s = server::CoreServerSettings::Load(ContentWith(c.text), true);
        EXPECT_TRUE(log.Contains(platform::engine::LogLevel::Error, c.logged)) << c.text;
        // Whichever part was bad, the settings remain usable: the local built-in server and a
        // time-out of 30 s.
        EXPECT_EQ(s->ChosenServer(), server::eSelectedServer::local) << c.text;
        EXPECT_TRUE(s->UsesBuiltinServer()) << c.text;
        EXPECT_EQ(s->requestTimeoutSeconds(), 30.0f) << c.text;
    }
    platform::engine::LogCapture log;
    auto missing = server::CoreServerSettings::Load(TempDir("empty"), true);
    EXPECT_TRUE(missing->UsesBuiltinServer());
    EXPECT_EQ(missing->serverHash(), "");
    // A missing file is a milder case than a bad one: it gives one warning, and the secret stays
    // empty.
    EXPECT_EQ(log.Count(platform::engine::LogLevel::Warning), 1u);
}

TEST(CallsSettings, TheEnvironmentSetsTheSecretAndTheChosenServersAddress)
{
    const std::string root = ContentWith(R"({"signingSecret":"file-secret","_selectedServer":"development"})");
    {
        // This load comes before the variables are set and shows the values from the file. Load
        // has to consult the environment each time it runs, since the second load in the same
        // process must see the change.
        auto s = server::CoreServerSettings::Load(root, true);
        EXPECT_EQ(s->serverHash(), "file-secret");
        EXPECT_FALSE(s->ServerUrlOverridden());
    }
    ScopedEnv secret("FIRECITY_SIGNING_SECRET", "env-secret");
    ScopedEnv url("FIRECITY_SERVER_URL", "http://game.example:8080");
    auto s = server::CoreServerSettings::Load(root, true);
    EXPECT_EQ(s->serverHash(), "env-secret");
    EXPECT_TRUE(s->ServerUrlOverridden());
    // The address in the variable has no slash at its end, yet the result has one before
    // "index.php/".
    EXPECT_EQ(s->serverURL(), "http://game.example:8080/index.php/");
    // The override goes to the chosen server, here development; the entry for the local server
    // keeps its own value.
    EXPECT_EQ(s->BaseAddress(server::eSelectedServer::local), "builtin");
}

TEST(CallsSettings, ClearDecryptedDataReadsTheSecretAgainOnNextUse)
{
    int reads = 0;
    server::CoreServerSettings s;
    // The source counts its calls. Two uses of the secret cost one read because the first result
    // is kept; clearing discards it, so the next use makes the count 2.
    s.SetSigningSecretSource([&] {
        ++reads;
        return std::string("s3cr3t");
    });
    EXPECT_EQ(s.serverHash(), "s3cr3t");
    EXPECT_EQ(s.serverHash(), "s3cr3t");
    EXPECT_EQ(reads, 1);
    s.ClearDecryptedData();
    EXPECT_EQ(s.serverHash(), "s3cr3t");
    EXPECT_EQ(reads, 2);
}

TEST(CallsSettings, TheSignerSignsChecksAndHashes)
{
    auto settings = std::make_shared<server::CoreServerSettings>();
    settings->SetSigningSecret(kSecret);
    server::CallSecuritySigner signer(settings);
    const std::string data = R"({"voice":"abc","version":0.1,"protocol_version":2,"os":"ANDROID","time_zone_diff":-3})";
    // The expected value belongs to exactly this text and this secret; changing a byte of either
    // needs a new signature in all the checks below.
    EXPECT_EQ(signer.Sign(data), "40f4e49f6bae99d60c4cacbd8808aef1");
    EXPECT_TRUE(signer.Check(data, "40f4e49f6bae99d60c4cacbd8808aef1"));
    // The comparison is exact: upper-case digits are refused, and so is a signature of 31
    // characters that matches as far as it goes.
    EXPECT_FALSE(signer.Check(data, "40F4E49F6BAE99D60C4CACBD8808AEF1"));
    EXPECT_FALSE(signer.Check(data, "40f4e49f6bae99d60c4cacbd8808aef"));
    // The plain hash of the same text differs from its signature, because the secret has no part
    // in it.
    EXPECT_EQ(signer.Md5(data), "4a2c1e20ee5a2b5a212bfbeabcd79a9a");
}
