#include "ui/file_commands.h"

#include "model/fill_model_arrays.h"
#include "model/io/model_file_io.h"
#include "model/text_fields.h"
#include "ui/input_table_pages.h"
#include "ui/system_view.h"

namespace tarnovel {
namespace {

constexpr const char* open_filters = "Tarnovel Files (*.inp)|*.inp| *.* |*.*|";
constexpr const char* save_filters = "Save As (*.inp)|*.inp| *.* |*.*|";
constexpr int open_flags =
    kit::file_must_exist + kit::file_add_extension + kit::file_keep_directory;  // 168
constexpr int save_flags = kit::file_add_extension + kit::file_keep_directory +
                           kit::file_confirm_overwrite + kit::file_save;  // 43

ModelFileContext file_context(Program& program) {
    ModelFileContext context;
    context.open_file_name = program.open_file_name;
    context.save_file_name = program.save_file_name;
    context.version_text = program.version_text;
    context.eps_t_limit_read = [&program](double limit) {
        program.kit.select_dialog(system_view_dialog_id);
        program.kit.put_double(eps_t_field, limit);
    };
    return context;
}

bool write_model_file(Program& program) {
    return model_file_io(program.kit, kit_input_tables(program.kit), program.model, file_mode_write,
                         file_context(program));
}

}  // namespace

std::string bare_file_name(const std::string& path) {
    const size_t slash = path.rfind('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    while (!name.empty() && name.back() == ' ') name.pop_back();
    return name;
}

void open_model_file(Program& program) {
    kit::Kit& kit = program.kit;
    std::string chosen = program.open_file_name;
    kit.select_file(open_filters, open_flags, chosen, "Select File To Load");
    // A cancelled dialog changes nothing: emptying the model before it would let the next
    // Save write the empty model over the file still named in the status bar.
    if (kit.last_file_dialog_answer() != 1) return;
    // Nor does a file that cannot be read (no read permission, a directory, a FIFO): the
    // model is emptied only once the file is open.
    ModelFileContext context = file_context(program);
    context.open_file_name = chosen;
    bool opened = false;
    context.before_reading = [&] {
        opened = true;
        program.open_file_name = chosen;
        new_model(kit_input_tables(kit), program.model);
        kit.select_window(program.main_window_id);
        kit.set_status_text(1, bare_file_name(chosen));
    };
    const bool whole =
        model_file_io(kit, kit_input_tables(kit), program.model, file_mode_read, context);
    if (!opened) return;
    // The tables hold only part of a file that could not be read completely; written back
    // unasked they would replace the whole of it. Save asks for the name then, the opened
    // file offered.
    program.save_target = whole ? program.open_file_name : std::string();
    if (!whole) program.save_file_name = program.open_file_name;
    draw_system_view(program);
}

void forget_save_target(Program& program) {
    // The new model has no name yet: the file dialog of its first Save offers none, so that
    // a hasty Return does not choose a file the user saved before.
    program.save_target.clear();
    program.save_file_name.clear();
    program.kit.select_window(program.main_window_id);
    program.kit.set_status_text(1, "");
}

void save_model_file(Program& program) {
    if (trimmed_length(program.save_target) == 0) {
        save_model_file_as(program);
        return;
    }
    program.save_file_name = program.save_target;
    write_model_file(program);
}

void save_model_file_as(Program& program) {
    kit::Kit& kit = program.kit;
    kit.select_file(save_filters, save_flags, program.save_file_name, "Select File To Save");
    if (kit.last_file_dialog_answer() != 1) return;
    // The file the user has just named is the one Save writes from now on; the file before
    // it may be one the user saved this copy to keep as it was. When it could not be
    // written, Save asks again (offering it).
    if (!write_model_file(program)) {
        program.save_target.clear();
        return;
    }
    program.save_target = program.save_file_name;
    kit.select_window(program.main_window_id);
    kit.set_status_text(1, bare_file_name(program.save_file_name));
}

}  // namespace tarnovel
