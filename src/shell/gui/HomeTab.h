#pragma once
// The Home tab's widgets: the draw number entry and group, the download buttons, the
// team-name buttons, the sales-schedule link, the version and the draw panel. It shows what
// it is given; its controller binds the entry to the draw and the buttons to their commands.
#include <QObject>
#include <array>

#include "drawdata/DrawRecords.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace kujimate {

class HomeTab : public QObject {
    Q_OBJECT
public:
    HomeTab(QWidget* page, QObject* parent = nullptr);

    // The draw panel for the schedule at the moment now; hidden without a schedule.
    void ShowKaisaiInfo(const ScheduleRecord& schedule);
    void ShowVersion();
    // Each download button's tooltip says what it fetches for the draw, or that it is stored.
    void SetDownloadTips(int32_t draw, const std::array<bool, 3>& stored);
    void ApplyColorScheme();

    QLineEdit* txtScheduleNo() const { return txtScheduleNo_; }
    QComboBox* cmbKumi() const { return cmbKumi_; }
    QCheckBox* chkDownload() const { return chkDownload_; }
    QPushButton* cmdOfficialDownload(int i) const { return cmdOfficialDownload_[static_cast<size_t>(i)]; }
    QPushButton* cmdKasumiworksDownload() const { return cmdKasumiworksDownload_; }
    QPushButton* cmdUser2() const { return cmdUser2_; }

signals:
    // The sales-schedule link was clicked, or pressed by key.
    void SalesSchedule();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QWidget* page_;
    QLineEdit* txtScheduleNo_ = nullptr;
    QComboBox* cmbKumi_ = nullptr;
    std::array<QPushButton*, 3> cmdOfficialDownload_{};
    QPushButton* cmdKasumiworksDownload_ = nullptr;
    QPushButton* cmdUser2_ = nullptr;
    QCheckBox* chkDownload_ = nullptr;
    QLabel* lblSchedule_ = nullptr;
    QLabel* lblVersion_ = nullptr;
    QWidget* picKaisai_ = nullptr;
    QLabel* lblKaisaiStatus_ = nullptr;
    std::array<QLabel*, 3> lblKaisaiTitle_{};
    std::array<QLabel*, 3> lblKaisaiList_{};
};

}  // namespace kujimate
