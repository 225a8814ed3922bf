#include "panel/option_boxes.h"

#include "panel/window_show.h"
#include "ui/main_window.h"
#include "ui/settings_store.h"
#include "ui/window_state.h"

#include <QCheckBox>
#include <QToolTip>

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

QString notKeptReason(SettingsProblem problem)
{
    switch (problem) {
    case SettingsProblem::NoPlace:
        return QStringLiteral("没有保存设置的文件夹");
    case SettingsProblem::NotOurs:
        return QStringLiteral("设置文件无法读取，保持原样");
    case SettingsProblem::ReadOnly:
        return QStringLiteral("设置文件或其文件夹不可写");
    case SettingsProblem::InUse:
        return QStringLiteral("设置文件正被其他程序使用");
    }
    return {};
}

// Said once, beside the box clicked, without holding up the window.
void sayOptionsNotKept(QCheckBox* box, SettingsProblem problem)
{
    const QString text = QStringLiteral("显示选项不会保存（%1），在本次运行中仍然有效").arg(notKeptReason(problem));
    QToolTip::showText(box->mapToGlobal(QPoint(0, box->height())), text, box);
}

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
    state.model.options = storedDisplayOptions(state.settingsFile);
}

DisplayOptions storedDisplayOptions(const std::string& settingsFile)
{
    const SettingsStore settings = settingsAt(settingsFile);
    return {isStoredOn(settings, DisplayOption::StemBranch), isStoredOn(settings, DisplayOption::Officer),
            isStoredOn(settings, DisplayOption::Mansion)};
}

void onDisplayOptionClicked(WindowState& state, DisplayOption option, bool on)
{
    applyEvent(state, OptionSet{option, on});
    if (state.optionsNotKept)
        return;
    const std::optional<SettingsProblem> problem =
        settingsOf(state).writeInteger(optionKeyPath, valueName(option), on ? 1 : 0);
    if (problem) {
        state.optionsNotKept = true;
        sayOptionsNotKept(optionBox(state, option), *problem);
    }
}

void onDisplayOptionCaptionPressed(WindowState& state, DisplayOption option)
{
    onDisplayOptionClicked(state, option, !optionIsOn(state.model.options, option));
}
