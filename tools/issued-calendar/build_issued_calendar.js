#!/usr/bin/env node
'use strict';
/*
Writes the lunar months as issued before 1929, the list of what its sources
disagree on, the reign eras, and the check data of the issued months.

The program computes the lunar calendar by today's rules. The calendars the
Ming and Qing courts and the early Republic actually issued differ from that
in some months; these files carry the issued months as data:

  first   the npm package lunar-javascript (through its public API: the
          months of each lunar year as its tables of the issued calendars
          give them);
  second  the npm package cejs (its era tables: the month lengths of every
          year of each reign, and the reigns' first and last days).

The two are compared month by month for 1368..1928. Every month on which
they disagree must be settled in settlements.tsv beside this script, with the
evidence; so must a month that surviving almanacs show both wrong. The
script stops and names any month that is not settled, and any settlement
that no longer settles anything.

The issued months are then compared with the program's own computation
(`varnadel-cli months YEAR`); every lunar year that differs at all is written
whole, so the program can later replace a computed year by the issued one.

    tools/issued-calendar/build_issued_calendar.js [--cli FILE] [--check]

--cli names the varnadel-cli to compare with (default: build/release's).
--check writes nothing: it compares what it would write with what is there
and exits with status 1 when they differ.

Needs node and npm (the packages are fetched with `npm pack` into a
temporary folder and checked against their pinned integrity).
*/

const fs = require('fs');
const os = require('os');
const path = require('path');

process.env.TZ = 'UTC';

const { fetchPackage } = require('./packages');
const lunarJavascript = require('./lunar_javascript_months');
const cejs = require('./cejs_calendar');
const { monthsOfReigns } = require('./cejs_months');
const varnadel = require('./varnadel_months');
const { label, sameYear, differingMonths, disagreements } = require('./compare_months');
const { flatten, regroup, moveFirstDay, checkContinuous } = require('./month_timeline');
const { readSettlements } = require('./settlements');
const eraNames = require('./eras');
const output = require('./output_files');
const { simplified } = require('./simplified_names');
const { checkHistorianDates, eraBoundaryMismatches } = require('./historian_checks');

const ROOT = path.resolve(__dirname, '..', '..');
const DATA_DIR = path.join(ROOT, 'resources', 'issued-calendar');
const OUTPUTS = {
  months: path.join(DATA_DIR, 'issued-months.tsv'),
  disagreements: path.join(DATA_DIR, 'source-disagreements.tsv'),
  eras: path.join(DATA_DIR, 'reign-eras.tsv'),
  checkData: path.join(ROOT, 'tests', 'data', 'lunar-months-issued-1368-1928.tsv'),
};
const SETTLEMENTS = path.join(__dirname, 'settlements.tsv');
const DEFAULT_CLI = path.join(ROOT, 'build', 'release', 'src', 'cli', 'varnadel-cli');

const FIRST_YEAR = 1368;
const LAST_YEAR = 1928;
const LAST_MING_YEAR = 1644;
const LAST_QING_YEAR = 1911;

const PERIODS = [
  { name: 'Ming 1368-1644', first: FIRST_YEAR, last: LAST_MING_YEAR },
  { name: 'Qing 1645-1911', first: LAST_MING_YEAR + 1, last: LAST_QING_YEAR },
  { name: 'Republic 1912-1928', first: LAST_QING_YEAR + 1, last: LAST_YEAR },
];

function parseArguments(argv) {
  const options = { cli: DEFAULT_CLI, check: false };
  for (let index = 0; index < argv.length; ++index) {
    if (argv[index] === '--check') options.check = true;
    else if (argv[index] === '--cli' && index + 1 < argv.length) options.cli = path.resolve(argv[++index]);
    else throw new Error(`usage: build_issued_calendar.js [--cli FILE] [--check] (not ${argv[index]})`);
  }
  return options;
}

function monthKey(lunarYear, month) {
  return `${lunarYear} ${label(month)}`;
}

// cejs's months of each lunar year: the Ming reigns to 1644 (順治 filling
// 1644 after 崇禎's end), the Qing reigns to 1911, the Republic's calendar on.
function cejsMonths(CeL, report) {
  const ming = monthsOfReigns(CeL, [...eraNames.MING_REIGNS, eraNames.QING_REIGNS[0]]);
  const qing = monthsOfReigns(CeL, eraNames.QING_REIGNS);
  const republic = monthsOfReigns(CeL, [eraNames.REPUBLIC_CALENDAR]);
  for (const { reign, kept, other } of [...ming.conflicts, ...qing.conflicts]) {
    report.push(`cejs: ${reign} gives ${monthKey(other.lunarYear, other)} as ${other.firstDay}/${other.days}, an earlier reign ${kept.firstDay}/${kept.days} (kept)`);
  }
  const years = new Map();
  for (let year = FIRST_YEAR; year <= LAST_YEAR; ++year) {
    const source = year <= LAST_MING_YEAR ? ming : year <= LAST_QING_YEAR ? qing : republic;
    if (source.byYear.has(year)) years.set(year, source.byYear.get(year));
  }
  return years;
}

// A settlement that names a source must give that source's first day.
function checkedChoice(row) {
  const named = { 'lunar-javascript': row.lunarJavascript, cejs: row.cejs }[row.chosen];
  if (row.chosen !== 'almanac' && named !== row.firstDay) {
    throw new Error(`settlements.tsv: ${monthKey(row.lunarYear, row)} chooses ${row.chosen}, which gives ${named || 'no such month'}, not ${row.firstDay}`);
  }
  return row;
}

// Every disagreement between the sources must be settled, and every
// settlement must name a month on which they disagree or which it mends.
function settle(first, second, settlements) {
  const settled = new Map(settlements.map((row) => [monthKey(row.lunarYear, row), row]));
  const rows = [];
  const unsettled = [];
  const seen = new Set();
  for (const [year, months] of first) {
    for (const found of disagreements(months, second.get(year) || [])) {
      const key = `${year} ${found.label}`;
      const row = settled.get(key);
      if (!row) unsettled.push(`${key}: lunar-javascript ${found.first ? found.first.firstDay : '-'}, cejs ${found.second ? found.second.firstDay : '-'}`);
      else rows.push(checkedChoice({ ...row, lunarJavascript: found.first && found.first.firstDay, cejs: found.second && found.second.firstDay }));
      seen.add(key);
    }
  }
  for (const row of settlements) {
    const key = monthKey(row.lunarYear, row);
    if (seen.has(key)) continue;
    const month = (first.get(row.lunarYear) || []).find((candidate) => label(candidate) === label(row));
    if (!month || row.chosen !== 'almanac' || month.firstDay === row.firstDay) {
      throw new Error(`settlements.tsv: ${key} settles nothing (the sources agree on it, or it names no month)`);
    }
    const other = (second.get(row.lunarYear) || []).find((candidate) => label(candidate) === label(row));
    rows.push({ ...row, lunarJavascript: month.firstDay, cejs: other && other.firstDay });
  }
  if (unsettled.length) {
    throw new Error(`the sources disagree on months not settled in settlements.tsv:\n  ${unsettled.join('\n  ')}`);
  }
  rows.sort((a, b) => (a.firstDay < b.firstDay ? -1 : 1));
  return rows;
}

function issuedMonths(firstSource, settledRows) {
  const timeline = flatten(firstSource);
  for (const row of settledRows) moveFirstDay(timeline, row.lunarYear, row.number, row.leap, row.firstDay);
  checkContinuous(timeline, 'the issued months');
  return regroup(timeline);
}

function countDifferences(issued, computed, report) {
  for (const period of PERIODS) {
    const counts = { start: 0, label: 0, years: 0 };
    for (let year = period.first; year <= period.last; ++year) {
      const found = differingMonths(issued.get(year), computed.get(year));
      for (const { kind } of found) counts[kind] += 1;
      if (!sameYear(issued.get(year), computed.get(year))) counts.years += 1;
    }
    report.push(`${period.name}: ${counts.start + counts.label} issued months differ from the computation `
      + `(${counts.start} begin on another day, ${counts.label} under another number or leap flag); ${counts.years} lunar years differ`);
  }
}

function erasOf(CeL) {
  const rows = [];
  const add = (name, kind) => {
    const era = cejs.eraByName(CeL, name);
    const republic = name === eraNames.REPUBLIC_ERA;
    const facts = cejs.eraFacts(CeL, era, republic ? eraNames.REPUBLIC_LAST_DAY : undefined);
    rows.push({
      ...facts,
      kind,
      name: republic ? eraNames.REPUBLIC_ERA_NAME : simplified(facts.name),
      dynasty: simplified(facts.dynasty),
      ruler: facts.ruler && simplified(facts.ruler),
    });
  };
  for (const name of [...eraNames.MING_REIGNS, ...eraNames.QING_REIGNS]) add(name, 'reign');
  for (const name of eraNames.CONCURRENT_ERAS) add(name, 'concurrent');
  add(eraNames.REPUBLIC_ERA, 'republic');
  rows.sort((a, b) => (a.firstDay < b.firstDay ? -1 : a.firstDay > b.firstDay ? 1 : 0));
  return rows;
}

function written(file, text, check) {
  const old = fs.existsSync(file) ? fs.readFileSync(file, 'utf8') : undefined;
  if (old === text) return true;
  if (check) {
    console.log(`${path.relative(ROOT, file)} is not what the generator writes`);
    return false;
  }
  fs.mkdirSync(path.dirname(file), { recursive: true });
  fs.writeFileSync(file, text);
  console.log(`wrote ${path.relative(ROOT, file)}`);
  return true;
}

async function main() {
  const options = parseArguments(process.argv.slice(2));
  if (!fs.existsSync(options.cli)) {
    throw new Error(`no varnadel-cli at ${options.cli}: build it (see README.md beside this script) or name it with --cli`);
  }
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'issued-calendar-'));
  try {
    const lunarPackage = fetchPackage(folder, 'lunar-javascript');
    const cejsPackage = fetchPackage(folder, 'cejs');
    const inputs = [lunarPackage, cejsPackage];
    const report = [];

    // One lunar year past the range gives the last month's length.
    const first = lunarJavascript.monthsByYear(lunarPackage.dir, FIRST_YEAR, LAST_YEAR + 1);
    checkContinuous(flatten(first), 'lunar-javascript');
    const CeL = await cejs.load(cejsPackage.dir);
    const second = cejsMonths(CeL, report);
    const settledRows = settle(new Map([...first].filter(([year]) => year <= LAST_YEAR)), second, readSettlements(SETTLEMENTS));
    const issued = issuedMonths(first, settledRows);
    const computed = varnadel.monthsByYear(options.cli, FIRST_YEAR, LAST_YEAR);

    const differingYears = [];
    for (let year = FIRST_YEAR; year <= LAST_YEAR; ++year) {
      if (!sameYear(issued.get(year), computed.get(year))) differingYears.push(issued.get(year));
    }
    countDifferences(issued, computed, report);
    report.push(`sources: ${settledRows.filter((row) => row.chosen !== 'almanac').length} months on which lunar-javascript and cejs disagree, `
      + `${settledRows.filter((row) => row.chosen === 'almanac').length} more mended from almanacs`);

    const eras = erasOf(CeL);
    report.push(checkHistorianDates(CeL, eras, issued));
    const mismatches = eraBoundaryMismatches(eras, issued);
    report.push(`eras: ${eras.length}; first and last days that the issued months place elsewhere: ${mismatches.length ? mismatches.join('; ') : 'none'}`);

    const checkYears = [...first].filter(([year]) => year <= LAST_YEAR);
    const results = [
      written(OUTPUTS.months, output.issuedMonthsText(inputs, differingYears), options.check),
      written(OUTPUTS.disagreements, output.disagreementsText(inputs, settledRows), options.check),
      written(OUTPUTS.eras, output.erasText(inputs, eras), options.check),
      written(OUTPUTS.checkData, output.checkDataText(lunarPackage, checkYears), options.check),
    ];
    console.log(report.join('\n'));
    if (!results.every(Boolean)) process.exitCode = 1;
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
}

main().catch((error) => {
  console.error(error.message);
  process.exitCode = 2;
});
