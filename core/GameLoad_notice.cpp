// The notice with its QR picture, and the registration request. Nothing in the start-up starts them.

#include "core/GameLoad.h"
#include "core/account_server.h"
#include "core/game_data.h"
#include "engine/device/language.h"
#include "engine/files/texture.h"
#include "engine/log.h"
#include "engine/net/http.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "engine/ui/texture.h"

namespace {

// The notice file for the language the game runs in.
const char* notice_file(engine::SystemLanguage language) {
    // Only Traditional Chinese gets the "_cn" file; Simplified and plain Chinese share the file
    // without a suffix, and any other language gets the English one.
    if (language == engine::SystemLanguage::ChineseTraditional) return "gonggao_cn.txt";
    if (language == engine::SystemLanguage::ChineseSimplified ||
        language == engine::SystemLanguage::Chinese) {
        return "gonggao.txt";
    }
    return "gonggao_en.txt";
}

}  // namespace

// A failed fetch leaves m_gonggao as it was, and the notice is opened either way with whatever
// text is stored.
engine::Task GameLoad::gonggao() {
    game_data& data = game_data::_instance();
    auto request = engine::HttpRequest::get(
        data.get_oss_url() + notice_file(data.GetSystemLanguage()) + get_url_end(), text_reply());
    co_await poll(*request);
    if (request->error().empty()) data.m_gonggao = std::string(request->text());
    show_gonggao();
}

// With m_review at 0 or below the notice is opened by the QR task once its fetch ends; above 0 it
// opens at once and no picture is fetched. The text is set here in both cases, so it is in place
// before the QR task has its reply.
void GameLoad::show_gonggao() {
    if (game_data::_instance().m_review <= 0) {
        start_task(GetQRCodeForWWW());
    } else {
        show(m_Notice_gui, true);
    }
    if (!m_Notice_gui) return;
    engine::SceneObject* des = m_Notice_gui->find("des");
    if (auto* label = des ? des->get_component<engine::UILabel>() : nullptr) {
        label->set_text(game_data::_instance().m_gonggao);
    } else {
        engine::log_error("GameLoad: the notice has no label \"des\"");
    }
}

// A failed request and a reply that is no picture end alike: the notice opens with the QR object
// switched off, so a bad picture never keeps the notice from the player.
engine::Task GameLoad::GetQRCodeForWWW() {
    auto request = engine::HttpRequest::get(m_qrCode + get_url_end(), picture_reply());
    co_await poll(*request);
    std::optional<engine::Image> picture;
    if (request->error().empty()) picture = request->image();
    if (picture && m_qrImage) {
        // The texture is set before the notice is shown, so the notice does not appear with an old
        // or empty picture.
        m_qrImage->set_main_texture(std::make_shared<engine::Texture>("qrcode", std::move(*picture)));
        show(m_Notice_gui, true);
        m_qrImage->object().set_active(true);
    } else {
        if (m_qrImage) m_qrImage->object().set_active(false);
        show(m_Notice_gui, true);
    }
}

// The strings are taken by value because a coroutine can outlive the call that made it; its frame
// keeps its own copies, which are then moved on to the request.
engine::Task GameLoad::Register(std::string user_name, std::string password) {
    co_await register_account(std::move(user_name), std::move(password));
}
