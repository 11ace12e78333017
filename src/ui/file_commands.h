// The File commands that read and write model files: Open, Save and Save As.
#pragma once

#include <string>

#include "ui/program.h"

namespace tarnovel {

// The characters after the last "/" (the whole name when it holds none), without trailing
// blanks.
std::string bare_file_name(const std::string& path);

// Asks for a model file and reads it into the emptied model; after OK the bare file name
// goes into the status bar and the system view is drawn again, also when reading failed. A
// cancelled dialog changes nothing.
void open_model_file(Program& program);

// Writes the tables to the file last opened; before any Open, and after an Open whose file
// was not read completely, as Save As.
void save_model_file(Program& program);

// Asks for the file to write and writes the tables to it; Cancel writes nothing. The file
// last opened stays the one that Save writes; written over, it is whole again for Save.
void save_model_file_as(Program& program);

}  // namespace tarnovel
