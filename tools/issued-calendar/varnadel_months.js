'use strict';
// The program's own computation, as `varnadel-cli months YEAR --computed`
// prints it (first day, lunar year, month, leap flag, length; tab-separated):
// without --computed the program gives the months as issued.

const childProcess = require('child_process');

function parseMonthLine(line) {
  const [firstDay, lunarYear, number, leap, days] = line.split('\t');
  return { lunarYear: Number(lunarYear), number: Number(number), leap: leap === '1', firstDay, days: Number(days) };
}

function monthsByYear(cli, firstYear, lastYear) {
  const years = new Map();
  for (let year = firstYear; year <= lastYear; ++year) {
    const result = childProcess.spawnSync(cli, ['months', String(year), '--computed'], { encoding: 'utf8' });
    if (result.status !== 0) {
      throw new Error(`${cli} months ${year} --computed failed:\n${result.stderr || result.error}`);
    }
    years.set(year, result.stdout.trim().split('\n').map(parseMonthLine));
  }
  return years;
}

module.exports = { monthsByYear };
