/*
 * Exercises the HTTP client clsWinInet against LocalServer sites on the loopback address: request
 * headers, returned bytes and counts, the lines it writes to the progress log, and its limits.
 * Each test's fixture starts a site whose handlers run on the server's own thread, so anything
 * they record is guarded by a mutex. Get reports the byte count that GetHttpData returns and hands
 * back the body, which is empty whenever the fetch fails. The log is swapped for a recording one
 * through Services, and one test also swaps the blocking runner to move the transfer onto a worker
 * thread. Other tests cover decoding by code, saving images, the body cap, timeouts and system or
 * named proxies.
 */
#include <gtest/gtest.h>
#ifdef _WIN32
#include <windows.h>
#include <wininet.h>
#endif

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>

#include "common/LocalServer.h"
#include "common/TestSupport.h"
#include "site/WinInetLog.h"
#include "site/clsHtmlGet.h"
#include "site/clsWinInet.h"
#include "support/BlockingWork.h"
#include "support/Encoding.h"

using namespace kujimate;
using namespace kujimate::test;
using namespace std::chrono;

namespace {

class WinInetTest : public ::testing::Test {
protected:
    RecordingReporter rec;
    RecordingWinInetLog log;
    // Installing the recording log here means every fetch the fixture makes writes into `log`
    // rather than a window.
    Services services{{.winInetLog = &log}};
    LocalServer site;
    clsWinInet inet;

    std::mutex m;
    HttpRequest seen;

    void SetUp() override {
        // The handler copies the request while holding `m`, because the test reads `seen` from its
        // own thread afterwards.
        site.Get("/page", [this](const HttpRequest& req, HttpResponse& res) {
            std::lock_guard<std::mutex> lock(m);
            seen = req;
            res.Content("<html>ok</html>", "text/html");
        });
        // The captured number in the path gives the body length, so one route serves any size the
        // parameterised test asks for.
        site.Get(R"(/bytes/(\d+))", [](const HttpRequest& req, HttpResponse& res) {
            res.Content(std::string(std::stoul(req.matches[1]), 'x'), "application/octet-stream");
        });
        site.Get("/missing", [](const HttpRequest&, HttpResponse& res) {
            res.status = 404;
            res.Content("<html><body>見つかりません</body></html>", "text/html; charset=UTF-8");
        });
        site.Get("/sjis", [](const HttpRequest&, HttpResponse& res) { res.Content(Utf8ToCp932("ＦＣ東京"), "text/plain"); });
        site.Get("/badutf8", [](const HttpRequest&, HttpResponse& res) { res.Content("a\xff" "b", "text/plain"); });
        site.Get("/logo.png", [](const HttpRequest&, HttpResponse& res) {
            res.Content(std::string("\x89PNG\r\n\x1a\n\0\0\xff", 11), "image/png");
        });
        site.Start();
    }

    // GetHttpData returns the number of bytes it received. The count is handed back only when the
    // caller passes somewhere to put it.
    std::string Get(const std::string& url, long* count = nullptr) {
        std::string bytes;
        long n = inet.GetHttpData(url, bytes, "", nullptr);
        if (count) *count = n;
        return bytes;
    }
};

TEST_F(WinInetTest, RequestCarriesTheAgentTheLanguageAndNoCacheAndIsLogged) {
    inet.ProgressDialogMessage("第123回 開催情報取得中 (オフィシャル)");
    long n = 0;
    EXPECT_EQ(Get(site.Url("/page"), &n), "<html>ok</html>");
    EXPECT_EQ(n, 15);
    {
        std::lock_guard<std::mutex> lock(m);
        EXPECT_EQ(seen.Header("User-Agent"), "Kasumiworks WinInet");
        EXPECT_EQ(seen.Header("Accept-Language"), "ja-JP");
        EXPECT_EQ(seen.Header("Cache-Control"), "no-cache");
        EXPECT_EQ(seen.Header("Pragma"), "no-cache");
    }
    // A fetch logs the optional progress message, the opening of the connection, the URL, the
    // receive line with its dots, and the closing of the connection, each line starting with a
    // space.
    EXPECT_EQ(log.lines, (std::vector<std::string>{" 第123回 開催情報取得中 (オフィシャル)", " [コネクション開始]",
                                                   " " + site.Url("/page"), " 受信中 ..", " [コネクション終了]"}));
    EXPECT_EQ(log.shows, 1);
    EXPECT_FALSE(log.open);
    EXPECT_EQ(rec.Count(RecordingReporter::Kind::BusyBegin), 1);
    EXPECT_EQ(rec.Count(RecordingReporter::Kind::BusyEnd), 1);
}

struct BodyCase {
    size_t size;
    std::string receiveLine;  // one dot per read of up to 1024 bytes, and one for the read that ends
};

class BodySizeTest : public WinInetTest, public ::testing::WithParamInterface<BodyCase> {};

TEST_P(BodySizeTest, TheWholeBodyComesBackWithOneDotPerRead) {
    long n = -1;
    std::string body = Get(site.Url("/bytes/" + std::to_string(GetParam().size)), &n);
    EXPECT_EQ(n, static_cast<long>(GetParam().size));
    EXPECT_EQ(body, std::string(GetParam().size, 'x'));
    ASSERT_EQ(log.lines.size(), 4u);
    EXPECT_EQ(log.lines[2], GetParam().receiveLine);
    EXPECT_EQ(log.lines[3], " [コネクション終了]");
}

// 1024 bytes take one full read plus the ending read, giving two dots. 40000 bytes take 39 full
// reads and one of 64 bytes, 40 in all, plus the ending read, giving 41 dots. An empty body gets
// just the ending read's dot.
INSTANTIATE_TEST_SUITE_P(Sizes, BodySizeTest,
                         ::testing::Values(BodyCase{0, " 受信中 ."}, BodyCase{1024, " 受信中 .."},
                                           BodyCase{40000, " 受信中 " + std::string(41, '.')}));

// The window's way of waiting: the transfer on a thread of its own while the calling thread
// polls. The page and every line of the log come out as before, the lines all written on the
// calling thread.
namespace {
// The lambda captures `done` and the work by reference, which holds only because the worker is
// joined before the function returns.
void OnAThreadOfItsOwn(const std::function<void()>& work, const std::function<void()>& poll) {
    std::atomic<bool> done{false};
    std::thread worker([&] {
        work();
        done = true;
    });
    while (!done) {
        poll();
        std::this_thread::sleep_for(milliseconds(1));
    }
    worker.join();
    // One more poll after the join handles whatever the worker left behind just before it finished
    // and the loop stopped polling.
    poll();
}

struct CallingThreadLog : RecordingWinInetLog {
    // The id is taken when the log is built on the test's thread, and `elsewhere` stays true once
    // any line comes from another thread.
    std::thread::id caller = std::this_thread::get_id();
    bool elsewhere = false;
    void AddLine(const std::string& line) override {
        elsewhere = elsewhere || std::this_thread::get_id() != caller;
        RecordingWinInetLog::AddLine(line);
    }
    void AppendToLastLine(const std::string& text) override {
        elsewhere = elsewhere || std::this_thread::get_id() != caller;
        RecordingWinInetLog::AppendToLastLine(text);
    }
};
}  // namespace

TEST_F(WinInetTest, OnAThreadOfItsOwnTheTransferGivesThePageAndEveryLineInOrder) {
    CallingThreadLog threadLog;
    services.Install({.winInetLog = &threadLog, .blockingRunner = OnAThreadOfItsOwn});
    inet.ProgressDialogMessage("第123回 開催情報取得中 (オフィシャル)");
    long n = -1;
    EXPECT_EQ(Get(site.Url("/bytes/40000"), &n), std::string(40000, 'x'));
    EXPECT_EQ(n, 40000);
    // The lines match the order of the ordinary single-threaded fetch, so moving the transfer onto
    // a worker changes neither the order nor the dots.
    EXPECT_EQ(threadLog.lines, (std::vector<std::string>{" 第123回 開催情報取得中 (オフィシャル)", " [コネクション開始]",
                                                         " " + site.Url("/bytes/40000"), " 受信中 " + std::string(41, '.'),
                                                         " [コネクション終了]"}));
    threadLog.lines.clear();
    // After `lines` is cleared, the progress message set earlier is logged again, so it is written
    // at the start of every fetch and not only once.
    EXPECT_EQ(Get(site.Url("/missing")), "");
    EXPECT_EQ(threadLog.lines, (std::vector<std::string>{" 第123回 開催情報取得中 (オフィシャル)", " [コネクション開始]",
                                                         " " + site.Url("/missing"), " 受信中 ..",
                                                         " [HTTPステータス 404]", " [コネクション終了]"}));
    EXPECT_FALSE(threadLog.elsewhere);
    EXPECT_FALSE(threadLog.open);
}

// An error page is no page, however much text it carries; the status shows in the log.
TEST_F(WinInetTest, AnHttpErrorStatusGivesNothingAndIsLogged) {
    // The 404 body holds text, yet both the returned bytes and the count are empty, and no message
    // is raised.
    long n = -1;
    EXPECT_EQ(Get(site.Url("/missing"), &n), "");
    EXPECT_EQ(n, 0);
    EXPECT_EQ(log.lines, (std::vector<std::string>{" [コネクション開始]", " " + site.Url("/missing"), " 受信中 ..",
                                                   " [HTTPステータス 404]", " [コネクション終了]"}));
    EXPECT_TRUE(rec.Messages().empty());
}

TEST_F(WinInetTest, TextIsDecodedByItsCodeAndAnUnknownCodeIsReportedAfterTheFetch) {
    // Code 0 turns the CP932 body into UTF-8 text. Code 8 reads the body as UTF-8 and puts U+FFFD
    // in place of the invalid 0xFF byte.
    EXPECT_EQ(inet.GetHttpDataString(site.Url("/sjis"), "", nullptr, 0), "ＦＣ東京");
    EXPECT_EQ(inet.GetHttpDataString(site.Url("/badutf8"), "", nullptr, 8), "a\uFFFDb");
    EXPECT_EQ(inet.GetHttpDataStringUTF8(site.Url("/page"), "", nullptr), "<html>ok</html>");
    EXPECT_TRUE(rec.Messages().empty());

    log.lines.clear();
    // Code 1 is not recognised. The page is still fetched in full before the warning is reported
    // and an empty string is returned.
    EXPECT_EQ(inet.GetHttpDataString(site.Url("/page"), "", nullptr, 1), "");
    EXPECT_EQ(log.lines.back(), " [コネクション終了]");  // fetched first
    auto msgs = rec.Messages();
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_EQ(msgs[0].text, "コード番号が異常です（1）");
    EXPECT_EQ(msgs[0].caption, "KUJIMATE / clsWinInet / GetHttpDataString");
    EXPECT_EQ(msgs[0].icon, MsgIcon::Warning);
}

TEST_F(WinInetTest, APictureIsSavedByteForByteAndAFailedFetchSavesNothing) {
    // The program folder here is the temporary one, so the backslash path of SaveToImage lands
    // below it and the zero and 0xFF bytes come back unchanged.
    TempProgramFolder folder(false);
    const Services services{TestHooks(folder)};
    clsHtmlGet get;
    ASSERT_TRUE(get.SaveToImage("Pictures\\logo.png", site.Url("/logo.png"), "", nullptr));
    EXPECT_EQ(ReadBytes(folder / "Pictures/logo.png"), std::string("\x89PNG\r\n\x1a\n\0\0\xff", 11));
    const std::string url = site.Url("/logo.png");
    site.Stop();
    EXPECT_FALSE(get.SaveToImage("Pictures\\again.png", url, "", nullptr));
    EXPECT_FALSE(std::filesystem::exists(folder / "Pictures/again.png"));
    EXPECT_TRUE(rec.Messages().empty());
}

TEST_F(WinInetTest, TheWindowStaysOpenUntilProgressCloseIsSetAndNothingIsLoggedWithoutIt) {
    // With ProgressClose(false) the window stays open across fetches and is never unloaded, until
    // ProgressClose(true) closes it.
    inet.ProgressClose(false);
    Get(site.Url("/page"));
    Get(site.Url("/page"));
    EXPECT_TRUE(log.open);
    EXPECT_EQ(log.unloads, 0);
    inet.ProgressClose(true);
    EXPECT_FALSE(log.open);

    log.lines.clear();
    // ProgressOpen(false) keeps the fetch out of the log entirely, although the window's show
    // count still rises to 2.
    inet.ProgressOpen(false);
    EXPECT_EQ(Get(site.Url("/page")), "<html>ok</html>");
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(log.shows, 2);
}

TEST_F(WinInetTest, NoServerAndNoAddressGiveNothing) {
    // The port is saved before Stop, so the second request goes to an address where nothing is
    // listening any more.
    const int port = site.Port();
    site.Stop();
    long n = -1;
    EXPECT_EQ(Get("http://127.0.0.1:" + std::to_string(port) + "/page", &n), "");
    EXPECT_EQ(n, 0);
    // The address was tried but never opened.
    EXPECT_EQ(log.lines.back(), " http://127.0.0.1:" + std::to_string(port) + "/page");
    EXPECT_EQ(Get("", &n), "");
    EXPECT_EQ(n, 0);
    EXPECT_TRUE(rec.Messages().empty());
}

// The placeholder hosts are never tried, not even through a proxy.
TEST_F(WinInetTest, AReservedInvalidHostIsNeverContacted) {
    std::atomic<int> requests{0};
    LocalServer proxy;
    proxy.Get(".*", [&requests](const HttpRequest&, HttpResponse& res) {
        ++requests;
        res.Content("proxied", "text/plain");
    });
    proxy.Start();
    std::string bytes;
    const std::string via = "127.0.0.1:" + std::to_string(proxy.Port());
    // Hosts under the reserved .invalid top-level domain are refused before any connection,
    // whether the name is upper case or ends in a dot, and even with a proxy given.
    EXPECT_EQ(inet.GetHttpData("https://store.big-operator.invalid/x?holdCntId=0001", bytes, via, nullptr), 0);
    EXPECT_EQ(inet.GetHttpData("http://A.Invalid./x", bytes, via, nullptr), 0);
    // This host only starts with "invalid", so it goes through the proxy and returns the seven
    // bytes "proxied", which makes it the single request counted.
    EXPECT_EQ(inet.GetHttpData("http://invalid-but-not.example/x", bytes, via, nullptr), 7);
    EXPECT_EQ(requests, 1);
}

TEST_F(WinInetTest, ABodyAboveThirtyTwoMebibytesIsAbandoned) {
    const size_t cap = clsWinInet::MaxBodyBytes;
    site.Stop();
    LocalServer big;
    big.Get("/exact", [cap](const HttpRequest&, HttpResponse& res) { res.Content(std::string(cap, 'a'), "text/plain"); });
    big.Get("/over", [cap](const HttpRequest&, HttpResponse& res) { res.Content(std::string(cap + 1, 'a'), "text/plain"); });
    // Without a length the cap is found while reading.
    big.GetStream("/over-chunked", [cap](const HttpRequest&, HttpStream& s) {
        // With chunked encoding no length is sent, so the client learns that the body is too large
        // only as the bytes arrive.
        if (!s.Head(200, "Content-Type: text/plain\r\nTransfer-Encoding: chunked\r\n")) return;
        const std::string piece = "100000\r\n" + std::string(1 << 20, 'a') + "\r\n";
        // Each chunk is 0x100000 bytes, that is 1 MiB. The loop sends floor(cap / 1 MiB) + 1
        // chunks, so the total always passes the cap by up to 1 MiB.
        for (size_t sent = 0; sent <= cap; sent += 1 << 20)
            if (!s.Send(piece)) return;
        s.Send("0\r\n\r\n");
    });
    big.Start();
    // The log stays off for these fetches, so bodies this large write no receive line full of
    // dots.
    inet.ProgressOpen(false);
    long n = -1;
    EXPECT_EQ(Get(big.Url("/exact"), &n).size(), cap);
    EXPECT_EQ(n, static_cast<long>(cap));
    EXPECT_EQ(Get(big.Url("/over"), &n), "");
    EXPECT_EQ(n, 0);
    EXPECT_EQ(Get(big.Url("/over-chunked"), &n), "");
    EXPECT_EQ(n, 0);
}

// A server that takes the connection and then says nothing, or stops halfway.
TEST_F(WinInetTest, AStalledServerIsGivenUpAfterTheReceiveTimeout) {
    int port = 0;
    // This socket listens but never accepts or answers, so a request to it stalls after
    // connecting.
    const sock::Socket listening = sock::ListenOnLoopback(port);
    ASSERT_NE(listening, sock::None);
    const std::string silent = "http://127.0.0.1:" + std::to_string(port) + "/page";

    std::atomic<bool> release{false};
    site.Stop();
    LocalServer halfway;
    halfway.GetStream("/half", [&release](const HttpRequest&, HttpStream& s) {
        if (!s.Head(200, "Content-Type: text/html\r\nContent-Length: 1000\r\n") || !s.Send(std::string(100, 'h'))) return;
        // The handler sends 100 of the 1000 promised bytes and then waits up to 400 × 25 ms = 10
        // s, ending early once released or once the server stops.
        for (int i = 0; i < 400 && !release && !s.Stopping(); ++i) s.Wait(25);
    });
    halfway.Start();

    // With a 1 s receive timeout, each stalled fetch must give up well inside the 5 s bound
    // checked below.
    inet.ReceiveTimeoutMs(1000);
    for (const std::string& url : {silent, halfway.Url("/half")}) {
        const auto start = steady_clock::now();
        long n = -1;
        EXPECT_EQ(Get(url, &n), "") << url;
        EXPECT_EQ(n, 0);
        EXPECT_LT(steady_clock::now() - start, seconds(5)) << url;
    }
    // Releasing the handler lets it return before the server is torn down, rather than sitting out
    // its full wait.
    release = true;
    sock::Close(listening);
}

#ifdef _WIN32
// The system's proxy on Windows: the user's Internet Settings, which WinInet reads when a
// session opens. What was there before comes back afterwards.
class SystemProxy {
public:
    // Opens the current user's Internet Settings key, saves both proxy values, switches the proxy
    // on to the given host and port, and tells WinInet that the settings changed.
    explicit SystemProxy(const std::string& hostPort) {
        ::RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings", 0,
                          nullptr, 0, KEY_READ | KEY_WRITE, nullptr, &key_, nullptr);
        Save(L"ProxyEnable", enable_);
        Save(L"ProxyServer", server_);
        const DWORD on = 1;
        ::RegSetValueExW(key_, L"ProxyEnable", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&on), sizeof on);
        // Widening char by char is enough for an ASCII host and port. The size written counts the
        // terminating null as well.
        const std::wstring w(hostPort.begin(), hostPort.end());
        ::RegSetValueExW(key_, L"ProxyServer", 0, REG_SZ, reinterpret_cast<const BYTE*>(w.c_str()),
                         static_cast<DWORD>((w.size() + 1) * sizeof(wchar_t)));
        Changed();
    }
    ~SystemProxy() {
        Restore(L"ProxyEnable", enable_);
        Restore(L"ProxyServer", server_);
        ::RegCloseKey(key_);
        Changed();
    }

private:
    struct Value {
        bool present = false;
        DWORD type = 0;
        std::vector<BYTE> bytes;
    };
    // The first query asks only for the size. The value counts as present only when the second
    // query, with the buffer, also succeeds.
    void Save(const wchar_t* name, Value& v) {
        DWORD size = 0;
        if (::RegQueryValueExW(key_, name, nullptr, &v.type, nullptr, &size) != ERROR_SUCCESS) return;
        v.bytes.resize(size);
        v.present = ::RegQueryValueExW(key_, name, nullptr, &v.type, v.bytes.data(), &size) == ERROR_SUCCESS;
    }
    void Restore(const wchar_t* name, const Value& v) {
        // A value that was absent before is deleted, so the key ends up as it was rather than
        // holding an empty value.
        if (v.present) ::RegSetValueExW(key_, name, 0, v.type, v.bytes.data(), static_cast<DWORD>(v.bytes.size()));
        else ::RegDeleteValueW(key_, name);
    }
    // WinInet reads these settings when a session opens, so both options are sent to make the new
    // values apply to the next fetch.
    static void Changed() {
        ::InternetSetOptionW(nullptr, INTERNET_OPTION_SETTINGS_CHANGED, nullptr, 0);
        ::InternetSetOptionW(nullptr, INTERNET_OPTION_REFRESH, nullptr, 0);
    }
    HKEY key_ = nullptr;
    Value enable_, server_;
};
#else
// The system's proxy on POSIX: the environment's.
class SystemProxy {
public:
    explicit SystemProxy(const std::string& hostPort) {
        for (int i = 0; i < 2; ++i)
            if (const char* v = std::getenv(Names[i])) saved_[i] = v;
        SetEnvironment("http_proxy", ("http://" + hostPort).c_str());
        // Null is passed for no_proxy, as the destructor does for a variable that was absent, so
        // no exclusion list can keep localhost away from the proxy.
        SetEnvironment("no_proxy", nullptr);
    }
    ~SystemProxy() {
        for (int i = 0; i < 2; ++i) SetEnvironment(Names[i], saved_[i] ? saved_[i]->c_str() : nullptr);
    }

private:
    static constexpr const char* Names[2] = {"http_proxy", "no_proxy"};
    std::optional<std::string> saved_[2];
};
#endif

// A proxy on 127.0.0.1 that answers for any host; nothing leaves the machine.
TEST_F(WinInetTest, TheNamedProxyOrElseTheSystemsProxyIsUsed) {
    LocalServer proxy;
    std::atomic<int> viaProxy{0};
    proxy.Get(".*", [&viaProxy](const HttpRequest& req, HttpResponse& res) {
        // Only requests that name localhost:1 as their host are counted, which shows the proxy
        // received the original target.
        if (req.Header("Host") == "localhost:1") ++viaProxy;
        res.Content("proxied", "text/plain");
    });
    proxy.Start();
    // Port 1 of this machine has no web server: only the proxy can answer.
    const std::string url = "http://localhost:1/page";
    const std::string hostPort = "127.0.0.1:" + std::to_string(proxy.Port());
    // The proxy is named in the call here. In the block below it is left empty, so the system's
    // setting has to supply it.
    EXPECT_EQ(inet.GetHttpDataString(url, hostPort, nullptr, 8), "proxied");
    EXPECT_EQ(viaProxy, 1);
    {
        // The object is scoped so that the proxy settings are put back before the final count is
        // checked.
        const SystemProxy system(hostPort);
        EXPECT_EQ(inet.GetHttpDataString(url, "", nullptr, 8), "proxied");
    }
    EXPECT_EQ(viaProxy, 2);
}

}  // namespace
