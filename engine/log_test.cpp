#include "engine/log.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Log, CapturesNestAndListenersLeave) {
    set_log_to_stderr(false);
    LogCapture outer;
    int heard = 0;
    auto id = add_log_listener([&](const LogLine&) { ++heard; });
    {
        LogCapture inner;
        logf("loaded {} rows", 3);
        log_warning("table shorter than its heading");
        EXPECT_EQ(inner.count(LogKind::Warning), 1u);
        EXPECT_TRUE(inner.contains("loaded 3 rows"));
    }
    remove_log_listener(id);
    log_error("after");
    EXPECT_EQ(heard, 2);
    EXPECT_EQ(outer.lines().size(), 3u);
    EXPECT_EQ(outer.lines().back().kind, LogKind::Error);
    set_log_to_stderr(true);
}

}  // namespace
}  // namespace engine
