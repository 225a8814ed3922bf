#include "app/remembered_days_watch.h"

#include "panel/window_show.h"
#include "remembered/day_folder.h"
#include "ui/window_state.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>

namespace {

bool sameDays(const std::vector<StoredDay>& one, const std::vector<StoredDay>& other)
{
    return std::equal(one.begin(), one.end(), other.begin(), other.end(),
                      [](const StoredDay& a, const StoredDay& b) { return a.day == b.day && a.file == b.file; });
}

} // namespace

void reloadRememberedDays(WindowState& state)
{
    const std::optional<std::filesystem::path> folder = rememberedDaysFolder();
    std::vector<StoredDay> days = folder ? readDayFolder(*folder).days : std::vector<StoredDay>{};
    if (sameDays(days, state.rememberedDays))
        return;
    state.rememberedDays = std::move(days);
    if (state.mainWindow != nullptr)
        showModel(state);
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
