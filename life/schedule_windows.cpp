#include "life/schedule_windows.h"

bool task_holds(const s_t_task& task, int t) {
    if (task.m_start_time <= task.m_end_time) return task.m_start_time <= t && t < task.m_end_time;
    return t >= task.m_start_time;
}

bool activity_window_holds(const s_t_schedule& row, int t) {
    if (row.m_start_time == row.m_end_time) return true;
    const float from = row.m_start_time * 3600.0f;
    const float to = row.m_end_time * 3600.0f;
    const float at = static_cast<float>(t);
    if (row.m_start_time < row.m_end_time) return from <= at && at <= to;
    return at >= from;
}

int first_type(const s_t_task& task) {
    return task.m_type.empty() ? 0 : task.m_type.front();
}
