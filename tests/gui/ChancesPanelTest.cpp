#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <filesystem>
#include <functional>

#include "Screen.h"
#include "check/clsTChances.h"
#include "common/TestSupport.h"
#include "drawdata/clsXmlVote.h"
#include "shell/gui/Startup.h"
#include "shell/gui/frmMain.h"
#include "singles/clsTNumber.h"

using namespace kujimate;
using namespace kujimate::test;
namespace fs = std::filesystem;

namespace {

// Draw 812 ended 1 0 2 1 1 0 2 2 (void) 1 0.
constexpr int Official[11] = {1, 0, 2, 1, 1, 0, 2, 2, 3, 1, 0};
const char* const Exact = "10211022110";
const char* const FirstWrong = "00211022110";
const char* const AllTwo = "22222222222";
const QString Assumption = QStringLiteral("未確定の試合は投票率を確率とみなして計算");

int32_t Number(const char* digits) {
    uint8_t d[SingleGames];
    for (int g = 0; g < SingleGames; ++g) d[g] = static_cast<uint8_t>(digits[g] - '0');
    return PackSingle(d);
}

QAccessibleInterface* Find(QAccessibleInterface* a, const std::function<bool(QAccessibleInterface*)>& match) {
    if (!a) return nullptr;
    if (match(a)) return a;
    for (int i = 0; i < a->childCount(); ++i)
        if (QAccessibleInterface* found = Find(a->child(i), match)) return found;
    return nullptr;
}

QAccessibleInterface* Named(QWidget* window, QAccessible::Role role, const QString& name) {
    return Find(QAccessible::queryAccessibleInterface(window),
                [&](QAccessibleInterface* a) { return a->role() == role && a->text(QAccessible::Name) == name; });
}

// The table's rows as the screen reader reads them, cells joined by "|", rows by new lines.
std::string Rows(QAccessibleInterface* table) {
    QStringList rows;
    QAccessibleTableInterface* t = table->tableInterface();
    for (int r = 0; r < t->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < t->columnCount(); ++c) cells << t->cellAt(r, c)->text(QAccessible::Name);
        rows << cells.join('|');
    }
    return rows.join('\n').toStdString();
}

// A grid cell's press action clicks at once; a button's would click after its animation.
void Press(QAccessibleInterface* a) {
    ASSERT_NE(a, nullptr);
    if (a->role() == QAccessible::Button) QTest::mouseClick(qobject_cast<QWidget*>(a->object()), Qt::LeftButton);
    else a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

}  // namespace

class ChancesPanelTest : public ProgramFolderTest {
protected:
    void SetUp() override {
        for (const char* kind : {"Schedule", "Vote", "Result"}) StoreDraw812(folder.Path(), kind);
        clsXmlVote xml;
        ASSERT_TRUE(xml.XmlLoad(Fixture("drawdata/big1000_vote_812.xml")));
        vote = xml.GetRecord();
        WriteSjisLines(folder / "SysData/KUJIMATE.ini", {"Kaisaikai = 812", "ResultAll = 0"});
        w = StartMain();
        ASSERT_NE(w, nullptr);
    }
    void TearDown() override {
        if (w) w->close();
    }
    // The clipboard import replaces the list and shows the Check tab.
    void Import(const std::vector<const char*>& singles) {
        QStringList lines;
        list.clear();
        for (const char* s : singles) {
            lines << QString::fromLatin1(s);
            list.push_back(Number(s));
        }
        QApplication::clipboard()->setText(lines.join("\r\n") + "\r\n");
        w->Commands().Trigger("mnuTool_ClipImport_Class", 0);
        ASSERT_EQ(w->CurrentTab(), 2);
    }
    QAccessibleInterface* Table() { return Named(w.get(), QAccessible::Table, QStringLiteral("当せん見込み")); }
    QAccessibleInterface* Grid() { return Named(w.get(), QAccessible::Table, QStringLiteral("結果")); }
    // The panel as the figures of the list, the vote and these states make it.
    void ExpectPanel(const ResultStates& states, const VoteRecord& v) {
        clsTChances chances;
        chances.SetVote(v);
        chances.SetStates(states);
        const ChanceFigures f = chances.Compute(list);
        QStringList rows{QStringLiteral("|見込み口数|1口以上の確率")};
        for (size_t k = 0; k < 4; ++k)
            rows << QStringLiteral("%1等|%2|%3")
                        .arg(k + 1)
                        .arg(QString::fromStdString(clsTChances::ExpectedText(f.Expected[k])),
                             QString::fromStdString(clsTChances::PercentText(f.AtLeastOne[k])));
        QAccessibleInterface* table = Table();
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(Rows(table), rows.join('\n').toStdString());
        const QString line = QString::fromStdString(clsTChances::Grade1Text(f));
        EXPECT_NE(Named(w.get(), QAccessible::StaticText, line), nullptr) << line.toStdString();
    }
    void Reveal(ResultStates& states, int matches) {
        for (int g = 0; g < matches; ++g) {
            states[static_cast<size_t>(g)] = {};
            if (Official[g] == 3) states[static_cast<size_t>(g)] = {StateVoid, StateVoid, StateVoid};
            else states[static_cast<size_t>(g)][static_cast<size_t>(Official[g])] = StateOfficial;
        }
    }

    std::unique_ptr<frmMain> w;
    VoteRecord vote;
    std::vector<int32_t> list;
};

// The panel read off the accessible tree follows the reveals, the clicks on the ◎/○ grid,
// "中止", a new list, undo and another draw.
TEST_F(ChancesPanelTest, FollowsEveryChangeOfTheCheckTab) {
    Import({Exact, FirstWrong, AllTwo, Exact});
    ResultStates states{};
    ExpectPanel(states, vote);
    EXPECT_EQ(Table()->text(QAccessible::Description), Assumption);
    EXPECT_NE(Named(w.get(), QAccessible::StaticText, QStringLiteral("1等の可能性が残るシングル：4口（あと1試合：0口）")),
              nullptr);

    Press(Named(w.get(), QAccessible::Button, QStringLiteral("次の結果を表示")));
    Reveal(states, 1);
    ExpectPanel(states, vote);

    // Match 2: "○" on a home loss (grid column 3), against the official draw.
    Press(Grid()->tableInterface()->cellAt(2, 2));
    states[1][2] = StateUser;
    ExpectPanel(states, vote);

    // "中止" on match 3 from its menu.
    QWidget* surface = qobject_cast<QWidget*>(Grid()->object());
    const QRect cell = Grid()->tableInterface()->cellAt(3, 0)->rect();
    QTest::mouseClick(surface, Qt::RightButton, {}, surface->mapFromGlobal(cell.center()));
    QMenu* popup = w->Commands().Menu("mnuPopup7");
    ASSERT_TRUE(popup && popup->isVisible());
    popup->actions().constFirst()->trigger();
    popup->close();
    states[2] = {StateVoid, StateVoid, StateVoid};
    ExpectPanel(states, vote);

    // Every result: certain figures, as the grade table counts them.
    Press(Named(w.get(), QAccessible::Button, QStringLiteral("全ての結果を表示")));
    EXPECT_EQ(Rows(Table()), "|見込み口数|1口以上の確率\n1等|2.00|100%\n2等|1.00|100%\n3等|0.00|100%\n4等|0.00|100%");
    // Match 11 taken back leaves one open match for the two exact singles.
    Press(Grid()->tableInterface()->cellAt(11, 1));
    Reveal(states, 11);
    states[10] = {};
    ExpectPanel(states, vote);
    EXPECT_NE(Named(w.get(), QAccessible::StaticText, QStringLiteral("1等の可能性が残るシングル：2口（あと1試合：2口）")),
              nullptr);

    // A new list shows the tab afresh, nothing revealed; undo brings the old list back.
    Import({AllTwo});
    ExpectPanel(ResultStates{}, vote);
    Press(Named(w.get(), QAccessible::Button, QStringLiteral("次の結果を表示")));
    w->Commands().Trigger("mnuEdit_Undo");
    list = {Number(Exact), Number(FirstWrong), Number(AllTwo), Number(Exact)};
    states = {};
    Reveal(states, 1);
    ExpectPanel(states, vote);

    // Another draw without any record: one third for every outcome, nothing known.
    w->Commands().Trigger("mnuView_Menu", 0);
    qobject_cast<QLineEdit*>(Screen(w.get()).Widget("開催回"))->setText(QStringLiteral("813"));
    w->Commands().Trigger("mnuView_Menu", 2);
    ExpectPanel(ResultStates{}, VoteRecord{});
}
