#pragma once
// The demo operator site served by a test's own web server.
#include "DemoSite.h"
#include "common/LocalServer.h"

namespace kujimate::test {

// Every path no route of the test takes goes to the site; the site keeps a reference.
inline void ServeDemoSite(LocalServer& server, const demo::DemoSite& site) {
    server.Otherwise([&site](const HttpRequest& req, HttpResponse& res) {
        const auto answer = site.Serve(req.path, [&req](const std::string& name) { return req.Param(name); });
        if (!answer) {
            res.status = 404;
            return;
        }
        res.Content(answer->body, answer->contentType);
        res.headers = answer->headers;
    });
}

}  // namespace kujimate::test
