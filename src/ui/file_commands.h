// The File commands that read and write model files: Open, Save and Save As.
#pragma once

#include <string>

#include "ui/program.h"

namespace tarnovel {

// The characters after the last "/" (the whole name when it holds none), without trailing
// blanks.
std::string bare_file_name(const std::string& path);

// Asks for a model file and reads it into the emptied model; once the file is open the bare
// file name goes into the status bar, and the system view is drawn again, also when reading
// stopped early. A file read completely becomes the one Save writes; after an incomplete
// read Save asks. A cancelled dialog changes nothing, and neither does a file that cannot
// be opened for reading (missing, no read permission, a directory, a FIFO) beyond its box.
void open_model_file(Program& program);

// For New: the model on screen then belongs to no file. Save asks for the name, offering
// none, and the status bar names no file.
void forget_save_target(Program& program);

// Writes the tables to the file last opened or last saved as, whichever came later
// (Program::save_target); without one, as Save As.
void save_model_file(Program& program);

// Asks for the file to write and writes the tables to it; Cancel writes nothing. The file
// written becomes the one Save writes, and the status bar names it.
void save_model_file_as(Program& program);

}  // namespace tarnovel
