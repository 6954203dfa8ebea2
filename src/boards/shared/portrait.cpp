#include "boards/shared/portrait.h"

#include <QPainter>

#include "content/essays.h"
#include "ui/asset_names.h"
#include "ui/pixmap_cache.h"

namespace gm::board {

namespace {

QString join(const std::string& folder, const std::string& name) {
    const std::string path = folder.empty() || folder == "." ? name : folder + "/" + name;
    return QString::fromStdString(path);
}

QPixmap cached(const QString& path) {
    return PixmapCache::shared().get(path);
}

}  // namespace

QPixmap drawn_no_picture() {
    QPixmap pm(kPortraitWidth, kPortraitHeight);
    pm.fill(QColor(192, 192, 192));
    QPainter p(&pm);
    p.setPen(QPen(QColor(96, 96, 96), 2));
    p.drawRect(QRectF(1, 1, kPortraitWidth - 2, kPortraitHeight - 2));
    p.setPen(Qt::black);
    p.drawText(pm.rect(), Qt::AlignCenter | Qt::TextWordWrap, QStringLiteral("No picture"));
    p.end();
    return pm;
}

QPixmap portrait(const std::string& data_dir, int president) {
    QPixmap pm = cached(join(data_dir, picture_file_name(president)));
    if (!pm.isNull()) return pm;
    pm = cached(join(data_dir, assets::no_picture));
    if (!pm.isNull()) return pm;
    return drawn_no_picture();
}

}  // namespace gm::board
