#pragma once

#include "named_picture.h"

// The 88 x 32 buttons of the entry panel: "打印月历" and "保存月历", each with
// a small drawing of what it does.
PictureList captionButtons();
