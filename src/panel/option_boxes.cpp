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

// Said once: above the text panel, and for the moment beside the box
// clicked, where the user looks, without holding up the window.
void sayOptionsNotKept(WindowState& state, QCheckBox* box, SettingsProblem problem)
{
    const QString reason = notKeptReason(problem);
    applyEvent(state, OptionsNotKept{reason.toStdString()});
    const QString text = QStringLiteral("显示选项不会保存（%1），在本次运行中仍然有效").arg(reason);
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

DisplayOptions storedDisplayOptions(const std::string& settingsFile)
{
    const SettingsStore settings = settingsAt(settingsFile);
    return {isStoredOn(settings, DisplayOption::StemBranch), isStoredOn(settings, DisplayOption::Officer),
            isStoredOn(settings, DisplayOption::Mansion)};
}

void sayForeignSettingsFile(WindowState& state)
{
    if (settingsOf(state).writeProblem() == SettingsProblem::NotOurs)
        applyEvent(state, OptionsNotKept{notKeptReason(SettingsProblem::NotOurs).toStdString()});
}

void onDisplayOptionClicked(WindowState& state, DisplayOption option, bool on)
{
    applyEvent(state, OptionSet{option, on});
    if (!state.model.optionsKept)
        return;
    const std::optional<SettingsProblem> problem =
        settingsOf(state).writeInteger(optionKeyPath, valueName(option), on ? 1 : 0);
    if (problem)
        sayOptionsNotKept(state, optionBox(state, option), *problem);
}

void onDisplayOptionCaptionPressed(WindowState& state, DisplayOption option)
{
    onDisplayOptionClicked(state, option, !optionIsOn(state.model.options, option));
}
