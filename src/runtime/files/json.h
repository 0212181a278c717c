#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace corvantis {

// A JSON value that is safe to pick at: asking for what is not there gives null or the fallback.
class Json {
public:
    using Array = std::vector<Json>;
    using Object = std::vector<std::pair<std::string, Json>>;

    Json() = default;
    Json(bool flag) : value(flag) {}
    Json(int number) : value(static_cast<double>(number)) {}
    Json(double number) : value(number) {}
    Json(std::string text) : value(std::move(text)) {}
    Json(std::string_view text) : value(std::string(text)) {}
    Json(const char* text) : value(std::string(text)) {}
    Json(Array items) : value(std::move(items)) {}
    Json(Object members) : value(std::move(members)) {}

    // Nothing if the text is no JSON, or is larger or more deeply nested than any honest document.
    static std::optional<Json> parse(std::string_view text);

    // On one line with no spaces, members in their order.
    std::string dump() const;

    bool is_null() const { return std::holds_alternative<std::monostate>(value); }
    bool is_bool() const { return std::holds_alternative<bool>(value); }
    bool is_number() const { return std::holds_alternative<double>(value); }
    bool is_text() const { return std::holds_alternative<std::string>(value); }
    bool is_array() const { return std::holds_alternative<Array>(value); }
    bool is_object() const { return std::holds_alternative<Object>(value); }

    bool flag(bool fallback = false) const;
    double number(double fallback = 0) const;
    std::string text(std::string_view fallback = "") const;
    const Array& items() const;
    const Object& members() const;
    const Json& operator[](std::string_view key) const;

private:
    std::variant<std::monostate, bool, double, std::string, Array, Object> value;
};

// The text as a JSON string, quotes included.
std::string json_quote(std::string_view text);

}  // namespace corvantis
