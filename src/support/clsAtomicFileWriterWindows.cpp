/*
 * Writes a file so that the target changes only in Commit. Open creates a uniquely named temporary
 * file beside the target. Write gathers bytes in a buffer and flushes it to that file once it
 * reaches BufferSize. Commit flushes the rest, forces it to disk, closes the handle and puts the
 * temporary file in the target's place. Abort runs from the destructor and after any failed write
 * or commit; it closes the handle and deletes the temporary file. State lives in fd_ (the handle,
 * -1 when closed), temp_ and target_, and results are errno values with 0 for success.
 */
#include "support/clsAtomicFileWriter.h"

#include <windows.h>

#include <cerrno>
#include <random>

#include "support/WindowsText.h"

// The temporary file's handle is kept in fd_ as an integer.
namespace kujimate {
namespace {
// Write flushes once the buffer holds this many bytes (1,048,576); Open reserves it so that
// smaller appends don't reallocate.
constexpr size_t BufferSize = 1 << 20;
constexpr const wchar_t* TempInfix = L".tmp.";
// Count of random letters or digits after TempInfix; RemoveLeftoverTemporaries matches names of
// exactly this length.
constexpr size_t TempUnique = 6;

// Turns the integer kept in fd_ back into the HANDLE it was cast from in Open.
HANDLE H(int fd) { return reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(fd)); }

std::wstring FolderOf(const std::wstring& path) {
    const size_t p = path.find_last_of(L"\\/");
    // Everything before the last backslash or slash, e.g. C:\a for C:\a\b.dat; a bare name
    // searches ".".
    return p == std::wstring::npos ? L"." : path.substr(0, p);
}

bool IsAlnum(wchar_t c) { return (c >= L'0' && c <= L'9') || (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z'); }

// A save that was killed leaves its temporary file behind; the next save of the same target
// clears them: only plain files named exactly TARGET.tmp. and six letters or digits.
void RemoveLeftoverTemporaries(const std::wstring& fullPath) {
    const size_t slash = fullPath.find_last_of(L"\\/");
    // The target's own name plus ".tmp.", e.g. b.dat.tmp. for C:\a\b.dat.
    const std::wstring prefix = (slash == std::wstring::npos ? fullPath : fullPath.substr(slash + 1)) + TempInfix;
    const std::wstring folder = FolderOf(fullPath);
    WIN32_FIND_DATAW fd{};
    HANDLE find = ::FindFirstFileW((folder + L"\\*").c_str(), &fd);
    if (find == INVALID_HANDLE_VALUE) return;
    do {
        const std::wstring name = fd.cFileName;
        // Length first: only prefix length plus six matches, e.g. b.dat.tmp.Ab3xYz at 16
        // characters.
        if (name.size() != prefix.size() + TempUnique || name.compare(0, prefix.size(), prefix) != 0) continue;
        bool unique = true;
        for (size_t i = prefix.size(); i < name.size(); ++i) unique = unique && IsAlnum(name[i]);
        // Folders and reparse points are skipped even when the name fits; a failed delete is
        // ignored.
        if (!unique || (fd.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT))) continue;
        ::DeleteFileW((folder + L"\\" + name).c_str());
    } while (::FindNextFileW(find, &fd));
    ::FindClose(find);
}
}  // namespace

clsAtomicFileWriter::~clsAtomicFileWriter() { Abort(); }

// Each step checks its own state, so Abort may run twice or on a writer never opened; after
// Commit, temp_ is empty and nothing is deleted.
void clsAtomicFileWriter::Abort() {
    if (fd_ != -1) {
        ::CloseHandle(H(fd_));
        fd_ = -1;
    }
    if (!temp_.empty()) {
        ::DeleteFileW(WideFromUtf8(temp_).c_str());
        temp_.clear();
    }
}

// Returns 0 with a fresh temporary file open. Otherwise it returns EISDIR or EACCES for a folder
// or read-only target, a mapped Win32 error, or EEXIST after 100 name collisions. A missing target
// is allowed.
int clsAtomicFileWriter::Open(const std::string& fullPath) {
    Abort();
    target_ = fullPath;
    const std::wstring target = WideFromUtf8(fullPath);
    const DWORD a = ::GetFileAttributesW(target.c_str());
    if (a != INVALID_FILE_ATTRIBUTES) {
        if (a & FILE_ATTRIBUTE_DIRECTORY) return EISDIR;
        if (a & FILE_ATTRIBUTE_READONLY) return EACCES;
    }
    mode_ = 0;
    RemoveLeftoverTemporaries(target);
    // One generator per thread, seeded once from random_device mixed with the process id, so that
    // separate processes draw different names.
    static thread_local std::mt19937 rng(std::random_device{}() ^ ::GetCurrentProcessId());
    static constexpr char Letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string tmp = fullPath + ".tmp.";
        // Draws from the 62 letters and digits (sizeof counts the closing zero, hence -1), the
        // same set IsAlnum accepts.
        for (size_t i = 0; i < TempUnique; ++i) tmp += Letters[rng() % (sizeof Letters - 1)];
        // Write-through: the bytes are on the disk when the rename makes them the file.
        HANDLE h = ::CreateFileW(WideFromUtf8(tmp).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                 FILE_ATTRIBUTE_NORMAL | FILE_FLAG_WRITE_THROUGH, nullptr);
        if (h == INVALID_HANDLE_VALUE) {
            const DWORD e = ::GetLastError();
            // CREATE_NEW fails on an existing name; only that case retries with a new name.
            if (e == ERROR_FILE_EXISTS || e == ERROR_ALREADY_EXISTS) continue;
            return ErrnoFromWin32(e);
        }
        fd_ = static_cast<int>(reinterpret_cast<std::intptr_t>(h));
        temp_ = tmp;
        buffer_.clear();
        buffer_.reserve(BufferSize);
        return 0;
    }
    return EEXIST;
}

// Loops because WriteFile may write fewer bytes than asked, each call asking at most 1 GiB; on
// error the buffer keeps its contents.
int clsAtomicFileWriter::Flush() {
    const char* p = buffer_.data();
    size_t left = buffer_.size();
    while (left > 0) {
        const DWORD ask = left > 0x40000000 ? 0x40000000 : static_cast<DWORD>(left);
        DWORD n = 0;
        if (!::WriteFile(H(fd_), p, ask, &n, nullptr)) return ErrnoFromWin32(::GetLastError());
        p += n;
        left -= n;
    }
    buffer_.clear();
    return 0;
}

// EBADF when nothing is open, also after a failed flush has aborted the writer.
int clsAtomicFileWriter::Write(std::string_view bytes) {
    if (fd_ == -1) return EBADF;
    buffer_.append(bytes);
    if (buffer_.size() >= BufferSize) {
        if (int err = Flush()) {
            Abort();
            return err;
        }
    }
    return 0;
}

// The handle is closed before the rename because it was opened with no sharing. The first error is
// kept, and any error aborts, leaving the target as it was.
int clsAtomicFileWriter::Commit() {
    if (fd_ == -1) return EBADF;
    int err = Flush();
    if (!err && !::FlushFileBuffers(H(fd_))) err = ErrnoFromWin32(::GetLastError());
    if (!::CloseHandle(H(fd_)) && !err) err = ErrnoFromWin32(::GetLastError());
    fd_ = -1;
    if (!err) {
        const std::wstring target = WideFromUtf8(target_);
        const std::wstring temp = WideFromUtf8(temp_);
        // ReplaceFileW keeps the old file's attributes and security; a new file is moved in.
        const DWORD before = ::GetFileAttributesW(target.c_str());
        // ReplaceFileW is tried only for an existing target; a missing target or a failed replace
        // falls back to MoveFileExW.
        bool done = before != INVALID_FILE_ATTRIBUTES &&
                    ::ReplaceFileW(target.c_str(), temp.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr,
                                   nullptr);
        if (!done &&
            !::MoveFileExW(temp.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            err = ErrnoFromWin32(::GetLastError());
        // A hidden list stays hidden, also where the move was taken or the system's replace
        // drops the attributes (wine's does).
        constexpr DWORD kept = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
        // E.g. before HIDDEN, now ARCHIVE: the result is ARCHIVE|HIDDEN, with other bits left as
        // they are now.
        if (!err && before != INVALID_FILE_ATTRIBUTES && (before & kept)) {
            const DWORD now = ::GetFileAttributesW(target.c_str());
            if (now != INVALID_FILE_ATTRIBUTES && (now & kept) != (before & kept))
                ::SetFileAttributesW(target.c_str(), (now & ~kept) | (before & kept));
        }
    }
    if (err) {
        Abort();
        return err;
    }
    // So a later Abort or the destructor has no temporary file to delete.
    temp_.clear();
    return 0;
}

}  // namespace kujimate
