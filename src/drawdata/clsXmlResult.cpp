/*
 * Writes and reads one draw's result record as an XML file under SysData\BIG1000_Result.
 * GetXmlString lays out the draw number, the optional group and every game. For a normal draw it
 * then writes the prize, winners and carry-over blocks by grade, the dates and the sales figures;
 * for a cancelled draw it writes the cancellation and refund dates instead. XmlSave writes that
 * text through the member stream. XmlLoad walks the file's tags into a fresh record and replaces
 * record_ only when the whole walk succeeds. The member game_ carries the number of the current
 * game block to the game fields that follow it.
 */
#include "drawdata/clsXmlResult.h"

#include "drawdata/XmlTagWalker.h"
#include "refdata/clsTGameType.h"
#include "support/Report.h"
#include "support/Text.h"

namespace kujimate {
namespace {
constexpr const char* ClassName = "clsXmlResult";
}

// Grades 1 to 6 give the names used as element names inside the prize blocks, which are also the
// keys XmlLoad matches; any other grade gives an empty string.
std::string clsXmlResult::GradeName(int grade) {
    static const char* names[] = {"一等", "二等", "三等", "四等", "五等", "六等"};
    return grade >= 1 && grade <= 6 ? names[grade - 1] : "";
}

std::string clsXmlResult::GetFileName(int32_t Kaisai, const std::string& Kumi) const {
    clsFileSystemObject fso;
    return fso.GetFullPath("SysData\\BIG1000_Result\\big1000_result" + DrawFilePart(Kaisai, Kumi) + ".xml");
}

std::string clsXmlResult::GetXmlString() const {
    const ResultRecord& r = record_;
    // The grade loop stops at the smaller of MaxGrade and GradeCount.
    const int grades = static_cast<int>(MaxGrade);
    std::vector<std::string> l;
    l.push_back("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>");
    l.push_back("<?xml-stylesheet type=\"text/xsl\" href=\"big1000_result.xsl\"?>");
    l.push_back("<BIG1000>");
    l.push_back("<結果>");
    l.push_back(XmlElement("開催回", std::to_string(r.DrawNo)));
    if (!r.Group.empty()) l.push_back(XmlElement("組", r.Group));
    // Games is one-based, so it is read at 1 to GameCount and index 0 is never written.
    for (int n = 1; n <= GameCount; ++n) {
        const ResultGame& g = r.Games[n];
        l.push_back("<指定試合>");
        l.push_back(XmlElement("番号", std::to_string(n)));
        l.push_back(XmlElement("くじ結果", std::to_string(g.Outcome)));
        l.push_back(XmlElement("ホーム", g.Home));
        l.push_back(XmlElement("アウェイ", g.Away));
        l.push_back(XmlElement("ホーム得点", std::to_string(g.HomeScore)));
        l.push_back(XmlElement("アウェイ得点", std::to_string(g.AwayScore)));
        l.push_back("</指定試合>");
    }
    // A cancelled draw has no prize blocks: ResultDate is written as the refund confirmation date,
    // next to the refund start and deadline.
    if (!r.Cancelled) {
        auto block = [&](const char* name, const OneBased<Currency, GradeCount>& values) {
            l.push_back(std::string("<") + name + ">");
            for (int k = 1; k <= grades && k <= GradeCount; ++k) l.push_back(XmlElement(GradeName(k), values[k].ToText()));
            l.push_back(std::string("</") + name + ">");
        };
        block("当せん金", r.Prize);
        block("当せん口数", r.Winners);
        block("次回への繰越金", r.CarryOver);
        l.push_back(XmlElement("販売開始日", XmlDateText(r.SaleStart)));
        l.push_back(XmlElement("販売終了日", XmlDateText(r.SaleEnd)));
        l.push_back(XmlElement("結果発表日", XmlDateText(r.ResultDate)));
        l.push_back(XmlElement("払戻開始日", XmlDateText(r.RefundStart)));
        l.push_back(XmlElement("払戻期限", XmlDateText(r.RefundEnd)));
        l.push_back(XmlElement("売上金額", r.SalesAmount.ToText()));
        l.push_back(XmlElement("投票口数", r.VoteUnits.ToText()));
        l.push_back(XmlElement("投票枚数", r.VoteTickets.ToText()));
    } else {
        l.push_back(XmlElement("開催状態", "中止"));
        l.push_back(XmlElement("返還確定日", XmlDateText(r.ResultDate)));
        l.push_back(XmlElement("返還開始日", XmlDateText(r.RefundStart)));
        l.push_back(XmlElement("返還期限", XmlDateText(r.RefundEnd)));
    }
    l.push_back("</結果>");
    l.push_back("</BIG1000>");
    return JoinCrLf(l);
}

bool clsXmlResult::XmlSave(const std::string& strFileName) {
    // On failure a class message names the file before false is returned.
    if (stream_.SaveToFile(strFileName, GetXmlString())) return true;
    ClassMessage(ClassName, "XmlSave", strFileName + "\r\nファイルの保存に失敗しました。");
    return false;
}

bool clsXmlResult::XmlLoad(const std::string& strFileName) {
    clsFileSystemObject fso;
    // An empty name or a missing file returns false with no message, and record_ stays as it was.
    if (strFileName.empty() || !fso.FileExists(fso.GetFullPath(strFileName))) return false;
    std::string text;
    if (!stream_.LoadFromFile(strFileName, text)) return false;
    ResultRecord r;
    bool ok = WalkXml(text, "結果", ClassName, [&](const std::string& key, const std::string& v, XmlValueError& e) {
        // Keys are the chain of tags below 結果; for example, the grade 2 prize arrives as
        // "<当せん金><二等>", which is the block name joined to "<" + GradeName(2) + ">".
        if (key == "<開催回>") return XmlToLong(v, r.DrawNo, e);
        for (auto [name, arr] : {std::pair<const char*, OneBased<Currency, GradeCount>*>{"<当せん金>", &r.Prize},
                                 {"<当せん口数>", &r.Winners}, {"<次回への繰越金>", &r.CarryOver}}) {
            for (int k = 1; k <= GradeCount; ++k)
                if (key == name + ("<" + GradeName(k) + ">")) return XmlToCurrency(v, (*arr)[k], e);
        }
        if (key == "<販売開始日>") return XmlToDate(v, r.SaleStart, e);
        if (key == "<販売終了日>") return XmlToDate(v, r.SaleEnd, e);
        // Either of the two date tags fills ResultDate.
        if (key == "<結果発表日>" || key == "<結果速報発表日>") return XmlToDate(v, r.ResultDate, e);
        if (key == "<払戻開始日>") return XmlToDate(v, r.RefundStart, e);
        if (key == "<払戻期限>") return XmlToDate(v, r.RefundEnd, e);
        if (key == "<売上金額>") return XmlToCurrency(v, r.SalesAmount, e);
        if (key == "<投票口数>") return XmlToCurrency(v, r.VoteUnits, e);
        if (key == "<投票枚数>") return XmlToCurrency(v, r.VoteTickets, e);
        // Any value other than 中止 leaves Cancelled false.
        if (key == "<開催状態>") {
            if (v == "中止") r.Cancelled = true;
            return true;
        }
        // The game number is kept in game_ so that the fields after it in the same block go to
        // that game.
        if (key == "<指定試合><番号>") return XmlToLong(v, game_, e);
        const std::string gp = "<指定試合>";
        // Tags that are outside a game block and not matched above are accepted and ignored, so
        // extra elements do not fail the load.
        if (!StartsWith(key, gp)) return true;
        const std::string field = key.substr(gp.size());
        static const char* known[] = {"<くじ結果>", "<競技場>", "<ホーム>", "<アウェイ>", "<ホーム得点>", "<アウェイ得点>", "<試合開催日>"};
        bool isKnown = false;
        for (const char* k : known) isKnown = isKnown || field == k;
        if (!isKnown) return true;
        // XmlGameIndex checks game_ before it is used as an index; a known field that comes before
        // any valid number fails the whole load.
        if (!XmlGameIndex(game_, e)) return false;
        ResultGame& g = r.Games[game_];
        if (field == "<くじ結果>") return XmlToByte(v, g.Outcome, e);
        if (field == "<ホーム得点>") return XmlToByte(v, g.HomeScore, e);
        if (field == "<アウェイ得点>") return XmlToByte(v, g.AwayScore, e);
        if (field == "<試合開催日>") return XmlToDate(v, g.GameDate, e);
        // After the check of the known fields, the last remaining case can only be アウェイ.
        if (field == "<競技場>") g.Stadium = v;
        else if (field == "<ホーム>") g.Home = v;
        else g.Away = v;
        return true;
    });
    // The record is replaced only on success, so a file that fails halfway leaves the previously
    // loaded record.
    if (ok) record_ = std::move(r);
    return ok;
}

}  // namespace kujimate
