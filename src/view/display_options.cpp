#include "view/display_options.h"

#include "ui/main_window.h"

#include <QCheckBox>

DisplayOptions displayOptionsOf(const MainWindow& window)
{
    return {window.stemBranchOption->isChecked(), window.dayOfficerOption->isChecked(),
            window.mansionOption->isChecked()};
}
