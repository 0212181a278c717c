/*
 * Turns JSON text into Json values and back, with nlohmann::json doing the parsing and quoting.
 * parse() bounds the size of the text, and convert() copies the parsed tree while bounding its
 * depth. Reading a value as the wrong type gives a fallback or a shared empty value, so lookups
 * can be chained without checks.
 */
#include "runtime/files/json.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>

namespace corvantis {

namespace {

constexpr std::size_t longest_document = 8 << 20;
constexpr int deepest_nesting = 32;
// Just under 2^53 (about 9.007e15), up to which a double holds every whole number exactly.
constexpr double largest_exact_integer = 9e15;

std::optional<Json> convert(const nlohmann::json& source, int depth) {
    if (source.is_boolean()) return source.get<bool>();
    if (source.is_number()) return source.get<double>();
    if (source.is_string()) return source.get<std::string>();
    if (source.is_null()) return Json();
    // The outermost container has depth 0, so 32 nested containers pass and a 33rd refuses the
    // whole document. Plain values have returned above and may sit inside the deepest one.
    if (depth >= deepest_nesting) return std::nullopt;

    Json::Array items;
    Json::Object members;
    for (const auto& entry : source.items()) {
        auto child = convert(entry.value(), depth + 1);
        if (!child) return std::nullopt;
        if (source.is_array()) {
            items.push_back(std::move(*child));
        } else {
            members.emplace_back(entry.key(), std::move(*child));
        }
    }
    return source.is_array() ? Json(std::move(items)) : Json(std::move(members));
}

std::string dump_number(double number) {
    // Writes 3.0 as "3" and leaves 2.5 to the library. Infinity and NaN fail the test too, which
    // keeps them from the integer cast.
    const bool whole = number == std::trunc(number) && std::abs(number) < largest_exact_integer;
    return whole ? std::to_string(static_cast<std::int64_t>(number)) : nlohmann::json(number).dump();
}

}  // namespace

std::optional<Json> Json::parse(std::string_view text) {
    if (text.size() > longest_document) return std::nullopt;
    // The last argument turns exceptions off, so bad syntax comes back as a discarded value.
    const auto parsed = nlohmann::json::parse(text, nullptr, false);
    return parsed.is_discarded() ? std::nullopt : convert(parsed, 0);
}

std::string Json::dump() const {
    if (is_null()) return "null";
    if (is_bool()) return flag() ? "true" : "false";
    if (is_number()) return dump_number(number());
    if (is_text()) return json_quote(text());

    std::string inside;
    // items() is empty for an object and members() for an array, so at most one loop adds
    // anything. Each entry ends in a comma and the last is cut off: "1,2," becomes "[1,2]".
    for (const Json& item : items()) inside += item.dump() + ',';
    for (const auto& [key, member] : members()) inside += json_quote(key) + ':' + member.dump() + ',';
    if (!inside.empty()) inside.pop_back();
    return is_array() ? '[' + inside + ']' : '{' + inside + '}';
}

bool Json::flag(bool fallback) const { return is_bool() ? std::get<bool>(value) : fallback; }

double Json::number(double fallback) const { return is_number() ? std::get<double>(value) : fallback; }

std::string Json::text(std::string_view fallback) const {
    return is_text() ? std::get<std::string>(value) : std::string(fallback);
}

const Json::Array& Json::items() const {
    // Static, because the reference returned must outlive the call.
    static const Array none;
    return is_array() ? std::get<Array>(value) : none;
}

const Json::Object& Json::members() const {
    static const Object none;
    return is_object() ? std::get<Object>(value) : none;
}

// Searches in order, so the first of two equal keys wins. A missing key, or a value that is no
// object, gives a shared null.
const Json& Json::operator[](std::string_view key) const {
    static const Json none;
    const auto member = std::ranges::find(members(), key, &Object::value_type::first);
    return member == members().end() ? none : member->second;
}

std::string json_quote(std::string_view text) {
    // Invalid UTF-8 is replaced, where the library's default would throw.
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace corvantis
