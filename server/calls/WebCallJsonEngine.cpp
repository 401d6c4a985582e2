/*
 * Sends server calls as signed JSON form posts and turns their outcomes into callbacks and bus
 * events. AddNewCall starts a call at once or queues it; SendCalls feeds queued calls one by one
 * to ProcessCall, which serializes, signs, posts, waits and retries network failures. An answered
 * call ends in EndWithReply, a failed one in a method that sets its result before the callbacks
 * run. Calls share the _live flag, which silences them once it is cleared. Services must be set
 * before InitEngine, and FlushAtQuit does the sending by blocking when no more frames come.
 */
#include "server/calls/WebCallJsonEngine.h"

#include "kernel/assertions/Debug.h"
#include "kernel/json/IJsonSystem.h"
#include "kernel/messaging/IMessageBus.h"
#include "platform/di/Container.h"
#include "platform/engine/Await.h"
#include "platform/engine/Log.h"
#include "platform/engine/StackTrace.h"
#include "platform/json/JsonException.h"
#include "platform/net/IHttpClient.h"
#include "server/calls/CallBase.h"
#include "server/calls/CoreServerSettings.h"
#include "server/calls/ErrorCodes.h"
#include "server/calls/ISecuritySigner.h"
#include "server/calls/IWebCallScheduler.h"
#include "server/calls/SessionRedaction.h"
#include "server/calls/WebCallEngineEvents.h"
#include "server/calls/WebCallJsonEngineSettings.h"
#include "server/analytics/IAnalyticsProvider.h"

#include <fmt/format.h>

#include <chrono>
#include <memory>
#include <thread>
#include <utility>

namespace server {

using platform::engine::Log;
using platform::engine::Routine;

namespace {

// Keeps the count raised for as long as it lives. It shares ownership of the integer, so a routine
// that outlives the engine can still lower it. Copying is deleted because a copy would lower the
// count twice for one raise.
struct WebCallEngineSendMark {
    // The parameter has the member's name and is null after the move, so this-> is needed to reach
    // the member.
    explicit WebCallEngineSendMark(std::shared_ptr<int> count) : count(std::move(count)) { ++*this->count; }
    ~WebCallEngineSendMark() { --*count; }
    WebCallEngineSendMark(const WebCallEngineSendMark&) = delete;
    WebCallEngineSendMark& operator=(const WebCallEngineSendMark&) = delete;
    std::shared_ptr<int> count;
};

// Returns a view into the same text without copying, so it is valid only while that text lives.
// Blank input gives an empty view.
std::string_view Trim(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// Rethrowing is the way to look inside an exception_ptr. A null pointer gives an empty string, and
// an exception not derived from std::exception gives a fixed text.
std::string MessageOf(const std::exception_ptr& error)
{
    try {
        if (error) std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown failure";
    }
    return {};
}

// The route as logged: every "//" shown as "/".
std::string DisplayRoute(std::string route)
{
    // The position stays put after an erase, so longer runs shrink fully: "a///b" becomes "a//b",
    // is found again at 1 and becomes "a/b".
    std::size_t at = 0;
    while ((at = route.find("//", at)) != std::string::npos) route.erase(at, 1);
    return route;
}

} // namespace

WebCallJsonEngine::~WebCallJsonEngine()
{
    *_live = false;
    // The application may be gone before the engine is. The stored pointer is used only if it is
    // still the current application; otherwise it could dangle.
    if (_drainHook && _hookOwner && platform::engine::Application::TryCurrent() == _hookOwner)
        _hookOwner->RemoveHook(_drainHook);
}

// Must agree with Inject: what is resolved there is listed here, and only the engine settings are
// optional.
platform::di::NeedList WebCallJsonEngine::Needs()
{
    using platform::di::Need;
    return {Need::Of<IWebCallScheduler>(),
            Need::Of<ISecuritySigner>(),
            Need::Of<CoreServerSettings>(),
            Need::Of<kernel::IJsonSystem>(),
            Need::Of<kernel::IMessageBusGlobalSubscriber>(),
            Need::Of<analytics::IAnalyticsProvider>(),
            Need::Optional<WebCallJsonEngineSettings>(),
            Need::Of<platform::net::IHttpClient>()};
}

void WebCallJsonEngine::Inject(platform::di::Container& container)
{
    _scheduler = container.Resolve<IWebCallScheduler>();
    signer = container.Resolve<ISecuritySigner>();
    settings = container.Resolve<CoreServerSettings>();
    json = container.Resolve<kernel::IJsonSystem>();
    _messageBus = container.Resolve<kernel::IMessageBusGlobalSubscriber>();
    _analyticsProvider = container.Resolve<analytics::IAnalyticsProvider>();
    // May be null, unlike the services above. Note that _settings and settings are different
    // objects.
    _settings = container.TryResolve<WebCallJsonEngineSettings>();
    _http = container.Resolve<platform::net::IHttpClient>();
}

// Sets the services by hand in place of Inject, leaving _settings untouched. Call it before
// InitEngine, as the drain hook binds to the HTTP client present when it is registered.
void WebCallJsonEngine::SetServices(std::shared_ptr<IWebCallScheduler> scheduler, std::shared_ptr<ISecuritySigner> signer_,
                                    std::shared_ptr<CoreServerSettings> settings_, std::shared_ptr<kernel::IJsonSystem> json_,
                                    std::shared_ptr<kernel::IMessageBusGlobalSubscriber> messageBus,
                                    std::shared_ptr<analytics::IAnalyticsProvider> analyticsProvider,
                                    std::shared_ptr<platform::net::IHttpClient> http)
{
    _scheduler = std::move(scheduler);
    signer = std::move(signer_);
    settings = std::move(settings_);
    json = std::move(json_);
    _messageBus = std::move(messageBus);
    _analyticsProvider = std::move(analyticsProvider);
    _http = std::move(http);
}

void WebCallJsonEngine::OnDestroy()
{
    *_live = false;
    if (_scheduler) _scheduler->Clear();
    if (_drainHook && _hookOwner) {
        _hookOwner->RemoveHook(_drainHook);
        // Zero means no hook, so the destructor does not remove it a second time.
        _drainHook = 0;
    }
}

void WebCallJsonEngine::EnsureDrainHook()
{
    // One hook is enough, so repeated calls end here. Without an application or client nothing is
    // registered, and a later InitEngine can try again.
    if (_drainHook) return;
    auto* app = platform::engine::Application::TryCurrent();
    if (!app || !_http) return;
    // Completions of the transport reach their waiting send routines in the asynchronous phase.
    std::weak_ptr<platform::net::IHttpClient> http = _http;
    // The weak pointer lets the hook outlast the client without keeping it alive.
    _drainHook = app->AddHook(platform::engine::FramePhase::Async, [http] {
        if (auto client = http.lock()) client->DrainCompletions();
    });
    _hookOwner = app;
}

bool WebCallJsonEngine::Quitting()
{
    auto* app = platform::engine::Application::TryCurrent();
    return app && app->IsQuitting();
}

void WebCallJsonEngine::OnApplicationQuit() { FlushAtQuit(); }

// Finished requests can stay in the list until the next send clears them out, so the list being
// non-empty proves nothing by itself.
bool WebCallJsonEngine::HasRequestInFlight() const
{
    for (const auto& request : _inFlight)
        if (!request->isDone() && !request->isCancelled()) return true;
    return false;
}

bool WebCallJsonEngine::HasPendingCalls() const
{
    // The count covers calls inside ProcessCall, including those that bypass the queue; the
    // scheduler covers waiting ones, among them queued retries.
    return *_callsBeingSent > 0 || (_scheduler && _scheduler->HasQueuedCalls());
}

// Works in two steps: it waits for requests already sent, then posts what is still queued, one
// call at a time. It blocks the thread, and it can be entered again when a callback adds a call
// during the quit.
void WebCallJsonEngine::FlushAtQuit()
{
    if (!_http || !json || !signer || !settings) return;
    // One budget for the whole quit, however many flushes it takes.
    if (!_quitDeadline)
        _quitDeadline = std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                               std::chrono::duration<double>(settings->quitFlushSeconds()));
    // With a budget of 5 s, a first flush at time 0 sets the end at 5; a flush started at 3 has
    // only 2 s left.
    const auto deadline = *_quitDeadline;
    auto waitFor = [&](const platform::net::HttpRequest& request) {
        // An answered request passes even after the deadline, since isDone is tested first.
        // Completions are drained here because the frame hook no longer runs while this loop
        // blocks.
        while (!request.isDone() && std::chrono::steady_clock::now() < deadline) {
            _http->DrainCompletions();
            if (!request.isDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return request.isDone();
    };

    for (const auto& request : _inFlight)
        if (!request->isCancelled() && !waitFor(*request))
            Log::Error(fmt::format("#Server# a call in flight at quit had no reply within {} s",
                                   settings->quitFlushSeconds()));
    _inFlight.clear();

    // The queue is emptied before the first send. A call added by a callback is then the only one
    // a nested flush finds, and the calls collected here are not sent twice.
    std::vector<std::shared_ptr<CallBase>> queued;
    while (auto call = _scheduler ? _scheduler->GetNextCallToProcess() : nullptr) queued.push_back(std::move(call));
    for (const auto& call : queued) {
        if (call->IsDropped()) continue;
        std::string data;
        try {
            data = json->SerializeObject(call->callParameters);
        } catch (...) {
            EndInClientFailure(call, std::string(), std::current_exception());
            continue;
        }
        std::string route = call->command();
        if (!route.empty() && route.front() == '/') route.erase(0, 1);
        // The signature is made over the very string that is posted, so data must not change
        // between the two.
        auto request = _http->PostForm(settings->serverURL() + route, {{"data", data}, {"data2", signer->Sign(data)}});
        if (!waitFor(*request)) {
            request->Cancel();
            // What the call carried stays where it came from (the save's local file is the newest copy).
            Log::Error(fmt::format("#Server# call {} queued at quit was not answered within {} s", call->command(),
                                   settings->quitFlushSeconds()));
            // No callback runs and no event is published for a call left unanswered.
            continue;
        }
        const platform::net::HttpResponse& response = request->response();
        if (response.networkError) {
            Log::Error(fmt::format("#Server# call {} queued at quit failed: {}", call->command(), Redact(response.error)));
            // There is no retry during the quit: one network failure is final. The result is set
            // first because ProcessResult reads the outcome from the call.
            call->result = ErrorCodes::ResultFatalError;
            call->errorCode = ErrorCodes::ConnectionError;
            bool published = false;
            ProcessResultGuarded(call, response.body, published);
            continue;
        }
        EndWithReply(call, response.body);
    }
}

void WebCallJsonEngine::InitEngine()
{
    EnsureDrainHook();
    // Stopping the earlier loop keeps a second InitEngine from leaving two loops taking calls from
    // one queue.
    if (_sendLoop) _sendLoop.Stop();
    _sendLoop = platform::engine::StartRoutine(*this, SendCalls());
}

void WebCallJsonEngine::Stop()
{
    if (_scheduler) _scheduler->Clear();
    // Every call queued or in flight keeps the old flag and so stays silent from now on.
    *_live = false;
    // A new flag is needed: setting the old one back to true would give the stopped calls their
    // voice again.
    _live = std::make_shared<bool>(true);
    platform::engine::StopAllRoutines(*this);
    _sendLoop = {};
    // StopAllRoutines also ended the send loop, so it is started again for calls added later.
    _sendLoop = platform::engine::StartRoutine(*this, SendCalls());
}

void WebCallJsonEngine::AddNewCall(std::shared_ptr<CallBase> call)
{
    if (!call) return;
    // Counts sends in total, not extra ones; retries go through Dispatch and so do not reset it.
    call->setLeftTries(3);
    call->AttachToEngine(_live);
    Dispatch(call);
    // During the quit no frame comes to send it (the quit's own save upload is made then).
    if (Quitting() && _scheduler) FlushAtQuit();
}

// Used for new calls and retries alike. PRIORITY_NOW skips the queue and can run beside a queued
// call; other priorities wait their turn, and a retry joins the back of its queue.
void WebCallJsonEngine::Dispatch(const std::shared_ptr<CallBase>& call)
{
    if (call->priority() == CallBase::ePriority::PRIORITY_NOW)
        platform::engine::StartRoutine(*this, ProcessCall(call));
    else if (_scheduler)
        _scheduler->AddRequest(call);
}

Routine WebCallJsonEngine::SendCalls()
{
    for (;;) {
        co_await platform::engine::NextFrame{};
        std::shared_ptr<CallBase> call = _scheduler ? _scheduler->GetNextCallToProcess() : nullptr;
        // Goes back to the wait for the next frame, so an empty queue does not spin.
        if (!call) continue;
        platform::engine::RoutineHandle sending = platform::engine::StartRoutine(*this, ProcessCall(std::move(call)));
        try {
            // Waiting for the whole send keeps queued calls strictly one after another.
            co_await sending;
        } catch (const std::exception& e) {
            // Already logged by the scheduler; the loop goes on with the next call.
            (void)e;
        }
    }
}

Routine WebCallJsonEngine::ProcessCall(std::shared_ptr<CallBase> call)
{
    // Counted from here to the routine's end, however it ends (a retry counts again from its queue).
    const WebCallEngineSendMark sending(_callsBeingSent);
    // Written straight into the kept form, whose room the earlier uploads grew.
    std::string& data = _sendForm[0].value;
    // The form and address buffers are shared by all sends, and PRIORITY_NOW calls can overlap
    // with others. Do not put a co_await between here and PostForm, or another routine could
    // overwrite them halfway.
    try {
        json->SerializeObjectInto(call->callParameters, data);
    } catch (...) {
        EndInClientFailure(call, std::string(), std::current_exception());
        co_return;
    }
    std::string_view route = call->command();
    if (!route.empty() && route.front() == '/') route.remove_prefix(1);
    // The address is put together in the kept buffer, as serverURL() spells it, followed by the route.
    _sendUrl.assign(settings->BaseAddress(settings->ChosenServer())).append(settings->EntryPoint()).append(".php/");
    // The debug lines are only captured (by tests): a call nobody listens to builds no redacted copies.
    if (kernel::Debug::IsHeard())
        kernel::Debug::Log(fmt::format("#Server# {}{}\n{}\nPre send!", _sendUrl, DisplayRoute(std::string(route)), Redact(data)));
    // Appended only after the log line, which prints the route separately and would otherwise show
    // it twice.
    _sendUrl.append(route);
    // Must follow serialization, as it signs the finished text.
    signer->SignInto(data, _sendForm[1].value);

    // The requests seen done are let go first, so the transport can hand this call one of them.
    std::erase_if(_inFlight, [](const auto& sent) { return sent->isDone() || sent->isCancelled(); });
    std::shared_ptr<platform::net::HttpRequest> request = _http->PostForm(_sendUrl, _sendForm);
    _inFlight.push_back(request);
    // A request that hangs must not hold the queue for good: past the time-out it is a network failure.
    const auto limit = std::chrono::duration<double>(settings->requestTimeoutSeconds());
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(limit);
    // Capturing request by reference works because it lives in this routine's frame, which stays
    // in place while suspended.
    co_await platform::engine::WaitUntil(
        [&request, deadline] { return request->isDone() || std::chrono::steady_clock::now() >= deadline; });

    // The reply is read where the transport left it: the request stays alive to the routine's end.
    const bool answered = request->isDone();
    // Stands in for a missing response, so a time-out takes the same retry path as any other
    // network failure.
    platform::net::HttpResponse timedOut;
    if (!answered) {
        request->Cancel();
        timedOut.networkError = true;
        timedOut.error = "request timed out";
    }
    const platform::net::HttpResponse& response = answered ? request->response() : timedOut;
    if (kernel::Debug::IsHeard()) kernel::Debug::Log(fmt::format("#Server# Post send!\n{}", Redact(response.body, response.body)));

    if (response.networkError) {
        // With three tries the count goes 3, 2, 1, 0: the first two failures send the call again,
        // the third ends it. Only network failures are retried; a server error in a reply is not.
        call->_leftTries -= 1;
        if (call->_leftTries > 0) {
            Dispatch(call);
            co_return;
        }
        EndAfterNetworkFailure(call, response.body);
        co_return;
    }
    EndWithReply(call, response.body);
}

// The callbacks run before the server error event. If one throws, ProcessResultGuarded has already
// dealt with it and that event is left out.
void WebCallJsonEngine::EndAfterNetworkFailure(const std::shared_ptr<CallBase>& call, const std::string& reply)
{
    call->result = ErrorCodes::ResultFatalError;
    call->errorCode = ErrorCodes::ConnectionError;
    bool clientErrorPublished = false;
    if (!ProcessResultGuarded(call, reply, clientErrorPublished)) return;
    // Checked after the callbacks because one of them may have dropped the call.
    if (call->IsDropped()) return;
    _messageBus->Notify(CallServerErrorEvent(call, ErrorCodes::ConnectionError, Redact(reply, reply)));
}

// Reads the reply into the call, runs its callbacks, then publishes the outcome. An exception in
// either of the first two steps leads to a failure end instead, so the closing event is told only
// when both went through.
void WebCallJsonEngine::EndWithReply(const std::shared_ptr<CallBase>& call, const std::string& reply)
{
    try {
        call->PopulateReply(*json, reply);
    } catch (const platform::json::JsonException& e) {
        // These two kinds point at the text of the reply, so EndUnreadable decides what sort of
        // answer it was. Other kinds count as a failure of the client.
        if (e.kind() == platform::json::JsonErrorKind::Reading || e.kind() == platform::json::JsonErrorKind::Conversion)
            EndUnreadable(call, reply, std::current_exception());
        else
            EndInClientFailure(call, reply, std::current_exception());
        return;
    } catch (...) {
        EndInClientFailure(call, reply, std::current_exception());
        return;
    }

    try {
        call->ProcessResult();
    } catch (...) {
        if (call->IsDropped()) return;
        if (call->FailureCallbackEntered()) {
            // The failure callback itself failed: report it once; no callback runs again.
            Log::Error(fmt::format("#Server# the failure callback of call {} failed: {}", call->command(),
                                   BoundedMessage(Redact(MessageOf(std::current_exception()), reply))));
            PublishClientError(call, reply, std::current_exception());
            return;
        }
        // Reached when something other than the failure callback threw, such as the success
        // callback. The call is then marked as fatal and its result processed once more.
        EndInClientFailure(call, reply, std::current_exception());
        return;
    }
    if (call->IsDropped()) return;
    // Published as built: the bus copies a temporary, reply and all, before it tells anyone.
    if (IsServerReplyError(*call)) {
        CallServerErrorEvent failure(call, call->errorCode, Redact(reply, reply));
        _messageBus->Notify(failure);
    } else {
        // The redacted reply goes into the kept text, which the event shows while it is told; a reply
        // ended while it is told (a call added during the quit is answered at once) takes its own.
        std::string own;
        std::string& redacted = _successReplyTold ? own : _successReply;
        // Remembers whether this level took the kept text. Only that level may clear the mark; an
        // inner one clearing it would let a further reply overwrite text the outer event still
        // shows.
        const bool outer = !_successReplyTold;
        _successReplyTold = true;
        struct Release {
            bool& told;
            bool outer;
            // Done in a destructor so the mark is cleared even if telling the event throws.
            ~Release() { if (outer) told = false; }
        } release{_successReplyTold, outer};
        RedactSessionsInto(reply, settings ? std::string_view(settings->session()) : std::string_view(), reply, redacted);
        CallSuccessEvent success(call, redacted);
        _messageBus->Notify(success);
    }
}

// Sorts a reply that could not be read. Text starting with "{" is a client failure, "<html>..." is
// a proxy error, and anything else, such as an empty reply, is a connection error. In the last two
// cases the event goes out before the callbacks.
void WebCallJsonEngine::EndUnreadable(const std::shared_ptr<CallBase>& call, const std::string& reply,
                                      std::exception_ptr error)
{
    if (IsValidReply(reply)) {
        EndInClientFailure(call, reply, std::move(error));
        return;
    }
    if (IsProxyError(reply)) {
        call->errorCode = ErrorCodes::ProxyError;
        _messageBus->Notify(CallProxyErrorEvent(call));
    } else {
        call->errorCode = ErrorCodes::ConnectionError;
        _messageBus->Notify(CallServerErrorEvent(call, ErrorCodes::ConnectionError, Redact(reply, reply)));
    }
    if (call->IsDropped()) return;
    call->result = ErrorCodes::ResultFatalError;
    bool clientErrorPublished = false;
    ProcessResultGuarded(call, reply, clientErrorPublished);
}

// Logs and publishes the error, then lets the call's own callbacks learn of the failure. Nothing
// but the log line happens for a dropped call.
void WebCallJsonEngine::EndInClientFailure(const std::shared_ptr<CallBase>& call, const std::string& reply,
                                           std::exception_ptr error)
{
    Log::Error(fmt::format("#Server# client failed to process reply for call {}: {}", call->command(),
                           BoundedMessage(Redact(MessageOf(error), reply))));
    PublishClientError(call, reply, error);
    if (call->IsDropped()) return;
    call->result = ErrorCodes::ResultFatalError;
    // Starts as true because the error was published above; a callback that fails as well is
    // logged without a second event.
    bool clientErrorPublished = true;
    ProcessResultGuarded(call, reply, clientErrorPublished);
}

// Runs the callbacks without letting an exception out and returns false if one threw. The flag is
// read and written, so one ending publishes at most one client error through it.
bool WebCallJsonEngine::ProcessResultGuarded(const std::shared_ptr<CallBase>& call, const std::string& reply,
                                             bool& clientErrorPublished)
{
    try {
        call->ProcessResult();
        return true;
    } catch (...) {
        Log::Error(fmt::format("#Server# a callback of call {} failed: {}", call->command(),
                               BoundedMessage(Redact(MessageOf(std::current_exception()), reply))));
        if (!clientErrorPublished && !call->IsDropped()) {
            clientErrorPublished = true;
            PublishClientError(call, reply, std::current_exception());
        }
        return false;
    }
}

void WebCallJsonEngine::PublishClientError(const std::shared_ptr<CallBase>& call, const std::string& reply,
                                           std::exception_ptr error)
{
    if (call->IsDropped()) return;
    // Built in its own statement because the next one moves error away, and the order in which
    // arguments are evaluated is not fixed.
    std::string message = BoundedMessage(Redact(MessageOf(error), reply));
    _messageBus->Notify(CallClientErrorEvent(std::move(error), std::move(message),
                                             platform::engine::StackTrace::Current(1), call, Redact(reply, reply)));
}

std::string WebCallJsonEngine::Redact(std::string_view text, std::string_view reply) const
{
    // Missing settings give an empty session, so redaction still runs on the text.
    return RedactSessions(text, settings ? std::string_view(settings->session()) : std::string_view(), reply);
}

bool WebCallJsonEngine::IsServerReplyError(const CallBase& call)
{
    // Either sign of success is enough: a reply counts as an error only if its result is not
    // ResultOK and its code is not a no-error code either.
    return !(call.result == ErrorCodes::ResultOK || IsNoErrorCode(call.errorCode));
}

// Looks only at the first character that is not blank: " {broken" passes, while "[1]" and an empty
// reply do not. It does not check that the JSON is complete.
bool WebCallJsonEngine::IsValidReply(std::string_view reply)
{
    std::string_view trimmed = Trim(reply);
    return !trimmed.empty() && trimmed.front() == '{';
}

bool WebCallJsonEngine::IsProxyError(std::string_view reply)
{
    // The tag may stand anywhere in the text, so a page that opens with a doctype line is
    // recognised too.
    std::string_view trimmed = Trim(reply);
    return trimmed.find("<html") != std::string_view::npos || trimmed.find("<HTML") != std::string_view::npos;
}

} // namespace server
