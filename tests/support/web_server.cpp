/*
 * Serves a folder over HTTP or HTTPS on a local port and spoils the responses on demand, so that
 * tests can see how a client copes. The constructor binds the port, starts the listening thread
 * and returns once the server runs. Handlers on the server's threads and calls from the test meet
 * in State, where one mutex guards the current fault and the recorded requests, and one condition
 * variable wakes whoever waits for a change. A held response goes on when misbehave sets another
 * fault.
 */
#include "support/web_server.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509v3.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "runtime/base/strings.h"
#include "runtime/files/files.h"

namespace corvantis {

namespace {

constexpr const char* host = "127.0.0.1";
constexpr const char* any_type = "application/octet-stream";
constexpr auto trickle_pause = std::chrono::milliseconds(100);

// Valid for this hour and for this address, and signed by itself.
std::unique_ptr<httplib::Server> self_signed_server() {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509* const made = certificate.get();
    // The field counts from zero, so 2 means version 3, the one that allows extensions.
    X509_set_version(made, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(made), 1);
    X509_gmtime_adj(X509_getm_notBefore(made), -3600);
    X509_gmtime_adj(X509_getm_notAfter(made), 3600);
    X509_set_pubkey(made, key.get());
    X509_NAME* const name = X509_get_subject_name(made);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(host), -1, -1, 0);
    X509_set_issuer_name(made, name);
    X509V3_CTX context{};
    X509V3_set_ctx(&context, made, made, nullptr, nullptr, 0);
    // Clients that connect to an IP address look for it in the alternative names, not in the
    // common name.
    X509_EXTENSION* const address =
        X509V3_EXT_conf_nid(nullptr, &context, NID_subject_alt_name, cat("IP:", host).c_str());
    // Adds a copy, so the extension made here still has to be freed.
    X509_add_ext(made, address, -1);
    X509_EXTENSION_free(address);
    // Comes last, because the signature covers everything set before it.
    X509_sign(made, key.get(), EVP_sha256());
    return std::make_unique<httplib::SSLServer>(made, key.get());  // which holds references of its own
}

}  // namespace

struct WebServer::State {
    // Records the request and returns the fault that applies to it, both under one lock. A fault
    // applies when faulty_paths occurs anywhere in the path; an empty string occurs in every path.
    Fault note(const httplib::Request& request) {
        const std::lock_guard lock(guard);
        requests.push_back(request.path);
        return request.path.find(faulty_paths) == std::string::npos ? Fault::none : fault;
    }

    void serve(const httplib::Request& request, httplib::Response& response) {
        const Fault due = note(request);
        // Drops the leading slash, since joining an absolute path would replace the folder instead
        // of extending it.
        const auto file = folder / request.path.substr(1);
        auto body = read_file(file);
        if (!body || due == Fault::not_found || due == Fault::server_error) {
            response.status = due == Fault::server_error ? 500 : 404;
            return;
        }
        if (due == Fault::redirect_to_file) return response.set_redirect("file://" + file.string());
        if (due == Fault::stall) return stall(*body, response);
        if (due == Fault::trickle) return trickle(*body, response);
        // The body is changed before its length is declared, so a short or long response is
        // complete as HTTP and can be told only by comparing it with the expected size.
        if (due == Fault::short_body) body->resize(body->size() / 2);
        if (due == Fault::long_body) body->append(1000, 'x');
        // Flips one bit and keeps the size, so the content alone gives it away. The file must not
        // be empty, as at(0) would throw.
        if (due == Fault::wrong_bytes) body->at(0) ^= 1;
        response.set_content(*body, any_type);
    }

    void stall(const std::string& body, httplib::Response& response) {
        // Holds its own copy of the body, because the provider runs after serve has returned. The
        // full length is declared at the start, so the client knows that more is to come.
        response.set_content_provider(body.size(), any_type, [this, body](size_t, size_t, httplib::DataSink& sink) {
            const std::size_t half = body.size() / 2;
            sink.write(body.data(), half);
            std::unique_lock lock(guard);
            stalled = true;
            changed.notify_all();
            // Waiting releases the mutex, so other requests and misbehave can go on. Setting stall
            // again, even for other paths, does not end the wait.
            changed.wait(lock, [this] { return fault != Fault::stall; });
            return sink.write(body.data() + half, body.size() - half);
        });
    }

    void trickle(const std::string& body, httplib::Response& response) {
        // Called again with a new offset until the whole body is out, one byte per pause: 50 bytes
        // take about five seconds. When the fault changes, the rest goes out in one piece.
        response.set_content_provider(
            body.size(), any_type, [this, body](size_t offset, size_t, httplib::DataSink& sink) {
                std::unique_lock lock(guard);
                const bool over = changed.wait_for(lock, trickle_pause, [this] { return fault != Fault::trickle; });
                // Unlocked before writing, so a slow client does not hold up the other users of
                // the mutex.
                lock.unlock();
                return sink.write(body.data() + offset, over ? body.size() - offset : 1);
            });
    }

    void accept_post(const httplib::Request& request, httplib::Response& response) {
        // Any fault that applies turns into a 500. The path is recorded either way, the body only
        // when it is accepted.
        response.status = note(request) == Fault::none ? 204 : 500;
        // note has released the mutex by now; it is not recursive, so the two locks must not
        // overlap.
        const std::lock_guard lock(guard);
        if (response.status == 204) posts.push_back(request.body);
    }

    std::filesystem::path folder;
    std::mutex guard;
    std::condition_variable changed;
    Fault fault = Fault::none;
    std::string faulty_paths;
    bool stalled = false;
    std::vector<std::string> requests;
    std::vector<std::string> posts;
    std::unique_ptr<httplib::Server> server;
    std::string scheme;
    int port = 0;
    // Stays the last member: it is destroyed first and joins while the server and the mutex it
    // uses still exist.
    std::jthread thread;
};

WebServer::WebServer(std::filesystem::path folder, Security security) : state(std::make_unique<State>()) {
    state->folder = std::move(folder);
    const bool plain = security == Security::plain;
    state->server = plain ? std::make_unique<httplib::Server>() : self_signed_server();
    state->scheme = plain ? "http" : "https";
    httplib::Server& server = *state->server;
    server.set_tcp_nodelay(true).set_keep_alive_max_count(1000);
    server.Get(".*", [this](const auto& request, auto& response) { state->serve(request, response); });
    server.Post(".*", [this](const auto& request, auto& response) { state->accept_post(request, response); });
    // Binding before the thread starts makes the port known here, and url needs it.
    state->port = server.bind_to_any_port(host);
    state->thread = std::jthread([this] { state->server->listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
}

WebServer::~WebServer() {
    // Releases held responses first; a handler still waiting in a stall would keep the server's
    // thread from ending, and its join would never return.
    misbehave(Fault::none);
    state->server->stop();
}

std::string WebServer::url(const std::string& path) const {
    return cat(state->scheme, "://", host, ':', state->port, '/', path);
}

void WebServer::misbehave(Fault fault, std::string in_paths) {
    const std::lock_guard lock(state->guard);
    state->fault = fault;
    state->faulty_paths = std::move(in_paths);
    // Forgets an earlier stall, so that wait_until_stalled waits for one under the new setting.
    state->stalled = false;
    state->changed.notify_all();
}

// Blocks without a time limit until a response has sent its first half and is held.
void WebServer::wait_until_stalled() const {
    std::unique_lock lock(state->guard);
    state->changed.wait(lock, [this] { return state->stalled; });
}

std::vector<std::string> WebServer::requests() const {
    // Copies under the lock, because the server's threads may add entries meanwhile.
    const std::lock_guard lock(state->guard);
    return state->requests;
}

std::vector<std::string> WebServer::posts() const {
    const std::lock_guard lock(state->guard);
    return state->posts;
}

// Port 1 is one where no server is expected to listen, so a connection is refused instead of
// answered.
std::string WebServer::refusing_url() { return cat("http://", host, ":1/"); }

}  // namespace corvantis
