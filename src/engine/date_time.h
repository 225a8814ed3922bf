#pragma once

// Days counted from 1899-12-30 00:00; the fraction is the time of day. Before
// 1899-12-30 the whole part counts backwards while the fraction still counts
// the time of day forwards (-1.25 is 1899-12-29 06:00).
using DateTime = double;
