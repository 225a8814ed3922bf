#pragma once

#include <QWidget>

struct AppState;

// The program's one window. Its handlers reach everything, controls
// included, through the state it was created with.
class MainWindow : public QWidget {
    Q_OBJECT

public:
    static constexpr int defaultLeft = 50;
    static constexpr int defaultTop = 50;
    static constexpr int defaultWidth = 650;
    static constexpr int defaultHeight = 545;

    // Records itself as the state's main window for as long as it exists.
    explicit MainWindow(AppState& state, QWidget* parent = nullptr);
    ~MainWindow() override;

    AppState& state() const { return state_; }

private:
    AppState& state_;
};
