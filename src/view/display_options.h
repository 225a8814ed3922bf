#pragma once

#include "engine/display_options.h"

class MainWindow;

// The options as their check boxes stand.
DisplayOptions displayOptionsOf(const MainWindow& window);
