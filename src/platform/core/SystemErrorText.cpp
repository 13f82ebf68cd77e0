#include "core/SystemErrorText.h"

#include <utility>

namespace vorne {

QString systemErrorText(const QString& text)
{
    // Longer phrases first where one contains another.
    static const std::pair<const char*, const char*> phrases[] = {
        {"No such file or directory", "arquivo ou pasta inexistente"},
        {"Permission denied", "permissão negada (peça o acesso ao administrador do sistema)"},
        {"No space left on device", "não há espaço livre no disco"},
        {"Read-only file system", "o disco está somente para leitura"},
        {"Is a directory", "o caminho indicado é uma pasta, não um arquivo"},
        {"Not a directory", "parte do caminho não é uma pasta"},
        {"Device or resource busy", "o dispositivo está ocupado"},
        {"No such device or address", "dispositivo inexistente ou desligado"},
        {"No such device", "dispositivo inexistente"},
        {"Input/output error", "erro de leitura ou gravação no dispositivo"},
        {"File exists", "o arquivo já existe"},
        {"Too many open files", "arquivos abertos demais"},
        {"Operation not permitted", "operação não permitida"},
        {"Connection refused", "conexão recusada"},
        {"Connection timed out", "o tempo de conexão se esgotou"},
        {"Broken pipe", "a comunicação foi interrompida"},
        {"Unknown error", "erro desconhecido"},
    };
    QString result = text;
    for (const auto& [english, portuguese] : phrases)
        result.replace(QLatin1String(english), QString::fromUtf8(portuguese));
    return result;
}

} // namespace vorne
