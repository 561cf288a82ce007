/*
 * Checks the table reader through its public calls, on small tables written as string literals and
 * parsed with load_bytes, so no data files are needed. Where a test captures the log before
 * building its table, the lines written while loading count too; where it captures afterwards,
 * only those of the lookups do. The expected values also pin down the odd cases: short rows, bad
 * keys, missing line feeds and broken UTF-8.
 */
#include "core/dbc.h"

#include <gtest/gtest.h>

#include "core/test_tables.h"
#include "engine/log.h"

namespace {

using test_tables::bytes;

dbc table(std::string_view text, int index = 0, const std::string& name = "t_test") {
    dbc t;
    t.load_bytes(name, bytes(text), index);
    return t;
}

// Row 1 has an empty name and a line mark, row 2 ends in an empty cell; the second heading line is
// not ASCII and must leave no trace in the cells.
constexpr std::string_view kThreeRows =
    "id\tname\tnote\n"
    "编号\t名称\t备注\n"
    "1\tapple\tred\n"
    "2\t\tgreen{nn}and ripe\n"
    "3\tpear\t\n";

TEST(Dbc, ReadsCellsByPositionAndKey) {
    engine::LogCapture log;
    const dbc t = table(kThreeRows);
    EXPECT_EQ(t.get_x(), 3);
    EXPECT_EQ(t.get_y(), 3);
    EXPECT_EQ(t.get(1, 0), "apple");
    EXPECT_EQ(t.get_index(1, 3), "pear");
    EXPECT_TRUE(t.has_index(2));
    EXPECT_FALSE(t.has_index(4));
    EXPECT_EQ(log.lines().size(), 0u);
}

TEST(Dbc, EmptyCellsReadZeroAndLineMarksBecomeLineFeeds) {
    const dbc t = table(kThreeRows);
    struct Case {
        int x, y;
        std::string want;
    };
    // Nine cells are recorded plus one after the last line feed, numbers 0 to 9; (0,4) is number
    // 12 and (5,2) is 11, so both lie past them.
    for (const Case& c : {Case{1, 1, "0"}, Case{2, 1, "green\nand ripe"}, Case{2, 2, "0"},
                          // Past the recorded cells: the empty text, not "0".
                          Case{0, 4, ""}, Case{5, 2, ""}, Case{-1, 0, ""}, Case{0, -1, ""}}) {
        EXPECT_EQ(t.get(c.x, c.y), c.want) << c.x << "," << c.y;
    }
}

TEST(Dbc, LineEndingsAndByteOrderMarkDoNotChangeTheTable) {
    const std::string lf(kThreeRows);
    std::string crlf;
    for (char c : lf) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    const std::string bom = "\xEF\xBB\xBF" + lf;
    for (const std::string& text : {crlf, bom}) {
        const dbc t = table(text);
        ASSERT_EQ(t.get_x(), 3);
        ASSERT_EQ(t.get_y(), 3);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x) EXPECT_EQ(t.get(x, y), table(lf).get(x, y)) << x << "," << y;
        EXPECT_TRUE(t.has_index(3));
    }
}

TEST(Dbc, RowCountFollowsLineFeeds) {
    struct Case {
        std::string_view text;
        int rows;
        bool has_last_key;
    };
    for (const Case& c : {
             // The last line lacks its line feed: one row fewer, and its key is not indexed.
             Case{"id\tv\n-\t-\n1\ta\n2\tb", 1, false},
             Case{"id\tv\n-\t-\n1\ta\n2\tb\n", 2, true},
             Case{"id\tv\n-\t-\n", 0, false},
             Case{"id\tv\n", -1, false},
             Case{"", -2, false},
         }) {
        engine::LogCapture log;
        const dbc t = table(c.text);
        EXPECT_EQ(t.get_y(), c.rows) << c.text;
        EXPECT_EQ(t.has_index(2), c.has_last_key) << c.text;
        // With headings alone the first cell reads "0" or is absent, so "1" shows up only when a
        // data row was counted.
        EXPECT_EQ(t.get(0, 0) == "1", c.rows >= 1) << c.text;
    }
}

TEST(Dbc, KeysLaterRowsWinAndBadKeysAreLoggedAndLeftOut) {
    engine::LogCapture log;
    const dbc t =
        table("id\tv\n-\t-\n7\tfirst\n x1\tbad\n 7 \tsecond\n99999999999999999999\thuge\n-3\tminus\n");
    EXPECT_EQ(t.get_index(1, 7), "second");
    EXPECT_EQ(t.get_index(1, -3), "minus");
    // The space after "key" comes from the cell " x1" itself, as the key is logged the way it was
    // read.
    EXPECT_TRUE(log.contains("key x1"));
    EXPECT_TRUE(log.contains("key99999999999999999999"));
    // A bad key's row is still there by position.
    EXPECT_EQ(t.get(1, 1), "bad");
}

TEST(Dbc, MissingKeyLogsOncePerCallAndReadsZero) {
    const dbc t = table(kThreeRows, 0, "t_item");
    engine::LogCapture log;
    EXPECT_EQ(t.get_index(1, 1000009), "0");
    EXPECT_EQ(t.get_index(2, 1000009), "0");
    EXPECT_EQ(log.count("not find key 1000009 t_item"), 2u);
}

TEST(Dbc, KeyColumnBeyondTheCellsIsReported) {
    engine::LogCapture log;
    // Rows of one cell in a two-column table: the second row's key lies past the recorded cells.
    const dbc t = table("v\tid\n-\t-\na\n7\n", 1, "t_short");
    // The cells are a, 7 and the empty one at the end. Row 0 takes cell 1, the 7, as its key; row
    // 1 would need cell 3.
    EXPECT_EQ(t.get_index(0, 7), "a");
    EXPECT_TRUE(log.contains("not font id:1 t_short"));
}

TEST(Dbc, RowsWithTheWrongNumberOfCellsAreReadAsTheyStandButReported) {
    engine::LogCapture log;
    const dbc t = table("id\ta\tb\n-\t-\t-\n1\tx\ty\n2\tx\n3\tp\tq\n4\tp\tq\textra\n", 0, "t_shift");
    EXPECT_EQ(log.count(engine::LogKind::Warning), 2u);
    EXPECT_TRUE(log.contains("t_shift line 4"));
    EXPECT_TRUE(log.contains("t_shift line 6"));
    // The short row pulls the next row's key into its last column: every later cell shifts.
    EXPECT_EQ(t.get(2, 1), "3");
    // Row 2 starts at cell 6, which holds p, so 3 does not turn up in the key column.
    EXPECT_FALSE(t.has_index(3));
}

TEST(Dbc, TextThatIsNotUtf8IsReplacedAndReportedOnce) {
    engine::LogCapture log;
    const dbc t = table("id\tname\n-\t-\n1\tgood\xff\n2\t\xc3\x28\n3\t\xe4\xbd\xa0\n", 0, "t_latin");
    EXPECT_EQ(t.get_index(1, 1), "good\xEF\xBF\xBD");
    // C3 opens a two-byte sequence that 28 cannot continue: C3 alone is replaced and the bracket
    // stays.
    EXPECT_EQ(t.get_index(1, 2), "\xEF\xBF\xBD(");
    EXPECT_EQ(t.get_index(1, 3), "你");
    EXPECT_EQ(log.count(engine::LogKind::Warning, "t_latin"), 1u);
}

TEST(Dbc, ReloadingDiscardsTheEarlierTable) {
    dbc t;
    t.load_bytes("t_a", bytes(kThreeRows), 0);
    t.load_bytes("t_b", bytes("k\n-\n9\n"), 0);
    EXPECT_EQ(t.name(), "t_b");
    EXPECT_EQ(t.get_x(), 1);
    EXPECT_EQ(t.get_y(), 1);
    EXPECT_FALSE(t.has_index(1));
    EXPECT_TRUE(t.has_index(9));
}

}  // namespace
