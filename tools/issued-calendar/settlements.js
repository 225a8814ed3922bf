'use strict';
// The settled months (settlements.tsv beside this file): for each month on
// which the sources disagree, or on which surviving almanacs show both wrong,
// the day the month began as issued and the evidence for it.

const fs = require('fs');

const COLUMNS = ['lunar_year', 'month', 'leap', 'first_day', 'chosen', 'evidence'];
const CHOICES = new Set(['lunar-javascript', 'cejs', 'almanac']);

function parseRow(fields, where) {
  if (fields.length !== COLUMNS.length) throw new Error(`${where}: expected ${COLUMNS.length} fields`);
  const [lunarYear, number, leap, firstDay, chosen, evidence] = fields;
  if (!/^\d{4}$/.test(lunarYear) || !/^(?:[1-9]|1[0-2])$/.test(number) || !/^[01]$/.test(leap)) {
    throw new Error(`${where}: not a lunar month: ${fields.slice(0, 3).join(' ')}`);
  }
  if (!/^\d{4}-\d{2}-\d{2}$/.test(firstDay)) throw new Error(`${where}: not a day: ${firstDay}`);
  if (!CHOICES.has(chosen)) throw new Error(`${where}: unknown choice ${chosen}`);
  if (!evidence.trim()) throw new Error(`${where}: no evidence given`);
  return { lunarYear: Number(lunarYear), number: Number(number), leap: leap === '1', firstDay, chosen, evidence };
}

function readSettlements(file) {
  const lines = fs.readFileSync(file, 'utf8').split('\n');
  const rows = [];
  let headerSeen = false;
  lines.forEach((line, index) => {
    if (!line.trim() || line.startsWith('#')) return;
    const fields = line.split('\t');
    if (!headerSeen) {
      if (fields.join('\t') !== COLUMNS.join('\t')) throw new Error(`${file}:${index + 1}: expected the header ${COLUMNS.join(' ')}`);
      headerSeen = true;
      return;
    }
    rows.push(parseRow(fields, `${file}:${index + 1}`));
  });
  return rows;
}

module.exports = { readSettlements };
