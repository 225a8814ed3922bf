#include "app/program.h"
#include "core/app_state.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    AppState state;
    return runProgram(state);
}
