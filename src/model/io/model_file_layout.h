// The layout of a model file: its eight blocks in file order, and for each the fields of
// a record (table column, form, width, decimals and the value an empty cell is written as).
#pragma once

#include <span>
#include <string_view>

#include "model/input_tables.h"

namespace tarnovel::model_file {

enum class Form { integer, fixed, text };

struct Field {
    int column;          // column of the input table, from 1
    Form form;           // I, F or A edit descriptor
    int width;           // characters
    int decimals;        // fixed-point fields only
    double empty_value;  // written for an empty cell (text fields: "NoName")
};

struct Block {
    const TableInfo* table;
    std::string_view keyword;
    std::span<const Field> fields;  // in file order, each after one blank
    bool eps_line_follows;          // the eps_T line follows the records
};

constexpr int line_width = 80;        // keyword and header lines are read to this width
constexpr int count_field_width = 4;  // written; read from the first five characters
constexpr int count_read_width = 5;
constexpr int eps_field_width = 10;
constexpr int eps_field_digits = 3;
constexpr int name_length = 15;
constexpr std::string_view blank_name = "NoName";  // written for a blank section name

// An empty section or material number names no row, and Solve refuses the beam: it is
// written as 0, so that the file opens to a member that Solve refuses in the same words
// instead of one built silently on section and material 1.
inline constexpr Field beam_fields[] = {
    {1, Form::integer, 3, 0, 0.0},
    {2, Form::fixed, 10, 1, 0.0},
    {3, Form::integer, 3, 0, 0.0},
    {4, Form::integer, 3, 0, 0.0},
};

// The name is the last value of a record although it is column 2 of the table.
inline constexpr Field section_fields[] = {
    {1, Form::integer, 3, 0, 0.0},        {3, Form::fixed, 6, 1, 0.0},
    {4, Form::fixed, 6, 1, 0.0},          {5, Form::fixed, 6, 1, 0.0},
    {6, Form::fixed, 6, 1, 0.0},          {7, Form::fixed, 6, 1, 0.0},
    {8, Form::fixed, 6, 1, 0.0},          {9, Form::fixed, 6, 1, 0.0},
    {2, Form::text, name_length, 0, 0.0},
};

inline constexpr Field material_fields[] = {
    {1, Form::integer, 3, 0, 0.0},
    {2, Form::fixed, 9, 1, 0.0},
    {3, Form::fixed, 6, 3, 0.0},
    {4, Form::fixed, 6, 1, 235.0},
};

// An empty fixity flag leaves its degree of freedom free on screen and in the solve: it is
// written as 0, so that the file opens to the same member.
inline constexpr Field support_fields[] = {
    {1, Form::integer, 3, 0, 0.0}, {2, Form::integer, 2, 0, 0.0}, {3, Form::integer, 2, 0, 0.0},
    {4, Form::integer, 2, 0, 0.0}, {5, Form::integer, 2, 0, 0.0}, {6, Form::integer, 2, 0, 0.0},
    {7, Form::integer, 2, 0, 0.0}, {8, Form::integer, 2, 0, 0.0},
};

inline constexpr Field node_spring_fields[] = {
    {1, Form::integer, 3, 0, 0.0}, {2, Form::fixed, 12, 3, 0.0}, {3, Form::fixed, 12, 3, 0.0},
    {4, Form::fixed, 12, 3, 0.0},  {5, Form::fixed, 12, 3, 0.0}, {6, Form::fixed, 12, 3, 0.0},
    {7, Form::fixed, 12, 3, 0.0},
};

inline constexpr Field beam_spring_fields[] = {
    {1, Form::integer, 3, 0, 0.0}, {2, Form::fixed, 12, 2, 0.0}, {3, Form::fixed, 12, 2, 0.0},
    {4, Form::fixed, 12, 2, 0.0},  {5, Form::fixed, 12, 2, 0.0}, {6, Form::fixed, 12, 2, 0.0},
    {7, Form::fixed, 12, 2, 0.0},
};

inline constexpr Field node_load_fields[] = {
    {1, Form::integer, 3, 0, 0.0}, {2, Form::fixed, 10, 2, 0.0}, {3, Form::fixed, 10, 2, 0.0},
    {4, Form::fixed, 10, 2, 0.0},  {5, Form::fixed, 10, 2, 0.0},
};

inline constexpr Field beam_load_fields[] = {
    {1, Form::integer, 3, 0, 0.0},
    {2, Form::fixed, 12, 2, 0.0},
    {3, Form::fixed, 12, 2, 0.0},
    {4, Form::fixed, 6, 1, 0.0},
};

// File order, which is not the order of the tabs: Sections come before Materials.
inline constexpr Block blocks[] = {
    {&beam_table, "*BEAMS", beam_fields, true},
    {&section_table, "*SECTIONS", section_fields, false},
    {&material_table, "*MATERIALS", material_fields, false},
    {&support_table, "*SUPPORTS", support_fields, false},
    {&node_spring_table, "*SPRINGS_ON_NODES", node_spring_fields, false},
    {&beam_spring_table, "*SPRINGS_ON_BEAMS", beam_spring_fields, false},
    {&node_load_table, "*NODAL_LOADS", node_load_fields, false},
    {&beam_load_table, "*BEAMLOADS", beam_load_fields, false},
};

}  // namespace tarnovel::model_file
