#pragma once
// The File menu: the user's singles list in CSV files (New, Open, Save, Save As), the recent
// files, a file from outside the dialogs (the command line, a drop, a recent file), and the
// save question that guards a changed list whenever it is about to be replaced or closed.
#include <QObject>
#include <QString>

#include "shell/RecentFiles.h"
#include "shell/gui/MainContext.h"

class QMimeData;

namespace kujimate {

class FileCommands : public QObject {
    Q_OBJECT
public:
    explicit FileCommands(MainContext& context, QObject* parent = nullptr);

    // Reads the recent files into their menu.
    void Load();
    // The save question for a changed list: false when the command must stop (Cancel, or a
    // save that failed or was cancelled).
    bool MayReplaceList();
    // A file from outside the dialogs: the save question, then it opens as File > Open opens
    // the one chosen. A relative path is the user's, relative to where they are.
    void OpenFromOutside(const QString& path);
    // The file, after the save question, as File > Open opens the one chosen; false when the
    // list was kept (busy, or the question stopped it).
    bool OpenFile(const QString& path);

    void New();
    void Open();
    bool Save();
    bool SaveAs();
    const RecentFiles& Recent() const { return recent_; }
    // The one CSV file a drag brings, or empty text.
    static QString DroppedCsv(const QMimeData* data);

private:
    void OpenPath(QString path);
    void Remember(const std::string& path, bool opens);
    void RebuildRecentMenu();

    MainContext& ctx_;
    RecentFiles recent_;
};

}  // namespace kujimate
