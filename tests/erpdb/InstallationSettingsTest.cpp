// Where an installation keeps its settings: environment first, then the settings file.
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/Exception.h"
#include "core/InstallationSettings.h"

namespace vorne::test {
namespace {

// Sets (or unsets, for a null value) an environment variable for the life of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const QByteArray& value) : m_name(name), m_previous(qgetenv(name)), m_had(qEnvironmentVariableIsSet(name))
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~ScopedEnv()
    {
        if (m_had)
            qputenv(m_name, m_previous);
        else
            qunsetenv(m_name);
    }

private:
    const char* m_name;
    QByteArray m_previous;
    bool m_had;
};

TEST(InstallationSettings, EnvironmentThenIniFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("vorne.conf"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("; configuração da instalação\n"
               "[outro]\nrole_password = errada\n"
               "[vorne]\n"
               "role_password = \" senha; com , sinais= \"\n"
               "Servidor = srv01\n");
    file.close();
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    ScopedEnv config("VORNE_CONFIG", path.toLocal8Bit());

    {
        ScopedEnv password("VORNE_ROLE_PASSWORD", QByteArray());
        EXPECT_EQ(installationSettingsFile(), path);
        EXPECT_EQ(installationSetting(QStringLiteral("role_password")), QStringLiteral(" senha; com , sinais= "));
        EXPECT_EQ(installationSetting(QStringLiteral("servidor")), QStringLiteral("srv01"));
        EXPECT_EQ(installationSetting(QStringLiteral("ausente")), QString());
    }
    {
        ScopedEnv password("VORNE_ROLE_PASSWORD", "do-ambiente");
        EXPECT_EQ(installationSetting(QStringLiteral("role_password")), QStringLiteral("do-ambiente"));
    }
}

TEST(InstallationSettings, ConfiguredFileMissingMeansNoFile)
{
    QTemporaryDir dir;
    ScopedEnv config("VORNE_CONFIG", dir.filePath(QStringLiteral("nada.conf")).toLocal8Bit());
    ScopedEnv password("VORNE_ROLE_PASSWORD", QByteArray());
    EXPECT_EQ(installationSettingsFile(), QString());
    EXPECT_EQ(installationSetting(QStringLiteral("role_password")), QString());
}

// A settings file readable by others was read all the same: it holds passwords.
TEST(InstallationSettings, FileOthersCanReadIsRefused)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("vorne.conf"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[vorne]\nrole_password = segredo\n");
    file.close();
    ScopedEnv config("VORNE_CONFIG", path.toLocal8Bit());
    ScopedEnv password("VORNE_ROLE_PASSWORD", QByteArray());
    for (auto readable : {QFileDevice::ReadGroup, QFileDevice::ReadOther}) {
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | readable);
        try {
            installationSetting(QStringLiteral("role_password"));
            ADD_FAILURE() << "read a file others can read";
        } catch (const Exception& e) {
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("O arquivo de configuração ") + path + QStringLiteral(" pode ser lido por outros usuários")))
                << e.message().toStdString();
            EXPECT_FALSE(e.message().contains(QLatin1String("segredo")));
        }
    }
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(installationSetting(QStringLiteral("role_password")), QStringLiteral("segredo"));
}

} // namespace
} // namespace vorne::test
