// The GoogleTest main of every test executable: a Qt application exists for every test (widgets on
// the offscreen platform), or only a core application for the layers without a GUI. The user's
// configuration folder is a temporary one, emptied before every test; the language and formats are
// those of a workstation without any of its own.
#include <QDir>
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

namespace {

// Each test starts with no kept settings: what one test's screens keep (a list's order, its
// columns) would otherwise reach the next one's.
class FreshSettings : public ::testing::EmptyTestEventListener {
public:
    explicit FreshSettings(QString folder) : m_folder(std::move(folder)) {}
    void OnTestStart(const ::testing::TestInfo&) override
    {
        QDir(m_folder).removeRecursively();
        QDir().mkpath(m_folder);
    }

private:
    QString m_folder;
};

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // What the screens keep for the user (lists' columns, windows' places) goes to a folder of the
    // run's own, never to the settings of whoever runs the tests.
    const QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    // The screens and the programs the tests run speak the workstation's language and write its
    // numbers: whoever runs the tests, they are Portuguese with Brazilian formats, as where the
    // workstation names no language; a test of another language sets it itself.
    qputenv("LC_ALL", "C.UTF-8");
    TestApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshSettings(config.path())); // gtest owns it
    return RUN_ALL_TESTS();
}
