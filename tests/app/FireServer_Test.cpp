/*
 * Starts the server binary in a child process, reads the address it prints through a pipe and
 * posts one signed echo request to it. Port 0 lets the system choose a free port, so the printed
 * line is how the test learns where to connect. At the end SIGTERM must bring the server to a
 * normal exit with code 0.
 */
#include "platform/net/HttpTypes.h"
#include "server/calls/RequestSignature.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

TEST(FireServer, PrintsAnAddressThatAnswersASignedEcho)
{
    auto dir = std::filesystem::temp_directory_path() / ("fire-server-test-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    int out[2];
    ASSERT_EQ(pipe(out), 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        setenv("FIRECITY_SIGNING_SECRET", "test-secret", 1);
        std::string db = (dir / "fire.sqlite").string();
        execl(FIRE_SERVER_BINARY, FIRE_SERVER_BINARY, "--port", "0", "--db", db.c_str(), nullptr);
        // Reached only if execl fails; _exit ends the child without running the exit handlers
        // copied from the test process.
        _exit(127);
    }
    // The parent drops its own write end, or fgets would wait forever if the child ended without
    // printing.
    close(out[1]);
    FILE* in = fdopen(out[0], "r");
    char line[256] = {};
    ASSERT_NE(fgets(line, sizeof line, in), nullptr);
    std::string address(line);
    address.erase(address.find_last_not_of("\r\n") + 1);
    ASSERT_EQ(address.rfind("http://127.0.0.1:", 0), 0u) << address;

    // Removes the seven characters of the scheme and one at the end, so an address ending in
    // ":8080/" gives port 8080.
    std::string hostPort = address.substr(7, address.size() - 8);
    int port = std::stoi(hostPort.substr(hostPort.find(':') + 1));
    httplib::Client client("127.0.0.1", port);
    std::string data = "{\"voice\":\"abc\"}";
    // The signature covers the exact text sent as data and uses the same secret as the child's
    // environment.
    auto res = client.Post("/index.php/echo",
                           platform::net::EncodeForm({{"data", data}, {"data2", server::SignRequestData(data, "test-secret")}}),
                           "application/x-www-form-urlencoded");
    ASSERT_TRUE(res);
    auto reply = nlohmann::json::parse(res->body);
    EXPECT_EQ(reply["result"], 1);
    EXPECT_EQ(reply["message"], "abc");

    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    fclose(in);
    std::filesystem::remove_all(dir);
}
