#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace corvantis {

// An ini file of the data folder. One that is missing or unreadable starts empty.
class IniFile {
public:
    explicit IniFile(std::string_view name);

    std::string text(std::string_view section, std::string_view key, std::string_view fallback = "") const;
    double number(std::string_view section, std::string_view key, double fallback = 0) const;

    void set(std::string_view section, std::string_view key, std::string_view text);
    void set(std::string_view section, std::string_view key, double number);
    bool save() const;

private:
    using Place = std::pair<std::string, std::string>;  // section and key

    std::string name;
    std::map<Place, std::string> values;
};

}  // namespace corvantis
