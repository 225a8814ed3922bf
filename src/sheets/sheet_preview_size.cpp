#include "sheets/sheet_preview_size.h"

#include <QAction>
#include <QGuiApplication>
#include <QLayout>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>

#include <algorithm>

namespace {

QRect availableArea(const QPrintPreviewDialog& preview)
{
    const QWidget* parent = preview.parentWidget();
    QScreen* screen = parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->availableGeometry() : QRect();
}

} // namespace

void showWholePage(QPrintPreviewDialog& preview)
{
    const QRect available = availableArea(preview);
    if (available.isEmpty())
        return;
    const int height = available.height() * 4 / 5;
    const QSizeF paper = preview.printer()->pageLayout().fullRect().size();
    // The toolbar with every button, and the page's width at about the
    // height the view leaves it.
    const int toolbarWidth = preview.layout() != nullptr ? preview.layout()->sizeHint().width() : 0;
    const int pageWidth = paper.isEmpty() ? 0 : static_cast<int>(height * paper.width() / paper.height());
    const int width = std::min(available.width(), std::max(toolbarWidth, pageWidth));
    preview.resize(width, height);
    if (auto* fitPage = preview.findChild<QAction*>(QStringLiteral("fitPageAction")))
        fitPage->trigger();
}
