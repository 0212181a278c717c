/*
 * Carries out gets and JSON posts with libcurl, one at a time on a single handle that the first
 * request creates. begin clears the handle and sets the common options, get or post_json adds its
 * own, and transfer runs the request to its end. Failures, a cancel included, come out as a
 * LoadError.
 */
#include "platform/providers/fetcher.h"

#include <curl/curl.h>

#include <chrono>

#include "platform/providers/url.h"
#include "runtime/base/load_error.h"

namespace corvantis {

namespace {

using Steady = std::chrono::steady_clock;

constexpr long most_redirects = 5;
constexpr int poll_ms = 100;
constexpr std::size_t longest_reply_to_post = 64 << 10;

struct Body {
    static std::size_t append(char* data, std::size_t /*always 1*/, std::size_t size, void* self) {
        Body& body = *static_cast<Body*>(self);
        // bytes never grows past longest, so the subtraction cannot wrap round. With a limit of
        // 65536 and 65000 bytes held, a block of 1000 exceeds the 536 left and ends the transfer
        // with CURLE_WRITE_ERROR.
        if (size > body.longest - body.bytes.size()) return CURL_WRITEFUNC_ERROR;
        body.bytes.append(data, size);
        body.last_heard = Steady::now();
        if (body.progress) body.progress(body.bytes.size());
        return size;
    }

    std::size_t longest;
    const Fetcher::Progress& progress;
    std::string bytes;
    Steady::time_point last_heard = Steady::now();
};

}  // namespace

struct Fetcher::Curl {
    Curl() = default;
    Curl(const Curl&) = delete;
    Curl& operator=(const Curl&) = delete;
    ~Curl() {
        // libcurl wants the easy handle taken out of the multi handle before either is cleaned up.
        // The header list goes last, since the easy handle may still refer to it.
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_multi_cleanup(multi);
        curl_slist_free_all(json_header);
    }

    CURL* easy = curl_easy_init();
    CURLM* multi = curl_multi_init();  // unlike a blocking transfer, it can be woken at once
    curl_slist* json_header = curl_slist_append(nullptr, "Content-Type: application/json");
};

Fetcher::Fetcher(Rules rules, std::stop_token stop) : rules(rules), stop(std::move(stop)) {}

Fetcher::~Fetcher() = default;

std::string Fetcher::get(const std::string& url, std::size_t longest, const Progress& progress) {
    begin(url);
    curl_easy_setopt(curl->easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl->easy, CURLOPT_MAXREDIRS, most_redirects);
    // A redirect may lead from http to https but not back, and never to a file, although begin
    // allows file addresses.
    curl_easy_setopt(curl->easy, CURLOPT_REDIR_PROTOCOLS_STR, scheme_of(url) == "https" ? "https" : "http,https");
    return transfer(url, longest, progress);
}

void Fetcher::post_json(const std::string& url, const std::string& body) {
    if (is_file_url(url)) throw LoadError(url, "a file takes no posts");
    begin(url);
    curl_easy_setopt(curl->easy, CURLOPT_HTTPHEADER, curl->json_header);
    // libcurl makes its own copy of the body. Redirects are not followed for a post, so a 3xx
    // answer counts as a failure in transfer.
    curl_easy_setopt(curl->easy, CURLOPT_COPYPOSTFIELDS, body.c_str());
    transfer(url, longest_reply_to_post, {});
}

void Fetcher::throw_if_stopped(const std::string& what) const {
    if (stop.stop_requested()) throw LoadError(what, "cancelled");
}

void Fetcher::begin(const std::string& url) {
    if (!rules.online && !is_file_url(url)) throw LoadError(url, "the device is offline");
    if (!curl) curl = std::make_unique<Curl>();
    // The handle is still attached after an earlier request, even one that threw, and must be
    // detached before it can be added again. The reset keeps an earlier post's body and headers
    // out of this request.
    curl_multi_remove_handle(curl->multi, curl->easy);
    curl_easy_reset(curl->easy);
    curl_easy_setopt(curl->easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl->easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
    // Keeps libcurl from using signals, which do not mix with transfers on several threads.
    curl_easy_setopt(curl->easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl->easy, CURLOPT_QUICK_EXIT, 1L);  // a cancel does not wait for a slow name look-up
}

std::string Fetcher::transfer(const std::string& url, std::size_t longest, const Progress& progress) {
    Body body{longest, progress};
    curl_easy_setopt(curl->easy, CURLOPT_WRITEFUNCTION, Body::append);
    curl_easy_setopt(curl->easy, CURLOPT_WRITEDATA, &body);
    curl_multi_add_handle(curl->multi, curl->easy);

    // Runs on the thread that asks for the stop and ends the wait in curl_multi_poll at once; the
    // loop then throws at its next check.
    const std::stop_callback wake(stop, [this] { curl_multi_wakeup(curl->multi); });
    const std::chrono::duration<double> patience(rules.stall_seconds);
    // A server that sends a little now and then is never silent for long, and would keep a child waiting for ever.
    const auto deadline =
        started + std::chrono::duration_cast<Steady::duration>(std::chrono::duration<double>(rules.longest_seconds));
    // The deadline counts from started, which is not renewed here, so all requests of one Fetcher
    // share longest_seconds. The silence limit starts anew with each transfer and each block
    // received.
    for (int running = 1; running > 0;) {
        throw_if_stopped(url);
        curl_multi_perform(curl->multi, &running);
        if (running == 0) break;
        if (Steady::now() - body.last_heard > patience) throw LoadError(url, "no answer");
        if (Steady::now() > deadline) throw LoadError(url, "too slow to wait for");
        curl_multi_poll(curl->multi, nullptr, 0, poll_ms, nullptr);
    }

    int queued = 0;
    const CURLMsg* message = curl_multi_info_read(curl->multi, &queued);
    // Without a finished message the transfer counts as failed.
    const CURLcode result = message ? message->data.result : CURLE_FAILED_INIT;
    long status = 0;
    curl_easy_getinfo(curl->easy, CURLINFO_RESPONSE_CODE, &status);
    // The status is checked first, so that an error page over the size limit is reported as the
    // server's answer and not as too long. For a file the status stays 0.
    if (status >= 300) throw LoadError(url, cat("the server answered ", status));
    if (result == CURLE_WRITE_ERROR) throw LoadError(url, "longer than it may be");
    if (result != CURLE_OK) throw LoadError(url, curl_easy_strerror(result));
    return std::move(body.bytes);
}

}  // namespace corvantis
