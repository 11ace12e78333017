/*
 * Reads through the stream's buffer with one character of lookahead: peek fills lookahead_ and get
 * clears it, so a peeked character is never read twice, and a CR LF pair is folded into a single
 * line_end.
 */
#include "model/io/text_input.h"

namespace tarnovel {

int TextInput::peek() {
    if (lookahead_ != nothing) return lookahead_;
    // A stream without a buffer reads as an empty text.
    if (buffer_ == nullptr) return lookahead_ = end_of_file;
    using Traits = std::streambuf::traits_type;
    const auto c = buffer_->sbumpc();
    if (Traits::eq_int_type(c, Traits::eof())) return lookahead_ = end_of_file;
    int value = static_cast<unsigned char>(Traits::to_char_type(c));
    // sgetc looks at the LF without taking it, so a lone CR stays an ordinary character.
    if (value == '\r' && Traits::eq_int_type(buffer_->sgetc(), Traits::to_int_type('\n'))) {
        buffer_->sbumpc();
        value = line_end;
    }
    return lookahead_ = value;
}

int TextInput::get() {
    const int c = peek();
    // end_of_file stays in lookahead_, so every later get also returns it.
    if (c != end_of_file) lookahead_ = nothing;
    return c;
}

bool TextInput::read_line(std::string& line, std::size_t width) {
    if (at_end()) return false;
    line.assign(width, ' ');
    std::size_t n = 0;
    // Bytes past width are read and dropped, so the next call starts on the next line.
    for (int c = get(); c != line_end && c != end_of_file; c = get())
        if (n < width) line[n++] = static_cast<char>(c);
    return true;
}

void TextInput::skip_line() {
    for (int c = get(); c != line_end && c != end_of_file; c = get()) {
    }
}

}  // namespace tarnovel
