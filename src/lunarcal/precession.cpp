/*
 * Evaluates the Lieske precession polynomials in Julian centuries of TT from J2000. It gives the
 * general precession in longitude and its daily rate, and turns a J2000 ecliptic direction to the
 * ecliptic and equinox of a date, adding that general precession to the turned longitude.
 */
#include "lunarcal/precession.h"

#include <algorithm>
#include <cmath>

#include "lunarcal/angles.h"
#include "lunarcal/time_scales.h"

namespace lunarcal {
namespace {

double centuriesFromJ2000(double julianDayTT)
{
    return (julianDayTT - julianDayJ2000) / daysPerJulianCentury;
}

}  // namespace

double generalPrecessionInLongitude(double julianDayTT)
{
    const double t = centuriesFromJ2000(julianDayTT);
    // Arcseconds, then radians; at t = 1 the sum is 5030.2077", about 1.397°.
    return t * (5029.0966 + t * (1.11113 - t * 0.000006)) * radiansPerArcsecond;
}

double generalPrecessionRate(double julianDayTT)
{
    const double t = centuriesFromJ2000(julianDayTT);
    // The polynomial of generalPrecessionInLongitude differentiated term by term (coefficients
    // times 1, 2, 3), then divided by days per century to give a rate per day.
    const double arcsecondsPerCentury = 5029.0966 + t * (2.0 * 1.11113 - t * 3.0 * 0.000006);
    return arcsecondsPerCentury * radiansPerArcsecond / daysPerJulianCentury;
}

// The ecliptic of date is the J2000 ecliptic turned by eta about the line toward
// longitude pi (of J2000); longitudes then count from the equinox of date.
EclipticDirection eclipticOfDateFromJ2000(EclipticDirection j2000, double julianDayTT)
{
    const double t = centuriesFromJ2000(julianDayTT);
    const double eta = t * (47.0029 + t * (-0.03302 + t * 0.000060)) * radiansPerArcsecond;
    const double pi = 174.876384 * radiansPerDegree + t * (-869.8089 + t * 0.03536) * radiansPerArcsecond;
    const double fromNode = pi - j2000.longitude;
    const double cosLatitude = std::cos(j2000.latitude);
    const double sinLatitude = std::sin(j2000.latitude);
    // a and b are cos(latitude) times the sine and cosine of the angle from the node on the new
    // ecliptic, so atan2 recovers that angle and pi minus it the longitude.
    const double a = std::cos(eta) * cosLatitude * std::sin(fromNode) - std::sin(eta) * sinLatitude;
    const double b = cosLatitude * std::cos(fromNode);
    const double c = std::cos(eta) * sinLatitude + std::sin(eta) * cosLatitude * std::sin(fromNode);
    // Rounding can push c just past ±1 near the poles, which asin would turn into NaN.
    return {generalPrecessionInLongitude(julianDayTT) + pi - std::atan2(a, b),
            std::asin(std::clamp(c, -1.0, 1.0))};
}

}  // namespace lunarcal
