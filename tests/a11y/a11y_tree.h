#pragma once
// Walks a window's accessibility tree as a screen reader does and lists the visible controls
// it would have no name for.

#include <QAccessible>
#include <QAccessibleInterface>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

namespace gm::test {

// Roles that only hold other controls (the window, its client area, panes, menus' bars) or
// draw lines and boxes; a reader passes through them to the controls inside.
inline bool is_container(QAccessible::Role role) {
    switch (role) {
        case QAccessible::Client:
        case QAccessible::Window:
        case QAccessible::Pane:
        case QAccessible::Grouping:
        case QAccessible::Border:
        case QAccessible::ScrollBar:
        case QAccessible::Separator:
            return true;
        default:
            return false;
    }
}

// "<role> <object name>" of every visible control under `window` whose name is empty.
inline QStringList unnamed_controls(QWidget* window) {
    QStringList unnamed;
    std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
        for (int i = 0; i < node->childCount(); ++i) {
            QAccessibleInterface* child = node->child(i);
            if (!child || child->state().invisible) continue;
            if (!is_container(child->role()) &&
                child->text(QAccessible::Name).trimmed().isEmpty()) {
                const QObject* o = child->object();
                unnamed << QString("role %1 %2")
                               .arg(static_cast<int>(child->role()))
                               .arg(o ? o->objectName() : QString("(item)"));
            }
            walk(child);
        }
    };
    if (QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window)) walk(root);
    return unnamed;
}

// The accessible name and description of one control.
inline QString accessible_name(QWidget* w) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(QAccessible::Name) : QString();
}
inline QString accessible_description(QWidget* w) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(QAccessible::Description) : QString();
}

}  // namespace gm::test
