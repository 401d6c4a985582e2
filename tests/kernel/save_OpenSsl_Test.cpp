#include "save_Support.h"

#include <array>
#include <cstdio>

using namespace savetest;

namespace {

// Runs a shell command and answers its standard output; fails the test when it exits non-zero.
std::string RunCommand(const std::string& command)
{
    std::string out;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) {
        ADD_FAILURE() << "cannot run " << command;
        return out;
    }
    std::array<char, 4096> buffer{};
    std::size_t n;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) out.append(buffer.data(), n);
    int status = ::pclose(pipe);
    EXPECT_EQ(status, 0) << command;
    return out;
}

std::string Trim(std::string s)
{
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r' || s.back() == ' ')) s.pop_back();
    return s;
}

} // namespace

// The local file is plain AES-256-CBC: anyone with the key text and the salt reads it with stock tools.
TEST(SaveOpenSsl, TheSavedFileDecryptsWithTheCommandLineTool)
{
    // Not skipped when the tool is missing: the setup script installs it.
    ASSERT_EQ(std::system("command -v openssl >/dev/null 2>&1"), 0) << "the openssl command-line tool is missing";

    SaveServer srv;
    SaveDevice dev(srv, "index48213");
    dev.service->Initialize();
    dev.generator->stamp = 777;
    dev.service->Save(dev.listener);
    ASSERT_EQ(dev.listener->events.front(), "SaveFinished");
    auto serializer = dev.container->Resolve<kernel::GameSaveSerializerService<TestSaveModel>>();
    const std::string json = serializer->Serialize(*dev.service->GetPersistentModel<TestSaveModel>());

    auto keys = kernel::SaveKeyConfig::Load(FIRE_CONTENT_DIR);
    const std::string keyFile = dev.dataFolder + "/key.txt";
    WriteFile(keyFile, keys->keyText);
    std::string digest = Trim(RunCommand("openssl dgst -sha256 -r '" + keyFile + "'"));
    std::string password = digest.substr(0, digest.find(' '));
    ASSERT_EQ(password.size(), 64u) << digest;

    std::string derived = Trim(RunCommand("openssl kdf -keylen 48 -kdfopt digest:SHA1 -kdfopt hexpass:" + password +
                                   " -kdfopt hexsalt:" + platform::crypto::ToHex(keys->salt) +
                                   " -kdfopt iter:1000 PBKDF2"));
    std::string hex;
    for (char c : derived)
        if (std::isxdigit(static_cast<unsigned char>(c))) hex += static_cast<char>(std::tolower(c));
    ASSERT_EQ(hex.size(), 96u) << derived;

    std::string plain = RunCommand("openssl enc -d -aes-256-cbc -K " + hex.substr(0, 64) + " -iv " + hex.substr(64, 32) +
                            " -in '" + dev.SavePath() + "'");
    EXPECT_EQ(plain, json);
}
