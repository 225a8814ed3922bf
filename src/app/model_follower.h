#pragma once

#include "ui/window_state.h"

#include <QPointer>

// Makes `follower` (an object of the window with a `follow(const
// WindowModel&)`) show the state's model as it is now and after every
// change of it; a follower that has gone is skipped.
template <typename Follower> Follower* followModel(WindowState& state, Follower* follower)
{
    follower->follow(state.model);
    state.modelFollowers.emplace_back([follower = QPointer<Follower>(follower)](const WindowModel& model) {
        if (follower)
            follower->follow(model);
    });
    return follower;
}
