// What the window tells the user besides the Parts: the line over the tables when the list is
// of another draw, the status-bar lines after a command, the tooltips, and the wheel and
// Home/End over the pages; read through the accessible tree as a screen reader reads them.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QWheelEvent>
#include <filesystem>

#include "AccessibleTree.h"
#include "common/TestSupport.h"
#include "shell/gui/GuiServices.h"
#include "shell/gui/Startup.h"
#include "shell/gui/clsCommonDialog.h"
#include "shell/gui/frmMain.h"
#include "singles/clsTFileCSV.h"
#include "singles/clsTNumber.h"
#include "ui/gui/clsStatusNote.h"

using namespace kujimate;
using namespace kujimate::test;
namespace fs = std::filesystem;

namespace {

// Draw 812 ended 1 0 2 1 1 0 2 2 (void) 1 0: this single has every match right.
const char* const Exact = "10211022110";

int32_t Number(const std::string& digits) {
    uint8_t d[SingleGames];
    for (int g = 0; g < SingleGames; ++g) d[g] = static_cast<uint8_t>(digits[static_cast<size_t>(g)] - '0');
    return PackSingle(d);
}

// A turn of the wheel over w, in eighths of a degree (negative toward the user), as the
// platform delivers it: to the window, which hands it to the widget under the pointer, and
// what that widget leaves goes on to its parents.
void Wheel(QWidget* w, int delta) {
    QWidget* top = w->window();
    const QPointF global = w->mapToGlobal(QPointF(w->width() / 2.0, w->height() / 2.0));
    QWheelEvent e(top->mapFromGlobal(global), global, QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    // Delivered as the platform's own (sendEvent would make it the program's, which stays
    // where it is sent).
    QSpontaneKeyEvent::setSpontaneous(&e);
    QApplication::instance()->notify(top->windowHandle(), &e);
}

QWidget* WidgetOf(QAccessibleInterface* a) { return a ? qobject_cast<QWidget*>(a->object()) : nullptr; }

}  // namespace

class FeedbackGuiTest : public ServicesFixture<GuiServices> {
protected:
    void SetUp() override {
        for (const char* kind : {"Schedule", "Vote", "Result"}) StoreDraw812(folder.Path(), kind);
        WriteSjisLines(folder / "SysData/KUJIMATE.ini", {"Kaisaikai = 812", "ResultAll = 1"});
        services.InstallDialogScript([this](const clsCommonDialog::Request&) { return answer; });
        fs::create_directories(user);
        w = StartMain();
        ASSERT_NE(w, nullptr);
        w->show();
    }
    void TearDown() override {
        if (w) w->close();
    }
    void Save(const fs::path& file, const std::vector<int32_t>& list) {
        ASSERT_TRUE(clsTFileCSV().CsvSave(file.string(), static_cast<int32_t>(list.size()), list));
    }
    // n singles through the clipboard import, which shows the Check tab.
    void Import(int n) {
        QStringList lines;
        for (int i = 0; i < n; ++i) {
            std::string digits;
            for (int g = 0, v = i; g < SingleGames; ++g, v /= 3) digits += static_cast<char>('0' + v % 3);
            lines << QString::fromStdString(digits);
        }
        QApplication::clipboard()->setText(lines.join("\r\n") + "\r\n");
        w->Commands().Trigger("mnuTool_ClipImport_Class", 0);
        ASSERT_EQ(w->CurrentTab(), 2);
    }
    QAccessibleInterface* Line(const QString& text) { return Shown(w.get(), QAccessible::StaticText, text); }
    // A table of the shown tab with this description.
    QAccessibleInterface* TableDescribed(const QString& tip) {
        return FindAccessible(w.get(), [&](QAccessibleInterface* a) {
            return a->role() == QAccessible::Table && Description(a) == tip;
        });
    }

    fs::path user = folder / "UserData" / "KUJIMATE";
    QString answer;
    std::unique_ptr<frmMain> w;
};

// A list of draw 811 looked at while 812 is shown: both tabs say so above their tables, the
// Check tab judges against 812, and the line goes once the list is saved as 812's.
TEST_F(FeedbackGuiTest, AListOfAnotherDrawSaysSoAboveTheTables) {
    const fs::path file811 = user / "KMATE-811.csv";
    Save(file811, {Number(Exact), Number("22222222222")});
    answer = QString::fromStdString(file811.string());
    w->Commands().Trigger("mnuFile_Open");
    ASSERT_EQ(w->Draw().Kaisaikai(), 811);  // opening still moves to the file's draw
    const QString notice = QStringLiteral("このシングルリストは第811回のものです（表示中：第812回）");
    EXPECT_EQ(Named(w.get(), QAccessible::StaticText, notice), nullptr);

    w->Draw().SetKaisaikai(812);
    ASSERT_EQ(w->Draw().Kaisaikai(), 812);
    w->Commands().Trigger("mnuView_Menu", 1);
    QAccessibleInterface* line = Line(notice);
    ASSERT_NE(line, nullptr);
    QAccessibleInterface* cards = Named(w.get(), QAccessible::Button, QStringLiteral("1 第1試合 1"));
    ASSERT_NE(cards, nullptr);
    EXPECT_LE(line->rect().bottom(), cards->rect().top());

    w->Commands().Trigger("mnuView_Menu", 2);
    line = Line(notice);
    ASSERT_NE(line, nullptr);
    QAccessibleInterface* results = Named(w.get(), QAccessible::Table, QStringLiteral("結果"));
    ASSERT_NE(results, nullptr);
    const int topWithLine = results->rect().top();
    EXPECT_LE(line->rect().bottom(), topWithLine);
    // Judged against the draw shown: 812's results, and the exact single is in grade 1.
    EXPECT_EQ(results->tableInterface()->cellAt(1, 0)->text(QAccessible::Name), QStringLiteral("第1試合 1 ◎"));
    QAccessibleInterface* grades = TableDescribed(QStringLiteral("まだ到達できる最高の等級"));
    ASSERT_NE(grades, nullptr);
    EXPECT_EQ(grades->tableInterface()->cellAt(1, 0)->text(QAccessible::Name), QStringLiteral("1等"));
    EXPECT_EQ(grades->tableInterface()->cellAt(1, 1)->text(QAccessible::Name), QStringLiteral("1"));

    // Saved as the list of 812: the line goes and the tables take its place again.
    answer = QString::fromStdString((user / "KMATE-812.csv").string());
    w->Commands().Trigger("mnuFile_SaveAs");
    EXPECT_EQ(Line(notice), nullptr);
    EXPECT_LT(results->rect().top(), topWithLine);
    w->Commands().Trigger("mnuView_Menu", 1);
    EXPECT_EQ(Line(notice), nullptr);
    // A file name without a draw says nothing either.
    answer = QString::fromStdString((user / "mine.csv").string());
    w->Commands().Trigger("mnuFile_SaveAs");
    w->Draw().SetKaisaikai(813);
    EXPECT_EQ(FindAccessible(w.get(), [](QAccessibleInterface* a) {
                  return a->text(QAccessible::Name).startsWith(QStringLiteral("このシングルリストは"));
              }),
              nullptr);
}

TEST_F(FeedbackGuiTest, StatusLinesAfterSaveAndCopyAndNoBox) {
    Import(3);
    answer = QString::fromStdString((user / "KMATE-812.csv").string());
    rec.Clear();
    w->Commands().Trigger("mnuFile_Save");
    EXPECT_NE(Line(QStringLiteral("保存しました：KMATE-812.csv")), nullptr);
    EXPECT_TRUE(rec.Messages().empty());
    // The bar's own text stays.
    EXPECT_EQ(w->StatusText(), " 第 812 回 　使用投票率：2024/03/16 (最終)");

    w->Commands().Trigger("mnuTool_Clipboard_Class", 4);
    // The copy's own notice stays as it was; the line follows it and replaces the last.
    ASSERT_EQ(rec.Messages().size(), 1u);
    EXPECT_EQ(rec.Messages()[0].text, "クリップボードへコピーしました");
    EXPECT_NE(Line(QStringLiteral("買い目（１口が列） 3口をクリップボードへコピーしました")), nullptr);
    EXPECT_EQ(Line(QStringLiteral("保存しました：KMATE-812.csv")), nullptr);

    // Nothing copied, nothing said.
    w->Commands().Trigger("mnuFile_New");
    QApplication::clipboard()->clear();
    rec.Clear();
    for (int i = 3; i <= 4; ++i) w->Commands().Trigger("mnuTool_Clipboard_Class", i);
    EXPECT_TRUE(rec.Messages().empty());
    EXPECT_TRUE(QApplication::clipboard()->text().isEmpty());
}

TEST(StatusNote, ShowsItsLineForItsTimeInsideTheBar) {
    QLabel bar;
    bar.setFrameShape(QFrame::Panel);
    bar.resize(1000, 22);
    clsStatusNote note(&bar, 60);
    bar.show();
    EXPECT_TRUE(note.isHidden());
    note.Show(QStringLiteral("保存しました：a.csv"));
    EXPECT_TRUE(note.isVisible());
    EXPECT_TRUE(bar.contentsRect().contains(note.geometry()));
    EXPECT_GE(note.x(), 400);  // the bar's own text keeps the left part
    QTest::qWait(40);
    note.Show(QStringLiteral("第812回 くじ結果をダウンロードしました"));  // a newer line starts the time again
    QTest::qWait(40);
    EXPECT_EQ(note.text(), QStringLiteral("第812回 くじ結果をダウンロードしました"));
    EXPECT_TRUE(note.isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return note.isHidden(); }, 1000));
    EXPECT_TRUE(note.text().isEmpty());
    bar.resize(600, 30);
    EXPECT_TRUE(bar.contentsRect().contains(note.geometry()));
    EXPECT_EQ(note.geometry().right(), bar.contentsRect().right());
    EXPECT_EQ(clsStatusNote::ShowMs, 5000);
}

TEST_F(FeedbackGuiTest, TooltipsExplainTheControls) {
    struct Want {
        QAccessible::Role role;
        const char* name;
        const char* tip;
    };
    // 812's three files are stored.
    w->Commands().Trigger("mnuView_Menu", 0);
    const Want home[] = {
        {QAccessible::Button, "開催情報", "第812回の開催情報は保存済みです"},
        {QAccessible::Button, "くじ結果", "第812回のくじ結果は保存済みです"},
    };
    for (const Want& h : home)
        EXPECT_EQ(Description(Shown(w.get(), h.role, QString::fromUtf8(h.name))), QString::fromUtf8(h.tip)) << h.name;
    w->Draw().SetKaisaikai(813);
    EXPECT_EQ(Description(Shown(w.get(), QAccessible::Button, QStringLiteral("投票状況"))),
              QStringLiteral("第813回の投票状況（totoの投票率。推定金額に使います）をオフィシャルサイトからダウンロードします"));
    w->Draw().SetKaisaikai(812);

    Import(12);
    const Want check[] = {
        {QAccessible::Table, "結果", "◎ 公式結果 ／ ○ 入力した結果 ／ － 中止。右クリックで中止"},
        {QAccessible::Button, "当せん数順", "シングルを当せん数（まだ到達できる最高の等級）の順に並べ替えます"},
    };
    for (const Want& c : check)
        EXPECT_EQ(Description(Shown(w.get(), c.role, QString::fromUtf8(c.name))), QString::fromUtf8(c.tip)) << c.name;
    EXPECT_NE(TableDescribed(QStringLiteral("まだ到達できる最高の等級")), nullptr);
    EXPECT_NE(TableDescribed(QStringLiteral("試合ごとに 1・0・2 を選んだシングルの数。クリックで割合（％）表示、もう一度で閉じる")),
              nullptr);

    w->Commands().Trigger("mnuView_Menu", 1);
    const Want single[] = {
        {QAccessible::Button, "並び替え", "シングルを推定金額、マーク（1・0・2の数）、人気、当せん数の順に並べ替えます"},
        {QAccessible::Table, "シングル構成", "試合ごとに 1・0・2 を選んだシングルの数。クリックで割合（％）表示に切り替え"},
        {QAccessible::Button, "1 第3試合 2", "第3試合を 2（アウェイ勝ち）に変更／空のカードではシングルを追加"},
        {QAccessible::Button, "10 第11試合 0", "第11試合を 0（その他）に変更／空のカードではシングルを追加"},
    };
    for (const Want& s : single)
        EXPECT_EQ(Description(Shown(w.get(), s.role, QString::fromUtf8(s.name))), QString::fromUtf8(s.tip)) << s.name;
}

// 35 singles: four pages on both tabs.
TEST_F(FeedbackGuiTest, WheelAndHomeEndTurnThePages) {
    Import(35);
    auto page = [&] {
        QAccessibleInterface* a = FindAccessible(w.get(), [](QAccessibleInterface* x) {
            return x->role() == QAccessible::StaticText && !x->state().invisible &&
                   x->text(QAccessible::Name).endsWith(QStringLiteral("／4"));
        });
        return a ? a->text(QAccessible::Name) : QString();
    };
    struct Turn {
        std::vector<int> deltas;
        const char* page;
    } turns[] = {
        {{-120}, "2／4"},
        {{-30, -30, -30}, "2／4"},  // a fine wheel: not a whole notch yet
        {{-30}, "3／4"},
        {{120}, "2／4"},
        {{-360}, "4／4"},         // three notches at once, no further than the last
        {{-120}, "4／4"},
        {{-60, 120}, "3／4"},     // the other way starts afresh
        {{1200}, "1／4"},
    };
    QWidget* results = WidgetOf(Named(w.get(), QAccessible::Table, QStringLiteral("シングルの結果")));
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(page(), QStringLiteral("1／4"));
    for (const Turn& t : turns) {
        for (int d : t.deltas) Wheel(results, d);
        EXPECT_EQ(page(), QString::fromUtf8(t.page)) << t.deltas.front();
    }
    results->setFocus();
    QTest::keyClick(results, Qt::Key_End);
    EXPECT_EQ(page(), QStringLiteral("4／4"));
    QTest::keyClick(results, Qt::Key_Home);
    EXPECT_EQ(page(), QStringLiteral("1／4"));
    // Over another grid the wheel turns no page.
    Wheel(WidgetOf(Named(w.get(), QAccessible::Table, QStringLiteral("結果"))), -120);
    EXPECT_EQ(page(), QStringLiteral("1／4"));

    w->Commands().Trigger("mnuView_Menu", 1);
    EXPECT_EQ(page(), QStringLiteral("1／4"));
    // In a window lower than its content, the wheel over the cards turns pages, not the content.
    w->resize(w->width(), 480);
    QAccessibleInterface* scroll = FindAccessible(w.get(), [](QAccessibleInterface* a) {
        return a->role() == QAccessible::ScrollBar && !a->state().invisible && a->rect().height() > a->rect().width();
    });
    ASSERT_NE(scroll, nullptr);
    ASSERT_GT(scroll->valueInterface()->maximumValue().toInt(), 0);
    const int scrolled = scroll->valueInterface()->currentValue().toInt();
    // Over a mark of a card: the card area turns its pages.
    QWidget* mark = WidgetOf(Named(w.get(), QAccessible::Button, QStringLiteral("1 第5試合 0")));
    ASSERT_NE(mark, nullptr);
    for (const Turn& t : turns) {
        for (int d : t.deltas) Wheel(mark, d);
        EXPECT_EQ(page(), QString::fromUtf8(t.page)) << t.deltas.front();
    }
    EXPECT_EQ(scroll->valueInterface()->currentValue().toInt(), scrolled);
    QWidget* cards = WidgetOf(Named(w.get(), QAccessible::Client, QStringLiteral("シングル")));
    ASSERT_NE(cards, nullptr);
    cards->setFocus();
    QTest::keyClick(cards, Qt::Key_End);
    EXPECT_EQ(page(), QStringLiteral("4／4"));
    EXPECT_NE(Named(w.get(), QAccessible::Button, QStringLiteral("35 第1試合 1")), nullptr);
    QTest::keyClick(cards, Qt::Key_Home);
    EXPECT_EQ(page(), QStringLiteral("1／4"));
}
