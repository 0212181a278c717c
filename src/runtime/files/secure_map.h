#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace corvantis {

// Numbers, texts and lists of texts by key, kept in a file of the data folder so that a crash or a bad disk loses as
// little as can be.
class SecureMap {
public:
    using List = std::vector<std::string>;

    // The file's map, or its last good copy if the file is damaged; nothing if neither can be used. A damaged file is
    // set aside under a name of its own.
    static std::optional<SecureMap> load(std::string_view name);
    bool save(std::string_view name) const;

    bool has(std::string_view key) const { return values.contains(key); }
    double number(std::string_view key, double fallback = 0) const;
    std::string text(std::string_view key, std::string_view fallback = "") const;
    List list(std::string_view key) const;  // empty when absent

    void set(std::string_view key, double number) { values[std::string(key)] = number; }
    void set(std::string_view key, std::string_view text) { values[std::string(key)] = std::string(text); }
    void set_list(std::string_view key, List texts) { values[std::string(key)] = std::move(texts); }
    void erase(std::string_view key) { values.erase(std::string(key)); }

private:
    std::string encode() const;
    static std::optional<SecureMap> decode(std::string_view bytes);

    std::map<std::string, std::variant<double, std::string, List>, std::less<>> values;
};

}  // namespace corvantis
