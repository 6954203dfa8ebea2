#include "ui/accessible_roles.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QMetaObject>
#include <QWidget>

namespace gm {

namespace {

const char* role_word(AccessibleRole role) {
    switch (role) {
        case AccessibleRole::button:
            return "button";
        case AccessibleRole::radio:
            return "radio";
        case AccessibleRole::hidden:
            return "hidden";
        case AccessibleRole::live:
            return "live";
    }
    return "";
}

// The interface of a control with a role of ours; it reads the role anew on every question.
class RoleAccessible final : public QAccessibleWidget {
public:
    explicit RoleAccessible(QWidget* w) : QAccessibleWidget(w) {}

    QString word() const { return widget()->property(kAccessibleRole).toString(); }

    QAccessible::Role role() const override {
        const QString w = word();
        if (w == "button") return QAccessible::Button;
        if (w == "radio") return QAccessible::RadioButton;
        if (w == "live") return QAccessible::StaticText;
        if (w == "hidden") return QAccessible::NoRole;
        return QAccessibleWidget::role();
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        const QString w = word();
        if (w == "hidden") s.invisible = true;
        if (w == "radio") {
            s.checkable = true;
            if (auto* b = qobject_cast<QAbstractButton*>(widget())) s.checked = b->isChecked();
        }
        if (w == "live") s.readOnly = true;
        return s;
    }

    QString text(QAccessible::Text t) const override {
        QString value = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && value.isEmpty()) {
            if (auto* b = qobject_cast<QAbstractButton*>(widget()))
                value = b->text().remove(QLatin1Char('&'));
            else if (auto* l = qobject_cast<QLabel*>(widget()))
                value = l->text();
        }
        return value;
    }

    QStringList actionNames() const override {
        const QString w = word();
        if (w == "button" || w == "radio")
            return QStringList{pressAction()} + QAccessibleWidget::actionNames();
        return QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        if (action != pressAction() || !widget()->isEnabled()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        if (auto* b = qobject_cast<QAbstractButton*>(widget()))
            b->click();
        else
            QMetaObject::invokeMethod(widget(), "clicked");
    }
};

QAccessibleInterface* make_interface(const QString&, QObject* object) {
    if (!object || !object->isWidgetType()) return nullptr;
    auto* w = static_cast<QWidget*>(object);
    if (w->property(kAccessibleRole).isValid()) return new RoleAccessible(w);
    // A screen is a frame with its title for its name (Qt's plain widget is a "filler").
    if (w->isWindow() && w->inherits("gm::ScreenWindow"))
        return new QAccessibleWidget(w, QAccessible::Window, w->windowTitle());
    return nullptr;
}

}  // namespace

void install_accessible_roles() {
    static const bool installed = [] {
        QAccessible::installFactory(make_interface);
        return true;
    }();
    (void)installed;
}

void set_accessible_role(QWidget* control, AccessibleRole role) {
    install_accessible_roles();
    const QString word = QString::fromLatin1(role_word(role));
    if (control->property(kAccessibleRole).toString() != word)
        control->setProperty(kAccessibleRole, word);
}

void announce(QWidget* live_region, const QString& text) {
    // The line is said, never drawn: it carries its words only as its name, so no layout or
    // colour check meets text squeezed into its one pixel. Qt tells readers of a name set through setAccessibleName(); an alert makes a reader
    // that watches for it speak the line at once.
    live_region->setAccessibleName(text);
    if (text.isEmpty() || !QAccessible::isActive()) return;
    QAccessibleEvent alert(live_region, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

}  // namespace gm
