#pragma once
// The file open and save dialogs. Tests script the answers instead of showing dialogs.
#include <QString>
#include <QWidget>
#include <functional>

namespace kujimate {

class clsCommonDialog {
public:
    struct Request {
        bool save;
        QString filter, dir, defaultName, title;
        bool folder = false;  // a folder is asked for (SelectFolder)
    };
    // When set, answers every dialog instead of showing it (empty text: cancelled). Installed
    // by the window's services object (shell/gui/GuiServices.h) for tests and benchmarks.
    using Script = std::function<QString(const Request&)>;
    static void SetScript(Script script);
    static const Script& GetScript();

    QString OpenFile(QWidget* hwndOwner, const QString& strFilter, const QString& strDir, const QString& defaultName,
                     const QString& strTitle, bool blnMulti = false, int lngFilterIndex = 1);
    QString SaveFile(QWidget* hwndOwner, const QString& strFilter, const QString& strDir, const QString& defaultName,
                     const QString& strTitle);
    // An existing folder, starting at strDir; empty text when cancelled.
    QString SelectFolder(QWidget* hwndOwner, const QString& strDir, const QString& strTitle);
};

// "CSVファイル(*.csv)".
QString CsvFilter();

}  // namespace kujimate
