// The GoogleTest main of every test executable: a Qt application exists for every test (widgets on
// the offscreen platform), or only a core application for the layers without a GUI.
#include <gtest/gtest.h>

#ifdef VORNE_TEST_NO_GUI
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#else
#include <QApplication>
using TestApplication = QApplication;
#endif

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TestApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
