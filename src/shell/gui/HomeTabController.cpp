/*
 * Connects the Home tab's widgets to the command table and to the draw model held in the shared
 * context. The constructor binds each button to a named command and its handler and follows the
 * draw's KaisaikaiChange, so every change of draw redraws the panel and the download buttons. Bind
 * must run before Start: it hands the entry to the draw model and connects the entry's edits,
 * which Start's write then goes through. Each download runs inside a BusyScope and does nothing at
 * all while another long operation is busy.
 */
#include "shell/gui/HomeTabController.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "refdata/gui/frmTeamName.h"
#include "shell/clsShell.h"
#include "shell/gui/CommandTable.h"
#include "shell/gui/HomeTab.h"
#include "support/Report.h"
#include "ui/gui/clsNumericEntry.h"

namespace kujimate {

HomeTabController::HomeTabController(QWidget* page, MainContext& context)
    : TabController(context, HomeTabIndex, page), widgets_(new HomeTab(page, this)), page_(page) {
    CommandTable& c = ctx_.commands;
    for (int i = 0; i < 3; ++i) {
        // All three buttons share one command name and are told apart by index, the same index
        // OfficialDownload takes as the kind.
        c.Bind(widgets_->cmdOfficialDownload(i), QStringLiteral("cmdOfficialDownload"), i);
        c.On(QStringLiteral("cmdOfficialDownload"), i, [this, i] { OfficialDownload(i); });
    }
    c.Bind(widgets_->cmdKasumiworksDownload(), QStringLiteral("mnuTool_TeamNameDownload"));
    c.On(QStringLiteral("mnuTool_TeamNameDownload"), [this] { KasumiworksDownload(); });
    c.Bind(widgets_->cmdUser2(), QStringLiteral("mnuTool_UserTeamName"));
    c.On(QStringLiteral("mnuTool_UserTeamName"), [this] { UserTeamName(); });
    // The link's signal is run as the command "lblSchedule", registered on the next line, rather
    // than by calling OpenSalesSchedule directly.
    connect(widgets_, &HomeTab::SalesSchedule, this, [this] { ctx_.commands.Trigger(QStringLiteral("lblSchedule")); });
    c.On(QStringLiteral("lblSchedule"), [this] { OpenSalesSchedule(); });
    // Both arguments are ignored; the panel and buttons read the draw model afresh.
    ctx_.draw.KaisaikaiChange.Connect([this](int32_t, const std::string&) {
        ShowKaisaiInfo();
        SetDownloadButtons();
    });
}

HomeTabController::~HomeTabController() = default;

void HomeTabController::ApplyColorScheme() { widgets_->ApplyColorScheme(); }

void HomeTabController::Bind() {
    widgets_->chkDownload()->setChecked(ctx_.settings.DownloadMessage);
    QLineEdit* entry = widgets_->txtScheduleNo();
    ctx_.draw.WriteEntry = [entry](const std::string& t) { entry->setText(QString::fromStdString(t)); };
    ctx_.draw.Initialize(ctx_.window);
    entry_ = std::make_unique<clsNumericEntry>(entry, page_, 0, 9999);
    // The entry's first "0" is written before textChanged is connected just below, so it does not
    // reach EntryChanged.
    entry->setText(QStringLiteral("0"));
    connect(entry, &QLineEdit::textChanged, this, [this](const QString& t) { ctx_.draw.EntryChanged(t.toStdString()); });
    QComboBox* kumi = widgets_->cmbKumi();
    kumi->addItems({QStringLiteral("Ａ組"), QStringLiteral("Ｂ組")});
    kumi->setCurrentIndex(0);
    // activated fires only on the user's choice, not on the setCurrentIndex above.
    connect(kumi, &QComboBox::activated, this, [this](int) { ctx_.draw.KumiClick(); });
    widgets_->ShowVersion();
}

void HomeTabController::Start(int32_t kaisaikai) {
    QLineEdit* entry = widgets_->txtScheduleNo();
    // Going through setText fires textChanged, which Bind connected to the draw model's
    // EntryChanged; that is what loads the draw.
    entry->setText(QString::number(kaisaikai));
    entry->selectAll();
    entry->setFocus();
}

void HomeTabController::Show() { ShowKaisaiInfo(); }

bool HomeTabController::AskBeforeDownload() const { return widgets_->chkDownload()->isChecked(); }

void HomeTabController::ShowKaisaiInfo() { widgets_->ShowKaisaiInfo(ctx_.draw.Schedule()); }

// A kind already stored for the current draw cannot be downloaded again.
void HomeTabController::SetDownloadButtons() {
    // The flags' order, schedule, vote and result, is the order of the buttons 0 to 2 and of the
    // tooltip kinds.
    const std::array<bool, 3> stored{ctx_.draw.CheckScheduleFile(), ctx_.draw.CheckVoteFile(), ctx_.draw.CheckResultFile()};
    for (int i = 0; i < 3; ++i) ctx_.commands.SetEnabled(QStringLiteral("cmdOfficialDownload"), i, !stored[static_cast<size_t>(i)]);
    widgets_->SetDownloadTips(ctx_.draw.Kaisaikai(), stored);
}

void HomeTabController::OfficialDownload(int index) {
    // While busy, the command returns before the buttons are refreshed.
    if (ctx_.busy) return;
    if (ctx_.draw.Kaisaikai() == 0) {
        AppMessage("開催回を設定して下さい", MsgIcon::Information);
    } else {
        // The tick is read before busy is set, and the choice of fetch is by index: 0 schedule, 1
        // vote, anything else result.
        const bool ask = AskBeforeDownload();
        clsTMain& d = ctx_.draw;
        bool got = false;
        {
            // The window paints and answers while the page comes; nothing else starts meanwhile.
            BusyScope busy(ctx_);
            got = index == 0 ? d.GetSchedule(ask) : index == 1 ? d.GetVote(ask) : d.GetResult(ask);
        }
        const char* kinds[] = {"開催情報", "投票状況", "くじ結果"};
        if (got) ctx_.Note(QStringLiteral("第%1回 %2をダウンロードしました").arg(d.Kaisaikai()).arg(QString::fromUtf8(kinds[index])));
    }
    // Reached after a failure, a success or the missing-draw message alike, so the button states
    // always follow the stored files.
    SetDownloadButtons();
}

void HomeTabController::KasumiworksDownload() {
    if (ctx_.busy) return;
    clsShell shell;
    // When this check fails, nothing is downloaded and busy is never set.
    if (!shell.CheckVirtualstoreAdmin()) return;
    bool updated = false;
    {
        BusyScope busy(ctx_);
        updated = makerDownload_.DownloadTeamName2(ctx_.window, AskBeforeDownload());
    }
    // Later schedule pages must be read with the new names.
    if (updated) ctx_.draw.ScheduleInitialize();
}

void HomeTabController::UserTeamName() {
    frmTeamName::ShowDialog(ctx_.window);
    // Whatever happened in the dialog, the dictionaries are read anew.
    ctx_.draw.ScheduleInitialize();
}

void HomeTabController::OpenSalesSchedule() {
    clsShell().ShellX(std::string("https://") + OperatorWebHost + "/dci/I/IPA/IPA02.do?op=initBIGLotSalesSchedule");
}

}  // namespace kujimate
