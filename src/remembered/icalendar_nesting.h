#pragma once

// libical parses nested components by recursion, one stack frame a level: a
// file of a few megabytes holding nothing but BEGIN lines runs the stack out
// and ends the program. The depth is therefore counted before libical sees a
// text; a remembered day's file needs three levels (VCALENDAR, VEVENT,
// VALARM), and a time zone's STANDARD and DAYLIGHT parts fit as well.

#include <cstddef>
#include <string_view>

inline constexpr std::size_t deepestICalendarNesting = 8;

// The deepest nesting of components in the text: the most BEGIN lines open
// at once, read case-insensitively at the start of a line as RFC 5545 names
// them. A folded line's continuation starts with a space and is never one.
std::size_t iCalendarNestingDepth(std::string_view text);
