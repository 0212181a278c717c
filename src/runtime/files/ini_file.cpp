/*
 * Keeps an ini file as a map from section and key to text, read whole in the constructor and
 * written whole by save(). SimpleIni only parses and formats; lookups and changes touch the map
 * alone, so a change is lost unless save() follows.
 */
#include "runtime/files/ini_file.h"

#define SI_NO_CONVERSION
#include <SimpleIni.h>

#include <charconv>

#include "runtime/base/log.h"
#include "runtime/files/files.h"

namespace corvantis {

IniFile::IniFile(std::string_view name) : name(name) {
    CSimpleIniCaseA ini;
    if (ini.LoadData(files().read_data(name).value_or("")) < 0) log_line(name, ": not an ini file");

    CSimpleIniCaseA::TNamesDepend sections;
    ini.GetAllSections(sections);
    for (const auto& section : sections) {
        // The strings belong to `ini`, which ends with the constructor, so the map stores copies.
        for (const auto& [key, value] : *ini.GetSection(section.pItem)) values[{section.pItem, key.pItem}] = value;
    }
}

std::string IniFile::text(std::string_view section, std::string_view key, std::string_view fallback) const {
    const auto entry = values.find(Place(section, key));
    return entry == values.end() ? std::string(fallback) : entry->second;
}

double IniFile::number(std::string_view section, std::string_view key, double fallback) const {
    const std::string digits = text(section, key);
    double number = fallback;
    // from_chars() leaves `number` at the fallback when the text is empty or does not start with a
    // number. What follows the digits is ignored: "12px" gives 12.
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return number;
}

void IniFile::set(std::string_view section, std::string_view key, std::string_view text) {
    values[Place(section, key)] = text;
}

void IniFile::set(std::string_view section, std::string_view key, double number) {
    set(section, key, number_text(number));
}

bool IniFile::save() const {
    CSimpleIniCaseA ini;
    for (const auto& [place, value] : values) ini.SetValue(place.first.c_str(), place.second.c_str(), value.c_str());
    std::string bytes;
    return ini.Save(bytes) >= 0 && files().write_data(name, bytes);
}

}  // namespace corvantis
