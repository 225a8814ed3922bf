#pragma once

namespace lunarcal {

// Nutation in longitude, radians, at a JD(TT): the IAU 1980 theory, its 63 terms
// of 0.0003" and more. The terms left out add up to under 0.005"; the theory
// itself is within about 0.05" of IAU 2000A over 1900..2100. Valid for a few
// millennia around J2000 (the polynomial arguments lose precision beyond).
// The sines are series_sine.h's, summed in order (see sumSeries for what that
// changed: nothing in any moment).
double nutationInLongitude(double julianDayTT);

// The IAU 2000 correction to the precession rate in longitude (-0.29965" a
// century from J2000), radians. VSOP87D and ELP/MPP02 refer to the equinox of date
// of the older precession (Lieske et al. 1977); without this the Sun's longitude
// of date drifts by 0.3" a century from the modern equinox, 7 s in a solar-term
// moment of 1885.
double precessionRateCorrection(double julianDayTT);

// Mean equinox of date (of the series) to the true equinox of date: the sum of
// the two above.
double equinoxCorrection(double julianDayTT);

}  // namespace lunarcal
