#pragma once
// Walks a window's accessibility tree as a screen reader does and lists the visible controls
// it would have no name for.

#include <QAccessible>
#include <QAccessibleInterface>
#include <QCoreApplication>
#include <QCursor>
#include <QImage>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <algorithm>
#include <cmath>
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

// Roles a reader offers to press.
inline bool is_pressable_role(QAccessible::Role role) {
    switch (role) {
        case QAccessible::Button:
        case QAccessible::RadioButton:
        case QAccessible::CheckBox:
        case QAccessible::ButtonMenu:
        case QAccessible::ButtonDropDown:
        case QAccessible::MenuItem:
        case QAccessible::PageTab:
        case QAccessible::Link:
        case QAccessible::ListItem:
            return true;
        default:
            return false;
    }
}

// A control the player can press: one a reader may press, or one that shows the hand pointer.
inline bool is_pressable(QAccessibleInterface* node) {
    if (QAccessibleActionInterface* actions = node->actionInterface())
        if (actions->actionNames().contains(QAccessibleActionInterface::pressAction())) return true;
    if (auto* w = qobject_cast<QWidget*>(node->object()); w && w->testAttribute(Qt::WA_SetCursor))
        return w->cursor().shape() == Qt::PointingHandCursor ||
               w->cursor().shape() == Qt::BitmapCursor;
    return false;
}

// What a reader would stumble on in `window`: a window that is not a frame or dialog, a
// visible control without a name, something to press that is not told as a button, and two
// controls side by side with the same role and name (a text told twice).
inline QStringList tree_faults(QWidget* window) {
    QStringList faults;
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window);
    if (!root) return {"no interface"};
    if (root->role() != QAccessible::Window && root->role() != QAccessible::Dialog)
        faults << QString("window role %1").arg(static_cast<int>(root->role()));
    auto describe = [](QAccessibleInterface* node) {
        const QObject* o = node->object();
        return QString("role %1 '%2' %3")
            .arg(static_cast<int>(node->role()))
            .arg(node->text(QAccessible::Name))
            .arg(o ? o->objectName() : QString("(item)"));
    };
    std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
        QStringList seen;
        for (int i = 0; i < node->childCount(); ++i) {
            QAccessibleInterface* child = node->child(i);
            if (!child || child->state().invisible) continue;
            const QAccessible::Role role = child->role();
            const QString name = child->text(QAccessible::Name).trimmed();
            if (!is_container(role)) {
                if (name.isEmpty()) faults << "unnamed: " + describe(child);
                const QString key = QString("%1 %2").arg(static_cast<int>(role)).arg(name);
                if (!name.isEmpty() && seen.contains(key)) faults << "twice: " + describe(child);
                seen << key;
            }
            if (is_pressable(child) && !is_pressable_role(role))
                faults << "pressable, not a button: " + describe(child);
            walk(child);
        }
    };
    walk(root);
    return faults;
}

// The contrast ratio of two colours, 1 to 21, by their relative luminance.
inline double contrast(const QColor& a, const QColor& b) {
    auto channel = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    auto luminance = [&](const QColor& c) {
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
               0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Controls of `window` whose keyboard focus does not show as a mark at least two pixels wide,
// on every side, just outside the control, in a contrast of 3:1 or more against what is there
// without it. Checks at most `limit` controls that Tab reaches (a control that draws its own
// mark, as a board's card does, is left out). The window must be active.
inline QStringList focus_mark_faults(QWidget* window, int limit = 8) {
    QStringList faults;
    QList<QWidget*> controls;
    for (QWidget* w : window->findChildren<QWidget*>())
        if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) &&
            !w->property("gm_own_focus_mark").toBool() && !w->inherits("QMenuBar") &&
            !w->inherits("QScrollBar") && w->window() == window)
            controls << w;
    QPointer<QWidget> had = window->focusWidget();
    for (QWidget* w : controls.mid(0, limit)) {
        if (QWidget* f = window->focusWidget()) f->clearFocus();
        QCoreApplication::processEvents();
        const QImage without = window->grab().toImage();
        w->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        const QImage with = window->grab().toImage();
        const QRect r(w->mapTo(window, QPoint(0, 0)), w->size());
        struct Side {
            QPoint start;
            QPoint step;
        };
        const Side sides[] = {{QPoint(r.center().x(), r.top() - 1), QPoint(0, -1)},
                              {QPoint(r.center().x(), r.bottom() + 1), QPoint(0, 1)},
                              {QPoint(r.left() - 1, r.center().y()), QPoint(-1, 0)},
                              {QPoint(r.right() + 1, r.center().y()), QPoint(1, 0)}};
        for (const Side& side : sides) {
            int run = 0, best = 0, inside = 0;
            for (int d = 0; d < 8; ++d) {
                const QPoint p = side.start + side.step * d;
                if (!with.rect().contains(p)) break;
                ++inside;
                if (contrast(with.pixelColor(p), without.pixelColor(p)) >= 3.0)
                    best = std::max(best, ++run);
                else
                    run = 0;
            }
            if (inside >= 4 && best < 2)
                faults << QString("%1 (%2): mark %3 px at (%4, %5)")
                              .arg(w->objectName(), w->metaObject()->className())
                              .arg(best)
                              .arg(side.start.x())
                              .arg(side.start.y());
        }
    }
    if (had) had->setFocus(Qt::OtherFocusReason);
    return faults;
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
