// The shop's gift-code panel: the code typed, sent to the gift-code server, and what it granted.

#include <memory>

#include "core/Loading.h"
#include "core/game_data.h"
#include "core/game_player.h"
#include "core/item_icon.h"
#include "core/sys.h"
#include "engine/log.h"
#include "engine/net/http.h"
#include "engine/scene/engine.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/text_input.h"
#include "engine/ui/texture.h"
#include "shop/ShopManager.h"
#include "shop/gift_code.h"

namespace {

// A reply of ours is a few hundred bytes.
constexpr std::size_t kMaxReplyBytes = 64u << 10;

// Does nothing when there is no Loading instance, so a request runs the same in a scene without
// the overlay.
void busy(bool on) {
    if (Loading* overlay = Loading::_instance.get()) on ? overlay->showGui() : overlay->hideGui();
}

// Ends the request's busy state however the task ends (a stopped task included).
struct request_under_way {
    // Refers to the manager's own member, so the task that holds this guard must be gone before
    // the manager is.
    bool& flag;
    explicit request_under_way(bool& f) : flag(f) {
        flag = true;
        busy(true);
    }
    ~request_under_way() {
        flag = false;
        busy(false);
    }
    // A copy would clear the flag and hide the overlay at its own end, while the request is still
    // running.
    request_under_way(const request_under_way&) = delete;
    request_under_way& operator=(const request_under_way&) = delete;
};

// ShowKayGive clears and refills the same root within one frame, so old and new entries exist side
// by side for a moment; only the inactive state keeps the old ones from taking grid cells.
void clear_entries(engine::SceneObject* root) {
    if (!root) return;
    for (const auto& child : root->children()) {
        child->set_active(false);  // out of the grid's layout now, gone at the frame's end
        engine::destroy(child.get());
    }
}

void prompt(const char* key) {
    sys::prompt_dialog_box(language_text(key));
}

}  // namespace

// A known name counts as handled even when its panel is not set, so true does not mean that
// something was shown.
bool ShopManager::gift_code_click(const std::string& name) {
    if (name == "key_button") {
        if (m_key_code) {
            if (auto* field = m_key_code->get_component<engine::UIInput>()) {
                field->set_default_text(language_text("facebook_26"));
                field->clear();
            }
        }
        if (m_key_panel) m_key_panel->set_active(true);
    } else if (name == "key_input") {
        (void)start_task(input_key());
    } else if (name == "close_key_panel") {
        // Hides the panel only: a request under way goes on, and its reply is still applied.
        if (m_key_panel) m_key_panel->set_active(false);
    } else if (name == "hide_give") {
        if (m_give_panel) m_give_panel->set_active(false);
        clear_entries(m_give_root.get());
    } else {
        return false;
    }
    return true;
}

// The checks that need no server come first, and each leaves before the guard exists, so a refused
// code never shows the overlay.
engine::Task ShopManager::input_key() {
    if (m_gift_code_busy) co_return;
    const auto* field = m_key_code ? m_key_code->get_component<engine::UIInput>() : nullptr;
    const std::string typed = field ? field->value() : std::string();
    if (typed.find_first_not_of(" \t\r\n") == std::string::npos) co_return;  // nothing typed, nothing sent
    // The cleaned code is kept in the task, so what is redeemed after the wait is what was sent,
    // even if the field is edited meanwhile.
    const std::optional<std::string> code = gift_code::clean_code(typed);
    if (!code) {
        prompt("gift_code_invalid");
        co_return;
    }
    // Spares a request for a code known to be used; DoRedeemCode still handles the same outcome
    // from redeem.
    if (gift_code::is_redeemed(*code)) {
        prompt("facebook_15");
        co_return;
    }
    const std::string url = game_data::_instance().m_KeyCodeUrl;
    if (!gift_code::address_allowed(url)) {
        prompt("facebook_17");
        co_return;
    }
    // Nothing suspends between the busy check at the top and this line, so a second press cannot
    // slip in between them.
    request_under_way under_way(m_gift_code_busy);
    // The code is a secret of the player's: it is never logged.
    engine::log("gift code: asking the gift-code server");
    engine::HttpOptions options;
    options.max_reply_bytes = kMaxReplyBytes;
    const std::shared_ptr<engine::HttpRequest> request =
        engine::HttpRequest::post(url, gift_code::request_body(*code), "application/json", options);
    co_await *request;
    if (!request->error().empty()) {
        engine::log_warningf("gift code: the request failed: {}", request->error());
        prompt("facebook_17");
        co_return;
    }
    // The guard is still alive here, so the busy flag stays set until the reply has been applied.
    DoRedeemCode(*code, request->text());
}

// Only a granted reply reaches redeem. A refusal and an unreadable reply show the player the same
// text and differ only in the log.
void ShopManager::DoRedeemCode(const std::string& code, std::string_view body) {
    const gift_code::reply reply = gift_code::read_reply(body);
    if (reply.what != gift_code::reply::kind::granted) {
        if (reply.what == gift_code::reply::kind::malformed)
            engine::log_errorf("gift code: the server's reply is not understood ({}); nothing granted",
                               reply.why);
        else
            engine::logf("gift code: {}", reply.why);
        prompt("facebook_16");
        return;
    }
    const gift_code::redemption done = gift_code::redeem(code, reply);
    // An already redeemed code returns with the panel still open and the balances untouched; the
    // other two outcomes go on to close the panel and refresh the labels.
    switch (done.what) {
        case gift_code::outcome::already_redeemed:
            prompt("facebook_15");
            return;
        case gift_code::outcome::empty:
            prompt("gift_code_empty");
            break;
        case gift_code::outcome::granted:
            ShowKayGive(done.granted);
            break;
    }
    if (m_key_panel) m_key_panel->set_active(false);
    show_select_page_balance();
    refresh_balances();
}

// Display only: redeem has already returned, so leaving early for lack of a template or root loses
// the list, not the grant.
void ShopManager::ShowKayGive(const std::vector<std::pair<int, int>>& rewards) {
    if (!m_give_item || !m_give_root) return;
    clear_entries(m_give_root.get());
    game_data& data = game_data::_instance();
    // The pair (1000011, 2) gives an entry named "1000011" whose "des" label reads "2"; an id
    // without a table row keeps the template's picture.
    for (const auto& [id, count] : rewards) {
        engine::SceneObject& entry = engine::instantiate(*m_give_item, m_give_root.get());
        entry.set_name(std::to_string(id));
        entry.transform().set_local_position(engine::Vec3(0.0f));
        entry.transform().set_local_scale(engine::Vec3(1.0f));
        entry.transform().set_local_euler_angles(engine::Vec3(0.0f));
        if (engine::SceneObject* des = entry.find("des"))
            if (auto* label = des->get_component<engine::UILabel>()) label->set_text(std::to_string(count));
        if (engine::SceneObject* picture = entry.find("item"))
            if (auto* texture = picture->get_component<engine::UITexture>())
                if (const auto row = data.get_t_item(id)) texture->set_main_texture(item_icon(*row));
        entry.set_active(true);
    }
    // Asked for once, after the loop, when all new entries are active and the cleared ones are
    // not.
    if (auto* grid = m_give_root->get_component<engine::UIGrid>()) grid->set_reposition_now(true);
    if (m_give_panel) m_give_panel->set_active(true);
}
