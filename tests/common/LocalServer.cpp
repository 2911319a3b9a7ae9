/*
 * Runs a small HTTP server for tests: the constructor binds a loopback port, Start spawns an
 * accept thread, and each accepted connection gets its own worker thread running Serve. Serve
 * reads one request head, passes it to every_ if set, and matches the path against the routes in
 * the order they were added. A stream route writes raw bytes through HttpStream; any other answer
 * is built in an HttpResponse and sent with a status line, Content-Length and Connection: close.
 * Workers share open_ and workers_ under m_, and the loops poll stop_ so Stop can close the port,
 * shut down open connections and join all threads.
 */
#include "common/LocalServer.h"

#include <chrono>
#include <stdexcept>

namespace kujimate::test {
namespace {

// ASCII only: bytes outside A-Z, UTF-8 bytes included, come back unchanged, so no locale is
// consulted.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Header names compare case-insensitively in ASCII; a length mismatch fails before any byte is
// compared.
bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

// -1 marks a non-hex character, which Decode uses to keep a bad escape as literal text.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = Lower(c);
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

// '+' becomes a space and %XX one byte; a '%' without two hex digits after it stays, so "%41"
// decodes to "A" but "a%zz" stays "a%zz".
std::string Decode(std::string_view s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '+') {
            out += ' ';
        } else if (s[i] == '%' && i + 2 < s.size() && HexValue(s[i + 1]) >= 0 && HexValue(s[i + 2]) >= 0) {
            out += static_cast<char>(HexValue(s[i + 1]) * 16 + HexValue(s[i + 2]));
            // Skips the two digits; the loop's ++i then moves past the last one.
            i += 2;
        } else {
            out += s[i];
        }
    }
    return out;
}

const char* Reason(int status) {
    switch (status) {
        case 200: return "OK";
        case 301: return "Moved Permanently";
        case 302: return "Found";
        case 404: return "Not Found";
        case 500: return "Internal Server Error";
        case 503: return "Service Unavailable";
        // Any other code still gets a well-formed status line, with a generic phrase.
        default: return "Status";
    }
}

std::string StatusLine(int status) { return "HTTP/1.1 " + std::to_string(status) + " " + Reason(status) + "\r\n"; }

}  // namespace

std::string HttpRequest::Header(std::string_view name) const {
    for (const auto& [k, v] : headers)
        if (SameName(k, name)) return v;
    return {};
}

// Walks the &-separated pairs in order and returns the value of the first whose decoded name
// equals name; a pair without '=' (as in "?flag") gives "" like an absent one.
std::string HttpRequest::Param(std::string_view name) const {
    std::string_view q = query;
    while (!q.empty()) {
        const size_t amp = q.find('&');
        const std::string_view pair = q.substr(0, amp);
        const size_t eq = pair.find('=');
        if (Decode(pair.substr(0, eq)) == name) return eq == std::string_view::npos ? "" : Decode(pair.substr(eq + 1));
        // The last pair has no '&'; without this break remove_prefix(npos + 1) would wrap to 0 and
        // loop forever.
        if (amp == std::string_view::npos) break;
        q.remove_prefix(amp + 1);
    }
    return {};
}

bool HttpStream::Head(int status, const std::string& fields) {
    return Send(StatusLine(status) + fields + "Connection: close\r\n\r\n");
}

void HttpStream::Wait(int ms) const {
    // Sleeps in 10 ms steps so a stalling handler notices Stop within about that much.
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!server_.Stopping() && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

bool HttpStream::Stopping() const { return server_.Stopping(); }

LocalServer::LocalServer() {
    listen_ = sock::ListenOnLoopback(port_);
    // Failing to listen throws, so every constructed server has a valid port.
    if (listen_ == sock::None) throw std::runtime_error("no port on 127.0.0.1");
}

// An invalid pattern throws std::regex_error here; a plain route leaves stream empty, which Serve
// uses to choose how to answer.
void LocalServer::Get(const std::string& pattern, Handler h) { routes_.push_back({std::regex(pattern), std::move(h), {}}); }

void LocalServer::GetStream(const std::string& pattern, StreamHandler h) {
    routes_.push_back({std::regex(pattern), {}, std::move(h)});
}

// Workers read routes_ without the lock, which is why routes are added before this.
void LocalServer::Start() { acceptor_ = std::thread([this] { AcceptLoop(); }); }

void LocalServer::Stop() {
    // exchange makes a second Stop, such as the destructor's after an explicit call, return at
    // once.
    if (stop_.exchange(true)) return;
    // Joining the acceptor first guarantees no worker or socket is added while the lists below are
    // walked.
    if (acceptor_.joinable()) acceptor_.join();
    sock::Close(listen_);
    {
        // A handler blocked in a send to a client that stopped reading is freed here.
        std::lock_guard<std::mutex> lock(m_);
        for (sock::Socket s : open_) sock::Shutdown(s);
    }
    for (auto& w : workers_) w.join();
    workers_.clear();
}

void LocalServer::AcceptLoop() {
    while (!stop_) {
        // Polling in 20 ms steps lets the loop see stop_ instead of blocking in accept.
        if (sock::PollIn(listen_, 20) <= 0) continue;
        const sock::Socket s = ::accept(listen_, nullptr, nullptr);
        if (s == sock::None) continue;
        std::lock_guard<std::mutex> lock(m_);
        open_.insert(s);
        // One thread per connection, kept until Stop joins it.
        workers_.emplace_back([this, s] { Serve(s); });
    }
}

bool LocalServer::ReadRequest(sock::Socket s, HttpRequest& req) const {
    std::string head;
    char buf[4096];
    // The head up to its blank line, bounded; a request body is never read.
    while (!stop_ && head.find("\r\n\r\n") == std::string::npos && head.size() < 65536) {
        if (sock::PollIn(s, 20) <= 0) continue;
        const auto n = ::recv(s, buf, sizeof buf, 0);
        // n == 0 is the client closing before a full head; the request is dropped unanswered.
        if (n <= 0) return false;
        head.append(buf, static_cast<size_t>(n));
    }
    const size_t lineEnd = head.find("\r\n");
    if (lineEnd == std::string::npos) return false;
    const std::string line = head.substr(0, lineEnd);
    // The method ends at the first space and the version starts after the last, so the target is
    // everything between; a line with one space is refused.
    const size_t a = line.find(' '), b = line.rfind(' ');
    if (a == std::string::npos || b == a) return false;
    req.method = line.substr(0, a);
    req.target = line.substr(a + 1, b - a - 1);
    const size_t q = req.target.find('?');
    req.path = req.target.substr(0, q);
    // For "/a?x=1", path is "/a" and query "x=1"; with no '?', substr(0, npos) keeps the whole
    // target.
    req.query = q == std::string::npos ? "" : req.target.substr(q + 1);
    for (size_t at = lineEnd + 2; at < head.size();) {
        const size_t end = head.find("\r\n", at);
        // An empty line (end == at) is the blank line that ends the head.
        if (end == std::string::npos || end == at) break;
        const std::string field = head.substr(at, end - at);
        const size_t colon = field.find(':');
        if (colon != std::string::npos) {
            size_t v = colon + 1;
            while (v < field.size() && field[v] == ' ') ++v;
            req.headers.emplace_back(field.substr(0, colon), field.substr(v));
        }
        at = end + 2;
    }
    return true;
}

void LocalServer::Serve(sock::Socket s) {
    HttpRequest req;
    if (ReadRequest(s, req)) {
        if (every_) every_(req);
        const Route* route = nullptr;
        std::smatch m;
        for (const Route& r : routes_)
            if (std::regex_match(req.path, m, r.pattern)) {
                route = &r;
                break;
            }
        if (route) req.matches.assign(m.begin(), m.end());
        if (route && route->stream) {
            HttpStream stream(s, *this);
            route->stream(req, stream);
        } else {
            HttpResponse res;
            if (route) route->handler(req, res);
            else if (otherwise_) otherwise_(req, res);
            else res.status = 404;
            // Content-Length always comes from the body, so the client knows where a buffered
            // answer ends.
            std::string head = StatusLine(res.status) + "Content-Type: " + res.contentType +
                               "\r\nContent-Length: " + std::to_string(res.body.size()) + "\r\n";
            for (const auto& [k, v] : res.headers) head += k + ": " + v + "\r\n";
            sock::SendAll(s, head + "Connection: close\r\n\r\n");
            sock::SendAll(s, res.body);
        }
    }
    {
        // The socket leaves open_ before it is closed, so Stop never shuts down a handle number
        // that may already be reused.
        std::lock_guard<std::mutex> lock(m_);
        open_.erase(s);
    }
    sock::Close(s);
}

}  // namespace kujimate::test
