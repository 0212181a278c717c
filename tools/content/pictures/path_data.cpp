/*
 * Checks an outline's path syntax from left to right and gives the first mistake as a sentence, or
 * nothing. fault() takes a command letter, then read_arguments() counts the numbers up to the next
 * letter and holds them against that command's arity. All the readers share one position in the
 * text, which only moves forward.
 */
#include "pictures/path_data.h"

#include <cctype>
#include <charconv>

#include "runtime/base/strings.h"

namespace corvantis {
namespace {

// How many numbers each command takes at a time.
int numbers_for(char command) {
    // Case only tells absolute from relative coordinates, so both take the same count. Unknown
    // letters give -1 because 0 is a real answer, for z.
    switch (std::tolower(static_cast<unsigned char>(command))) {
        case 'z': return 0;
        case 'h':
        case 'v': return 1;
        case 'm':
        case 'l':
        case 't': return 2;
        case 's':
        case 'q': return 4;
        case 'c': return 6;
        case 'a': return 7;
        default: return -1;
    }
}

class PathReader {
public:
    explicit PathReader(std::string_view data) : data(data) {}

    std::optional<std::string> fault() {
        skip_separators();
        // An outline of nothing but separators passes.
        if (at_end()) return {};
        if (std::tolower(static_cast<unsigned char>(data[at])) != 'm') return "an outline starts with M";
        while (!at_end()) {
            const char command = data[at++];
            const int arity = numbers_for(command);
            if (arity < 0) return cat("\"", command, "\" is no command");
            if (auto wrong = read_arguments(command, arity)) return wrong;
        }
        return {};
    }

private:
    std::optional<std::string> read_arguments(char command, int arity) {
        int read = 0;
        for (skip_separators(); !at_end() && !std::isalpha(static_cast<unsigned char>(data[at])); skip_separators()) {
            // An arc's two flags are single digits, and may touch what follows them.
            const bool is_flag =
                std::tolower(static_cast<unsigned char>(command)) == 'a' && (read % 7 == 3 || read % 7 == 4);
            // In "a5 5 0 0110 10" the flags are 0 and 1, and the next number is 10; read as a
            // number, 0110 would swallow all three.
            if (is_flag ? !read_flag() : !read_number()) return cat("\"", data.substr(at, 8), "\" is no number");
            ++read;
        }
        // A command may go on without its letter, so whole multiples pass: L with 4 numbers is two
        // lines, with 3 a fault. Arity 0 is split off first because a remainder by 0 is undefined.
        if (arity == 0 ? read != 0 : read == 0 || read % arity != 0) {
            return cat(command, " takes ", arity, " numbers at a time, not ", read);
        }
        return {};
    }

    bool read_flag() {
        if (data[at] != '0' && data[at] != '1') return false;
        ++at;
        return true;
    }

    bool read_number() {
        // from_chars refuses a leading plus. It stops where the number ends, so "10-5" gives 10
        // and then -5 with no separator between.
        if (data[at] == '+') ++at;
        double number = 0;
        const auto [end, error] = std::from_chars(data.data() + at, data.data() + data.size(), number);
        if (error != std::errc{}) return false;
        at = static_cast<std::size_t>(end - data.data());
        return true;
    }

    void skip_separators() {
        while (!at_end() && (std::isspace(static_cast<unsigned char>(data[at])) || data[at] == ',')) ++at;
    }

    bool at_end() const { return at >= data.size(); }

    std::string_view data;
    std::size_t at = 0;
};

}  // namespace

std::optional<std::string> path_data_fault(std::string_view data) { return PathReader{data}.fault(); }

}  // namespace corvantis
