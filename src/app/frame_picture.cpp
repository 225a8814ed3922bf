#include "frame_picture.h"

#include <QFile>

QByteArray framePicture(const QString& name)
{
    QFile file(QStringLiteral(":/pictures/%1.bmp").arg(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}
