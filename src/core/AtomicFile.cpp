// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/AtomicFile.h"

#include "core/OneLine.h"
#include "core/Platform.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace {

// Makes each missing folder of the path for its owner alone, as the base-directory rules ask of the folders
// that hold a user's files. The first failure's errno, or 0.
int makeFolders(const std::filesystem::path& folders) {
    std::filesystem::path made;
    for (const std::filesystem::path& part : folders) {
        made /= part;
        if (::mkdir(made.c_str(), S_IRWXU) != 0 && errno != EEXIST) return errno;
    }
    return 0;
}

// A file descriptor closed on every way out.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd(fd) {}
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    // Closes now, reporting whether the close itself succeeded.
    bool close() {
        const int closing = fd;
        fd = -1;
        return ::close(closing) == 0;
    }

    int fd;
};

bool writeAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR) continue;
        if (written == 0) errno = EIO;
        if (written <= 0) return false;
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

// What a new file of ours is created with: read and write for everyone the umask allows.
mode_t newFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

std::string errorText(int error) { return std::generic_category().message(error); }

// What stands at `path` when it is something no save may replace; nothing for a regular file or no file.
std::optional<std::string> unreplaceable(const std::filesystem::path& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || S_ISREG(info.st_mode)) return std::nullopt;
    if (S_ISDIR(info.st_mode)) return "it is a folder";
    if (S_ISLNK(info.st_mode)) return "it is a link";
    if (S_ISFIFO(info.st_mode)) return "it is a named pipe";
    if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode)) return "it is a device";
    return "it is no regular file";
}

}  // namespace

std::optional<std::vector<char>> readRegularFile(const std::filesystem::path& path, size_t limit) {
    Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat info {};
    if (file.fd < 0 || ::fstat(file.fd, &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    std::vector<char> bytes(limit);
    size_t filled = 0;
    while (filled < limit) {
        const ssize_t got = ::read(file.fd, bytes.data() + filled, limit - filled);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return std::nullopt;
        if (got == 0) break;
        filled += static_cast<size_t>(got);
    }
    bytes.resize(filled);
    return bytes;
}

std::optional<std::string> saveTargetFault(const std::filesystem::path& path) {
    if (auto what = unreplaceable(path)) return what;
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return "its folder does not exist";
    return std::nullopt;
}

std::optional<std::string> saveFileAtomically(const std::filesystem::path& path, const void* data, size_t size,
                                              MissingFolder folder) {
    // Past a file-size limit the write must fail like any other, not end the game.
    std::signal(SIGXFSZ, SIG_IGN);
    if (auto what = unreplaceable(path)) return what;
    // A folder that cannot be made is the cause to name, not the missing folder the next step would find.
    if (folder == MissingFolder::create && path.has_parent_path())
        if (const int failure = makeFolders(path.parent_path())) return errorText(failure);
    std::string temporary = path.string() + ".XXXXXX";
    Descriptor file(::mkstemp(temporary.data()));
    if (file.fd < 0) return errorText(errno);
    int error = 0;
    if (::fchmod(file.fd, newFileMode()) != 0 || !writeAll(file.fd, static_cast<const char*>(data), size) ||
        ::fsync(file.fd) != 0)
        error = errno;
    if (!file.close() && error == 0) error = errno;
    std::optional<std::string> why;
    if (error != 0) why = errorText(error);
    // Something may have been put in the file's place while it was written.
    if (!why) why = unreplaceable(path);
    if (!why && ::rename(temporary.c_str(), path.c_str()) != 0) why = errorText(errno);
    if (why) ::unlink(temporary.c_str());
    else playerFilesWritten();
    return why;
}

bool writeFileAtomically(const std::filesystem::path& path, const void* data, size_t size, MissingFolder folder) {
    const std::optional<std::string> why = saveFileAtomically(path, data, size, folder);
    if (!why) return true;
    std::fprintf(stderr, "ERROR SAVING %s: %s\n", escapedText(path.string()).c_str(), why->c_str());
    return false;
}
