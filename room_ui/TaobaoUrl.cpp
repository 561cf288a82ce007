/*
 * Fetches a promo picture at start, opens a page showing it, and sends the page's link buttons to
 * the device's browser. The download and the opening are separate tasks that meet at m_tex: the
 * opening task polls until a texture is there and the room screen is visible. Picture and link
 * addresses are checked against the host list in game_data, the picture with one exception for
 * this machine.
 */
#include "room_ui/TaobaoUrl.h"

#include <algorithm>
#include <cctype>

#include "core/game_data.h"
#include "engine/device/device.h"
#include "engine/files/texture.h"
#include "engine/log.h"
#include "engine/net/http.h"
#include "engine/net/url.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/texture.h"
#include "room_ui/TrainMainPage.h"

namespace {

// 4 shifted left by 20 is 4194304 bytes, the largest reply accepted for the picture.
constexpr std::size_t kMaxPicture = 4u << 20;

std::string lower(std::string text) {
    // The lambda takes unsigned char because tolower is undefined for negative char values.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

}  // namespace

void TaobaoUrl::describe(engine::Fields& f) {
    f.add("m_page", &TaobaoUrl::m_page);
    f.add("m_tex", &TaobaoUrl::m_tex);
}

void TaobaoUrl::describe_methods(engine::Methods& m) {
    m.add("OpenTaobaoPage", &TaobaoUrl::OpenTaobaoPage);
    m.add("OnClick", &TaobaoUrl::OnClick);
}

// A host passes if it equals a listed one or ends with a dot and that one, in any letter case:
// with "b.c" listed, "a.b.c" passes and "ab.c" does not. The dot is what keeps out names that
// merely end in the same letters. An empty list allows nothing.
bool TaobaoUrl::allowed(const std::string& url, const std::vector<std::string>& hosts) {
    if (engine::url_scheme(url) != "https" || !engine::is_web_url(url)) return false;
    const std::string host = lower(engine::url_host(url));
    if (host.empty()) return false;
    return std::any_of(hosts.begin(), hosts.end(), [&](const std::string& allowed_host) {
        const std::string a = lower(allowed_host);
        return host == a || (host.size() > a.size() && host.ends_with("." + a));
    });
}

void TaobaoUrl::start() {
    const game_data& data = game_data::_instance();
    // On these early returns nothing is fetched, so this class puts no texture on m_tex and a
    // requested opening goes on waiting.
    if (data.m_review == 1 || data.m_taobao_image.empty()) return;
    // The picture may also come from this machine (the local server); links never leave for it.
    const bool local = engine::is_web_url(data.m_taobao_image) &&
                       engine::is_loopback_host(engine::url_host(data.m_taobao_image));
    if (!local && !allowed(data.m_taobao_image, data.m_promo_hosts)) {
        engine::log_warningf(
            "TaobaoUrl: the promo picture {} is not an https address of an allowed host; not fetched",
            data.m_taobao_image);
        return;
    }
    (void)start_task(download());
}

engine::Task TaobaoUrl::download() {
    // Copied, so each try uses the same address even if game_data changes while the task is
    // suspended.
    const std::string address = game_data::_instance().m_taobao_image;
    float pause = 1;
    for (int attempt = 1; attempt <= kDownloadTries; ++attempt) {
        engine::HttpOptions options;
        options.max_reply_bytes = kMaxPicture;
        auto request = engine::HttpRequest::get(address, options);
        while (!request->is_done()) co_await engine::wait_seconds(0.1f);
        // A reply without an error that does not decode as an image counts as a failed try as
        // well.
        if (request->error().empty()) {
            if (std::optional<engine::Image> picture = request->image()) {
                if (m_tex)
                    m_tex->set_main_texture(std::make_shared<engine::Texture>("promo", std::move(*picture)));
                co_return;
            }
        }
        // Leaves before the pause, since no try follows the last one.
        if (attempt == kDownloadTries) break;
        co_await engine::wait_seconds(pause);
        // The pauses between tries double: 1 second, then 2, then 4, for as long as tries remain.
        pause *= 2;
    }
    engine::log_warningf("TaobaoUrl: the promo picture could not be fetched after {} tries", kDownloadTries);
}

void TaobaoUrl::OpenTaobaoPage() {
    // One waiting task is enough; further calls are dropped until it has opened the page.
    if (m_waiting) return;
    m_waiting = true;
    (void)start_task(open_when_ready());
}

engine::Task TaobaoUrl::open_when_ready() {
    while (true) {
        const TrainMainPage* room = TrainMainPage::_instance.get();
        // active_in_hierarchy also turns false when a parent of the room screen is hidden, so the
        // page does not open over another view.
        const bool room_shown = room && room->m_gui && room->m_gui->active_in_hierarchy();
        if (m_tex && m_tex->main_texture() && room_shown) break;
        co_await engine::wait_seconds(2);
    }
    // Cleared once the wait is over, so a later call can open the page again after it was closed.
    m_waiting = false;
    if (m_page) m_page->set_active(true);
}

void TaobaoUrl::OnClick(engine::SceneObject* button) {
    if (!button) return;
    const std::string& name = button->name();
    if (name == "close") {
        if (m_page) m_page->set_active(false);
        return;
    }
    const game_data& data = game_data::_instance();
    // Any other button name gives null and the press is ignored.
    const std::string* link = name == "url1"   ? &data.m_taobao_url1
                              : name == "url2" ? &data.m_taobao_url2
                              : name == "url3" ? &data.m_taobao_url3
                                               : nullptr;
    if (!link) return;
    // Checked at each press, and without the exception for this machine that the picture has.
    if (!allowed(*link, data.m_promo_hosts)) {
        engine::log_warningf("TaobaoUrl: {} is not an https address of an allowed host; not opened", *link);
        return;
    }
    (void)engine::device().open_url(*link);
}
