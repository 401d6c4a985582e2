/*
 * Carries one HTTP request from its start to its reply, and turns form fields into percent-encoded
 * text and back. Callbacks wait in a list until Complete stores the response and runs them; from
 * then on a new callback runs at once, until Reset readies the object for another request. Nothing
 * here locks, so these calls belong on one thread.
 */
#include "platform/net/HttpTypes.h"

#include "platform/engine/Log.h"

#include <exception>
#include <string_view>

namespace platform::net {

// Cancellation is tested first, so a cancelled request drops the callback even when its reply is
// in. On a finished request the callback runs inside this call, and what it throws reaches the
// caller.
void HttpRequest::OnCompleted(std::function<void()> callback)
{
    if (_cancelled) return;
    if (_done) {
        callback();
        return;
    }
    _callbacks.push_back(std::move(callback));
}

void HttpRequest::Complete(HttpResponse response)
{
    if (_done) return;
    _done = true;
    // Stored for a cancelled request too: isDone() turns true and response() holds the reply, but
    // no callback runs.
    _response = std::move(response);
    if (_cancelled) return;
    // Taken out first: a callback may cancel the request or add another (which runs at once).
    std::vector<std::function<void()>> callbacks;
    // Cancelling from a callback clears only _callbacks, so the rest of this taken list still
    // runs.
    callbacks.swap(_callbacks);
    for (auto& cb : callbacks) {
        try {
            cb();
        } catch (const std::exception& e) {
            platform::engine::Log::Error(std::string("HTTP completion failed: ") + e.what());
        }
    }
    // The list's room goes back for the object's next life.
    callbacks.clear();
    if (_callbacks.empty()) _callbacks.swap(callbacks);
}

void HttpRequest::Reset()
{
    _done = false;
    _cancelled = false;
    _response.networkError = false;
    _response.error.clear();
    _response.status = 0;
    // A reply's text arrives in a buffer of its own: the old one is let go rather than kept.
    std::string().swap(_response.body);
    _callbacks.clear();
}

namespace {

bool HttpTypesUnreserved(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '.' || c == '~';
}

std::size_t HttpTypesEncodedSize(std::string_view text)
{
    std::size_t size = 0;
    for (unsigned char c : text) size += HttpTypesUnreserved(c) ? 1 : 3;
    return size;
}

// Appends to out. Bytes are read as unsigned so that c >> 4 stays within 0 to 15: '+' is 0x2B and
// becomes %2B.
void HttpTypesEncodeInto(std::string& out, std::string_view text)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    for (unsigned char c : text) {
        if (HttpTypesUnreserved(c)) {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 0xF]);
        }
    }
}

} // namespace

std::string UrlEncode(const std::string& text)
{
    std::string out;
    out.reserve(HttpTypesEncodedSize(text));
    HttpTypesEncodeInto(out, text);
    return out;
}

std::string UrlDecode(const std::string& text)
{
    auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        // UrlEncode writes a space as %20 and a plus as %2B, so a bare plus can stand for a space
        // here without harming the round trip.
        if (c == '+') {
            out.push_back(' ');
        } else if (c == '%' && i + 2 < text.size() && nibble(text[i + 1]) >= 0 &&
                   nibble(text[i + 2]) >= 0) {
            out.push_back(static_cast<char>(nibble(text[i + 1]) * 16 + nibble(text[i + 2])));
            i += 2;
        } else {
            // A % without two hex digits behind it is kept as it stands: "%4" stays "%4".
            out.push_back(c);
        }
    }
    return out;
}

std::string EncodeForm(const std::vector<FormField>& fields)
{
    std::string out;
    EncodeFormInto(fields, out);
    return out;
}

void EncodeFormInto(const std::vector<FormField>& fields, std::string& out)
{
    // Measured first and written in place: a form carries a whole save, so the text is made in one block.
    std::size_t size = 0;
    // Fields a=1 and b=x+ measure 3 and 1 + 1 + 1 + 4, the 10 bytes of a=1&b=x%2B.
    for (const auto& f : fields) size += (size ? 1 : 0) + HttpTypesEncodedSize(f.name) + 1 + HttpTypesEncodedSize(f.value);
    out.clear();
    out.reserve(size);
    for (const auto& f : fields) {
        if (!out.empty()) out.push_back('&');
        HttpTypesEncodeInto(out, f.name);
        out.push_back('=');
        HttpTypesEncodeInto(out, f.value);
    }
}

// Splits before decoding, so an encoded & or = inside a value is no separator. Empty parts are
// skipped and the first = divides: "a&&b=1=2" gives a with an empty value and b with "1=2".
std::vector<FormField> DecodeForm(const std::string& body)
{
    std::vector<FormField> fields;
    std::size_t start = 0;
    while (start <= body.size()) {
        std::size_t end = body.find('&', start);
        if (end == std::string::npos) end = body.size();
        std::string part = body.substr(start, end - start);
        if (!part.empty()) {
            std::size_t eq = part.find('=');
            if (eq == std::string::npos)
                fields.push_back({UrlDecode(part), {}});
            else
                fields.push_back({UrlDecode(part.substr(0, eq)), UrlDecode(part.substr(eq + 1))});
        }
        start = end + 1;
    }
    return fields;
}

} // namespace platform::net
