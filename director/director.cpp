// The director's life, its script stack and loading, and its per-frame scheduler.

#include "director/director.h"

#include <algorithm>

#include "core/cmessage_center.h"
#include "core/game_data.h"
#include "core/sys.h"
#include "director/director_commands.h"
#include "director/director_ref.h"
#include "director/director_script.h"
#include "engine/device/device.h"
#include "engine/files/text_asset.h"
#include "engine/log.h"
#include "engine/math/random.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scene_queries.h"
#include "engine/scene/transform.h"
#include "engine/ui/label.h"
#include "heroine/unit.h"

director::director() = default;
director::~director() = default;

// Lists the scene set-up only. The running state, such as the script stack, the step wait and the
// triggers, is not listed and begins with the defaults given in the class.
void director::describe(engine::Fields& f) {
    f.add("m_head_pos", &director::m_head_pos);
    f.add("m_head_angle", &director::m_head_angle);
    f.add("m_center_label", &director::m_center_label);
    f.add("m_film_label", &director::m_film_label);
    f.add("m_objects", &director::m_objects);
    f.add("m_units", &director::m_units);
    f.add("m_textures", &director::m_textures);
    f.add("m_root", &director::m_root);
    f.add("m_back", &director::m_back);
    f.add("m_effect_lable", &director::m_effect_lable);
    f.add("m_recenter", &director::m_recenter);
    f.add("m_ui_base", &director::m_ui_base);
    f.add("m_vr_cams", &director::m_vr_cams);
    f.add("m_main_light", &director::m_main_light);
    f.add("m_select_y_n", &director::m_select_y_n);
}

// ---- life ----

void director::awake() {
    claim_instance();
}

void director::on_enable() {
    engine::Engine::current().time().set_time_scale(1);
}

void director::start() {
    cmessage_center::join(this);
    // Units that started before the director did are in the scene already.
    for (unit* model : engine::find_components<unit>()) unit_started(*model);
    engine::device().set_never_sleep(true);
    if (m_effect_lable) {
        if (auto* label = m_effect_lable->get_component<engine::UILabel>()) label->set_text("");
    }
}

void director::on_destroy() {
    cmessage_center::leave(this);
    release_instance();
}

// ---- loading ----

std::shared_ptr<s_director> director::read_script(const std::string& file, const std::string& label) {
    const auto text = game_data::_instance().GetConfigTextAsset("config/" + file);
    if (!text) {
        engine::log_error("导演脚本错误" + file);
        return nullptr;
    }
    auto script = std::make_shared<s_director>();
    script->source = file + "," + label;
    const director_read read = read_director_script(text->text(), label, *script);
    switch (read.result) {
        case director_read::outcome::bad_document:
            engine::log_errorf("导演脚本错误{}: {}; the script is not played", file, read.detail);
            return nullptr;
        case director_read::outcome::no_label:
            engine::log_error("directors错误" + label);
            return nullptr;
        case director_read::outcome::ok:
            break;
    }
    // A read that came out ok can still carry problems. Each is logged and the script is returned
    // all the same.
    for (const std::string& problem : read.problems)
        engine::log_errorf("director script {},{}: {}", file, label, problem);
    return script;
}

// A running command may get here: timed_phase and step_phase hold their own shared pointer to the
// script, so its record outlives the emptied stack.
void director::stop_scripts() {
    m_directors.clear();
    m_wait = 0;
    m_learn_pause = false;
    m_starts_in_a_row = 0;
}

// The result is false so that apply and start_from_script can return it directly as their own.
bool director::end_story(const s_director& script, std::string_view why) {
    engine::log_errorf("director: {} ({}); the story ends", why, script.source);
    stop_scripts();
    return false;
}

bool director::start_from_script(std::shared_ptr<s_director> script, bool cnew, bool clear) {
    // The count rises before the test: with a bound of 32, the 32nd start in a row still goes
    // through and the 33rd ends the story.
    if (++m_starts_in_a_row > kMaxStartsInARow) {
        return end_story(*script,
                         fmt::format("{} scripts started one another with nothing else run between them",
                                     kMaxStartsInARow));
    }
    return apply(std::move(script), cnew, clear);
}

bool director::apply(std::shared_ptr<s_director> script, bool cnew, bool clear) {
    if (clear) m_directors.clear();
    // A wait left by the commands run so far would otherwise hold back the new ones, also when
    // they are only appended.
    m_wait = 0;
    s_director* target = current();
    if (cnew || !target) {
        // Tested before the push, so with a bound of 16 the 16th script fits and a 17th ends the
        // story. After a clear the stack is empty and the test cannot fail.
        if (m_directors.size() >= kMaxDepth)
            return end_story(*script, fmt::format("stories nest deeper than {} scripts", kMaxDepth));
        m_directors.push_back(std::move(script));
        return true;
    }
    // Step and timed commands count together, and the test comes before anything is appended: 4000
    // held plus 96 new ones pass, 97 do not.
    if (target->lists.size() + target->time_lists.size() + script->lists.size() + script->time_lists.size() >
        kMaxCommands) {
        return end_story(*script, fmt::format("a script grows past {} commands", kMaxCommands));
    }
    // Appended commands join the current script; the last element read decides its kind.
    target->lists.insert(target->lists.end(), script->lists.begin(), script->lists.end());
    // The step list holds plain pointers to commands that live in the blocks, so the target must
    // hold the blocks too; `script` is let go when this call ends.
    target->blocks.insert(target->blocks.end(), script->blocks.begin(), script->blocks.end());
    // Taken before the loop because push_back grows the list. With 3 timed commands in place, an
    // appended m_guid of 1 becomes 4.
    const auto numbered = static_cast<std::int64_t>(target->time_lists.size());
    for (auto& timed : script->time_lists) {
        timed->m_guid += numbered;
        target->time_lists.push_back(timed);
    }
    // Appending a script without commands leaves the kind as it was.
    if (!script->lists.empty() || !script->time_lists.empty()) target->is_time_pos = script->is_time_pos;
    // timed_phase runs only the front of the list, so the merged commands must be put in order
    // again. The stable sort keeps commands that compare equal in the order they were appended.
    if (target->is_time_pos) {
        std::stable_sort(target->time_lists.begin(), target->time_lists.end(),
                         [](const auto& a, const auto& b) { return MessageCompare(*a, *b) < 0; });
    }
    return true;
}

bool director::play_director(const std::string& file, const std::string& label, bool cnew, bool clear) {
    auto script = read_script(file, label);
    if (!script) return false;
    m_starts_in_a_row = 0;  // asked from outside: a new story, not one script starting another
    return apply(std::move(script), cnew, clear);
}

bool director::play_director(const std::string& ref) {
    if (ref.empty()) return false;
    const director_ref split = split_director_ref(ref);
    return play_director(split.file, split.label, true, true);
}

void director::play_director_trigger(const std::string& name) {
    const auto found = m_trigger.find(name);
    if (found == m_trigger.end()) return;
    const director_ref split = split_trigger_ref(found->second);
    play_director(split.file, split.label, true, true);
    // play_director only stacks the script and runs none of its commands, so triggers the new
    // script registers come after this clear and are kept.
    m_trigger.clear();
}

// ---- commands ----

bool director::msg(s_command& command) {
    return run(command, nullptr);
}

bool director::run(s_command& command, s_director* script) {
    // Set before the command runs, whatever it returns: the next timed_phase on this script erases
    // a timed command by this mark, and until then the mark keeps it from running twice.
    command.m_remove = true;
    // The function found is kept in the record, so running the same record again needs no second
    // lookup.
    if (!command.m_command) command.m_command = director_commands().find(command.m_type);
    if (command.m_command) {
        const bool went_on = command.m_command(*this, command);
        if (went_on) m_starts_in_a_row = 0;  // it did something other than start a script
        return went_on;
    }
    m_starts_in_a_row = 0;
    if (!script) {
        engine::log_warningf("director: no command \"{}\"; it is skipped", command.m_type);
    } else if (std::find(script->unknown_keys.begin(), script->unknown_keys.end(), command.m_type) ==
               script->unknown_keys.end()) {
        script->unknown_keys.emplace_back(command.m_type);
        engine::log_warningf("director: no command \"{}\"; the script skips it", command.m_type);
    }
    // True lets step_phase move past the unknown command instead of trying it again every frame.
    return true;
}

// ---- the frame ----

bool director::idle() const {
    if (m_learn_pause) return true;
    const sys* hub = sys::_instance.get();
    // Without a hub only the learn pause can hold the director.
    return hub && (hub->m_is_loading || hub->m_pause);
}

void director::update() {
    if (idle()) return;
    const float dt = engine::Engine::current().time().delta();
    shake(dt);
    fade_music(dt);
    timed_phase(dt);
    // The frame that uses up the wait still returns here: with 0.01 s left and a 0.016 s frame,
    // m_wait becomes -0.006 and the next step runs a frame later. The overshoot is not carried
    // over.
    if (m_wait > 0) {
        m_wait -= dt;
        return;
    }
    step_phase();
}

void director::shake(float dt) {
    if (m_shake <= 0) return;
    // At 10 a second, an amplitude of 5 lasts half a second. Clamping to 0 makes the last frame
    // take the branch that puts the root back to x and y 0, once.
    const float a = std::max(0.0f, m_shake - 10 * dt);
    m_shake = a;
    // The amplitude is stored by now, so the shake runs out even when there is no root to move.
    if (!m_root) return;
    engine::Transform& root = m_root->transform();
    const engine::Vec3 was = root.local_position();
    engine::Random& random = engine::random();
    if (a > 0) {
        root.set_local_position({random.range_float(-a, a), random.range_float(-a, a), was.z});
    } else {
        root.set_local_position({0, 0, was.z});
    }
}

void director::timed_phase(float dt) {
    std::shared_ptr<s_director> script = m_directors.empty() ? nullptr : m_directors.back();
    if (!script || !script->is_time_pos || script->time_lists.empty()) return;
    auto& timed = script->time_lists;
    // A command that ran is erased at a later call, not right after it ran, so the list is not
    // changed here behind a running command.
    std::erase_if(timed, [](const auto& m) { return m->m_remove; });
    // All offsets count down together but one command runs a frame, so three that fall due at once
    // run in three successive frames, in list order.
    for (auto& m : timed) {
        if (m->time > 0) m->time -= dt;
    }
    if (timed.empty()) {
        finish_top();
        if (m_directors.empty()) return;
        // The uncovered script goes on in the same frame, but its offsets were not counted down
        // above, so its front command runs now only if it was already due.
        script = m_directors.back();
        if (!script->is_time_pos) return;
    }
    if (script->time_lists.empty()) return;
    s_command* const first = script->time_lists.front();  // its block is held by `script`
    // The mark matters after finish_top: the front of the uncovered script may be the very command
    // that started the script just ended, run already but not yet erased.
    if (first->time <= 0 && !first->m_remove) run(*first, script.get());
}

void director::step_phase() {
    const std::shared_ptr<s_director> script = m_directors.empty() ? nullptr : m_directors.back();
    if (!script || script->is_time_pos) return;
    if (script->pos < static_cast<std::int32_t>(script->lists.size())) {
        // Its block is held by `script`: the command may empty the stack.
        s_command* const command = script->lists[static_cast<std::size_t>(script->pos)];
        // On false nothing more is done to the position or the stack here, since the command may
        // have put another script on top.
        if (!run(*command, script.get())) return;
        ++script->pos;
    }
    // A script without any commands comes straight here and is taken off. The comparison with the
    // top matters because the command may have changed the stack, and finish_top would then remove
    // a different script.
    if (script->finished() && !m_directors.empty() && m_directors.back() == script) finish_top();
}

// Needs a non-empty stack, which both callers make sure of. The loop stops at a timed script,
// whose end is judged in timed_phase once its run commands are erased.
void director::finish_top() {
    m_directors.pop_back();
    // A script whose last command inserted the one just ended has nothing left either: it goes too,
    // so the script below it goes on instead of the stack standing still.
    while (!m_directors.empty() && !m_directors.back()->is_time_pos && m_directors.back()->finished())
        m_directors.pop_back();
}
