/*
 * Implements the file calls with the wide-character Win32 functions. Each UTF-8 path is turned
 * into UTF-16 by WideFromUtf8 before a call. Names go back through Utf8FromWide, and Win32 errors
 * become errno numbers through ErrnoFromWin32. InputFile keeps its HANDLE in handle_, with -1
 * meaning closed, and Open never stores a failed handle. Device names and device-namespace paths
 * are refused by name before anything is opened. Open then checks what the handle actually
 * reached.
 */
#include "support/FileAccess.h"

#include <windows.h>
#include <fcntl.h>
#include <io.h>
#include <shellapi.h>

#include <cerrno>

#include "support/Encoding.h"
#include "support/WindowsText.h"

namespace kujimate {

// Bad bytes arrive as U+FFFD from DecodeUtf8. Code points above U+FFFF become a surrogate pair:
// U+1F600 minus 0x10000 is 0xF600, giving 0xD800 + 0x3D = 0xD83D and 0xDC00 + 0x200 = 0xDE00.
std::wstring WideFromUtf8(std::string_view utf8) {
    std::wstring out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        char32_t cp = DecodeUtf8(utf8, i);
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out += static_cast<wchar_t>(0xD800 + (cp >> 10));
            out += static_cast<wchar_t>(0xDC00 + (cp & 0x3FF));
        } else {
            out += static_cast<wchar_t>(cp);
        }
    }
    return out;
}

std::string Utf8FromWide(std::wstring_view wide) {
    std::string out;
    out.reserve(wide.size());
    for (size_t i = 0; i < wide.size(); ++i) {
        // A high surrogate followed by a low one is combined: D83D DE00 gives 0x10000 + (0x3D <<
        // 10) + 0x200 = 0x1F600. Any unpaired surrogate becomes U+FFFD.
        char32_t c = static_cast<char16_t>(wide[i]);
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < wide.size() && wide[i + 1] >= 0xDC00 && wide[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (static_cast<char16_t>(wide[i + 1]) - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;
        }
        AppendUtf8(out, c);
    }
    return out;
}

// Several Win32 codes fold into one errno, and any code not listed here becomes EIO.
int ErrnoFromWin32(unsigned long error) {
    switch (error) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_DRIVE:
        case ERROR_BAD_NETPATH:
        case ERROR_BAD_NET_NAME:
        case ERROR_INVALID_NAME: return ENOENT;
        case ERROR_ACCESS_DENIED:
        case ERROR_PRIVILEGE_NOT_HELD: return EACCES;
        case ERROR_WRITE_PROTECT: return EROFS;
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
        case ERROR_USER_MAPPED_FILE: return EBUSY;
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL: return ENOSPC;
        case ERROR_FILENAME_EXCED_RANGE: return ENAMETOOLONG;
        case ERROR_DIRECTORY: return ENOTDIR;
        case ERROR_FILE_EXISTS:
        case ERROR_ALREADY_EXISTS: return EEXIST;
        case ERROR_INVALID_HANDLE: return EBADF;
        case ERROR_NOT_ENOUGH_MEMORY:
        case ERROR_OUTOFMEMORY: return ENOMEM;
        default: return EIO;
    }
}

namespace {
// "CON", "nul.txt", "COM1 " and the like name a device in any folder.
bool IsDosDeviceName(std::wstring name) {
    // Cuts everything from the first dot, then trailing spaces and colons, then upper-cases ASCII
    // letters: "nul.txt" becomes "NUL", and "COM1 " and "con:" become "COM1" and "CON".
    const size_t dot = name.find(L'.');
    if (dot != std::wstring::npos) name.resize(dot);
    while (!name.empty() && (name.back() == L' ' || name.back() == L':')) name.pop_back();
    for (wchar_t& c : name) c = c >= L'a' && c <= L'z' ? static_cast<wchar_t>(c - L'a' + L'A') : c;
    if (name == L"CON" || name == L"PRN" || name == L"AUX" || name == L"NUL" || name == L"CONIN$" ||
        name == L"CONOUT$")
        return true;
    // Only COM1 to COM9 and LPT1 to LPT9 count, so "COM0" and "COM10" are ordinary names.
    return name.size() == 4 && (name.compare(0, 3, L"COM") == 0 || name.compare(0, 3, L"LPT") == 0) &&
           name[3] >= L'1' && name[3] <= L'9';
}

// A path into the device namespace (a named pipe, a mailslot, a volume, a device) or a
// device's reserved name: nothing the program reads as a file. "\\?\C:\..." and
// "\\?\UNC\..." are ordinary paths in their long form.
bool IsDevicePath(const std::wstring& p) {
    auto sep = [](wchar_t c) { return c == L'\\' || c == L'/'; };
    // Handles the "\\.\" and "\\?\" prefixes. Only "\\?\" followed by a drive ("\\?\C:\x") or by
    // UNC goes on to the name check; "\\.\pipe\x" and "\\.\C:\x" count as devices.
    if (p.size() >= 4 && sep(p[0]) && sep(p[1]) && (p[2] == L'.' || p[2] == L'?') && sep(p[3])) {
        const std::wstring rest = p.substr(4);
        const bool drive = rest.size() >= 3 && rest[1] == L':' && sep(rest[2]);
        const bool unc = rest.size() >= 4 && (rest[0] == L'U' || rest[0] == L'u') && (rest[1] == L'N' || rest[1] == L'n') &&
                         (rest[2] == L'C' || rest[2] == L'c') && sep(rest[3]);
        if (!(p[2] == L'?' && (drive || unc))) return true;
    }
    // The last path part is the one checked, so "C:\dir\con.txt" is a device through "con.txt".
    size_t last = p.size();
    while (last > 0 && !sep(p[last - 1])) --last;
    return IsDosDeviceName(p.substr(last));
}
}  // namespace

int InputFile::Open(const std::string& path) {
    Close();
    const std::wstring w = WideFromUtf8(path);
    // Checked by name before any open, so a device is never touched.
    if (IsDevicePath(w)) return ENOENT;
    const DWORD attributes = ::GetFileAttributesW(w.c_str());
    // A folder is ENOENT, as on POSIX. When the attributes cannot be read, CreateFileW reports the
    // error.
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) return ENOENT;
    // The share flags let other programs write, rename or delete the file while it is being read.
    HANDLE h = ::CreateFileW(w.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                             OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (h == INVALID_HANDLE_VALUE) return ErrnoFromWin32(::GetLastError());
    // What the handle reached, whatever the path looked like: only a disk file is read, so a
    // pipe or a device never holds a read.
    if (::GetFileType(h) != FILE_TYPE_DISK) {
        ::CloseHandle(h);
        return ENOENT;
    }
    handle_ = reinterpret_cast<std::intptr_t>(h);
    return 0;
}

int InputFile::Read(char* buffer, size_t size, size_t& got) {
    got = 0;
    if (handle_ == -1) return EBADF;
    DWORD n = 0;
    // A DWORD request is capped at 0x40000000 bytes. For a 3 GiB buffer, one call reads at most 1
    // GiB and the caller reads again.
    const DWORD ask = size > 0x40000000 ? 0x40000000 : static_cast<DWORD>(size);
    if (!::ReadFile(reinterpret_cast<HANDLE>(handle_), buffer, ask, &n, nullptr)) {
        const DWORD e = ::GetLastError();
        // End of file and a broken pipe both end the read normally, with got 0.
        return e == ERROR_HANDLE_EOF || e == ERROR_BROKEN_PIPE ? 0 : ErrnoFromWin32(e);
    }
    got = n;
    return 0;
}

int64_t InputFile::Size() const {
    LARGE_INTEGER size{};
    if (handle_ == -1 || !::GetFileSizeEx(reinterpret_cast<HANDLE>(handle_), &size)) return -1;
    return static_cast<int64_t>(size.QuadPart);
}

void InputFile::Close() {
    if (handle_ == -1) return;
    ::CloseHandle(reinterpret_cast<HANDLE>(handle_));
    handle_ = -1;
}

FileKind KindOfPath(const std::string& path) {
    const std::wstring w = WideFromUtf8(path);
    // Asked by name only: looking at a named pipe's attributes may take one of its instances.
    if (IsDevicePath(w)) return FileKind::Other;
    const DWORD a = ::GetFileAttributesW(w.c_str());
    if (a == INVALID_FILE_ATTRIBUTES) return FileKind::None;
    if (a & FILE_ATTRIBUTE_DIRECTORY) return FileKind::Folder;
    // An attribute marked as a device is Other even though it is not a folder.
    return (a & FILE_ATTRIBUTE_DEVICE) ? FileKind::Other : FileKind::File;
}

namespace {
std::wstring Lower(const std::wstring& s) {
    if (s.empty()) return s;
    std::wstring out(s.size(), L'\0');
    // Lowercasing uses the invariant locale, so the result does not depend on the user's settings.
    const int n = ::LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_LOWERCASE, s.c_str(), static_cast<int>(s.size()),
                                  out.data(), static_cast<int>(out.size()), nullptr, nullptr, 0);
    // If the mapped length differs from the input, the text is kept unchanged and compared in its
    // own case.
    return n == static_cast<int>(s.size()) ? out : s;
}

// Example: pattern "a*c", name "abc". 'a' matches; '*' sets star to "c" and mark to "bc"; 'c'
// against 'b' fails, so p goes back to star and n to "c"; 'c' matches, and the pattern is at its
// end, so the result is true.
bool Match(const wchar_t* p, const wchar_t* n) {
    // The last "*" seen and where the name stood then: on a mismatch, "*" takes one more.
    const wchar_t* star = nullptr;
    const wchar_t* mark = nullptr;
    while (*n) {
        if (*p == L'*') {
            star = ++p;
            mark = n;
        } else if (*p == L'?' || *p == *n) {
            ++p;
            ++n;
        } else if (star) {
            p = star;
            n = ++mark;
        } else {
            return false;
        }
    }
    while (*p == L'*') ++p;
    // Stars left at the end of the pattern match the empty rest.
    return *p == 0;
}
}  // namespace

bool WildcardMatch(const std::string& pattern, const std::string& name) {
    // The leading-dot rule is checked on the raw bytes, as FNM_PERIOD does on POSIX: ".hidden"
    // matches only a pattern that starts with '.'.
    if (!name.empty() && name[0] == '.' && (pattern.empty() || pattern[0] != '.')) return false;
    const std::wstring p = Lower(WideFromUtf8(pattern));
    const std::wstring n = Lower(WideFromUtf8(name));
    return Match(p.c_str(), n.c_str());
}

std::string ExecutableFolderPath() {
    // Starts at MAX_PATH and doubles while the name fills the whole buffer, because a cut-off name
    // comes back with n equal to the size.
    std::wstring buf(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = ::GetModuleFileNameW(nullptr, buf.data(), static_cast<DWORD>(buf.size()));
        if (n == 0) return {};
        if (n < buf.size()) {
            buf.resize(n);
            break;
        }
        buf.resize(buf.size() * 2);
    }
    // Gives the folder without its trailing separator, or empty when the name has no separator.
    const size_t slash = buf.find_last_of(L"\\/");
    return slash == std::wstring::npos ? std::string() : Utf8FromWide(buf.substr(0, slash));
}

int RemoveFile(const std::string& path) {
    return ::DeleteFileW(WideFromUtf8(path).c_str()) ? 0 : ErrnoFromWin32(::GetLastError());
}

// _waccess modes 4 and 2 ask for read and write access.
bool IsReadable(const std::string& path) { return ::_waccess(WideFromUtf8(path).c_str(), 4) == 0; }
bool IsWritable(const std::string& path) { return ::_waccess(WideFromUtf8(path).c_str(), 2) == 0; }

bool RunsUnderWine() {
    // wine's ntdll exports its own version; Windows' never does.
    HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll");
    return ntdll && ::GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

bool ProcessIsElevated() {
    HANDLE token = nullptr;
    // If the token cannot be opened or queried, the process counts as not elevated.
    if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &token)) return false;
    TOKEN_ELEVATION elevation{};
    DWORD size = 0;
    const bool ok = ::GetTokenInformation(token, TokenElevation, &elevation, sizeof elevation, &size);
    ::CloseHandle(token);
    return ok && elevation.TokenIsElevated != 0;
}

int ReadStandardInput(char* buffer, size_t size, size_t& got) {
    got = 0;
    // A function-local static, so standard input is switched to binary once, on the first call.
    static const bool binary = ::_setmode(::_fileno(stdin), _O_BINARY) != -1;
    (void)binary;
    // Capped like InputFile::Read because _read takes an unsigned count.
    const unsigned ask = size > 0x40000000 ? 0x40000000u : static_cast<unsigned>(size);
    const int n = ::_read(::_fileno(stdin), buffer, ask);
    if (n < 0) return errno;
    got = static_cast<size_t>(n);
    return 0;
}

std::vector<std::string> CommandLineArguments(int argc, char** argv) {
    // The companion writes bytes: UTF-8 texts and CR LF exactly where the Linux build has them.
    ::_setmode(::_fileno(stdout), _O_BINARY);
    ::_setmode(::_fileno(stderr), _O_BINARY);
    int n = 0;
    LPWSTR* w = ::CommandLineToArgvW(::GetCommandLineW(), &n);
    // If parsing fails, argv is used as it is. Otherwise the wide command line replaces argv
    // entirely, argv[0] included.
    if (!w) return std::vector<std::string>(argv, argv + argc);
    std::vector<std::string> args;
    for (int i = 0; i < n; ++i) args.push_back(Utf8FromWide(w[i]));
    ::LocalFree(w);
    return args;
}

}  // namespace kujimate
