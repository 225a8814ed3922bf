#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// The bytes of one embedded frame picture, by its name ("FrameTopLeft",
// "CloseButtonHot"). An unknown name gives no bytes.
QByteArray framePicture(const QString& name);

// The same picture decoded, null for an unknown name. Each picture is
// decoded once: the title buttons are drawn again at every pointer move.
QImage framePictureImage(const QString& name);

// The bytes of the program's icon file, with its 16 x 16 and 32 x 32 images.
QByteArray programIcon();
