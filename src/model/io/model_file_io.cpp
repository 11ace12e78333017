/*
 * Carries out Open and Save of a model file, chosen by mode, each after trailing blanks are cut
 * from its name. Reading opens the name through ReadableFile, lets the caller empty the model
 * through before_reading, then hands the stream to read_model_file. Writing first checks that
 * every value fits its field, then writes through a ReplacingFile (or through the sink that
 * wrap_sink puts in front of it) and commits only after the writer has put every line.
 */
#include "model/io/model_file_io.h"

#include <filesystem>

#include "model/io/file_field_limits.h"
#include "model/io/model_file_messages.h"
#include "model/io/model_file_reader.h"
#include "model/io/model_file_writer.h"
#include "model/io/readable_file.h"
#include "model/io/replacing_file.h"

namespace tarnovel {
namespace {

namespace fs = std::filesystem;

bool read_file(kit::UserPort& user, InputTables tables, Model& model, const std::string& name,
               const ModelFileContext& context) {
    // Only a regular file: a directory, a device or a pipe is no model file and might
    // never end.
    ReadableFile file{fs::path(name)};
    // An empty or unopenable name fails here, before before_reading runs, so a failed Open leaves
    // the model as it was.
    if (name.empty() || !file.is_open()) {
        msg_file_error(user, name);
        return false;
    }
    if (context.before_reading) context.before_reading();
    return read_model_file(user, tables, model, file.stream(), name, context.eps_t_limit_read);
}

bool write_file(kit::UserPort& user, InputTables tables, Model& model, const std::string& name,
                const ModelFileContext& context) {
    // A value written as asterisks would make the file unreadable: nothing is written then.
    if (!model_fits_file(user, tables)) return false;
    ReplacingFile file{fs::path(name)};
    if (!file.is_open()) {
        msg_file_error(user, name);
        return false;
    }
    std::unique_ptr<LineSink> wrapped;
    if (context.wrap_sink) wrapped = context.wrap_sink(file);
    LineSink& sink = wrapped ? *wrapped : static_cast<LineSink&>(file);
    const LocalDate date = context.today ? context.today() : local_date_today();
    const bool written = write_model_file(user, tables, model, sink, context.version_text, date);
    // Both must hold: when the writer fails, even through a wrapped sink, commit is never called
    // and the ReplacingFile destructor removes the temporary file.
    if (written && file.commit()) return true;
    msg_file_error(user, name);
    return false;
}

}  // namespace

bool model_file_io(kit::UserPort& user, InputTables tables, Model& model, int mode,
                   const ModelFileContext& context) {
    if (mode == file_mode_read)
        return read_file(user, tables, model, trimmed_file_name(context.open_file_name), context);
    if (mode == file_mode_write)
        return write_file(user, tables, model, trimmed_file_name(context.save_file_name), context);
    return false;
}

}  // namespace tarnovel
