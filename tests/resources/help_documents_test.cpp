// The help documents in both languages describe every input table column by its heading
// and every message the program can show, in the program's own words: the headings are
// taken from the compiled-in dialogs, and the messages from the program's routines run on
// a headless kit. The manuals also carry an outline of their chapters.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/solve_model.h"
#include "kit/resource_definitions.h"
#include "model/check_model.h"
#include "model/io/model_file_io.h"
#include "model/io/section_database.h"
#include "model/section_properties.h"
#include "resources/staged_files.h"
#include "support/kit_fixture.h"
#include "ui/help_document.h"

namespace tarnovel::testing {
namespace {

// Quiet NaN given as the second value of the section rows below, in place of a number.
constexpr double empty = std::numeric_limits<double>::quiet_NaN();

// Draws no results, so solve_model can run to its end in the test while only its message boxes are
// collected.
class NoResults : public ResultsView {
  public:
    void show_results_dialog(const std::vector<double>&, const Eigen::MatrixXd&,
                             const SectionForceCurves&, const SolveResults&) override {}
};

// The pieces of a message around the value the program put into it (a number, a name or a
// file name after a line break), single-spaced.
std::vector<std::string> fixed_pieces(const std::string& text, const std::string& inserted) {
    // With no '\r', find gives npos and substr keeps the whole text.
    const std::string before_break = text.substr(0, text.find('\r'));
    const std::string spaced = single_spaced(before_break);
    std::vector<std::string> pieces;
    if (inserted.empty()) {
        pieces.push_back(spaced);
        return pieces;
    }
    const std::string value = " " + inserted;
    // The value matches only as a whole word after a blank; the appended blank lets it match at
    // the end too. For example, "Section 7 has no data" with "7" finds " 7 " at 7, giving
    // "Section" and "has no data". "Section 7" gives only "Section", because at + 2 equals the
    // size. If the value is not found, the whole text stays one piece.
    const size_t at = (spaced + " ").find(value + " ");
    if (at == std::string::npos) {
        pieces.push_back(spaced);
        return pieces;
    }
    pieces.push_back(spaced.substr(0, at));
    // The + 1 skips the blank that follows the value.
    if (at + value.size() < spaced.size()) pieces.push_back(spaced.substr(at + value.size() + 1));
    return pieces;
}

class MessageCollector : public KitTest {
  protected:
    // Takes the boxes shown since the last call, with the value each one holds.
    void take_boxes(const std::string& inserted = "") {
        for (const kit::MessageBox& box : presenter.boxes)
            for (const std::string& piece : fixed_pieces(box.text, inserted))
                if (!piece.empty()) messages.push_back(piece);
        next_action();
    }
    // Clears every table in all_tables, so the next scenario starts from an empty model.
    void clear_tables() {
        for (const TableInfo& t : all_tables) {
            tables.clear(t);
        }
    }
    // One member: a beam row, a material row and a section row, each numbered 1.
    void put_member() {
        put_row(beam_table, 1, {1, 3000, 1, 1});
        put_row(material_table, 1, {1, 210000, 0.3, 235});
        put_row(section_table, 1, {1, empty, 150, 10.7, 278.6, 7.1, 150, 10.7, 15});
    }

    // This must run first among the collectors. Its first check_model relies on the tables being
    // empty, since nothing clears them beforehand.
    void collect_model_check() {
        bool error = false;
        check_model(kit, tables, model, check_mode_verify, error);  // an empty model
        take_boxes();
        put_member();
        put_row(material_table, 2, {2, 210000, 0.3, 235});
        put_row(section_table, 2, {2, empty, 150, 10.7, 278.6, 7.1, 150, 10.7, 15});
        // Three rows each of supports, node springs and node loads, and two each of beam springs
        // and beam loads, for a model of one beam.
        for (int row = 1; row <= 3; ++row) {
            put_row(support_table, row, {double(row), 1, 1, 1, 1, 0, 0, 0});
            put_row(node_spring_table, row, {double(row), 1, 0, 0, 0, 0, 0});
            put_row(node_load_table, row, {double(row), 0, 1, 0, 0});
        }
        for (int row = 1; row <= 2; ++row) {
            put_row(beam_spring_table, row, {double(row), 1, 0, 0, 0, 0, 0});
            put_row(beam_load_table, row, {double(row), 0, 1, 0});
        }
        check_model(kit, tables, model, check_mode_verify, error);  // every count too large
        take_boxes();
        clear_tables();
        put_member();
        put_row(support_table, 1, {1, 1, 1, 1, 1, 0, 0, 0});
        check_model(kit, tables, model, check_mode_verify, error);  // no errors
        take_boxes();
        // Calls msg_limit_exceeded once per table, each with that table's padded entity name.
        for (const TableInfo& t : all_tables)
            msg_limit_exceeded(kit, error, padded_entity_name(t.entity));
        take_boxes();
    }

    void collect_section_check() {
        bool error = false;
        // The number 7 is split out of each message, leaving the text around it.
        msg_section_data(kit, error, 7);
        take_boxes("7");
        msg_flange_ratio(kit, 7);
        take_boxes("7");
    }

    void collect_files() {
        const std::string data = TARNOVEL_TEST_DATA;
        for (const std::string& name :
             {std::string("no_such_model.inp"), std::string("model_files/obsolete_no_eps.inp"),
              std::string("model_files/two_beams_v100.inp")}) {
            ModelFileContext context;
            context.open_file_name = data + "/" + name;
            model_file_io(kit, tables, model, file_mode_read, context);
            take_boxes();
        }
        // A block with more records than its table has rows.
        std::ifstream in(data + "/model_files/no_beams.inp", std::ios::binary);
        // Reads the whole file as bytes, keeping its CR LF line ends for the search below.
        std::string text{std::istreambuf_iterator<char>(in), {}};
        std::string beams = "*BEAMS\r\n  21\r\n";
        for (int i = 1; i <= 21; ++i) beams += std::to_string(i) + " 1000.0 1 1\r\n";
        // The 14 bytes are "*BEAMS", CR LF, "   0" and CR LF: the empty beam block is replaced by
        // one announcing 21 records. If the block is absent, find gives npos and replace throws
        // std::out_of_range.
        text.replace(text.find("*BEAMS\r\n   0\r\n"), 14, beams);
        std::istringstream long_block(text);
        read_model_file(kit, tables, model, long_block, "long.inp");
        take_boxes();
        read_section_database(kit, tables, model, fs::path(data) / "no_such_folder");
        take_boxes();
        clear_tables();
        put_row(section_table, 1, {1});
        tables.put_text(section_table, 2, 1, "NOSECTION");
        std::istringstream database("title\n1\nIPE300 150 10.7 278.6 7.1 150 10.7 15\n");
        read_section_database(kit, tables, model, database);
        take_boxes("NOSECTION");
    }

    void collect_solve() {
        NoResults results;
        clear_tables();
        put_member();
        // The support row holds the same dofs as the one in collect_model_check except the second
        // value, which is 0 here.
        put_row(support_table, 1, {1, 0, 1, 0, 0, 0, 0, 0});  // nothing holds w
        solve_model(kit, tables, model, results);
        take_boxes();
        clear_tables();
        put_member();
        // Every row refers to number 9, which names no point or beam of the one member, so each
        // message carries "9".
        put_row(support_table, 1, {9, 1, 1, 1, 1, 1, 1, 1});
        put_row(node_spring_table, 1, {9, 1, 0, 0, 0, 0, 0});
        put_row(beam_spring_table, 1, {9, 1, 0, 0, 0, 0, 0});
        put_row(node_load_table, 1, {9, 0, 1, 0, 0});
        put_row(beam_load_table, 1, {9, 0, 1, 0});
        solve_model(kit, tables, model, results);  // rows that name no point or beam of the member
        take_boxes("9");
    }

    void collect_help() {
        Program program(kit);
        program.start_dir = "/no/such/start/dir";
        show_help_document(program);
        // The file name follows after a carriage return.
        for (const kit::MessageBox& box : presenter.boxes)
            messages.push_back(box.text.substr(0, box.text.find('\r')));
        next_action();
    }

    std::vector<std::string> messages;
};

// For each table, finds its dialog page by t.page and the grid with id t.grid, and collects that
// grid's column headings in order. A missing page fails the check but does not stop the walk over
// the other tables.
std::vector<std::string> table_headings() {
    std::vector<std::string> headings;
    for (const TableInfo& t : all_tables) {
        const kit::DialogSpec* page = kit::find_dialog_spec(t.page);
        EXPECT_NE(page, nullptr);
        if (page == nullptr) continue;
        for (const kit::GridSpec& grid : page->grids)
            if (grid.id == t.grid)
                for (const kit::ColumnSpec& column : grid.columns)
                    headings.push_back(column.heading);
    }
    return headings;
}

fs::path manual(int help_language) {
    return stage_dir() / help_document_name(help_language);
}

// The parameter is the help language passed to help_document_name: 1 or 2, as instantiated at the
// end.
class HelpDocumentTest : public MessageCollector, public ::testing::WithParamInterface<int> {};

TEST_P(HelpDocumentTest, NamesEveryColumnOfEveryInputTableByItsHeading) {
    const std::string text = pdf_text(manual(GetParam()));
    const std::vector<std::string> headings = table_headings();
    // The sum, 48, has the same counts as the values per row put above: beam 4, material 4,
    // section 9, support 8, node spring 7, beam spring 7, node load 5, beam load 4.
    EXPECT_EQ(headings.size(), 4u + 4u + 9u + 8u + 7u + 7u + 5u + 4u);
    for (const std::string& heading : headings)
        EXPECT_NE(text.find(single_spaced(heading)), std::string::npos) << heading;
}

TEST_P(HelpDocumentTest, GivesEveryMessageOfTheProgramInItsOwnWords) {
    collect_model_check();
    collect_section_check();
    collect_files();
    collect_solve();
    collect_help();
    // The failure of a buckling mode's eigen solution cannot be brought about from a model.
    for (const char* mode : {"LT", "T", "BKy", "BKz"})
        messages.push_back(std::string("Error - Critical Loadfactor \u00b5") + mode);
    // A lower bound of 43 pieces. It catches a collector that silently yields nothing; a message
    // split around its value counts as two.
    EXPECT_GE(messages.size(), 4u + 7u + 1u + 8u + 2u + 3u + 2u + 1u + 10u + 1u + 4u);
    const std::string text = pdf_text(manual(GetParam()));
    for (const std::string& message : messages)
        EXPECT_NE(text.find(message), std::string::npos) << message;
}

TEST_P(HelpDocumentTest, NamesEveryFileOfTheStartDirectory) {
    const std::string text = pdf_text(manual(GetParam()));
    for (const auto& entry : fs::directory_iterator(stage_dir())) {
        const std::string name = entry.path().filename().string();
        EXPECT_NE(text.find(name), std::string::npos) << name;
    }
}

// The outline items of pdftohtml's XML output: page and title, in the document's order.
std::vector<std::pair<int, std::string>> outline_items(const std::string& xml) {
    // For example, <item page="3">1  Loads</item> gives {3, "1  Loads"}. atoi stops at the closing
    // quote. The title is taken raw, with XML entities left as written, and a truncated item ends
    // the scan.
    std::vector<std::pair<int, std::string>> items;
    const std::string open = "<item page=\"";
    for (size_t at = xml.find(open); at != std::string::npos; at = xml.find(open, at + 1)) {
        const size_t number = at + open.size();
        const size_t title = xml.find("\">", number);
        const size_t close = xml.find("</item>", title);
        if (title == std::string::npos || close == std::string::npos) break;
        items.push_back(
            {std::atoi(xml.c_str() + number), xml.substr(title + 2, close - title - 2)});
    }
    return items;
}

// A chapter's title is its number, two blanks and its name; a section's number has a point.
bool is_chapter(const std::string& title) {
    // For example, "12  Loads" is a chapter. "3.1  Nodes" fails on the point, "  x" has no number,
    // and "7  " has no name after the blanks.
    const size_t blank = title.find("  ");
    if (blank == std::string::npos || blank == 0) return false;
    for (size_t i = 0; i < blank; ++i)
        if (title[i] < '0' || title[i] > '9') return false;
    return blank + 2 < title.size();
}

TEST_P(HelpDocumentTest, HasAnOutlineOfItsChaptersThatPointsIntoTheDocument) {
    int status = 0;
    const std::string xml = command_output(
        std::string(PDFTOHTML_PATH) + " -xml -i -q -stdout " + quoted(manual(GetParam())), status);
    ASSERT_EQ(status, 0);
    const int pages = pdf_pages(manual(GetParam()));
    const auto items = outline_items(xml);
    int chapters = 0;
    int last_page = 0;
    for (const auto& [page, title] : items) {
        // Page numbers may repeat but never fall along the outline.
        EXPECT_GE(page, last_page) << title;  // in the order of the document
        // pdf_pages gives 0 when pdfinfo fails, so any item then fails this check.
        EXPECT_LE(page, pages) << title;
        last_page = page;
        if (is_chapter(title)) ++chapters;
    }
    EXPECT_GE(chapters, 10);
    // Besides the at least 10 chapters, more than 10 further items must exist, such as numbered
    // sections.
    EXPECT_GT(static_cast<int>(items.size()), chapters + 10);
    // The outline must reach at least the second-to-last page but one.
    EXPECT_GE(last_page, pages - 2);
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, HelpDocumentTest, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == 1 ? std::string("English")
                                                    : std::string("German");
                         });

}  // namespace
}  // namespace tarnovel::testing
