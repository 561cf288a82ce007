// roomlife-devserver: the game's servers on this machine (127.0.0.1 only), to try the start-up with a
// manifest, an advert and a notice. Point the game at it with a settings.json in its writable folder:
//   {"version_folder_url": "http://127.0.0.1:10001/oss/", "account_server_host": "127.0.0.1"}

#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

#include <pthread.h>
#include <unistd.h>

#include "app/devserver/dev_server.h"

int main(int argc, char** argv) {
    int port = 10001;  // the account server's port, so the game's default host reaches it
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--port") == 0 && i + 1 < argc) {
            const char* v = argv[++i];
            const auto [end, ec] = std::from_chars(v, v + std::strlen(v), port);
            if (ec != std::errc() || *end != '\0' || port < 0 || port > 65535) {
                std::fprintf(stderr, "roomlife-devserver: --port takes 0 to 65535\n");
                return 1;
            }
        } else {
            std::fprintf(stderr, "usage: roomlife-devserver [--port N]   (default 10001; 0 picks a free port)\n");
            return std::strcmp(argv[i], "--help") == 0 ? 0 : 1;
        }
    }
    devserver::DevServer server;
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
    std::fflush(stdout);
    server.run();
    ::kill(::getpid(), SIGTERM);  // wakes the waiting thread when the server ended on its own
    stopper.join();
    std::fprintf(stderr, "roomlife-devserver: stopped\n");
    return 0;
}
