#include "app/remembered_days_watch.h"

#include "panel/window_show.h"
#include "remembered/day_folder.h"
#include "ui/window_state.h"

#include <filesystem>
#include <optional>
#include <system_error>

void reloadRememberedDays(WindowState& state)
{
    const std::optional<std::filesystem::path> folder = rememberedDaysFolder();
    std::vector<StoredDay> days = folder ? readDayFolder(*folder).days : std::vector<StoredDay>{};
    if (days != state.model.rememberedDays)
        applyEvent(state, RememberedDaysRead{std::move(days)});
}

RememberedDaysWatch::RememberedDaysWatch(WindowState& state, QObject& owner,
                                         std::chrono::milliseconds checkInterval)
    : QObject(&owner)
    , state_(state)
{
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &RememberedDaysWatch::reload);
    connect(&check_, &QTimer::timeout, this, &RememberedDaysWatch::reload);
    check_.start(checkInterval);
    reload();
}

void RememberedDaysWatch::reload()
{
    // A folder made since the last reading may already hold days.
    do
        reloadRememberedDays(state_);
    while (watchFolder());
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
