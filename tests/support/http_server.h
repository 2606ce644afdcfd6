#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace duno::testing {

// A small HTTP/1.1 server on 127.0.0.1 at a free port, on its own thread, for the tests of
// the update service: it serves set bodies, slowly if asked, can break a transfer off or
// never answer, and records the requests. Each connection is closed after its reply.
class TestHttpServer {
  public:
    struct Reply {
        int status = 200;
        std::string body;
        std::size_t chunk = 16 * 1024;  // bytes per write
        int pause_ms = 0;               // pause after every chunk
        long long cut_after = -1;       // close the connection after this many body bytes
        bool silent = false;            // read the request and never answer
    };

    TestHttpServer();
    ~TestHttpServer();
    TestHttpServer(const TestHttpServer&) = delete;
    TestHttpServer& operator=(const TestHttpServer&) = delete;

    void set(const std::string& path, Reply reply);
    void set(const std::string& path, const std::string& body) { set(path, Reply{200, body}); }
    void remove(const std::string& path);
    // Stops listening: later requests are refused as by a server that is down.
    void stop();

    int port() const { return port_; }
    // "http://127.0.0.1:PORT/duno/", the base address the tests configure.
    std::string base() const;
    // "PATH Accept-header" of every request, in order.
    std::vector<std::string> requests() const;

  private:
    void run();
    void serve(int fd);

    int listen_ = -1;
    int port_ = 0;
    std::atomic<bool> running_{true};
    mutable std::mutex mutex_;
    std::map<std::string, Reply> replies_;
    std::vector<std::string> requests_;
    std::thread thread_;
    std::vector<std::thread> workers_;  // touched by the server thread alone
};

}  // namespace duno::testing
