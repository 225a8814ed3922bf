#pragma once

#include <QImage>
#include <QString>

#include <vector>

// One picture and the file name it is written under, relative to the
// generator's output folder.
struct NamedPicture {
    QString fileName;
    QImage image;
};

using PictureList = std::vector<NamedPicture>;
