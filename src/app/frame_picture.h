#pragma once

#include <QByteArray>
#include <QString>

// The bytes of one embedded frame picture, by its name ("FrameTopLeft",
// "CloseButtonHot"). An unknown name gives no bytes.
QByteArray framePicture(const QString& name);
