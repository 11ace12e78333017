/*
 * Checks read_list, which fills a vector of ListItem, each with a kind set beforehand, from a
 * list-directed record of a TextInput. It also checks TextInput::read_line. The Records helper
 * keeps one stream and one TextInput for the whole text, so each call to read starts where the
 * last record left off. rest then shows which line would be read next. A read gives ok, error or
 * end_of_file, and an item that gets no value has given false.
 */
#include "model/io/list_directed.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace tarnovel {
namespace {

// Reads records of the given kinds one after the other from `text`.
class Records {
  public:
    // in_ takes stream_ by reference; that is sound only because stream_ is declared first and so
    // is built first.
    explicit Records(std::string text) : stream_(std::move(text)), in_(stream_) {}

    // 15 is the longest text that a text item keeps; the Texts and long-value cases cut to 15
    // characters.
    ListStatus read(std::vector<ListItem>& items) { return read_list(in_, items, 15); }

    // One letter per item: 'i' integer, 'r' real, any other letter text, so "irii" gives an
    // integer, a real and two integers.
    std::vector<ListItem> items(const std::string& kinds) {
        std::vector<ListItem> v(kinds.size());
        for (std::size_t i = 0; i < kinds.size(); ++i)
            v[i].kind = kinds[i] == 'i'   ? ListItemKind::integer
                        : kinds[i] == 'r' ? ListItemKind::real
                                          : ListItemKind::text;
        return v;
    }

    std::string rest() {
        std::string line;
        // read_line pads the line to 40 with blanks, so they are trimmed here; a line of only
        // blanks gives npos + 1, which is 0, and so an empty string.
        return in_.read_line(line, 40) ? line.substr(0, line.find_last_not_of(' ') + 1) : "<end>";
    }

  private:
    std::istringstream stream_;
    TextInput in_;
};

TEST(ListDirected, BeamRecordOnOneLineAndTheNextRecordFollows) {
    Records r("  1     6000.0   1   2\r\n  2     4000.0   2   1\r\n");
    auto items = r.items("irii");
    ASSERT_EQ(r.read(items), ListStatus::ok);
    EXPECT_EQ(items[0].integer, 1);
    EXPECT_EQ(items[1].real, 6000.0);
    EXPECT_EQ(items[2].integer, 1);
    EXPECT_EQ(items[3].integer, 2);
    for (const ListItem& i : items) EXPECT_TRUE(i.given);
    ASSERT_EQ(r.read(items), ListStatus::ok);
    EXPECT_EQ(items[0].integer, 2);
    EXPECT_EQ(items[1].real, 4000.0);
    EXPECT_EQ(r.rest(), "<end>");
}

// Values may be spread over lines, and blank lines before the record are skipped. Once every item
// has its value, the rest of that line (more values, words, a slash) is dropped, so the next read
// starts on the line after it.
TEST(ListDirected, SeparatorsLineEndsAndTheRestOfTheLastLine) {
    const struct {
        const char* text;
        const char* after;  // the line read after the record
    } cases[] = {
        {"1,6000.0,1,2\nnext", "next"},
        {"1 , 6000.0 ,1 ,  2\nnext", "next"},
        {"1\t6000.0\t\t1\t2\nnext", "next"},
        {"1 6000.0\n  1 2\nnext", "next"},
        {"1\n6000.0\n\n1\r\n2  trailing words 99\r\nnext", "next"},
        {"1 6000.0 1 2 77 88 / ,,\nnext", "next"},
        {"1,\n6000.0,\n1,\n2,\nnext", "next"},
        {"   \n\t\n1 6000.0 1 2", "<end>"},
    };
    for (const auto& c : cases) {
        Records r(c.text);
        auto items = r.items("irii");
        ASSERT_EQ(r.read(items), ListStatus::ok) << c.text;
        EXPECT_EQ(items[0].integer, 1) << c.text;
        EXPECT_EQ(items[1].real, 6000.0) << c.text;
        EXPECT_EQ(items[2].integer, 1) << c.text;
        EXPECT_EQ(items[3].integer, 2) << c.text;
        EXPECT_EQ(r.rest(), c.after) << c.text;
    }
}

TEST(ListDirected, RepeatCounts) {
    // "7*1" gives seven 1s, which fills the eight items, so the 9 is dropped with the rest of the
    // line. "2*" without a value gives two null values.
    Records r("3 7*1 9\n2*1.5 , 2* 4\n");
    auto flags = r.items("iiiiiiii");
    ASSERT_EQ(r.read(flags), ListStatus::ok);
    EXPECT_EQ(flags[0].integer, 3);
    for (int i = 1; i < 8; ++i) EXPECT_EQ(flags[i].integer, 1) << i;
    auto reals = r.items("rrrrr");
    ASSERT_EQ(r.read(reals), ListStatus::ok);
    EXPECT_EQ(reals[0].real, 1.5);
    EXPECT_EQ(reals[1].real, 1.5);
    EXPECT_FALSE(reals[2].given);  // 2* stands for two null values
    EXPECT_FALSE(reals[3].given);
    EXPECT_EQ(reals[4].real, 4.0);
}

// The repeat gives 1.5 to both items, and 1.5 cannot be an integer.
TEST(ListDirected, RepeatedValueMustSuitEveryItem) {
    Records r("2*1.5\n");
    auto items = r.items("ri");
    EXPECT_EQ(r.read(items), ListStatus::error);
}

TEST(ListDirected, BadRepeatCounts) {
    // A count of zero and a count beyond the range of an int are both errors.
    for (const char* text : {"0*5 1\n", "99999999999*5\n"}) {
        Records r(text);
        auto items = r.items("ii");
        EXPECT_EQ(r.read(items), ListStatus::error) << text;
    }
}

TEST(ListDirected, NullValuesAndSlash) {
    // The slash on the second line ends that record before "5 6", and those values are dropped
    // with their line, so the third record starts at ",2", whose leading comma gives a null value.
    Records r("1,,3.5\n4 /  5 6\n,2\n7 8 9 /\n");
    auto a = r.items("irr");
    ASSERT_EQ(r.read(a), ListStatus::ok);
    EXPECT_TRUE(a[0].given);
    EXPECT_FALSE(a[1].given);
    EXPECT_EQ(a[2].real, 3.5);
    auto b = r.items("irr");
    ASSERT_EQ(r.read(b), ListStatus::ok);
    EXPECT_EQ(b[0].integer, 4);
    EXPECT_FALSE(b[1].given);  // the slash ends the record at once
    EXPECT_FALSE(b[2].given);
    auto c = r.items("ii");
    ASSERT_EQ(r.read(c), ListStatus::ok);
    EXPECT_FALSE(c[0].given);
    EXPECT_EQ(c[1].integer, 2);
    auto d = r.items("iii");
    ASSERT_EQ(r.read(d), ListStatus::ok);
    EXPECT_EQ(d[2].integer, 9);
    EXPECT_EQ(r.rest(), "<end>");
}

TEST(ListDirected, Texts) {
    const struct {
        const char* text;
        // Unquoted text ends at a comma, slash, blank or tab; quoted text keeps them, and a
        // doubled quote gives one quote. A quoted text over a line end is joined without the
        // break. Digits are read as text when the item is text.
        const char* name;
    } cases[] = {
        {"IPE300\n", "IPE300"},
        {"IPE300,5\n", "IPE300"},
        {"IPE300/5\n", "IPE300"},
        {"IPE\t300\n", "IPE"},
        {"'HE 200 A'\n", "HE 200 A"},
        {"\"HE 200 A\"\n", "HE 200 A"},
        {"'it''s'\n", "it's"},
        {"\"say \"\"hi\"\"\"\n", "say \"hi\""},
        {"'a, b / c'\n", "a, b / c"},
        {"HEB1000x415abcdefgh\n", "HEB1000x415abcd"},
        {"'two\nlines'\n", "twolines"},
        {"''\n", ""},
        {"123\n", "123"},
        {"ab'cd\n", "ab'cd"},
    };
    for (const auto& c : cases) {
        Records r(c.text);
        auto items = r.items("t");
        ASSERT_EQ(r.read(items), ListStatus::ok) << c.text;
        EXPECT_TRUE(items[0].given) << c.text;
        EXPECT_EQ(items[0].text, c.name) << c.text;
        EXPECT_EQ(r.rest(), "<end>") << c.text;
    }
}

TEST(ListDirected, QuotedTextWhereANumberBelongsIsAnError) {
    Records r("'12'\n");
    auto items = r.items("i");
    EXPECT_EQ(r.read(items), ListStatus::error);
}

// After a closing quote, a separator must follow before the next value.
TEST(ListDirected, TextRightAfterAClosingQuoteIsAnError) {
    Records r("'IPE'300 1\n");
    auto items = r.items("ti");
    EXPECT_EQ(r.read(items), ListStatus::error);
}

TEST(ListDirected, WrongFormsAreErrors) {
    const struct {
        const char* text;
        const char* kinds;
    } cases[] = {{"1.0\n", "i"},       {"***\n", "i"},   {"1 ******\n", "ir"},
                 {"*SECTIONS\n", "r"}, {"1 2x\n", "ir"}, {"one\n", "r"}};
    for (const auto& c : cases) {
        Records r(c.text);
        auto items = r.items(c.kinds);
        EXPECT_EQ(r.read(items), ListStatus::error) << c.text;
    }
}

TEST(ListDirected, EndOfFileBeforeTheRecordEnds) {
    // end_of_file whenever the input ends before every item has its value, including inside an
    // open quote.
    for (const char* text : {"", "   \n\n", "1 6000.0\n", "1 6000.0 1", "'open quote 1 2 3\n"}) {
        Records r(text);
        auto items = r.items("irii");
        EXPECT_EQ(r.read(items), ListStatus::end_of_file) << text;
    }
}

TEST(ListDirected, LastLineWithoutLineEnd) {
    Records r("1 2");
    auto items = r.items("ii");
    ASSERT_EQ(r.read(items), ListStatus::ok);
    EXPECT_EQ(items[1].integer, 2);
}

TEST(ListDirected, NaNAndInfinityInAnyCase) {
    Records r("nan INFINITY -Infinity inf\n");
    auto items = r.items("rrrr");
    ASSERT_EQ(r.read(items), ListStatus::ok);
    EXPECT_TRUE(std::isnan(items[0].real));
    // HUGE_VAL is positive infinity where doubles have infinities.
    EXPECT_EQ(items[1].real, HUGE_VAL);
    EXPECT_EQ(items[2].real, -HUGE_VAL);
    EXPECT_EQ(items[3].real, HUGE_VAL);
}

TEST(ListDirected, VeryLongValuesAndLinesCostNoMemoryAndStillParse) {
    // A value of a hundred thousand digits is no number of a model file: an error, not a
    // crash; a line of a million blanks before the values reads as usual.
    Records r1(std::string(100000, '7') + "\n");
    // A number of a hundred thousand digits is refused, while a quoted text that long is cut to 15
    // characters.
    auto a = r1.items("r");
    EXPECT_EQ(r1.read(a), ListStatus::error);
    Records r2(std::string(1000000, ' ') + "5 6\n");
    auto b = r2.items("ii");
    ASSERT_EQ(r2.read(b), ListStatus::ok);
    EXPECT_EQ(b[1].integer, 6);
    Records r3("'" + std::string(100000, 'x') + "'\n");
    auto c = r3.items("t");
    ASSERT_EQ(r3.read(c), ListStatus::ok);
    EXPECT_EQ(c[0].text, std::string(15, 'x'));
}

// Only the first three values fill the record; the other 997 go with their line, and the next
// record reads 42.
TEST(ListDirected, AThousandValuesOnALineLeaveTheRestUnread) {
    std::string line;
    for (int i = 1; i <= 1000; ++i) line += std::to_string(i) + " ";
    Records r(line + "\n42\n");
    auto items = r.items("iii");
    ASSERT_EQ(r.read(items), ListStatus::ok);
    EXPECT_EQ(items[2].integer, 3);
    auto next = r.items("i");
    ASSERT_EQ(r.read(next), ListStatus::ok);
    EXPECT_EQ(next[0].integer, 42);
}

TEST(ListDirected, BinaryBytesAreNoNumbers) {
    // The length 7 keeps the zero byte and the bytes after it, which a constructor from a plain C
    // string would stop at.
    Records r(std::string("\x01\x02\xff\x00 1\n", 7));
    auto items = r.items("i");
    EXPECT_EQ(r.read(items), ListStatus::error);
}

// read_line pads or cuts each line to the given width. LF and CRLF end a line, while a lone CR
// stays in the text. The 200 characters of 'h' give 80 and the rest of that line is dropped. At
// the end of input it returns false and leaves the line as it was.
TEST(TextInput, LineEndsAndCutLines) {
    std::istringstream stream("abc\r\nde\nf\rg\r\n" + std::string(200, 'h') + "\nlast");
    TextInput in(stream);
    std::string line;
    ASSERT_TRUE(in.read_line(line, 5));
    EXPECT_EQ(line, "abc  ");
    ASSERT_TRUE(in.read_line(line, 5));
    EXPECT_EQ(line, "de   ");
    ASSERT_TRUE(in.read_line(line, 5));
    EXPECT_EQ(line, "f\rg  ");  // a CR alone is no line end
    ASSERT_TRUE(in.read_line(line, 80));
    EXPECT_EQ(line, std::string(80, 'h'));
    ASSERT_TRUE(in.read_line(line, 5));
    EXPECT_EQ(line, "last ");
    EXPECT_FALSE(in.read_line(line, 5));
    EXPECT_EQ(line, "last ");  // unchanged at the end
}

}  // namespace
}  // namespace tarnovel
