/*
 * Plays named clips on an object by keeping a list of states and stepping them once per frame. The
 * play, fade and queue calls set up times, weights and flags; advance then starts the queued
 * copies that are due, moves time and weights, collects events, writes the blended pose and last
 * of all retires the states that ended. Queued copies share the list with the ordinary states and
 * are told apart by m_clone and m_queued. The list owns its states through unique_ptr, so a
 * pointer handed out survives growth of the list but dangles once its state is erased.
 */
#include "engine/anim/animation.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animation_system.h"
#include "engine/anim/clip_lookup.h"
#include "engine/log.h"
#include "engine/scene/scene_object.h"

namespace engine {

namespace {

// Appended to the clip's name for a queued copy; remove_clip, stop and is_playing rebuild that
// name to reach the copies from the plain one.
constexpr const char* kQueuedSuffix = " - Queued Clone";

// Seconds until the state reaches the end of its clip (or of the current loop) at its speed.
float time_to_end(const AnimationState& s) {
    const float length = s.length();
    if (length <= 0.0f) return 0.0f;
    // A paused state never ends by itself, so a copy queued behind it waits; returning here also
    // keeps the division below from dividing by zero.
    if (s.speed == 0.0f) return INFINITY;
    const bool looping = s.wrap_mode == WrapMode::Loop || s.wrap_mode == WrapMode::PingPong;
    const float at =
        looping ? wrapped_time(s.time(), length, WrapMode::Loop) : std::clamp(s.time(), 0.0f, length);
    // Playing backwards, the distance left is the one to time 0. A looping state of length 2 at
    // time 5 and speed 0.5 stands at 1 in its cycle and has (2 - 1) / 0.5 = 2 seconds left.
    return (s.speed > 0.0f ? length - at : at) / std::abs(s.speed);
}

// Frames of a fixed step add up to the length with a little rounding (fifty 0.02 s frames to 1 s).
constexpr float kEndTolerance = 1e-5f;

// Forward play ends at the length and backward play at 0; a speed of 0 ends at neither.
bool reached_end(const AnimationState& s) {
    return s.speed > 0.0f ? s.time() >= s.length() - kEndTolerance
                          : (s.speed < 0.0f && s.time() <= kEndTolerance);
}

}  // namespace

// ---- AnimationState ----

AnimationState::AnimationState(std::string name, std::shared_ptr<AnimationClip> clip)
    : m_name(std::move(name)), m_clip(std::move(clip)) {
    // The clip must not be null here; add_clip turns null away first. The state gets its own wrap
    // mode, so changing it leaves the shared clip alone.
    wrap_mode = m_clip->wrap_mode();
}

void AnimationState::set_time(float seconds) {
    // A NaN or infinite time is dropped and the old one kept. Finite times are not clamped, since
    // wrapping happens when the pose is sampled.
    if (std::isfinite(seconds)) m_time = seconds;
}

float AnimationState::normalized_time() const {
    return length() > 0.0f ? m_time / length() : 0.0f;
}

void AnimationState::set_weight(float w) {
    // Setting the target along with the weight and clearing the fade speed cancels a running fade,
    // which would otherwise pull the weight away again in the next advance. Negative and
    // non-finite weights become 0.
    m_weight = m_target_weight = std::max(0.0f, std::isfinite(w) ? w : 0.0f);
    m_fade_speed = 0;
}

void AnimationState::set_enabled(bool enabled) {
    m_enabled = enabled;
}

// ---- Animation: data ----

void Animation::describe(Fields& f) {
    f.add("clip", &Animation::m_clip_path);
    f.add("clips", &Animation::m_clip_paths);
    f.add("play_automatically", &Animation::play_automatically);
}

void Animation::awake() {
    const auto load = [this](const std::string& path) {
        const auto& folder = object().asset_bundle();
        const std::filesystem::path bundle =
            folder ? std::filesystem::path(*folder) : std::filesystem::path();
        auto clip = load_clip(folder ? &bundle : nullptr, path);  // logged when missing
        if (clip) add_clip(clip, clip->name());
        return clip;
    };
    // A default clip set before awake wins over the one named in the data.
    if (!m_clip_path.empty() && !m_default_clip) {
        // add_clip makes the first clip the default too, but it returns early when the name is
        // taken, so the default is also assigned here.
        if (auto clip = load(m_clip_path)) m_default_clip = clip;
    }
    for (const std::string& path : m_clip_paths) {
        // Held already under its own name (the text after "#" or the last "/")?
        const auto cut = path.find('#') != std::string::npos ? path.find('#') : path.rfind('/');
        // "models/mannequin#wave" is looked up as "wave" and "anim/walk" as "walk"; a path with
        // neither mark is compared whole.
        if (!has(std::string_view(path).substr(cut == std::string::npos ? 0 : cut + 1))) load(path);
    }
}

void Animation::start() {
    // A clip asked for before the first frame wins over the default one.
    if (play_automatically && m_default_clip && !is_playing()) play();
}

void Animation::on_enable() {
    animation().add(*this);
}

void Animation::on_disable() {
    // The system pointer can be null, and then there is no list to leave.
    if (AnimationSystem* system = animation_if_running()) system->remove(*this);
}

// Copies what was set up, not what is playing: times, weights and bindings start fresh, because a
// binding belongs to the source's own object.
void Animation::copy_state(const Animation& source) {
    m_states.clear();
    for (const auto& s : source.m_states) {
        if (s->m_clone) continue;
        add_clip(s->m_clip, s->m_name);
        // back() is the state just added: the list was cleared and names of ordinary states are
        // unique, so add_clip does not refuse one here.
        AnimationState& copy = *m_states.back();
        copy.speed = s->speed;
        copy.wrap_mode = s->wrap_mode;
    }
    // Assigned after the loop, because add_clip may have made the first copied clip the default.
    m_default_clip = source.m_default_clip;
}

void Animation::set_clip(std::shared_ptr<AnimationClip> clip) {
    // No state is made for the clip, so play() finds it only if it is also added.
    m_default_clip = std::move(clip);
}

void Animation::add_clip(std::shared_ptr<AnimationClip> clip, std::string name) {
    if (!clip || name.empty() || find(name)) return;
    // The constructor is private, which rules out make_unique. The clip is copied into the state
    // because the next line may still move it into the default.
    m_states.push_back(std::unique_ptr<AnimationState>(new AnimationState(std::move(name), clip)));
    if (!m_default_clip) m_default_clip = std::move(clip);
}

void Animation::remove_clip(std::string_view name) {
    std::erase_if(m_states, [&](const auto& s) {
        // Queued copies of the clip go with it, so pointers to them are no longer valid either.
        return s->m_name == name || s->m_name == std::string(name) + kQueuedSuffix;
    });
}

int Animation::clip_count() const {
    return int(std::count_if(m_states.begin(), m_states.end(), [](const auto& s) { return !s->m_clone; }));
}

AnimationState* Animation::find(std::string_view name) const {
    for (const auto& s : m_states) {
        // Copies are skipped, so a plain name leads to the ordinary state and a copy does not
        // block add_clip.
        if (!s->m_clone && s->m_name == name) return s.get();
    }
    return nullptr;
}

AnimationState* Animation::named(std::string_view name) {
    if (AnimationState* s = find(name)) return s;
    // insert reports true only the first time a name is seen, so a call repeated each frame logs a
    // single warning.
    if (m_unknown_logged.insert(std::string(name)).second) {
        log_warningf("Animation on {}: no clip named \"{}\"; ignored", object().path(), name);
    }
    return nullptr;
}

AnimationState* Animation::state(std::string_view name) {
    return named(name);
}

std::vector<AnimationState*> Animation::states() const {
    std::vector<AnimationState*> out;
    for (const auto& s : m_states) out.push_back(s.get());
    return out;
}

// ---- Animation: playing ----

void Animation::begin_playing(AnimationState& s) {
    // A state already playing keeps its place. A stopped one starts at 0, or at its length when
    // its speed is negative, since backward play from 0 would count as ended at once. Weights are
    // left to the caller.
    if (!s.m_enabled) s.m_time = s.speed < 0.0f ? s.length() : 0.0f;
    s.m_enabled = true;
    // Bound afresh each time it starts, so bones added since (a part put on) are found.
    s.m_binding = ClipBinding(*s.m_clip, object(), m_blender);
    s.m_bound = true;
}

bool Animation::play() {
    if (!m_default_clip) return false;
    for (const auto& s : m_states) {
        // Matched by clip rather than by name, because a clip can be held under a name other than
        // its own.
        if (!s->m_clone && s->m_clip == m_default_clip) return play(s->m_name);
    }
    return play(m_default_clip->name());
}

bool Animation::play(std::string_view name) {
    AnimationState* s = named(name);
    if (!s) return false;
    for (const auto& other : m_states) {
        // Copies still waiting are left alone and start once this state nears its end.
        if (other.get() == s || other->m_queued) continue;
        other->m_enabled = false;
        other->m_time = 0;
        other->set_weight(0);
    }
    begin_playing(*s);
    s->set_weight(1);
    s->m_stop_when_faded = false;
    // Erasing waits until the loop over the list is done. The state being played is never a copy,
    // so it cannot be removed here.
    std::erase_if(m_states, [](const auto& o) { return o->m_clone && !o->m_enabled && !o->m_queued; });
    return true;
}

void Animation::start_fade(AnimationState& s, float fade) {
    s.m_target_weight = 1;
    // The caller must pass a fade above 0. The rate is that of a full fade from 0 to 1, so a state
    // already at weight 0.5 arrives in half the time.
    s.m_fade_speed = 1.0f / fade;
    s.m_stop_when_faded = false;
}

void Animation::fade_out_others(const AnimationState& keep, float fade) {
    for (const auto& other : m_states) {
        if (other.get() == &keep || other->m_queued || !other->m_enabled) continue;
        other->m_target_weight = 0;
        other->m_fade_speed = 1.0f / fade;
        // This flag makes advance stop the state once its weight has reached 0; without it the
        // state would go on playing unseen.
        other->m_stop_when_faded = true;
    }
}

void Animation::cross_fade(std::string_view name, float fade) {
    // Written as a negation so that NaN also takes the immediate switch; from here on the fade is
    // a divisor.
    if (!(fade > 0.0f)) {
        play(name);
        return;
    }
    AnimationState* s = named(name);
    if (!s) return;
    begin_playing(*s);
    // The fade starts from the current weight, so a state called back halfway through its fade-out
    // rises from there without a jump.
    start_fade(*s, fade);
    fade_out_others(*s, fade);
}

AnimationState* Animation::cross_fade_queued(std::string_view name, float fade, QueueMode mode) {
    AnimationState* base = named(name);
    if (!base) return nullptr;
    // Every waiting copy starts on the same frame and the last one wins, so an older copy of the
    // same clip still waiting would only be faded out: dropping it keeps a caller that queues on
    // each beat from piling copies up.
    std::erase_if(m_states, [&](const auto& o) { return o->m_queued && o->m_clip == base->m_clip; });
    auto clone =
        std::unique_ptr<AnimationState>(new AnimationState(base->m_name + kQueuedSuffix, base->m_clip));
    clone->speed = base->speed;
    clone->wrap_mode = base->wrap_mode;
    clone->m_clone = true;
    // A negative, NaN or infinite fade becomes 0, which means a switch without blending.
    clone->m_queue_fade = std::max(0.0f, std::isfinite(fade) ? fade : 0.0f);
    // Moving the unique_ptr into the list leaves the state itself where it is, so this reference
    // stays valid.
    AnimationState& s = *clone;
    m_states.push_back(std::move(clone));
    if (mode == QueueMode::play_now) {
        begin_playing(s);
        if (s.m_queue_fade > 0.0f) {
            start_fade(s, s.m_queue_fade);
            fade_out_others(s, s.m_queue_fade);
        } else {
            s.set_weight(1);
            for (const auto& other : m_states) {
                if (other.get() != &s && !other->m_queued) other->m_enabled = false;
            }
        }
    } else {
        // The copy stays disabled while it waits; m_queued is what keeps the clean-up in play and
        // advance from erasing it as a stopped copy.
        s.m_queued = true;
    }
    return &s;
}

void Animation::stop() {
    // Waiting copies go too, so nothing starts by itself after a stop.
    std::erase_if(m_states, [](const auto& s) { return s->m_clone; });
    for (const auto& s : m_states) {
        s->m_enabled = false;
        s->m_time = 0;
        s->set_weight(0);
    }
}

void Animation::stop(std::string_view name) {
    for (const auto& s : m_states) {
        if (s->m_name == name || (s->m_clone && s->m_name == std::string(name) + kQueuedSuffix)) {
            s->m_enabled = false;
            s->m_queued = false;
            s->m_time = 0;
            s->set_weight(0);
        }
    }
    std::erase_if(m_states, [](const auto& s) { return s->m_clone && !s->m_enabled; });
}

bool Animation::is_playing() const {
    return std::any_of(m_states.begin(), m_states.end(),
                       [](const auto& s) { return s->m_enabled && !s->m_queued; });
}

bool Animation::is_playing(std::string_view name) const {
    const std::string clone_name = std::string(name) + kQueuedSuffix;
    return std::any_of(m_states.begin(), m_states.end(), [&](const auto& s) {
        return s->m_enabled && !s->m_queued && (s->m_name == name || s->m_name == clone_name);
    });
}

// ---- Animation: the frame's step ----

bool Animation::others_complete_within(const AnimationState& queued, float seconds) const {
    for (const auto& s : m_states) {
        if (s.get() == &queued || !s->m_enabled || s->m_queued) continue;
        float remaining = time_to_end(*s);
        // A state on its way out is done when its weight runs out, if that comes before its clip's
        // end: weight 0.5 falling at 2 per second leaves 0.25 seconds.
        if (s->m_stop_when_faded && s->m_fade_speed > 0.0f)
            remaining = std::min(remaining, s->m_weight / s->m_fade_speed);
        if (remaining > seconds + 1e-5f) return false;
    }
    // Also reached when nothing else is playing, so a copy queued on an idle player starts in the
    // next advance.
    return true;
}

void Animation::start_due_queued(float dt) {
    for (std::size_t i = 0; i < m_states.size(); ++i) {
        AnimationState& s = *m_states[i];
        // A loop's end can fall between two long frames: what ends within this frame counts as due.
        if (!s.m_queued || !others_complete_within(s, s.m_queue_fade + std::max(dt, 0.0f))) continue;
        // From here the copy counts as playing for those after it in the list, so different clips
        // queued together normally follow one another.
        s.m_queued = false;
        begin_playing(s);
        if (s.m_queue_fade > 0.0f) {
            start_fade(s, s.m_queue_fade);
            fade_out_others(s, s.m_queue_fade);
        } else {
            // The others stay enabled through this advance, so events in their last stretch are
            // still collected before they are dropped.
            s.set_weight(1);
            fade_out_others(s, 1e-4f);  // gone within the frame
        }
    }
}

void Animation::write_pose() {
    m_blender.begin();
    for (const auto& s : m_states) {
        if (!s->m_enabled || s->m_queued || !s->m_bound || s->m_weight <= 0.0f) continue;
        // Wrapping applies only to the sampled time; m_time keeps counting past the length, which
        // event collection and end detection rely on.
        m_blender.add_clip(s->m_binding, *s->m_clip, wrapped_time(s->m_time, s->length(), s->wrap_mode),
                           s->m_weight);
    }
    m_blender.apply();
}

void Animation::sample() {
    write_pose();
}

void Animation::advance(float dt, std::vector<FiredEvent>& events) {
    // Comes first so that a copy starting now already moves and is sampled in this frame.
    start_due_queued(dt);
    for (const auto& s : m_states) {
        if (!s->m_enabled || s->m_queued) continue;
        const float from = s->m_time;
        s->m_time += dt * s->speed;
        if (s->m_fade_speed > 0.0f) {
            const float step = s->m_fade_speed * dt;
            // Landing on the target when it is within one step prevents overshoot. A 0.3 second
            // fade at 0.02 second frames moves about 0.067 per frame, so a weight of 0.95 goes
            // straight to 1.
            if (std::abs(s->m_target_weight - s->m_weight) <= step) {
                s->m_weight = s->m_target_weight;
                s->m_fade_speed = 0;
            } else {
                s->m_weight += s->m_target_weight > s->m_weight ? step : -step;
            }
        }
        if (s->speed > 0.0f) collect_events(*s->m_clip, s->wrap_mode, from, s->m_time, object(), events);
        // Must follow the event collection, which needs the unbroken span from the old time to the
        // new one.
        s->m_time = shortened_play_time(s->m_time, s->length(), s->wrap_mode);
    }
    // Written before finished states are stopped, so a clip that plays once still puts its last
    // pose on the bones before it rewinds.
    write_pose();
    for (const auto& s : m_states) {
        if (!s->m_enabled || s->m_queued) continue;
        // Only Once finishes at its end; the other modes run until they are stopped or faded out.
        const bool finished = s->wrap_mode == WrapMode::Once && reached_end(*s);
        const bool faded = s->m_stop_when_faded && s->m_fade_speed == 0.0f && s->m_weight <= 0.0f;
        if (finished || faded) {
            s->m_enabled = false;
            s->m_time = 0;
            s->set_weight(0);
            s->m_stop_when_faded = false;
        }
    }
    std::erase_if(m_states, [](const auto& s) { return s->m_clone && !s->m_enabled && !s->m_queued; });
}

}  // namespace engine
