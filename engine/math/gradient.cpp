/*
 * Evaluates colours and numbers over time by finding the two keys around t and mixing their
 * values. Gradient and Ramp share one template and differ in the value for no keys, the value read
 * from a key and the mix. Evaluation scans the whole list and does not count on the order that
 * set_keys gives it.
 */
#include "engine/math/gradient.h"

#include <algorithm>
#include <cmath>

#include "engine/math/math.h"
#include "engine/scene/fields.h"

namespace engine {

namespace {

// The keys around t: the last at or before it and the first after it (either may be missing).
template <class K, class V, class Mix>
V piecewise(const std::vector<K>& keys, float t, V none, V (*value)(const K&), Mix mix) {
    if (keys.empty()) return none;
    // NaN would match no key and leave both pointers null below.
    if (!std::isfinite(t)) t = 0;
    const K* before = nullptr;
    const K* after = nullptr;
    for (const K& k : keys) {
        // Among keys at one time, >= takes the last listed, so a value can jump there.
        if (k.time <= t && (!before || k.time >= before->time)) before = &k;
        if (k.time > t && (!after || k.time < after->time)) after = &k;
    }
    if (!before) return value(*after);
    if (!after) return value(*before);
    const float span = after->time - before->time;
    // With keys at 0.2 and 0.6, t = 0.3 gives 0.1 / 0.4 = 0.25.
    return mix(value(*before), value(*after), span > 0 ? (t - before->time) / span : 1.0f);
}

Color colour_of(const GradientKey& k) {
    return k.color;
}
float value_of(const RampKey& k) {
    return k.value;
}

template <class K>
void sort_by_time(std::vector<K>& keys) {
    // Stable, because the order of keys at one time decides which value holds from then on.
    std::stable_sort(keys.begin(), keys.end(), [](const K& a, const K& b) { return a.time < b.time; });
}

}  // namespace

void GradientKey::describe(Fields& f) {
    f.add("time", &GradientKey::time);
    f.add("color", &GradientKey::color);
}

void RampKey::describe(Fields& f) {
    f.add("time", &RampKey::time);
    f.add("value", &RampKey::value);
}

void Gradient::describe(Fields& f) {
    f.add("keys", &Gradient::keys);
}
void Ramp::describe(Fields& f) {
    f.add("keys", &Ramp::keys);
}

void Gradient::set_keys(std::vector<GradientKey> k) {
    keys = std::move(k);
    sort_by_time(keys);
}

void Ramp::set_keys(std::vector<RampKey> k) {
    keys = std::move(k);
    sort_by_time(keys);
}

Color Gradient::evaluate(float t) const {
    return piecewise(keys, t, Color::white(), &colour_of,
                     [](Color a, Color b, float s) { return lerp(a, b, s); });
}

float Ramp::evaluate(float t) const {
    return piecewise(keys, t, 1.0f, &value_of, [](float a, float b, float s) { return lerp(a, b, s); });
}

}  // namespace engine
