#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace corvantis {

// A real HTTP server on loopback that serves a folder, takes posts, and misbehaves on request.
class WebServer {
public:
    enum class Fault {
        none,
        not_found,
        server_error,
        stall,
        short_body,
        long_body,
        wrong_bytes,
        redirect_to_file,
        trickle,  // a byte now and then, never silent for long, and the rest once the fault is over
    };
    // A self-signed server speaks HTTPS with a certificate for loopback that no authority vouches for.
    enum class Security { plain, self_signed };

    explicit WebServer(std::filesystem::path folder, Security security = Security::plain);
    ~WebServer();

    std::string url(const std::string& path = "") const;

    // From now on, for every path that holds that text. A stall sends half of the body and ends with the next call.
    void misbehave(Fault fault, std::string in_paths = "");
    void wait_until_stalled() const;

    std::vector<std::string> requests() const;  // paths
    std::vector<std::string> posts() const;     // bodies that were accepted

    // A URL on loopback at which nobody listens.
    static std::string refusing_url();

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace corvantis
