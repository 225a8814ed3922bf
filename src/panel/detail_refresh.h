#pragma once

#include <string>
#include <vector>

struct DetailPanel;
class MainWindow;

// Writes the detail panel's texts: the Gregorian moment, the leap-year mark,
// constellation and weekday with the day's holiday and the names of its
// remembered days (`rememberedNames`), the pillars under their column header, the
// zodiac animal and the lunar date with its double hour. Parts the panel
// does not name for its year are written empty.
void showDetailPanel(MainWindow& window, const DetailPanel& panel, const std::vector<std::string>& rememberedNames);
