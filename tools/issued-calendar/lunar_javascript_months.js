'use strict';
// The months of each lunar year as the npm package lunar-javascript gives them
// through its public API (LunarYear.getMonthsInYear); its tables follow the
// calendars as issued before 1929. Only the facts are read: first day, number,
// leap flag and length of each month.

const path = require('path');
const { isoOfJulianDay } = require('./calendar_days');

function monthsByYear(packageDir, firstYear, lastYear) {
  const { LunarYear } = require(path.join(packageDir, 'index.js'));
  const years = new Map();
  for (let year = firstYear; year <= lastYear; ++year) {
    years.set(year, LunarYear.fromYear(year).getMonthsInYear().map((month) => ({
      lunarYear: year,
      number: Math.abs(month.getMonth()),
      leap: month.getMonth() < 0,
      firstDay: isoOfJulianDay(month.getFirstJulianDay()),
      days: month.getDayCount(),
    })));
  }
  return years;
}

module.exports = { monthsByYear };
