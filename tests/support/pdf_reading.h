#pragma once

#include <QImage>
#include <QString>

#include <vector>

// What a PDF that the program wrote holds, read with the poppler tools
// (pdfinfo, pdftotext, pdfimages, pdftoppm; tools/install-deps installs
// them). A tool that cannot be started, or that fails, fails the running
// test.
namespace pdf {

// A line of pdfinfo's report without its label: "Pages" gives "1",
// "Page size" gives "595 x 842 pts (A4)".
QString info(const QString& file, const QString& field);

// The text of the document exactly as a viewer searches and copies it.
QString text(const QString& file);

// The text in the order the page draws it, one drawn line a line: a month
// page gives each day's number followed by its cell's texts.
QString textInDrawingOrder(const QString& file);

// How many pictures the document's pages hold.
int imageCount(const QString& file);

// The sizes of the pictures in the order they are drawn.
std::vector<QSize> imageSizes(const QString& file);

// The first page drawn at `dotsPerInch`, in shades of grey.
QImage firstPage(const QString& file, int dotsPerInch);

} // namespace pdf
