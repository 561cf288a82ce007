// When a slot and an activity are on.

#include <gtest/gtest.h>

#include "life/schedule_windows.h"

namespace {

s_t_task slot(int start, int end) {
    s_t_task t;
    t.m_id = 1;
    t.m_type = {1, 0, 0};
    t.m_start_time = start;
    t.m_end_time = end;
    return t;
}

s_t_schedule activity(float start, float end) {
    s_t_schedule s;
    s.m_start_time = start;
    s.m_end_time = end;
    return s;
}

TEST(ScheduleWindows, SlotsHoldTheirStartButNotTheirEnd) {
    struct holds_case {
        int start, end, t;
        bool held;
    };
    const holds_case cases[] = {
        {25200, 43200, 25200, true},
        {25200, 43200, 43199, true},
        {25200, 43200, 43200, false},
        {25200, 43200, 25199, false},
        {0, 86400, 86399, true},
        // 22:00 to 02:00 holds only the part before midnight.
        {79200, 7200, 82800, true},
        {79200, 7200, 3600, false},
        {79200, 7200, 79200, true},
    };
    for (const holds_case& c : cases) {
        EXPECT_EQ(task_holds(slot(c.start, c.end), c.t), c.held) << c.start << "-" << c.end << " at " << c.t;
    }
}

TEST(ScheduleWindows, ActivitiesHoldBothEndsAndEqualHoursHoldAllDay) {
    struct holds_case {
        float start, end;
        int t;
        bool held;
    };
    const holds_case cases[] = {
        {9.5f, 12, 34200, true}, {9.5f, 12, 43200, true}, {9.5f, 12, 43201, false}, {9.5f, 12, 34199, false},
        {7, 7, 0, true},         {7, 7, 86399, true},     {0, 0, 50000, true},      {22, 2, 80000, true},
        {22, 2, 3600, false},    {22, 2, 79199, false},
    };
    for (const holds_case& c : cases) {
        EXPECT_EQ(activity_window_holds(activity(c.start, c.end), c.t), c.held)
            << c.start << "-" << c.end << " at " << c.t;
    }
}

TEST(ScheduleWindows, FirstTypeOfASlotWithoutTypesIsNone) {
    EXPECT_EQ(first_type(s_t_task{}), 0);
    EXPECT_EQ(first_type(slot(0, 1)), 1);
}

}  // namespace
