/*
 * Implements the file calls on raw POSIX descriptors and stat, returning errno values directly.
 * InputFile keeps the descriptor in handle_, with -1 meaning closed. Open must succeed before Read
 * and Size give data. Close may be called any number of times and is also run by the destructor
 * and by the next Open.
 */
#include "support/FileAccess.h"

#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace kujimate {

int InputFile::Open(const std::string& path) {
    Close();
    // Non-blocking, so that a fifo put in a file's place (even after a look at the path)
    // never holds the open; what it is, is asked of the open file itself.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return errno == ENXIO ? ENOENT : errno;  // ENXIO: a socket
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const int err = errno;
        ::close(fd);
        return err;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    // Anything but a regular file is refused here by looking at the open descriptor. A regular
    // file gets its blocking mode back, so later reads wait for data as usual.
    if (!S_ISREG(st.st_mode) || flags == -1 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == -1) {
        // A non-regular file is ENOENT, and for a regular file the error is the one from the
        // failed fcntl.
        const int err = S_ISREG(st.st_mode) ? errno : ENOENT;
        ::close(fd);
        return err;
    }
    handle_ = fd;
    return 0;
}

int InputFile::Read(char* buffer, size_t size, size_t& got) {
    got = 0;
    if (handle_ == -1) return EBADF;
    // Retries only on EINTR. Each call is one read, so got may be below size before the end of the
    // file.
    for (;;) {
        ssize_t n = ::read(static_cast<int>(handle_), buffer, size);
        if (n >= 0) {
            got = static_cast<size_t>(n);
            return 0;
        }
        if (errno != EINTR) return errno;
    }
}

int64_t InputFile::Size() const {
    struct stat st {};
    // -1 covers both a closed file and a failed fstat.
    if (handle_ == -1 || ::fstat(static_cast<int>(handle_), &st) != 0) return -1;
    return static_cast<int64_t>(st.st_size);
}

void InputFile::Close() {
    if (handle_ == -1) return;
    ::close(static_cast<int>(handle_));
    handle_ = -1;
}

FileKind KindOfPath(const std::string& path) {
    struct stat st {};
    // stat follows symbolic links, so a link is reported as the kind of thing it points to.
    if (::stat(path.c_str(), &st) != 0) return FileKind::None;
    if (S_ISDIR(st.st_mode)) return FileKind::Folder;
    return S_ISREG(st.st_mode) ? FileKind::File : FileKind::Other;
}

bool WildcardMatch(const std::string& pattern, const std::string& name) {
    return ::fnmatch(pattern.c_str(), name.c_str(), FNM_PERIOD | FNM_CASEFOLD) == 0;
}

std::string ExecutableFolderPath() {
    std::error_code ec;
    // The link /proc/self/exe names the running executable, and any failure to read it gives the
    // empty text.
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : exe.parent_path().string();
}

int RemoveFile(const std::string& path) { return ::unlink(path.c_str()) == 0 ? 0 : errno; }

bool IsReadable(const std::string& path) { return ::access(path.c_str(), R_OK) == 0; }
bool IsWritable(const std::string& path) { return ::access(path.c_str(), W_OK) == 0; }

// Only an effective user id of 0 counts as elevated.
bool ProcessIsElevated() { return ::geteuid() == 0; }

bool RunsUnderWine() { return false; }

int ReadStandardInput(char* buffer, size_t size, size_t& got) {
    got = 0;
    // Same loop as InputFile::Read, on descriptor 0.
    for (;;) {
        ssize_t n = ::read(STDIN_FILENO, buffer, size);
        if (n >= 0) {
            got = static_cast<size_t>(n);
            return 0;
        }
        if (errno != EINTR) return errno;
    }
}

// The arguments are copied byte for byte, without conversion.
std::vector<std::string> CommandLineArguments(int argc, char** argv) { return std::vector<std::string>(argv, argv + argc); }

}  // namespace kujimate
