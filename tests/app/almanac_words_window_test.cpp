#include "app/window_creation.h"
#include "app/window_events.h"
#include "engine/date_time_parts.h"
#include "ui/main_window.h"
#include "ui/retained_canvas.h"
#include "ui/window_state.h"
#include "view/canvas_drawing.h"

#include <QCheckBox>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr int cellWidth = 60;
constexpr int cellHeight = 52;
constexpr int headerHeight = 30;
const QColor red(255, 0, 0);
const QColor black(0, 0, 0);

struct DayWords {
    int year, month, day;
    const char* text;
    QColor color;
};

void PrintTo(const DayWords& words, std::ostream* out)
{
    *out << words.year << "-" << words.month << "-" << words.day << " " << words.text;
}

// The window as the program starts it on the 1st of the day's month, with a
// settings file of its own (so no option is ticked); the day's cell as the
// canvas shows it, below its day number.
class AlmanacWordsWindowTest : public ::testing::TestWithParam<DayWords> {
protected:
    void start(int year, int month)
    {
        state.clock = [=] { return makeDateTime(year, month, 1, 9, 0, 0); };
        state.settingsFile = folder.filePath(QStringLiteral("varnadel.ini")).toStdString();
        window = std::make_unique<MainWindow>(state);
        bindWindowEvents(state, *window);
        window->show();
        onMainWindowCreated(state);
    }

    static QRect lunarBandOf(int year, int month, int day)
    {
        const int cell = weekdayOf(makeDateTime(year, month, 1)) - 1 + day - 1;
        const QPoint corner((cell % 7) * cellWidth, headerHeight + (cell / 7) * cellHeight);
        // Below the day number, inside the grid lines.
        return QRect(corner + QPoint(1, 20), QPoint(corner.x() + cellWidth - 1, corner.y() + cellHeight - 1));
    }

    QTemporaryDir folder;
    WindowState state;
    std::unique_ptr<MainWindow> window;
};

// The canvas shows the day's words, centred under the number in their colour:
// its pixels are those of the text alone drawn there in the window's face.
TEST_P(AlmanacWordsWindowTest, TheCellShowsTheDaysWords)
{
    const DayWords& words = GetParam();
    start(words.year, words.month);
    ASSERT_FALSE(window->dayOfficerOption->isChecked());
    ASSERT_FALSE(window->mansionOption->isChecked());
    const QImage shown = window->dateCanvas->snapshot(1.0).convertToFormat(QImage::Format_RGB32);

    const QRect band = lunarBandOf(words.year, words.month, words.day);
    const QString text = QString::fromUtf8(words.text);
    QImage expected(shown.size(), QImage::Format_RGB32);
    expected.fill(Qt::white);
    {
        QPainter painter(&expected);
        const int x = band.left() - 1 + (cellWidth - smallFontWidth(text)) / 2;
        paintDrawing(painter, {TextItem{{x, band.top() - 20 + 26}, text, words.color, smallFont}});
    }
    EXPECT_EQ(shown.copy(band), expected.copy(band));
}

INSTANTIATE_TEST_SUITE_P(LeapMonthStartEveAndTwentieth, AlmanacWordsWindowTest,
                         ::testing::Values(DayWords{2023, 3, 22, "闰二月", red}, DayWords{2023, 3, 23, "初二", black},
                                           DayWords{2024, 2, 9, "除夕", red}, DayWords{2024, 2, 29, "二十", black}));

} // namespace
