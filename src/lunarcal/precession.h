#pragma once

namespace lunarcal {

// A direction in ecliptic coordinates, radians.
struct EclipticDirection {
    double longitude;
    double latitude;
};

// A direction referred to the mean ecliptic and equinox of J2000 turned to the mean
// ecliptic and equinox of a date (JD TT), with the precession of Lieske et al.
// (1977), the one that VSOP87D's coordinates of date use. Good to a few
// milliarcseconds within a few centuries of J2000.
EclipticDirection eclipticOfDateFromJ2000(EclipticDirection j2000, double julianDayTT);

// The general precession in longitude from J2000 to a date, radians, and its rate
// in radians per day: the part of the turn that moves every longitude alike.
double generalPrecessionInLongitude(double julianDayTT);
double generalPrecessionRate(double julianDayTT);

}  // namespace lunarcal
