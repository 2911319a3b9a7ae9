/*
 * Saves and loads whole files for clsFileStream. Text saves convert UTF-8 to code page 932, while
 * binary saves take the bytes as they are. Both check the parent folder with FolderCheck and write
 * through clsAtomicFileWriter. Loads read the whole file; the text form is cut at the first zero
 * byte and converted back to UTF-8. Failures are reported with FileErrorDescription and the full
 * path, and return false.
 */
#include "support/clsFileStream.h"

#include <cerrno>
#include <cstring>

#include "support/Encoding.h"
#include "support/FileAccess.h"
#include "support/Report.h"
#include "support/clsAtomicFileWriter.h"

namespace kujimate {
namespace {
constexpr const char* ClassName = "clsFileStream";
}  // namespace

// Groups errno values into a few fixed messages; EDQUOT and ETXTBSY join only where defined, and
// the rest add strerror's text.
std::string FileErrorDescription(int err) {
    switch (err) {
        case EACCES:
        case EPERM:
        case EROFS: return "書き込みできません。ファイルまたはフォルダが読み取り専用です。";
        case ENOSPC:
#ifdef EDQUOT
        case EDQUOT:
#endif
            return "ディスクの空き容量が不足しています。";
        case ENOENT:
        case ENOTDIR: return "パスが見つかりません。";
        case EISDIR: return "同じ名前のフォルダがあります。";
        case ENAMETOOLONG: return "ファイル名が長すぎます。";
        case EBUSY:
#ifdef ETXTBSY
        case ETXTBSY:
#endif
            return "ファイルが使用中です。";
        default: return std::string("ファイルの入出力でエラーが発生しました。(") + std::strerror(err) + ")";
    }
}

// Reserves the reported size when positive and reads 64 KiB pieces until Read gives zero; bytes
// changes only on success.
int ReadFileBytes(const std::string& fullPath, std::string& bytes) {
    InputFile in;
    if (int err = in.Open(fullPath)) return err;
    std::string data;
    const int64_t size = in.Size();
    if (size > 0) data.reserve(static_cast<size_t>(size));
    char buf[65536];
    for (;;) {
        size_t n = 0;
        if (int err = in.Read(buf, sizeof buf, n)) return err;
        if (n == 0) break;
        data.append(buf, n);
    }
    bytes = std::move(data);
    return 0;
}

// Each step runs only if the one before succeeded; the report joins the description, CRLF and the
// path.
bool clsFileStream::WriteAtomically(const std::string& full, std::string_view bytes, const char* operation) {
    clsAtomicFileWriter w;
    int err = w.Open(full);
    if (!err) err = w.Write(bytes);
    if (!err) err = w.Commit();
    if (!err) return true;
    ClassFailure(ClassName, operation, FileErrorDescription(err) + "\r\n" + full, err);
    return false;
}

bool clsFileStream::SaveToFile(const std::string& strFileName, std::string_view strData) {
    std::string f = fso_.GetFullPath(strFileName);
    // A false FolderCheck returns before any file is made.
    if (!fso_.FolderCheck(fso_.GetParentFolderName(f))) return false;
    return WriteAtomically(f, Utf8ToCp932(strData), "SaveToFile");
}

bool clsFileStream::SaveToBinaryFile(const std::string& strFileName, std::string_view bytData) {
    std::string f = fso_.GetFullPath(strFileName);
    if (!fso_.FolderCheck(fso_.GetParentFolderName(f))) return false;
    return WriteAtomically(f, bytData, "SaveToBinaryFile");
}

bool clsFileStream::ReadAll(const std::string& strFileName, std::string& bytes, const char* operation) {
    std::string f = fso_.GetFullPath(strFileName);
    // Only a regular file is read; anything else in its place (a folder, a fifo, a device),
    // also one that slips in after the look, is a missing file.
    std::string data;
    // ENOENT from either the check or the read is the missing-file case: a message only if
    // errMessage_ is set, never a failure report.
    const int err = fso_.FileExists(f) ? ReadFileBytes(f, data) : ENOENT;
    if (err == ENOENT) {
        if (errMessage_) ClassMessage(ClassName, operation, "ファイルが存在しません。\r\n" + f);
        return false;
    }
    if (err) {
        ClassFailure(ClassName, operation, FileErrorDescription(err) + "\r\n" + f, err);
        return false;
    }
    bytes = std::move(data);
    return true;
}

bool clsFileStream::LoadFromFile(const std::string& strFileName, std::string& strData) {
    std::string bytes;
    if (!ReadAll(strFileName, bytes, "LoadFromFile")) return false;
    // A zero byte ends the text; in code page 932 it is never part of a character.
    size_t nul = bytes.find('\0');
    // E.g. "AB\0CD" keeps "AB".
    if (nul != std::string::npos) bytes.resize(nul);
    strData = Cp932ToUtf8(bytes);
    return true;
}

bool clsFileStream::LoadFromBinaryFile(const std::string& strFileName, std::string& bytData) {
    return ReadAll(strFileName, bytData, "LoadFromBinaryFile");
}

}  // namespace kujimate
