#pragma once

#include <map>
#include <string>

#include "platform/providers/background.h"
#include "platform/remote_config.h"

namespace corvantis {

// A JSON object of numbers at a URL. The last good one is kept for the next start.
class JsonRemoteConfig : public RemoteConfig {
public:
    JsonRemoteConfig(Background& background, std::string url) : url(std::move(url)), task(background) {}

    void initialise(std::string_view defaults_text) override;
    double number(std::string_view key) const override;

private:
    void take_values(std::string_view document);

    const std::string url;
    std::map<std::string, double, std::less<>> defaults;
    std::map<std::string, double, std::less<>> values;
    std::string arriving;
    Task task;
};

}  // namespace corvantis
