#include "ui/program.h"

namespace tarnovel {

std::string start_dir_path(const Program& program, const std::string& name) {
    // A blank start_dir leaves "/" + name: the file is then looked for in the root directory.
    return program.start_dir + "/" + name;
}

}  // namespace tarnovel
