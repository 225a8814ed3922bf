#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

#include <chrono>

struct WindowState;

// Reads the remembered days' folder again and, when its days or its problem
// changed, makes the model take them. A file that cannot be read is left out
// without a word (varnadel-cli names it); a folder that cannot be read is
// said in the text panel.
void reloadRememberedDays(WindowState& state);

// Keeps the window's remembered days as the folder has them, whoever changed
// it (the terminal, a sync, an editor rewriting a file in place): the folder
// is watched, and read again at every date check besides, for what a watch
// can miss (a folder on a network file system, a watch the system refused).
class RememberedDaysWatch : public QObject {
public:
    static constexpr std::chrono::milliseconds defaultCheckInterval{60'000};

    // Reads the folder at once.
    RememberedDaysWatch(WindowState& state, QObject& owner,
                        std::chrono::milliseconds checkInterval = defaultCheckInterval);

private:
    void reload();
    void readSlice();
    bool watchFolder();

    WindowState& state_;
    QFileSystemWatcher watcher_;
    QTimer check_;
    // A change read in slices: the next slice follows as soon as the event
    // loop has answered the user.
    QTimer nextSlice_;
};
