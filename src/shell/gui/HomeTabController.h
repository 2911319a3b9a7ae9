#pragma once
// The Home tab: binds the current draw to the draw number entry and the group list, follows
// every change of the draw (the draw panel, the download buttons), and runs the tab's
// commands: the three official downloads, the overseas team names from the maker's site or
// by hand, and the sales-schedule link.
#include <memory>

#include "shell/gui/TabController.h"
#include "site/clsKasumiworksDownload.h"

class QWidget;

namespace kujimate {

class clsNumericEntry;
class HomeTab;

class HomeTabController : public TabController {
    Q_OBJECT
public:
    HomeTabController(QWidget* page, MainContext& context);
    ~HomeTabController() override;

    // At load: the draw model takes the entry and the group list; the tick of
    // "ダウンロード時に確認" and the version are shown.
    void Bind();
    // Writes the draw number the program starts with into the entry, which loads it, and
    // selects the text so that typing replaces it.
    void Start(int32_t kaisaikai);
    void Show() override;
    bool ShowsTheList() const override { return false; }
    void ApplyColorScheme();

    // The tick of "ダウンロード時に確認": ask before downloading.
    bool AskBeforeDownload() const;

private:
    void ShowKaisaiInfo();
    void SetDownloadButtons();
    void OfficialDownload(int index);
    void KasumiworksDownload();
    void UserTeamName();
    void OpenSalesSchedule();

    HomeTab* widgets_;
    QWidget* page_;
    std::unique_ptr<clsNumericEntry> entry_;
    // One for the window's life: the version list is fetched at most once per run.
    clsKasumiworksDownload makerDownload_;
};

// The operator's web host of the sales-schedule link; placeholder under .invalid.
inline constexpr const char* OperatorWebHost = "www.big-operator.invalid";

}  // namespace kujimate
