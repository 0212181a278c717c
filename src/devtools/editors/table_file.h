#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/base/geometry.h"

// The tables under src/scripts/ hold one `case KEY: return VALUE;` a line. This is how every editor rewrites them.
namespace corvantis {

struct TableRow {
    std::string key;
    std::string value;
    bool may_be_absent = false;  // the table's default says the same, so it is not added

    // The line as the table holds it, without its indent.
    std::string line() const { return "case " + key + ": return " + value + ";"; }
};

// Replaces the rows, adds those that are new above the marker line, and keeps every other line. Either all are saved
// or the file stays as it was and a message says why.
bool save_table_rows(std::string_view table, std::span<const TableRow> rows);
std::filesystem::path table_file(std::string_view table);

// As the tables write them: "road_1"_key, {12.5, -3} and a list of those.
std::string name_literal(std::string_view name);
std::string point_literal(Vec2 point);
std::string points_literal(std::span<const Vec2> points);

// Each undoes the other.
std::vector<std::string> text_read_lines(std::string_view text);
std::string text_write_lines(std::span<const std::string> lines);

}  // namespace corvantis
