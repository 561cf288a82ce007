// Flow commands: starting, inserting and appending scripts, branches, triggers and the step wait.
//
// A command that starts a script answers false (the frame's work ends, the stack already changed).
// When its script cannot be read, one error has been logged and nothing changed: it answers true, so
// the script goes on with its next command instead of asking again every frame.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_data.h"
#include "core/game_player.h"
#include "director/director.h"
#include "director/director_args.h"
#include "director/director_commands.h"
#include "director/director_ref.h"
#include "engine/log.h"
#include "engine/math/random.h"

namespace {

// Reads `ref` and puts it on the stack as asked; `before` runs first, once the script has been read.
template <class Before>
bool start(director& d, std::string_view ref, bool cnew, bool clear, Before before) {
    const director_ref split = split_director_ref(ref);
    auto script = d.read_script(split.file, split.label);
    if (!script) return true;
    before();
    (void)d.start_from_script(std::move(script), cnew, clear);
    return false;
}

bool start(director& d, std::string_view ref, bool cnew, bool clear) {
    return start(d, ref, cnew, clear, [] {});
}

// The current script goes on past the command that inserts or appends.
auto past_this_command(director& d) {
    return [&d] {
        if (s_director* running = d.current()) ++running->pos;
    };
}

bool once_director(director& d, s_command& m) {
    const director_args args(m);
    const auto first = args.text(0);
    const auto alternative = args.text(1);
    if (!first || !alternative) return true;
    const std::string played(*first);
    if (d.m_once_director.contains(played)) return start(d, *alternative, true, true);
    d.m_once_director[played] = played;
    return start(d, *first, true, true);
}

bool play_director(director& d, s_command& m) {
    const auto ref = director_args(m).text(0);
    return ref ? start(d, *ref, true, true) : true;
}

bool insert_director(director& d, s_command& m) {
    const auto ref = director_args(m).text(0);
    return ref ? start(d, *ref, true, false, past_this_command(d)) : true;
}

bool add_director(director& d, s_command& m) {
    const auto ref = director_args(m).text(0);
    return ref ? start(d, *ref, false, false, past_this_command(d)) : true;
}

bool select_sz_director(director& d, s_command& m) {
    const director_args args(m);
    const auto type = args.integer(0);
    const auto worn_ref = args.text(1);
    const auto other_ref = args.text(2);
    if (!type || !worn_ref || !other_ref) return true;
    const int body = game_player::_instance().get_value_int("sz_1");
    bool wearing = false;
    if (body > 0) {
        const auto item = game_data::_instance().get_t_item(body);
        wearing = item && item->type == *type;
    }
    return start(d, wearing ? *worn_ref : *other_ref, true, true);
}

// A weighted pick among the arguments; nothing (logged) when no entry has a weight.
std::optional<std::string_view> pick(const s_command& m) {
    const auto picked = weighted_pick(m.m_string, engine::random());
    if (!picked) {
        engine::log_errorf(
            "director: \"{}\" has nothing to pick (no entry with a weight above 0); it is skipped", m.m_type);
        return std::nullopt;
    }
    return m.m_string[*picked];
}

bool random_director(director& d, s_command& m) {
    const auto ref = pick(m);
    return ref ? start(d, *ref, true, true) : true;
}

bool random_insert(director& d, s_command& m) {
    const auto ref = pick(m);
    return ref ? start(d, *ref, true, false, past_this_command(d)) : true;
}

bool random_add(director& d, s_command& m) {
    const auto ref = pick(m);
    return ref ? start(d, *ref, false, false, past_this_command(d)) : true;
}

bool register_trigger(director& d, s_command& m) {
    const director_args args(m);
    const auto name = args.text(0);
    const auto ref = args.text(1);
    if (name && ref) d.m_trigger[std::string(*name)] = *ref;
    return true;
}

bool wait(director& d, s_command& m) {
    if (const auto seconds = director_args(m).number(0)) d.m_wait = *seconds;
    return true;
}

bool no_effect(director&, s_command&) {
    return true;
}

bool default_parts(director& d, s_command& m) {
    const auto key = director_args(m).text(0);
    if (key)
        d.m_default_parts[std::string(*key)] =
            std::vector<std::string>(m.m_string.begin() + 1, m.m_string.end());
    return true;
}

}  // namespace

void add_flow_commands(director_command_table& table) {
    table.add("once_director", &once_director);
    table.add("play_director", &play_director);
    table.add("insert_director", &insert_director);
    table.add("add_director", &add_director);
    table.add("select_sz_director", &select_sz_director);
    table.add("random_director", &random_director);
    table.add("random_insert", &random_insert);
    table.add("random_add", &random_add);
    table.add("register_trigger", &register_trigger);
    table.add("wait", &wait);
    table.add("guide", &no_effect);
    table.add("hide_phone", &no_effect);
    table.add("show_head_point", &no_effect);
    table.add("hide_head_point", &no_effect);
    table.add("default_parts", &default_parts);
}
