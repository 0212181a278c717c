/*
 * Sorts URLs by scheme and host, and converts between file paths and URLs. Parsing and joining are
 * left to libcurl through url_part, where anything it cannot parse comes back as empty text.
 */
#include "platform/providers/url.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>

#include "runtime/base/strings.h"

namespace corvantis {

namespace {

using CurlText = std::unique_ptr<char, decltype(&curl_free)>;

// Each part is escaped by itself, so the slashes between them survive: "a b/c" becomes "/a%20b/c".
// The result begins with a slash whether or not the path did.
std::string escape_path(const std::filesystem::path& path) {
    std::string escaped;
    for (const auto& part : path.relative_path()) {
        const CurlText text(curl_easy_escape(nullptr, part.c_str(), 0), curl_free);
        escaped += cat('/', text ? text.get() : "");
    }
    return escaped;
}

// A part of the URL that results from following the references, one after another.
std::string url_part(std::initializer_list<const char*> references, CURLUPart part) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
    for (const char* reference : references) {
        // Setting a URL on a handle that already holds one resolves it against that one, so the
        // order of the references matters.
        if (curl_url_set(url.get(), CURLUPART_URL, reference, 0) != CURLUE_OK) return "";
    }
    char* text = nullptr;
    // Only a path is decoded, for use as a file name; a whole URL must keep its escapes. On
    // failure text stays null.
    curl_url_get(url.get(), part, &text, part == CURLUPART_PATH ? CURLU_URLDECODE : 0);
    const CurlText owned(text, curl_free);
    return text ? text : "";
}

}  // namespace

std::string scheme_of(std::string_view url) {
    // The colon must come before any slash, query or fragment, so "a/b:c" has no scheme.
    const auto end = url.find_first_of(":/?#");
    if (end == std::string_view::npos || url[end] != ':') return "";
    std::string scheme(url.substr(0, end));
    std::ranges::transform(scheme, scheme.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return scheme;
}

bool can_fetch(std::string_view url) {
    const std::string scheme = scheme_of(url);
    return scheme == "http" || scheme == "https" || scheme == "file";
}

bool is_file_url(std::string_view url) { return scheme_of(url) == "file"; }

bool needs_network(const std::string& url) {
    if (url.empty() || is_file_url(url)) return false;
    // A URL that cannot be parsed gives an empty host and so counts as needing the network.
    const std::string host = url_part({url.c_str()}, CURLUPART_HOST);
    return host != "localhost" && host != "127.0.0.1" && host != "[::1]";
}

std::string file_url(const std::filesystem::path& file) {
    return "file://" + escape_path(std::filesystem::absolute(file).lexically_normal());
}

std::filesystem::path path_of_file_url(const std::string& url) { return url_part({url.c_str()}, CURLUPART_PATH); }

std::string url_below(std::string_view folder_url, std::string_view path) {
    // One slash is dropped because escape_path supplies its own.
    if (folder_url.ends_with('/')) folder_url.remove_suffix(1);
    return cat(folder_url, escape_path(path));
}

std::string resolve_url(const std::string& base, const std::string& reference) {
    return url_part({base.c_str(), reference.c_str()}, CURLUPART_URL);
}

}  // namespace corvantis
