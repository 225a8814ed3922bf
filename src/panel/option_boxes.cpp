#include "panel/option_boxes.h"

#include "ui/window_state.h"
#include "ui/main_window.h"
#include "ui/settings_store.h"
#include "view/month_grid.h"

#include <QCheckBox>

namespace {

// Where the values lived in the registry; kept as their key path so that the
// names stay those the calendar has always used.
const QString optionKeyPath = QStringLiteral("software\\microsoft\\windows\\currentversion");

QString valueName(DisplayOption option)
{
    switch (option) {
    case DisplayOption::StemBranch:
        return QStringLiteral("gz");
    case DisplayOption::Officer:
        return QStringLiteral("yj");
    case DisplayOption::Mansion:
        return QStringLiteral("xs");
    }
    return {};
}

SettingsStore settingsAt(const std::string& settingsFile)
{
    return settingsFile.empty() ? SettingsStore() : SettingsStore(QString::fromStdString(settingsFile));
}

SettingsStore settingsOf(const WindowState& state)
{
    return settingsAt(state.settingsFile);
}

bool isStoredOn(const SettingsStore& settings, DisplayOption option)
{
    return settings.readInteger(optionKeyPath, valueName(option)) == 1;
}

constexpr DisplayOption everyOption[] = {DisplayOption::StemBranch, DisplayOption::Officer,
                                         DisplayOption::Mansion};

} // namespace

QCheckBox* optionBox(const WindowState& state, DisplayOption option)
{
    MainWindow& window = *state.mainWindow;
    switch (option) {
    case DisplayOption::StemBranch:
        return window.stemBranchOption;
    case DisplayOption::Officer:
        return window.dayOfficerOption;
    case DisplayOption::Mansion:
        return window.mansionOption;
    }
    return nullptr;
}

void restoreDisplayOptions(WindowState& state)
{
    const SettingsStore settings = settingsOf(state);
    for (const DisplayOption option : everyOption)
        optionBox(state, option)->setChecked(isStoredOn(settings, option));
}

DisplayOptions storedDisplayOptions(const std::string& settingsFile)
{
    const SettingsStore settings = settingsAt(settingsFile);
    return {isStoredOn(settings, DisplayOption::StemBranch), isStoredOn(settings, DisplayOption::Officer),
            isStoredOn(settings, DisplayOption::Mansion)};
}

void onDisplayOptionClicked(WindowState& state, DisplayOption option)
{
    repaintSelectedMonth(state);
    settingsOf(state).writeInteger(optionKeyPath, valueName(option),
                                   optionBox(state, option)->isChecked() ? 1 : 0);
}

void onDisplayOptionCaptionPressed(WindowState& state, DisplayOption option)
{
    QCheckBox* box = optionBox(state, option);
    box->setChecked(!box->isChecked());
    onDisplayOptionClicked(state, option);
}
