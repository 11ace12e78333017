#include "model/io/list_directed.h"

#include "kit/text.h"
#include "model/io/fortran_input.h"

namespace tarnovel {
namespace {

// A value longer than this cannot be a number of a model file; it is read to its end but
// kept no further, so a value of any length costs no memory.
constexpr std::size_t max_kept_length = 512;

bool is_blank(int c) {
    return c == ' ' || c == '\t' || c == TextInput::line_end;
}

bool ends_value(int c) {
    return is_blank(c) || c == ',' || c == '/' || c == TextInput::end_of_file;
}

bool is_digit(int c) {
    return c >= '0' && c <= '9';
}

// One value as it stands in the file, before it is given a type.
struct Value {
    bool null = false;
    bool quoted = false;
    bool too_long = false;  // more than max_kept_length characters
    std::string text;
};

class ListReader {
  public:
    ListReader(TextInput& in, std::size_t text_length) : in_(in), text_length_(text_length) {}
    ListStatus read(std::span<ListItem> items);

  private:
    enum class Next { value, slash, end_of_file, error };

    Next next_value(Value& value);
    Next take_separator();
    bool skip_blanks();
    Next read_value(Value& value);
    bool read_quoted(Value& value);
    void keep(Value& value, int c) const;
    bool assign(const Value& value, ListItem& item) const;

    TextInput& in_;
    std::size_t text_length_;
    bool separator_due_ = false;  // a value was read and its separator not yet taken
    long long repeats_left_ = 0;  // further copies of repeated_
    Value repeated_;
};

// Skips blanks, tabs and line ends; false at the end of the file.
bool ListReader::skip_blanks() {
    while (is_blank(in_.peek())) in_.get();
    return !in_.at_end();
}

// Takes the separator after the previous value: blanks, then at most one comma.
ListReader::Next ListReader::take_separator() {
    separator_due_ = false;
    if (!skip_blanks()) return Next::end_of_file;
    if (in_.peek() == ',') in_.get();
    return Next::value;
}

void ListReader::keep(Value& value, int c) const {
    if (value.text.size() < max_kept_length)
        value.text += static_cast<char>(c);
    else
        value.too_long = true;
}

// A text in apostrophes or quotation marks; a doubled mark stands for one, and a line end
// inside continues the text on the next line without adding to it.
bool ListReader::read_quoted(Value& value) {
    const int mark = in_.get();
    value.quoted = true;
    for (;;) {
        const int c = in_.get();
        if (c == TextInput::end_of_file) return false;
        if (c == TextInput::line_end) continue;
        if (c == mark) {
            if (in_.peek() != mark) return ends_value(in_.peek());
            in_.get();
        }
        keep(value, c);
    }
}

// Reads one value at the current (non-blank) position: a null value, k*, k*v, a quoted
// text or an undelimited one that ends at a blank, tab, comma, slash or line end.
ListReader::Next ListReader::read_value(Value& value) {
    value = Value{};
    if (is_digit(in_.peek())) {
        // Digits may be the repeat count of k*v; otherwise they start the value itself.
        while (is_digit(in_.peek())) keep(value, in_.get());
        if (in_.peek() != '*') {
            while (!ends_value(in_.peek())) keep(value, in_.get());
            return Next::value;
        }
        in_.get();
        int count = 0;
        if (value.too_long || !parse_list_integer(value.text, count) || count < 1)
            return Next::error;
        repeats_left_ = count - 1;
        value = Value{};
        if (ends_value(in_.peek())) {
            value.null = true;  // k* stands for k null values
        } else if (in_.peek() == '\'' || in_.peek() == '"') {
            if (!read_quoted(value)) return in_.at_end() ? Next::end_of_file : Next::error;
        } else {
            while (!ends_value(in_.peek())) keep(value, in_.get());
        }
        repeated_ = value;
        return Next::value;
    }
    if (in_.peek() == '\'' || in_.peek() == '"') {
        if (!read_quoted(value)) return in_.at_end() ? Next::end_of_file : Next::error;
        return Next::value;
    }
    while (!ends_value(in_.peek())) keep(value, in_.get());
    return Next::value;
}

ListReader::Next ListReader::next_value(Value& value) {
    if (repeats_left_ > 0) {
        --repeats_left_;
        value = repeated_;
        return Next::value;
    }
    if (separator_due_) {
        const Next n = take_separator();
        if (n != Next::value) return n;
    }
    if (!skip_blanks()) return Next::end_of_file;
    const int c = in_.peek();
    if (c == '/') {
        in_.get();
        return Next::slash;
    }
    if (c == ',') {
        in_.get();  // nothing before the comma: a null value, the comma its separator
        value = Value{};
        value.null = true;
        return Next::value;
    }
    const Next n = read_value(value);
    if (n == Next::value) separator_due_ = true;
    return n;
}

bool ListReader::assign(const Value& value, ListItem& item) const {
    if (value.null) return true;
    switch (item.kind) {
        case ListItemKind::integer:
            if (value.quoted || value.too_long || !parse_list_integer(value.text, item.integer))
                return false;
            break;
        case ListItemKind::real:
            if (value.quoted || value.too_long || !parse_list_real(value.text, item.real))
                return false;
            break;
        case ListItemKind::text:
            item.text = std::string(kit::whole_characters(value.text, text_length_));
            break;
    }
    item.given = true;
    return true;
}

ListStatus ListReader::read(std::span<ListItem> items) {
    for (ListItem& item : items) item.given = false;
    for (ListItem& item : items) {
        Value value;
        const Next n = next_value(value);
        if (n == Next::end_of_file) return ListStatus::end_of_file;
        if (n == Next::error) return ListStatus::error;
        if (n == Next::slash) break;
        if (!assign(value, item)) return ListStatus::error;
    }
    in_.skip_line();
    return ListStatus::ok;
}

}  // namespace

ListStatus read_list(TextInput& in, std::span<ListItem> items, std::size_t text_length) {
    return ListReader(in, text_length).read(items);
}

}  // namespace tarnovel
