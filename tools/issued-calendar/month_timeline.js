'use strict';
// The months of a run of lunar years as one timeline, so that moving a
// month's first day changes the lengths of that month and the one before it,
// across a year's end too.

const { daysBetween } = require('./calendar_days');

function flatten(monthsByYear) {
  return [...monthsByYear.keys()].sort((a, b) => a - b).flatMap((year) => monthsByYear.get(year).map((month) => ({ ...month })));
}

function regroup(months) {
  const years = new Map();
  for (const month of months) {
    if (!years.has(month.lunarYear)) years.set(month.lunarYear, []);
    years.get(month.lunarYear).push(month);
  }
  return years;
}

function findMonth(months, lunarYear, number, leap) {
  return months.findIndex((month) => month.lunarYear === lunarYear && month.number === number && month.leap === leap);
}

// Moves the first day of the month named; its neighbours keep theirs.
function moveFirstDay(months, lunarYear, number, leap, firstDay) {
  const index = findMonth(months, lunarYear, number, leap);
  if (index < 1 || index + 1 >= months.length) {
    throw new Error(`no month ${leap ? '闰' : ''}${number} of ${lunarYear} with months on both sides`);
  }
  const month = months[index];
  const previous = months[index - 1];
  const next = months[index + 1];
  month.firstDay = firstDay;
  previous.days = daysBetween(previous.firstDay, firstDay);
  month.days = daysBetween(firstDay, next.firstDay);
  for (const changed of [previous, month]) {
    if (changed.days !== 29 && changed.days !== 30) {
      throw new Error(`moving ${lunarYear} ${number} to ${firstDay} leaves a month of ${changed.days} days`);
    }
  }
}

// Each month must end the day before the next begins, with 29 or 30 days.
function checkContinuous(months, sourceName) {
  for (let index = 0; index + 1 < months.length; ++index) {
    const month = months[index];
    const next = months[index + 1];
    if (daysBetween(month.firstDay, next.firstDay) !== month.days || (month.days !== 29 && month.days !== 30)) {
      throw new Error(`${sourceName}: the month of ${month.firstDay} (${month.days} days) does not reach ${next.firstDay}`);
    }
  }
}

module.exports = { flatten, regroup, moveFirstDay, checkContinuous };
