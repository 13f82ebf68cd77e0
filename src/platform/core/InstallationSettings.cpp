#include "core/InstallationSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/Catalogue.h"
#include "core/Exception.h"
#include "core/StrictUtf8.h"
#include "core/SystemErrorText.h"

namespace vorne {

namespace {

const QString kGroup = QStringLiteral("vorne");

// Who must own a settings file and which permission bits it must not have. The user's own files
// (VORNE_CONFIG, beside the executable, ~/.config) follow userFileRule(); a system-wide file can
// be admitted with a rule of its own (owned by root, readable by a group of its own) without
// loosening the user's.
struct SettingsFileRule {
    uid_t owner;
    mode_t forbidden;
    bool unreadableMeansNone = false; // a user the file's permissions leave out has none of it
};

SettingsFileRule userFileRule()
{
    return {geteuid(), S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH};
}

// The workstation's settings, shared by the members of its group (the clerks): root writes it,
// the group reads it, nobody else does.
SettingsFileRule systemFileRule()
{
    return {0, S_IWGRP | S_IROTH | S_IWOTH, true};
}

QString systemSettingsFile()
{
    const QString configured = qEnvironmentVariable("VORNE_SYSTEM_CONFIG");
    return configured.isEmpty() ? QStringLiteral("/etc/vorne/vorne.conf") : configured;
}

void checkFile(const QString& path, const struct stat& st, const SettingsFileRule& rule)
{
    if (!S_ISREG(st.st_mode))
        throw Exception(Catalogue::tr("O arquivo de configuração %1 não é um arquivo comum e não será usado.").arg(path));
    if (st.st_uid != rule.owner)
        throw Exception(Catalogue::tr("O arquivo de configuração %1 pertence a outro usuário e não será usado, "
                                      "pois guarda senhas.").arg(path));
    const mode_t bad = st.st_mode & rule.forbidden;
    if (bad & (S_IWGRP | S_IWOTH)) {
        throw Exception(Catalogue::tr("O arquivo de configuração %1 pode ser alterado por outros usuários e não será usado. "
                                      "Deixe-o gravável só pelo dono (chmod 600 %1).").arg(path));
    }
    if (bad) {
        throw Exception(Catalogue::tr("O arquivo de configuração %1 pode ser lido por outros usuários e não será usado, "
                                      "pois guarda senhas. Deixe-o legível só pelo dono (chmod 600 %1).").arg(path));
    }
}

QByteArray readSettingsFile(const QString& path, const SettingsFileRule& rule)
{
    // Without O_NONBLOCK a pipe in the file's place would wait for a writer for ever; what was
    // opened is checked, not the name, so nothing can be swapped in between.
    const auto unreadable = [&path] {
        return Exception(Catalogue::tr("O arquivo de configuração %1 não pode ser lido: %2.")
                             .arg(path, systemErrorText(QString::fromLocal8Bit(std::strerror(errno)))));
    };
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == EACCES && rule.unreadableMeansNone)
            return {};
        throw unreadable();
    }
    QFile file;
    file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
    struct stat st {};
    if (fstat(fd, &st) != 0)
        throw unreadable();
    checkFile(path, st, rule);
    return file.readAll();
}

} // namespace

QString settingInFileText(const QByteArray& contents, const QString& key, const QString& file)
{
    QByteArrayView text(contents);
    if (text.startsWith("\xef\xbb\xbf"))
        text = text.sliced(3);
    bool inGroup = false;
    while (!text.isEmpty()) {
        const qsizetype end = text.indexOf('\n');
        const QByteArrayView bytes = end < 0 ? text : text.first(end);
        text = end < 0 ? QByteArrayView() : text.sliced(end + 1);
        const QString line = QString::fromUtf8(bytes).trimmed();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            inGroup = line.mid(1, line.size() - 2).trimmed().compare(kGroup, Qt::CaseInsensitive) == 0;
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        if (!inGroup || eq < 0 || line.left(eq).trimmed().compare(key, Qt::CaseInsensitive) != 0)
            continue;
        // A password in another encoding would be read as U+FFFD and never match: said instead.
        if (invalidUtf8Offset(bytes) >= 0)
            throw Exception(Catalogue::tr("O valor de %1 no arquivo de configuração %2 não está em UTF-8.").arg(key, file));
        QString value = line.mid(eq + 1).trimmed();
        if (value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"'))
            value = value.mid(1, value.size() - 2);
        return value;
    }
    return {};
}

QString installationSettingsFile()
{
    const QString configured = qEnvironmentVariable("VORNE_CONFIG");
    if (!configured.isEmpty()) {
        // Named on purpose: a mistyped name must not silently mean "no settings".
        if (!QFileInfo::exists(configured))
            throw Exception(Catalogue::tr("O arquivo de configuração %1, indicado em VORNE_CONFIG, não existe.").arg(configured));
        return configured;
    }

    QStringList candidates;
    if (QCoreApplication::instance())
        candidates << QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("vorne.conf"));
    const QString configHome = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (!configHome.isEmpty())
        candidates << QDir(configHome).filePath(QStringLiteral("vorne/vorne.conf"));
    for (const QString& candidate : candidates) {
        if (QFileInfo::exists(candidate))
            return candidate;
    }
    return {};
}

QString installationSetting(const QString& key)
{
    const QString fromEnvironment = qEnvironmentVariable(("VORNE_" + key.toUpper()).toLocal8Bit().constData());
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    const QString file = installationSettingsFile();
    if (!file.isEmpty()) {
        const QString value = settingInFileText(readSettingsFile(file, userFileRule()), key, file);
        if (!value.isEmpty())
            return value;
    }
    const QString system = systemSettingsFile();
    if (!QFileInfo::exists(system))
        return {};
    return settingInFileText(readSettingsFile(system, systemFileRule()), key, system);
}

} // namespace vorne
