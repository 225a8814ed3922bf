'use strict';
// The texts of the files the generator writes. Each begins with comment
// lines naming its inputs, so a reader knows what it was made from.

const { label } = require('./compare_months');

function header(title, inputs, extraLines) {
  return [
    ...title.map((line) => `# ${line}`),
    '# Written by tools/issued-calendar/build_issued_calendar.js from:',
    ...inputs.map((input) => `#   ${input.archive}  sha256 ${input.sha256}  (${input.licence})`),
    ...extraLines.map((line) => `# ${line}`),
  ];
}

function monthRow(month) {
  return [month.lunarYear, month.number, month.leap ? 1 : 0, month.firstDay, month.days].join('\t');
}

function issuedMonthsText(inputs, years) {
  const lines = header([
    'The lunar years 1368..1928 whose months as issued (the Ming 大统历, the Qing',
    '时宪历, the Republic\'s almanacs) differ from the program\'s computation: every',
    'month of each such year, in order. See README.md beside this file.',
  ], inputs, ['settled by tools/issued-calendar/settlements.tsv']);
  lines.push(['lunar_year', 'month', 'leap', 'first_day', 'days'].join('\t'));
  for (const months of years) lines.push(...months.map(monthRow));
  return `${lines.join('\n')}\n`;
}

function disagreementsText(inputs, rows) {
  const lines = header([
    'The months on which lunar-javascript and cejs disagree, and those on which',
    'surviving almanacs show both wrong, with the first day chosen and why.',
    'See README.md beside this file.',
  ], inputs, ['settled by tools/issued-calendar/settlements.tsv']);
  lines.push(['lunar_year', 'month', 'lunar_javascript', 'cejs', 'chosen_first_day', 'chosen', 'evidence'].join('\t'));
  for (const row of rows) {
    lines.push([row.lunarYear, label(row), row.lunarJavascript || '-', row.cejs || '-', row.firstDay, row.chosen, row.evidence].join('\t'));
  }
  return `${lines.join('\n')}\n`;
}

function lunarDateText([year, month, day]) {
  return `${year}/${month < 0 ? `闰${-month}` : month}/${day}`;
}

function erasText(inputs, eras) {
  const lines = header([
    'The reign eras of the Ming and the Qing, the eras that ran beside them, and',
    '民国: first and last day (proleptic Gregorian) and the same days in the era\'s',
    'own reckoning. See README.md beside this file.',
  ], inputs, []);
  lines.push(['dynasty', 'era', 'ruler', 'kind', 'first_day', 'last_day', 'first_year', 'first_date', 'last_date', 'reckoning'].join('\t'));
  for (const era of eras) {
    lines.push([era.dynasty, era.name, era.ruler || '-', era.kind, era.firstDay, era.lastDay, era.firstLunarYear,
      lunarDateText(era.firstDate), lunarDateText(era.lastDate), era.reckoning].join('\t'));
  }
  return `${lines.join('\n')}\n`;
}

// One line a lunar year: its first month's first day, the leap month's
// number (0 for none) and the months' lengths in order, 1 for 30 days and
// 0 for 29.
function checkDataText(input, years) {
  const lines = [
    '# Every month of the lunar years 1368..1928 as lunar-javascript gives them (the',
    '# calendars as issued, by its tables); see tests/data/README.md.',
    `# Written by tools/issued-calendar/build_issued_calendar.js from ${input.archive}`,
    `#   sha256 ${input.sha256}  (${input.licence})`,
    ['lunar_year', 'first_day', 'leap_month', 'lengths'].join('\t'),
  ];
  for (const [lunarYear, months] of years) {
    const leap = months.find((month) => month.leap);
    const lengths = months.map((month) => (month.days === 30 ? '1' : '0')).join('');
    lines.push([lunarYear, months[0].firstDay, leap ? leap.number : 0, lengths].join('\t'));
  }
  return `${lines.join('\n')}\n`;
}

module.exports = { issuedMonthsText, disagreementsText, erasText, checkDataText };
