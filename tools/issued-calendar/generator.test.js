'use strict';
// The generator's own logic, on small made-up months: node --test tools/issued-calendar

const assert = require('node:assert/strict');
const fs = require('fs');
const os = require('os');
const path = require('path');
const test = require('node:test');

const { addDays, daysBetween, isoOfJulianDay } = require('./calendar_days');
const { differingMonths, disagreements } = require('./compare_months');
const { flatten, regroup, moveFirstDay, checkContinuous } = require('./month_timeline');
const { readSettlements } = require('./settlements');

function month(lunarYear, number, leap, firstDay, days) {
  return { lunarYear, number, leap, firstDay, days };
}

// The months of 1608-1609 as the almanac-free tables give them.
function tableMonths() {
  return new Map([
    [1608, [month(1608, 11, false, '1608-12-07', 30), month(1608, 12, false, '1609-01-06', 29)]],
    [1609, [month(1609, 1, false, '1609-02-04', 30), month(1609, 2, false, '1609-03-06', 29)]],
  ]);
}

test('proleptic Gregorian days before 1582', () => {
  for (const [julianDay, iso] of [[2321912, '1645-01-28'], [2220739, '1368-01-28'], [2451545, '2000-01-01']]) {
    assert.equal(isoOfJulianDay(julianDay), iso);
  }
  assert.equal(addDays('1600-02-28', 1), '1600-02-29');
  assert.equal(addDays('1500-02-28', 1), '1500-03-01');
  assert.equal(daysBetween('1588-03-27', '1588-04-26'), 30);
});

test('moving a first day changes that month and the one before, across the year end', () => {
  const timeline = flatten(tableMonths());
  moveFirstDay(timeline, 1609, 1, false, '1609-02-05');
  const years = regroup(timeline);
  assert.deepEqual(years.get(1608)[1], month(1608, 12, false, '1609-01-06', 30));
  assert.deepEqual(years.get(1609)[0], month(1609, 1, false, '1609-02-05', 29));
  assert.deepEqual(years.get(1609)[1], month(1609, 2, false, '1609-03-06', 29));
  checkContinuous(timeline, 'moved');
});

test('a move that would leave a month of 28 or 31 days is refused', () => {
  for (const firstDay of ['1609-02-03', '1609-02-07']) {
    assert.throws(() => moveFirstDay(flatten(tableMonths()), 1609, 1, false, firstDay), /leaves a month of/);
  }
  assert.throws(() => moveFirstDay(flatten(tableMonths()), 1609, 1, true, '1609-02-05'), /no month 闰1 of 1609/);
});

test('a gap between months is found', () => {
  const timeline = flatten(tableMonths());
  timeline[1].days = 30;
  assert.throws(() => checkContinuous(timeline, 'gapped'), /the month of 1609-01-06 \(30 days\) does not reach 1609-02-04/);
});

test('issued months are told apart from computed ones by first day, then by label', () => {
  const computed = [month(1645, 5, false, '1645-05-25', 30), month(1645, 5, true, '1645-06-24', 29), month(1645, 6, false, '1645-07-23', 29)];
  const issued = [month(1645, 5, false, '1645-05-25', 30), month(1645, 6, false, '1645-06-24', 29), month(1645, 6, true, '1645-07-22', 30)];
  assert.deepEqual(differingMonths(issued, computed).map(({ month: found, kind }) => [found.firstDay, kind]),
    [['1645-06-24', 'label'], ['1645-07-22', 'start']]);
  assert.deepEqual(differingMonths(computed, computed), []);
});

test('sources are paired by label: a moved start and a label only one has', () => {
  const first = [month(1890, 7, false, '1890-08-16', 29), month(1890, 8, false, '1890-09-14', 30)];
  const second = [month(1890, 7, false, '1890-08-15', 30), month(1890, 8, false, '1890-09-14', 30), month(1890, 8, true, '1890-10-14', 29)];
  assert.deepEqual(disagreements(first, second).map((found) => [found.label, found.first && found.first.firstDay, found.second && found.second.firstDay]),
    [['7', '1890-08-16', '1890-08-15'], ['闰8', undefined, '1890-10-14']]);
});

test('settlements refuse rows that name no month, no day, no known choice or no evidence', () => {
  const header = 'lunar_year\tmonth\tleap\tfirst_day\tchosen\tevidence';
  const good = '1609\t1\t0\t1609-02-05\talmanac\t万历三十七年大统历: 正月甲申朔';
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'settlements-'));
  const file = path.join(folder, 'settlements.tsv');
  try {
    fs.writeFileSync(file, `# comment\n${header}\n${good}\n`);
    assert.deepEqual(readSettlements(file), [
      { lunarYear: 1609, number: 1, leap: false, firstDay: '1609-02-05', chosen: 'almanac', evidence: '万历三十七年大统历: 正月甲申朔' },
    ]);
    for (const [row, message] of [
      ['1609\t13\t0\t1609-02-05\talmanac\tx', /not a lunar month/],
      ['1609\t1\t0\t1609-2-5\talmanac\tx', /not a day/],
      ['1609\t1\t0\t1609-02-05\tguess\tx', /unknown choice/],
      ['1609\t1\t0\t1609-02-05\talmanac\t ', /no evidence/],
      ['1609\t1\t0\t1609-02-05\talmanac', /expected 6 fields/],
    ]) {
      fs.writeFileSync(file, `${header}\n${row}\n`);
      assert.throws(() => readSettlements(file), message);
    }
    fs.writeFileSync(file, `${good}\n`);
    assert.throws(() => readSettlements(file), /expected the header/);
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
});
