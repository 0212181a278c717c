#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <stop_token>
#include <string>

namespace corvantis {

// Transfers over one connection, for a thread that may block. Every failure, and being stopped, throws a LoadError.
class Fetcher {
public:
    using Progress = std::function<void(std::size_t bytes_so_far)>;

    struct Rules {
        bool online = true;  // otherwise only files are read
        double stall_seconds = 0;
        double longest_seconds = 0;  // for all the transfers of one piece of work together
    };

    Fetcher(Rules rules, std::stop_token stop);
    ~Fetcher();

    std::string get(const std::string& url, std::size_t longest, const Progress& progress = {});
    void post_json(const std::string& url, const std::string& body);

    // For slow work between transfers.
    void throw_if_stopped(const std::string& what) const;

private:
    struct Curl;

    void begin(const std::string& url);
    std::string transfer(const std::string& url, std::size_t longest, const Progress& progress);

    Rules rules;
    std::stop_token stop;
    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
    std::unique_ptr<Curl> curl;
};

}  // namespace corvantis
