#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace corvantis {

// In lower case; empty for a relative URL.
std::string scheme_of(std::string_view url);

bool can_fetch(std::string_view url);  // http, https or file
bool is_file_url(std::string_view url);

// Whether it leads to another machine.
bool needs_network(const std::string& url);

std::string file_url(const std::filesystem::path& file);
std::filesystem::path path_of_file_url(const std::string& url);

// The file of that path in the folder at that URL.
std::string url_below(std::string_view folder_url, std::string_view path);

// Where a reference in the document at `base` leads; empty if that is no URL.
std::string resolve_url(const std::string& base, const std::string& reference);

}  // namespace corvantis
