#include "runtime/files/secure_map.h"

#include <algorithm>

#include "runtime/base/log.h"
#include "runtime/files/files.h"
#include "runtime/files/json.h"
#include "runtime/files/sha256.h"

namespace corvantis {

namespace {

std::string last_good_copy(std::string_view name) { return cat(name, ".bak"); }

// Whatever the file is, it is kept: under a name not taken yet, or else where it lies.
bool set_damaged_aside(std::string_view name) {
    const auto place = files().data_place(name);
    const auto refuge = place ? set_aside(*place, ".damaged") : std::nullopt;
    log_line(name, " is damaged; ",
             refuge ? cat("it is kept as ", refuge->filename().string()) : std::string("it cannot be moved aside"));
    return refuge.has_value();
}

// What the checksum covers: the values, and the number of the save once saves are counted.
std::string signed_text(const Json& file) {
    const Json& edition = file["edition"];
    return edition.is_null() ? file["values"].dump() : cat(edition.dump(), file["values"].dump());
}

Json as_json(const Json& value) { return value; }
Json as_json(const SecureMap::List& texts) { return Json::Array(texts.begin(), texts.end()); }

}  // namespace

std::optional<SecureMap> SecureMap::load(std::string_view name) {
    auto file = read(name);
    auto copy = read(last_good_copy(name));
    return copy && (!file || copy->edition > file->edition) ? copy : file;
}

bool SecureMap::save(std::string_view name) const {
    const auto file = read(name);
    const auto copy = read(last_good_copy(name));
    const double newest = std::max(file ? file->edition : 0, copy ? copy->edition : 0);
    if (file && file->values == values && file->edition == newest) return true;
    // A damaged file that cannot be moved aside stays as it is; the copy then holds the save.
    const bool blocked = files().data_exists(name) && !file && !set_damaged_aside(name);

    const std::string bytes = encode(newest + 1);
    const bool saved = !blocked && files().write_data(name, bytes);
    // The copy follows at once, so that a file damaged later does not cost the stage that was just finished. It is
    // made also when the file's own place is blocked: the next start then finds the stage in the copy.
    files().write_data(last_good_copy(name), bytes);
    return saved;
}

// Sets the file aside when it is damaged.
std::optional<SecureMap> SecureMap::read(std::string_view file) {
    if (!files().data_exists(file)) return std::nullopt;
    auto map = decode(files().read_data(file).value_or(""));
    if (!map) set_damaged_aside(file);
    return map;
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

std::string SecureMap::encode(double edition) const {
    Json::Object members;
    for (const auto& [key, value] : values) {
        members.emplace_back(key, std::visit([](const auto& held) { return as_json(held); }, value));
    }
    const Json map(std::move(members));
    const std::string checksum = sha256(signed_text(Json::Object{{"edition", edition}, {"values", map}}));
    return Json(Json::Object{{"edition", edition}, {"sha256", checksum}, {"values", map}}).dump() + '\n';
}

std::optional<SecureMap> SecureMap::decode(std::string_view bytes) {
    const Json file = Json::parse(bytes).value_or(Json());
    if (file["sha256"].text() != sha256(signed_text(file))) return std::nullopt;

    SecureMap map;
    map.edition = file["edition"].number();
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
