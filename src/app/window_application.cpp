#include "app/window_application.h"

#include <QByteArrayView>
#include <QStringList>

#include <cstdlib>
#include <iostream>

namespace {

constexpr int exitNoDisplay = 1;

// The platform's reports while it looks for a display, held until it is
// known whether one was found. The handler Qt calls is a plain function, so
// they wait here.
QStringList& platformReports()
{
    static QStringList reports;
    return reports;
}

// Qt gives up on a missing display with a fatal message; every other
// message of the platform plugin is only a step on the way to it.
void reportMissingDisplay(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtFatalMsg) {
        std::cerr << "varnadel: no display could be opened; without one, varnadel --pdf FILE writes "
                     "month sheets and varnadel-cli cal shows the month in a terminal\n";
        std::_Exit(exitNoDisplay);
    }
    const QString line = qFormatLogMessage(type, context, message);
    if (QByteArrayView(context.category).startsWith("qt.qpa"))
        platformReports().append(line);
    else
        std::cerr << qPrintable(line) << '\n';
}

} // namespace

std::unique_ptr<QApplication> startWindowApplication(int& argc, char** argv)
{
    qInstallMessageHandler(reportMissingDisplay);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(nullptr);
    for (const QString& report : std::as_const(platformReports()))
        std::cerr << qPrintable(report) << '\n';
    platformReports().clear();
    return application;
}
