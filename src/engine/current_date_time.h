#pragma once

#include "core/date_time.h"

// The local wall-clock time of this machine, to the second.
DateTime currentDateTime();
