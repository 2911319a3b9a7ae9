/*
 * Builds the Single tab's widgets on a page and binds them to a clsTSingle presenter. The
 * constructor places buttons, labels and empty panels at 96-dpi positions scaled through Sx and
 * Sy. Initialize then fills those panels with the match table, cards, composition grid and list
 * view, and stacks the lower panels from the sizes these produced. It also connects clicks and
 * keys to the presenter, each guarded by the blocked callback. As the presenter's View, the tab
 * turns texts, looks and card values into widget calls; until Initialize calls SetView, the
 * presenter draws into its null view.
 */
#include "views/gui/SingleTab.h"

#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "views/gui/CountGridView.h"
#include "analysis/gui/SingleListView.h"
#include "support/NumberText.h"
#include "support/basStandard.h"
#include "ui/gui/clsPictureBox.h"
#include "views/gui/CardPictures.h"
#include "views/gui/PageArrow.h"
#include "views/gui/ViewColors.h"
#include "views/gui/clsTSingleDraw.h"
#include "views/gui/clsTSingleGame.h"
#include "ui/gui/DisplayScale.h"

namespace kujimate {

namespace {

// Left edges on the page (96 dpi): the match table, then the cards, then the composition.
constexpr int GameLeft = 8;
constexpr int CardsLeft = 187;
constexpr int CountLeft = 727;
constexpr int TopRow = 42;
// The list view's caption column (112 + its line) sits left of the cards, so that each
// list column stands under its card.
constexpr int ListLeft = CardsLeft - 113;

// The panel is given an object name so that Panel can find it later through findChild.
QWidget* NewPanel(QWidget* parent, const char* name) {
    auto* w = new QWidget(parent);
    w->setObjectName(QString::fromUtf8(name));
    return w;
}
}  // namespace

SingleTab::SingleTab(QWidget* page, QObject* parent)
    : QObject(parent),
      page_(page),
      game_(new clsTSingleGame(this)),
      draw_(new clsTSingleDraw(this)),
      count_(new CountGridView(this)),
      list_(new SingleListView(this)) {
    // Captions and commands come from the window's command table.
    cmdSingleAdd_ = new QPushButton(page);
    cmdSingleAdd2_ = new QPushButton(page);
    cmdSingleDel_ = new QPushButton(page);
    cmdSort_ = new QPushButton(page);
    int x = GameLeft;
    // The four buttons sit 128 units apart, at 8, 136, 264 and 392, which leaves x at 520 for the
    // draw line to start.
    for (QPushButton* b : {cmdSingleAdd_, cmdSingleAdd2_, cmdSingleDel_, cmdSort_}) {
        b->setGeometry(Sx(x), Sy(8), Sx(120), Sy(26));
        x += 128;
    }
    // The filter tells whether the sort button was worked by mouse or by key, which decides where
    // SortMenuPosition opens the menu.
    cmdSort_->installEventFilter(this);
    cmdSort_->setToolTip(QStringLiteral("シングルを推定金額、マーク（1・0・2の数）、人気、当せん数の順に並べ替えます"));

    // Right of the buttons, over the cards and the composition.
    lblListDraw_ = new QLabel(page);
    lblListDraw_->setObjectName(QStringLiteral("lblListDraw"));
    // The line runs to 180 units past the composition's left edge: with x at 520, its width is 727
    // + 180 - 520 = 387.
    lblListDraw_->setGeometry(Sx(x), Sy(8), Sx(CountLeft + 180 - x), Sy(26));
    ListDrawLook(lblListDraw_);

    picGameS_ = NewPanel(page, "picGameS");
    picGameS_->move(Sx(GameLeft), Sy(TopRow));
    picSingle_ = new clsPictureBox(page);
    picSingle_->setObjectName(QStringLiteral("picSingle"));
    picSingle_->move(Sx(CardsLeft), Sy(TopRow));
    picCount_ = NewPanel(page, "picCount");
    picCount_->move(Sx(CountLeft), Sy(TopRow));

    picSingleList_ = NewPanel(page, "picSingleList");
    picSList_ = NewPanel(picSingleList_, "picSList");
    picSingleBase_ = NewPanel(page, "picSingleBase");
    auto* caption = new QLabel(QStringLiteral("シングル数"), picSingleBase_);
    caption->setObjectName(QStringLiteral("lblSingleCountTitle"));
    caption->setGeometry(Sx(8), Sy(10), Sx(80), Sy(20));
    lblSingleCount_ = new QLabel(QStringLiteral("0"), picSingleBase_);
    lblSingleCount_->setObjectName(QStringLiteral("lblSingleCount"));
    lblSingleCount_->setGeometry(Sx(88), Sy(10), Sx(88), Sy(20));
    lblSingleCount_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont bold = lblSingleCount_->font();
    bold.setBold(true);
    lblSingleCount_->setFont(bold);

    picSinglePage_ = NewPanel(picSingleBase_, "picSinglePage");
    picSinglePage_->setGeometry(Sx(8), Sy(44), Sx(168), Sy(34));
    imgMovePrevious_ = new PageArrow(0, picSinglePage_);
    imgMovePrevious_->setObjectName(QStringLiteral("imgMovePrevious"));
    // Only the arrow's position is scaled; its 24 by 20 size is given in pixels as it stands.
    imgMovePrevious_->setGeometry(Sx(4), Sy(7), 24, 20);
    lblPage_ = new QLabel(QStringLiteral("1／1"), picSinglePage_);
    lblPage_->setObjectName(QStringLiteral("lblPage"));
    lblPage_->setAlignment(Qt::AlignCenter);
    lblPage_->setGeometry(Sx(32), Sy(7), Sx(104), Sy(20));
    imgMoveNext_ = new PageArrow(1, picSinglePage_);
    imgMoveNext_->setObjectName(QStringLiteral("imgMoveNext"));
    imgMoveNext_->setGeometry(Sx(140), Sy(7), 24, 20);

    picComment1_ = NewPanel(page, "picComment1");
    auto* comment = new QLabel(
        QStringLiteral("　推定金額とは、もしtotoであった場合の推定金額を計算しています。（投票率が存在しない試合は各1/3で計算)"),
        picComment1_);
    comment->setObjectName(QStringLiteral("lblComment1"));
    comment->setWordWrap(true);
    comment->setGeometry(Sx(8), Sy(6), Sx(628), Sy(20));
}

SingleTab::~SingleTab() = default;

// Searches all of page's descendants by object name and returns null when no widget has that name.
QWidget* SingleTab::Panel(const char* name) const { return page_->findChild<QWidget*>(QString::fromUtf8(name)); }

void SingleTab::Initialize(clsTSingle* presenter, std::function<bool()> blocked) {
    presenter_ = presenter;
    blocked_ = std::move(blocked);
    game_->Initialize(picGameS_, 26);
    // Each outcome code 0 to 2 gets an unmarked picture (look 0) and a marked one (look 1). This
    // must happen before draw_->Initialize, which sizes every mark from its unmarked picture.
    for (int code = 0; code < 3; ++code) {
        draw_->SetImage(code, 0, MarkPicture(code, false));
        draw_->SetImage(code, 1, MarkPicture(code, true));
    }
    draw_->Initialize(picSingle_);
    count_->Initialize(picCount_, 60, 26);
    list_->Initialize(picSList_, 52, 28);

    // Stacked: list and base 5 below the cards, the comment 5 below the list.
    const int below = picSingle_->geometry().bottom() + 1 + Sy(5);
    picSingleList_->setGeometry(Sx(ListLeft), below, picSList_->width(), picSList_->height());
    picSingleBase_->setGeometry(Sx(CountLeft), below, picCount_->width(), picSList_->height());
    picComment1_->setGeometry(Sx(ListLeft), picSingleList_->geometry().bottom() + 1 + Sy(5), picSList_->width(),
                              Sy(32));

    // Every connection checks Blocked first, so while blocked, the cards, page keys, grid and
    // arrows leave the presenter untouched.
    connect(draw_, &clsTSingleDraw::NoClick, this, [this](int slot) {
        if (!Blocked()) presenter_->NoClick(slot);
    });
    connect(draw_, &clsTSingleDraw::MouseDown, this, [this](int slot, int code, int match, int button) {
        if (!Blocked()) presenter_->MouseDown(slot, code, match, button);
    });
    connect(draw_, &clsTSingleDraw::PageKey, this, [this](int step) {
        if (Blocked()) return;
        if (step < 0) presenter_->MovePrevious();
        else presenter_->MoveNext();
    });
    // Home and End go through GoToPage, which checks Blocked itself.
    connect(draw_, &clsTSingleDraw::PageEnd, this, &SingleTab::GoToPage);
    count_->Grid().Surface()->setToolTip(
        QStringLiteral("試合ごとに 1・0・2 を選んだシングルの数。クリックで割合（％）表示に切り替え"));
    connect(count_, &CountGridView::Click, this, [this](int, int, int column, int row) {
        if (!Blocked()) presenter_->CountClick(column, row);
    });
    connect(imgMovePrevious_, &clsClickLabel::Clicked, this, [this] {
        if (!Blocked()) presenter_->MovePrevious();
    });
    connect(imgMoveNext_, &clsClickLabel::Clicked, this, [this] {
        if (!Blocked()) presenter_->MoveNext();
    });
    // This comes last, so the presenter's first drawing reaches widgets that are already built and
    // connected.
    presenter_->SetView(this);
}

// Records how the sort button was last worked: a mouse press clears sortByKey_, while a key press
// or shortcut sets it. Every event still goes on to the button unchanged.
bool SingleTab::eventFilter(QObject* watched, QEvent* e) {
    if (watched == cmdSort_) {
        if (e->type() == QEvent::MouseButtonPress) sortByKey_ = false;
        else if (e->type() == QEvent::KeyPress || e->type() == QEvent::Shortcut) sortByKey_ = true;
    }
    return QObject::eventFilter(watched, e);
}

void SingleTab::Schedure(const ScheduleRecord& record) { game_->Schedure(record); }

QPoint SingleTab::SortMenuPosition() const {
    // By key, the menu opens at the button's bottom-left corner in screen coordinates; otherwise
    // it opens at the pointer's current position.
    return sortByKey_ ? cmdSort_->mapToGlobal(QPoint(0, cmdSort_->height())) : QCursor::pos();
}

void SingleTab::ShowListDraw(const QString& text) {
    lblListDraw_->setText(text);
    // Hiding the label on empty text keeps it out of the layout until there is a line to show.
    lblListDraw_->setVisible(!text.isEmpty());
}

void SingleTab::GoToPage(bool last) {
    if (Blocked()) return;
    // For example, End with LastPage 4 while page 4 is shown makes no MovePage call, and neither
    // does Home on page 0.
    const int32_t page = last ? presenter_->LastPage() : 0;
    if (page != presenter_->Page()) presenter_->MovePage(page);
}

void SingleTab::SingleCountText(const std::string& text) { lblSingleCount_->setText(QString::fromStdString(text)); }
void SingleTab::PageText(const std::string& text) { lblPage_->setText(QString::fromStdString(text)); }
void SingleTab::PreviousLook(bool enabled) { imgMovePrevious_->SetLook(enabled); }
void SingleTab::NextLook(bool enabled) { imgMoveNext_->SetLook(enabled); }

void SingleTab::Card(int slot, int32_t number, bool selected, int32_t single) {
    // A whole card takes its number and selection first, then its marks; CardNumber and
    // CardOutcomes each redo just one half.
    draw_->SetNo(slot, number, selected);
    draw_->SetMark(slot, single);
}

void SingleTab::CardNumber(int slot, int32_t number, bool selected) { draw_->SetNo(slot, number, selected); }
void SingleTab::CardOutcomes(int slot, int32_t single) { draw_->SetMark(slot, single); }

void SingleTab::ListColumn(int slot, const std::array<std::string, clsTSingleList::Rows>& rows) {
    list_->SetColumn(slot, rows);
}

void SingleTab::CountChanged(const clsTCount& grid) { count_->Show(grid); }

}  // namespace kujimate
