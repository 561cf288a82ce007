#pragma once
// HTTP requests: GET, form POST with ordered fields and raw-body POST, over libcurl's multi interface.
// Nothing blocks: Http::pump(), run once per frame on the main thread (a frame pump of the run's HTTP
// service, RunOrder::http), moves every transfer on and completes the finished ones, so a
// request is only ever seen finishing on the main thread. Tasks co_await a request.
//
// Addresses: http and https go to the network (certificates are always verified; redirects are
// followed to http and https only). A file:// address, or a plain absolute path, is read at once when
// it lies inside the read-only data folder (folders().streaming); any other local path or scheme fails at
// once.
//
// A reply with a status of 400 or more counts as failed: error() says "HTTP error <status>" while
// status(), text() and bytes() still hold what the server sent. A reply larger than the request's
// limit (HttpOptions::max_reply_bytes, after decoding) is cut and fails.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/async_operation.h"
#include "engine/image/image.h"

namespace engine {

// Form fields in the order they are sent.
using FormFields = std::vector<std::pair<std::string, std::string>>;

// The most a reply may hold unless a request says otherwise, counted after decoding (so a small
// compressed reply that inflates past it is cut as well).
inline constexpr std::size_t kDefaultMaxReplyBytes = 32u << 20;

struct HttpOptions {
    std::chrono::milliseconds connect_timeout{10'000};
    std::chrono::milliseconds total_timeout{30'000};
    // Past this many bytes of the decoded reply (or of a local file) the transfer is cut and the request
    // fails with "reply larger than <n> bytes".
    std::size_t max_reply_bytes = kDefaultMaxReplyBytes;
};

namespace detail {
struct HttpTransfer;
}

class HttpRequest final : public AsyncOperation {
  public:
    [[nodiscard]] static std::unique_ptr<HttpRequest> get(std::string url, HttpOptions options = {});
    // application/x-www-form-urlencoded, every name and value escaped.
    [[nodiscard]] static std::unique_ptr<HttpRequest> post_form(std::string url, const FormFields& fields,
                                                                HttpOptions options = {});
    [[nodiscard]] static std::unique_ptr<HttpRequest> post(std::string url, std::string body,
                                                           std::string content_type,
                                                           HttpOptions options = {});

    // Dropping a request that has not finished abandons its transfer.
    ~HttpRequest() override;
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    [[nodiscard]] bool is_done() const override { return m_done; }
    // Share of the reply received, when the server tells its length; 1 once done.
    [[nodiscard]] float progress() const override;

    [[nodiscard]] const std::string& url() const { return m_url; }
    // Empty on success; otherwise why the request failed (refused, DNS, timeout, HTTP error ...).
    [[nodiscard]] const std::string& error() const { return m_error; }
    // The HTTP status of the reply; 0 when none came (and for local files).
    [[nodiscard]] int status() const { return m_status; }
    // The reply as UTF-8 text, without a leading byte-order mark.
    [[nodiscard]] std::string_view text() const;
    [[nodiscard]] std::span<const std::uint8_t> bytes() const;
    // The reply decoded as a PNG picture; nothing (logged) when it failed or is not a PNG.
    [[nodiscard]] std::optional<Image> image() const;

  private:
    friend struct detail::HttpTransfer;
    friend class Http;
    enum class Method { Get, Post };
    HttpRequest(std::string url, Method method, std::string body, std::string content_type,
                const HttpOptions& options);
    void start_network(Method method, std::string body, std::string content_type, const HttpOptions& options);
    void read_local_file(const std::string& path);
    void finish(std::string error);

    std::string m_url;
    bool m_done = false;
    std::string m_error;
    int m_status = 0;
    std::string m_body;
    std::size_t m_max_bytes = kDefaultMaxReplyBytes;
    bool m_too_large = false;                          // the reply went past m_max_bytes and was cut
    std::unique_ptr<detail::HttpTransfer> m_transfer;  // set while the network transfer runs
};

class Http {
  public:
    // Moves every transfer on and completes the finished ones; main thread, once per frame.
    static void pump();
    // Transfers still running.
    [[nodiscard]] static std::size_t active_count();
    // Ends every running transfer with the error "cancelled" (the end of a run does this).
    static void cancel_all();
    // Makes this run's HTTP service, whose frames pump the transfers (the run's start and its first
    // transfer do this).
    static void join_run();
};

}  // namespace engine
