#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/base/current.h"

namespace corvantis {

// The two folders of a running game: the installed content, which is only read, and the data folder, which holds
// the stores and whatever was downloaded. Safe on any thread.
class Files : public Current<Files> {
public:
    Files(const std::filesystem::path& data_dir, const std::filesystem::path& content_dir);

    const std::filesystem::path& data_dir() const { return data; }
    const std::filesystem::path& installed_dir() const { return installed; }
    const std::filesystem::path& downloaded_dir() const { return downloaded; }

    // Content, by a path such as "UI/button.png": the downloaded content first, then the installed. A path that
    // would leave those folders finds nothing.
    std::optional<std::filesystem::path> find(std::string_view path) const;
    std::optional<std::string> read(std::string_view path) const;
    bool exists(std::string_view path) const { return find(path).has_value(); }

    static constexpr std::string_view downloaded_folder = "content";  // in the data folder

    // Files of the data folder, by name.
    std::filesystem::path data_path(std::string_view name) const { return data / name; }
    // Where a file of the data folder may be written: nothing when a folder on the way there is a link, so that
    // whatever was put in the data folder, no write leaves it.
    std::optional<std::filesystem::path> data_place(std::string_view name) const;
    std::optional<std::string> read_data(std::string_view name) const;
    bool write_data(std::string_view name, std::string_view bytes) const;
    bool data_exists(std::string_view name) const;

private:
    std::filesystem::path data;
    std::filesystem::path installed;
    std::filesystem::path downloaded;
};

inline Files& files() { return Files::current(); }

// A whole regular file; nothing if it is absent, unreadable or absurdly large.
std::optional<std::string> read_file(const std::filesystem::path& file);

// Replaces the file in one step, making its folder if need be: whatever happens meanwhile, even a power cut, the file
// afterwards holds either the old bytes or the new ones. A link in its place is replaced, never followed. A failure is
// logged.
bool write_file(const std::filesystem::path& file, std::string_view bytes);

// Adds to the end of the file, making it if need be, but only to a regular file that has no other name: never through
// a link, and never to a fifo, a device or another file's second name. It never waits for a reader. A failure is
// logged.
bool append_file(const std::filesystem::path& file, std::string_view bytes);

// Whether the path names a regular file with no other name, or nothing at all.
bool free_for_a_file_of_its_own(const std::filesystem::path& file);

// Moves whatever bears the file's name, a link or a folder too, to the first of NAME + suffix, NAME + suffix + "2", ...
// that nothing bears yet, so that nothing kept there before is overwritten. Nothing if it could not be moved.
std::optional<std::filesystem::path> set_aside(const std::filesystem::path& file, std::string_view suffix);

// So that the names of the files just put in it outlast a power cut.
bool sync_folder(const std::filesystem::path& folder);

// For many files that nobody reads yet: begun all first and finished afterwards, they reach the disk side by side.
// Until it is finished a file may be partial. A failure is logged.
bool begin_writing(const std::filesystem::path& file, std::string_view bytes);
bool finish_writing(const std::filesystem::path& file);

// Whether the path names something below the folder it is appended to: not empty, not absolute, no "..".
bool stays_inside(std::string_view relative_path);

}  // namespace corvantis
