'use strict';
// Dates as ISO text in the proleptic Gregorian calendar, whatever the year:
// the program names every civil day that way, so the data files do too.

const DAY_MS = 86400000;
const UNIX_EPOCH_JULIAN_DAY = 2440588;

function isoOfEpochDay(epochDay) {
  return new Date(epochDay * DAY_MS).toISOString().slice(0, 10);
}

function isoOfJulianDay(julianDay) {
  return isoOfEpochDay(julianDay - UNIX_EPOCH_JULIAN_DAY);
}

function epochDayOfIso(iso) {
  const [year, month, day] = iso.split('-').map(Number);
  const date = new Date(0);
  date.setUTCFullYear(year, month - 1, day);
  return Math.round(date.getTime() / DAY_MS);
}

function addDays(iso, days) {
  return isoOfEpochDay(epochDayOfIso(iso) + days);
}

function daysBetween(fromIso, toIso) {
  return epochDayOfIso(toIso) - epochDayOfIso(fromIso);
}

module.exports = { DAY_MS, isoOfEpochDay, isoOfJulianDay, addDays, daysBetween };
