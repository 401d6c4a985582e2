/*
 * Checks form encoding, the real HTTP client and the fake one. The real client is run against a
 * small server on a thread of its own, reached over the loopback address. Both clients share one
 * rule that shapes the tests: a request is never done when the call returns, and completes only
 * when DrainCompletions is called. The tests therefore start a request, drain until it is done and
 * then look at the response, where a network failure is kept apart from an HTTP error status.
 */
#include "platform/net/FakeHttpClient.h"
#include "platform/net/HttpClient.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <thread>

using namespace platform::net;

namespace {

// Drains until the request completes; the real client completes only through the drain.
void WaitFor(IHttpClient& client, const std::shared_ptr<HttpRequest>& request)
{
    // Gives up after 2000 rounds of 5 ms, about ten seconds, and returns without a word, so a test
    // that needs the result has to check isDone itself.
    for (int i = 0; i < 2000 && !request->isDone(); ++i) {
        client.DrainCompletions();
        if (!request->isDone()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

// Serves a handful of routes until destroyed. The server is declared before the thread that runs
// it, and the destructor joins that thread before either member goes away.
struct LoopbackServer {
    httplib::Server server;
    std::thread thread;
    int port = 0;
    // Atomic because the test thread sets it while a server thread polls it.
    std::atomic<bool> releaseStall{false};

    LoopbackServer()
    {
        server.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.body, "text/plain");
        });
        server.Get("/text", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("oops", "text/plain");
        });
        // The client's own port tells one connection from another.
        server.Get("/port", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(std::to_string(req.remote_port), "text/plain");
        });
        server.Get("/stall", [this](const httplib::Request&, httplib::Response& res) {
            // Holds the answer for at most 400 times 5 ms, about two seconds, unless released
            // sooner. The tests that use it expect the client to give up before that.
            for (int i = 0; i < 400 && !releaseStall; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
            res.set_content("late", "text/plain");
        });
        // The system picks a free port. Binding comes before the thread starts, so port is known
        // at once; the wait below makes sure the server is running before a test sends anything or
        // the destructor stops it.
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LoopbackServer()
    {
        // Released first, so that a handler still stalling ends soon and does not hold up the stop
        // and the join.
        releaseStall = true;
        server.stop();
        thread.join();
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }
};

} // namespace

TEST(NetForm, EncodesExactBytesAndDecodesBack)
{
    // The value contains the form's own separators, a plus sign and a literal %20, which would
    // split or change the field if they were not escaped.
    std::vector<FormField> fields{{"data", "{\"a\":\"x+y&z=1 %20 \xC3\xA9\"}"}, {"data2", "abc"}};
    std::string body = EncodeForm(fields);
    EXPECT_EQ(body.find(' '), std::string::npos);
    EXPECT_EQ(body.substr(0, 5), "data=");
    auto back = DecodeForm(body);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].value, fields[0].value);
    EXPECT_EQ(back[1].name, "data2");
}

TEST(NetForm, EncodesEachFieldByteForByte)
{
    // An empty list gives an empty body, while one field with an empty name and value still gives
    // "=". A space becomes %20 and not a plus sign, the characters -_.~ stay as they are, and a
    // character of several bytes is escaped byte by byte, as in %C3%A9.
    const struct {
        std::vector<FormField> fields;
        std::string body;
    } cases[] = {
        {{}, ""},
        {{{"a", "b"}}, "a=b"},
        {{{"data", "x y&z=1+%"}, {"data2", ""}}, "data=x%20y%26z%3D1%2B%25&data2="},
        {{{"", ""}, {"k", "-_.~AZaz09"}}, "=&k=-_.~AZaz09"},
        {{{"t", "\xC3\xA9/\n"}}, "t=%C3%A9%2F%0A"},
    };
    // Reused for every case, so each encoding must replace what the one before it left, beginning
    // with the empty body over this long text.
    std::string kept = "an earlier, longer body that must not show through";
    for (const auto& c : cases) {
        EXPECT_EQ(EncodeForm(c.fields), c.body);
        EncodeFormInto(c.fields, kept);
        EXPECT_EQ(kept, c.body);
        const std::vector<FormField> back = DecodeForm(c.body);
        ASSERT_EQ(back.size(), c.fields.size()) << c.body;
        for (size_t i = 0; i < back.size(); ++i) {
            EXPECT_EQ(back[i].name, c.fields[i].name);
            EXPECT_EQ(back[i].value, c.fields[i].value);
        }
    }
    // A byte that is not valid UTF-8 is escaped like any other.
    EXPECT_EQ(UrlEncode("a b\xFF"), "a%20b%FF");
}

TEST(NetHttpClient, PostGetStatusAndFailures)
{
    LoopbackServer server;
    HttpClient client({2.0f, 2});

    auto post = client.PostForm(server.Url("/echo"), {{"data", "a+b&c"}, {"data2", "d"}});
    EXPECT_FALSE(post->isDone()); // never completes inside the call
    WaitFor(client, post);
    ASSERT_TRUE(post->isDone());
    EXPECT_FALSE(post->response().networkError);
    EXPECT_EQ(post->response().status, 200);
    EXPECT_EQ(DecodeForm(post->response().body)[0].value, "a+b&c");

    auto get = client.Get(server.Url("/text"));
    WaitFor(client, get);
    EXPECT_FALSE(get->response().networkError); // a 500 is a reply
    EXPECT_EQ(get->response().status, 500);

    // Nothing is expected to listen on port 1, so the connection is refused. That is a network
    // error with a text, unlike the 500 above.
    auto refused = client.Get("http://127.0.0.1:1/nothing");
    WaitFor(client, refused);
    EXPECT_TRUE(refused->response().networkError);
    EXPECT_FALSE(refused->response().error.empty());

    // An unusable address does not throw from Get; it comes back as a failed request through the
    // same drain.
    auto bad = client.Get("not a url");
    WaitFor(client, bad);
    EXPECT_TRUE(bad->response().networkError);
}

TEST(NetHttpClient, TimeOutIsANetworkFailureAndCancelledWaitsAreDropped)
{
    LoopbackServer server;
    HttpClient client({0.2f, 2});
    auto stalled = client.Get(server.Url("/stall"));
    bool called = false;
    auto cancelled = client.PostForm(server.Url("/echo"), {{"data", "x"}});
    cancelled->OnCompleted([&] { called = true; });
    // The callback is already registered when the request is cancelled, and it still must not run.
    cancelled->Cancel();
    WaitFor(client, stalled);
    EXPECT_TRUE(stalled->response().networkError);
    // Goes on draining for about 100 ms, so that a callback arriving late would be noticed.
    for (int i = 0; i < 50; ++i) {
        client.DrainCompletions();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_FALSE(called);
    // The server's handler may still be sleeping after the client gave up; this lets it finish
    // early.
    server.releaseStall = true;
    client.Shutdown();
}

TEST(NetHttpClient, KeepsItsConnectionAndReopensAfterAFailure)
{
    LoopbackServer server;
    HttpClient client({0.3f, 1});
    // Returns the client port the server saw. Equal ports for two requests mean both went over one
    // connection, as a new connection would normally come from another port.
    auto portOfNext = [&] {
        auto request = client.Get(server.Url("/port"));
        WaitFor(client, request);
        EXPECT_TRUE(request->isDone());
        EXPECT_FALSE(request->response().networkError) << request->response().error;
        return request->response().body;
    };
    const std::string first = portOfNext();
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(portOfNext(), first);

    auto stalled = client.Get(server.Url("/stall"));
    WaitFor(client, stalled);
    EXPECT_TRUE(stalled->response().networkError);
    // The connection that timed out is not reused; the next request opens a fresh one.
    EXPECT_FALSE(portOfNext().empty());
    server.releaseStall = true;
    client.Shutdown();
}

// Walks through ways a request can end and checks whether the client hands the same object out
// again. Only one that completed and was let go is reused, even after a network failure; a
// cancelled or still held one is not.
TEST(NetHttpClient, ARequestHandedOutAgainCarriesNothingOfItsLastLife)
{
    LoopbackServer server;
    enum class Then { LetGo, Cancel, Hold };
    const struct {
        const char* what;
        std::string url;
        Then then;
        bool reused;
    } cases[] = {
        {"a reply with a body and a callback", server.Url("/echo"), Then::LetGo, true},
        {"a reply of no route", server.Url("/text"), Then::LetGo, true},
        {"a network failure", "http://127.0.0.1:1/nothing", Then::LetGo, true},
        {"a cancelled request", server.Url("/echo"), Then::Cancel, false},
        {"a request still held", server.Url("/echo"), Then::Hold, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new client for each case, so that no request left from an earlier case can be the one
        // handed out.
        HttpClient client({2.0f, 1});
        int lastLifeCalls = 0;
        auto first = client.PostForm(c.url, {{"data", "first"}});
        first->OnCompleted([&] { ++lastLifeCalls; });
        if (c.then == Then::Cancel) first->Cancel();
        // Drained until the client is done with it, cancelled or not.
        for (int i = 0; i < 2000 && !first->isDone(); ++i) {
            client.DrainCompletions();
            if (!first->isDone()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ASSERT_TRUE(first->isDone());
        // A cancelled request does become done, but its callback is skipped.
        EXPECT_EQ(lastLifeCalls, c.then == Then::Cancel ? 0 : 1);
        // Watched, not held: a request let go and handed out again is the same object.
        const std::weak_ptr<HttpRequest> firstObject = first;
        // Taken before first is reset, so in the Hold case a strong reference remains. In the
        // other cases the test's last one goes, and the client is free to reuse the object.
        std::shared_ptr<HttpRequest> held = c.then == Then::Hold ? first : nullptr;
        first.reset();

        auto next = client.PostForm(server.Url("/echo"), {{"data", "next"}});
        // lock() gives null once the object has been freed, so a new request at the same address
        // is not mistaken for a reused one.
        EXPECT_EQ(firstObject.lock() == next, c.reused);
        // Looked at before any drain: whatever shows here could only be left over from the
        // request's last use.
        EXPECT_FALSE(next->isDone());
        EXPECT_FALSE(next->isCancelled());
        EXPECT_FALSE(next->response().networkError);
        EXPECT_TRUE(next->response().error.empty());
        EXPECT_EQ(next->response().status, 0);
        EXPECT_TRUE(next->response().body.empty());
        int nextCalls = 0;
        next->OnCompleted([&] { ++nextCalls; });
        WaitFor(client, next);
        ASSERT_TRUE(next->isDone());
        EXPECT_FALSE(next->response().networkError) << next->response().error;
        EXPECT_EQ(DecodeForm(next->response().body)[0].value, "next");
        EXPECT_EQ(nextCalls, 1);
        // The count must not have moved, or the old callback would have been kept along with the
        // object.
        EXPECT_EQ(lastLifeCalls, c.then == Then::Cancel ? 0 : 1);
        // The held request still has its own reply after the next one completed.
        if (held) {
            EXPECT_EQ(DecodeForm(held->response().body)[0].value, "first");
        }

        // After the shut-down a request, reused or not, completes with the client's error alone.
        next.reset();
        client.Shutdown();
        auto late = client.Get(server.Url("/text"));
        EXPECT_FALSE(late->isDone());
        EXPECT_EQ(late->response().status, 0);
        EXPECT_TRUE(late->response().body.empty());
        // A single drain with no waiting is enough, because this failure does not depend on the
        // network.
        client.DrainCompletions();
        ASSERT_TRUE(late->isDone());
        EXPECT_TRUE(late->response().networkError);
        EXPECT_EQ(late->response().error, "HTTP client is shut down");
        EXPECT_EQ(late->response().status, 0);
        EXPECT_TRUE(late->response().body.empty());
    }
}

TEST(NetFakeClient, RecordsAndCompletesAtNextDrain)
{
    int frame = 7;
    // The fake asks this function for the frame number, and the 7 turns up in the recorded
    // request.
    FakeHttpClient fake([&] { return frame; });
    // Replies are used up in the order of the requests: a gets the 200 and b the failure. One
    // drain completes both.
    fake.QueueReply(200, "{\"result\":1}");
    fake.QueueNetworkFailure();
    auto a = fake.PostForm("http://x/index.php/echo", {{"data", "{}"}});
    auto b = fake.Get("http://x/storage/file");
    EXPECT_FALSE(a->isDone());
    fake.DrainCompletions();
    ASSERT_TRUE(a->isDone() && b->isDone());
    EXPECT_EQ(a->response().body, "{\"result\":1}");
    EXPECT_TRUE(b->response().networkError);
    ASSERT_EQ(fake.requests().size(), 2u);
    EXPECT_EQ(fake.requests()[0].frame, 7);
    EXPECT_EQ(fake.requests()[1].method, "GET");
}
