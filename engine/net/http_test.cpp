/*
 * Tests the requests against a real HTTP server on the loopback address, against a temporary data
 * folder and inside a running engine. LocalServer answers from its own thread, while the test
 * thread moves the client side on, either through pump_until_done or through the engine's step.
 * The routes each provoke one situation, such as a redirect, a late answer or an oversized reply.
 * What the server thread shares with the tests is guarded by its mutex. Fixtures that change
 * process-wide settings, such as logging or the folders, put them back in TearDown, since later
 * tests run in the same process.
 */
#include "engine/net/http.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <zlib.h>

#include "engine/files/folders.h"
#include "engine/files/temp_folder.h"
#include "engine/files/test_files.h"
#include "engine/log.h"
#include "engine/net/url.h"
#include "engine/run.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/task.h"
#include "engine/testing/engine_test.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using ::testing::HasSubstr;

// Pumps like the frame loop would, with a bound so a broken request fails instead of hanging.
bool pump_until_done(const HttpRequest& request, std::chrono::milliseconds limit = 5s) {
    // The steady clock keeps the bound right even if the system time is changed meanwhile.
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!request.is_done() && std::chrono::steady_clock::now() < end) {
        Http::pump();
        std::this_thread::sleep_for(1ms);
    }
    // False when the limit ran out first, which the callers turn into a failed assertion.
    return request.is_done();
}

std::string gzip_of(const std::string& text) {
    z_stream z{};
    // 15 is the largest window, and adding 16 asks zlib for a gzip wrapper instead of its own. The
    // zeroed stream above makes it use its default allocator.
    deflateInit2(&z, 9, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY);
    // deflateBound gives the worst-case size, so the single deflate call with Z_FINISH has room to
    // complete. The unused tail is cut off afterwards.
    std::string out(deflateBound(&z, text.size()), '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    z.avail_in = static_cast<uInt>(text.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

// A server on the loopback address, answering from its own thread.
class LocalServer {
  public:
    LocalServer() {
        // A proxy named by the environment must not stand between the tests and their own server.
        setenv("no_proxy", "127.0.0.1", 1);
        // One request per connection, so stopping never waits for an idle kept-alive one.
        server.set_keep_alive_max_count(1);
        server.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("hello world", "text/plain");
        });
        server.Get("/bom", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("\xEF\xBB\xBF<ver review=\"0\"/>", "text/xml");
        });
        server.Get("/binary", [](const httplib::Request&, httplib::Response& res) {
            // The explicit length of 6 keeps the zero byte and the 0xff after it; without it the
            // text would end at the zero.
            res.set_content(std::string("\x89PNG\0\xff", 6), "image/png");
        });
        server.Get("/picture", [](const httplib::Request&, httplib::Response& res) {
            const auto png = encode_png(Image(2, 1, Rgba8{255, 0, 0, 255}));
            res.set_content(std::string(png.begin(), png.end()), "image/png");
        });
        // Answers with whatever status the path names, and repeats it in the body: /status/404
        // gives 404 and "body of 404".
        server.Get(R"(/status/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            res.status = std::stoi(req.matches[1]);
            res.set_content("body of " + std::string(req.matches[1]), "text/plain");
        });
        server.Get("/to-hello",
                   [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/hello"); });
        // Sends the client from http to a local file, which the protocol list for redirects in
        // start_network must refuse.
        server.Get("/to-file", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("file:///etc/hostname");
        });
        server.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(mutex);
            // Holds the reply back until the destructor sets release, or for 5 seconds at most.
            // Tests that need a transfer still running rely on this delay.
            released.wait_for(lock, 5s, [this] { return release; });
            res.set_content("late", "text/plain");
        });
        // 64 MiB of zeros in a gzip reply of about 64 KiB.
        server.Get("/bomb", [](const httplib::Request&, httplib::Response& res) {
            static const std::string packed = gzip_of(std::string(64u << 20, '\0'));
            res.set_header("Content-Encoding", "gzip");
            res.set_content(packed, "text/xml");
        });
        server.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            // 2 MiB, sent with its length stated, so the client can tell from the headers that it
            // is too large.
            res.set_content(std::string(2u << 20, 'x'), "text/plain");
        });
        server.Get("/big-chunked", [](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("text/plain", [](std::size_t offset, httplib::DataSink& sink) {
                // Called again with a growing offset: 32 pieces of 64 KiB make 2 MiB, then done()
                // ends the reply. No length is ever stated.
                if (offset >= (2u << 20)) {
                    sink.done();
                    return true;
                }
                const std::string piece(64u << 10, 'y');
                return sink.write(piece.data(), piece.size());
            });
        });
        // Keeps what was posted for last_post and answers with a fixed text, not with the posted
        // body. The lock is needed because this runs off the test thread.
        server.Post("/echo", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex);
            received_body = req.body;
            received_type = req.get_header_value("Content-Type");
            res.set_content(R"({"result":"0"})", "application/json");
        });
        // Bound means listening: connections wait in the backlog until the thread accepts them.
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        // stop() does nothing to a server that has not started its loop yet.
        while (!server.is_running()) std::this_thread::sleep_for(1ms);
    }
    // The release comes first: a handler still waiting in /slow would otherwise hold up the
    // shutdown for the rest of its 5 seconds.
    ~LocalServer() {
        {
            // Setting the flag under the lock keeps a handler from missing the wake-up between
            // testing the flag and going to sleep.
            std::lock_guard lock(mutex);
            release = true;
        }
        released.notify_all();
        server.stop();
        thread.join();
    }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }
    // Content type and body of the last POST.
    std::pair<std::string, std::string> last_post() {
        std::lock_guard lock(mutex);
        return {received_type, received_body};
    }

    httplib::Server server;
    int port = 0;
    std::thread thread;
    // Guards release, received_body and received_type, which the server's handlers and the test
    // thread both use.
    std::mutex mutex;
    std::condition_variable released;
    bool release = false;
    std::string received_body;
    std::string received_type;
};

class HttpTest : public ::testing::Test {
  protected:
    void SetUp() override { set_log_to_stderr(false); }
    void TearDown() override {
        set_log_to_stderr(true);
        // The requests are locals of the test body and are gone by now, so a count above 0 means
        // one did not take itself off the active list.
        EXPECT_EQ(Http::active_count(), 0u);
    }
    LocalServer server;
    LogCapture capture;
};

TEST_F(HttpTest, GetReadsTextAndBytes) {
    auto request = HttpRequest::get(server.url("/hello"));
    // Creating a request only queues it; nothing can complete before the first pump.
    EXPECT_FALSE(request->is_done());
    ASSERT_TRUE(pump_until_done(*request));
    EXPECT_EQ(request->error(), "");
    EXPECT_EQ(request->status(), 200);
    EXPECT_EQ(request->text(), "hello world");
    EXPECT_EQ(request->progress(), 1.0f);

    auto binary = HttpRequest::get(server.url("/binary"));
    ASSERT_TRUE(pump_until_done(*binary));
    const std::vector<std::uint8_t> expected{0x89, 'P', 'N', 'G', 0, 0xff};
    EXPECT_EQ(std::vector<std::uint8_t>(binary->bytes().begin(), binary->bytes().end()), expected);

    auto bom = HttpRequest::get(server.url("/bom"));
    ASSERT_TRUE(pump_until_done(*bom));
    EXPECT_EQ(bom->text(), "<ver review=\"0\"/>");
    EXPECT_EQ(bom->bytes().size(), bom->text().size() + 3);  // the bytes keep the mark

    auto redirected = HttpRequest::get(server.url("/to-hello"));
    ASSERT_TRUE(pump_until_done(*redirected));
    EXPECT_EQ(redirected->text(), "hello world");
}

TEST_F(HttpTest, ImageDecodesAPngReply) {
    auto picture = HttpRequest::get(server.url("/picture"));
    ASSERT_TRUE(pump_until_done(*picture));
    const auto image = picture->image();
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width(), 2);
    // The second of the two pixels, which shows that the whole row was decoded.
    EXPECT_EQ(image->get_pixel(1, 0), (Rgba8{255, 0, 0, 255}));

    // Two ways to get no picture: a successful reply that is not a PNG, and a request that failed.
    auto text = HttpRequest::get(server.url("/hello"));
    ASSERT_TRUE(pump_until_done(*text));
    EXPECT_FALSE(text->image());
    auto failed = HttpRequest::get(server.url("/status/404"));
    ASSERT_TRUE(pump_until_done(*failed));
    EXPECT_FALSE(failed->image());
}

TEST_F(HttpTest, FormPostSendsFieldsInOrderEscaped) {
    auto request = HttpRequest::post_form(
        server.url("/echo"),
        {{"username", "小美 & co"}, {"password", "a=b+c%"}, {"data", R"({"m_dia":80})"}, {"empty", ""}});
    ASSERT_TRUE(pump_until_done(*request));
    EXPECT_EQ(request->error(), "");
    EXPECT_EQ(request->text(), R"({"result":"0"})");
    // The separators inside values must not be mistaken for those between fields: '&' arrives as
    // %26, '=' as %3D and '+' as %2B. A space becomes %20, and the empty field keeps its name and
    // '='.
    EXPECT_EQ(server.last_post(),
              std::make_pair(std::string("application/x-www-form-urlencoded"),
                             std::string("username=%E5%B0%8F%E7%BE%8E%20%26%20co&password=a%3Db%2Bc%25"
                                         "&data=%7B%22m_dia%22%3A80%7D&empty=")));
}

TEST_F(HttpTest, RawPostSendsBodyAndContentType) {
    const std::string json = R"({"username":"user","password":"pw"})";
    auto request = HttpRequest::post(server.url("/echo"), json, "application/json");
    ASSERT_TRUE(pump_until_done(*request));
    EXPECT_EQ(request->error(), "");
    EXPECT_EQ(server.last_post(), std::make_pair(std::string("application/json"), json));

    // Bodies above a kilobyte go out without waiting for "100 Continue".
    auto large = HttpRequest::post(server.url("/echo"), std::string(100'000, 'x'), "text/plain");
    // The bound is tighter than the usual 5 seconds because this transfer has no reason to wait.
    ASSERT_TRUE(pump_until_done(*large, 2s));
    EXPECT_EQ(server.last_post().second.size(), 100'000u);
}

TEST_F(HttpTest, StatusesFromFourHundredOnAreErrors) {
    struct Case {
        int status;
        std::string error;
    };
    // 201 shows that success is not tied to 200, and 400 is the first status that counts as
    // failed.
    for (const Case& c : {Case{200, ""}, Case{201, ""}, Case{400, "HTTP error 400"},
                          Case{404, "HTTP error 404"}, Case{500, "HTTP error 500"}}) {
        auto request = HttpRequest::get(server.url("/status/" + std::to_string(c.status)));
        ASSERT_TRUE(pump_until_done(*request)) << c.status;
        EXPECT_EQ(request->status(), c.status);
        EXPECT_EQ(request->error(), c.error) << c.status;
    }
    auto missing = HttpRequest::get(server.url("/status/404"));
    ASSERT_TRUE(pump_until_done(*missing));
    EXPECT_EQ(missing->text(), "body of 404");  // the server's reply stays readable
    EXPECT_TRUE(capture.contains("HTTP error 404"));
}

// Replies past the request's limit are cut and fail, however they come: inflating from a small gzip,
// with their length said up front, or in chunks without one.
TEST_F(HttpTest, RepliesPastTheirLimitAreCutAndFail) {
    HttpOptions small;
    // 1 MiB, which is the 1048576 in the error text below.
    small.max_reply_bytes = 1u << 20;
    // /bomb states a small packed length and passes the limit only while inflating. /big states 2
    // MiB up front. /big-chunked states nothing, so the excess shows only as the pieces come in.
    for (const char* path : {"/bomb", "/big", "/big-chunked"}) {
        SCOPED_TRACE(path);
        auto request = HttpRequest::get(server.url(path), small);
        ASSERT_TRUE(pump_until_done(*request, 20s));
        EXPECT_EQ(request->error(), "reply larger than 1048576 bytes");
        // The part received before the cut is dropped, so a caller cannot take it for a whole
        // reply.
        EXPECT_TRUE(request->bytes().empty());
    }
    // Within the limit they arrive whole, decoded.
    HttpOptions roomy;
    roomy.max_reply_bytes = 3u << 20;
    auto whole = HttpRequest::get(server.url("/big"), roomy);
    ASSERT_TRUE(pump_until_done(*whole));
    EXPECT_EQ(whole->error(), "");
    EXPECT_EQ(whole->bytes().size(), 2u << 20);
}

TEST_F(HttpTest, RedirectToALocalFileIsRefused) {
    auto request = HttpRequest::get(server.url("/to-file"));
    ASSERT_TRUE(pump_until_done(*request));
    // Only a failure is asked for, not its wording, which comes from curl.
    EXPECT_NE(request->error(), "");
    EXPECT_EQ(request->text(), "");
}

TEST_F(HttpTest, TimeoutEndsTheRequestWithAnError) {
    // The server holds its answer far longer than 200 ms, so the total timeout ends the request.
    // No reply came, hence the status 0 below.
    auto request = HttpRequest::get(server.url("/slow"), {.connect_timeout = 1s, .total_timeout = 200ms});
    ASSERT_TRUE(pump_until_done(*request, 3s));
    EXPECT_THAT(request->error(), HasSubstr("Timeout"));
    EXPECT_EQ(request->status(), 0);
}

TEST_F(HttpTest, DroppingARunningRequestAbandonsIt) {
    auto request = HttpRequest::get(server.url("/slow"));
    Http::pump();
    EXPECT_EQ(Http::active_count(), 1u);
    // Destroys the request in mid-transfer. Its destructor must take it out of curl and off the
    // active list, or the next pump would reach a dead object.
    request.reset();
    EXPECT_EQ(Http::active_count(), 0u);
    Http::pump();
}

TEST(Http, RefusedConnectionEndsWithAnError) {
    set_log_to_stderr(false);
    // A bound socket that does not listen: connecting to its port is refused.
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The port was left at 0, so the system picks a free one and getsockname reads it back. The
    // socket stays open until the end to keep that port from being taken.
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    socklen_t length = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);

    auto request = HttpRequest::get("http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/",
                                    {.connect_timeout = 1s, .total_timeout = 2s});
    ASSERT_TRUE(pump_until_done(*request, 3s));
    EXPECT_THAT(request->error(), HasSubstr("connect"));
    close(fd);
    set_log_to_stderr(true);
}

// A component that fetches in a task, the way the game's loader does.
struct Fetcher : Behaviour {
    std::string url;
    std::string text;
    std::thread::id resumed_on;
    bool finished = false;
    // Runs after the test has filled in url, which fetch reads as soon as it starts.
    void start() override { start_task(fetch()); }
    Task fetch() {
        // Owned by the coroutine's frame, so the request stays alive while the task is suspended
        // on it.
        auto request = HttpRequest::get(url);
        co_await *request;
        resumed_on = std::this_thread::get_id();
        // Copied because text() is a view into the request, which is destroyed when the task ends.
        text = std::string(request->text());
        finished = true;
    }
};

class HttpInEngine : public testing::EngineTest {
  protected:
    LocalServer server;
};

TEST_F(HttpInEngine, AwaitingTaskResumesOnTheMainThreadWithTheFrames) {
    auto& fetcher = make_object("GameLoad").add_component<Fetcher>();
    fetcher.url = server.url("/hello");
    const auto end = std::chrono::steady_clock::now() + 5s;
    // Each step is one frame. The loop is bounded like pump_until_done, but Http::pump is left to
    // the engine, so this also shows that starting a request joined it to the run.
    while (!fetcher.finished && std::chrono::steady_clock::now() < end) {
        step();  // the engine's frame pump moves the transfer on
        std::this_thread::sleep_for(1ms);
    }
    ASSERT_TRUE(fetcher.finished);
    // Compared with the test's own thread, which is the one that calls step.
    EXPECT_EQ(fetcher.resumed_on, std::this_thread::get_id());
    EXPECT_EQ(fetcher.text, "hello world");
}

TEST_F(HttpInEngine, RunResetCancelsRunningRequests) {
    auto request = HttpRequest::get(server.url("/slow"));
    step();
    // The server is still holding the reply back, so the reset below meets a transfer that is
    // really running.
    ASSERT_FALSE(request->is_done());
    // The run ends while the test still owns the request. The request must come out done with an
    // error, since a task waiting on it would otherwise wait forever.
    reset_run();
    EXPECT_TRUE(request->is_done());
    EXPECT_EQ(request->error(), "cancelled");
    EXPECT_EQ(Http::active_count(), 0u);

    auto next = HttpRequest::get(server.url("/hello"));  // the next run pumps its own requests
    const auto end = std::chrono::steady_clock::now() + 5s;
    while (!next->is_done() && std::chrono::steady_clock::now() < end) {
        step();
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_EQ(next->text(), "hello world");
}

class HttpFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        set_log_to_stderr(false);
        testing_files::write_text(temp / "streaming" / "example" / "Pose", "pose data");
        testing_files::write_text(temp / "streaming" / "example" / "a b.txt", "spaced");
        testing_files::write_text(temp / "secret.txt", "secret");
        // The link lies inside the data folder but leads out of it, so a check of the path's text
        // alone would let it through.
        std::filesystem::create_symlink(temp / "secret.txt", temp / "streaming" / "link");
        // The folders are process-wide, so the old ones are kept for TearDown. Only the streaming
        // folder is replaced.
        saved = folders();
        set_folders({saved.resources, temp / "streaming", saved.writable});
    }
    void TearDown() override {
        set_folders(saved);
        set_log_to_stderr(true);
    }
    TempFolder temp;
    Folders saved;
};

TEST_F(HttpFileTest, ReadsInsideTheDataFolderAtOnceAndRefusesTheRest) {
    const std::string streaming = (temp / "streaming").string();
    struct Case {
        std::string url;
        std::string text;   // expected on success
        std::string error;  // expected start of the error text
    };
    // The refused paths leave the folder in different ways: by a dot step, through the link, or by
    // starting elsewhere. The folder itself and its subfolder are inside, but they are not files,
    // so they end as "file not found".
    const Case cases[] = {
        {"file://" + streaming + "/example/Pose", "pose data", ""},
        {streaming + "/example/Pose", "pose data", ""},
        {"file://" + streaming + "/example/../example/Pose", "pose data", ""},  // dot steps are resolved
        {"file://" + streaming + "/example/a%20b.txt", "spaced", ""},
        {file_url(temp / "streaming" / "example" / "a b.txt") + "?t=42", "spaced",
         ""},  // as the game builds it
        {"file://localhost" + streaming + "/example/Pose", "pose data", ""},
        {"file://" + streaming + "/example/missing", "", "file not found"},
        {"file://" + streaming + "/example", "", "file not found"},
        {"file://" + streaming + "/../secret.txt", "", "refused"},
        {"file://" + streaming + "/link", "", "refused"},
        {"file://" + streaming, "", "file not found"},
        {"file:///etc/hostname", "", "refused"},
        {"/etc/hostname", "", "refused"},
        {"file://otherhost/etc/hostname", "", "not a local file address"},
        {"jar:file://" + streaming + "/example/Pose", "", "unsupported address"},
        {"ftp://127.0.0.1/x", "", "unsupported address"},
        {"example/Pose", "", "unsupported address"},
        {"", "", "unsupported address"},
    };
    for (const auto& c : cases) {
        auto request = HttpRequest::get(c.url);
        // No pump comes before this: local reads and refusals must be complete as soon as get
        // returns.
        ASSERT_TRUE(request->is_done()) << c.url;
        EXPECT_EQ(request->text(), c.text) << c.url;
        EXPECT_THAT(request->error(), ::testing::StartsWith(c.error)) << c.url;
        // An empty expected prefix matches any error text, so success needs this exact check as
        // well.
        if (c.error.empty()) {
            EXPECT_EQ(request->error(), "") << c.url;
        }
    }
    EXPECT_EQ(Http::active_count(), 0u);

    HttpOptions tiny;
    // "pose data" is 9 bytes, so a limit of 4 shows that local files obey max_reply_bytes too.
    tiny.max_reply_bytes = 4;
    auto too_large = HttpRequest::get("file://" + streaming + "/example/Pose", tiny);
    ASSERT_TRUE(too_large->is_done());
    EXPECT_EQ(too_large->error(), "reply larger than 4 bytes");
}

TEST(Url, RelativeReferencesStayInsideTheirFolder) {
    // The closing slash matters: the same folder without it is refused as a base further down.
    const std::string folder = "file:///data/oss/";
    EXPECT_EQ(resolve_reference(folder, "advert.png"), folder + "advert.png");
    EXPECT_EQ(resolve_reference(folder, "pics/shop.png"), folder + "pics/shop.png");
    EXPECT_EQ(resolve_reference(folder, "..]/escape.html"), folder + "..]/escape.html");  // a name, no step
    // A full web address replaces the folder altogether, whereas the file: and javascript:
    // addresses in the list below are refused.
    EXPECT_EQ(resolve_reference(folder, "https://cdn.example.test/a.png"), "https://cdn.example.test/a.png");
    EXPECT_EQ(resolve_reference("http://127.0.0.1:1/oss/", "a.png"), "http://127.0.0.1:1/oss/a.png");
    // Each of these could leave the folder or is not a plain relative name. Steps hidden behind
    // escapes, such as "%2e%2e", are refused like those written out.
    for (const char* refused :
         {"", "../secret", "pics/../../x", "./a.png", "/etc/passwd", "a\\b", "a b.png", "a.png?x",
          "file:///etc/passwd", "javascript:alert(1)", "a//b", "pics/", "%2e%2e/secret", "..%2fsecret"}) {
        EXPECT_EQ(resolve_reference(folder, refused), std::nullopt) << refused;
    }
    EXPECT_EQ(resolve_reference("", "advert.png"), std::nullopt);
    EXPECT_EQ(resolve_reference("file:///data/oss", "advert.png"), std::nullopt);
    // Slashes stay as separators, a literal '%' becomes %25 so that decoding restores it, and é is
    // escaped as its two UTF-8 bytes.
    EXPECT_EQ(file_url("/a b/c%d/é"), "file:///a%20b/c%25d/%C3%A9");
}

}  // namespace
}  // namespace engine
