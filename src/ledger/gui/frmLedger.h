#pragma once
// The window "収支履歴": the season ledger as a table, a chart of cost, winnings and the
// running balance under it, the price of one single, the folder read, the results download
// and the CSV save; a row opens its draw's list in the program.
#include <QDialog>
#include <QString>
#include <functional>

#include "ledger/clsTLedger.h"

class QLabel;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace kujimate {

class LedgerChart;

class frmLedger : public QDialog {
    Q_OBJECT
public:
    // What the window asks of the program around it; an empty one is a plain dialog, or no
    // opening of lists.
    struct Hooks {
        // The chosen path for the proposed name in folder; empty when cancelled.
        std::function<QString(QWidget* owner, const QString& folder, const QString& name)> saveDialog;
        // The chosen folder, starting at current; empty when cancelled.
        std::function<QString(QWidget* owner, const QString& current)> folderDialog;
        // Opens the singles file as the program's list; false when the list was kept.
        std::function<bool(const QString& path)> openList;
    };

    // defaultFolder: the singles files unless another folder is kept; blnDQuestion: ask
    // before downloading (the program's setting).
    frmLedger(QWidget* parent, const QString& defaultFolder, bool blnDQuestion, Hooks hooks = {});
    ~frmLedger() override;

    // Reads the folder again: table and chart.
    void Refresh();
    void DownloadResults();
    void SaveCsv();
    // "フォルダを選択...": another folder, kept for the next time.
    void ChooseFolder();
    // The list of a table row in the program (a double click, or Enter); the window closes
    // when it is opened.
    void OpenRow(int row);

    QString Folder() const { return folder_; }
    const clsTLedger& Ledger() const { return ledger_; }
    QTableWidget* Table() const { return grdLedger_; }
    LedgerChart* Chart() const { return chart_; }
    QSpinBox* Price() const { return txtPrice_; }
    QPushButton* DownloadButton() const { return cmdDownload_; }
    QPushButton* CsvButton() const { return cmdCsvSave_; }
    QPushButton* FolderButton() const { return cmdFolder_; }
    QLabel* FolderLabel() const { return lblFolder_; }

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void PriceChanged(int value);
    void FillTable();
    void FillChart();
    void SetButtons();

    void ShowFolder(bool found);

    clsTLedger ledger_;
    QString defaultFolder_;
    QString folder_;
    bool dQuestion_;
    Hooks hooks_;
    bool shownOnce_ = false;
    bool working_ = false;

    QSpinBox* txtPrice_ = nullptr;
    QPushButton* cmdDownload_ = nullptr;
    QPushButton* cmdCsvSave_ = nullptr;
    QPushButton* cmdClose_ = nullptr;
    QPushButton* cmdFolder_ = nullptr;
    QLabel* lblFolder_ = nullptr;
    QTableWidget* grdLedger_ = nullptr;
    LedgerChart* chart_ = nullptr;
};

}  // namespace kujimate
