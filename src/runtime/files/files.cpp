#include "runtime/files/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>

#include "runtime/base/log.h"

namespace corvantis {

namespace fs = std::filesystem;

namespace {

constexpr std::uintmax_t largest_file = 128 << 20;

bool is_file(const fs::path& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

enum class Sync { wait, begin };

bool write_bytes(const fs::path& file, std::string_view bytes, Sync sync) {
    std::error_code ignored;
    fs::create_directories(file.parent_path(), ignored);
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (descriptor < 0) return false;
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) break;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    if (sync == Sync::begin) ::sync_file_range(descriptor, 0, 0, SYNC_FILE_RANGE_WRITE);
    const bool complete = bytes.empty() && (sync == Sync::begin || ::fdatasync(descriptor) == 0);
    return ::close(descriptor) == 0 && complete;
}

bool write_failed(const fs::path& file) {
    log_line("cannot write ", file.string(), ": ", std::generic_category().message(errno));
    return false;
}

}  // namespace

Files::Files(const fs::path& data_dir, const fs::path& content_dir)
    : data(fs::absolute(data_dir)), installed(fs::absolute(content_dir)), downloaded(data / "content") {}

std::optional<fs::path> Files::find(std::string_view path) const {
    if (!stays_inside(path)) return std::nullopt;
    for (const fs::path* folder : {&downloaded, &installed}) {
        if (fs::path file = *folder / path; is_file(file)) return file;
    }
    return std::nullopt;
}

std::optional<std::string> Files::read(std::string_view path) const {
    const auto file = find(path);
    return file ? read_file(*file) : std::nullopt;
}

std::optional<std::string> Files::read_data(std::string_view name) const { return read_file(data_path(name)); }

bool Files::write_data(std::string_view name, std::string_view bytes) const {
    return write_file(data_path(name), bytes);
}

bool Files::data_exists(std::string_view name) const { return is_file(data_path(name)); }

std::optional<std::string> read_file(const fs::path& file) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    if (error || size > largest_file) return std::nullopt;

    std::string bytes(size, '\0');
    std::ifstream stream(file, std::ios::binary);
    if (!stream.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

bool write_file(const fs::path& file, std::string_view bytes) {
    const fs::path draft = fs::path(file) += ".tmp";
    if (write_bytes(draft, bytes, Sync::wait) && std::rename(draft.c_str(), file.c_str()) == 0) return true;

    write_failed(file);
    ::unlink(draft.c_str());
    return false;
}

bool begin_writing(const fs::path& file, std::string_view bytes) {
    return write_bytes(file, bytes, Sync::begin) || write_failed(file);
}

bool finish_writing(const fs::path& file) {
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW);
    if (descriptor < 0) return write_failed(file);
    const bool synced = ::fdatasync(descriptor) == 0;
    return (::close(descriptor) == 0 && synced) || write_failed(file);
}

bool stays_inside(std::string_view relative_path) {
    if (relative_path.empty() || relative_path.find('\0') != std::string_view::npos) return false;
    const fs::path path(relative_path);
    return path.is_relative() && std::ranges::none_of(path, [](const fs::path& part) { return part == ".."; });
}

}  // namespace corvantis
