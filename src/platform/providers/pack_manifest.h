#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace corvantis {

struct PackFile {
    std::string path;  // begins with its group's name
    std::size_t size = 0;
    std::string sha256;
};

struct Pack {
    std::size_t size() const;
    // Changes whenever one of the files does.
    std::string version() const;

    std::vector<PackFile> files;
};

using PackManifest = std::map<std::string, Pack, std::less<>>;

// Throws a LoadError if any part of it is damaged or would lead out of the content folder, or if it lists far more
// than the game could ever offer.
PackManifest parse_pack_manifest(std::string_view text, std::string_view source);

// A relative path of plain names, none of which begins with a dot.
bool is_plain_path(std::string_view path);

}  // namespace corvantis
