#include "core/AtomicFile.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace {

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

bool reportFailedSave(const std::filesystem::path& path, int error) {
    std::fprintf(stderr, "ERROR SAVING %s: %s\n", path.c_str(), std::strerror(error));
    return false;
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

bool writeFileAtomically(const std::filesystem::path& path, const void* data, size_t size) {
    // Past a file-size limit the write must fail like any other, not end the game.
    std::signal(SIGXFSZ, SIG_IGN);
    // A folder that cannot be made is the cause to name, not the missing folder the next step would find.
    std::error_code folder;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), folder);
    if (folder) return reportFailedSave(path, folder.value());
    std::string temporary = path.string() + ".XXXXXX";
    Descriptor file(::mkstemp(temporary.data()));
    if (file.fd < 0) return reportFailedSave(path, errno);
    int error = 0;
    if (::fchmod(file.fd, newFileMode()) != 0 || !writeAll(file.fd, static_cast<const char*>(data), size) ||
        ::fsync(file.fd) != 0)
        error = errno;
    if (!file.close() && error == 0) error = errno;
    if (error == 0 && ::rename(temporary.c_str(), path.c_str()) != 0) error = errno;
    if (error == 0) return true;
    ::unlink(temporary.c_str());
    return reportFailedSave(path, error);
}
