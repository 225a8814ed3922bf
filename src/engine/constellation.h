#pragma once

#include "core/date_time.h"

#include <string_view>

// The Western sign of the moment in its own Gregorian year, from the bounds
// the panel uses (00:00 of each first day): 摩羯座 until 20 January, 宝瓶座
// from 20 January, .. 白羊座 from 20 March, .. 射手座 from 22 November, and
// 摩羯座 again from 21 December. Moments are compared as time runs, also
// before 1899-12-30, where the raw day count does not sort. The last
// December sign ends on 20 January of the next year; in 9999 that bound lies
// past the supported range and is limited to 9999-12-31 00:00, as the moment
// is, so that last day gets no sign (the empty text).
std::string_view constellationName(DateTime moment);
