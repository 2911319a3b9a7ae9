/*
 * Shows the season ledger as a dialog: a price box, buttons for download, CSV save, folder choice
 * and close, a folder label, a table of ledger rows ending in a total row, and a chart of the same
 * rows. Refresh has clsTLedger build its rows from folder_ at the current price and then fills the
 * table and the chart; a price change only re-prices the rows already built. working_ is set while
 * the ledger builds or downloads, so the handlers return early and SetButtons disables the
 * controls. Hooks stand in for the file dialogs and let a row open its list.
 */
#include "ledger/gui/frmLedger.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "ledger/gui/LedgerChart.h"
#include "support/NumberText.h"
#include "support/Report.h"
#include "support/clsFileStream.h"

namespace kujimate {

namespace {
// Background of the total row, set again on every refill because cell items are reused.
const QColor TotalBack(255, 255, 224);

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

frmLedger::frmLedger(QWidget* parent, const QString& defaultFolder, bool blnDQuestion, Hooks hooks)
    : QDialog(parent), defaultFolder_(defaultFolder), dQuestion_(blnDQuestion), hooks_(std::move(hooks)) {
    // An empty kept folder means the default one, matching ChooseFolder, which saves an empty
    // string when the default is chosen.
    const std::string kept = clsTLedger::LoadFolder();
    folder_ = kept.empty() ? defaultFolder_ : QString::fromStdString(kept);
    setObjectName(QStringLiteral("frmLedger"));
    setWindowTitle(QStringLiteral("収支履歴"));
    resize(1000, 720);

    auto* lblPrice = new QLabel(QStringLiteral("シングル１口の金額"), this);
    txtPrice_ = new QSpinBox(this);
    txtPrice_->setObjectName(QStringLiteral("txtPrice"));
    txtPrice_->setAccessibleName(QStringLiteral("シングル１口の金額"));
    // QSpinBox clamps setValue to this range, so a stored price outside 1..MaxPrice shows as the
    // nearest end.
    txtPrice_->setRange(1, static_cast<int>(clsTLedger::MaxPrice));
    txtPrice_->setSuffix(QStringLiteral(" 円"));
    txtPrice_->setValue(static_cast<int>(clsTLedger::LoadPrice()));
    // With keyboard tracking off, valueChanged fires when typing ends (Enter or focus loss) or on
    // a step, not per digit, so PriceChanged saves and refills once rather than for each
    // keystroke.
    txtPrice_->setKeyboardTracking(false);
    lblPrice->setBuddy(txtPrice_);
    cmdDownload_ = new QPushButton(QStringLiteral("結果をダウンロード"), this);
    cmdDownload_->setObjectName(QStringLiteral("cmdDownload"));
    cmdCsvSave_ = new QPushButton(QStringLiteral("CSVで保存..."), this);
    cmdCsvSave_->setObjectName(QStringLiteral("cmdCsvSave"));
    cmdClose_ = new QPushButton(QStringLiteral("閉じる"), this);
    cmdClose_->setObjectName(QStringLiteral("cmdClose"));
    cmdFolder_ = new QPushButton(QStringLiteral("フォルダを選択..."), this);
    cmdFolder_->setObjectName(QStringLiteral("cmdFolder"));
    cmdFolder_->setToolTip(QStringLiteral("シングルファイルを読むフォルダを選びます（次回も使います）"));
    lblFolder_ = new QLabel(this);
    lblFolder_->setObjectName(QStringLiteral("lblFolder"));
    lblFolder_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Shown as found until the first Refresh has tried the folder.
    ShowFolder(true);

    grdLedger_ = new QTableWidget(0, clsTLedger::Columns, this);
    grdLedger_->setObjectName(QStringLiteral("grdLedger"));
    grdLedger_->setAccessibleName(QStringLiteral("収支履歴"));
    QStringList headers;
    for (int c = 0; c < clsTLedger::Columns; ++c) headers << Q(clsTLedger::Header(c));
    grdLedger_->setHorizontalHeaderLabels(headers);
    grdLedger_->verticalHeader()->setVisible(false);
    grdLedger_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdLedger_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdLedger_->setAlternatingRowColors(true);
    grdLedger_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    grdLedger_->verticalHeader()->setDefaultSectionSize(22);
    // Without the openList hook no double click, Enter handling or tooltip is wired, so rows open
    // nothing.
    if (hooks_.openList) {
        grdLedger_->setToolTip(QStringLiteral("ダブルクリック（または Enter）でその回のシングルリストを開きます"));
        connect(grdLedger_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { OpenRow(row); });
        // The filter lets eventFilter see Enter on the table before the table handles it.
        grdLedger_->installEventFilter(this);
    }

    chart_ = new LedgerChart(this);
    chart_->setObjectName(QStringLiteral("chtLedger"));
    chart_->setAccessibleName(QStringLiteral("収支グラフ"));
    chart_->setMinimumHeight(280);

    auto* top = new QHBoxLayout;
    top->addWidget(lblPrice);
    top->addWidget(txtPrice_);
    top->addSpacing(16);
    top->addWidget(cmdDownload_);
    top->addWidget(cmdCsvSave_);
    top->addStretch(1);
    top->addWidget(cmdClose_);
    auto* all = new QVBoxLayout(this);
    auto* where = new QHBoxLayout;
    where->addWidget(cmdFolder_);
    where->addWidget(lblFolder_, 1);
    all->addLayout(top);
    all->addLayout(where);
    all->addWidget(grdLedger_, 1);
    all->addWidget(chart_, 1);

    connect(txtPrice_, &QSpinBox::valueChanged, this, &frmLedger::PriceChanged);
    connect(cmdDownload_, &QPushButton::clicked, this, &frmLedger::DownloadResults);
    connect(cmdCsvSave_, &QPushButton::clicked, this, &frmLedger::SaveCsv);
    connect(cmdFolder_, &QPushButton::clicked, this, &frmLedger::ChooseFolder);
    connect(cmdClose_, &QPushButton::clicked, this, &QDialog::accept);
    // Sets the buttons from the ledger before any Build; Refresh sets them again once it has read
    // the folder.
    SetButtons();
}

frmLedger::~frmLedger() = default;

void frmLedger::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Read once the window is up, so the progress dialog has it to stand over.
    if (!shownOnce_) {
        shownOnce_ = true;
        // A zero-delay timer runs Refresh after this show event has returned, and shownOnce_ keeps
        // later shows from reading the folder again.
        QTimer::singleShot(0, this, &frmLedger::Refresh);
    }
}

void frmLedger::Refresh() {
    // Also stops a second Refresh from starting while Build is still running.
    if (working_) return;
    working_ = true;
    SetButtons();
    // Build returns whether folder_ was found, which ShowFolder uses to mark the label.
    const bool found = ledger_.Build(folder_.toStdString(), txtPrice_->value());
    working_ = false;
    ShowFolder(found);
    FillTable();
    FillChart();
    SetButtons();
}

void frmLedger::SetButtons() {
    txtPrice_->setEnabled(!working_);
    // Download is offered only when the ledger reports draws still lacking results.
    cmdDownload_->setEnabled(!working_ && !ledger_.MissingResults().empty());
    cmdCsvSave_->setEnabled(!working_);
    cmdClose_->setEnabled(!working_);
    cmdFolder_->setEnabled(!working_);
}

void frmLedger::ShowFolder(bool found) {
    const QString path = QDir::toNativeSeparators(folder_);
    lblFolder_->setText(found ? path : path + QStringLiteral("　（フォルダが見つかりません）"));
    QPalette pal = lblFolder_->palette();
    // A found folder takes the dialog's own text colour back, since the red from an earlier
    // missing folder would otherwise stay in the label's palette.
    pal.setColor(QPalette::WindowText, found ? palette().color(QPalette::WindowText) : QColor(210, 0, 0));
    lblFolder_->setPalette(pal);
}

void frmLedger::ChooseFolder() {
    if (working_) return;
    const QString chosen = hooks_.folderDialog
                               ? hooks_.folderDialog(this, folder_)
                               : QFileDialog::getExistingDirectory(this, QStringLiteral("フォルダを選択"), folder_);
    // An empty path means the dialog was cancelled, and the folder stays as it was.
    if (chosen.isEmpty()) return;
    const QString path = QDir(chosen).absolutePath();
    // The default is kept as none, so it follows the program folder wherever that goes.
    const bool isDefault = QDir(path) == QDir(defaultFolder_);
    // Choosing the default folder saves an empty string, so the next start falls back to whatever
    // defaultFolder is then.
    const std::string kept = isDefault ? std::string() : QDir::toNativeSeparators(path).toStdString();
    // When the name can't be kept, the folder is still used for this session, only not saved.
    if (!clsTLedger::FolderKeepable(kept))
        Report().Message("このフォルダの名前には設定ファイルに書けない文字があるため、次回は使われません。", MsgIcon::Warning,
                         "収支履歴");
    else
        clsTLedger::SaveFolder(kept);
    folder_ = path;
    Refresh();
}

void frmLedger::OpenRow(int row) {
    // The check against Rows().size() also leaves out the total row, which FillTable puts at that
    // index.
    if (working_ || !hooks_.openList || row < 0 || row >= static_cast<int>(ledger_.Rows().size())) return;
    const std::string& path = ledger_.Rows()[static_cast<size_t>(row)].Path;
    // The dialog closes only when the hook opened the list; a row without a path does nothing.
    if (!path.empty() && hooks_.openList(QString::fromStdString(path))) accept();
}

bool frmLedger::eventFilter(QObject* watched, QEvent* e) {
    if (watched == grdLedger_ && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            OpenRow(grdLedger_->currentRow());
            // Returning true stops the key here, so Enter opens the row and goes no further.
            return true;
        }
    }
    return QDialog::eventFilter(watched, e);
}

// Saves the price and re-prices the rows already built, without reading the folder again.
void frmLedger::PriceChanged(int value) {
    clsTLedger::SavePrice(value);
    ledger_.SetPrice(value);
    FillTable();
    FillChart();
}

void frmLedger::FillTable() {
    const auto& rows = ledger_.Rows();
    // Updates are held off so the table repaints once after all cells are set rather than per
    // cell.
    grdLedger_->setUpdatesEnabled(false);
    // One row more than the ledger has, for the total; shrinking drops the surplus items, and
    // growing adds rows without items, which put creates.
    grdLedger_->setRowCount(static_cast<int>(rows.size()) + 1);
    // Items are kept and their texts changed, so what assistive technology holds stays valid.
    auto put = [&](int r, const LedgerRow& row, bool total) {
        for (int c = 0; c < clsTLedger::Columns; ++c) {
            QTableWidgetItem* item = grdLedger_->item(r, c);
            if (!item) {
                item = new QTableWidgetItem;
                // Columns 2 to 10 are right-aligned and the rest centred; alignment is set only
                // when an item is made, since it doesn't change with the row.
                item->setTextAlignment((c >= 2 && c <= 10 ? Qt::AlignRight : Qt::AlignHCenter) | Qt::AlignVCenter);
                grdLedger_->setItem(r, c, item);
            }
            item->setText(Q(clsTLedger::CellText(row, c, total)));
            // Only a load-error row carries its file name as tooltip; other rows get an empty one,
            // clearing what a reused item held.
            item->setToolTip(row.State == LedgerState::LoadError && !total ? Q(row.FileName) : QString());
            // Bold and background are set on every pass because the total row's index moves: with
            // 3 rows the total sits at row 3, and after growing to 5 rows that item is an ordinary
            // row and must lose both.
            QFont f = item->font();
            f.setBold(total);
            item->setFont(f);
            item->setData(Qt::BackgroundRole, total ? QVariant(QBrush(TotalBack)) : QVariant());
        }
    };
    for (size_t i = 0; i < rows.size(); ++i) put(static_cast<int>(i), rows[i], false);
    put(static_cast<int>(rows.size()), ledger_.Total(), true);
    grdLedger_->setUpdatesEnabled(true);
}

void frmLedger::FillChart() {
    std::vector<LedgerChartPoint> points;
    QStringList spoken;
    double running = 0;
    for (const LedgerRow& r : ledger_.Rows()) {
        // Rows that failed to load are left out of the chart and out of its running balance.
        if (r.State == LedgerState::LoadError) continue;
        // Winnings count only once the row is judged; before that the draw adds only its cost.
        const double c = r.Cost.ToDouble(), w = r.Judged() ? r.Winnings.ToDouble() : 0.0;
        // E.g. cost 1000 with winnings 0, then cost 1000 with winnings 5000, gives balances -1000
        // and then 3000.
        running += w - c;
        points.push_back({r.DrawNo, c, w, running});
        spoken << QStringLiteral("第%1回 購入金額 %2円 当せん金 %3円 収支（累計） %4円")
                      .arg(r.DrawNo)
                      .arg(Q(FormatNumber(c, "#,##0")), Q(FormatNumber(w, "#,##0")), Q(FormatNumber(running, "#,##0")));
    }
    chart_->SetPoints(std::move(points));
    // What the picture shows, for screen readers.
    chart_->setAccessibleDescription(spoken.join(QStringLiteral("、")));
}

void frmLedger::DownloadResults() {
    if (working_) return;
    working_ = true;
    SetButtons();
    ledger_.DownloadResults(dQuestion_, static_cast<QWidget*>(this));
    // working_ is cleared before Refresh, which would otherwise return at once and leave the table
    // unread.
    working_ = false;
    Refresh();
}

void frmLedger::SaveCsv() {
    const QString proposed = QStringLiteral("収支履歴.csv");
    const QString path = hooks_.saveDialog ? hooks_.saveDialog(this, folder_, proposed)
                                     : QFileDialog::getSaveFileName(this, QString(), QDir(folder_).filePath(proposed),
                                                                    QStringLiteral("CSVファイル(*.csv)"));
    if (path.isEmpty()) return;
    QString target = path;
    // E.g. "ledger" becomes "ledger.csv", while "Ledger.CSV" is kept as it is.
    if (!target.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive)) target += QStringLiteral(".csv");
    // Writes the ledger's CSV text to target.
    clsFileStream().SaveToBinaryFile(target.toStdString(), ledger_.CsvText());
}

}  // namespace kujimate
