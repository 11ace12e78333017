// Open and Save of a model file: reads the file into the input tables, or writes the
// tables to it.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "kit/user_port.h"
#include "model/io/line_sink.h"
#include "model/io/local_date.h"
#include "model/io/model_file_reader.h"
#include "model/io/model_file_writer.h"
#include "model/model.h"
#include "version.h"

namespace tarnovel {

enum FileMode {
    file_mode_read = 1,   // open_file_name into the tables
    file_mode_write = 2,  // the tables into save_file_name
};

// What model_file_io takes from the program's settings.
struct ModelFileContext {
    std::string open_file_name;  // trailing blanks are not part of a name
    std::string save_file_name;
    std::string version_text = tarnovel::version_text;  // the version (4 characters), then its date
    std::function<LocalDate()> today = local_date_today;
    // Open: called once the file is open and is one that can be read, before anything of it
    // goes into the tables; Open empties the model there. Never called for a file that
    // cannot be read, so that such an Open changes nothing.
    std::function<void()> before_reading;
    // Open: receives the file's eps_T limit for the "maximum eps_T" field.
    EpsTLimitRead eps_t_limit_read;
    // Lets a test put a sink of its own between the writer and the file, for example one
    // that fails part of the way through.
    std::function<std::unique_ptr<LineSink>(LineSink& file)> wrap_sink;
};

// file_mode_read: reads the file named by open_file_name (read_model_file); a name that
// is no readable regular file (see ReadableFile) shows "Error when opening or reading
// file:" and changes nothing.
// file_mode_write: first every value is checked against its field (model_fits_file): one
// that does not fit shows its box and nothing is written. Then writes the model file
// (write_model_file) to a temporary file beside save_file_name and puts it in place of
// that file only when every line was written; a file the user may not write is not
// replaced (see ReplacingFile); on any failure the previous file stays as it was and the
// error box is shown.
// Any other mode does nothing. True when the file was read completely or written.
bool model_file_io(kit::UserPort& user, InputTables tables, Model& model, int mode,
                   const ModelFileContext& context);

}  // namespace tarnovel
