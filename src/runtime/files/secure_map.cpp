#include "runtime/files/secure_map.h"

#include "runtime/base/log.h"
#include "runtime/files/files.h"
#include "runtime/files/json.h"
#include "runtime/files/sha256.h"

namespace corvantis {

namespace {

std::string last_good_copy(std::string_view name) { return cat(name, ".bak"); }

void set_aside(std::string_view name) {
    std::string refuge = cat(name, ".damaged");
    for (int copy = 2; files().data_exists(refuge); ++copy) refuge = cat(name, ".damaged", copy);

    std::error_code error;
    std::filesystem::rename(files().data_path(name), files().data_path(refuge), error);
    log_line(name, " is damaged; ", error ? error.message() : cat("it is kept as ", refuge));
}

Json as_json(const Json& value) { return value; }
Json as_json(const SecureMap::List& texts) { return Json::Array(texts.begin(), texts.end()); }

}  // namespace

std::optional<SecureMap> SecureMap::load(std::string_view name) {
    for (const std::string& candidate : {std::string(name), last_good_copy(name)}) {
        if (!files().data_exists(candidate)) continue;
        if (auto map = decode(files().read_data(candidate).value_or(""))) return map;
        set_aside(candidate);
    }
    return std::nullopt;
}

bool SecureMap::save(std::string_view name) const {
    const std::string bytes = encode();
    const auto previous = files().read_data(name);
    if (previous == bytes) return true;
    if (files().data_exists(name) && !decode(previous.value_or(""))) set_aside(name);
    const bool saved = files().write_data(name, bytes);

    // The copy follows at once, so that a file damaged later does not cost the stage that was just finished. It is
    // made also when the file's own place is blocked: the next start then finds the stage in the copy.
    files().write_data(last_good_copy(name), bytes);
    return saved;
}

double SecureMap::number(std::string_view key, double fallback) const {
    const auto entry = values.find(key);
    const double* number = entry == values.end() ? nullptr : std::get_if<double>(&entry->second);
    return number ? *number : fallback;
}

std::string SecureMap::text(std::string_view key, std::string_view fallback) const {
    const auto entry = values.find(key);
    const std::string* text = entry == values.end() ? nullptr : std::get_if<std::string>(&entry->second);
    return text ? *text : std::string(fallback);
}

SecureMap::List SecureMap::list(std::string_view key) const {
    const auto entry = values.find(key);
    const List* texts = entry == values.end() ? nullptr : std::get_if<List>(&entry->second);
    return texts ? *texts : List{};
}

std::string SecureMap::encode() const {
    Json::Object members;
    for (const auto& [key, value] : values) {
        members.emplace_back(key, std::visit([](const auto& held) { return as_json(held); }, value));
    }
    const Json map(std::move(members));
    return Json(Json::Object{{"sha256", sha256(map.dump())}, {"values", map}}).dump() + '\n';
}

std::optional<SecureMap> SecureMap::decode(std::string_view bytes) {
    const Json file = Json::parse(bytes).value_or(Json());
    if (file["sha256"].text() != sha256(file["values"].dump())) return std::nullopt;

    SecureMap map;
    for (const auto& [key, value] : file["values"].members()) {
        if (value.is_text()) {
            map.set(key, value.text());
        } else if (value.is_array()) {
            List texts;
            for (const Json& item : value.items()) texts.push_back(item.text());
            map.set_list(key, std::move(texts));
        } else {
            map.set(key, value.number());
        }
    }
    return map;
}

}  // namespace corvantis
