// A text file read character by character, as Fortran's sequential formatted input sees it:
// lines ended by CR LF or by LF alone, read line by line or value by value. Nothing is
// buffered beyond one character, so a line of any length costs no memory.
#pragma once

#include <istream>
#include <string>

namespace tarnovel {

class TextInput {
  public:
    static constexpr int end_of_file = -1;
    static constexpr int line_end = '\n';

    // Reads from the stream's buffer; the stream must outlive this object.
    explicit TextInput(std::istream& in) : buffer_(in.rdbuf()) {}

    // The next character as 0-255 without taking it; line_end for a line end (CR LF or LF),
    // end_of_file at the end. A CR that no LF follows is an ordinary character.
    int peek();
    // Takes the next character (as peek describes it).
    int get();
    // True when nothing is left to read.
    bool at_end() { return peek() == end_of_file; }

    // Reads the rest of the current line into `line`: its first `width` bytes, padded with
    // blanks to `width`; the rest of the line is skipped. False (line unchanged) at the end.
    bool read_line(std::string& line, std::size_t width);
    // Skips the rest of the current line, its line end included.
    void skip_line();

  private:
    static constexpr int nothing = -2;

    std::streambuf* buffer_;
    int lookahead_ = nothing;
};

}  // namespace tarnovel
