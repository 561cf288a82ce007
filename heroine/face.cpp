// The face's life, its script, the expression and blink layers, the saccades, the mixing step and its
// bus keys. Speech and voice are in face_speech.cpp.

#include "heroine/face.h"

#include <cmath>

#include <pugixml.hpp>

#include "core/cmessage_center.h"
#include "core/game_data.h"
#include "engine/audio/audio_source.h"
#include "engine/files/resources.h"
#include "engine/files/text_asset.h"
#include "engine/log.h"
#include "engine/math/random.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "heroine/face_script.h"

namespace {

constexpr float kBlinkRate = 1600;  // lid weight a second, closing and opening
constexpr float kSaccadeRate = 25;
constexpr float kExpressionSpeed = 10;

}  // namespace

face::face() = default;
face::~face() = default;

void face::describe(engine::Fields& f) {
    f.add("m_face", &face::m_face);
    f.add("m_tooth", &face::m_tooth);
    f.add("m_eyes", &face::m_eyes);
    f.add("m_xml", &face::m_xml);
    // The scene key holds a resource path; awake turns it into the clip, unless code has already
    // set one.
    f.add("m_clip", &face::m_clip_path);
    f.add("m_broadcast", &face::m_broadcast);
    f.add("m_source", &face::m_source);
    f.add("m_max_speak", &face::m_max_speak);
    f.add("m_scale_speak", &face::m_scale_speak);
    f.add("m_blink_enabled", &face::m_blink_enabled);
    f.add("m_eye_random_bool", &face::m_eye_random_bool);
    f.add("m_EyesLock", &face::m_EyesLock);
    f.add("m_speak", &face::m_speak);
    // Not read from scenes (start builds them); listed so a scene dump shows the face's weights.
    f.add("m_blend_outs", &face::m_blend_outs);
}

// ---- life ----

void face::awake() {
    if (!m_clip_path.empty() && !m_clip) m_clip = engine::Resources::load<engine::AudioClip>(m_clip_path);
}

// The script is loaded even without a face mesh; the layers then have no weights, and shape names
// resolve to -1.
void face::start() {
    cmessage_center::join(this);
    const engine::SkinnedMeshRenderer* mesh = face_mesh();
    m_blend_count = mesh && mesh->shared_mesh() ? mesh->shared_mesh()->blend_shape_count() : 0;
    m_blend_outs.clear();
    // The id equals the position: 0 speech, 1 blink, 2 expression. blend() recognises the blink
    // layer by id while the steps index by position, so the two must stay equal.
    for (int id = 0; id < 3; ++id)
        m_blend_outs.push_back({id, 0, std::vector<float>(std::size_t(m_blend_count), 0.0f)});
    load_xml();
}

void face::on_destroy() {
    cmessage_center::leave(this);
}

void face::fixed_update() {
    step(engine::time().fixed_delta());
}

void face::step(float dt) {
    if (m_blend_outs.size() != 3) return;  // not started
    // The search is repeated each step until it succeeds, so the voice object may appear after the
    // face has started. A source that is already set is kept.
    if (!m_source)
        if (engine::SceneObject* girl = engine::find_object("girl01"))
            if (auto* source = girl->get_component<engine::AudioSource>()) m_source = source;
    // blend() has to come last: it reads what the steps before it wrote, and run earlier it would
    // show the mesh the previous step's weights.
    expression(dt);
    blink(dt);
    speak2(dt);
    speak(dt);
    eye_random(dt);
    blend();
}

// ---- the face script ----

engine::SkinnedMeshRenderer* face::face_mesh() const {
    return m_face ? m_face->get_component<engine::SkinnedMeshRenderer>() : nullptr;
}

int face::get_blend_index(const std::string& name) const {
    const engine::SkinnedMeshRenderer* mesh = face_mesh();
    return mesh && mesh->shared_mesh() ? mesh->shared_mesh()->blend_shape_index(name) : -1;
}

// A missing or malformed script returns before any member is assigned, so poses from an earlier
// load stay as they were.
void face::load_xml() {
    const auto asset = game_data::_instance().GetConfigTextAsset(m_xml);
    if (!asset) {
        engine::log("口型读取错误");
        return;
    }
    pugi::xml_document doc;
    const std::string_view text = asset->text();
    if (const auto parsed = doc.load_buffer(text.data(), text.size()); !parsed) {
        engine::log_errorf("face script {}: {} at byte {}; nothing of it is used", m_xml,
                           parsed.description(), parsed.offset);
        return;
    }
    // The callback turns shape names into indices of this face mesh, so the poses read here fit no
    // mesh with another shape order. Unknown shapes or a problem partway are logged, and what was
    // read is still used.
    face_script script = read_face_script(doc.child("faces"),
                                          [this](const std::string& name) { return get_blend_index(name); });
    for (const auto& name : script.unknown_shapes)
        engine::log_errorf("face script {}: the face mesh has no blend shape \"{}\"", m_xml, name);
    if (!script.problem.empty())
        engine::log_errorf("face script {}: {}; the rest is not read", m_xml, script.problem);

    m_face_types = std::move(script.types);
    m_speak_indexs = std::move(script.speak_indexs);
    m_mouth_open = script.mouth_open;
    m_blink_indexs = std::move(script.blink_indexs);
    m_speak_datas = std::move(script.speak_datas);
    m_newexpression_datas = std::move(script.expressions);
    m_expression_datas = std::move(script.numbered_expressions);

    // The set is created even when the script has no "src", so m_speak_dst is not null after a
    // load that gets this far.
    m_speak_dst = std::make_shared<s_face_set>();
    if (const auto rest = m_speak_datas.find("src"); rest != m_speak_datas.end())
        m_speak_dst->m_data = rest->second;
    else
        engine::log_errorf("face script {}: no rest mouth \"src\"; the mouth has no pose until she speaks",
                           m_xml);
}

// ---- expressions ----

std::shared_ptr<s_face_set> face::add_expression(float wait, float speed, float length,
                                                 const std::string& name) {
    // An unknown name is logged but still yields a set, with m_data as constructed. The result is
    // never null, and set_expression(id) replaces the current expression even then.
    auto set = std::make_shared<s_face_set>();
    set->m_wait = wait;
    set->m_speed = speed;
    set->m_lenght = length;
    if (const auto found = m_newexpression_datas.find(name); found != m_newexpression_datas.end())
        set->m_data = found->second;
    else
        engine::log("not speak add:" + name);
    return set;
}

void face::set_expression(const std::string& id) {
    m_expression_dst = add_expression(0, kExpressionSpeed, 0, id);
}

void face::set_expression(int index, float value) {
    if (index < 0 || std::size_t(index) >= m_expression_datas.size()) {
        // The flag limits this to one log line, however often a caller repeats a bad number; the
        // current expression stays.
        if (!m_numbered_warned)
            engine::log_errorf("face: no expression number {} (the script has {})", index,
                               m_expression_datas.size());
        m_numbered_warned = true;
        return;
    }
    // Changes the current set in place, where the named overload puts in a new one, so anything
    // else holding this pointer sees the new pose too.
    if (!m_expression_dst) m_expression_dst = std::make_shared<s_face_set>();
    m_expression_dst->m_wait = 0;
    m_expression_dst->m_speed = kExpressionSpeed;
    m_expression_dst->m_lenght = 0;
    m_expression_dst->m_weight = value;
    m_expression_dst->m_data = m_expression_datas[std::size_t(index)];
}

void face::releaseSingExpression() {
    engine::log("表情初始化");
}

void face::expression(float dt) {
    if (!m_expression_dst) return;
    s_face_set& set = *m_expression_dst;
    // The step that brings the wait down to zero returns as well; easing begins with the next one.
    if (set.m_wait > 0) {
        set.m_wait -= dt;
        return;
    }
    s_blend_out& layer = m_blend_outs[2];
    // Each weight moves by a share of what is left: at a 0.02 s step and speed 10 the factor is
    // 0.2, so a weight going from 0 to 100 passes 20, 36 and 48.8. The clamp keeps a long step
    // from carrying weights past the target.
    const float factor = engine::clamp01(dt * set.m_speed);
    for (int i = 0; i < m_blend_count; ++i)
        layer.set_value(i, engine::lerp_unclamped(layer.get_value(i), set.get_weight(i), factor));
    layer.m_tooth += (set.m_data.m_tooth - layer.m_tooth) * dt * set.m_speed;
}

// ---- blinking ----

void face::blink(float dt) {
    // Locking freezes the cycle where it stands, even with the lids half closed. blend() leaves
    // the layer out meanwhile, and unlocking resumes from the same values.
    if (m_blink_state == 0 || !m_blink_enabled) return;
    s_blend_out& layer = m_blend_outs[1];
    // The rest between blinks. As it runs out, z takes the first lid shape's present weight, the
    // level at which the next opening will stop.
    if (m_blink_time > 0) {
        m_blink_time -= dt;
        if (m_blink_time <= 0 && !m_blink_indexs.empty())
            m_blink_value.z = layer.get_value(m_blink_indexs.front());
        return;
    }
    const auto write = [&] {
        for (int index : m_blink_indexs) layer.set_value(index, m_blink_value.y);
    };
    if (m_blink_state == 1) {
        // The limit is tested before adding: at a 0.02 s step y climbs by 32, through 32, 64 and
        // 96 to 128. Turning to the opening phase takes a step of its own that writes nothing.
        if (m_blink_value.y < 100) {
            m_blink_value.y += kBlinkRate * dt;
            write();
        } else {
            m_blink_state = 2;
        }
    } else if (m_blink_state == 2) {
        // With z at 0, y comes back from 128 through 96, 64 and 32 to 0, and the step after that
        // starts the rest.
        if (m_blink_value.y > m_blink_value.z) {
            m_blink_value.y -= kBlinkRate * dt;
            write();
        } else {
            m_blink_state = 1;
            m_blink_time = float(engine::random().range_int(1, 5));
        }
    }
}

// ---- the eyes ----

void face::eye_random(float dt) {
    // While locked, the eyes keep whatever pose they are given elsewhere, and the glance timer
    // stands still.
    if (m_EyesLock) return;
    if (!m_eye_random_bool) {
        // With glances off, pitch and yaw are zeroed each step without easing; the roll is kept.
        for (const auto& eye : m_eyes)
            if (eye) eye->transform().set_local_euler_angles({0, 0, eye->transform().local_euler_angles().z});
        return;
    }
    // x and y are the target angles and z the seconds left to hold them. The eyes go on turning
    // toward the target during the hold.
    if (m_eye_random.z > 0) {
        m_eye_random.z -= dt;
    } else if (m_eye_random.x > 0.1f || m_eye_random.y > 0.1f) {
        // Only a glance up or to her left is brought back; others are replaced by the next glance.
        m_eye_random = {0, 0, engine::random().range_float(1, 3)};
    } else {
        engine::Random& r = engine::random();
        // range_int leaves out its upper bound, so the sign is -1, 0 or 1 and an axis may also
        // stay centred: draws of 4 and -1 give x = -4.
        const float x = r.range_float(2, 5) * float(r.range_int(-1, 2));
        const float y = r.range_float(3, 10) * float(r.range_int(-1, 2));
        m_eye_random = {x, y, r.range_float(0.2f, 2)};
    }
    // At a 0.02 s step this is 0.5, so an eye covers about half of the remaining turn each step: a
    // quick start that slows near the target.
    const float factor = dt * kSaccadeRate;
    for (const auto& eye : m_eyes) {
        if (!eye) continue;
        engine::Transform& t = eye->transform();
        // The eye's own roll goes into the target, so a glance asks for new pitch and yaw only.
        const engine::Quat target =
            engine::quat_from_euler({m_eye_random.x, m_eye_random.y, t.local_euler_angles().z});
        t.set_local_rotation(engine::lerp(t.local_rotation(), target, factor));
    }
}

// ---- mixing ----

void face::blend() {
    engine::SkinnedMeshRenderer* mesh = face_mesh();
    if (!mesh || !mesh->shared_mesh()) return;
    const int count = mesh->shared_mesh()->blend_shape_count();
    const s_blend_out& speech = m_blend_outs[0];
    float tooth = 0;
    for (int i = 0; i < count; ++i) {
        float weight = 0;
        // While m_speak is set, an expression that also opens the mouth does not add to the voice:
        // speech 30 and expression 40 give 30 here, not 70.
        if (i == m_mouth_open && m_speak) {
            weight = speech.get_value(i);
            tooth = speech.m_tooth;
        } else {
            tooth = 0;
            for (const s_blend_out& layer : m_blend_outs) {
                if (layer.id == 1 && !m_blink_enabled) continue;
                weight += layer.get_value(i);
                tooth += layer.m_tooth;
            }
        }
        // The comparison is with the weight on the mesh, not with the last mix, so slow changes
        // still get through: with 40 on the mesh, 40.6 is skipped and 41.2 is written.
        if (std::abs(mesh->get_blend_shape_weight(i) - weight) > 1) mesh->set_blend_shape_weight(i, weight);
    }
    // Without blend shapes the loop computes no angle, so the tooth bone is left as it is.
    if (count > 0 && m_tooth) m_tooth->transform().set_local_euler_angles({tooth, 0, 0});
}

// ---- bus ----

void face::message(const std::shared_ptr<s_message>& m) {
    const std::string& key = m->m_type;
    if (key == "speak_face") {
        set_speak_text(m->string_at(0));
    } else if (key == "unit_expression") {
        // String 0 names a character and is not compared with anything here, so the message
        // changes this face whoever it names.
        set_expression(m->string_at(1));
    } else if (key == "face_name") {
        set_expression(m->string_at(0));
    } else if (key == "lock_blink") {
        m_blink_enabled = false;
    } else if (key == "unlock_blink") {
        m_blink_enabled = true;
    }
    // "unit_ReturnExpression" names a character; returning an expression changes nothing yet.
}
