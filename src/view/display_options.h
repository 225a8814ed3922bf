#pragma once

class MainWindow;

// The three extra lines a day cell may show, as their check boxes stand.
struct DisplayOptions {
    bool stemBranch = false;
    bool officer = false;
    bool mansion = false;

    friend bool operator==(const DisplayOptions&, const DisplayOptions&) = default;
};

DisplayOptions displayOptionsOf(const MainWindow& window);
