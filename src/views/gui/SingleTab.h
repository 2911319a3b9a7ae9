#pragma once
// The Single tab's widgets: match table, cards, composition grid, list view, count and
// page, and the tab's buttons. It draws what the presenter tells it and forwards clicks to
// it; the tab's controller gives the buttons their commands.
#include <QObject>
#include <QPoint>
#include <QString>
#include <array>
#include <functional>

#include "views/clsTSingle.h"

class QLabel;
class QPushButton;
class QWidget;

namespace kujimate {

class PageArrow;
class clsPictureBox;
class clsTSingleDraw;
class clsTSingleGame;
class CountGridView;
class SingleListView;

class SingleTab : public QObject, public clsTSingle::View {
    Q_OBJECT
public:
    // Builds the tab's widgets on page.
    SingleTab(QWidget* page, QObject* parent = nullptr);
    ~SingleTab() override;

    // Binds the presenter: it draws through this tab and receives its clicks, except while
    // blocked says so (cards, pages and the composition grid then edit nothing).
    void Initialize(clsTSingle* presenter, std::function<bool()> blocked);
    void Schedure(const ScheduleRecord& record);
    // Where the sort menu opens: under the button when it was pressed by key, else at the pointer.
    QPoint SortMenuPosition() const;
    // The red line over the tables when the list is of another draw than the one shown;
    // empty text hides it.
    void ShowListDraw(const QString& text);

    // The buttons, for the commands they share with the menus.
    QPushButton* cmdSingleAdd() const { return cmdSingleAdd_; }
    QPushButton* cmdSingleAdd2() const { return cmdSingleAdd2_; }
    QPushButton* cmdSingleDel() const { return cmdSingleDel_; }
    QPushButton* cmdSort() const { return cmdSort_; }
    QWidget* Panel(const char* name) const;

    // clsTSingle::View
    void SingleCountText(const std::string& text) override;
    void PageText(const std::string& text) override;
    void PreviousLook(bool enabled) override;
    void NextLook(bool enabled) override;
    void Card(int slot, int32_t number, bool selected, int32_t single) override;
    void CardNumber(int slot, int32_t number, bool selected) override;
    void CardOutcomes(int slot, int32_t single) override;
    void ListColumn(int slot, const std::array<std::string, clsTSingleList::Rows>& rows) override;
    void CountChanged(const clsTCount& grid) override;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    bool Blocked() const { return blocked_ && blocked_(); }
    // The first or the last page; nothing when it is the one shown.
    void GoToPage(bool last);

    QWidget* page_;
    clsTSingle* presenter_ = nullptr;
    std::function<bool()> blocked_;
    clsTSingleGame* game_;
    clsTSingleDraw* draw_;
    CountGridView* count_;
    SingleListView* list_;
    QWidget* picGameS_ = nullptr;
    clsPictureBox* picSingle_ = nullptr;
    QWidget* picCount_ = nullptr;
    QWidget* picSingleList_ = nullptr;
    QWidget* picSList_ = nullptr;
    QWidget* picSingleBase_ = nullptr;
    QWidget* picSinglePage_ = nullptr;
    QWidget* picComment1_ = nullptr;
    QLabel* lblSingleCount_ = nullptr;
    QLabel* lblListDraw_ = nullptr;
    QLabel* lblPage_ = nullptr;
    PageArrow* imgMovePrevious_ = nullptr;
    PageArrow* imgMoveNext_ = nullptr;
    QPushButton* cmdSingleAdd_ = nullptr;
    QPushButton* cmdSingleAdd2_ = nullptr;
    QPushButton* cmdSingleDel_ = nullptr;
    QPushButton* cmdSort_ = nullptr;
    bool sortByKey_ = false;
};

}  // namespace kujimate
