#pragma once

#include <functional>
#include <string>
#include <vector>

#include "runtime/base/temp_dir.h"

namespace corvantis {

enum class Damage { missing, cut_short, garbled };
inline constexpr int damage_kinds = 3;

// The compiled content in a folder of its own, where files can be watched and spoilt.
class ContentCopy {
public:
    enum class Houses { as_installed, all };

    explicit ContentCopy(Houses houses);

    std::filesystem::path folder() const { return root.path() / "content"; }

    // In order of their paths, which count from the folder.
    std::vector<std::string> files_read(const std::function<void()>& run) const;

    void with_damage(const std::string& file, Damage damage, const std::function<void()>& run) const;

private:
    TempDir root;
};

}  // namespace corvantis
