#include "app/frame_picture.h"

#include "ui/picture_bytes.h"

#include <QFile>
#include <QHash>

namespace {

QByteArray embeddedFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

} // namespace

QByteArray framePicture(const QString& name)
{
    return embeddedFile(QStringLiteral(":/pictures/%1.bmp").arg(name));
}

QImage framePictureImage(const QString& name)
{
    static QHash<QString, QImage> decoded;
    const auto known = decoded.constFind(name);
    if (known != decoded.constEnd())
        return *known;
    return decoded.insert(name, pictureFromBytes(framePicture(name))).value();
}

QByteArray programIcon()
{
    return embeddedFile(QStringLiteral(":/icons/varnadel.ico"));
}
