// The GoogleTest main of every test executable: a Qt application exists for every test (widgets on
// the offscreen platform), or only a core application for the layers without a GUI. The user's
// configuration folder is a temporary one.
#include <QFile>
#include <QTemporaryDir>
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
    // What the screens keep for the user (lists' columns, windows' places) goes to a folder of the
    // run's own, never to the settings of whoever runs the tests.
    const QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    TestApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
