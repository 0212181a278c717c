/*
 * Finds and reads the game's content, and writes files with care for crashes, links and names
 * already taken. Content lookups and data writes pass stays_inside() first, and the free functions
 * then work on full paths. A replacement is written to a draft, synced, renamed over the target
 * and sealed by a sync of the folder, in that order. Appends and bulk writes go to the file
 * itself. The low-level helpers leave their reason in errno, which write_failed() logs.
 */
#include "runtime/files/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "runtime/base/log.h"
#include "runtime/base/strings.h"

namespace corvantis {

namespace fs = std::filesystem;

namespace {

// 128 MiB, or 134,217,728 bytes; a file of exactly this size is still read.
constexpr std::uintmax_t largest_file = 128 << 20;

bool is_file(const fs::path& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

// A link count above 1 means that another name shares the bytes, so writing here would change that
// file too.
bool is_sole_file(const struct stat& status) { return S_ISREG(status.st_mode) && status.st_nlink == 1; }

enum class Sync { wait, begin };

// Takes over the descriptor and closes it whether or not the write succeeds. A negative one is
// accepted, so that an open call can be passed straight in, and its errno is kept.
bool write_bytes(int descriptor, std::string_view bytes, Sync sync) {
    if (descriptor < 0) return false;
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) break;
        // write() may take fewer bytes than offered: of 10,000 bytes with 4,096 taken, the next
        // round offers 5,904.
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    // Offset 0 and length 0 cover the whole file. This only starts the transfer, so its result is
    // ignored; finish_writing() does the waiting and the checking.
    if (sync == Sync::begin) ::sync_file_range(descriptor, 0, 0, SYNC_FILE_RANGE_WRITE);
    const bool complete = bytes.empty() && (sync == Sync::begin || ::fdatasync(descriptor) == 0);
    // close() stands first so that it runs even when the write fell short.
    return ::close(descriptor) == 0 && complete;
}

int open_for_writing(const fs::path& file, int flags) {
    std::error_code ignored;
    // An error here needs no handling, as the open below then fails and sets errno.
    fs::create_directories(file.parent_path(), ignored);
    return ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | flags, 0644);
}

// A draft beside the file, made afresh: one that a crash left, or a link put in its place, is removed first, and a
// folder that stands in the way is passed by for the next name, so that nothing blocks the save of a store.
int open_draft(const fs::path& file, fs::path& draft) {
    constexpr int names = 3;
    for (int copy = 1; copy <= names; ++copy) {
        draft = fs::path(file) += copy == 1 ? std::string(".tmp") : cat(".tmp", copy);
        ::unlink(draft.c_str());
        const int descriptor = open_for_writing(draft, O_EXCL);
        // After the unlink, EEXIST means something that could not be removed, so the next name is
        // tried: ".tmp", ".tmp2", ".tmp3". Any other error would hit those names too and is
        // returned at once.
        if (descriptor >= 0 || errno != EEXIST) return descriptor;
    }
    return -1;
}

// Fails with EEXIST when anything at all bears the new name.
bool move_unless_taken(const fs::path& from, const fs::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    // EINVAL is the answer of a file system without RENAME_NOREPLACE. Other errors stay in errno,
    // where set_aside() looks for EEXIST.
    if (errno != EINVAL) return false;
    // A file system that cannot refuse a rename still refuses a second name that is taken.
    return ::link(from.c_str(), to.c_str()) == 0 && ::unlink(from.c_str()) == 0;
}

// Reads errno, so no other system call may come between the failure and this. The constant false
// lets callers write `|| write_failed(file)`.
bool write_failed(const fs::path& file) {
    log_line("cannot write ", file.string(), ": ", std::generic_category().message(errno));
    return false;
}

}  // namespace

// Absolute paths stay right if the working directory changes. `downloaded` is built from `data`,
// which must stay declared before it.
Files::Files(const fs::path& data_dir, const fs::path& content_dir)
    : data(fs::absolute(data_dir)), installed(fs::absolute(content_dir)), downloaded(data / downloaded_folder) {}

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

std::optional<fs::path> Files::data_place(std::string_view name) const {
    if (!stays_inside(name)) return std::nullopt;
    const fs::path file = data / name;
    std::error_code error;
    const fs::path folder = fs::weakly_canonical(file.parent_path(), error);
    // Compares the folder with its links resolved to the one the name spells out. With data in /d
    // and /d/a linking to /x, "a/b.ini" resolves to /x instead of /d/a and is refused. A link on
    // the way to the data folder itself does no harm, as both sides resolve it.
    if (!error && folder == (fs::weakly_canonical(data, error) / name).parent_path()) return file;

    log_line("nothing is written to ", file.string(), ", which lies behind a link");
    return std::nullopt;
}

bool Files::write_data(std::string_view name, std::string_view bytes) const {
    const auto file = data_place(name);
    return file && write_file(*file, bytes);
}

bool Files::data_exists(std::string_view name) const { return is_file(data_path(name)); }

std::optional<std::string> read_file(const fs::path& file) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    if (error || size > largest_file) return std::nullopt;

    std::string bytes(size, '\0');
    std::ifstream stream(file, std::ios::binary);
    // Fails if the file has shrunk since its size was taken. An empty file reads as an empty
    // string, not as nothing.
    if (!stream.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

bool write_file(const fs::path& file, std::string_view bytes) {
    fs::path draft;
    const bool renamed =
        write_bytes(open_draft(file, draft), bytes, Sync::wait) && std::rename(draft.c_str(), file.c_str()) == 0;
    // If only the folder's sync fails, the new bytes are already in place, yet the result is
    // false.
    if (renamed && sync_folder(file.parent_path())) return true;

    // Logged before the draft is removed, as unlink() may overwrite errno.
    write_failed(file);
    if (!renamed) ::unlink(draft.c_str());
    return false;
}

bool append_file(const fs::path& file, std::string_view bytes) {
    // Without O_NONBLOCK, opening a fifo that has no reader would wait for one.
    const int descriptor = open_for_writing(file, O_APPEND | O_NONBLOCK);
    struct stat status {};
    // The open descriptor is checked, not the path, so the file tested is the one written to.
    if (descriptor >= 0 && (::fstat(descriptor, &status) != 0 || !is_sole_file(status))) {
        ::close(descriptor);
        errno = EINVAL;
        return write_failed(file);
    }
    return write_bytes(descriptor, bytes, Sync::wait) || write_failed(file);
}

bool free_for_a_file_of_its_own(const fs::path& file) {
    struct stat status {};
    // lstat() looks at a link itself, so a link is not free. ENOTDIR means that a file stands
    // where a folder should, so nothing can bear the name.
    return ::lstat(file.c_str(), &status) == 0 ? is_sole_file(status) : errno == ENOENT || errno == ENOTDIR;
}

std::optional<fs::path> set_aside(const fs::path& file, std::string_view suffix) {
    for (int copy = 1;; ++copy) {
        const fs::path refuge = fs::path(file) += copy == 1 ? std::string(suffix) : cat(suffix, copy);
        if (move_unless_taken(file, refuge)) return refuge;
        if (errno != EEXIST) return std::nullopt;
    }
}

bool sync_folder(const fs::path& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return false;
    // A file system that cannot sync a folder keeps its names in order by itself.
    const bool synced = ::fsync(descriptor) == 0 || errno == EINVAL;
    return ::close(descriptor) == 0 && synced;
}

bool begin_writing(const fs::path& file, std::string_view bytes) {
    return write_bytes(open_for_writing(file, O_TRUNC), bytes, Sync::begin) || write_failed(file);
}

bool finish_writing(const fs::path& file) {
    // Without O_CREAT, a file that has vanished since begin_writing() is a failure and is not made
    // anew empty.
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW);
    if (descriptor < 0) return write_failed(file);
    const bool synced = ::fdatasync(descriptor) == 0;
    return (::close(descriptor) == 0 && synced) || write_failed(file);
}

bool stays_inside(std::string_view relative_path) {
    // System calls end a path at a NUL, so they would see a shorter name than the one checked.
    if (relative_path.empty() || relative_path.find('\0') != std::string_view::npos) return false;
    const fs::path path(relative_path);
    // Whole parts are compared: "a..b" passes, while "a/../b" is refused although it would stay
    // inside.
    return path.is_relative() && std::ranges::none_of(path, [](const fs::path& part) { return part == ".."; });
}

}  // namespace corvantis
