#include "app/command_line.h"
#include "app/program.h"
#include "app/sheet_pdf_command.h"
#include "core/app_state.h"
#include "ui/qt_translations.h"

#include <QApplication>

#include <iostream>
#include <string>
#include <vector>

namespace {

// The offscreen platform's notes (no window masks, no runtime folder) mean
// nothing to a script; its error output keeps only Qt's critical messages.
void keepCriticalMessagesOnly(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::cerr << qPrintable(qFormatLogMessage(type, context, message)) << '\n';
}

} // namespace

int main(int argc, char* argv[])
{
    const CommandLine command = readCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    switch (command.action) {
    case CommandLine::Action::ShowHelp:
        std::cout << usageText();
        return 0;
    case CommandLine::Action::Refuse:
        std::cerr << "varnadel: " << command.problem << " (see varnadel --help)\n";
        return 2;
    case CommandLine::Action::WritePdf: {
        // A sheet for a script needs no screen: nothing is shown, and no
        // display need exist. Qt is given no arguments, so that it reads
        // none of the sheet's values as its own options.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler(keepCriticalMessagesOnly);
        int qtArgumentCount = 1;
        QApplication application(qtArgumentCount, argv);
        AppState state;
        return writeSheetPdfCommand(state, command.pdf, std::cerr);
    }
    case CommandLine::Action::OpenWindow:
        break;
    }
    QApplication application(argc, argv);
    installChineseQtTexts(application);
    AppState state;
    return runProgram(state);
}
