/*
 * Turns the parsed XML of a unit script into a unit_script value. A short-lived reader walks the
 * root once per kind, and the passes are chained so that a false from one skips the rest. The
 * helpers for required values record the fault in `problem` and hand back an empty optional, which
 * their callers turn into false. Names and root attributes go straight into the result, while an
 * action set is built aside and joins it only when complete. Within a set a running offset passes
 * from step to step, so steps must be read in document order.
 */
#include "heroine/unit_script.h"

#include <string_view>

#include "core/table_cells.h"

namespace {

// One pass over the document; the first fault ends it and is kept in `problem`.
class reader {
  public:
    // Keeps references to both arguments, so the reader must not outlive the result it fills or
    // the text function.
    reader(unit_script& out, const unit_script_texts& texts) : m_out(out), m_texts(texts) {}

    // The && fixes the order and stops at the first false. The outcome itself is dropped because a
    // fault is already noted in `problem`.
    void read(const pugi::xml_node& root) {
        (void)(read_names(root, "default_part", m_out.default_parts) &&
               read_names(root, "default_clip", m_out.default_clips) && read_attributes(root) &&
               read_action_sets(root));
    }

  private:
    bool fail(std::string what) {
        m_out.problem = std::move(what);
        return false;
    }

    // A required text attribute.
    std::optional<std::string> text(const pugi::xml_node& node, const char* name) {
        // Only a missing attribute is a fault: name="" passes and gives an empty string.
        const auto attribute = node.attribute(name);
        if (!attribute) {
            fail(std::string("<") + node.name() + "> without " + name);
            return std::nullopt;
        }
        return std::string(attribute.value());
    }

    // A required number; absent or not a number stops the reading.
    std::optional<float> number(const pugi::xml_node& node, const char* name) {
        const auto attribute = node.attribute(name);
        // An absent attribute and a bad text end in the same empty value, so bad_number looks at
        // the attribute again to word the two cases apart.
        const auto value = attribute ? parse_table_float(attribute.value()) : std::nullopt;
        if (!value) bad_number(node, name, attribute);
        return value;
    }

    // As number, but for integers: speed="2.5" is refused, not rounded.
    std::optional<int> whole(const pugi::xml_node& node, const char* name) {
        const auto attribute = node.attribute(name);
        const auto value = attribute ? parse_table_integer<int>(attribute.value()) : std::nullopt;
        if (!value) bad_number(node, name, attribute);
        return value;
    }

    void bad_number(const pugi::xml_node& node, const char* name, const pugi::xml_attribute& attribute) {
        if (!attribute)
            fail(std::string("<") + node.name() + "> without " + name);
        else
            fail(std::string("<") + node.name() + "> " + name + "=\"" + attribute.value() +
                 "\" is not a number");
    }

    // Appends as it goes: for the elements p, one without a name, and q, the list ends up holding
    // just p.
    bool read_names(const pugi::xml_node& root, const char* element, std::vector<std::string>& out) {
        for (const auto node : root.children(element)) {
            auto name = text(node, "name");
            if (!name) return false;
            out.push_back(std::move(*name));
        }
        return true;
    }

    bool read_attributes(const pugi::xml_node& root) {
        if (const auto height = root.attribute("name_height")) {
            // Set before the text is looked at, so name_height="" leaves the flag true and the
            // number absent; only a non-empty text has to parse.
            m_out.name_height_given = true;
            if (*height.value()) {
                m_out.name_height = number(root, "name_height");
                if (!m_out.name_height) return false;
            }
        }
        if (const auto accept = root.attribute("accept")) m_out.accept = accept.value();
        if (root.attribute("speed")) {
            m_out.speed = whole(root, "speed");
            if (!m_out.speed) return false;
        }
        // Reached only when neither height nor speed gave a fault. Otherwise the flag stays false,
        // though values read before the fault are already stored.
        m_out.attributes_read = true;
        return true;
    }

    bool read_action_sets(const pugi::xml_node& root) {
        for (const auto node : root.children("actions")) {
            // Filled locally and moved into the result after its last step, so a return in between
            // leaves no half-read set behind.
            s_action_set set;
            const auto name = text(node, "name");
            if (!name) return false;
            set.m_name = *name;
            // The three optional attributes are parsed only when present; otherwise the initial
            // values of s_action_set stand.
            if (node.attribute("speed")) {
                const auto speed = number(node, "speed");
                if (!speed) return false;
                set.m_speed = *speed;
            }
            if (node.attribute("probability")) {
                const auto weight = whole(node, "probability");
                if (!weight) return false;
                set.m_num = *weight;
            }
            if (node.attribute("step")) {
                const auto step = whole(node, "step");
                if (!step) return false;
                // Folds the number to 0 or 1: a 2 counts as 0.
                set.m_step = *step == 1 ? 1 : 0;
            }
            // The sum of the waits so far, declared inside the loop so that each set starts from 0
            // again.
            float offset = 0;
            for (const auto step_node : node.children("atcion")) {
                s_action step;
                if (!read_step(step_node, set.m_name, offset, step)) return false;
                set.m_actions.push_back(std::move(step));
            }
            m_out.actions.push_back(std::move(set));
        }
        return true;
    }

    // Fills `step` and, for a wait, moves `offset` on. Type and time are required of every kind,
    // waits included. After a false the caller must discard the step, which may be partly filled.
    bool read_step(const pugi::xml_node& node, const std::string& set_name, float& offset, s_action& step) {
        const auto type = text(node, "type");
        const auto time = type ? number(node, "time") : std::nullopt;
        if (!time) return false;
        step.m_type = *type;
        step.m_time = offset + *time;
        // A view into step.m_type, so that string must stay unchanged while the branches below
        // compare against it.
        const std::string_view t = step.m_type;

        auto strings = [&](std::initializer_list<const char*> names) {
            // A missing attribute is no fault here: pugixml gives an empty text for it, and
            // storing that keeps the later strings at their index.
            for (const char* name : names) step.m_string.emplace_back(node.attribute(name).value());
        };
        auto floats = [&](std::initializer_list<const char*> names) {
            for (const char* name : names) {
                const auto value = number(node, name);
                if (!value) return false;
                step.m_floats.push_back(*value);
            }
            return true;
        };
        // `follow` may be left out: the effect then follows its bone.
        auto follow = [&] {
            if (!node.attribute("follow")) {
                step.m_ints.push_back(1);
                return true;
            }
            const auto value = whole(node, "follow");
            if (value) step.m_ints.push_back(*value);
            return value.has_value();
        };

        if (t == "anim" || t == "action" || t == "show_effect_object" || t == "hide_effect_object" ||
            t == "show_effect_object_trail" || t == "hide_effect_object_trail" || t == "target_action") {
            strings({"name"});
        } else if (t == "mm_face") {
            strings({"v0"});
        } else if (t == "sound") {
            strings({"sound"});
            // A sound without `loop` leaves m_floats empty, so readers of the step must check its
            // size.
            if (node.attribute("loop") && !floats({"loop"})) return false;
        } else if (t == "game_speed") {
            return floats({"speed"});
        } else if (t == "shake_cam" || t == "shake_ui") {
            return floats({"shake"});
        } else if (t == "entity" || t == "target_entity" || t == "copy_effect_object") {
            strings({"name"});
            return floats({"remove_time"});
        } else if (t == "entity_bone" || t == "target_entity_bone" || t == "target_copy_effect_object") {
            strings({"name", "bone"});
            // A bad `follow` skips remove_time, so `problem` keeps the first fault instead of
            // being overwritten.
            return follow() && floats({"remove_time"});
        } else if (t == "entity_link") {
            strings({"name", "bone"});
            return floats({"remove_time"});
        } else if (t == "entity_cast") {
            strings({"name", "bone", "effect", "skill", "action"});
            return floats({"speed"});
        } else if (t == "skill_export") {
            return floats({"export"});
        } else if (t == "skill_end") {
            (set_name == "attack" ? m_out.attack_end_time : m_out.skill_end_time) = step.m_time;
        } else if (t == "action_wait") {
            const auto wait = number(node, "v0");
            if (!wait) return false;
            // Only v0 counts, not the wait's own time: after v0="2" time="1" a step at 0.5 fires
            // at 2.5, not 3.5. Further waits add up.
            offset += *wait;
        } else if (t == "mm_talk") {
            // A key left out adds nothing, so with v1 alone its text sits at index 0.
            for (const char* name : {"v0", "v1"})
                if (const auto key = node.attribute(name)) step.m_string.push_back(m_texts(key.value()));
        }
        // Types without a branch above end here too: the step is kept with just its type and time.
        return true;
    }

    unit_script& m_out;
    const unit_script_texts& m_texts;
};

}  // namespace

unit_script read_unit_script(const pugi::xml_node& root, const unit_script_texts& texts) {
    unit_script out;
    reader(out, texts).read(root);
    return out;
}
