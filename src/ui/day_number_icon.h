#pragma once

#include <QIcon>

class QPainter;
class QRect;

// A leaf of a tear-off calendar: a red band over a white page with the day
// of the month on it, drawn sharp at whatever size a tray asks for.
QIcon dayNumberIcon(int dayOfMonth);

// Draws that leaf into `area` of the painter's surface.
void paintDayNumberLeaf(QPainter& painter, const QRect& area, int dayOfMonth);
