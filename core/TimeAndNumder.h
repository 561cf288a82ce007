#pragma once
// TimeAndNumder: one idle-collection segment of the player record, a time in seconds and an amount.
// The save document keeps lists of them as {"time": ..., "num": ...} objects.

struct TimeAndNumder {
    int time = 0;
    double num = 0;

    TimeAndNumder() = default;
    TimeAndNumder(int time_, double num_) : time(time_), num(num_) {}
    bool operator==(const TimeAndNumder&) const = default;
};
