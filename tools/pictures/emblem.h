#pragma once

#include "named_picture.h"

#include <QImage>

// The round logo emblem, 32 x 32 on white: a gold crescent and star on a blue disk.
PictureList logoEmblem();

// The program icon at one size (16, 32, 48, 128 or 256): a calendar page
// holding the crescent.
QImage programIcon(int size);
