/*
 * Builds the heroine's animation clips from a few whole-body key poses each. A table maps a clip's
 * name to a function that returns its keys; make_clip runs that function, draws a spline through
 * each angle of each bone, turns the angles into quaternions and writes a rotation channel per
 * bone plus a translation channel for the root. Poses are layered: a base pose is filled first and
 * later calls replace or add to single bones, so the order of calls inside a builder matters.
 * Whether a clip loops is not part of its keys but a separate list of names, and clip_list joins
 * the two.
 */
#include "tools/content/clips.h"

#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>

#include "tools/content/skeleton.h"

namespace content {
namespace {

// A pose: Euler turns in degrees (about x, then z, then y applied as y * x * z) away from the rest pose per
// bone, plus the root's offset and turn.
struct Pose {
    // Keyed by the full bone name. A bone without an entry stays at zero turn, and an entry whose
    // name matches no bone is passed over silently, so a misspelt name shows only as a bone that
    // does not move.
    std::map<std::string, vec3> turns;
    // Added to the root's rest translation in make_clip, not put in its place.
    vec3 root_offset{0};
    // The only source of the root's rotation: make_clip reads this for "Bip01" and does not look
    // in turns for it.
    vec3 root_turn{0};

    // Replaces whatever an earlier layer gave the bone, on all three axes, so a set after breathe
    // drops the breath on that bone.
    Pose& set(const std::string& bone, vec3 euler) {
        turns[bone] = euler;
        return *this;
    }
    // Adds to the earlier layers; a bone without an entry starts from zero, since the map creates
    // it so.
    Pose& add(const std::string& bone, vec3 euler) {
        turns[bone] += euler;
        return *this;
    }
    // Both sides of "Bip01 L <part>" / "Bip01 R <part>", mirrored across her middle.
    Pose& both(const std::string& part, vec3 left) {
        return set("Bip01 L " + part, left).set("Bip01 R " + part, mirror(left));
    }
    Pose& both_add(const std::string& part, vec3 left) {
        return add("Bip01 L " + part, left).add("Bip01 R " + part, mirror(left));
    }
    Pose& left(const std::string& part, vec3 e) { return set("Bip01 L " + part, e); }
    // Takes the numbers as they would be for the left side and mirrors them, so one triple means
    // the same gesture on either arm. The wave's {-20, 0, 100} is stored as {-20, 0, -100}.
    Pose& right(const std::string& part, vec3 e_as_left) { return set("Bip01 R " + part, mirror(e_as_left)); }
    // A reflection across the plane x = 0 keeps turns about x and reverses those about y and z.
    static vec3 mirror(vec3 e) { return {e.x, -e.y, -e.z}; }
};

// Times are in seconds. A builder lists its keys in ascending order starting at 0, and the last
// time is the clip's length.
struct Key {
    float time;
    Pose pose;
};

// The rightmost factor acts first: z, then x, then y. The result is written as the node's whole
// rotation, not multiplied onto a rest rotation.
quat euler_quat(vec3 degrees) {
    const vec3 r = glm::radians(degrees);
    return glm::angleAxis(r.y, vec3(0, 1, 0)) * glm::angleAxis(r.x, vec3(1, 0, 0)) *
           glm::angleAxis(r.z, vec3(0, 0, 1));
}

// Standing at ease: arms by her sides, elbows soft, fingers curled a little.
Pose relaxed() {
    // Every clip's poses start here, directly or through seated, lying or waving, so a change
    // shows in all of them except on the bones they set again.
    Pose p;
    p.both("UpperArm", {-4, 0, -11})
        .both("Forearm", {-14, 8, 0})
        .both("Hand", {0, 0, -6})
        .both("Finger1", {-18, 0, 0});
    p.both("Finger0", {-10, 0, 0})
        .set("Bip01 Head", {2, 0, 0})
        .both("Thigh", {0, 0, -1})
        .both("Foot", {0, 0, 1});
    return p;
}

// Works on its own copy, so the caller's pose is untouched. The head turns back by 0.8 against the
// 2.2 degrees of the two spine bones, which keeps the face steadier than the chest. Calls add up
// when a breath is laid over a pose that already has one.
Pose breathe(Pose p, float amount) {
    p.add("Bip01 Spine1", {-1.2f * amount, 0, 0}).add("Bip01 Spine2", {-1.0f * amount, 0, 0});
    p.both_add("Clavicle", {0, 0, 1.6f * amount});
    p.add("Bip01 Head", {0.8f * amount, 0, 0});
    return p;
}

Pose seated() {
    Pose p = relaxed();
    p.root_offset = {0, -0.38f, -0.02f};
    // The turns about x add up down the leg: -88 leaves the thigh almost level, -88 + 86 = -2 the
    // shin almost upright, and + 4 brings the foot to 2 degrees. The root is lowered by hand to
    // match, so change the angles and the offset together.
    p.both("Thigh", {-88, 0, -3}).both("Calf", {86, 0, 0}).both("Foot", {4, 0, 0});
    p.set("Bip01 Spine", {4, 0, 0}).set("Bip01 Spine1", {3, 0, 0});
    p.both("UpperArm", {-28, 0, -8}).both("Forearm", {-58, 20, 0}).both("Hand", {10, 0, 0});
    return p;
}

Pose lying() {
    Pose p = relaxed();
    // A quarter turn backwards: up becomes minus z and her front, which faces plus z, looks up.
    // The offset below is not turned with her, so it still lowers her along y.
    p.root_turn = {-90, 0, 0};
    p.root_offset = {0, -0.24f, 0};
    p.both("UpperArm", {0, 0, -8}).both("Forearm", {-6, 0, 0}).both("Foot", {-30, 0, 0});
    p.set("Bip01 Head", {-4, 0, 0});
    return p;
}

Pose waving(float swing) {
    Pose p = relaxed();
    // The swing goes on top of the forearm's 40 degrees, so -18 and 18 move it between 22 and 58.
    // Zero for the hand and fingers clears the curl that relaxed gave them.
    p.right("UpperArm", {-20, 0, 100}).right("Forearm", {-20, 0, 40 + swing}).right("Hand", {0, 0, 0});
    p.right("Finger1", {0, 0, 0}).right("Finger0", {0, 0, 0});
    p.set("Bip01 Head", {2, 0, -5}).set("Bip01 Spine2", {0, 0, -2});
    return p;
}

using Builder = std::function<std::vector<Key>()>;

std::vector<Key> breathing(float length, float amount, const Pose& base) {
    // The peak comes at 45 percent of the length, so breathing in is a little quicker than out:
    // 1.8 and 2.2 seconds of a 4 second breath. The first and last keys are the same pose, as the
    // wrapped curve needs.
    return {{0, breathe(base, 0)}, {length * 0.45f, breathe(base, amount)}, {length, breathe(base, 0)}};
}

const std::map<std::string, Builder>& builders() {
    // Built once, on the first call. The map sorts by name, which gives clip_list its fixed order.
    // Each builder must return at least one key, and unless make_clip exempts the clip, its last
    // pose must equal the first or lie a whole turn on.
    static const std::map<std::string, Builder> table = {
        {"Take 001", [] { return breathing(4.0f, 1.0f, relaxed()); }},
        {"ready", [] { return breathing(3.0f, 0.6f, relaxed()); }},
        {"girl01_stand01",
         [] {
             std::vector<Key> k;
             // The sine takes the values 0, 1, 0, -1, 0, so she sways to one side, back, to the
             // other and back in 5 seconds, with a fuller breath at each side. The spine leans
             // against the pelvis to keep her upright.
             for (int i = 0; i <= 4; ++i) {
                 const float s = std::sin(float(i) * 3.14159f / 2.0f);
                 Pose p = breathe(relaxed(), i % 2 ? 1.0f : 0.2f);
                 p.set("Bip01 Pelvis", {0, 0, 1.6f * s}).set("Bip01 Spine", {0, 0, -1.2f * s});
                 p.add("Bip01 Head", {0, 3 * s, -2.5f * s});
                 k.push_back({1.25f * float(i), p});
             }
             return k;
         }},
        {"girl01_stand02",
         [] {
             Pose a = breathe(relaxed(), 0.3f);
             a.set("Bip01 Pelvis", {0, 4, 5})
                 .set("Bip01 Spine", {0, -2, -4})
                 .set("Bip01 Spine1", {0, -2, -2});
             a.left("Thigh", {0, 0, 3}).right("Thigh", {-6, 0, 1}).right("Calf", {14, 0, 0});
             a.right("UpperArm", {-5, 0, 30}).right("Forearm", {-78, 40, 0}).right("Hand", {0, 0, -20});
             a.set("Bip01 Head", {0, 6, 7});
             // The breath adds to the 0.3 already in the pose: Spine2 goes from -0.3 to -1.3
             // degrees. Spine1 was set after that first breath and lost it, so it goes from 0 to
             // -1.2.
             Pose b = breathe(a, 1.0f);
             b.add("Bip01 Head", {2, -4, 0});
             return std::vector<Key>{{0, a}, {3, b}, {6, a}};
         }},
        {"girl01_stand03",
         [] {
             Pose mid = breathe(relaxed(), 0.5f), l = mid, r = mid;
             l.set("Bip01 Head", {0, 26, 3}).set("Bip01 Neck", {0, 8, 0}).set("Bip01 Spine2", {0, 5, 0});
             r.set("Bip01 Head", {4, -22, -3}).set("Bip01 Neck", {0, -8, 0}).set("Bip01 Spine2", {0, -4, 0});
             // Two equal keys hold a look, but the spline still swells a little between them:
             // halfway through the first hold the head's 26 degrees reach 29.25.
             return std::vector<Key>{{0, mid},  {1.2f, l}, {2.6f, l},  {3.4f, mid},
                                     {4.4f, r}, {5.4f, r}, {6.0f, mid}};
         }},
        {"girl01_walk",
         [] {
             std::vector<Key> k;
             for (int i = 0; i <= 4; ++i) {
                 const float phase = float(i) / 4.0f * 6.28318f;
                 const float s = std::sin(phase), c = std::cos(phase);
                 Pose p = relaxed();
                 // At the second key s = 1 and c = 0: the left thigh is at -28, forward, the right
                 // at 20, back, and the left arm at 12, back against its leg. At the first key c =
                 // 1 bends the left knee to 44 while that leg swings forward; the right stays at
                 // the least bend of 6. The halves swap sides two keys later.
                 p.left("Thigh", {-24 * s - 4, 0, -1}).right("Thigh", {24 * s - 4, 0, -1});
                 p.left("Calf", {std::max(0.0f, 38 * c) + 6, 0, 0})
                     .right("Calf", {std::max(0.0f, -38 * c) + 6, 0, 0});
                 p.left("Foot", {10 * s, 0, 0}).right("Foot", {-10 * s, 0, 0});
                 p.left("UpperArm", {16 * s - 4, 0, -12}).right("UpperArm", {-16 * s - 4, 0, -12});
                 p.both("Forearm", {-20, 8, 0});
                 p.set("Bip01 Pelvis", {0, 6 * s, 0})
                     .set("Bip01 Spine1", {-2, -5 * s, 0})
                     .set("Bip01 Head", {2, 2 * s, 0});
                 p.root_offset = {0, -0.012f * std::abs(c), 0};
                 k.push_back({0.25f * float(i), p});
             }
             return k;
         }},
        {"girl01_sit", [] { return breathing(3.0f, 0.8f, seated()); }},
        {"girl01_eat",
         [] {
             Pose rest = seated(), bite = seated();
             bite.right("UpperArm", {-40, 0, -2}).right("Forearm", {-132, 30, 0}).right("Hand", {-20, 0, 0});
             bite.set("Bip01 Head", {8, 0, 0});
             // The bite is held from 0.8 to 1.6 seconds, and the equal rest keys at the end make a
             // pause before the next one.
             return std::vector<Key>{{0, rest}, {0.8f, bite}, {1.6f, bite}, {2.4f, rest}, {3.0f, rest}};
         }},
        {"girl01_sit_ground",
         [] {
             Pose p = relaxed();
             p.root_offset = {0, -0.69f, -0.05f};
             p.both("Thigh", {-84, 0, -6}).both("Calf", {150, 0, 0}).both("Foot", {40, 0, 0});
             p.both("UpperArm", {-22, 0, -6}).both("Forearm", {-30, 12, 0});
             p.set("Bip01 Spine", {6, 0, 0});
             return breathing(4.0f, 0.8f, p);
         }},
        {"girl01_lie", [] { return breathing(4.0f, 1.0f, lying()); }},
        {"girl01_sleep",
         [] {
             Pose p = lying();
             // Her head turned on the pillow, one hand resting on her middle.
             p.set("Bip01 Head", {-2, 24, 0}).left("UpperArm", {0, 0, -4}).left("Forearm", {-22, -65, 0});
             p.right("Thigh", {-12, 0, 0}).right("Calf", {20, 0, 0});
             return breathing(6.0f, 1.4f, p);
         }},
        {"girl01_bath",
         [] {
             Pose p = relaxed();
             p.root_offset = {0, -0.62f, 0};
             p.both("Thigh", {-82, 0, -4}).both("Calf", {30, 0, 0}).set("Bip01 Spine", {-6, 0, 0});
             Pose a = p, b = p;
             a.left("UpperArm", {-70, 30, 10})
                 .left("Forearm", {-110, 0, 0})
                 .right("UpperArm", {-20, 0, -6})
                 .right("Forearm", {-40, 0, 0});
             // The same triples as in the pose above with the sides exchanged, so she washes one
             // arm and then the other; legs and spine come from the shared pose and keep still.
             b.right("UpperArm", {-70, 30, 10})
                 .right("Forearm", {-110, 0, 0})
                 .left("UpperArm", {-20, 0, -6})
                 .left("Forearm", {-40, 0, 0});
             a.set("Bip01 Head", {-8, 10, 0});
             b.set("Bip01 Head", {-8, -10, 0});
             return std::vector<Key>{{0, a}, {2, b}, {4, a}};
         }},
        {"girl01_wave",
         [] {
             return std::vector<Key>{{0, waving(-18)},
                                     {0.5f, waving(18)},
                                     {1.0f, waving(-18)},
                                     {1.5f, waving(18)},
                                     {2.0f, waving(-18)}};
         }},
        {"girl01_happy",
         [] {
             Pose down = relaxed(), up = relaxed();
             for (Pose* p : {&down, &up}) {
                 p->both("UpperArm", {-30, 0, 52}).both("Forearm", {-100, 0, 0}).both("Finger1", {-70, 0, 0});
             }
             down.root_offset = {0, -0.03f, 0};
             // The bent knees keep the soles flat, -14 + 26 - 12 = 0, while the root drops by
             // 0.03. The other pose tips the feet by 20 degrees and lifts the root, so she bounces
             // onto her toes.
             down.both("Thigh", {-14, 0, 0}).both("Calf", {26, 0, 0}).both("Foot", {-12, 0, 0});
             up.root_offset = {0, 0.035f, 0};
             up.both("UpperArm", {-40, 0, 70}).set("Bip01 Head", {-6, 0, 8}).both("Foot", {20, 0, 0});
             down.set("Bip01 Head", {4, 0, -6});
             return std::vector<Key>{{0, down}, {0.4f, up}, {0.8f, down}, {1.2f, up}, {1.6f, down}};
         }},
        {"girl01_sad",
         [] {
             Pose p = relaxed();
             p.set("Bip01 Head", {24, 0, 4})
                 .set("Bip01 Neck", {8, 0, 0})
                 .set("Bip01 Spine2", {8, 0, 0})
                 .set("Bip01 Spine1", {4, 0, 0});
             p.both("Clavicle", {6, 10, -4}).both("UpperArm", {-22, 0, -16}).both("Forearm", {-55, 40, 0});
             Pose q = p;
             q.add("Bip01 Head", {4, 0, -2});
             return std::vector<Key>{{0, p}, {2, q}, {4, p}};
         }},
        {"girl01_shy",
         [] {
             Pose p = relaxed();
             p.set("Bip01 Head", {16, -12, 12}).both("UpperArm", {-18, 0, -15}).both("Forearm", {-62, 45, 0});
             p.left("Thigh", {0, 0, -4})
                 .right("Thigh", {-6, 0, -6})
                 .right("Calf", {14, 0, 0})
                 .right("Foot", {22, 0, 0});
             p.set("Bip01 Pelvis", {0, 0, -2});
             Pose q = p;
             q.set("Bip01 Head", {12, -18, 8}).set("Bip01 Pelvis", {0, -5, 2}).set("Bip01 Spine", {0, -4, 0});
             return std::vector<Key>{{0, p}, {1.5f, q}, {3, p}};
         }},
        {"girl01_dance01",
         [] {
             std::vector<Key> k;
             // Nine keys an eighth of a turn apart, over 2 seconds. At the third key s = 1: the
             // left arm is at {-60, 0, 100} and the left knee bent by 20, while the right arm
             // stays low at {0, 0, 40} and its leg straight. The maxima with zero let one side act
             // at a time.
             for (int i = 0; i <= 8; ++i) {
                 const float phase = float(i) / 8.0f * 6.28318f;
                 const float s = std::sin(phase), c = std::cos(phase);
                 Pose p = relaxed();
                 p.set("Bip01 Pelvis", {0, 6 * s, 8 * s}).set("Bip01 Spine1", {0, -6 * s, -8 * s});
                 p.root_offset = {0.03f * s, -0.02f * std::abs(c), 0};
                 p.left("UpperArm", {-30 - 30 * s, 0, 40 + 60 * std::max(0.0f, s)})
                     .left("Forearm", {-60, 0, 0});
                 p.right("UpperArm", {-30 + 30 * s, 0, 40 + 60 * std::max(0.0f, -s)})
                     .right("Forearm", {-60, 0, 0});
                 p.left("Thigh", {-10 * std::max(0.0f, s), 0, 0})
                     .left("Calf", {20 * std::max(0.0f, s), 0, 0});
                 p.right("Thigh", {-10 * std::max(0.0f, -s), 0, 0})
                     .right("Calf", {20 * std::max(0.0f, -s), 0, 0});
                 p.set("Bip01 Head", {0, 8 * s, -6 * s});
                 k.push_back({0.25f * float(i), p});
             }
             return k;
         }},
        {"girl01_dance02",
         [] {
             std::vector<Key> k;
             for (int i = 0; i <= 8; ++i) {
                 Pose p = relaxed();
                 // Runs from 0 to 360 degrees. The last key must stay 360 and not 0, or the curve
                 // would unwind the whole spin in its last quarter second.
                 p.root_turn = {0, 45.0f * float(i), 0};
                 p.both("UpperArm", {-10, 0, 70}).both("Forearm", {-10, 0, 0});
                 p.root_offset = {0, 0.015f * float(i % 2), 0};
                 k.push_back({0.25f * float(i), p});
             }
             return k;
         }},
        {"girl01_think",
         [] {
             Pose p = relaxed();
             p.right("UpperArm", {-38, 0, -8}).right("Forearm", {-128, 40, 0}).right("Hand", {-30, 0, 0});
             p.left("UpperArm", {-22, 0, -12}).left("Forearm", {-78, 60, 0});
             p.set("Bip01 Head", {6, 10, -10});
             Pose q = p;
             q.set("Bip01 Head", {2, 14, -14});
             return std::vector<Key>{{0, p}, {1.5f, q}, {3, p}};
         }},
        {"girl01_bow",
         [] {
             Pose stand = relaxed(), bow = relaxed();
             // The lean is shared out along the back, 14 + 12 + 8 = 34 degrees, and the head adds
             // 14 more.
             bow.set("Bip01 Spine", {14, 0, 0})
                 .set("Bip01 Spine1", {12, 0, 0})
                 .set("Bip01 Spine2", {8, 0, 0})
                 .set("Bip01 Head", {14, 0, 0});
             bow.both("UpperArm", {-20, 0, -16}).both("Forearm", {-40, 30, 0});
             return std::vector<Key>{{0, stand}, {0.6f, bow}, {1.3f, bow}, {2.0f, stand}};
         }},
    };
    return table;
}

// Poses she keeps until she is asked for something else (standing, walking, seated, lying, asleep,
// bathing, lost in thought) play round and round; idles and gestures (a wave, a bow, a shy glance)
// play once and hand back to the pose under them.
bool held(const std::string& name) {
    // A name that is not listed counts as played once, so a new looping clip has to be entered
    // here as well as in the table of builders.
    static const std::set<std::string> k_held = {
        "Take 001",          "ready",      "girl01_stand01", "girl01_walk", "girl01_sit", "girl01_eat",
        "girl01_sit_ground", "girl01_lie", "girl01_sleep",   "girl01_bath", "girl01_sad", "girl01_think",
        "girl01_dance01"};
    return k_held.count(name) > 0;
}

// Catmull-Rom through the keys' values (wrapping for a loop); the keys need not be evenly spaced.
float spline(const std::vector<float>& times, const std::vector<float>& values, float t, bool loops) {
    const std::size_t n = times.size();
    // One key is a constant. It must leave here, as the code below needs a second key and the wrap
    // would divide by n - 1 = 0.
    if (n == 1) return values[0];
    // Finds the segment that holds t. The search stops at n - 2 so that times[i + 1] exists; a
    // time past the last key stays in the last segment.
    std::size_t i = 0;
    while (i + 2 < n && t > times[i + 1]) ++i;
    const float t0 = times[i], t1 = times[i + 1];
    // Two keys at the same time would divide by zero, so u is 0 there; the clamp pins times
    // outside the keys to the ends.
    const float u = t1 > t0 ? std::clamp((t - t0) / (t1 - t0), 0.0f, 1.0f) : 0.0f;
    auto value = [&](long j) {
        const long last = long(n) - 1;
        if (loops) {
            // The last key closes the ring (equal to the first, or a whole turn on), so the ring has
            // n - 1 distinct keys; laps beyond it carry that turn.
            const long wrapped = ((j % last) + last) % last;
            // For the spin's nine yaw keys, 0 to 360, last is 8. Index -1 wraps to 7 on lap -1 and
            // gives 315 - 360 = -45; index 9 wraps to 1 on lap 1 and gives 45 + 360 = 405. The
            // slope therefore runs straight on through the seam.
            const long lap = (j - wrapped) / last;
            return values[std::size_t(wrapped)] + float(lap) * (values[std::size_t(last)] - values[0]);
        }
        // Without a loop the end keys stand in for their missing neighbours.
        return values[std::size_t(std::clamp(j, 0L, last))];
    };
    const float p0 = value(long(i) - 1), p1 = values[i], p2 = values[i + 1], p3 = value(long(i) + 2);
    const float u2 = u * u, u3 = u2 * u;
    // Gives exactly p1 at u = 0 and p2 at u = 1, so the curve passes through every key; p0 and p3
    // only shape the slope there.
    return 0.5f * (2 * p1 + (-p0 + p2) * u + (2 * p0 - 5 * p1 + 4 * p2 - p3) * u2 +
                   (-p0 + 3 * p1 - 3 * p2 + p3) * u3);
}

}  // namespace

const std::vector<ClipInfo>& clip_list() {
    static const std::vector<ClipInfo> list = [] {
        std::vector<ClipInfo> out;
        // Runs each builder once just to read the time of its last key, so the length cannot drift
        // from the keys.
        for (const auto& [name, build] : builders()) out.push_back({name, build().back().time, held(name)});
        return out;
    }();
    return list;
}

// Throws when the name is not in the table. The model must already hold the skeleton, as channels
// refer to nodes by index.
Clip make_clip(const Model& model, const std::string& name) {
    const auto found = builders().find(name);
    if (found == builders().end()) throw std::runtime_error("no clip " + name);
    const std::vector<Key> keys = found->second();
    const bool ring = name != "girl01_bow";  // every other clip ends where it began: its curves wrap
    const float length = keys.back().time;
    std::vector<float> key_times;
    for (const auto& k : keys) key_times.push_back(k.time);
    // One sample more than the intervals, so that both ends are keyed: 2 seconds give 61. At least
    // two keep the division by samples - 1 valid.
    const int samples = std::max(2, int(std::lround(length * 30.0f)) + 1);

    Clip clip{name, {}, held(name)};
    auto sample_times = [&] {
        std::vector<float> t;
        for (int s = 0; s < samples; ++s) t.push_back(length * float(s) / float(samples - 1));
        return t;
    };
    // Splines one component of one bone across all keys. It works on degrees, before any
    // quaternion is made, because a turn of 360 degrees would be lost in a quaternion.
    auto curve = [&](auto&& get, int component, float t) {
        std::vector<float> values;
        for (const auto& k : keys) values.push_back(get(k.pose)[component]);
        return spline(key_times, values, t, ring);
    };
    for (const Bone& bone : heroine_bones()) {
        const int node = model.find_node(bone.name);
        if (node < 0) continue;
        Channel ch{node, Path::rotation, sample_times(), {}, {}};
        auto get = [&](const Pose& p) {
            if (bone.name == "Bip01") return p.root_turn;
            const auto it = p.turns.find(bone.name);
            // A bone that no pose mentions still gets a channel, with zero turns throughout.
            return it == p.turns.end() ? vec3(0) : it->second;
        };
        for (float t : ch.times) {
            const quat q = euler_quat({curve(get, 0, t), curve(get, 1, t), curve(get, 2, t)});
            // The channel holds x, y, z, w, the order glTF stores, whereas glm's constructor takes
            // w first.
            ch.values.emplace_back(q.x, q.y, q.z, q.w);
        }
        // Keep neighbouring keys on the same side, so linear sampling takes the short way.
        for (std::size_t i = 1; i < ch.values.size(); ++i)
            if (glm::dot(ch.values[i], ch.values[i - 1]) < 0) ch.values[i] = -ch.values[i];
        clip.channels.push_back(std::move(ch));
    }
    // The root is required: its index is used at once for the rest translation, without the check
    // made for the bones above.
    const int root = model.find_node("Bip01");
    Channel move{root, Path::translation, sample_times(), {}, {}};
    const vec3 rest = model.nodes[std::size_t(root)].translation;
    auto offset = [](const Pose& p) { return p.root_offset; };
    for (float t : move.times)
        move.values.emplace_back(rest + vec3(curve(offset, 0, t), curve(offset, 1, t), curve(offset, 2, t)),
                                 0);
    clip.channels.push_back(std::move(move));
    return clip;
}

Model clip_model(const std::string& name) {
    Model model;
    // The skeleton goes in first, since make_clip finds the bones in the model by name.
    add_skeleton(model, heroine_bones(), -1);
    model.clips.push_back(make_clip(model, name));
    return model;
}

}  // namespace content
