// roomlife-devserver: the game's servers on this machine (127.0.0.1 only), to try the start-up with a
// manifest, an advert and a notice, and purchases with signed orders. Point the game at it with a
// settings.json in its writable folder:
//   {"version_folder_url": "http://127.0.0.1:10001/oss/", "account_server_host": "127.0.0.1",
//    "order_signing_public_key": "<the key it prints>"}
// --sign-key FILE keeps the signing key in FILE (made there, owner-only, when missing), so the key
// the game's settings trust stays the same across starts; --print-public-key prints that key's
// public half and exits. --orders FILE keeps the states of the orders it signed in FILE, so an order
// paid before a restart is still known as paid. --accounts FILE keeps the accounts and their saves in
// FILE (owner-only; passwords and session tokens only as hashes); --token-seconds N sets how long a
// sign-in stays good.

#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include <pthread.h>
#include <unistd.h>

#include <fcntl.h>
#include <sys/stat.h>

#include "devserver/dev_server.h"

namespace {

// The key kept in `path`, made and written there (mode 0600) when the file does not exist.
std::optional<order_signer> kept_key(const std::string& path) {
    if (std::filesystem::exists(path)) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return order_signer::from_pem(text.str());
    }
    auto key = order_signer::generate();
    if (!key) return std::nullopt;
    const std::string pem = key->private_key_pem();
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0600);
    if (fd < 0 || ::write(fd, pem.data(), pem.size()) != static_cast<ssize_t>(pem.size()) ||
        ::close(fd) != 0) {
        std::fprintf(stderr, "roomlife-devserver: cannot write the key file %s\n", path.c_str());
        return std::nullopt;
    }
    return key;
}

}  // namespace

int main(int argc, char** argv) {
    int port = 10001;  // the account server's port, so the game's default host reaches it
    std::string key_file;
    std::string orders_file;
    std::string accounts_file;
    long long token_seconds = -1;
    bool print_public_key = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--sign-key") == 0 && i + 1 < argc) {
            key_file = argv[++i];
            continue;
        }
        if (std::strcmp(argv[i], "--orders") == 0 && i + 1 < argc) {
            orders_file = argv[++i];
            continue;
        }
        if (std::strcmp(argv[i], "--accounts") == 0 && i + 1 < argc) {
            accounts_file = argv[++i];
            continue;
        }
        if (std::strcmp(argv[i], "--token-seconds") == 0 && i + 1 < argc) {
            const char* v = argv[++i];
            const auto [end, ec] = std::from_chars(v, v + std::strlen(v), token_seconds);
            if (ec != std::errc() || *end != '\0' || token_seconds < 0) {
                std::fprintf(stderr, "roomlife-devserver: --token-seconds takes a count of seconds\n");
                return 1;
            }
            continue;
        }
        if (std::strcmp(argv[i], "--print-public-key") == 0) {
            print_public_key = true;
            continue;
        }
        if (std::strcmp(argv[i], "--port") == 0 && i + 1 < argc) {
            const char* v = argv[++i];
            const auto [end, ec] = std::from_chars(v, v + std::strlen(v), port);
            if (ec != std::errc() || *end != '\0' || port < 0 || port > 65535) {
                std::fprintf(stderr, "roomlife-devserver: --port takes 0 to 65535\n");
                return 1;
            }
        } else {
            std::fprintf(
                stderr,
                "usage: roomlife-devserver [--port N] [--sign-key FILE [--print-public-key]] [--orders "
                "FILE] [--accounts FILE] [--token-seconds N]\n"
                "  --port N            default 10001; 0 picks a free port\n"
                "  --sign-key FILE     the order-signing key, kept in FILE (made when missing)\n"
                "  --orders FILE       the states of the orders it signed, kept in FILE\n"
                "  --accounts FILE     the accounts (passwords and tokens hashed) and saves, kept in FILE\n"
                "  --token-seconds N   how long a sign-in's session token stays good (default 30 days)\n"
                "  --print-public-key  print the key's public half for the game's settings, and exit\n");
            return std::strcmp(argv[i], "--help") == 0 ? 0 : 1;
        }
    }
    std::optional<order_signer> key;
    if (!key_file.empty()) {
        key = kept_key(key_file);
        if (!key) return 1;
    } else if (print_public_key) {
        std::fprintf(stderr, "roomlife-devserver: --print-public-key needs --sign-key FILE\n");
        return 1;
    } else {
        key = order_signer::generate();  // for this start only
        if (!key) return 1;
    }
    if (print_public_key) {
        std::printf("%s\n", key->public_key().c_str());
        return 0;
    }
    devserver::DevServer server;
    server.set_signing_key(*key);
    if (!orders_file.empty() && !server.keep_orders_in(orders_file)) return 1;
    if (!accounts_file.empty() && !server.keep_accounts_in(accounts_file)) return 1;
    if (token_seconds >= 0) server.set_token_life(std::chrono::seconds(token_seconds));
    const auto bound = server.bind(port);
    if (!bound) {
        std::fprintf(stderr, "roomlife-devserver: 127.0.0.1:%d is taken\n", port);
        return 1;
    }
    // SIGINT and SIGTERM go to one thread that waits for them and stops the server there, outside any
    // signal handler; the workers never see them.
    sigset_t stop_signals;
    sigemptyset(&stop_signals);
    sigaddset(&stop_signals, SIGINT);
    sigaddset(&stop_signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);
    std::thread stopper([&] {
        int received = 0;
        sigwait(&stop_signals, &received);
        std::fprintf(stderr, "roomlife-devserver: stopping\n");
        server.stop();
    });
    std::printf("roomlife-devserver: listening on 127.0.0.1:%d\n", *bound);
    std::printf("content folder: %s\n", server.content_folder().c_str());
    std::printf("order signing public key: %s\n", key->public_key().c_str());
    std::fflush(stdout);
    server.run();
    ::kill(::getpid(), SIGTERM);  // wakes the waiting thread when the server ended on its own
    stopper.join();
    std::fprintf(stderr, "roomlife-devserver: stopped\n");
    return 0;
}
