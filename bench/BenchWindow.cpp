/*
 * Sets up the main window for the GUI benchmarks in a throwaway program folder. The constructor
 * picks a new folder and installs services whose file dialog always answers one CSV path. It
 * copies the dictionaries and draw 812's schedule, vote and result fixtures, starts the window,
 * and opens a million random singles through File > Open. SharedWindow builds that window once per
 * program, and RunGuiBenchmarks destroys it before the services and the application it depends on.
 */
#include "BenchWindow.h"

#include <benchmark/benchmark.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <random>

#include "BenchLists.h"
#include "shell/gui/Startup.h"
#include "shell/gui/clsCommonDialog.h"
#include "singles/clsTFileCSV.h"
#include "site/gui/frmWinInet.h"

namespace fs = std::filesystem;

namespace kujimate::bench {

struct BenchWindow::Folder {
    fs::path path;
    std::string csv;
};

BenchWindow::BenchWindow() : folder_(std::make_unique<Folder>()) {
    // A fresh folder of its own; the window benchmarks run on Windows too (no mkdtemp there).
    fs::path folder;
    std::random_device rd;
    // A random name may already exist: create_directory then returns false and another name is
    // tried, aborting after 102 taken names.
    for (int tries = 0;; ++tries) {
        folder = fs::temp_directory_path() / ("kujimate-bench-" + std::to_string(rd()));
        if (fs::create_directory(folder)) break;
        if (tries > 100) std::abort();
    }
    folder_->path = folder;
    folder_->csv = (folder / "UserData/KUJIMATE/KMATE-812.csv").string();
    const std::string csv = folder_->csv;
    // The lambda holds its own copy of the path, so every file dialog, including the one Reload's
    // mnuFile_Open raises, answers it with no user present.
    services_.emplace(ServiceHooks{.programFolder = folder.string()},
                      [csv](const clsCommonDialog::Request&) { return QString::fromStdString(csv); });
    fs::create_directories(folder / "SysData");
    for (const auto& e : fs::directory_iterator(KUJIMATE_SYSDATA_SOURCE))
        fs::copy_file(e.path(), folder / "SysData" / e.path().filename());
    for (const char* kind : {"Schedule", "Vote", "Result"}) {
        std::string lower = kind;
        // The folder keeps the capital but the fixture file does not: "Schedule" gives
        // BIG1000_Schedule/big1000_schedule_812.xml.
        lower[0] = static_cast<char>(std::tolower(lower[0]));
        fs::create_directories(folder / "SysData" / ("BIG1000_" + std::string(kind)));
        fs::copy_file(fs::path(KUJIMATE_FIXTURES) / "drawdata" / ("big1000_" + lower + "_812.xml"),
                      folder / "SysData" / ("BIG1000_" + std::string(kind)) / ("big1000_" + lower + "_812.xml"));
    }
    w = StartMain();
    // The list is written to disk and then opened through the window's own command, so the
    // benchmarks start from a loaded document; a wrong count aborts the run.
    clsTFileCSV().CsvSave(folder_->csv, Million, RandomSingles(Million));
    Reload();
    if (w->Document().Singles().size() != static_cast<size_t>(Million)) std::abort();
}

BenchWindow::~BenchWindow() {
    // The window goes first, while the services it uses still exist; the folder is removed last,
    // with errors ignored.
    w.reset();
    services_.reset();
    std::error_code ec;
    fs::remove_all(folder_->path, ec);
}

std::string BenchWindow::UserFile(const std::string& name) const {
    return (folder_->path / "UserData/KUJIMATE" / name).string();
}

void BenchWindow::Reload() { w->Commands().Trigger(QStringLiteral("mnuFile_Open")); }

namespace {
QAccessibleInterface* Find(QAccessibleInterface* a, const QString& name) {
    // Hidden widgets and their subtrees are skipped; the search is depth-first and returns the
    // first match in child order.
    if (!a || a->state().invisible) return nullptr;
    if (a->text(QAccessible::Name) == name && a->object() && a->object()->isWidgetType()) return a;
    for (int i = 0; i < a->childCount(); ++i)
        if (QAccessibleInterface* hit = Find(a->child(i), name)) return hit;
    return nullptr;
}
}  // namespace

QWidget* Named(QWidget* root, const QString& name) {
    QAccessibleInterface* a = Find(QAccessible::queryAccessibleInterface(root), name);
    if (!a) std::abort();
    return static_cast<QWidget*>(a->object());
}

namespace {
std::unique_ptr<BenchWindow> shared;
}

BenchWindow& SharedWindow() {
    if (!shared) shared = std::make_unique<BenchWindow>();
    return *shared;
}

int RunGuiBenchmarks(int argc, char** argv) {
    // offscreen unless told otherwise (QT_QPA_PLATFORM=xcb under a virtual X server)
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SetUpApplication();
    frmWinInet downloads;
    // These services must outlive the shared window, which is why it is reset before this function
    // returns.
    const GuiServices services(WindowHooks(nullptr, &downloads));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The window goes before the services and the application it lives in.
    shared.reset();
    return 0;
}

}  // namespace kujimate::bench
