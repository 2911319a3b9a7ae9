/*
 * Runs the File menu commands, file drops and the recent files menu against the shared document.
 * New and opening a file refuse while ctx_.busy is set and first ask, through MayReplaceList,
 * whether a changed list may go. Paths are normalized to the platform's separators with a csv
 * extension before they are read, saved or remembered. Load must follow BuildMenus, since
 * RebuildRecentMenu uses the recent menu without a null check.
 */
#include "shell/gui/FileCommands.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QUrl>

#include "shell/gui/CommandTable.h"
#include "shell/gui/clsCommonDialog.h"
#include "singles/clsTFileCSV.h"
#include "support/Report.h"
#include "support/clsFileSystemObject.h"

namespace kujimate {

namespace {
QString WithCsvExtension(const QString& path) {
    return QString::fromStdString(clsFileSystemObject().ExtensionCheck(path.toStdString(), "csv"));
}
}  // namespace

FileCommands::FileCommands(MainContext& context, QObject* parent) : QObject(parent), ctx_(context) {
    CommandTable& c = ctx_.commands;
    c.On(QStringLiteral("mnuFile_New"), [this] { New(); });
    c.On(QStringLiteral("mnuFile_Open"), [this] { Open(); });
    c.On(QStringLiteral("mnuFile_Save"), [this] { Save(); });
    c.On(QStringLiteral("mnuFile_SaveAs"), [this] { SaveAs(); });
}

void FileCommands::Load() {
    recent_.Load();
    RebuildRecentMenu();
}

// Unchanged: go ahead. Yes: go ahead only if the save succeeds, so a cancelled dialog keeps the
// list. No: discard. Cancel: stop.
bool FileCommands::MayReplaceList() {
    if (!ctx_.document.IsChanged()) return true;
    switch (Report().QuestionCancel("シングルリストは変更されています。保存しますか？", AppTitle)) {
        case Answer::Yes: return Save();
        case Answer::No: return true;
        case Answer::Cancel: break;
    }
    return false;
}

void FileCommands::New() {
    if (ctx_.busy || !MayReplaceList()) return;
    // The Home tab is selected before the list is emptied.
    ctx_.tabs.SelectTab(HomeTabIndex);
    ctx_.document.Clear();
}

void FileCommands::Open() {
    if (ctx_.busy || !MayReplaceList()) return;
    // The name offered comes from the draw's number and group.
    const QString proposed = QString::fromStdString(clsTFileCSV::GetCsvFileName(ctx_.draw.Kaisaikai(), ctx_.draw.Kumi()));
    const QString path = clsCommonDialog().OpenFile(ctx_.window, CsvFilter(), ctx_.userDataFolder, proposed,
                                                    QStringLiteral("ファイルを開く"), false, 1);
    // An empty path means the dialog was cancelled.
    if (!path.isEmpty()) OpenPath(path);
}

void FileCommands::OpenFromOutside(const QString& path) {
    // Made absolute so the current file and the recent list do not depend on the working
    // directory.
    if (!path.isEmpty()) OpenFile(QFileInfo(path).absoluteFilePath());
}

// False when busy or when the user keeps the list. True once the open is attempted, even if the
// read then fails.
bool FileCommands::OpenFile(const QString& path) {
    if (ctx_.busy || !MayReplaceList()) return false;
    OpenPath(path);
    return true;
}

void FileCommands::OpenPath(QString path) {
    // One spelling per file, the platform's own: dialogs, drops and the command line give
    // Windows paths with "/" too, and the recent list would hold the file twice.
    path = QDir::toNativeSeparators(WithCsvExtension(path));
    // Cleared before reading, so a failed read leaves an empty list with no file.
    ctx_.document.Clear();
    bool loaded = false;
    std::vector<int32_t> list;
    {
        BusyScope busy(ctx_);
        int32_t count = 0;
        loaded = clsTFileCSV().CsvLoad(path.toStdString(), count, list);
        // The list is cut to the count the loader reports.
        if (loaded) list.resize(static_cast<size_t>(count));
    }
    // A file that could not be read must not become the target of the next Save.
    if (loaded) ctx_.document.Load(std::move(list), path.toStdString());
    // Taken from the file name whether or not the read succeeded; zero or less leaves the draw as
    // it is.
    const int32_t n = clsTFileCSV::GetKaisaikai(path.toStdString());
    if (n > 0) ctx_.draw.SetKaisaikai(n);
    ctx_.tabs.SelectTab(SingleTabIndex);
    // A file that fails to load leaves the recent list.
    Remember(path.toStdString(), loaded);
}

bool FileCommands::Save() {
    if (ctx_.busy) return false;
    // With no file yet, Save becomes Save As, and its dialog.
    if (ctx_.document.CurrentFile().empty()) return SaveAs();
    const std::string file = ctx_.document.CurrentFile();
    bool saved = false;
    {
        BusyScope busy(ctx_);
        saved = clsTFileCSV().CsvSave(file, ctx_.document.Count(), ctx_.document.Singles());
    }
    if (saved) {
        // The document takes the file as its target and no longer counts as changed.
        ctx_.document.Saved(file);
        Remember(file, true);
        ctx_.Note(QStringLiteral("保存しました：") + QFileInfo(QString::fromStdString(file)).fileName());
    }
    return saved;
}

bool FileCommands::SaveAs() {
    if (ctx_.busy) return false;
    const std::string current = ctx_.document.CurrentFile();
    const QString proposed = QString::fromStdString(
        !current.empty() ? current : clsTFileCSV::GetCsvFileName(ctx_.draw.Kaisaikai(), ctx_.draw.Kumi()));
    QString path = clsCommonDialog().SaveFile(ctx_.window, CsvFilter(), ctx_.userDataFolder, proposed,
                                              QStringLiteral("名前を付けて保存"));
    // Cancelled dialog: nothing is saved.
    if (path.isEmpty()) return false;
    path = QDir::toNativeSeparators(WithCsvExtension(path));
    bool saved = false;
    {
        BusyScope busy(ctx_);
        saved = clsTFileCSV().CsvSave(path.toStdString(), ctx_.document.Count(), ctx_.document.Singles());
    }
    // A failed save claims no path: the list stays changed and keeps its file.
    if (saved) {
        ctx_.document.Saved(path.toStdString());
        Remember(path.toStdString(), true);
        ctx_.Note(QStringLiteral("保存しました：") + QFileInfo(path).fileName());
    }
    return saved;
}

QString FileCommands::DroppedCsv(const QMimeData* data) {
    // Accepts exactly one dropped URL. Two files, or none, give an empty string.
    if (!data || !data->hasUrls() || data->urls().size() != 1) return {};
    const QUrl url = data->urls().front();
    if (!url.isLocalFile()) return {};
    const QString path = url.toLocalFile();
    // The suffix check ignores case, so "a.CSV" is accepted; anything else gives an empty string.
    return QFileInfo(path).suffix().compare(QStringLiteral("csv"), Qt::CaseInsensitive) == 0 ? path : QString();
}

// A file that opens or was saved goes to the top of the recent files; one that no longer
// opens goes from them.
void FileCommands::Remember(const std::string& path, bool opens) {
    if (opens) recent_.Add(path);
    else recent_.Remove(path);
    RebuildRecentMenu();
}

void FileCommands::RebuildRecentMenu() {
    QMenu* menu = ctx_.commands.Menu(QStringLiteral("mnuFile_Recent"));
    // The whole menu is rebuilt on each change, so old actions and their connections go with it.
    menu->clear();
    const auto& paths = recent_.Paths();
    for (size_t i = 0; i < paths.size(); ++i) {
        const QString path = QString::fromStdString(paths[i]);
        // "&1 " makes the position the item's mnemonic, e.g. "&1 C:\data\a.csv".
        QAction* a = menu->addAction(QStringLiteral("&%1 ").arg(i + 1) + QDir::toNativeSeparators(path));
        a->setObjectName(QStringLiteral("mnuFile_Recent_Item"));
        a->setData(path);
        // The path is captured by value, and opening goes through OpenFile's busy and replace
        // checks.
        connect(a, &QAction::triggered, this, [this, path] { OpenFromOutside(path); });
    }
    // An empty list disables the submenu instead of showing it bare.
    menu->setEnabled(!paths.empty());
}

}  // namespace kujimate
