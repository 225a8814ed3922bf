#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // Set here rather than in the user's environment: the tests must never need a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
