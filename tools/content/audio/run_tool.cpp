/*
 * Runs an external program to its end with its three standard streams held in memory files, and
 * returns what it printed. run_tool fills one file with the input, has the child take the three
 * files as its streams, and waits for it to exit. Only then does it read the output or the
 * complaint, so the length it finds is final.
 */
#include "audio/run_tool.h"

#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>

#include "runtime/base/strings.h"

namespace corvantis {
namespace {

// A standard stream of the tool. Unlike a pipe it never fills up, so neither side waits for the other.
class MemoryFile {
public:
    // pwrite leaves the file position at 0. The child shares that position through its duplicate,
    // so it starts reading at the first byte.
    explicit MemoryFile(std::string_view text = {}) : descriptor(memfd_create("tool", MFD_CLOEXEC)) {
        if (descriptor < 0 || pwrite(descriptor, text.data(), text.size(), 0) != std::ssize(text)) {
            throw std::system_error(errno, std::generic_category(), "cannot prepare a tool's stream");
        }
    }
    ~MemoryFile() { close(descriptor); }
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    // dup2 makes a copy without the close-on-exec flag, so the stream outlives the exec while the
    // original descriptor does not reach the tool.
    void become(int stream, posix_spawn_file_actions_t& actions) const {
        posix_spawn_file_actions_adddup2(&actions, descriptor, stream);
    }

    // The child's writes moved the shared position, so the length comes from seeking to the end,
    // and pread then reads from 0 whatever the position is.
    std::string text() const {
        std::string text(static_cast<size_t>(lseek(descriptor, 0, SEEK_END)), '\0');
        if (pread(descriptor, text.data(), text.size(), 0) != std::ssize(text)) {
            throw std::system_error(errno, std::generic_category(), "cannot read a tool's stream");
        }
        return text;
    }

private:
    int descriptor;
};

}  // namespace

std::string run_tool(const std::vector<std::string>& command, std::string_view input) {
    // posix_spawnp wants mutable, null-terminated words, hence the copy. It must stay unchanged
    // while `arguments` points into it.
    std::vector<std::string> words = command;
    std::vector<char*> arguments;
    arguments.reserve(words.size() + 1);
    for (auto& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    const MemoryFile in{input};
    const MemoryFile out;
    const MemoryFile errors;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    in.become(STDIN_FILENO, actions);
    out.become(STDOUT_FILENO, actions);
    errors.become(STDERR_FILENO, actions);
    pid_t child = 0;
    const int refusal = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns its error number and does not report it through errno.
    if (refusal != 0) throw std::system_error(refusal, std::generic_category(), cat("cannot start ", command[0]));

    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) throw std::system_error(errno, std::generic_category(), cat("lost ", command[0]));
    }
    // The raw status is nonzero for a failing exit code and for death by a signal alike.
    if (status != 0) throw std::runtime_error(cat(command[0], " failed: ", errors.text()));
    return out.text();
}

}  // namespace corvantis
