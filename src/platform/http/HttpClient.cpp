/*
 * Runs web requests through curl's multi interface, moved on by Poll. Send builds a Transfer and
 * attaches it to the one Session, which is made on the first request. Poll lets curl do what it
 * can without waiting, marks the ended transfers and then calls back those whose owner is still
 * current. Transfers must be destroyed before the session whose multi handle they leave, which the
 * order of the client's members ensures.
 */
#include "platform/http/HttpClient.h"

#include <curl/curl.h>

#include "engine/base/Log.h"

namespace platform {
namespace {

constexpr size_t kMaxBodyBytes = 16 << 20;

std::string LowerCase(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) {
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return lower;
}

// Returning less than the length makes curl abort the transfer with a write error. A body beyond
// the cap therefore ends as a failure, and Finish drops the part already received.
size_t ReceiveBody(char* data, size_t, size_t length, void* target) {
    std::string& body = *static_cast<std::string*>(target);
    if (body.size() + length > kMaxBodyBytes) return 0;
    body.append(data, length);
    return length;
}

}  // namespace

struct HttpClient::Session {
    Session() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
    }
    ~Session() {
        curl_multi_cleanup(multi);
        curl_global_cleanup();
    }

    CURLM* multi;
};

// One request and its answer. Curl keeps a pointer to the response body, so a transfer must not
// move in memory; the client's list holds it by pointer for that.
struct HttpClient::Transfer {
    Transfer(CURLM* session, const HttpRequest& request) : multi(session) {
        for (const auto& [name, value] : request.headers) {
            headers = curl_slist_append(headers, (name + ": " + value).c_str());
        }
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
        // Zero would mean no limit at all.
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, long(std::ceil(request.timeoutSeconds * 1000)));
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, ReceiveBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &response.body);
        // Giving up must not wait for a name look-up that hangs.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        if (request.method != "GET") {
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, long(request.body.size()));
            // The size has to be set before this: curl then copies that many bytes, zero bytes
            // included, and the request need not outlive Send.
            curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
        }
        // A handle that was not added never brings a message, so it is finished here and the next
        // Poll reports the failure.
        if (curl_multi_add_handle(multi, easy) != CURLM_OK) Finish(CURLE_FAILED_INIT);
    }

    ~Transfer() {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        // Curl does not copy the header list, so it is freed only after the handle that uses it.
        curl_slist_free_all(headers);
    }

    void Finish(CURLcode result) {
        finished = true;
        // An answer with status 404 still counts as CURLE_OK here and leaves the error empty.
        if (result != CURLE_OK) {
            response = {.error = curl_easy_strerror(result)};
            return;
        }
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        response.status = int(status);
        for (curl_header* header = nullptr; (header = curl_easy_nextheader(easy, CURLH_HEADER, -1, header));) {
            response.headers[LowerCase(header->name)] = header->value;
        }
    }

    CURLM* multi;
    CURL* easy = curl_easy_init();
    curl_slist* headers = nullptr;
    engine::Owner owner;
    Callback onDone;
    HttpResponse response;
    bool finished = false;
};

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
    const auto found = headers.find(LowerCase(name));
    if (found == headers.end()) return {};
    return found->second;
}

HttpClient::HttpClient() = default;
HttpClient::~HttpClient() = default;

void HttpClient::Send(engine::Owner owner, const HttpRequest& request, Callback onDone) {
    if (!session_) session_ = std::make_unique<Session>();
    auto transfer = std::make_unique<Transfer>(session_->multi, request);
    transfer->owner = std::move(owner);
    transfer->onDone = std::move(onDone);
    transfers_.push_back(std::move(transfer));
}

void HttpClient::Poll() {
    if (transfers_.empty()) return;
    int count = 0;
    curl_multi_perform(session_->multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(session_->multi, &count)) {
        for (const auto& transfer : transfers_) {
            if (transfer->easy == message->easy_handle) transfer->Finish(message->data.result);
        }
    }

    // Taken out of the list first, as a callback may send again.
    std::vector<std::unique_ptr<Transfer>> finished;
    for (auto& transfer : transfers_) {
        if (transfer->finished) finished.push_back(std::move(transfer));
    }
    std::erase(transfers_, nullptr);
    for (const auto& transfer : finished) {
        // The owner is checked just before each call, as an earlier callback of this round may
        // have ended it.
        if (transfer->owner.IsCurrent()) engine::Guarded([&] { engine::Call(transfer->onDone, transfer->response); });
    }
}

std::string EscapeForUrl(std::string_view text) {
    // Curl takes a length of 0 as a request to measure the text itself, and a view need not end in
    // a zero byte.
    if (text.empty()) return {};
    const std::unique_ptr<char, void (*)(void*)> escaped(curl_easy_escape(nullptr, text.data(), int(text.size())),
                                                         curl_free);
    if (!escaped) throw std::runtime_error("the text is too long for a link");
    return escaped.get();
}

}  // namespace platform
