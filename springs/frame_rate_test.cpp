// Springs keep their motion at any frame rate: a root swung sideways at 0.2 sin(2 pi t) for a second
// and then held must give the same swing at 30, 60 and 144 frames a second (within a tenth of the
// swing's width while it moves) and come to the same rest, for every kind of bone rig.

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/math/random.h"
#include "springs/PhysicalBone.h"
#include "springs/PhysicalBoneManager.h"
#include "springs/SmoothJoint.h"
#include "springs/SwayBone.h"
#include "springs/spring_test_rig.h"

namespace {

using engine::Vec3;

constexpr float kPi = 3.14159265f;

struct Trace {
    std::vector<float> t;
    std::vector<Vec3> offset;  // tip minus root, world
    Vec3 rest{0.0f};           // the offset before the swing
    // Linear between frames: frame times differ between rates.
    [[nodiscard]] Vec3 at(float when) const {
        for (std::size_t i = 1; i < t.size(); ++i) {
            if (t[i] >= when) {
                const float f = (when - t[i - 1]) / (t[i] - t[i - 1]);
                return offset[i - 1] + (offset[i] - offset[i - 1]) * f;
            }
        }
        return offset.back();
    }
};

class FrameRate : public spring_test::SpringTest {
  public:
    // Builds a rig under `holder` (which the test swings) and returns the tip to watch.
    using Build = std::function<engine::SceneObject*(FrameRate&, engine::SceneObject& holder)>;

    Trace run(const Build& build, float fps, float seconds) {
        restart_run();
        engine::set_random_seed(7);
        engine::SceneObject& holder = make_object("holder");
        engine::SceneObject* tip = build(*this, holder);
        const float dt = 1.0f / fps;
        step(3, dt);  // every rig is set up and running before the swing starts
        Trace trace;
        trace.rest = tip->transform().position() - holder.transform().position();
        const int frames = int(std::lround(seconds * fps));
        for (int f = 1; f <= frames; ++f) {
            const float now = float(f) * dt;
            const float x = now < 1 ? 0.2f * std::sin(2 * kPi * now) : 0.0f;
            holder.transform().set_position({x, 0, 0});
            step(1, dt);
            trace.t.push_back(now);
            trace.offset.push_back(tip->transform().position() - holder.transform().position());
        }
        return trace;
    }

    using SpringTest::make_object;

    std::vector<engine::SceneObject*> chain_under(engine::SceneObject& holder, int count = 6) {
        return make_chain("hair", count, 0.08f, {0, -1, 0}, {0, 0, 0}, &holder);
    }
};

struct RigCase {
    std::string name;
    FrameRate::Build build;
};

template <class Chain>
FrameRate::Build smooth_joint() {
    return [](FrameRate& t, engine::SceneObject& holder) {
        const auto joints = t.chain_under(holder);
        holder.set_active(false);
        auto& chain = holder.add_component<Chain>();
        chain.JointObj = spring_test::refs(joints);
        chain.CollisionRadius.assign(joints.size(), 0.01f);
        holder.set_active(true);
        return joints.back();
    };
}

FrameRate::Build sway_bone() {
    return [](FrameRate& t, engine::SceneObject& holder) {
        const auto joints = t.chain_under(holder, 5);
        auto& sway = holder.add_component<SwayBone>();
        sway.m_Root = &joints[0]->transform();
        sway.m_Damping = 0.1f;
        sway.m_Elasticity = 0.05f;
        sway.m_Stiffness = 0.1f;
        sway.m_Inert = 0.3f;
        return joints.back();
    };
}

FrameRate::Build physical_bone() {
    return [](FrameRate& t, engine::SceneObject& holder) {
        const auto joints = t.chain_under(holder, 6);
        auto& manager = t.make_object("manager").add_component<Farhold::PhysicalBoneManager>();
        auto& bone = joints[0]->add_component<Farhold::PhysicalBone>();
        bone.boneAxis = Farhold::yReverse;
        bone.Initialize();
        manager.addBoneRoot(&bone);
        return joints.back();
    };
}

TEST_F(FrameRate, EveryRigSwingsAlikeAndRestsAlikeAt30_60And144FramesASecond) {
    const std::vector<RigCase> cases = {
        {"SmoothJoint", smooth_joint<SmoothJoint>()},
        {"SmoothJoint_j", smooth_joint<SmoothJoint_j>()},
        {"SwayBone", sway_bone()},
        {"PhysicalBone", physical_bone()},
    };
    for (const RigCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Trace base = run(c.build, 60, 5);
        float width = 0;  // the widest swing of the tip from where it hung, at 60 frames a second
        for (float when = 0.05f; when <= 1.5f; when += 0.05f)
            width = std::max(width, engine::distance(base.at(when), base.rest));
        ASSERT_GT(width, 0.01f) << "the swing must move the tip";
        for (float fps : {30.0f, 144.0f}) {
            SCOPED_TRACE(fps);
            const Trace other = run(c.build, fps, 5);
            float worst = 0;
            for (float when = 0.1f; when <= 1.5f; when += 0.05f)
                worst = std::max(worst, engine::distance(other.at(when), base.at(when)));
            EXPECT_LT(worst, 0.1f * width) << "mid-motion, the swing is " << width;
            EXPECT_LT(engine::distance(other.at(5), base.at(5)), 1e-3f) << "at rest";
        }
    }
}

}  // namespace
