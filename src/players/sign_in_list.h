#pragma once
// The known players as the sign-in list's model: one row per name, texts made only for the
// rows the view draws, so a history of a million players opens as fast as one of a hundred.

#include <QAbstractListModel>

namespace gm {

class SignInRules;

class SignInListModel final : public QAbstractListModel {
public:
    // The exact bytes of a row's name, as the history holds them (a QByteArray).
    static constexpr int kNameRole = Qt::UserRole;

    SignInListModel(const SignInRules& rules, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    const SignInRules& rules_;
};

// A name for the screen: UTF-8 as the game writes it; a name an older copy of the history
// holds in 8-bit Windows text is shown in that encoding instead of as replacement marks.
QString name_for_display(const std::string& name);

}  // namespace gm
