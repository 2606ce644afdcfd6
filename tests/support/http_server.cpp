/*
 * Serves scripted replies over HTTP on the loopback address, including slow, cut off and silent
 * ones, so a client can be tested against a misbehaving server. One thread accepts connections and
 * gives each its own worker, which reads the request head, records it, looks up the reply by path
 * and sends it. The reply table and the request list are shared with the test under the mutex.
 * Every wait is cut into short steps that check running_, so stop() can end all threads soon.
 */
#include "support/http_server.h"

#include <algorithm>
#include <arpa/inet.h>
#include <chrono>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace duno::testing {
namespace {

constexpr int kStepMs = 20;
constexpr int kMaxWaitMs = 30000;  // the longest a silent reply holds a connection

// One send may take only part of the data, so it repeats until all is out. MSG_NOSIGNAL turns a
// client that has gone into a false result instead of a signal that would end the test program.
bool send_all(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL);
        if (n <= 0) return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

std::string reason_phrase(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 404:
            return "Not Found";
        default:
            return "Status";
    }
}

}  // namespace

TestHttpServer::TestHttpServer() {
    listen_ = ::socket(AF_INET, SOCK_STREAM, 0);
    if (listen_ < 0) throw std::runtime_error("socket");
    int one = 1;
    ::setsockopt(listen_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port, so parallel tests do not collide; getsockname then
    // tells which one it was.
    addr.sin_port = 0;
    if (::bind(listen_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::listen(listen_, 8) != 0)
        throw std::runtime_error("bind");
    socklen_t len = sizeof addr;
    ::getsockname(listen_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    // Started last: the thread uses the listening socket, and port_ no longer changes, so base()
    // can read it without the lock.
    thread_ = std::thread([this] { run(); });
}

TestHttpServer::~TestHttpServer() { stop(); }

void TestHttpServer::stop() {
    // The order matters: run() sees the flag, joins its workers and returns, and only then is the
    // socket closed. A second call, such as the destructor's after an explicit stop(), finds
    // nothing left to do.
    running_ = false;
    if (thread_.joinable()) thread_.join();
    if (listen_ >= 0) ::close(listen_);
    listen_ = -1;
}

std::string TestHttpServer::base() const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/duno/";
}

void TestHttpServer::set(const std::string& path, Reply reply) {
    std::lock_guard<std::mutex> lock(mutex_);
    replies_[path] = std::move(reply);
}

void TestHttpServer::remove(const std::string& path) {
    std::lock_guard<std::mutex> lock(mutex_);
    replies_.erase(path);
}

std::vector<std::string> TestHttpServer::requests() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
}

void TestHttpServer::run() {
    while (running_) {
        pollfd p{listen_, POLLIN, 0};
        if (::poll(&p, 1, kStepMs) <= 0) continue;
        const int fd = ::accept(listen_, nullptr, nullptr);
        if (fd < 0) continue;
        // Each connection on its own thread, so a stalled one holds up no other.
        workers_.emplace_back([this, fd] {
            serve(fd);
            ::close(fd);
        });
    }
    // Workers use this object's members, so none may outlive the accepting thread that stop()
    // waits for.
    for (std::thread& t : workers_) t.join();
    workers_.clear();
}

void TestHttpServer::serve(int fd) {
    // The request head, bounded in size and time.
    std::string head;
    // Each pass counts as one step, even when data came at once, so a head must be complete within
    // about a hundred reads.
    for (int waited = 0; head.find("\r\n\r\n") == std::string::npos; waited += kStepMs) {
        if (!running_ || waited > 2000 || head.size() > 16 * 1024) return;
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, kStepMs) <= 0) continue;
        char buf[4096];
        const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0) return;
        head.append(buf, static_cast<std::size_t>(n));
    }
    // In "GET /duno/x.txt HTTP/1.1" the spaces are at 3 and 15, which gives the 11 characters of
    // "/duno/x.txt".
    const std::size_t sp1 = head.find(' ');
    const std::size_t sp2 = head.find(' ', sp1 + 1);
    if (sp1 == std::string::npos || sp2 == std::string::npos) return;
    const std::string path = head.substr(sp1 + 1, sp2 - sp1 - 1);
    std::string accept;
    // The 10 skips the line break and "Accept: ". The match is case-sensitive; without the header,
    // the recorded request ends in a space.
    if (std::size_t a = head.find("\r\nAccept: "); a != std::string::npos)
        accept = head.substr(a + 10, head.find("\r\n", a + 10) - (a + 10));

    Reply reply;
    bool found = false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Recorded before any answer goes out, so a client that has its reply is already in the
        // list. Unknown paths are recorded too.
        requests_.push_back(path + " " + accept);
        if (auto it = replies_.find(path); it != replies_.end()) {
            // A copy, so the test may change or remove the reply while this one is still being
            // sent.
            reply = it->second;
            found = true;
        }
    }
    if (!found) reply = Reply{404, "Not Found"};
    if (reply.silent) {
        // Until the client gives up, the test ends or the limit runs out.
        for (int waited = 0; running_ && waited < kMaxWaitMs; waited += kStepMs) {
            pollfd p{fd, POLLIN, 0};
            // Whatever the client still sends is thrown away; zero or less from recv means it has
            // closed or failed.
            if (::poll(&p, 1, kStepMs) > 0) {
                char buf[256];
                if (::recv(fd, buf, sizeof buf, 0) <= 0) return;
            }
        }
        return;
    }
    // The length is that of the whole body even when cut_after stops earlier: with 1000 bytes and
    // a cut at 300, the client is promised 1000 and gets 300.
    const std::string header = "HTTP/1.1 " + std::to_string(reply.status) + " " +
                               reason_phrase(reply.status) +
                               "\r\nContent-Type: application/octet-stream\r\nContent-Length: " +
                               std::to_string(reply.body.size()) + "\r\nConnection: close\r\n\r\n";
    if (!send_all(fd, header.data(), header.size())) return;
    std::size_t sent = 0;
    // A negative cut_after sends everything, zero sends the header alone.
    const std::size_t limit = reply.cut_after >= 0
                                  ? std::min(reply.body.size(), std::size_t(reply.cut_after))
                                  : reply.body.size();
    while (sent < limit && running_) {
        // The chunk must be at least 1, or sent would never reach the limit.
        const std::size_t n = std::min(reply.chunk, limit - sent);
        if (!send_all(fd, reply.body.data() + sent, n)) return;
        sent += n;
        // A pause of 50 ms sleeps 20, 20 and 10. It follows the last piece as well, which delays
        // the end of the connection.
        for (int waited = 0; waited < reply.pause_ms && running_; waited += kStepMs)
            std::this_thread::sleep_for(
                std::chrono::milliseconds(std::min(kStepMs, reply.pause_ms - waited)));
    }
    ::shutdown(fd, SHUT_WR);
}

}  // namespace duno::testing
