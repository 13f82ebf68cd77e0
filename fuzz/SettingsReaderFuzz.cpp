// The installation settings reader on any file text. Reading a key never fails but for a value line
// that is not UTF-8; a value comes back trimmed, on one line and as the text holds it (never a
// U+FFFD of the reader's own); the file read from disk gives what the text gives; and a "[vorne]"
// group in front with a plain "key = value" is read back whatever follows it.
#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "FuzzCheck.h"
#include "core/Exception.h"
#include "core/InstallationSettings.h"
#include "core/StrictUtf8.h"

using namespace vorne;

namespace {

// The key asked for: the input's first line, letters, digits and '_' only, so the fuzzer can aim at
// the keys its text holds; "role_password" when that leaves nothing.
QString keyOf(const QByteArray& contents)
{
    const qsizetype end = contents.indexOf('\n');
    QString key;
    for (const char c : contents.left(end < 0 ? contents.size() : end).left(32)) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')
            key += QLatin1Char(c);
    }
    return key.isEmpty() ? QStringLiteral("role_password") : key;
}

// The value, or a null text when the reader refused the file.
QString readOrRefused(const std::function<QString()>& read)
{
    try {
        return read();
    } catch (const Exception&) {
        return QString();
    }
}

struct SettingsFile {
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("vorne.conf"));
    SettingsFile() { qputenv("VORNE_CONFIG", QFile::encodeName(path)); }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static SettingsFile settings;
    const QByteArray contents(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString key = keyOf(contents);
    const QString file = QStringLiteral("vorne.conf");

    bool refused = false;
    QString value;
    try {
        value = settingInFileText(contents, key, file);
    } catch (const Exception&) {
        refused = true;
    }
    fuzz::check(!refused || invalidUtf8Offset(contents) >= 0, "só um valor fora de UTF-8 é recusado");
    fuzz::check(value == value.trimmed() && !value.contains(u'\n') && !value.contains(u'\r'), "valor aparado, numa linha", value);
    fuzz::check(value.isEmpty() || QString::fromUtf8(contents).contains(value), "o valor está no texto", value);
    fuzz::check(!value.contains(QChar::ReplacementCharacter) || contents.contains("\xef\xbf\xbd"), "nenhum U+FFFD inventado", value);

    QFile written(settings.path);
    if (written.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        written.write(contents);
        written.close();
        written.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        qunsetenv(("VORNE_" + key.toUpper()).toLatin1().constData());
        const QString fromDisk = readOrRefused([&] { return installationSetting(key); });
        fuzz::check(refused ? fromDisk.isNull() : fromDisk == value, "o arquivo lido dá o mesmo que o texto", fromDisk + u'|' + value);
    }

    const QByteArray ahead = "[vorne]\nfuzz_chave = valor conhecido\n" + contents;
    fuzz::check(settingInFileText(ahead, QStringLiteral("FUZZ_CHAVE"), file) == QLatin1String("valor conhecido"),
                "o primeiro valor do grupo vale");
    return 0;
}
