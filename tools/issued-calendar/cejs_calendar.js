'use strict';
// The reign eras of the npm package cejs (CeL.era) and the months its era
// tables hold: for each year of an era, the length of every month, the leap
// month's place and the day the year (or the era) begins. Read through the
// package's public API (CeL.era with get_era) and the Era values it returns.

const path = require('path');
const { DAY_MS, isoOfEpochDay, addDays } = require('./calendar_days');

// cejs reports every era it cannot parse while loading (Vietnamese and
// Japanese ones among them), and notes while answering; none of those eras
// are read here, so its console output is held back.
const CONSOLE_METHODS = ['log', 'warn', 'error', 'info', 'debug', 'trace'];

function muteConsole() {
  const saved = Object.fromEntries(CONSOLE_METHODS.map((method) => [method, console[method]]));
  for (const method of CONSOLE_METHODS) console[method] = () => {};
  return () => Object.assign(console, saved);
}

function silently(action) {
  const restore = muteConsole();
  try {
    return action();
  } finally {
    restore();
  }
}

function load(packageDir) {
  const restore = muteConsole();
  require(packageDir);
  return new Promise((resolve) => {
    const waitForEras = () => {
      if (!globalThis.CeL.era.loaded) {
        setTimeout(waitForEras, 50);
        return;
      }
      restore();
      resolve(globalThis.CeL);
    };
    globalThis.CeL.run('data.date.era', waitForEras);
  });
}

function eraByName(CeL, name) {
  const era = silently(() => CeL.era(name, { get_era: true }));
  if (!era || !Array.isArray(era.name) || !Array.isArray(era.calendar)) {
    throw new Error(`cejs has no parsed era ${name}`);
  }
  return era;
}

function epochDayOf(milliseconds) {
  return Math.round(milliseconds / DAY_MS);
}

// A year of an era: the first entry is the days left in the first month when
// the year (an era's first) begins inside a month ("start date").
function monthsOfEraYear(yearTable, yearStartDay) {
  const firstNumber = yearTable.start || 1;
  const daysBeforeStart = (yearTable['start date'] || 1) - 1;
  let firstDay = isoOfEpochDay(yearStartDay - daysBeforeStart);
  const months = [];
  for (let index = 0; index < yearTable.length; ++index) {
    const leap = yearTable.leap === index;
    const afterLeap = yearTable.leap !== undefined && index >= yearTable.leap;
    const days = yearTable[index] + (index === 0 ? daysBeforeStart : 0);
    months.push({ number: firstNumber + index - (afterLeap ? 1 : 0), leap, firstDay, days });
    firstDay = addDays(firstDay, days);
  }
  return months;
}

// The lunar year is named by the Gregorian year in which its first month
// begins; a year that an era enters late counts back from the month it holds.
function lunarYearOf(months) {
  const first = months[0];
  return Number(addDays(first.firstDay, -Math.round(29.5 * (first.number - 1))).slice(0, 4));
}

function monthsOfEra(era) {
  return era.calendar.map((yearTable, index) => {
    const months = monthsOfEraYear(yearTable, epochDayOf(era.year_start[index]));
    const lunarYear = lunarYearOf(months);
    return months.map((month) => ({ lunarYear, ...month }));
  });
}

// What cejs says of a day in the era's own reckoning: [year, month, day];
// the month is negative for a leap month.
function eraDate(CeL, era, iso) {
  const date = new Date(`${iso}T00:00:00Z`);
  const text = silently(() => CeL.era({ date, era }).format({ parser: 'CE', format: '%年|%月|%日', locale: 'cmn-Hant-TW' }));
  const [year, month, day] = text.split('|');
  const leap = /閏/.test(month);
  const number = Number(month.replace(/閏/, ''));
  if (![year, number, day].every((part) => Number.isInteger(Number(part)))) {
    throw new Error(`cejs gives no era date for ${iso} in ${era.name.slice(0, 3).join(' ')}: ${text}`);
  }
  return [Number(year), leap ? -number : number, Number(day)];
}

// How the era counts its months and days: the lunar calendar unless cejs
// names another (民国 counts Gregorian months, 太平天国 its own solar 天历
// from its second year).
const RECKONINGS = { CE: '公历', 太平天曆: '天历' };

function reckoningOf(era) {
  return RECKONINGS[era['參照曆法']] || RECKONINGS[era['曆法']] || '农历';
}

// The era's first and last day; `lastDay` replaces cejs's for an era it
// counts on past the day it ended where this program is used.
function eraFacts(CeL, era, lastDay = isoOfEpochDay(epochDayOf(era.end.getTime()) - 1)) {
  const firstDay = isoOfEpochDay(epochDayOf(era.start.getTime()));
  const firstDate = eraDate(CeL, era, firstDay);
  const firstLunarYear = lunarYearOf(monthsOfEraYear(era.calendar[0], epochDayOf(era.year_start[0]))) - (firstDate[0] - 1);
  return {
    name: era.name[0],
    ruler: era.name[1],
    dynasty: era.name[2],
    firstDay,
    lastDay,
    firstLunarYear,
    firstDate,
    lastDate: eraDate(CeL, era, lastDay),
    reckoning: reckoningOf(era),
  };
}

module.exports = { load, eraByName, monthsOfEra, eraFacts };
