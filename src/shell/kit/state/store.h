#pragma once

#include <string>
#include <string_view>

#include "runtime/files/secure_map.h"

namespace corvantis {

// Counts, flags and texts that survive a restart.
class Store {
public:
    explicit Store(std::string file) : file(std::move(file)) {}

    // Starts empty, and says so, when there is neither a file nor a good copy of it.
    bool load();
    // A failure is logged, and play goes on.
    void save() const { values.save(file); }

    // Never negative. A value that is absent or is no count gives the fallback.
    int count(std::string_view key, int fallback = 0) const;
    bool flag(std::string_view key) const { return count(key) != 0; }
    bool has(std::string_view key) const { return values.has(key); }
    // Stored, and 0. A store of an older version may lack a key that its readers ask this of.
    bool is_zero(std::string_view key) const { return count(key, 1) == 0; }
    std::string text(std::string_view key, std::string_view fallback = "") const { return values.text(key, fallback); }

    void set(std::string_view key, int count) { values.set(key, count); }
    void set(std::string_view key, std::string_view text) { values.set(key, text); }
    void set_and_save(std::string_view key, int count);

    // Whether an older store that lacks the flag has still to see that first time, or saw it before the flag was kept.
    enum class Absent { still_to_come, long_past };

    // True once per installation: it raises the flag and saves.
    bool first_time(std::string_view key, Absent absent = Absent::still_to_come);

private:
    std::string file;
    SecureMap values;
};

}  // namespace corvantis
