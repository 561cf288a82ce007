#pragma once
// Giving the heroine a gift (an item of type 23), once a game day: the rule the gift room follows.
// The gift is checked first (a gift row whose reaction script names a file and a label, and no gift
// given yet this game day); only then is its diamond price charged, and the charge, today's mark,
// the pending super reward, the cool-down and the gift's attribute change are one save point. The
// day manager deletes today's mark when a new game day begins.

#include <optional>
#include <string>

struct s_t_item;

namespace gift_room {

inline constexpr int kGiftType = 23;
inline constexpr int kCoolDownMinutes = 480;

// The reaction script of a gift row: its `value_0` split at the comma into exactly two non-empty
// parts (file, label).
struct reaction {
    std::string file, label;
};
[[nodiscard]] std::optional<reaction> reaction_of(const s_t_item& gift);

[[nodiscard]] bool given_today();

enum class give_result { given, already_today, not_a_gift, short_of_diamonds };
// Gives the gift: see above. Short of diamonds the shortage dialog has been asked for, its OK posting
// `ok_key` and its cancel `no_key`.
give_result give(const s_t_item& gift, const std::string& ok_key, const std::string& no_key);

}  // namespace gift_room
