'use strict';
// Month-by-month comparisons of two lists of a lunar year's months.

function label(month) {
  return `${month.leap ? '闰' : ''}${month.number}`;
}

function sameMonth(a, b) {
  return a.firstDay === b.firstDay && a.number === b.number && a.leap === b.leap && a.days === b.days;
}

function sameYear(a, b) {
  return a.length === b.length && a.every((month, index) => sameMonth(month, b[index]));
}

// The months of `issued` that `computed` does not have: either no computed
// month begins on its first day (`start`), or one does under another number
// or leap flag (`label`). A length that differs only because the next month
// moved is not counted again.
function differingMonths(issued, computed) {
  const computedByFirstDay = new Map(computed.map((month) => [month.firstDay, month]));
  const found = [];
  for (const month of issued) {
    const other = computedByFirstDay.get(month.firstDay);
    if (!other) {
      found.push({ month, kind: 'start' });
    } else if (other.number !== month.number || other.leap !== month.leap) {
      found.push({ month, kind: 'label', other });
    }
  }
  return found;
}

// The months on which two sources disagree, paired by label: a month that
// one source begins on another day, or a label only one source has.
function disagreements(first, second) {
  const secondByLabel = new Map(second.map((month) => [label(month), month]));
  const firstLabels = new Set(first.map(label));
  const found = [];
  for (const month of first) {
    const other = secondByLabel.get(label(month));
    if (!other || other.firstDay !== month.firstDay) found.push({ label: label(month), first: month, second: other });
  }
  for (const month of second) {
    if (!firstLabels.has(label(month))) found.push({ label: label(month), first: undefined, second: month });
  }
  return found;
}

module.exports = { label, sameYear, differingMonths, disagreements };
