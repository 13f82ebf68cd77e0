#include "core/InstallationSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTextStream>

#include "core/Catalogue.h"
#include "core/Exception.h"

namespace vorne {

namespace {

const QString kGroup = QStringLiteral("vorne");

QString iniValue(const QString& path, const QString& key)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QTextStream in(&file);
    bool inGroup = false;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            inGroup = line.mid(1, line.size() - 2).trimmed().compare(kGroup, Qt::CaseInsensitive) == 0;
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        if (!inGroup || eq < 0 || line.left(eq).trimmed().compare(key, Qt::CaseInsensitive) != 0)
            continue;
        QString value = line.mid(eq + 1).trimmed();
        if (value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"'))
            value = value.mid(1, value.size() - 2);
        return value;
    }
    return {};
}

} // namespace

QString installationSettingsFile()
{
    const QString configured = qEnvironmentVariable("VORNE_CONFIG");
    if (!configured.isEmpty())
        return QFileInfo::exists(configured) ? configured : QString();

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
    if (file.isEmpty())
        return {};
    // The file holds passwords: one that others can read is refused, not read.
    const QFileDevice::Permissions permissions = QFileInfo(file).permissions();
    if (permissions & (QFileDevice::ReadGroup | QFileDevice::ReadOther)) {
        throw Exception(Catalogue::tr("O arquivo de configuração %1 pode ser lido por outros usuários e não será usado, "
                                            "pois guarda senhas. Deixe-o legível só pelo dono (chmod 600 %1).")
                            .arg(file));
    }
    return iniValue(file, key);
}

} // namespace vorne
