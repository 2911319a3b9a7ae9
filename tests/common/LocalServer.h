#pragma once
// A web server on 127.0.0.1 at a free port, run on threads of the test itself; one request
// per connection. The same on Windows and on Linux, so the download tests run on both.
#include <atomic>
#include <functional>
#include <mutex>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "common/Sockets.h"

namespace kujimate::test {

struct HttpRequest {
    std::string method;
    std::string target;  // as sent: a path and query, or a whole address when asked as a proxy
    std::string path;    // target without its query
    std::string query;
    std::vector<std::pair<std::string, std::string>> headers;
    std::vector<std::string> matches;  // the route's groups; [0] is the whole path

    // "" when absent; names in either case.
    std::string Header(std::string_view name) const;
    // A query parameter, %-decoded; "" when absent.
    std::string Param(std::string_view name) const;
};

struct HttpResponse {
    int status = 200;
    std::string contentType = "text/plain";
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;

    void Content(std::string bytes, std::string type) {
        body = std::move(bytes);
        contentType = std::move(type);
    }
};

class LocalServer;

// An answer written byte by byte: one that stalls, streams, lies about its length or breaks off.
class HttpStream {
public:
    HttpStream(sock::Socket s, const LocalServer& server) : s_(s), server_(server) {}
    // False once the client has gone.
    bool Send(std::string_view bytes) { return sock::SendAll(s_, bytes); }
    // The status line and header fields, ending the head; "Connection: close" is added.
    bool Head(int status, const std::string& fields);
    // Waits up to ms, less when the server stops.
    void Wait(int ms) const;
    bool Stopping() const;
    // The connection ends with a reset instead of an orderly close.
    void Reset() { sock::ResetOnClose(s_); }

private:
    sock::Socket s_;
    const LocalServer& server_;
};

class LocalServer {
public:
    using Handler = std::function<void(const HttpRequest&, HttpResponse&)>;
    using StreamHandler = std::function<void(const HttpRequest&, HttpStream&)>;

    // Listens at once, so the port is known before the routes are in place.
    LocalServer();
    ~LocalServer() { Stop(); }
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    // pattern: a regular expression for the whole path. The first route that matches answers;
    // no route, a 404.
    void Get(const std::string& pattern, Handler h);
    void GetStream(const std::string& pattern, StreamHandler h);
    // Answers what no route matches, in place of the 404.
    void Otherwise(Handler h) { otherwise_ = std::move(h); }
    // Sees every request before its route.
    void OnEveryRequest(std::function<void(const HttpRequest&)> f) { every_ = std::move(f); }

    // Call once the routes are in place.
    void Start();
    // Closes the port and every open connection, and waits for the handlers.
    void Stop();
    bool Stopping() const { return stop_; }

    int Port() const { return port_; }
    std::string Base() const { return "http://127.0.0.1:" + std::to_string(port_); }
    std::string Url(const std::string& pathAndQuery) const { return Base() + pathAndQuery; }

private:
    struct Route {
        std::regex pattern;
        Handler handler;
        StreamHandler stream;
    };
    void AcceptLoop();
    void Serve(sock::Socket s);
    bool ReadRequest(sock::Socket s, HttpRequest& req) const;

    sock::Socket listen_ = sock::None;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::vector<Route> routes_;
    Handler otherwise_;
    std::function<void(const HttpRequest&)> every_;
    std::thread acceptor_;
    std::mutex m_;
    std::set<sock::Socket> open_;
    std::vector<std::thread> workers_;
};

}  // namespace kujimate::test
