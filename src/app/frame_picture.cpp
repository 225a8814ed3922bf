#include "app/frame_picture.h"

#include <QFile>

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

QByteArray programIcon()
{
    return embeddedFile(QStringLiteral(":/icons/varnadel.ico"));
}
