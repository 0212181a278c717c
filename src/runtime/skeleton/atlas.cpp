/*
 * Reads the text of an atlas into pages and regions. The reader goes through it line by line and
 * gathers one entry at a time: a line without a colon starts an entry, and lines with one fill its
 * fields. An entry is turned into a page or a region only when the next name or the end of the
 * text closes it. Names and fields are views into the text until then, so the text must outlive
 * the reading.
 */
#include "runtime/skeleton/atlas.h"

#include <charconv>
#include <filesystem>
#include <map>
#include <optional>
#include <utility>

#include "runtime/base/load_error.h"

namespace corvantis {
namespace {

constexpr int largest_measure = 16384;
constexpr std::size_t most_pages = 32;

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// A line with a name, and the "key: value" lines under it. A blank line before it makes it a page.
struct Entry {
    std::string_view name;
    bool is_page = false;
    std::map<std::string_view, std::string_view> fields;
};

class AtlasReader {
public:
    explicit AtlasReader(std::string_view file) : path(file) {}

    Atlas read(std::string_view text) {
        // Starts true, so the first name makes a page even with no blank line above it. Each
        // region therefore has a page to belong to.
        bool after_blank = true;
        while (!text.empty()) {
            // Without a last newline find() gives npos, which becomes the index of the last
            // character: for "ab" end is 1, text[1] is no newline, and both characters are kept.
            const auto end = std::min(text.find('\n'), text.size() - 1);
            const auto line = trimmed(text.substr(0, text[end] == '\n' ? end : end + 1));
            text.remove_prefix(end + 1);
            if (!line.empty()) take_line(line, after_blank);
            after_blank = line.empty();
        }
        finish_entry();
        return std::move(atlas);
    }

private:
    void take_line(std::string_view line, bool after_blank) {
        const auto colon = line.find(':');
        if (colon == std::string_view::npos) {
            finish_entry();
            entry = {line, after_blank};
        } else {
            if (entry.name.empty()) throw LoadError(path, "does not begin with the name of a page");
            entry.fields[trimmed(line.substr(0, colon))] = trimmed(line.substr(colon + 1));
        }
    }

    void finish_entry() {
        if (entry.name.empty()) return;
        if (!entry.is_page) return add_region();
        if (atlas.pages.size() == most_pages) throw LoadError(path, "too many pages");
        atlas.pages.push_back({std::string(entry.name), pair("size").value_or(Vec2{})});
    }

    void add_region() {
        const auto corner = pair("xy");
        const auto size = pair("size");
        if (!corner || !size || size->x == 0 || size->y == 0) refuse("has no place on its page");
        const Vec2 whole = pair("orig").value_or(*size);
        const Vec2 cut = pair("offset").value_or(Vec2{});  // from the left and from the bottom
        if (whole.x < size->x || whole.y < size->y) refuse("is larger than its picture");

        const auto turn = entry.fields["rotate"];
        const bool rotated = turn == "true" || turn == "90";
        if (!rotated && !turn.empty() && turn != "false" && turn != "0") refuse("is turned by an unsupported angle");

        // The offset counts from the bottom, kept from the top. A 50 by 40 cut from a 100 by 80
        // picture with offset 10, 20 has 80 - 20 - 40 = 20 pixels cut above it, so kept starts at
        // (0.1, 0.25) and spans (0.5, 0.5).
        const Vec2 share{1 / whole.x, 1 / whole.y};
        atlas.regions.push_back({
            .name = std::string(entry.name),
            .page = static_cast<int>(atlas.pages.size()) - 1,
            .area = Rect::at(*corner, rotated ? Vec2{size->y, size->x} : *size),
            .rotated = rotated,
            .kept = Rect::at(scaled({cut.x, whole.y - cut.y - size->y}, share), scaled(*size, share)),
        });
    }

    std::optional<Vec2> pair(std::string_view key) const {
        const auto field = entry.fields.find(key);
        if (field == entry.fields.end()) return {};
        const auto comma = field->second.find(',');
        if (comma == std::string_view::npos) refuse(cat("needs two numbers for ", key));
        return Vec2{measure(field->second.substr(0, comma)), measure(field->second.substr(comma + 1))};
    }

    double measure(std::string_view text) const {
        text = trimmed(text);
        // Stays -1 when from_chars finds no number or one too large for an int, so an empty text,
        // which does end where parsing stopped, is still refused by the test for values below 0.
        int value = -1;
        const auto parsed = std::from_chars(text.data(), text.data() + text.size(), value);
        if (parsed.ptr != text.data() + text.size() || value < 0 || value > largest_measure) refuse("has a bad number");
        return value;
    }

    [[noreturn]] void refuse(std::string_view reason) const {
        throw LoadError(path, cat('"', entry.name, "\" ", reason));
    }

    std::string_view path;
    Atlas atlas;
    Entry entry;
};

}  // namespace

Atlas parse_atlas(std::string_view path, std::string_view text) { return AtlasReader(path).read(text); }

std::string atlas_path_of(std::string_view skeleton_path) {
    return std::filesystem::path(skeleton_path).replace_extension(".atlas").string();
}

}  // namespace corvantis
