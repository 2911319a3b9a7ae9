/*
 * Gives fuzz targets one scratch program folder per process, plus helpers for feeding inputs.
 * ProgramFolder creates it on first use under /dev/shm when writable, else /tmp, with a copy of
 * SysData, services pointed there and reports silenced. The folder is removed at exit. WriteInput
 * stores an input as a file there, and InputLines splits it into lines.
 */
#include "FuzzSupport.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "shell/Services.h"
#include "support/Encoding.h"
#include "support/Report.h"

namespace kujimate::fuzz {
namespace {
namespace fs = std::filesystem;

std::string MakeFolder() {
    // A message box per rejected input would be all the fuzzer measures.
    static QuietReports quiet;
    // Memory-backed where there is one: every input is written once.
    const char* base = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    std::string tmpl = std::string(base) + "/kujimate-fuzz-XXXXXX";
    if (!::mkdtemp(tmpl.data())) std::abort();
    fs::copy(KUJIMATE_SYSDATA_SOURCE, fs::path(tmpl) / "SysData", fs::copy_options::recursive);
    static const Services services({.programFolder = tmpl});
    // The folder's name outlives every string for the removal at exit.
    static char name[512];
    // The buffer is zero-filled and at most 511 bytes are copied, so it stays terminated; the
    // capture-less exit handler can only reach statics.
    tmpl.copy(name, sizeof name - 1);
    std::atexit([] {
        std::error_code ec;
        fs::remove_all(name, ec);
    });
    return tmpl;
}
}  // namespace

const std::string& ProgramFolder() {
    // The folder is made only once per process, however many inputs ask for it.
    static const std::string folder = MakeFolder();
    return folder;
}

std::string WriteInput(const uint8_t* data, size_t size, const std::string& name) {
    const std::string path = ProgramFolder() + "/" + name;
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) std::abort();
    size_t done = 0;
    // write may store fewer bytes than asked, so it loops; an error or a zero-byte write aborts.
    while (done < size) {
        const ssize_t n = ::write(fd, data + done, size - done);
        if (n <= 0) std::abort();
        done += static_cast<size_t>(n);
    }
    ::close(fd);
    return path;
}

std::vector<std::string> InputLines(const uint8_t* data, size_t size) {
    const std::string text = SanitizeUtf8(std::string_view(reinterpret_cast<const char*>(data), size));
    std::vector<std::string> lines;
    size_t start = 0;
    // Lines split at LF only, so a CR stays in the line: "a\n\nb" gives "a", "" and "b".
    for (size_t lf; (lf = text.find('\n', start)) != std::string::npos; start = lf + 1)
        lines.push_back(text.substr(start, lf - start));
    // Text after the last LF becomes a line, but a trailing LF adds no empty one, and empty input
    // gives no lines.
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

}  // namespace kujimate::fuzz
