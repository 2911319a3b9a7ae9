#pragma once
// The colours the views give their table cells.
#include <QApplication>
#include <QColor>
#include <QLabel>
#include <QPalette>

#include "analysis/CellBack.h"

namespace kujimate {

inline const QColor LightYellow(255, 255, 224);
inline const QColor PureBlue(0, 0, 255);
// The light grey of the panels beside the cards and the result grid.
inline const QColor PanelColor(245, 245, 245);

// The line over a tab's tables that says the list is of another draw: red and bold, in
// black and white still a line of its own; hidden until there is something to say.
inline void ListDrawLook(QLabel* l) {
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, QColor(210, 0, 0));
    l->setPalette(pal);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    l->hide();
}

inline QColor ButtonFace() { return QApplication::palette().color(QPalette::Button); }

inline QColor CellColor(CellBack back) {
    switch (back) {
        case CellBack::ButtonFace: return ButtonFace();
        case CellBack::LightYellow: return LightYellow;
        default: return Qt::white;
    }
}

}  // namespace kujimate
