#pragma once

struct DetailLines;
class MainWindow;

// Writes the detail panel's texts: the Gregorian moment, the leap-year mark,
// the sign line (its tooltip names every remembered day of the day, which the
// line may only count), the pillars under their column header, the zodiac
// animal and the lunar date with its double hour.
void showDetailPanel(MainWindow& window, const DetailLines& detail);
