#pragma once

// How varnadel-cli writes dates and moments: zero-padded, years to at least
// four digits, UTC+8.

#include <string>

#include "lunarcal/astronomy.h"
#include "lunarcal/civil_day.h"

// "YYYY-MM-DD".
std::string dateText(const lunarcal::CivilDate& date);

// "YYYY-MM-DD HH:MM:SS", rounded to the nearest second.
std::string momentText(lunarcal::LocalJulianDay moment);
