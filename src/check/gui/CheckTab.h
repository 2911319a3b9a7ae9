#pragma once
// The Check tab's panels: the game table, the multi-result grid, the page of ten results,
// the grade summary, the confirmed payout table and the composition view, with the reveal
// buttons and the page controls. The result controller draws through it; clicks go back;
// the tab's controller gives the buttons their commands. A panel of another kind is a
// widget of its own placed on the page that follows the result controller's Judged.
#include <QObject>
#include <QPixmap>
#include <QPoint>
#include <QString>
#include <optional>
#include <array>
#include <vector>

#include "check/clsTResult.h"
#include "check/clsTResultGrid.h"
#include "ui/gui/clsGrid.h"
#include "views/gui/CountGridView.h"
#include "views/gui/clsTGame.h"

class QCheckBox;
class QLabel;
class QMenu;
class QPushButton;

namespace kujimate {

class ChancesPanel;
class PageArrow;

class CheckTab : public QObject, public clsTResult::View {
    Q_OBJECT
public:
    // Builds the panels on page, initialises the game table and the controller on them.
    CheckTab(QWidget* page, clsTResult& controller, QMenu* popup7);

    clsTGame& Game() { return cTGame2_; }
    const clsTResultGrid& ResultPage() const { return resultPage_; }
    ChancesPanel* Chances() const { return chances_; }

    // The controls, for their commands and settings.
    QCheckBox* chkResultAll() const { return chkResultAll_; }
    QPushButton* cmdResultViewNext() const { return cmdResultViewNext_; }
    QPushButton* cmdResultViewAll() const { return cmdResultViewAll_; }
    QPushButton* cmdSortResult() const { return cmdSortResult_; }
    // The panels, where they lie on the page.
    QWidget* picGame2() const { return picGame2_; }
    QWidget* picMultiResult() const { return picMultiResult_; }
    QWidget* picResult1() const { return picResult1_; }
    QWidget* picResultGrade() const { return picResultGrade_; }
    QWidget* picSingleCountR() const { return picSingleCountR_; }
    QWidget* picRBase() const { return picRBase_; }
    QWidget* picResultKakutei() const { return picResultKakutei_; }
    QWidget* picResultView() const { return picResultView_; }
    // The red line over the tables when the list is of another draw than the one judged
    // against; the panels make room for it. Empty text hides it.
    void ShowListDraw(const QString& text);
    void ApplyColorScheme();

    // clsTResult::View
    void SingleCountText(const std::string& text) override;
    void PageText(const std::string& text) override;
    void PreviousLook(bool enabled) override;
    void NextLook(bool enabled) override;
    void ResultColumn(int slot, const std::array<uint8_t, 12>& digits, const std::array<uint8_t, 11>& states,
                      int32_t kaisaikai) override;
    void ResultClear(int slot) override;
    void ResultRefresh() override;
    void ResultGridClear() override;
    void GradeChanged(const clsTResultGrade& grade) override;
    void KakuteiChanged(const clsTResultKakutei& kakutei) override;
    void MultiResultChanged(const clsTMultiResult& multi) override;
    void CountChanged(const clsTCount& grid) override;
    void CountVisible(bool visible) override;
    void ShowPopup7() override;

private:
    void BuildPanels(QWidget* page);
    void InitializeGrids();
    void PlacePanels();
    void CopyResultColumn(int slot);
    void SetTips();
    // The first or the last page of results; nothing when it is the one shown.
    void GoToPage(bool last);

    clsTResult& controller_;
    QCheckBox* chkResultAll_ = nullptr;
    QPushButton* cmdResultViewNext_ = nullptr;
    QPushButton* cmdResultViewAll_ = nullptr;
    QPushButton* cmdSortResult_ = nullptr;
    QWidget* picGame2_ = nullptr;
    QWidget* picMultiResult_ = nullptr;
    QWidget* picResult1_ = nullptr;
    QWidget* picResultGrade_ = nullptr;
    QWidget* picSingleCountR_ = nullptr;
    QWidget* picRBase_ = nullptr;
    QWidget* picResultKakutei_ = nullptr;
    QWidget* picResultView_ = nullptr;
    QLabel* lblRSingleCount_ = nullptr;
    QLabel* lblRSinglePage_ = nullptr;
    QLabel* lblListDraw_ = nullptr;
    // The panels that move down while the line shows.
    std::vector<QWidget*> belowListDraw_;
    PageArrow* imgRMovePrevious_ = nullptr;
    PageArrow* imgRMoveNext_ = nullptr;

    QMenu* popup7_;
    clsTGame cTGame2_;
    clsGrid multi_, result_, grade_, kakutei_;
    CountGridView count_;
    clsTResultGrid resultPage_;
    std::array<QLabel*, 4> imgResult_{};
    // Where a menu asked for by key opens: at the cell, not at the pointer.
    std::optional<QPoint> popupAt_;
    ChancesPanel* chances_ = nullptr;
};

}  // namespace kujimate
