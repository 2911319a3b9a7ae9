#include "site/clsWinInet.h"

#include <windows.h>
#include <wininet.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>

#include "site/WinInetLog.h"
#include "support/BlockingWork.h"
#include "support/Report.h"
#include "support/WindowsText.h"

namespace kujimate {
namespace {
// The log shows one dot per piece of this size, as the Linux client does.
constexpr size_t ReadPiece = 1024;
constexpr DWORD ReadChunk = 16384;

using SteadyClock = std::chrono::steady_clock;

// The transfer's clock: a watchdog thread closes the session when a limit passes, which
// ends a call blocked inside WinInet at once.
class Watch {
public:
    Watch(long receiveTimeoutMs, long transferTimeoutMs, long lowBytesPerSecond, long lowWindowMs)
        : receiveMs_(receiveTimeoutMs), transferMs_(transferTimeoutMs), lowRate_(lowBytesPerSecond),
          lowWindowMs_(lowWindowMs) {}
    ~Watch() { Stop(); }

    void Start(HINTERNET session) {
        session_ = session;
        started_ = last_ = SteadyClock::now();
        thread_ = std::thread([this] { Run(); });
    }
    void Stop() {
        {
            std::lock_guard<std::mutex> lock(m_);
            done_ = true;
        }
        cv_.notify_all();
        if (thread_.joinable()) thread_.join();
    }
    void Received(size_t n) {
        std::lock_guard<std::mutex> lock(m_);
        last_ = SteadyClock::now();
        if (lowWindowMs_ <= 0) return;
        recentBytes_ += n;
        const auto slot = std::chrono::milliseconds(lowWindowMs_ / 100 + 1);
        if (!recent_.empty() && last_ - recent_.back().first < slot) recent_.back().second += n;
        else recent_.emplace_back(last_, n);
    }
    bool Expired() const { return expired_; }

private:
    bool Over(SteadyClock::time_point now) {
        using std::chrono::milliseconds;
        if (transferMs_ > 0 && now - started_ > milliseconds(transferMs_)) return true;
        if (receiveMs_ > 0 && now - last_ > milliseconds(receiveMs_)) return true;
        // A drip of bytes keeps the receive timeout from firing; the average over the window does not.
        if (lowWindowMs_ <= 0 || lowRate_ <= 0) return false;
        const auto window = milliseconds(lowWindowMs_);
        if (now - started_ < window) return false;
        while (!recent_.empty() && now - recent_.front().first >= window) {
            recentBytes_ -= recent_.front().second;
            recent_.pop_front();
        }
        return static_cast<double>(recentBytes_) <
               static_cast<double>(lowRate_) * static_cast<double>(lowWindowMs_) / 1000.0;
    }
    void Run() {
        std::unique_lock<std::mutex> lock(m_);
        while (!done_) {
            cv_.wait_for(lock, std::chrono::milliseconds(20));
            if (done_) return;
            if (Over(SteadyClock::now())) {
                expired_ = true;
                ::InternetCloseHandle(session_);
                return;
            }
        }
    }

    long receiveMs_, transferMs_, lowRate_, lowWindowMs_;
    HINTERNET session_ = nullptr;
    SteadyClock::time_point started_, last_;
    std::deque<std::pair<SteadyClock::time_point, size_t>> recent_;
    size_t recentBytes_ = 0;
    std::atomic<bool> expired_{false};
    bool done_ = false;
    std::mutex m_;
    std::condition_variable cv_;
    std::thread thread_;
};

struct Handle {
    HINTERNET h = nullptr;
    bool owned = true;
    ~Handle() {
        if (h && owned) ::InternetCloseHandle(h);
    }
};

// The parts of an address a request is made of.
struct UrlParts {
    INTERNET_SCHEME scheme = INTERNET_SCHEME_UNKNOWN;
    std::wstring host;
    INTERNET_PORT port = 0;
    std::wstring object;  // path and query, as the request line carries them
};

// False when it is no http or https address.
bool CrackUrl(const std::wstring& url, UrlParts& parts) {
    URL_COMPONENTSW c{};
    c.dwStructSize = sizeof c;
    c.dwHostNameLength = c.dwUrlPathLength = c.dwExtraInfoLength = 1;
    if (!::InternetCrackUrlW(url.c_str(), static_cast<DWORD>(url.size()), 0, &c)) return false;
    parts.scheme = c.nScheme;
    parts.host.assign(c.lpszHostName ? c.lpszHostName : L"", c.dwHostNameLength);
    parts.port = c.nPort;
    parts.object.assign(c.lpszUrlPath ? c.lpszUrlPath : L"", c.dwUrlPathLength);
    if (c.lpszExtraInfo) parts.object.append(c.lpszExtraInfo, c.dwExtraInfoLength);
    if (parts.object.empty() || parts.object[0] != L'/') parts.object.insert(0, 1, L'/');
    return (parts.scheme == INTERNET_SCHEME_HTTP || parts.scheme == INTERNET_SCHEME_HTTPS) && !parts.host.empty();
}

// A host under the reserved .invalid domain (the placeholder addresses) is never looked up.
bool ReservedInvalidHost(std::wstring h) {
    for (wchar_t& c : h) c = c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c - L'A' + L'a') : c;
    while (!h.empty() && h.back() == L'.') h.pop_back();
    return h == L"invalid" || (h.size() > 8 && h.compare(h.size() - 8, 8, L".invalid") == 0);
}

void SetMs(HINTERNET h, DWORD option, long ms) {
    if (ms <= 0) return;
    DWORD v = static_cast<DWORD>(ms);
    ::InternetSetOptionW(h, option, &v, sizeof v);
}

DWORD QueryNumber(HINTERNET request, DWORD what, bool& known) {
    DWORD value = 0, size = sizeof value, index = 0;
    known = ::HttpQueryInfoW(request, what | HTTP_QUERY_FLAG_NUMBER, &value, &size, &index) != FALSE;
    return value;
}

// The response head as received, status line first; empty when it cannot be read.
std::wstring RawHead(HINTERNET request) {
    DWORD size = 0;
    ::HttpQueryInfoW(request, HTTP_QUERY_RAW_HEADERS_CRLF, nullptr, &size, nullptr);
    std::wstring head(size / sizeof(wchar_t) + 1, L'\0');
    size = static_cast<DWORD>(head.size() * sizeof(wchar_t));
    if (!::HttpQueryInfoW(request, HTTP_QUERY_RAW_HEADERS_CRLF, head.data(), &size, nullptr)) return {};
    head.resize(size / sizeof(wchar_t));
    return head;
}

// WinInet takes bytes that are no HTTP answer for the body of an old-style "200 OK" of its
// own making, without a single header field; every real server sends some.
bool HasHeaderFields(const std::wstring& head) {
    const size_t end = head.find(L"\r\n");
    return end != std::wstring::npos && end + 2 < head.size() && head[end + 2] != L'\r';
}
// Sends the request and waits for the whole head of the answer. The wait runs on a thread of
// its own, so the watchdog's limits end it even where closing the handles does not end the
// call (wine): a head that comes a byte at a time never lets a receive timeout fire. An
// abandoned call is left to end by itself; it touches nothing but its own state.
bool Send(HINTERNET request, const Watch& watch) {
    struct State {
        std::mutex m;
        std::condition_variable cv;
        bool done = false, ok = false;
    };
    auto state = std::make_shared<State>();
    std::thread call([request, state] {
        const wchar_t* headers = L"Accept-Language: ja-JP\r\nCache-Control: no-cache\r\nPragma: no-cache\r\n";
        const bool ok = ::HttpSendRequestW(request, headers, static_cast<DWORD>(-1L), nullptr, 0) != FALSE;
        std::lock_guard<std::mutex> lock(state->m);
        state->ok = ok;
        state->done = true;
        state->cv.notify_all();
    });
    std::unique_lock<std::mutex> lock(state->m);
    while (!state->done && !watch.Expired()) state->cv.wait_for(lock, std::chrono::milliseconds(20));
    const bool done = state->done, ok = state->ok;
    lock.unlock();
    if (done) call.join();
    else call.detach();
    return done && ok;
}
}  // namespace

bool clsWinInet::Connection() const { return true; }

long clsWinInet::GetHttpData(const std::string& strUrl, std::string& bytRecvData, const std::string& strProxy,
                             OwnerWindow objOwnerForm) {
    BusyPointer busy;
    bytRecvData.clear();
    if (strUrl.empty()) return 0;
    WinInetLog& log = GetWinInetLog();
    if (progressOpen_) {
        lastOwner_ = objOwnerForm;
        log.Show(objOwnerForm);
        if (!progressDialogMessage_.empty()) log.AddLine(" " + progressDialogMessage_);
    }
    // The transfer may run on a thread of its own (the window goes on painting meanwhile): its
    // lines wait there until this thread passes them on to the log it shows.
    PendingWinInetLog pending;
    WinInetLog* tlog = progressOpen_ ? &pending : nullptr;
    RunBlocking(
        [&] {
            try {
                const std::wstring url = WideFromUtf8(strUrl);
                UrlParts parts;
                const bool usable = CrackUrl(url, parts) && !ReservedInvalidHost(parts.host);
                if (tlog) {
                    tlog->AddLine(" [コネクション開始]");
                    tlog->AddLine(" " + strUrl);
                }
                Handle session;
                if (usable) {
                    const std::wstring proxy = WideFromUtf8(strProxy);
                    const DWORD access = strProxy.empty() ? INTERNET_OPEN_TYPE_PRECONFIG : INTERNET_OPEN_TYPE_PROXY;
                    session.h = ::InternetOpenW(WideFromUtf8(AgentName).c_str(), access,
                                                strProxy.empty() ? nullptr : proxy.c_str(), nullptr, 0);
                }
                if (session.h) {
                    SetMs(session.h, INTERNET_OPTION_CONNECT_TIMEOUT, connectTimeoutMs_);
                    Watch watch(receiveTimeoutMs_, transferTimeoutMs_, lowSpeedBytesPerSecond_, lowSpeedWindowMs_);
                    // The watchdog closes the session, and with it the handles below; they then
                    // need no closing of their own.
                    session.owned = false;
                    watch.Start(session.h);
                    DWORD flags = INTERNET_FLAG_RELOAD | INTERNET_FLAG_NO_CACHE_WRITE | INTERNET_FLAG_PRAGMA_NOCACHE |
                                  INTERNET_FLAG_NO_COOKIES | INTERNET_FLAG_NO_UI | INTERNET_FLAG_NO_AUTH;
                    if (parts.scheme == INTERNET_SCHEME_HTTPS) flags |= INTERNET_FLAG_SECURE;
                    HINTERNET connect = ::InternetConnectW(session.h, parts.host.c_str(), parts.port, nullptr, nullptr,
                                                           INTERNET_SERVICE_HTTP, 0, 0);
                    HINTERNET request = connect ? ::HttpOpenRequestW(connect, L"GET", parts.object.c_str(), nullptr,
                                                                     nullptr, nullptr, flags, 0)
                                                : nullptr;
                    bool sent = false;
                    if (request) {
                        // The limits on the request itself end a blocked call even where closing its
                        // session from the watchdog does not.
                        SetMs(request, INTERNET_OPTION_CONNECT_TIMEOUT, connectTimeoutMs_);
                        SetMs(request, INTERNET_OPTION_RECEIVE_TIMEOUT, receiveTimeoutMs_);
                        SetMs(request, INTERNET_OPTION_SEND_TIMEOUT, receiveTimeoutMs_);
                        sent = Send(request, watch);
                    }
                    bool opened = false, complete = false, tooBig = false, statusOk = false;
                    DWORD status = 0;
                    std::string body;
                    const bool answered = sent && !watch.Expired();
                    const std::wstring head = answered ? RawHead(request) : std::wstring();
                    // An answer that is no HTTP (nothing at all, or bytes without a head) is a
                    // failed connection, logged as the Linux client logs it: nothing was received.
                    const bool isHttp = HasHeaderFields(head);
                    if (answered && isHttp) {
                        opened = true;
                        watch.Received(head.size());
                        if (tlog) tlog->AddLine(" 受信中 ");
                        bool known = false;
                        status = QueryNumber(request, HTTP_QUERY_STATUS_CODE, known);
                        statusOk = known && status >= 200 && status <= 299;
                        bool lengthKnown = false;
                        const DWORD length = QueryNumber(request, HTTP_QUERY_CONTENT_LENGTH, lengthKnown);
                        if (lengthKnown && length > MaxBodyBytes) tooBig = true;
                        std::string chunk(ReadChunk, '\0');
                        while (!tooBig) {
                            // Waits for some bytes, not for a whole chunk: a slow server is measured as it sends.
                            DWORD available = 0;
                            if (!::InternetQueryDataAvailable(request, &available, 0, 0) || watch.Expired()) break;
                            DWORD n = 0;
                            const DWORD ask = available < ReadChunk ? available : ReadChunk;
                            if (available > 0 &&
                                (!::InternetReadFile(request, chunk.data(), ask, &n) || watch.Expired()))
                                break;
                            if (n == 0) {
                                // A connection closed before the announced length is a body cut short.
                                complete = !lengthKnown || body.size() == length;
                                break;
                            }
                            if (body.size() + n > MaxBodyBytes) {
                                tooBig = true;
                                break;
                            }
                            watch.Received(n);
                            const size_t before = body.size() / ReadPiece;
                            body.append(chunk.data(), n);
                            if (tlog)
                                for (size_t k = before; k < body.size() / ReadPiece; ++k) tlog->AppendToLastLine(".");
                        }
                    }
                    watch.Stop();
                    const bool expired = watch.Expired();
                    if (!expired) {
                        auto close = [request, connect, session = session.h] {
                            if (request) ::InternetCloseHandle(request);
                            if (connect) ::InternetCloseHandle(connect);
                            ::InternetCloseHandle(session);
                        };
                        // A body left unread is let go on a thread of its own: closing may first read
                        // what the server is still sending (wine reads it to the announced end).
                        if (answered && !complete) std::thread(close).detach();
                        else close();
                    }
                    session.h = nullptr;
                    if (opened && tlog) {
                        if (body.size() % ReadPiece != 0) tlog->AppendToLastLine(".");
                        tlog->AppendToLastLine(".");
                        if (complete && !statusOk)
                            tlog->AddLine(" [HTTPステータス " + std::to_string(status) + "]");
                        tlog->AddLine(" [コネクション終了]");
                    }
                    // A body cut short by a timeout, a broken connection or the size cap is no page.
                    if (complete && statusOk && !tooBig && !expired) bytRecvData = std::move(body);
                }
            } catch (const std::exception&) {
                bytRecvData.clear();
            }
        },
        [&] { pending.PassOn(log); });
    if (progressOpen_ && progressClose_) log.Unload(objOwnerForm);
    return static_cast<long>(bytRecvData.size());
}

}  // namespace kujimate
