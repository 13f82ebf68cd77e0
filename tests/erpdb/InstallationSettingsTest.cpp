// Where an installation keeps its settings: environment first, then the settings file.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

#include "core/Exception.h"
#include "core/InstallationSettings.h"

namespace vorne::test {
namespace {

// Sets (or unsets, for a null value) an environment variable for the life of the object.
class ScopedEnv {
public:
    // The old value is read in the initialisers, before the body changes the variable. qgetenv
    // gives an empty result both for an unset variable and for one set to nothing, so m_had
    // records which it was.
    ScopedEnv(const char* name, const QByteArray& value) : m_name(name), m_previous(qgetenv(name)), m_had(qEnvironmentVariableIsSet(name))
    {
        // Null and empty differ here: QByteArray() removes the variable, while an empty non-null
        // value sets it to an empty string.
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~ScopedEnv()
    {
        // Objects for the same variable may be nested: destruction in reverse order puts back the
        // outer object's value first, then the one from before the test.
        if (m_had)
            qputenv(m_name, m_previous);
        else
            qunsetenv(m_name);
    }

private:
    // Only the pointer is kept, so the name must outlive the object; the string literals used here
    // do.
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
    // The same key in [outro] holds a different value, so reading the wrong section would show.
    // The quotes keep the outer spaces and let the semicolon, comma and equals sign be part of the
    // value.
    file.write("; configuração da instalação\n"
               "[outro]\nrole_password = errada\n"
               "[vorne]\n"
               "role_password = \" senha; com , sinais= \"\n"
               "Servidor = srv01\n");
    // Closing flushes the buffered text to disk; without it the reader could find the file still
    // empty.
    file.close();
    // Set explicitly because the umask may leave a new file readable by its group, which the tests
    // below expect to be refused.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    ScopedEnv config("VORNE_CONFIG", path.toLocal8Bit());

    {
        ScopedEnv password("VORNE_ROLE_PASSWORD", QByteArray());
        EXPECT_EQ(installationSettingsFile(), path);
        EXPECT_EQ(installationSetting(QStringLiteral("role_password")), QStringLiteral(" senha; com , sinais= "));
        // The file spells this key Servidor, so the lookup must ignore case.
        EXPECT_EQ(installationSetting(QStringLiteral("servidor")), QStringLiteral("srv01"));
        // A missing key is no error, unlike a missing file. QString compares null and empty as
        // equal, so either would pass.
        EXPECT_EQ(installationSetting(QStringLiteral("ausente")), QString());
    }
    {
        // The file still holds its own role_password here, so this shows that the environment wins
        // and not merely that it is read.
        ScopedEnv password("VORNE_ROLE_PASSWORD", "do-ambiente");
        EXPECT_EQ(installationSetting(QStringLiteral("role_password")), QStringLiteral("do-ambiente"));
    }
}

// A mistyped VORNE_CONFIG read as "no settings at all", in silence.
TEST(InstallationSettings, ConfiguredFileMissingIsSaid)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("nada.conf"));
    ScopedEnv config("VORNE_CONFIG", path.toLocal8Bit());
    ScopedEnv password("VORNE_ROLE_PASSWORD", QByteArray());
    try {
        installationSetting(QStringLiteral("role_password"));
        ADD_FAILURE() << "a missing settings file was taken for none";
    } catch (const Exception& e) {
        EXPECT_EQ(e.message(), QStringLiteral("O arquivo de configuração %1, indicado em VORNE_CONFIG, não existe.").arg(path));
    }
}

// The workstation's system file is read after the user's: owned and written by root, read by its
// group (the clerks), not by others.
TEST(InstallationSettings, SystemFileAfterTheUsersOwnedByRootReadByItsGroup)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "a file owned by root is made only by root";
    QTemporaryDir dir;
    const QString userPath = dir.filePath(QStringLiteral("usuario.conf"));
    const QString systemPath = dir.filePath(QStringLiteral("sistema.conf"));
    QFile user(userPath);
    ASSERT_TRUE(user.open(QIODevice::WriteOnly));
    // Only pg_password is set here. The system file sets it too, with another value, and adds
    // plugin_path: the first key shows which file wins, the second that a key absent here is still
    // looked up there.
    user.write("[vorne]\npg_password = do-usuario\n");
    user.close();
    user.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QFile system(systemPath);
    ASSERT_TRUE(system.open(QIODevice::WriteOnly));
    system.write("[vorne]\npg_password = do-sistema\nplugin_path = /opt/vorne/plugin.so\n");
    system.close();
    ScopedEnv config("VORNE_CONFIG", userPath.toLocal8Bit());
    ScopedEnv systemConfig("VORNE_SYSTEM_CONFIG", systemPath.toLocal8Bit());
    // Both variables are unset because the environment comes before either file and would hide
    // what they say.
    ScopedEnv pg("VORNE_PG_PASSWORD", QByteArray());
    ScopedEnv plugin("VORNE_PLUGIN_PATH", QByteArray());
    const auto rootAndGroupRead = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    const struct {
        QFileDevice::Permissions permissions;
        const char* refusal; // null: read
    } cases[] = {
        {rootAndGroupRead, nullptr},                                              // 0640: as installed
        {QFileDevice::ReadOwner | QFileDevice::WriteOwner, nullptr},               // 0600
        {rootAndGroupRead | QFileDevice::ReadOther, "pode ser lido por outros usuários"},       // 0644
        {rootAndGroupRead | QFileDevice::WriteGroup, "pode ser alterado por outros usuários"}, // 0660
    };
    for (const auto& c : cases) {
        // Only the system file's mode changes; the user's file stays at 0600, so a refusal can
        // come only from the system file.
        system.setPermissions(c.permissions);
        try {
            EXPECT_EQ(installationSetting(QStringLiteral("pg_password")), QStringLiteral("do-usuario"));
            EXPECT_EQ(installationSetting(QStringLiteral("plugin_path")), QStringLiteral("/opt/vorne/plugin.so"));
            // A row that expects a refusal fails here, since getting this far means nothing was
            // thrown. Qt gives each permission class its own hex digits, so 0640 is printed as
            // 6040.
            EXPECT_EQ(c.refusal, nullptr) << "read with permissions " << std::hex << c.permissions.toInt();
        } catch (const Exception& e) {
            // Checked before the text is used: an exception in a row that should be read ends the
            // test with its message, and fromUtf8 below never gets a null refusal.
            ASSERT_NE(c.refusal, nullptr) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.refusal))) << e.message().toStdString();
        }
    }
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
    // Each bit is tried alone, giving modes 0640 and 0604. Group reading is refused for this file
    // although the system file in the test above allows it.
    for (auto readable : {QFileDevice::ReadGroup, QFileDevice::ReadOther}) {
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | readable);
        try {
            installationSetting(QStringLiteral("role_password"));
            ADD_FAILURE() << "read a file others can read";
        } catch (const Exception& e) {
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("O arquivo de configuração ") + path + QStringLiteral(" pode ser lido por outros usuários")))
                << e.message().toStdString();
            // The refusal may name the file but must not repeat the password stored in it.
            EXPECT_FALSE(e.message().contains(QLatin1String("segredo")));
        }
    }
    // The same file with the same content is read once its mode is 0600, so the mode alone caused
    // the refusals, and an earlier refusal must not be remembered.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(installationSetting(QStringLiteral("role_password")), QStringLiteral("segredo"));
}

// A file its group or other users could write was read: they could change where the programs
// connect and with which password. A directory in its place read as having no settings.
TEST(InstallationSettings, OnlyARegularFileOnlyItsOwnerWritesIsRead)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("vorne.conf"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[vorne]\nrole_password = segredo\n");
    file.close();
    ScopedEnv config("VORNE_CONFIG", path.toLocal8Bit());
    ScopedEnv password("VORNE_ROLE_PASSWORD", QByteArray());
    const auto owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    const struct {
        QFileDevice::Permissions permissions;
        const char* refusal; // null: read
    } cases[] = {
        {owner | QFileDevice::WriteGroup, "pode ser alterado por outros usuários"},
        {owner | QFileDevice::WriteOther, "pode ser alterado por outros usuários"},
        {QFileDevice::ReadOwner, nullptr},
        {owner, nullptr},
    };
    // The modes are 0620, 0602, 0400 and 0600: one write bit for group or others is enough to
    // refuse, while a file its owner cannot write is still read.
    for (const auto& c : cases) {
        file.setPermissions(c.permissions);
        try {
            const QString value = installationSetting(QStringLiteral("role_password"));
            EXPECT_EQ(c.refusal, nullptr) << "read with permissions " << std::hex << c.permissions.toInt();
            EXPECT_EQ(value, QStringLiteral("segredo"));
        } catch (const Exception& e) {
            ASSERT_NE(c.refusal, nullptr) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.refusal))) << e.message().toStdString();
            // The message must also carry the command that puts the mode right, with the path of
            // this very file.
            EXPECT_TRUE(e.message().contains(QStringLiteral("chmod 600 ") + path)) << e.message().toStdString();
        }
    }

    const QString folder = dir.filePath(QStringLiteral("pasta.conf"));
    ASSERT_TRUE(QDir().mkdir(folder));
    // Hides the outer setting until the end of the test. It is destroyed first, which restores the
    // path of the ordinary file before config restores the original value.
    ScopedEnv folderConfig("VORNE_CONFIG", folder.toLocal8Bit());
    try {
        installationSetting(QStringLiteral("role_password"));
        ADD_FAILURE() << "read a folder as the settings file";
    } catch (const Exception& e) {
        EXPECT_EQ(e.message(), QStringLiteral("O arquivo de configuração %1 não é um arquivo comum e não será usado.").arg(folder));
    }
}

// A value saved in Latin-1 was read with U+FFFD in place of its accent: a password that could
// never match. Elsewhere in the file another encoding does no harm.
TEST(InstallationSettings, ValueNotInUtf8IsRefusedByName)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("vorne.conf"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The bytes e7 and e3 are Latin-1 letters and invalid UTF-8 where they stand; c3 a1 is the
    // UTF-8 form of á. So the comment line and role_password are in the wrong encoding, and
    // pg_password is right.
    file.write("; configura\xe7\xe3o\n[vorne]\nrole_password = senh\xe3\npg_password = \xc3\xa1gua\n");
    file.close();
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    ScopedEnv config("VORNE_CONFIG", path.toLocal8Bit());
    ScopedEnv role("VORNE_ROLE_PASSWORD", QByteArray());
    ScopedEnv pg("VORNE_PG_PASSWORD", QByteArray());
    // Read despite the bad bytes in the comment and in the other key: the encoding is judged for
    // the value asked for, not for the whole file.
    EXPECT_EQ(installationSetting(QStringLiteral("pg_password")), QStringLiteral("água"));
    try {
        // Kept in a variable so that a failure shows what the damaged value was turned into.
        const QString value = installationSetting(QStringLiteral("role_password"));
        ADD_FAILURE() << "read " << value.toStdString();
    } catch (const Exception& e) {
        // The message names the key and the file, not the value, which is a password.
        EXPECT_EQ(e.message(), QStringLiteral("O valor de role_password no arquivo de configuração %1 não está em UTF-8.").arg(path));
    }
}

} // namespace
} // namespace vorne::test
