#pragma once
// The window as assistive technology reads it: find an object by role, name or description.
#include <QAccessible>
#include <QWidget>
#include <functional>

namespace kujimate::test {

inline QAccessibleInterface* FindAccessible(QAccessibleInterface* a,
                                            const std::function<bool(QAccessibleInterface*)>& match) {
    if (!a) return nullptr;
    if (match(a)) return a;
    for (int i = 0; i < a->childCount(); ++i)
        if (QAccessibleInterface* found = FindAccessible(a->child(i), match)) return found;
    return nullptr;
}

inline QAccessibleInterface* FindAccessible(QWidget* window, const std::function<bool(QAccessibleInterface*)>& match) {
    return FindAccessible(QAccessible::queryAccessibleInterface(window), match);
}

// The first object of role with that name; shown or not.
inline QAccessibleInterface* Named(QWidget* window, QAccessible::Role role, const QString& name) {
    return FindAccessible(window, [&](QAccessibleInterface* a) { return a->role() == role && a->text(QAccessible::Name) == name; });
}

// A shown object of role with that name, as a screen reader finds it on the screen.
inline QAccessibleInterface* Shown(QWidget* window, QAccessible::Role role, const QString& name) {
    return FindAccessible(window, [&](QAccessibleInterface* a) {
        return a->role() == role && a->text(QAccessible::Name) == name && !a->state().invisible;
    });
}

inline QString Description(QAccessibleInterface* a) { return a ? a->text(QAccessible::Description) : QString(); }

}  // namespace kujimate::test
