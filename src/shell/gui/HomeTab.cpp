/*
 * Builds the Home tab's widgets on the given page at fixed layout positions, each passed through
 * the display scale, and afterwards only shows what it is handed: the draw panel from a schedule
 * record, the version line and the download buttons' tooltips. Every widget is created as a child
 * of the page or of a group box on it, so Qt's parent ownership frees them; the tab keeps plain
 * pointers for its controller to reach. The sales-schedule label is made to behave as a link: an
 * event filter turns a left click, or Space, Return or Enter while it has focus, into the
 * SalesSchedule signal.
 */
#include "shell/gui/HomeTab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include "shell/HomeTexts.h"
#include "support/Clock.h"
#include "support/NumberText.h"
#include "support/basStandard.h"
#include "ui/gui/DisplayScale.h"
#include "ui/gui/Paint.h"

namespace kujimate {

namespace {
// x and width go through Sx, y and height through Sy, so every rectangle below is written in
// unscaled layout units.
QRect Scaled(int x, int y, int w, int h) { return QRect(Sx(x), Sy(y), Sx(w), Sy(h)); }
}  // namespace

HomeTab::HomeTab(QWidget* page, QObject* parent) : QObject(parent), page_(page) {
    auto* lblDai = new QLabel(QStringLiteral("第"), page);
    lblDai->setGeometry(Scaled(48, 37, 16, 22));
    txtScheduleNo_ = new QLineEdit(page);
    txtScheduleNo_->setObjectName(QStringLiteral("txtScheduleNo"));
    txtScheduleNo_->setGeometry(Scaled(66, 37, 52, 22));
    txtScheduleNo_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtScheduleNo_->setMaxLength(5);
    // Its captions "第" and "回" stand apart; a screen reader needs a name of its own.
    txtScheduleNo_->setAccessibleName(QStringLiteral("開催回"));
    auto* lblKai = new QLabel(QStringLiteral("回"), page);
    lblKai->setGeometry(Scaled(140, 37, 16, 22));
    cmbKumi_ = new QComboBox(page);
    cmbKumi_->setObjectName(QStringLiteral("cmbKumi"));
    // Windows' screen readers say a list box's name before its value ("組 Ａ組"); on Linux the
    // name is the value itself.
    cmbKumi_->setAccessibleName(QStringLiteral("組"));
    cmbKumi_->setGeometry(Scaled(162, 37, 64, 22));

    auto* fraOfficial = new QGroupBox(QStringLiteral("オフィシャルサイトよりダウンロード"), page);
    fraOfficial->setObjectName(QStringLiteral("fraOfficial"));
    fraOfficial->setGeometry(Scaled(48, 80, 449, 65));
    // The buttons' captions and commands come from the window's command table.
    for (int i = 0; i < 3; ++i) {
        cmdOfficialDownload_[i] = new QPushButton(fraOfficial);
        // Buttons are 129 wide on a 144 step: left edges at 16, 160 and 304, a 15-unit gap between
        // them, and the last ends at 433 inside the 449-wide group.
        cmdOfficialDownload_[i]->setGeometry(Scaled(16 + 144 * i, 24, 129, 30));
    }

    auto* fraMaker = new QGroupBox(QStringLiteral("Kasumiworksよりダウンロード"), page);
    fraMaker->setGeometry(Scaled(48, 160, 265, 65));
    cmdKasumiworksDownload_ = new QPushButton(fraMaker);
    cmdKasumiworksDownload_->setGeometry(Scaled(16, 24, 129, 30));
    cmdKasumiworksDownload_->setToolTip(
        QStringLiteral("海外チームの短い名前の一覧をKasumiworksのサイトからダウンロードします（開催情報のチーム名に使います）"));

    chkDownload_ = new QCheckBox(QStringLiteral("ダウンロード時に確認"), page);
    chkDownload_->setObjectName(QStringLiteral("chkDownload"));
    chkDownload_->setGeometry(Scaled(328, 160, 180, 22));

    auto* fraUser = new QGroupBox(QStringLiteral("ユーザー定義"), page);
    fraUser->setGeometry(Scaled(48, 256, 265, 65));
    cmdUser2_ = new QPushButton(fraUser);
    cmdUser2_->setGeometry(Scaled(16, 24, 129, 30));

    lblSchedule_ = new QLabel(QStringLiteral("販売スケジュールを確認する"), page);
    lblSchedule_->setObjectName(QStringLiteral("lblSchedule"));
    lblSchedule_->setGeometry(Scaled(56, 344, 220, 20));
    lblSchedule_->setStyleSheet(QStringLiteral("QLabel { color: rgb(0, 0, 255); text-decoration: underline; }"
                                               "QLabel:focus { border: 1px solid palette(highlight); }"));
    // Strong focus lets the label be reached by Tab and by click, which the key handling in
    // eventFilter needs; the style sheet's focus border shows when it has it.
    lblSchedule_->setFocusPolicy(Qt::StrongFocus);
    lblSchedule_->setAccessibleName(lblSchedule_->text());
    lblSchedule_->setCursor(Qt::PointingHandCursor);
    // Clicks and key presses on the label now pass through eventFilter before the label sees them.
    lblSchedule_->installEventFilter(this);

    auto* fraVersion = new QGroupBox(QStringLiteral("ソフトウェア情報"), page);
    fraVersion->setGeometry(Scaled(592, 8, 313, 65));
    lblVersion_ = new QLabel(fraVersion);
    lblVersion_->setObjectName(QStringLiteral("lblVersion"));
    lblVersion_->setGeometry(Scaled(16, 28, 280, 20));

    auto* fraKaisai = new QGroupBox(QStringLiteral("開催情報"), page);
    fraKaisai->setGeometry(Scaled(592, 80, 313, 153));
    // Status and dates sit on one inner widget so ShowKaisaiInfo can hide or show the whole panel
    // with one call.
    picKaisai_ = new QWidget(fraKaisai);
    picKaisai_->setObjectName(QStringLiteral("picKaisai"));
    picKaisai_->setGeometry(Scaled(8, 22, 297, 123));
    lblKaisaiStatus_ = new QLabel(picKaisai_);
    lblKaisaiStatus_->setObjectName(QStringLiteral("lblKaisaiStatus"));
    lblKaisaiStatus_->setGeometry(Scaled(8, 4, 281, 22));
    QFont bold = lblKaisaiStatus_->font();
    bold.setBold(true);
    lblKaisaiStatus_->setFont(bold);
    lblKaisaiStatus_->setStyleSheet(QStringLiteral("color: rgb(192, 0, 0);"));
    const char* titles[] = {"販売開始日：", "販売終了日：", "結果発表日："};
    for (int i = 0; i < 3; ++i) {
        lblKaisaiTitle_[i] = new QLabel(QString::fromUtf8(titles[i]), picKaisai_);
        lblKaisaiTitle_[i]->setObjectName(QStringLiteral("lblKaisaiTitle%1").arg(i));
        // Rows fall at y 36, 64 and 92 on a 28 step; titles take 84 units and each value starts
        // right after them at x 92.
        lblKaisaiTitle_[i]->setGeometry(Scaled(8, 36 + 28 * i, 84, 20));
        lblKaisaiList_[i] = new QLabel(picKaisai_);
        lblKaisaiList_[i]->setObjectName(QStringLiteral("lblKaisaiList%1").arg(i));
        lblKaisaiList_[i]->setGeometry(Scaled(92, 36 + 28 * i, 200, 20));
    }
}

// The check box is given white by Paint and also by a style sheet background.
void HomeTab::ApplyColorScheme() {
    Paint(page_, Qt::white);
    Paint(picKaisai_, Qt::white);
    Paint(chkDownload_, Qt::white);
    chkDownload_->setStyleSheet(QStringLiteral("QCheckBox { background: white; }"));
}

bool HomeTab::eventFilter(QObject* watched, QEvent* e) {
    // A left-button release emits the signal but is not consumed: it still reaches the label
    // through the base filter below.
    if (watched == lblSchedule_ && e->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton)
        emit SalesSchedule();
    if (watched == lblSchedule_ && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        // Only these three keys activate the link and are eaten by returning true; any other key,
        // and any event on another watched object, goes on to the base filter.
        if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
            emit SalesSchedule();
            return true;
        }
    }
    return QObject::eventFilter(watched, e);
}

void HomeTab::ShowKaisaiInfo(const ScheduleRecord& schedule) {
    // The clock is read once, so the status line is worked out against a single moment.
    const Date now = Now();
    // A draw number of 0 or below means no schedule: the panel is hidden and its labels keep their
    // old text out of sight.
    if (schedule.DrawNo < 1) {
        picKaisai_->hide();
        return;
    }
    picKaisai_->show();
    lblKaisaiStatus_->setText(QString::fromStdString(KaisaiStatusText(now, schedule)));
    // The dates' order matches the three titles built in the constructor: sale start, sale end,
    // result date.
    const Date dates[] = {schedule.SaleStart, schedule.SaleEnd, schedule.ResultDate};
    for (int i = 0; i < 3; ++i) lblKaisaiList_[static_cast<size_t>(i)]->setText(QString::fromStdString(DateText(dates[i])));
}

void HomeTab::ShowVersion() { lblVersion_->setText(QString::fromStdString(VersionLabelText())); }

namespace {
// kind picks from both tables and so must be 0, 1 or 2. For kind 2, draw 1234 not stored, the text
// is "第1234回の" + "くじ結果（試合結果と等級ごとの当せん金）をオフィシャルサイトからダウンロードします"; when stored it is
// "第1234回のくじ結果は保存済みです".
QString DownloadTip(int kind, int32_t draw, bool stored) {
    static const char* const names[] = {"開催情報", "投票状況", "くじ結果"};
    static const char* const contents[] = {"（対象の11試合と販売日程）", "（totoの投票率。推定金額に使います）",
                                           "（試合結果と等級ごとの当せん金）"};
    const QString name = QString::fromUtf8(names[kind]);
    const QString fetch = name + QString::fromUtf8(contents[kind]) + QStringLiteral("をオフィシャルサイトからダウンロードします");
    // With no draw set the stored flag is ignored and the tip asks for a draw number first.
    if (draw < 1) return QStringLiteral("開催回の") + fetch + QStringLiteral("（先に開催回を設定して下さい）");
    const QString of = QStringLiteral("第%1回の").arg(draw);
    return stored ? of + name + QStringLiteral("は保存済みです") : of + fetch;
}
}  // namespace

void HomeTab::SetDownloadTips(int32_t draw, const std::array<bool, 3>& stored) {
    // The i-th stored flag belongs to the i-th button and to the i-th kind in DownloadTip.
    for (int i = 0; i < 3; ++i)
        cmdOfficialDownload_[static_cast<size_t>(i)]->setToolTip(DownloadTip(i, draw, stored[static_cast<size_t>(i)]));
}

}  // namespace kujimate
