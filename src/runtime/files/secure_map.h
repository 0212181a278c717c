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

    // The later saved of the file and its good copy, or the one that can be used; nothing if neither can. A damaged
    // file is set aside under a name of its own, and so kept for a look.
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
    std::string encode(double edition) const;
    static std::optional<SecureMap> decode(std::string_view bytes);
    static std::optional<SecureMap> read(std::string_view file);

    std::map<std::string, std::variant<double, std::string, List>, std::less<>> values;
    // Counts the saves, so that whichever of the file and its copy could not be written, the next start takes the
    // other; 0 for a file written before saves were counted.
    double edition = 0;
};

}  // namespace corvantis
