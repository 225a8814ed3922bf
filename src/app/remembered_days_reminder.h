#pragma once

#include "model/window_model.h"

#include <QObject>

#include <cstdint>
#include <optional>

struct WindowState;

// Sends one desktop notification of the remembered days within the next days
// when the model's today is a new date: at start, and when the program's one
// clock turns the date. Days that are not near send nothing.
class RememberedDaysReminder : public QObject {
public:
    explicit RememberedDaysReminder(QObject& owner);

    void follow(const WindowModel& model);

private:
    std::optional<std::int32_t> remindedDay_;
};

// Reminds of the state's today now, and of every new today the model takes.
RememberedDaysReminder* startRememberedDaysReminder(WindowState& state, QObject& owner);
