/*
 * Builds and runs the main window: the constructor makes the command table and the shared context,
 * then builds the menus, the tab bar, the pages and the status bar. It hooks the table's enable
 * conditions and refreshes to tab, draw and document changes. Load runs once at start, reading
 * settings, sizing the window, preparing the user-data folder and showing the home tab; StartUp
 * follows once the window is shown. Tabs switch through SelectTab, which the View menu, the tab
 * images, Load and RedisplayList all call. closeEvent saves the settings and drops the recovery
 * copy only when the list may be replaced.
 */
#include "shell/gui/frmMain.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>

#include "shell/gui/CheckTabController.h"
#include "shell/gui/EditCommands.h"
#include "shell/gui/FileCommands.h"
#include "shell/gui/HomeTabController.h"
#include "shell/gui/Pictures.h"
#include "shell/gui/RecoveryKeeper.h"
#include "shell/gui/SingleTabController.h"
#include "shell/gui/StatusBar.h"
#include "shell/gui/ToolCommands.h"
#include "support/Report.h"
#include "support/clsFileSystemObject.h"
#include "ui/gui/DisplayScale.h"
#include "ui/gui/FocusFollow.h"
#include "ui/gui/KeyboardReturn.h"
#include "ui/gui/Paint.h"

namespace kujimate {

namespace {
// The content's size in unscaled units; Sx and Sy scale it, and as the content widget's minimum
// size it makes a smaller window scroll instead of squeezing the pages.
constexpr int ContentWidth = 1005;
constexpr int ContentHeight = 655;
// Pages start at Sx(71) and are Sx(72) narrower than the content, so they sit just right of this
// bar.
constexpr int TabBarWidth = 70;
constexpr int StatusHeight = 22;
}  // namespace

// commands_ is declared before ctx_, so the table exists when the context takes a reference to it;
// reordering those members would hand the context a dangling pointer.
frmMain::frmMain() : commands_(new CommandTable(this)), ctx_(this, *commands_, *this) {
    setObjectName(QStringLiteral("frmMain"));
    setAcceptDrops(true);
    setWindowIcon(AppIcon());
    commands_->BuildMenus(menuBar());
    commands_->SetCondition([this](CommandTable::When w) { return Condition(w); });
    // The Edit menu re-evaluates its items just before it opens, so undo and redo match the
    // document at that moment.
    connect(commands_->Menu(QStringLiteral("mnuEdit")), &QMenu::aboutToShow, commands_, &CommandTable::Refresh);
    commands_->On(QStringLiteral("mnuFile_End"), [this] { close(); });
    for (int i = 0; i < 3; ++i) commands_->On(QStringLiteral("mnuView_Menu"), i, [this, i] { SelectTab(i); });
    // A change of the draw re-checks the conditions, since VoteHeld reads the draw.
    ctx_.draw.KaisaikaiChange.Connect([this](int32_t, const std::string&) { commands_->Refresh(); });
    // Title and commands follow the document: the file name, the changed mark and undo or redo.
    ctx_.document.StateChanged.Connect([this] {
        SetTitle();
        commands_->Refresh();
    });
    // The content, the tab controllers and ctx_.Note exist before the command objects below are
    // given ctx_.
    BuildContent();
    files_ = new FileCommands(ctx_, this);
    recovery_ = new RecoveryKeeper(ctx_, this);
    // These objects are parented to the window and not kept; ToolCommands takes *files_, so it
    // must come after files_ is created.
    new EditCommands(ctx_, this);
    new ToolCommands(ctx_, *files_, this);
}

// A write of the recovery copy in flight ends before the list it copies goes.
frmMain::~frmMain() { recovery_->FinishWrite(); }

void frmMain::BuildContent() {
    scroller_ = new QScrollArea(this);
    scroller_->setObjectName(QStringLiteral("clsFormScroll"));
    scroller_->setFrameShape(QFrame::NoFrame);
    scroller_->setWidgetResizable(true);
    // Tab stays on the tab's controls; the area scrolls to the one with focus.
    scroller_->setFocusPolicy(Qt::NoFocus);
    picForm_ = new QWidget;
    picForm_->setObjectName(QStringLiteral("picForm"));
    picForm_->setMinimumSize(Sx(ContentWidth), Sy(ContentHeight));
    // Each resize of the content reaches eventFilter, which lays the pages out again.
    picForm_->installEventFilter(this);
    scroller_->setWidget(picForm_);
    setCentralWidget(scroller_);
    statusBar_ = new StatusBar(picForm_, ctx_.draw);
    ctx_.Note = [this](const QString& text) { statusBar_->Note(text); };

    picMenu_ = new QWidget(picForm_);
    picMenu_->setObjectName(QStringLiteral("picMenu"));
    imgMenuBase_ = new QLabel(picMenu_);
    imgMenuBase_->setObjectName(QStringLiteral("imgMenuBase"));
    imgMenuBase_->setScaledContents(true);
    imgMenuBase_->setPixmap(TabBarBackground(Sx(TabBarWidth)));
    for (int i = 0; i < 3; ++i) {
        imgMenu_[i] = new QLabel(picMenu_);
        imgMenu_[i]->setObjectName(QStringLiteral("imgMenu%1").arg(i));
        // Tab images are stacked 70 units apart from y 8: tab 0 at Sy(8), tab 1 at Sy(78), tab 2
        // at Sy(148), each Sx(66) by Sy(62).
        imgMenu_[i]->setGeometry(Sx(2), Sy(8 + 70 * i), Sx(66), Sy(62));
        imgMenu_[i]->setCursor(Qt::PointingHandCursor);
        imgMenu_[i]->installEventFilter(this);
        picMain_[i] = new QWidget(picForm_);
        picMain_[i]->setObjectName(QStringLiteral("picMain%1").arg(i));
    }
    // tabs_ and picMain_ are both indexed by the tab number in SelectTab, so this home, single,
    // check order must match the tab index constants.
    tabs_ = {home_ = new HomeTabController(picMain_[HomeTabIndex], ctx_),
             single_ = new SingleTabController(picMain_[SingleTabIndex], ctx_),
             check_ = new CheckTabController(picMain_[CheckTabIndex], ctx_)};
}

// Form and tab bar are white, the single and check pages take the palette's button colour, and the
// home tab paints its own page.
void frmMain::ApplyColorScheme() {
    const QColor buttonFace = QApplication::palette().color(QPalette::Button);
    Paint(picForm_, Qt::white);
    Paint(picMenu_, Qt::white);
    home_->ApplyColorScheme();
    Paint(picMain_[SingleTabIndex], buttonFace);
    Paint(picMain_[CheckTabIndex], buttonFace);
    // Modern desktops draw themed controls: the panels take the light grey.
    check_->ApplyColorScheme();
    single_->ApplyColorScheme();
}

void frmMain::LayoutContent() {
    const QSize area = picForm_->size();
    // Example at scale 1 with a content height of 677: 677 - 22 - 1 = 654; never below 1 on a tiny
    // window.
    const int barHeight = std::max(1, area.height() - Sy(StatusHeight) - 1);
    picMenu_->setGeometry(0, 0, Sx(TabBarWidth), barHeight);
    imgMenuBase_->setGeometry(0, 0, Sx(TabBarWidth), barHeight);
    for (QWidget* page : picMain_) page->setGeometry(Sx(71), 0, area.width() - Sx(72), barHeight);
    statusBar_->setGeometry(0, area.height() - Sy(StatusHeight), area.width(), Sy(StatusHeight));
}

bool frmMain::eventFilter(QObject* watched, QEvent* e) {
    if (watched == picForm_ && e->type() == QEvent::Resize) LayoutContent();
    // Only a left-button release over a tab image switches tabs; the event still goes on to the
    // base class, so nothing is swallowed.
    if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        for (int i = 0; i < 3; ++i)
            if (watched == imgMenu_[i]) SelectTab(i);
    }
    return QMainWindow::eventFilter(watched, e);
}

// When values not listed here are always enabled.
bool frmMain::Condition(CommandTable::When when) const {
    switch (when) {
        case CommandTable::When::SingleTab: return currentTab_ == SingleTabIndex;
        case CommandTable::When::CheckTab: return currentTab_ == CheckTabIndex;
        case CommandTable::When::VoteHeld: return ctx_.draw.Vote().DrawNo != 0;
        case CommandTable::When::CanUndo: return ctx_.document.CanUndo();
        case CommandTable::When::CanRedo: return ctx_.document.CanRedo();
        default: return true;
    }
}

// Settings load before the tabs bind and before home_->Start, which takes the saved Kaisaikai.
void frmMain::Load() {
    new KeyboardReturn(this);
    ApplyColorScheme();
    ctx_.settings = LoadAppSettings();
    home_->Bind();
    check_->Bind();
    // Not yet shown, so SetFormSize estimates the frame from the menu bar's size hint; it runs
    // again once shown.
    SetFormSize();
    clsFileSystemObject fso;
    // The folder is created if missing before its full path is stored in the context.
    fso.FolderCheck("UserData\\KUJIMATE");
    ctx_.userDataFolder = QString::fromStdString(fso.GetFullPath("UserData\\KUJIMATE"));
    files_->Load();
    SelectTab(HomeTabIndex);
    SetTitle();
    home_->Start(ctx_.settings.Kaisaikai);
}

// Only the first argument not starting with '-' is considered; option-like arguments are skipped.
void frmMain::StartUp(const QStringList& files) {
    const bool restored = recovery_->Offer();
    for (const QString& f : files)
        if (!f.startsWith(QLatin1Char('-'))) {
            // The list the user chose to get back stays; opening the file now would put it at
            // risk a moment after it was saved from loss.
            if (restored) statusBar_->Say(QStringLiteral("復元したシングルリストを表示しています（%1 は開いていません）")
                                              .arg(QFileInfo(f).fileName()));
            else files_->OpenFromOutside(f);
            break;
        }
}

void frmMain::SetFormSize() {
    // Around the content: the menu bar as this platform's style lays it out once shown (on
    // Windows it stands taller than its size hint, and the content would need scroll bars).
    const QSize around = isVisible() ? size() - scroller_->maximumViewportSize()
                                     : QSize(0, menuBar()->sizeHint().height());
    QSize want = QSize(Sx(ContentWidth), Sy(ContentHeight)) + around;
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) {
        resize(want);
        return;
    }
    const QRect work = screen->availableGeometry();
    const QRect full = screen->geometry();
    // The window frame's width and height; both are zero before the window has a native frame.
    const int frameW = frameGeometry().width() - geometry().width();
    const int frameH = frameGeometry().height() - geometry().height();
    // Screens smaller than 1024 by 768 get a window filling the work area in that direction, minus
    // the frame.
    if (full.width() < 1024) want.setWidth(work.width() - frameW);
    if (full.height() < 768) want.setHeight(work.height() - frameH);
    resize(want);
    // Centres the frame in the work area: for a 1920-wide area, a 1005-wide window and a 16-pixel
    // frame, left = (1920 - 1005 - 16) / 2 = 449.
    move(work.left() + (work.width() - want.width() - frameW) / 2,
         work.top() + (work.height() - want.height() - frameH) / 2);
}

void frmMain::SetTitle() {
    QString t = QStringLiteral(" Kasumiworks  KUJIMATE");
    const std::string& file = ctx_.document.CurrentFile();
    // Example: " Kasumiworks  KUJIMATE - [list.csv]*" for a changed list opened from list.csv.
    if (!file.empty())
        t += QStringLiteral(" - [") + QString::fromStdString(clsFileSystemObject().GetFileName(file)) + QStringLiteral("]");
    if (ctx_.document.IsChanged()) t += QStringLiteral("*");
    setWindowTitle(t);
}

QString frmMain::StatusText() const { return statusBar_->text(); }

void frmMain::SelectTab(int tab) {
    BusyPointer busy;
    // While busy, no tab switch happens; the busy pointer is already on before this check.
    if (ctx_.busy) return;
    currentTab_ = tab;
    for (int i = 0; i < 3; ++i) {
        commands_->SetChecked(QStringLiteral("mnuView_Menu"), i, i == tab);
        imgMenu_[i]->setPixmap(TabImage(i, i == tab));
    }
    // A disabled item takes no shortcut: the tab's commands follow the tab at once.
    commands_->Refresh();
    // The controller refreshes its page before the page is shown, then every page is hidden and
    // only the chosen one shown.
    tabs_[tab]->Show();
    for (QWidget* page : picMain_) page->hide();
    picMain_[tab]->show();
    // Focus moves onto the shown page so keyboard input follows the tab.
    FocusShownPage(this, picMain_[tab], picMain_);
}

void frmMain::RedisplayList() {
    // Re-selecting the current tab redraws the list only on a tab that shows it.
    if (tabs_[currentTab_]->ShowsTheList()) SelectTab(currentTab_);
}

void frmMain::closeEvent(QCloseEvent* e) {
    // A busy window, or a list whose loss the user declines, keeps the window open with nothing
    // saved.
    if (ctx_.busy || !files_->MayReplaceList()) {
        e->ignore();
        return;
    }
    // Settings are gathered from the draw and both tab controllers before being written.
    ctx_.settings.Kaisaikai = ctx_.draw.Kaisaikai();
    ctx_.settings.DownloadMessage = home_->AskBeforeDownload();
    ctx_.settings.ResultAll = check_->AllResults();
    SaveAppSettings(ctx_.settings);
    // A clean exit leaves nothing to recover.
    recovery_->Remove();
    e->accept();
}

void frmMain::dragEnterEvent(QDragEnterEvent* e) {
    // Only a drag that carries a CSV path is accepted, which also shapes the cursor the user sees.
    if (!FileCommands::DroppedCsv(e->mimeData()).isEmpty()) e->acceptProposedAction();
}

void frmMain::dropEvent(QDropEvent* e) {
    const QString path = FileCommands::DroppedCsv(e->mimeData());
    if (path.isEmpty()) return;
    e->acceptProposedAction();
    // The drag's source waits for the drop to end: open once it has.
    QTimer::singleShot(0, this, [this, path] { files_->OpenFromOutside(path); });
}

}  // namespace kujimate
