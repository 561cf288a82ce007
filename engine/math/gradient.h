#pragma once
// Piecewise-linear values over 0..1, as effects change with age: Gradient (colours) and Ramp (a
// number). Keys are (time, value) pairs; between keys the value is interpolated, before the first and
// after the last it holds. No keys: white, or 1. Keys are kept in time order when set through
// set_keys; data that lists them out of order still evaluates safely (each segment is found by a
// scan), only not as meant. Both are records for data files: {"keys": [{"time": 0, "color": [...]}]}.

#include <vector>

#include "engine/math/color.h"

namespace engine {

class Fields;

struct GradientKey {
    float time = 0;
    Color color;
    static void describe(Fields& f);
};

struct RampKey {
    float time = 0;
    float value = 1;
    static void describe(Fields& f);
};

struct Gradient {
    std::vector<GradientKey> keys;

    void set_keys(std::vector<GradientKey> k);
    [[nodiscard]] Color evaluate(float t) const;
    static void describe(Fields& f);
};

struct Ramp {
    std::vector<RampKey> keys;

    void set_keys(std::vector<RampKey> k);
    [[nodiscard]] float evaluate(float t) const;
    static void describe(Fields& f);
};

}  // namespace engine
