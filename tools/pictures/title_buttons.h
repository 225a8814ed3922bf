#pragma once

#include "named_picture.h"

// The minimise and close faces of the title bar, normal and hot, 20 x 21 each.
PictureList titleButtons();
