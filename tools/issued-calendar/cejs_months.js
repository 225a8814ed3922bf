'use strict';
// The months of each lunar year from cejs's era tables, for a line of reigns
// that follow one another: each reign's months count from the month holding
// its first day to its last day, and a reign that begins inside a lunar year
// takes over from the one before it there.

const cejs = require('./cejs_calendar');
const { addDays } = require('./calendar_days');
const { label } = require('./compare_months');

function isoOf(date) {
  return date.toISOString().slice(0, 10);
}

function monthsInForce(era) {
  const firstDay = isoOf(era.start);
  const endDay = isoOf(era.end);
  return cejs.monthsOfEra(era).flat()
    .filter((month) => month.firstDay < endDay && addDays(month.firstDay, month.days) > firstDay);
}

// Returns the months by lunar year, and the months that two reigns of the
// line give differently (the first reign's month is kept).
function monthsOfReigns(CeL, reignNames) {
  const years = new Map();
  const conflicts = [];
  for (const name of reignNames) {
    for (const month of monthsInForce(cejs.eraByName(CeL, name))) {
      if (!years.has(month.lunarYear)) years.set(month.lunarYear, new Map());
      const year = years.get(month.lunarYear);
      const known = year.get(label(month));
      if (!known) {
        year.set(label(month), month);
      } else if (known.firstDay !== month.firstDay || known.days !== month.days) {
        conflicts.push({ reign: name, kept: known, other: month });
      }
    }
  }
  const byYear = new Map();
  for (const [lunarYear, months] of years) {
    byYear.set(lunarYear, [...months.values()].sort((a, b) => (a.firstDay < b.firstDay ? -1 : 1)));
  }
  return { byYear, conflicts };
}

module.exports = { monthsOfReigns };
