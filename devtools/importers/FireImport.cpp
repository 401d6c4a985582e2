/*
 * Runs a command-line import that fetches spreadsheet data and prints it as text. Arguments are
 * split into options and positionals, the settings file is read, and options given on the command
 * line override it. The checked request then goes to one of two parsers, which fetch through a
 * port that is either passed in or built on HTTP. Exit code 2 means bad arguments or no feed
 * address, 1 an incomplete import and 0 a complete one.
 */
#include "devtools/importers/FireImport.h"

#include "coresystems/rules/GachaParser.h"
#include "coresystems/rules/GenericParser.h"
#include "platform/engine/Log.h"
#include "platform/net/HttpClient.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <optional>
#include <cstdlib>
#include <fstream>
#include <ostream>
#include <thread>

namespace devtools {

using platform::engine::Log;

// Never fails: a missing or malformed file gives the defaults. Fields are taken one by one, so a
// value of the wrong type leaves just that field at its default.
ImporterSettings LoadImporterSettings(const std::string& contentRoot)
{
    ImporterSettings settings;
    std::ifstream in(contentRoot + "/config/ImporterSettings.json");
    if (!in) {
        Log::Warning("#Importer# no " + contentRoot + "/config/ImporterSettings.json; the defaults hold");
        return settings;
    }
    // The false argument turns exceptions off. Broken JSON then yields a discarded value, which is
    // not an object, so the one check below covers both cases.
    auto json = nlohmann::json::parse(in, nullptr, false);
    if (!json.is_object()) {
        Log::Error("#Importer# ImporterSettings.json is not a JSON object; the defaults hold");
        return settings;
    }
    if (auto v = json.find("feedBaseUrl"); v != json.end() && v->is_string()) settings.feedBaseUrl = v->get<std::string>();
    if (auto v = json.find("timeoutSeconds"); v != json.end() && v->is_number()) settings.timeoutSeconds = v->get<double>();
    // Needs a JSON integer: 3 is taken, but 3.0 parses as a floating-point number and leaves the
    // default.
    if (auto v = json.find("maxSheetDepth"); v != json.end() && v->is_number_integer()) settings.maxSheetDepth = v->get<int>();
    return settings;
}

// The returned function blocks its caller until there is a reply or the time is up. Each call
// builds and shuts down its own client, so calls share no connection state.
ornavik::sheets::FetchPort HttpFetchPort(double timeoutSeconds)
{
    return [timeoutSeconds](const std::string& url) {
        ornavik::sheets::FetchResult result;
        platform::net::HttpClientSettings settings;
        settings.timeoutSeconds = static_cast<float>(timeoutSeconds);
        settings.workers = 1;
        platform::net::HttpClient client(settings);
        auto request = client.Get(url);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
        for (;;) {
            client.DrainCompletions();
            // Completion is tested before the deadline, so a reply that is in by the last pass
            // still counts. With the 100 ms sleep, a 1 s limit can run to about 1.1 s.
            if (request->isDone()) break;
            if (std::chrono::steady_clock::now() >= deadline) {
                request->Cancel();
                client.Shutdown();
                result.error = "no reply within " + std::to_string(timeoutSeconds) + " s";
                return result;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        const auto& response = request->response();
        client.Shutdown();
        if (response.networkError) {
            // Success means status 200 exactly. A 204, for instance, is reported as "status 204".
            result.error = response.error.empty() ? std::string("network failure") : response.error;
        } else if (response.status != 200) {
            result.error = "status " + std::to_string(response.status);
        } else {
            result.ok = true;
            result.text = response.body;
        }
        return result;
    };
}

namespace {
void Usage(std::ostream& err)
{
    err << "usage: fire-import gacha <spreadsheetId> [prizesSheet] [categoriesSheet]\n"
           "       fire-import sheet <spreadsheetId> <sheetNumber>\n"
           "options: --base-url URL  --timeout SECONDS  --content DIR\n";
}

// True only if the whole text is a decimal number. "12" passes, while "12a" returns false but has
// already stored 12, so `value` should be used only after true.
bool Whole(const std::string& text, long long& value)
{
    if (text.empty()) return false;
    char* end = nullptr;
    value = std::strtoll(text.c_str(), &end, 10);
    return end == text.c_str() + text.size();
}
} // namespace

int RunFireImport(const std::vector<std::string>& args, const std::string& defaultContentRoot, std::ostream& out,
                  std::ostream& err, ornavik::sheets::FetchPort port)
{
    std::vector<std::string> positional;
    std::string contentRoot = defaultContentRoot;
    std::optional<std::string> baseUrl;
    std::optional<double> timeout;
    // Options may stand anywhere among the positionals, and the last of a repeated option wins.
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--base-url" || a == "--timeout" || a == "--content") {
            if (i + 1 >= args.size()) {
                Usage(err);
                return 2;
            }
            const std::string& v = args[++i];
            if (a == "--base-url") baseUrl = v;
            if (a == "--content") contentRoot = v;
            if (a == "--timeout") {
                char* end = nullptr;
                const double seconds = std::strtod(v.c_str(), &end);
                // Written as a negated comparison so that NaN is refused along with zero and
                // negatives. An empty value passes the end test but converts to 0 and is refused
                // here too.
                if (end != v.c_str() + v.size() || !(seconds > 0)) {
                    err << "fire-import: --timeout takes a positive number of seconds\n";
                    return 2;
                }
                timeout = seconds;
            }
        } else {
            positional.push_back(a);
        }
    }
    // Has to wait until all arguments are read, because --content decides which settings file is
    // loaded.
    ImporterSettings settings = LoadImporterSettings(contentRoot);
    if (baseUrl) settings.feedBaseUrl = *baseUrl;
    if (timeout) settings.timeoutSeconds = *timeout;
    if (settings.feedBaseUrl.empty()) {
        err << "fire-import: no feed address: set feedBaseUrl in config/ImporterSettings.json or pass --base-url\n";
        return 2;
    }
    const bool gacha = !positional.empty() && positional[0] == "gacha" && positional.size() >= 2 && positional.size() <= 4;
    const bool sheet = !positional.empty() && positional[0] == "sheet" && positional.size() == 3;
    // Sheet numbers used when they are omitted: "gacha ID 3" reads prizes from sheet 3 and
    // categories from sheet 2.
    long long prizes = 1;
    long long categories = 2;
    long long number = 0;
    // The size tests come first so that positions 2 and 3 are read only when they exist.
    if (gacha && ((positional.size() >= 3 && !Whole(positional[2], prizes)) || (positional.size() == 4 && !Whole(positional[3], categories)))) {
        Usage(err);
        return 2;
    }
    if ((!gacha && !sheet) || (sheet && !Whole(positional[2], number))) {
        Usage(err);
        return 2;
    }
    // A port passed by the caller replaces HTTP altogether, and the timeout setting then has no
    // effect here.
    ornavik::sheets::Feed feed{port ? port : HttpFetchPort(settings.timeoutSeconds), {settings.feedBaseUrl, settings.maxSheetDepth}};
    ornavik::sheets::ImportReport report;
    const std::string text = gacha ? ornavik::gachaparser::GachaParser::ParseExcelToJsonString(feed, positional[1], prizes, categories, report)
                                   : ornavik::genericparser::GenericParser::ParseSheetToString(feed, positional[1], number, report);
    // Diagnostics go to `err` and the result to `out`, so the output can be redirected without
    // them. The text is written even when the import is incomplete, which leaves the exit code to
    // tell the two apart.
    for (const auto& w : report.warnings) err << "warning: " << w << "\n";
    for (const auto& e : report.errors) err << "error: " << e << "\n";
    out << text << "\n";
    return report.complete ? 0 : 1;
}

} // namespace devtools
