/*
 * A sunken label showing the current draw and the vote figures, redrawn on every draw change. Say
 * puts up a temporary text that gives way to the draw's text after SayMs, and Note hands a text to
 * the overlaid note.
 */
#include "shell/gui/StatusBar.h"

#include <QTimer>

#include "shell/HomeTexts.h"
#include "shell/clsTMain.h"
#include "ui/gui/clsStatusNote.h"

namespace kujimate {

StatusBar::StatusBar(QWidget* parent, clsTMain& draw) : QLabel(parent), draw_(draw) {
    setObjectName(QStringLiteral("clsStatusBar"));
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
    setIndent(4);
    note_ = new clsStatusNote(this);
    draw.KaisaikaiChange.Connect([this](int32_t, const std::string&) { ShowDraw(); });
}

void StatusBar::Note(const QString& text) { note_->Show(text); }

void StatusBar::Say(const QString& text) {
    setText(text);
    // Reverts only if the text is still this one. After Say("A") and then Say("B") 2 s later, A's
    // timer at 5 s finds B and leaves it.
    QTimer::singleShot(SayMs, this, [this, text] {
        if (this->text() == text) ShowDraw();
    });
}

void StatusBar::ShowDraw() {
    setText(QString::fromStdString(StatusDrawText(draw_.Kaisaikai(), draw_.Kumi()) + StatusVoteText(draw_.Vote())));
}

}  // namespace kujimate
