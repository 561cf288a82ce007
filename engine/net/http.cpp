/*
 * Runs HTTP transfers on one shared curl multi handle, and reads local files under the streaming
 * folder through the same request type. The constructor picks the path from the address: a local
 * address is finished before the factory returns, while a network one is added to the multi handle
 * and listed as active. Http::pump then drives curl, whose callbacks just store bytes and counts,
 * and afterwards turns curl's done messages into calls to finish. While m_transfer is set, the
 * easy handle sits in the multi handle and the request in the active list, so both must be undone
 * together.
 */
#include "engine/net/http.h"

#include <algorithm>

#include <curl/curl.h>

#include "engine/files/folders.h"
#include "engine/image/image.h"
#include "engine/image/picture_cache.h"
#include "engine/log.h"
#include "engine/net/url.h"
#include "engine/scene/engine.h"
#include "engine/scene/run_local.h"

namespace engine {
namespace detail {

// What curl needs kept alive while a transfer runs.
struct HttpTransfer {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string post_body;  // curl reads it in place, so it lives here until the end
    char error_buffer[CURL_ERROR_SIZE] = {};
    curl_off_t received = 0;
    curl_off_t expected = 0;  // 0 while the server has not said how much it sends

    // Expects the easy handle to be out of the multi handle already. The header list goes last
    // because curl does not copy it and the easy handle still points at it.
    ~HttpTransfer() {
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }

    // Called by curl from inside pump. Returning anything but 0 here would abort the transfer.
    static int on_progress(void* self, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
        auto* t = static_cast<HttpTransfer*>(self);
        t->expected = total;
        t->received = now;
        return 0;
    }

    static std::size_t on_data(char* data, std::size_t size, std::size_t count, void* request) {
        auto* r = static_cast<HttpRequest*>(request);
        const std::size_t n = size * count;
        // The body never grows past the limit, so the subtraction cannot wrap. With a limit of 10
        // and 8 bytes held, 2 more fit exactly and 3 are refused as a whole.
        if (n > r->m_max_bytes - r->m_body.size()) {
            // Returning short makes curl stop the transfer; nothing more is read or kept.
            r->m_too_large = true;
            return 0;
        }
        r->m_body.append(data, n);
        return n;
    }
};

}  // namespace detail

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

struct HttpState {
    HttpState() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
    }
    CURLM* multi = nullptr;
    // Not owned: a request adds itself in start_network and takes itself off in finish or its
    // destructor.
    std::vector<HttpRequest*> active;
};

// Never destroyed: requests held by other statics may still be dropped at exit.
HttpState& state() {
    static auto* s = new HttpState();
    return *s;
}

// What the transfers are to one run: its frames pump them, and its end cancels what still runs, so no
// request waits for frames that will never come.
struct HttpRun {
    ~HttpRun() { Http::cancel_all(); }
};

RunLocal<HttpRun> g_http_run(RunOrder::http,
                             [](HttpRun&) { Engine::current().add_frame_pump(&Http::pump, RunOrder::http); });

std::string encode_form(const FormFields& fields) {
    std::string out;
    auto append_escaped = [&](const std::string& text) {
        // A length of 0 makes curl measure the text itself, which still gives an empty result for
        // an empty field. The returned string belongs to curl, hence curl_free.
        char* escaped = curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size()));
        out += escaped;
        curl_free(escaped);
    };
    for (const auto& [name, value] : fields) {
        // Each pair writes at least its '=', so a non-empty result means a pair came before, even
        // one with an empty name.
        if (!out.empty()) out += '&';
        append_escaped(name);
        out += '=';
        append_escaped(value);
    }
    return out;
}

// The local path a file:// address names; empty when it names another host or does not parse.
std::string file_url_path(const std::string& url) {
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), &curl_url_cleanup);
    if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return {};
    char* path = nullptr;
    if (curl_url_get(parsed.get(), CURLUPART_PATH, &path, CURLU_URLDECODE) != CURLUE_OK) return {};
    std::string out = path;
    curl_free(path);
    return out;
}

std::string too_large_error(std::size_t limit) {
    return fmt::format("reply larger than {} bytes", limit);
}

std::string transfer_error(CURLcode code, const char* detail) {
    if (detail && *detail) return fmt::format("{}: {}", curl_easy_strerror(code), detail);
    return curl_easy_strerror(code);
}

}  // namespace

std::unique_ptr<HttpRequest> HttpRequest::get(std::string url, HttpOptions options) {
    return std::unique_ptr<HttpRequest>(new HttpRequest(std::move(url), Method::Get, {}, {}, options));
}

std::unique_ptr<HttpRequest> HttpRequest::post_form(std::string url, const FormFields& fields,
                                                    HttpOptions options) {
    std::string body = encode_form(fields);
    return std::unique_ptr<HttpRequest>(new HttpRequest(std::move(url), Method::Post, std::move(body),
                                                        "application/x-www-form-urlencoded", options));
}

std::unique_ptr<HttpRequest> HttpRequest::post(std::string url, std::string body, std::string content_type,
                                               HttpOptions options) {
    return std::unique_ptr<HttpRequest>(
        new HttpRequest(std::move(url), Method::Post, std::move(body), std::move(content_type), options));
}

// Local addresses and refusals call finish from in here, so such a request is already done when
// its factory returns and never needs a pump.
HttpRequest::HttpRequest(std::string url, Method method, std::string body, std::string content_type,
                         const HttpOptions& options)
    : m_url(std::move(url)), m_max_bytes(options.max_reply_bytes) {
    const std::string scheme = url_scheme(m_url);
    if (scheme == "http" || scheme == "https") {
        start_network(method, std::move(body), std::move(content_type), options);
    } else if (scheme == "file") {
        const std::string path = file_url_path(m_url);
        if (path.empty())
            finish("not a local file address");
        else
            read_local_file(path);
    } else if (scheme.empty() && m_url.starts_with('/')) {
        read_local_file(m_url);
    } else {
        finish("unsupported address");
    }
}

// A finished request has no transfer left. Otherwise the handle must leave the multi handle here,
// before the destruction of m_transfer cleans it up.
HttpRequest::~HttpRequest() {
    if (!m_transfer) return;
    auto& s = state();
    curl_multi_remove_handle(s.multi, m_transfer->easy);
    std::erase(s.active, this);
}

void HttpRequest::start_network(Method method, std::string body, std::string content_type,
                                const HttpOptions& options) {
    auto t = std::make_unique<detail::HttpTransfer>();
    t->easy = curl_easy_init();
    if (!t->easy) {
        finish("could not start a transfer");
        return;
    }
    CURL* e = t->easy;
    curl_easy_setopt(e, CURLOPT_URL, m_url.c_str());
    // Lets pump get from a finished easy handle back to its request. The raw pointer holds because
    // the request cannot be copied and detaches itself before it dies.
    curl_easy_setopt(e, CURLOPT_PRIVATE, this);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &detail::HttpTransfer::on_data);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, &detail::HttpTransfer::on_progress);
    // The pointer stays valid when t moves into m_transfer below, as only the ownership changes
    // hands.
    curl_easy_setopt(e, CURLOPT_XFERINFODATA, t.get());
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->error_buffer);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options.connect_timeout.count()));
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(options.total_timeout.count()));
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
    // Replies are inflated before on_data sees them, so the count there is of decoded bytes. The
    // length a server states is that of the packed reply, which is why the limit is checked in
    // both places.
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    // A reply that says up front it is too large does not even start.
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.max_reply_bytes));
    curl_easy_setopt(e, CURLOPT_USERAGENT, "roomlife");
    if (method == Method::Post) {
        t->post_body = std::move(body);
        curl_easy_setopt(e, CURLOPT_POST, 1L);
        // The explicit size lets a body contain zero bytes; without it curl would stop at the
        // first one.
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t->post_body.size()));
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, t->post_body.data());
        t->headers = curl_slist_append(t->headers, ("Content-Type: " + content_type).c_str());
        // Servers that ignore "Expect: 100-continue" would stall every larger body by a second.
        t->headers = curl_slist_append(t->headers, "Expect:");
        curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
    }
    auto& s = state();
    // On failure m_transfer is still unset, so finish does not touch the multi handle and t frees
    // the easy handle on return.
    if (curl_multi_add_handle(s.multi, e) != CURLM_OK) {
        finish("could not start a transfer");
        return;
    }
    m_transfer = std::move(t);
    s.active.push_back(this);
    Http::join_run();
}

void HttpRequest::read_local_file(const std::string& path) {
    const std::filesystem::path& folder = folders().streaming;
    // Works on the text of the paths alone: with the folder /data/s, "/etc/x" becomes
    // "../../etc/x". resolve_inside then decides whether the result stays in the folder.
    const auto relative = std::filesystem::path(path).lexically_relative(folder);
    const auto inside = relative.empty() ? std::nullopt : resolve_inside(folder, relative.string());
    if (!inside) {
        finish("refused: not inside the data folder");
        return;
    }
    std::error_code ec;
    // Checked before reading, so an oversized file is not loaded first. An error here is passed
    // over because the read below reports a missing file.
    const auto size = std::filesystem::file_size(*inside, ec);
    if (!ec && size > m_max_bytes) {
        finish(too_large_error(m_max_bytes));
        return;
    }
    auto bytes = read_file_bytes(*inside);
    if (!bytes) {
        finish("file not found");
        return;
    }
    m_body.assign(bytes->begin(), bytes->end());
    finish({});
}

// The common end for success, failure and cancelling; an empty error means success. Resetting
// m_transfer frees its error buffer, so callers must build their message beforehand. The body is
// left as it is.
void HttpRequest::finish(std::string error) {
    if (m_transfer) {
        auto& s = state();
        curl_multi_remove_handle(s.multi, m_transfer->easy);
        std::erase(s.active, this);
        m_transfer.reset();
    }
    m_error = std::move(error);
    m_done = true;
    if (!m_error.empty()) log_warningf("request failed: {}: {}", m_url, m_error);
}

float HttpRequest::progress() const {
    if (m_done) return 1.0f;
    if (!m_transfer || m_transfer->expected <= 0) return 0.0f;
    // Capped so that 1 is seen only once done: 50 of 200 bytes gives 0.25, while 200 of 200 gives
    // 0.99 until pump completes the request.
    return std::min(0.99f,
                    static_cast<float>(m_transfer->received) / static_cast<float>(m_transfer->expected));
}

// A view into the body, not a copy: it ends with the request, and bytes arriving later may move
// what it points to.
std::string_view HttpRequest::text() const {
    std::string_view body = m_body;
    if (body.starts_with(kUtf8Bom)) body.remove_prefix(kUtf8Bom.size());
    return body;
}

std::span<const std::uint8_t> HttpRequest::bytes() const {
    return {reinterpret_cast<const std::uint8_t*>(m_body.data()), m_body.size()};
}

std::optional<Image> HttpRequest::image() const {
    // A failed request can still hold the server's error page, which must not be taken for a
    // picture.
    if (!m_done || !m_error.empty()) return std::nullopt;
    return decode_png_cached(bytes());
}

void Http::join_run() {
    (void)g_http_run.get();
}

void Http::pump() {
    auto& s = state();
    if (s.active.empty()) return;
    int running = 0;
    // Requests are finished after this call and not from the callbacks, because curl does not
    // allow a handle to be removed while it is inside one.
    curl_multi_perform(s.multi, &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(s.multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        // Read everything from the message first: removing the handle invalidates it.
        CURL* easy = msg->easy_handle;
        const CURLcode code = msg->data.result;
        HttpRequest* request = nullptr;
        curl_easy_getinfo(easy, CURLINFO_PRIVATE, &request);
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        request->m_status = static_cast<int>(status);
        // Tested first: a transfer cut by on_data ends with curl's write error, which would hide
        // the real reason. The part already received is dropped.
        if (request->m_too_large || code == CURLE_FILESIZE_EXCEEDED) {
            request->m_body.clear();
            request->finish(too_large_error(request->m_max_bytes));
        } else if (code != CURLE_OK) {
            request->finish(transfer_error(code, request->m_transfer->error_buffer));
        } else if (status >= 400) {
            request->finish(fmt::format("HTTP error {}", status));
        } else {
            request->finish({});
        }
    }
}

std::size_t Http::active_count() {
    return state().active.size();
}

void Http::cancel_all() {
    // Walks a copy because each finish erases from the active list. The requests themselves stay
    // with their owners.
    const auto running = state().active;  // finishing a request takes it off the list
    for (HttpRequest* request : running) request->finish("cancelled");
}

}  // namespace engine
