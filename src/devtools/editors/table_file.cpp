/*
 * Rewrites single rows of a table's source file and leaves its other lines alone. The text is
 * split into lines, each row is put in place in memory, and the joined result is written in one go
 * at the end, so a row that cannot be placed leaves the file untouched. The literal functions
 * format the values that the editors put into their rows.
 */
#include "devtools/editors/table_file.h"

#include "runtime/device/device.h"
#include "shell/kit/state/globals.h"
#include "shell/kit/support/debug_log.h"
#include "shell/kit/support/text_files.h"

namespace corvantis {
namespace {

constexpr std::string_view marker = "//jepa";

using Lines = std::vector<std::string>;

// A blank line gives npos, which min() turns into the line's length, so substr() in the callers
// stays in range.
std::size_t indent_of(std::string_view line) { return std::min(line.size(), line.find_first_not_of(" \t")); }

Lines::iterator line_starting(Lines& lines, std::string_view start) {
    return std::ranges::find_if(
        lines, [start](std::string_view line) { return line.substr(indent_of(line)).starts_with(start); });
}

bool put_row(Lines& lines, const TableRow& row) {
    // The colon keeps key 1 from matching "case 12:".
    const std::string label = cat("case ", row.key, ":");
    const auto entry_like = [&](const std::string& line) { return cat(line.substr(0, indent_of(line)), row.line()); };

    if (const auto line = line_starting(lines, label); line != lines.end()) {
        *line = entry_like(*line);
        return true;
    }
    // Asked only after the search, so a row that is present is still updated.
    if (row.may_be_absent) return true;

    const auto end_of_table = line_starting(lines, marker);
    if (end_of_table == lines.end()) return false;

    // Each new row goes directly above the marker with an empty line after it, so several new rows
    // keep their order.
    lines.insert(end_of_table, {entry_like(*end_of_table), ""});
    return true;
}

bool fail(std::string_view table, std::string_view why) {
    const std::string message = cat(table, " was not saved: ", why);
    sd(message);
    device().show_message(message);
    return false;
}

std::string number_literal(double number) {
    std::string text = number_text(std::round(number * 100) / 100);
    // Only behind a decimal point: 12.50 becomes 12.5, but 30 stays 30.
    if (text.find('.') != std::string::npos && text.ends_with('0')) text.pop_back();
    return text;
}

}  // namespace

bool save_table_rows(std::string_view table, std::span<const TableRow> rows) {
    global().project_directory = get_project_dir();
    const auto file = table_file(table);
    const auto before = file_read_text(file);
    if (!before) return fail(table, cat("cannot read ", file.string()));

    Lines lines = text_read_lines(*before);
    for (const TableRow& row : rows) {
        if (!put_row(lines, row))
            return fail(table, cat("it has neither the row ", row.key, " nor the marker ", marker));
    }
    const std::string after = text_write_lines(lines);
    // Unchanged text counts as saved without a write.
    return after == *before || file_write_text(file, after) || fail(table, cat("cannot write ", file.string()));
}

std::filesystem::path table_file(std::string_view table) {
    return get_project_dir() / "scripts" / table / cat(table, ".inc");
}

std::string name_literal(std::string_view name) { return cat("\"", name, "\"_key"); }

std::string point_literal(Vec2 point) { return cat("{", number_literal(point.x), ", ", number_literal(point.y), "}"); }

std::string points_literal(std::span<const Vec2> points) {
    std::string text;
    for (const Vec2 point : points) text += cat(text.empty() ? "" : ", ", point_literal(point));
    return text;
}

std::vector<std::string> text_read_lines(std::string_view text) {
    // Starting with one line makes "a\n" into "a" and an empty line, which brings the final
    // newline back on writing.
    Lines lines(1);
    for (const char letter : text) letter == '\n' ? void(lines.emplace_back()) : lines.back().push_back(letter);
    return lines;
}

std::string text_write_lines(std::span<const std::string> lines) {
    std::string text;
    // The first line is known by its address. Testing for empty text instead would lose the
    // newline after an empty first line.
    for (const std::string& line : lines) text += cat(&line == lines.data() ? "" : "\n", line);
    return text;
}

}  // namespace corvantis
