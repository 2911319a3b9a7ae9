/*
 * Registers the Tools and Help menu commands. The ledger dialog gets hooks for a CSV save dialog,
 * a folder picker, and opening a list through FileCommands as File > Open does. After the dialog
 * closes, the draw is refreshed if a result became available.
 */
#include "shell/gui/ToolCommands.h"

#include <QWidget>

#include "ledger/gui/frmLedger.h"
#include "shell/HomeTexts.h"
#include "shell/clsShell.h"
#include "shell/gui/CommandTable.h"
#include "shell/gui/FileCommands.h"
#include "shell/gui/clsCommonDialog.h"
#include "shell/gui/frmAbout.h"
#include "support/basStandard.h"

namespace kujimate {

ToolCommands::ToolCommands(MainContext& context, FileCommands& files, QObject* parent)
    : QObject(parent), ctx_(context), files_(files) {
    CommandTable& c = ctx_.commands;
    c.On(QStringLiteral("mnuTool_Ledger"), [this] { ShowLedger(); });
    // The manual's page is the product name in lower case without spaces.
    c.On(QStringLiteral("mnuHelp_Help"), [] { clsShell().ShellX(ManualUrl); });
    c.On(QStringLiteral("mnuHelp_Version"), [this] { ShowAbout(); });
}

void ToolCommands::ShowLedger() {
    frmLedger::Hooks hooks;
    // The save dialog is filtered to CSV files and has an empty title.
    hooks.saveDialog = [](QWidget* owner, const QString& dir, const QString& name) {
        return clsCommonDialog().SaveFile(owner, CsvFilter(), dir, name, QString());
    };
    hooks.folderDialog = [](QWidget* owner, const QString& dir) {
        return clsCommonDialog().SelectFolder(owner, dir, QStringLiteral("フォルダを選択"));
    };
    hooks.openList = [this](const QString& path) { return files_.OpenFile(path); };
    frmLedger dlg(ctx_.window, ctx_.userDataFolder, ctx_.settings.DownloadMessage, std::move(hooks));
    dlg.exec();
    // A result the window fetched for the current draw shows at once.
    if (ctx_.draw.Result().DrawNo <= 0 && ctx_.draw.CheckResultFile()) ctx_.draw.KumiClick();
}

void ToolCommands::ShowAbout() {
    frmAbout about(ctx_.window, QString::fromStdString(GetVersionString()));
    // The About box copies the window's stay-on-top flag so it does not open behind a topmost
    // window.
    if (ctx_.window->windowFlags() & Qt::WindowStaysOnTopHint) about.setWindowFlag(Qt::WindowStaysOnTopHint);
    about.exec();
}

}  // namespace kujimate
