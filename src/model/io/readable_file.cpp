/*
 * Opens a model file with POSIX calls and reads it through a small streambuf. The constructor
 * opens without blocking, keeps the descriptor only for a regular file, and then clears
 * O_NONBLOCK. underflow then refills the 64 KiB buffer with read.
 */
#include "model/io/readable_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace tarnovel {

ReadableFile::ReadableFile(const std::filesystem::path& path) {
    // Without O_NONBLOCK the open of a FIFO waits for a writer; a regular file reads the
    // same either way.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags != -1) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    buffer_.descriptor = fd;
}

ReadableFile::~ReadableFile() {
    if (buffer_.descriptor >= 0) ::close(buffer_.descriptor);
}

ReadableFile::Buffer::int_type ReadableFile::Buffer::underflow() {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    if (descriptor < 0) return traits_type::eof();
    ssize_t n = 0;
    do {
        // A read cut short by a signal is tried again; end of file and any other error both end
        // the stream.
        n = ::read(descriptor, bytes.data(), bytes.size());
    } while (n < 0 && errno == EINTR);
    if (n <= 0) return traits_type::eof();
    setg(bytes.data(), bytes.data(), bytes.data() + n);
    return traits_type::to_int_type(*gptr());
}

}  // namespace tarnovel
