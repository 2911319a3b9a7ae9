/*
 * Shows the program's message boxes, the busy pointer and a progress dialog, all opened over the
 * owner window when one is set. Each box pushes an arrow cursor while it is open and pops it
 * afterwards. A wait cursor from BusyBegin therefore stays in place under the box, and BusyBegin
 * and BusyEnd calls must come in pairs. ProgressOpen and ProgressClose count how deeply they are
 * nested, and only the outermost pair creates and destroys the dialog. The progress setters do
 * nothing while no dialog exists, and DoEvents lets the event loop run at most once every few
 * milliseconds.
 */
#include "shell/gui/QtReporter.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "ui/gui/frmWaitDialog.h"

namespace kujimate {

QtReporter::QtReporter() = default;
QtReporter::~QtReporter() = default;

void QtReporter::Message(const std::string& text, MsgIcon icon, const std::string& caption) {
    QMessageBox::Icon qi = QMessageBox::NoIcon;
    switch (icon) {
        case MsgIcon::Information: qi = QMessageBox::Information; break;
        case MsgIcon::Warning: qi = QMessageBox::Warning; break;
        case MsgIcon::Error: qi = QMessageBox::Critical; break;
        case MsgIcon::Question: qi = QMessageBox::Question; break;
        case MsgIcon::None: break;
    }
    // owner_ is a QPointer, so once the owner widget is deleted it reads as null and the box opens
    // with no parent.
    QMessageBox box(qi, QString::fromStdString(caption), QString::fromStdString(text), QMessageBox::Ok, owner_);
    // The arrow goes on top of any wait cursor and comes off after exec, so the pointer is usable
    // over the box and any busy cursor returns afterwards.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    box.exec();
    QApplication::restoreOverrideCursor();
}

bool QtReporter::Question(const std::string& text, const std::string& caption) {
    QMessageBox box(QMessageBox::Question, QString::fromStdString(caption), QString::fromStdString(text),
                    QMessageBox::NoButton, owner_);
    QPushButton* yesButton = box.addButton(QStringLiteral("はい(&Y)"), QMessageBox::YesRole);
    QPushButton* noButton = box.addButton(QStringLiteral("いいえ(&N)"), QMessageBox::NoRole);
    // No is both the default and the escape button, so Enter, Esc or closing the box all answer
    // false.
    box.setDefaultButton(noButton);
    box.setEscapeButton(noButton);
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    box.exec();
    bool yes = box.clickedButton() == yesButton;
    QApplication::restoreOverrideCursor();
    return yes;
}

Answer QtReporter::QuestionCancel(const std::string& text, const std::string& caption) {
    QMessageBox box(QMessageBox::Question, QString::fromStdString(caption), QString::fromStdString(text),
                    QMessageBox::NoButton, owner_);
    QPushButton* yesButton = box.addButton(QStringLiteral("はい(&Y)"), QMessageBox::YesRole);
    QPushButton* noButton = box.addButton(QStringLiteral("いいえ(&N)"), QMessageBox::NoRole);
    QPushButton* cancelButton = box.addButton(QStringLiteral("キャンセル"), QMessageBox::RejectRole);
    // Here Yes is the default, and Esc or closing the box picks Cancel.
    box.setDefaultButton(yesButton);
    box.setEscapeButton(cancelButton);
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    box.exec();
    // Any click that is neither Yes nor No, including closing the box, counts as Cancel.
    const Answer a = box.clickedButton() == yesButton ? Answer::Yes
                     : box.clickedButton() == noButton ? Answer::No
                                                       : Answer::Cancel;
    QApplication::restoreOverrideCursor();
    return a;
}

void QtReporter::BusyBegin() { QApplication::setOverrideCursor(Qt::WaitCursor); }
void QtReporter::BusyEnd() { QApplication::restoreOverrideCursor(); }

void QtReporter::ProgressOpen() {
    // The post-increment means only the call at depth 0 builds the dialog. For Open, Open, Close,
    // Close, the dialog is made at the first Open and destroyed at the last Close.
    if (progressDepth_++ > 0) return;
    wait_ = std::make_unique<frmWaitDialog>(owner_);
    wait_->show();
    // One pass of the event loop paints the dialog before the caller's work keeps the loop busy.
    QApplication::processEvents();
}

void QtReporter::ProgressMessage(const std::string& text) {
    if (wait_) wait_->SetMessage(QString::fromStdString(text));
}
void QtReporter::ProgressMax(int64_t max) {
    if (wait_) wait_->SetMax(max);
}
void QtReporter::ProgressValue(int64_t value) {
    if (wait_) wait_->SetValue(value);
}

void QtReporter::ProgressClose() {
    // A Close at depth 0 is ignored, so the count never goes below zero.
    if (progressDepth_ == 0 || --progressDepth_ > 0) return;
    wait_.reset();
}

void QtReporter::DoEvents() {
    // Long loops ask every thousand singles or so; a pass of the event loop costs a round trip
    // to the window system (under wine many times the loop's own work), and one every few
    // milliseconds keeps the window as lively.
    const auto now = std::chrono::steady_clock::now();
    // eventsRun_ starts at the clock's epoch, so the first call always runs. After a pass, calls 1
    // to 3 ms later return at once and a call at 4 ms runs. The time is taken after processEvents,
    // so the gap is measured from the end of the pass.
    if (now - eventsRun_ < std::chrono::milliseconds(4)) return;
    QApplication::processEvents();
    eventsRun_ = std::chrono::steady_clock::now();
}

}  // namespace kujimate
