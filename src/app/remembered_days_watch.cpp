#include "app/remembered_days_watch.h"

#include "panel/window_show.h"
#include "remembered/day_folder.h"
#include "ui/window_state.h"

#include <filesystem>
#include <optional>
#include <system_error>

namespace {

// Files parsed in one turn of the event loop: a few milliseconds, so that a
// first sync of thousands of days leaves the window answering.
constexpr std::size_t filesPerSlice = 100;

void takeReading(WindowState& state, DayFolderReading reading)
{
    if (reading.days != state.model.rememberedDays || reading.folderProblem != state.model.rememberedDaysProblem)
        applyEvent(state, RememberedDaysRead{std::move(reading.days), std::move(reading.folderProblem)});
}

} // namespace

void reloadRememberedDays(WindowState& state)
{
    const std::optional<std::filesystem::path> folder = rememberedDaysFolder();
    takeReading(state, folder ? state.rememberedDaysReader.read(*folder) : DayFolderReading{});
}

RememberedDaysWatch::RememberedDaysWatch(WindowState& state, QObject& owner,
                                         std::chrono::milliseconds checkInterval)
    : QObject(&owner)
    , state_(state)
{
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &RememberedDaysWatch::reload);
    connect(&check_, &QTimer::timeout, this, &RememberedDaysWatch::reload);
    connect(&nextSlice_, &QTimer::timeout, this, &RememberedDaysWatch::readSlice);
    nextSlice_.setSingleShot(true);
    check_.start(checkInterval);
    // The first screen shows the days: the folder is read whole at once.
    do
        reloadRememberedDays(state_);
    while (watchFolder());
}

void RememberedDaysWatch::reload()
{
    if (!nextSlice_.isActive())
        nextSlice_.start(0);
}

void RememberedDaysWatch::readSlice()
{
    const std::optional<std::filesystem::path> folder = rememberedDaysFolder();
    std::optional<DayFolderReading> reading =
        folder ? state_.rememberedDaysReader.readSome(*folder, filesPerSlice) : DayFolderReading{};
    if (!reading) {
        nextSlice_.start(0);
        return;
    }
    takeReading(state_, std::move(*reading));
    // A folder made since the last reading may already hold days.
    if (watchFolder())
        reload();
}

// The folder and the two above it (varnadel/ and the data folder) as far as
// they exist, so that a folder made after the start is seen as well; a
// watch on a removed folder ends by itself. Returns whether a folder was
// added.
bool RememberedDaysWatch::watchFolder()
{
    const std::optional<std::filesystem::path> folder = rememberedDaysFolder();
    if (!folder)
        return false;
    bool added = false;
    for (const std::filesystem::path& watched : {*folder, folder->parent_path(), folder->parent_path().parent_path()}) {
        const QString path = QString::fromStdString(watched.string());
        std::error_code error;
        if (!watcher_.directories().contains(path) && std::filesystem::is_directory(watched, error))
            added = watcher_.addPath(path) || added;
    }
    return added;
}
