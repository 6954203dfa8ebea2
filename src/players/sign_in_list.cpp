#include "players/sign_in_list.h"

#include <QStringDecoder>

#include "players/sign_in_rules.h"
#include "ui/text.h"

namespace gm {

QString name_for_display(const std::string& name) {
    // Stateless: a cut sequence at the end is an error, not something to wait for.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(QByteArrayView(name.data(), static_cast<qsizetype>(name.size())));
    if (utf8.hasError()) return from_8bit(name);
    return text;
}

SignInListModel::SignInListModel(const SignInRules& rules, QObject* parent)
    : QAbstractListModel(parent), rules_(rules) {}

int SignInListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rules_.list_size());
}

QVariant SignInListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() < 0 ||
        static_cast<std::size_t>(index.row()) >= rules_.list_size())
        return {};
    const std::string& name = rules_.list_entry(static_cast<std::size_t>(index.row()));
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) return name_for_display(name);
    if (role == kNameRole) return QByteArray(name.data(), static_cast<qsizetype>(name.size()));
    return {};
}

}  // namespace gm
