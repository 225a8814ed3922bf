#pragma once

// The three extra lines a day cell may show, as the user has ticked them.
struct DisplayOptions {
    bool stemBranch = false;
    bool officer = false;
    bool mansion = false;

    friend bool operator==(const DisplayOptions&, const DisplayOptions&) = default;
};
