#include <cstdint>

#include <gtest/gtest.h>

#include "core/test_tables.h"
#include "core/timer.h"

namespace {

// The sample tables in simplified Chinese.
using TimeTextTest = test_tables::StoreTest;

TEST_F(TimeTextTest, UnitWordsComeFromTheLanguageTables) {
    const std::int64_t s = 1000, m = 60 * s, h = 60 * m, d = 24 * h;
    struct Case {
        std::int64_t ms;
        const char* show;
        const char* show_ex;
        const char* ago;
    } cases[] = {
        {h + 2 * m + 3 * s, "01:02:03", "0天01小时02分03秒", "1小时前"},
        {d + h + m + s, "25:01:01", "1天01小时01分01秒", "1天前"},
        {30 * s, "00:00:30", "0天00小时00分30秒", "刚刚"},
        {2 * m, "00:02:00", "0天00小时02分00秒", "2分钟前"},
        {8 * d + 5 * h, "197:00:00", "8天05小时00分00秒", "7天前"},
        {7 * d + 23 * h, "191:00:00", "7天23小时00分00秒", "7天前"},
        {100 * h + 999, "100:00:00", "4天04小时00分00秒", "4天前"},
        {-5 * m, "00:00:00", "0天00小时00分00秒", "刚刚"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ms);
        EXPECT_EQ(timer::get_time_show(c.ms), c.show);
        EXPECT_EQ(timer::get_time_show_ex(c.ms), c.show_ex);
        EXPECT_EQ(timer::get_show_time(c.ms), c.ago);
    }
}

}  // namespace
