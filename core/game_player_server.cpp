// The player record's requests to the account server: fetching the save document at sign-in, sending
// it with the account's name and password, and sending a text as the account's data. The addresses
// derive from the save address of game_data; account_post refuses any that is not safe for them.

#include <nlohmann/json.hpp>

#include "core/Loading.h"
#include "core/account_server.h"
#include "core/cmessage_center.h"
#include "core/game_data.h"
#include "core/game_player.h"
#include "core/sys.h"
#include "engine/log.h"
#include "engine/prefs/pref_store.h"

namespace {

// 3: the dialog's expression picture.
constexpr int kDialogPicture = 3;
// An error reply without a listed code.
constexpr const char* kServerError = "服务器异常";

void hide_busy_overlay() {
    if (Loading* overlay = Loading::_instance.get()) overlay->hideGui();
}

void show_busy_overlay() {
    if (Loading* overlay = Loading::_instance.get()) overlay->showGui();
}

// The error text a reply of the upload shows; empty for a saved document.
std::string upload_error(const std::optional<std::string>& result) {
    if (!result) return kServerError;
    if (*result == "0" || *result == "-0") return {};
    if (*result == "-1") return "密码错误";
    if (*result == "-2") return "内部错误";
    if (*result == "-3") return "字符长度错误";
    if (*result == "-4") return language_text("label_random_tips84");
    return kServerError;
}

}  // namespace

engine::Task game_player::SignIn() {
    show_busy_overlay();
    const auto request = account_post(game_data::_instance().m_server_save_url + "user_view_data",
                                      {{"user_id", user_id.value_or("")}, {"token", token.value_or("")}});
    if (request) co_await request;
    if (!request || !request->error().empty()) {
        sys::prompt_dialog_box(language_text("neo_notice69"));
        hide_busy_overlay();
        co_return;
    }
    hide_busy_overlay();
    const std::string reply(request->text());
    if (reply_result(reply) == "0") {
        LoadGameData(reply);
    } else {
        engine::log("sign-in: the server did not hand out a save document");
    }
}

engine::Task game_player::UpdateDataToServer(std::string account, std::string password) {
    engine::log("------UpdateDataToServer------");
    const std::string document = Collecting_Data();
    engine::prefs().set_string("local_girl", document);
    engine::prefs().set_string("local_name", account);
    engine::prefs().save();
    const auto request = account_post(
        game_data::_instance().m_server_save_url,
        {{"username", std::move(account)}, {"password", std::move(password)}, {"data", document}});
    if (request) co_await request;
    if (!request || !request->error().empty()) {
        hide_busy_overlay();
        auto again = std::make_shared<s_message>(sys::kUploadAgainKey);
        cmessage_center::post(again);
        sys::Select_dialog_box("上传失败", "网络连接不稳定,请重新尝试", "确定", again, kDialogPicture);
        co_return;
    }
    const std::optional<std::string> result = reply_result(request->text());
    const std::string error = upload_error(result);
    if (error == kServerError)
        engine::log_errorf("upload: unexpected reply (result {})", result.value_or("missing"));
    hide_busy_overlay();
    if (!sys::_instance) co_return;
    if (error.empty()) {
        cmessage_center::post("DataSaveSuccess");
    } else {
        ShowDialog(error);
    }
}

engine::Task game_player::UpdateDataToServer(std::string text) {
    if (text.empty()) {
        co_await engine::next_frame();
        co_return;
    }
    const auto request = account_post(
        game_data::_instance().m_server_save_url + "user_modify_data",
        {{"user_id", user_id.value_or("")}, {"token", token.value_or("")}, {"param", std::move(text)}});
    if (!request) co_return;
    co_await request;
    engine::logf("data update: {}", request->error().empty() ? request->text() : request->error());
}
