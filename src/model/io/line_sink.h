// Where the model-file writer puts its lines. Every line is ended by CR LF.
#pragma once

#include <string>
#include <string_view>

namespace tarnovel {

class LineSink {
  public:
    virtual ~LineSink() = default;
    // Writes `line` and CR LF; false when the line could not be written.
    virtual bool put_line(std::string_view line) = 0;
};

// Collects the lines in memory (for checks and for reading back without a file).
class StringLineSink : public LineSink {
  public:
    bool put_line(std::string_view line) override {
        text.append(line);
        text.append("\r\n");
        return true;
    }
    std::string text;
};

}  // namespace tarnovel
