#pragma once
// What a screen reader is told of the controls whose Qt class says too little or the wrong
// thing: a board's card is a label that is pressed like a button, an IQ option is a radio
// button that Qt calls a check box (it is not exclusive, for the keyboard's sake), the parts
// of a card other than the one that stands for it and the shadow copy of a text say nothing
// at all, and a screen is a frame.
//
// A control of a class of ours asks for its role with the property kAccessibleRole, set before a
// reader first asks about it; the role is read anew on every question, so it may change.

#include <QLabel>
#include <QRadioButton>
#include <QString>

namespace gm {

inline constexpr const char* kAccessibleRole = "gm_accessible_role";

enum class AccessibleRole {
    button,  // pressed by its `clicked` signal or QAbstractButton::click()
    radio,   // a QAbstractButton that is one of a set of choices
    hidden,  // not there for a reader: part of a control told elsewhere
    live,    // a status line whose name a reader speaks whenever it changes
};

// Qt's own interfaces for its classes are chosen before a role is looked at: a control that
// takes a role is of a class of ours. These are a plain label and radio button that can.
class RoleLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
};
class ChoiceButton : public QRadioButton {
    Q_OBJECT
public:
    using QRadioButton::QRadioButton;
};

// Sets the role of `control` (of a class of ours); installs the roles' factory the first time.
void set_accessible_role(QWidget* control, AccessibleRole role);

// Installs the factory that gives the roles and every top-level screen the frame role. Safe
// to call more than once.
void install_accessible_roles();

// Gives a status line (role live) a new text and tells a reader it changed, so that the reader
// speaks it without the focus going there.
void announce(QWidget* live_region, const QString& text);

}  // namespace gm
