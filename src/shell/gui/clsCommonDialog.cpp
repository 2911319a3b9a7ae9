/*
 * Wraps QFileDialog for picking a file to open, a file to save and a folder. A process-wide script
 * installed by SetScript replaces every dialog while it is non-empty. The script receives the
 * request (save flag, filter, folder, name, title, and a folder flag for SelectFolder) and its
 * return value is the answer. Without a script, a dialog opens at the path built by StartPath. A
 * cancel, or a selection that comes back empty, returns an empty QString.
 */
#include "shell/gui/clsCommonDialog.h"

#include <QDir>
#include <QFileDialog>

#include "support/FileAccess.h"

namespace kujimate {

namespace {
// Empty until SetScript is called, so real dialogs show by default.
clsCommonDialog::Script g_script;

// Windows' own dialogs, as its players know them; elsewhere Qt's, which speak Japanese on
// every desktop. Under wine too: its stand-in for Windows' dialog neither selects the proposed
// name nor takes a typed path well from the keyboard.
bool QtsOwnDialog() {
#ifdef Q_OS_WIN
    // Held in a static, so the check runs once per process.
    static const bool own = RunsUnderWine();
    return own;
#else
    return true;
#endif
}

// An empty name gives dir, and an absolute name is used as is. Otherwise dir "D:/a" and name
// "b.csv" give "D:/a/b.csv".
QString StartPath(const QString& dir, const QString& name) {
    if (name.isEmpty()) return dir;
    if (QDir::isAbsolutePath(name)) return name;
    return QDir(dir).filePath(name);
}
}  // namespace

void clsCommonDialog::SetScript(Script script) { g_script = std::move(script); }
const clsCommonDialog::Script& clsCommonDialog::GetScript() { return g_script; }

QString CsvFilter() { return QStringLiteral("CSVファイル(*.csv)"); }

QString clsCommonDialog::OpenFile(QWidget* owner, const QString& filter, const QString& dir, const QString& name,
                                  const QString& title, bool, int) {
    if (g_script) return g_script({false, filter, dir, name, title});
    QFileDialog d(owner, title, StartPath(dir, name), filter);
    d.setAcceptMode(QFileDialog::AcceptOpen);
    d.setFileMode(QFileDialog::ExistingFile);
    d.setOption(QFileDialog::ReadOnly, false);
    // True selects Qt's own dialog instead of the platform's.
    d.setOption(QFileDialog::DontUseNativeDialog, QtsOwnDialog());
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return {};
    return d.selectedFiles().first();
}

QString clsCommonDialog::SaveFile(QWidget* owner, const QString& filter, const QString& dir, const QString& name,
                                  const QString& title) {
    if (g_script) return g_script({true, filter, dir, name, title});
    QFileDialog d(owner, title, StartPath(dir, name), filter);
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setFileMode(QFileDialog::AnyFile);
    d.setOption(QFileDialog::DontUseNativeDialog, QtsOwnDialog());
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return {};
    return d.selectedFiles().first();
}

QString clsCommonDialog::SelectFolder(QWidget* owner, const QString& dir, const QString& title) {
    // The trailing true marks the request as a folder pick.
    if (g_script) return g_script({false, QString(), dir, QString(), title, true});
    QFileDialog d(owner, title, dir);
    d.setFileMode(QFileDialog::Directory);
    d.setOption(QFileDialog::ShowDirsOnly, true);
    d.setOption(QFileDialog::DontUseNativeDialog, QtsOwnDialog());
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return {};
    return d.selectedFiles().first();
}

}  // namespace kujimate
