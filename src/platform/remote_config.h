#pragma once

#include <string_view>

#include "runtime/base/current.h"

namespace corvantis {

// Numbers that can be changed without a new release. A fetch answers with "fetch": 1 if it completed, else 0.
class RemoteConfig : public Current<RemoteConfig> {
public:
    static constexpr std::string_view answer_id = "remote_config";

    virtual ~RemoteConfig() = default;

    // Keys and their defaults alternate: "a;0;b;1". Starts the fetch.
    virtual void initialise(std::string_view defaults) = 0;
    virtual double number(std::string_view key) const = 0;
};

inline RemoteConfig& remote_config() { return RemoteConfig::current(); }

}  // namespace corvantis
