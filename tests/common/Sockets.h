#pragma once
// The few socket calls the test servers need, on Winsock and on POSIX sockets alike.
#ifdef _WIN32
#include <winsock2.h>
#include <ws2tcpip.h>
#else
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

#include <string_view>

namespace kujimate::test::sock {

#ifdef _WIN32
using Socket = SOCKET;
inline constexpr Socket None = INVALID_SOCKET;
inline void Init() {
    static const bool ok = [] {
        WSADATA d;
        return ::WSAStartup(MAKEWORD(2, 2), &d) == 0;
    }();
    (void)ok;
}
inline void Close(Socket s) { ::closesocket(s); }
inline void Shutdown(Socket s) { ::shutdown(s, SD_BOTH); }
inline int PollIn(Socket s, int ms) {
    WSAPOLLFD p{s, POLLRDNORM, 0};
    return ::WSAPoll(&p, 1, ms);
}
inline constexpr int SendFlags = 0;
#else
using Socket = int;
inline constexpr Socket None = -1;
inline void Init() {}
inline void Close(Socket s) { ::close(s); }
inline void Shutdown(Socket s) { ::shutdown(s, SHUT_RDWR); }
inline int PollIn(Socket s, int ms) {
    pollfd p{s, POLLIN, 0};
    return ::poll(&p, 1, ms);
}
inline constexpr int SendFlags = MSG_NOSIGNAL;
#endif

// A socket listening on 127.0.0.1 at a free port; None when there is none.
inline Socket ListenOnLoopback(int& port) {
    Init();
    Socket s = ::socket(AF_INET, SOCK_STREAM, 0);
    if (s == None) return None;
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    if (::bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(s, 16) != 0 ||
        ::getsockname(s, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        Close(s);
        return None;
    }
    port = ntohs(addr.sin_port);
    return s;
}

// False once the other side has gone.
inline bool SendAll(Socket s, std::string_view bytes) {
    while (!bytes.empty()) {
        const int chunk = bytes.size() > (1u << 30) ? (1 << 30) : static_cast<int>(bytes.size());
        const auto n = ::send(s, bytes.data(), chunk, SendFlags);
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// Makes the coming close a reset instead of an orderly end.
inline void ResetOnClose(Socket s) {
    linger l{1, 0};
    ::setsockopt(s, SOL_SOCKET, SO_LINGER, reinterpret_cast<const char*>(&l), sizeof l);
}

}  // namespace kujimate::test::sock
