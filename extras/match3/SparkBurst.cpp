/*
 * Creates a ring of short-lived sprite objects that fly outwards while they fade and shrink.
 * Play() passes the component's own settings and position to the static emit(), which needs no
 * component and keeps no state: each spark carries its own tweens and its own delayed destruction.
 */
#include "extras/match3/SparkBurst.h"

#include <cmath>

#include "engine/math/random.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/sprite.h"

void SparkBurst::Settings::describe(engine::Fields& f) {
    f.add("sprite", &Settings::sprite);
    f.add("count", &Settings::count);
    f.add("distance", &Settings::distance);
    f.add("duration", &Settings::duration);
    f.add("size", &Settings::size);
    f.add("colour", &Settings::colour);
    f.add("depth", &Settings::depth);
}

void SparkBurst::describe(engine::Fields& f) {
    f.add("settings", &SparkBurst::settings);
}

void SparkBurst::describe_methods(engine::Methods& m) {
    m.add("Play", &SparkBurst::Play);
}

void SparkBurst::Play() {
    // The local position is relative to the parent, so the sparks become siblings of this object;
    // without a parent nothing is emitted.
    if (auto* parent = object().parent()) emit(*parent, transform().local_position(), settings);
}

void SparkBurst::emit(engine::SceneObject& parent, engine::Vec3 at, const Settings& s) {
    // With 8 sparks the directions lie 45 degrees apart, each shifted by at most 13.5. A count of
    // zero or less skips the loop, and with it the division by count.
    for (int i = 0; i < s.count; ++i) {
        engine::SceneObject& spark = parent.create_child("spark");
        spark.transform().set_local_position(at);
        auto& sprite = spark.add_component<engine::UISprite>();
        sprite.set_atlas("match3");
        sprite.set_sprite_name(s.sprite);
        sprite.set_size(s.size, s.size);
        sprite.set_depth(s.depth);
        sprite.set_colour(s.colour);
        // Evenly round, each a little off its place, so bursts never look stamped.
        const float angle =
            (float(i) + engine::random().range_float(-0.3f, 0.3f)) * 2.0f * engine::pi / float(s.count);
        const float reach = s.distance * engine::random().range_float(0.7f, 1.0f);
        const engine::Vec3 to = at + engine::Vec3(std::cos(angle), std::sin(angle), 0.0f) * reach;
        engine::TweenPosition::begin(spark, s.duration, to).set_method(engine::Tweener::Method::ease_out);
        engine::TweenAlpha::begin(spark, s.duration, 0.0f).set_method(engine::Tweener::Method::ease_in);
        engine::TweenScale::begin(spark, s.duration, engine::Vec3(0.3f));
        // Uses the same duration as the tweens, so a spark goes when they end.
        engine::destroy(&spark, s.duration);
    }
}
