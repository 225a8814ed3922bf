#pragma once

#include "remembered/remembered_day.h"

#include <QObject>
#include <QTimer>

#include <chrono>
#include <optional>
#include <vector>

#include "lunarcal/civil_day.h"

struct WindowState;

// Sends one desktop notification of the remembered days within the next days
// at start and again when the date changes (at midnight, and after a sleep
// or a clock set by hand, which the date check every `dateCheckInterval`
// sees). Days that are not near send nothing.
class RememberedDaysReminder : public QObject {
public:
    static constexpr std::chrono::milliseconds defaultDateCheckInterval{60'000};

    RememberedDaysReminder(WindowState& state, QObject& owner,
                           std::chrono::milliseconds dateCheckInterval = defaultDateCheckInterval);

private:
    void remindOnNewDate();

    WindowState& state_;
    QTimer midnight_;
    QTimer dateCheck_;
    std::optional<lunarcal::CivilDate> remindedDate_;
};
