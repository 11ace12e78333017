// A model file opened for reading, only when it is a regular file that the user may read.
// The name is opened without waiting and only then looked at: a FIFO that no program
// writes to would otherwise keep the program waiting for ever, and a name checked before
// it is opened may have become a FIFO or a directory by the time it is opened.
#pragma once

#include <filesystem>
#include <istream>
#include <streambuf>
#include <vector>

namespace tarnovel {

class ReadableFile {
  public:
    // is_open() is false for a missing file, one the user may not read, a directory, a
    // FIFO, a device or a socket; nothing of such a name has been read.
    explicit ReadableFile(const std::filesystem::path& path);
    ~ReadableFile();
    ReadableFile(const ReadableFile&) = delete;
    ReadableFile& operator=(const ReadableFile&) = delete;

    bool is_open() const { return buffer_.descriptor >= 0; }
    // The file's text from its start; at the end, or on a read error, it ends.
    std::istream& stream() { return stream_; }

  private:
    struct Buffer : std::streambuf {
        int descriptor = -1;
        std::vector<char> bytes = std::vector<char>(1 << 16);
        int_type underflow() override;
    };

    Buffer buffer_;
    std::istream stream_{&buffer_};
};

}  // namespace tarnovel
