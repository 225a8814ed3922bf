#pragma once

#include "named_picture.h"

// The maker's wordmark, 106 x 17, on a transparent background.
PictureList wordmark();
