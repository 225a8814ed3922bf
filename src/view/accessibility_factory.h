#pragma once

// Lets Qt ask the view for the accessible interfaces of the program's own
// controls: the date canvas as a table of days, the number boxes as spin
// boxes, the pictures that act as buttons. Safe to call more than once.
void installAccessibleInterfaces();
