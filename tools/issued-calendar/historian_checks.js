'use strict';
// Dates that historians fix independently of both sources: the generator
// stops unless the eras and the issued months, and cejs's own conversion,
// put each on its Gregorian day.

const { addDays } = require('./calendar_days');

const CHECKS = [
  // The Chongzhen emperor's death.
  { era: '崇祯', year: 17, month: 3, day: 19, cejsText: '崇禎十七年三月十九日', gregorian: '1644-04-25' },
  // The Wuchang uprising.
  { era: '宣统', year: 3, month: 8, day: 19, cejsText: '宣統三年八月十九日', gregorian: '1911-10-10' },
  { era: '光绪', year: 3, month: 5, day: 5, cejsText: '光緒三年五月初五日', gregorian: '1877-06-15' },
];

function issuedDay(check, eras, issued) {
  const era = eras.find((candidate) => candidate.name === check.era && candidate.kind === 'reign');
  const lunarYear = era.firstLunarYear + check.year - 1;
  const month = issued.get(lunarYear).find((candidate) => candidate.number === check.month && !candidate.leap);
  return addDays(month.firstDay, check.day - 1);
}

function dayOfLunarDate(issued, lunarYear, [, month, day]) {
  const found = (issued.get(lunarYear) || []).find((candidate) => candidate.number === Math.abs(month) && candidate.leap === month < 0);
  return found && addDays(found.firstDay, day - 1);
}

// cejs's first and last day of each lunar-reckoned era within the years of
// the issued months, against the issued months (lunar-javascript's, as
// settled): the era's own dates of those days must fall on them. Returns
// the eras where they do not.
function eraBoundaryMismatches(eras, issued) {
  const mismatches = [];
  for (const era of eras) {
    if (era.reckoning !== '农历') continue;
    for (const [day, date] of [[era.firstDay, era.firstDate], [era.lastDay, era.lastDate]]) {
      const lunarYear = era.firstLunarYear + date[0] - 1;
      if (!issued.has(lunarYear)) continue;
      const fromMonths = dayOfLunarDate(issued, lunarYear, date);
      if (fromMonths !== day) mismatches.push(`${era.dynasty}${era.name} ${date.join('/')}: cejs ${day}, issued months ${fromMonths || 'no such month'}`);
    }
  }
  return mismatches;
}

// Returns a line for the report; throws on the first date that is not kept.
function checkHistorianDates(CeL, eras, issued) {
  for (const check of CHECKS) {
    const fromTables = issuedDay(check, eras, issued);
    const fromCejs = CeL.era(check.cejsText).toISOString().slice(0, 10);
    if (fromTables !== check.gregorian || fromCejs !== check.gregorian) {
      throw new Error(`${check.cejsText} is ${check.gregorian}, but the issued months give ${fromTables} and cejs ${fromCejs}`);
    }
  }
  return `historians' dates kept: ${CHECKS.map((check) => `${check.era}${check.year}年${check.month}月${check.day}日 = ${check.gregorian}`).join(', ')}`;
}

module.exports = { checkHistorianDates, eraBoundaryMismatches };
