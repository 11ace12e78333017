// Free-format records as Fortran's list-directed input reads them: values separated by
// blanks, tabs, a comma or line ends, a record continued over as many lines as its values
// need and the rest of its last line skipped; k*v for k equal values, k* for k null
// values, texts with or without quotes, and a slash that ends the record at once.
#pragma once

#include <span>
#include <string>

#include "model/io/text_input.h"

namespace tarnovel {

enum class ListItemKind { integer, real, text };

// One value of a record. `given` is false for a null value (two commas with nothing
// between, or k*) and for the values that a slash left out; the caller decides what such
// a value becomes.
struct ListItem {
    ListItemKind kind = ListItemKind::real;
    bool given = false;
    int integer = 0;
    double real = 0.0;
    std::string text;  // a text value, cut to the reader's text length
};

enum class ListStatus {
    ok,           // every item read (or left out by a slash)
    end_of_file,  // the file ended before the record did
    error,        // a value of the wrong form, or a malformed separator
};

// Reads one record that begins at the current position into `items` (their kinds set by
// the caller); texts are cut to at most `text_length` bytes between whole characters, not
// padded. Afterwards the input
// stands at the start of the line that follows the record's last line.
ListStatus read_list(TextInput& in, std::span<ListItem> items, std::size_t text_length);

}  // namespace tarnovel
