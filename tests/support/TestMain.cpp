// The one main of every test program: a QApplication on the offscreen platform (unless a
// display is asked for), so widget tests and plain tests run alike.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>

#include <cstdlib>

int main(int argc, char** argv)
{
    // CTest lists the tests by running the program without the tests' environment.
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
