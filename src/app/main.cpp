#include "app/command_line.h"
#include "app/program.h"
#include "app/sheet_pdf_command.h"
#include "app/window_application.h"
#include "ui/window_state.h"
#include "engine/current_date_time.h"
#include "engine/date_time_parts.h"
#include "ui/application_font.h"
#include "ui/qt_translations.h"

#include <QApplication>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr int exitOutputFailed = 1;
constexpr int exitBadArguments = 2;

// A script reads one line when the sheet is not written, the program's own;
// Qt's notes (no window masks, no runtime folder in a temporary folder that
// is not one) would only add to it.
void keepFatalMessagesOnly(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtFatalMsg)
        std::cerr << qPrintable(qFormatLogMessage(type, context, message)) << '\n';
}

// The help is the whole output; a reader that does not get all of it (a
// full disk, a closed output, a pipe whose reader left) hears so.
int showHelp()
{
    std::cout << usageText() << std::flush;
    if (std::cout)
        return 0;
    std::cerr << "varnadel: cannot write the output: " << std::strerror(errno) << '\n';
    return exitOutputFailed;
}

int refuseArguments(const std::string& problem)
{
    std::cerr << "varnadel: " << problem << " (see varnadel --help)\n";
    return exitBadArguments;
}

// The sheet's first month, this month when none is given: then it is known
// before the run whether the sheet fits before the calendar's end.
SheetPdfRequest withFirstMonth(SheetPdfRequest request)
{
    if (!request.from) {
        const DateTimeParts today = partsOf(currentDateTime());
        request.from = SheetMonth{today.year, today.month};
    }
    return request;
}

} // namespace

int main(int argc, char* argv[])
{
    const CommandLine command = readCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    switch (command.action) {
    case CommandLine::Action::ShowHelp:
        return showHelp();
    case CommandLine::Action::Refuse:
        return refuseArguments(command.problem);
    case CommandLine::Action::WritePdf: {
        const SheetPdfRequest request = withFirstMonth(command.pdf);
        if (const std::string problem = sheetRunsPastTheEnd(request); !problem.empty())
            return refuseArguments(problem);
        // A sheet for a script needs no screen: nothing is shown, and no
        // display need exist. Qt is given no arguments, so that it reads
        // none of the sheet's values as its own options.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler(keepFatalMessagesOnly);
        int qtArgumentCount = 1;
        QApplication application(qtArgumentCount, argv);
        return writeSheetPdfCommand(request, {}, std::cerr);
    }
    case CommandLine::Action::OpenWindow:
        break;
    }
    const std::unique_ptr<QApplication> application = startWindowApplication(argc, argv);
    installChineseQtTexts(*application);
    useSimplifiedChineseFaces();
    WindowState state;
    return runProgram(state);
}
