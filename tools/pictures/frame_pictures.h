#pragma once

#include "named_picture.h"

// The eight pictures of the skinned frame, as 24-bit images. The four corner
// pictures carry the stepped black corner that the window's shape cuts out.
PictureList framePictures();

// Whether the picture of this name is one of the four corners that may hold black.
bool isFrameCorner(const QString& fileName);
