/*
 * Builds the Check tab's widgets on a page and serves as the result controller's View: the
 * controller decides what to show and calls the View methods here, which copy texts and colours
 * into the clsGrid widgets. The constructor builds the boxes, sets up the grids inside them,
 * places them, adds the chances panel under the reveal panel and then registers itself with the
 * controller. Clicks, keys and arrows are forwarded to the controller and never change the grids
 * directly. Result columns pass through resultPage_, a clsTResultGrid that holds the page's cells,
 * before they are copied into the grid.
 */
#include "check/gui/CheckTab.h"

#include <QCheckBox>
#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>

#include "check/gui/ChancesPanel.h"
#include "views/gui/PageArrow.h"
#include "views/gui/ViewColors.h"
#include "ui/gui/DisplayScale.h"
#include "ui/gui/Paint.h"

namespace kujimate {

namespace {
// Takes design coordinates and scales them to the display through Sx and Sy.
QRect Scaled(int x, int y, int w, int h) { return QRect(Sx(x), Sy(y), Sx(w), Sy(h)); }

// These exact colours are the keys that InitializeGrids pairs with the tile pictures, so a colour
// changed here must be changed there too.
QColor ResultColor(ResultBack back) {
    switch (back) {
        case ResultBack::Red: return QColor(255, 0, 0);
        case ResultBack::Blue: return QColor(0, 0, 255);
        case ResultBack::Yellow: return QColor(255, 255, 0);
        case ResultBack::Green: return QColor(0, 255, 0);
        case ResultBack::ButtonFace: return ButtonFace();
        default: return Qt::white;
    }
}

// The cell pictures of hits, void matches, misses and paying grades: a soft tile under the digit.
QPixmap CellPicture(const QColor& tile) {
    // The transparent fill keeps the rounded corners showing the cell behind, and the darker(130)
    // edge outlines the tile.
    QPixmap pm = NewPicture(Sx(21), Sy(17));
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(tile.darker(130), 1));
    p.setBrush(tile);
    p.drawRoundedRect(QRectF(0.5, 0.5, Sx(21) - 1.0, Sy(17) - 1.0), 4, 4);
    return pm;
}

QLabel* NewLabel(QWidget* parent, const char* name, const QString& text = {}) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromUtf8(name));
    return l;
}

QWidget* NewBox(QWidget* parent, const char* name) {
    auto* w = new QWidget(parent);
    w->setObjectName(QString::fromUtf8(name));
    return w;
}
}  // namespace

// The order matters: the grids need the boxes from BuildPanels, PlacePanels needs the grid sizes,
// and the chances panel is placed under picResultView_ once that panel has its place.
CheckTab::CheckTab(QWidget* page, clsTResult& controller, QMenu* popup7)
    : QObject(page), controller_(controller), popup7_(popup7) {
    BuildPanels(page);
    cTGame2_.Initialize(picGame2_, false);
    InitializeGrids();
    PlacePanels();
    chances_ = new ChancesPanel(page, controller_, picResultView_);
    // Each judging of the list draws the chances again.
    controller_.Judged.Connect([this] { chances_->Follow(); });
    // The View is registered only after the chances panel exists, since a judging triggers Follow
    // through the connection above.
    controller_.SetView(this);
    controller_.Initialize();

    // The second argument of MouseClick is not used; the button, column and row go to the
    // controller.
    connect(&multi_, &clsGrid::MouseClick, this,
            [this](int button, int, int col, int row) { controller_.MultiResultClick(button, col, row); });
    // With the context key, popupAt_ holds the bottom-left corner of the cell in screen
    // coordinates; a ShowPopup7 reached during this forwarded right click opens there. It is reset
    // afterwards so a mouse right click falls back to the cursor.
    connect(&multi_, &clsGrid::ContextKey, this, [this](int col, int row) {
        const CellRect rc = multi_.Geometry().Cell(col, row);
        popupAt_ = multi_.Surface()->mapToGlobal(QPoint(rc.x1, rc.y2));
        controller_.MultiResultClick(clsTMultiResult::RightButton, col, row);
        popupAt_.reset();
    });
    // Negative steps go back and all others go forward; the controller clamps both at the first
    // and last page.
    connect(&result_, &clsGrid::PageKey, this, [this](int step) {
        if (step < 0) controller_.MovePrevious();
        else controller_.MoveNext();
    });
    connect(&result_, &clsGrid::PageEnd, this, &CheckTab::GoToPage);
    connect(&count_, &CountGridView::Click, this, [this](int, int, int col, int row) { controller_.CountClick(col, row); });
    connect(imgRMovePrevious_, &clsClickLabel::Clicked, this, [this] { controller_.MovePrevious(); });
    connect(imgRMoveNext_, &clsClickLabel::Clicked, this, [this] { controller_.MoveNext(); });
    // A click on the game table's vote area shows the composition view.
    connect(&cTGame2_, &clsTGame::VoteClick, this, [this] { controller_.CountVisible(true); });

    // Tab runs in reading order: the grids left to right, then the buttons below them.
    QWidget* order[] = {count_.Grid().Surface(), multi_.Surface(), result_.Surface(), chkResultAll_,
                        cmdResultViewNext_,      cmdResultViewAll_, cmdSortResult_};
    // Each widget is chained to the next, giving the order of the array.
    for (size_t i = 1; i < std::size(order); ++i) QWidget::setTabOrder(order[i - 1], order[i]);

    // Every direct child that exists now, the chances panel included, is collected before
    // lblListDraw_ is created, so ShowListDraw moves all of them but never the label itself.
    for (QWidget* w : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) belowListDraw_.push_back(w);
    lblListDraw_ = NewLabel(page, "lblListDraw");
    lblListDraw_->setGeometry(Scaled(8, 6, 900, 20));
    ListDrawLook(lblListDraw_);
    SetTips();
}

// The vote area may be absent, and then it gets no tip.
void CheckTab::SetTips() {
    multi_.Surface()->setToolTip(QStringLiteral("◎ 公式結果 ／ ○ 入力した結果 ／ － 中止。右クリックで中止"));
    grade_.Surface()->setToolTip(QStringLiteral("まだ到達できる最高の等級"));
    count_.Grid().Surface()->setToolTip(
        QStringLiteral("試合ごとに 1・0・2 を選んだシングルの数。クリックで割合（％）表示、もう一度で閉じる"));
    if (QWidget* votes = cTGame2_.VoteArea())
        votes->setToolTip(QStringLiteral("クリックでシングル構成（試合ごとに 1・0・2 を選んだシングルの数）を表示"));
    cmdSortResult_->setToolTip(QStringLiteral("シングルを当せん数（まだ到達できる最高の等級）の順に並べ替えます"));
}

// Widgets move only when the label's visibility flips: hidden to "x" moves them down Sy(24), "x"
// to "y" only changes the text, and "y" to "" moves them back up.
void CheckTab::ShowListDraw(const QString& text) {
    lblListDraw_->setText(text);
    const bool show = !text.isEmpty();
    if (show == !lblListDraw_->isHidden()) return;
    const int dy = show ? Sy(24) : -Sy(24);
    for (QWidget* w : belowListDraw_) w->move(w->x(), w->y() + dy);
    lblListDraw_->setVisible(show);
}

// Home goes to page 0 and End to the last page; a move to the page already shown is skipped, so it
// is not drawn again.
void CheckTab::GoToPage(bool last) {
    const int32_t page = last ? controller_.LastPage() : 0;
    if (page != controller_.Page()) controller_.MovePage(page);
}

void CheckTab::ApplyColorScheme() { Paint(chkResultAll_, PanelColor); }

// The boxes are created here without size or place; InitializeGrids sizes them and PlacePanels
// positions them.
void CheckTab::BuildPanels(QWidget* page) {
    picGame2_ = NewBox(page, "picGame2");
    picMultiResult_ = NewBox(page, "picMultiResult");
    picResult1_ = NewBox(page, "picResult1");
    picResultGrade_ = NewBox(page, "picResultGrade");

    picResultView_ = NewBox(page, "picResultView");
    Paint(picResultView_, PanelColor);
    chkResultAll_ = new QCheckBox(QStringLiteral("常に全ての結果を表示する"), picResultView_);
    chkResultAll_->setObjectName(QStringLiteral("chkResultAll"));
    chkResultAll_->setGeometry(Scaled(8, 8, 220, 22));
    Paint(chkResultAll_, PanelColor);
    // Captions and commands of the buttons come from the window's command table.
    cmdResultViewNext_ = new QPushButton(picResultView_);
    cmdResultViewNext_->setGeometry(Scaled(8, 38, 150, 28));
    cmdResultViewAll_ = new QPushButton(picResultView_);
    cmdResultViewAll_->setGeometry(Scaled(166, 38, 150, 28));

    picRBase_ = NewBox(page, "picRBase");
    Paint(picRBase_, PanelColor);
    NewLabel(picRBase_, "lblRSingleCountTitle", QStringLiteral("シングル数"))->setGeometry(Scaled(8, 12, 70, 20));
    lblRSingleCount_ = NewLabel(picRBase_, "lblRSingleCount", QStringLiteral("0"));
    lblRSingleCount_->setGeometry(Scaled(70, 12, 70, 20));
    lblRSingleCount_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    imgRMovePrevious_ = new PageArrow(0, picRBase_);
    imgRMovePrevious_->setObjectName(QStringLiteral("imgRMovePrevious"));
    imgRMovePrevious_->setGeometry(Scaled(148, 12, 20, 20));
    lblRSinglePage_ = NewLabel(picRBase_, "lblRSinglePage", QStringLiteral("1／1"));
    lblRSinglePage_->setGeometry(Scaled(170, 12, 76, 20));
    lblRSinglePage_->setAlignment(Qt::AlignCenter);
    imgRMoveNext_ = new PageArrow(1, picRBase_);
    imgRMoveNext_->setObjectName(QStringLiteral("imgRMoveNext"));
    imgRMoveNext_->setGeometry(Scaled(248, 12, 20, 20));
    cmdSortResult_ = new QPushButton(picRBase_);
    cmdSortResult_->setGeometry(Scaled(455, 8, 110, 28));

    // The tile order matches the pairs in InitializeGrids: index 0 blue, 1 yellow, 2 red, 3 green.
    // The labels stay hidden and only carry the pictures.
    const QColor tiles[] = {QColor(150, 190, 255), QColor(255, 236, 120), QColor(255, 155, 155), QColor(150, 230, 150)};
    for (int i = 0; i < 4; ++i) {
        imgResult_[static_cast<size_t>(i)] = NewLabel(page, "imgResult");
        imgResult_[static_cast<size_t>(i)]->setProperty("Index", i);
        imgResult_[static_cast<size_t>(i)]->setPixmap(CellPicture(tiles[i]));
        imgResult_[static_cast<size_t>(i)]->hide();
    }

    picResultKakutei_ = NewBox(page, "picResultKakutei");
    // Over the game table's vote column; shown by a click on the vote area.
    picSingleCountR_ = NewBox(page, "picSingleCountR");
    // Stays hidden until CountVisible(true).
    picSingleCountR_->hide();
}

// Each grid gets its columns, rows and font before its box is resized to the grid's size. The
// controller's current state is drawn by calling the View methods directly, because the View is
// not yet registered.
void CheckTab::InitializeGrids() {
    const QColor face = ButtonFace();

    result_.Initialize(picResult1_);
    result_.SetGridColRow(clsTResultGrid::Cols, clsTResultGrid::Rows, 25, 21);
    result_.RowHeight(1, Sy(20));
    result_.FontSize(11);
    // Sets the header captions and empty columns before the colour pictures are attached.
    ResultGridClear();
    // Each picture is paired with the ResultColor of the same entry in the tiles array.
    result_.SetColorImage(imgResult_[0]->pixmap(), ResultColor(ResultBack::Blue));
    result_.SetColorImage(imgResult_[1]->pixmap(), ResultColor(ResultBack::Yellow));
    result_.SetColorImage(imgResult_[2]->pixmap(), ResultColor(ResultBack::Red));
    result_.SetColorImage(imgResult_[3]->pixmap(), ResultColor(ResultBack::Green));
    picResult1_->resize(result_.Width(), result_.Height());

    grade_.Initialize(picResultGrade_);
    grade_.SetGridColRow(clsTResultGrade::Cols, clsTResultGrade::Rows, 40, 21);
    grade_.RowHeight(1, Sy(20));
    grade_.ColWidth(2, Sx(70));
    grade_.FontSize(11);
    GradeChanged(controller_.Grade());
    picResultGrade_->resize(grade_.Width(), grade_.Height());

    multi_.Initialize(picMultiResult_);
    // Row 1 is the header of codes and rows 2..12 are the eleven matches, one column per code.
    multi_.SetGridColRow(3, 12, 30, 21);
    multi_.RowHeight(1, Sy(20));
    multi_.FontSize(11);
    for (int c = 1; c <= 3; ++c) multi_.Caption(c, 1, QString::number(clsTMultiResult::CodeOfColumn(c)));
    multi_.BackColorRow(1, face);
    // Odd rows from 3 to 11 are light yellow, striping the match rows.
    for (int r = 3; r <= 11; r += 2) multi_.BackColorRow(r, LightYellow);
    MultiResultChanged(controller_.MultiResult());
    picMultiResult_->resize(multi_.Width(), multi_.Height());
    multi_.AccessibleName(QStringLiteral("結果"));
    multi_.KeyboardUse(true, 2);
    // Header cells are named by their caption alone; the cell in row 3 is named "第2試合 " followed
    // by its column's code, and the cell's symbol is added when its caption is not empty.
    multi_.CellName = [this](int col, int row) {
        const QString symbol = multi_.Caption(col, row);
        if (row < 2) return symbol;
        const QString name = QStringLiteral("第%1試合 %2").arg(row - 1).arg(clsTMultiResult::CodeOfColumn(col));
        return symbol.isEmpty() ? name : name + QLatin1Char(' ') + symbol;
    };
    multi_.CellCheckable = [](int, int row) { return row >= 2; };
    // States are indexed by match (row − 2) and by the column's code, not the column number; a
    // cell is checked when its state is official or user.
    multi_.CellChecked = [this](int col, int row) {
        const int32_t s = controller_.MultiResult().States()[static_cast<size_t>(row - 2)][static_cast<size_t>(clsTMultiResult::CodeOfColumn(col))];
        return s == StateOfficial || s == StateUser;
    };
    result_.AccessibleName(QStringLiteral("シングルの結果"));
    result_.KeyboardUse(false, 2);
    result_.PagedView(true);

    count_.Initialize(picSingleCountR_, 67, 21);
    CountChanged(controller_.CountGrid());

    kakutei_.Initialize(picResultKakutei_);
    kakutei_.SetGridColRow(clsTResultKakutei::Cols, clsTResultKakutei::Rows, 40, 21);
    kakutei_.RowHeight(1, Sy(20));
    kakutei_.ColWidth(2, Sx(110));
    // Columns 3 to 6 each get the same width.
    for (int c = 3; c <= 6; ++c) kakutei_.ColWidth(c, Sx(100));
    kakutei_.FontSize(10);
    KakuteiChanged(controller_.Kakutei());
    picResultKakutei_->resize(kakutei_.Width(), kakutei_.Height());
}

// The panels chain left to right, each Sx(2) right of the one before, so they depend on the grid
// sizes set in InitializeGrids.
void CheckTab::PlacePanels() {
    auto right = [](QWidget* w) { return w->x() + w->width(); };
    auto bottom = [](QWidget* w) { return w->y() + w->height(); };
    picGame2_->move(Sx(8), Sy(8));
    // The multi-result rows continue the game table's rows.
    picMultiResult_->move(right(picGame2_) + Sx(2), picGame2_->y());
    picResult1_->move(right(picMultiResult_) + Sx(2), picMultiResult_->y());
    picResultGrade_->move(right(picResult1_) + Sx(2), picResult1_->y());
    // Scaled and truncated one by one, as the composition view's left edge is summed.
    picSingleCountR_->move(SxFloor(51) + SxFloor(21) + SxFloor(51) + SxFloor(51) + SxFloor(8), picResult1_->y());
    // Spans from x = Sx(337) to Sx(8) past the grade panel, and is tall enough for a Sy(45) strip
    // above the payout table plus Sy(8) below it.
    picRBase_->setGeometry(Sx(337), bottom(picResult1_) + Sy(5), right(picResultGrade_) + Sx(8) - Sx(337),
                          Sy(45) + picResultKakutei_->height() + Sy(8));
    // The payout table is a child of the page and not of picRBase_, so it must be raised to show
    // above that panel.
    picResultKakutei_->move(picRBase_->x() + Sx(8), picRBase_->y() + Sy(45));
    picResultKakutei_->raise();
    // Fills the space left of picRBase_ under the multi-result grid.
    picResultView_->setGeometry(Sx(8), bottom(picMultiResult_) + Sy(10), picRBase_->x() - Sx(2) - Sx(8), Sy(76));
    // Raised last so the composition view, when shown, covers the panels it overlaps.
    picSingleCountR_->raise();
}

void CheckTab::SingleCountText(const std::string& text) { lblRSingleCount_->setText(QString::fromStdString(text)); }
void CheckTab::PageText(const std::string& text) { lblRSinglePage_->setText(QString::fromStdString(text)); }

void CheckTab::PreviousLook(bool enabled) { imgRMovePrevious_->SetLook(enabled); }
void CheckTab::NextLook(bool enabled) { imgRMoveNext_->SetLook(enabled); }

// Slot 0 is grid column 1; only rows 2.. are copied, so the header is kept, and nothing is redrawn
// until ResultRefresh.
void CheckTab::CopyResultColumn(int slot) {
    const int c = slot + 1;
    for (int r = 2; r <= clsTResultGrid::Rows; ++r) {
        result_.Caption(c, r, QString::fromStdString(resultPage_.Text(c, r)));
        result_.BackColor(c, r, ResultColor(resultPage_.Back(c, r)));
    }
}

// The cells are stored in resultPage_ first, so the colours come from clsTResultGrid's rules;
// redrawing is left to ResultRefresh, so a page of columns is drawn once.
void CheckTab::ResultColumn(int slot, const std::array<uint8_t, 12>& digits, const std::array<uint8_t, 11>& states,
                            int32_t kaisaikai) {
    resultPage_.SetValue(slot, digits, states, kaisaikai);
    CopyResultColumn(slot);
}

void CheckTab::ResultClear(int slot) {
    resultPage_.SetClear(slot);
    CopyResultColumn(slot);
}

void CheckTab::ResultRefresh() { result_.Refresh(); }

// Unlike the column calls, this also rewrites the header row and redraws at once.
void CheckTab::ResultGridClear() {
    resultPage_.Clear();
    for (int c = 1; c <= clsTResultGrid::Cols; ++c) {
        result_.Caption(c, 1, QString::fromStdString(resultPage_.Text(c, 1)));
        result_.BackColor(c, 1, ResultColor(ResultBack::ButtonFace));
        CopyResultColumn(c - 1);
    }
    result_.Refresh();
}

// Alignment code 1 is right-aligned and 2 is used for all other cells; the foreground colour is
// set per row, since Blue depends only on the row.
void CheckTab::GradeChanged(const clsTResultGrade& g) {
    for (int r = 1; r <= clsTResultGrade::Rows; ++r) {
        grade_.BackColorRow(r, CellColor(clsTResultGrade::Back(r)));
        grade_.ForeColorRow(r, g.Blue(r) ? PureBlue : QColor(Qt::black));
        for (int c = 1; c <= clsTResultGrade::Cols; ++c) {
            grade_.Caption(c, r, QString::fromStdString(g.Text(c, r)));
            grade_.Alignment(c, r, clsTResultGrade::RightAligned(c, r) ? 1 : 2);
        }
    }
    grade_.Refresh();
}

// Foreground is set per cell here, because Blue depends on the column as well.
void CheckTab::KakuteiChanged(const clsTResultKakutei& k) {
    for (int r = 1; r <= clsTResultKakutei::Rows; ++r) {
        kakutei_.BackColorRow(r, CellColor(clsTResultKakutei::Back(r)));
        for (int c = 1; c <= clsTResultKakutei::Cols; ++c) {
            kakutei_.Caption(c, r, QString::fromStdString(k.Text(c, r)));
            kakutei_.ForeColor(c, r, k.Blue(c, r) ? PureBlue : QColor(Qt::black));
            kakutei_.Alignment(c, r, clsTResultKakutei::RightAligned(c, r) ? 1 : 2);
        }
    }
    kakutei_.Refresh();
}

// Only rows 2..12 are rewritten; the header of codes is set once in InitializeGrids.
void CheckTab::MultiResultChanged(const clsTMultiResult& m) {
    for (int r = 2; r <= 12; ++r)
        for (int c = 1; c <= 3; ++c) multi_.Caption(c, r, QString::fromStdString(m.Text(c, r)));
    multi_.Refresh();
}

void CheckTab::CountChanged(const clsTCount& cnt) { count_.Show(cnt); }

// When shown, the box is raised again so it stays above the panels it overlaps.
void CheckTab::CountVisible(bool visible) {
    picSingleCountR_->setVisible(visible);
    if (visible) picSingleCountR_->raise();
}

// Without a menu this does nothing; the menu opens at the cell when opened by key and at the
// cursor otherwise.
void CheckTab::ShowPopup7() {
    if (!popup7_) return;
    // Opened by key, its item is ready for Enter.
    if (popupAt_ && !popup7_->actions().isEmpty()) popup7_->setActiveAction(popup7_->actions().constFirst());
    popup7_->popup(popupAt_.value_or(QCursor::pos()));
}

}  // namespace kujimate
