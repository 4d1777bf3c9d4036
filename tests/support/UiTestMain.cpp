// Runs the widget tests inside a QApplication, headless unless a platform
// was chosen from outside.
#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Брамур"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
