/*
 * Swaps the English system phrases found inside a message for their catalogue wording, leaving the
 * text around them as it stands.
 */
#include "core/Catalogue.h"
#include "core/SystemErrorText.h"

#include <utility>

namespace vorne {

// Matching is case-sensitive and by substring, so "Unknown error 999" keeps its number after the
// replaced phrase. A text with none of the phrases, such as one from a system in another language,
// comes back unchanged.
QString systemErrorText(const QString& text)
{
    // Longer phrases first where one contains another; the wording is a catalogue text.
    static const std::pair<const char*, const char*> phrases[] = {
        {"No such file or directory", QT_TRANSLATE_NOOP("VORNE", "arquivo ou pasta inexistente")},
        {"Permission denied", QT_TRANSLATE_NOOP("VORNE", "permissão negada (peça o acesso ao administrador do sistema)")},
        {"No space left on device", QT_TRANSLATE_NOOP("VORNE", "não há espaço livre no disco")},
        {"Read-only file system", QT_TRANSLATE_NOOP("VORNE", "o disco está somente para leitura")},
        {"Is a directory", QT_TRANSLATE_NOOP("VORNE", "o caminho indicado é uma pasta, não um arquivo")},
        {"Not a directory", QT_TRANSLATE_NOOP("VORNE", "parte do caminho não é uma pasta")},
        {"Device or resource busy", QT_TRANSLATE_NOOP("VORNE", "o dispositivo está ocupado")},
        {"No such device or address", QT_TRANSLATE_NOOP("VORNE", "dispositivo inexistente ou desligado")},
        {"No such device", QT_TRANSLATE_NOOP("VORNE", "dispositivo inexistente")},
        {"Input/output error", QT_TRANSLATE_NOOP("VORNE", "erro de leitura ou gravação no dispositivo")},
        {"File exists", QT_TRANSLATE_NOOP("VORNE", "o arquivo já existe")},
        {"Too many open files", QT_TRANSLATE_NOOP("VORNE", "arquivos abertos demais")},
        {"Operation not permitted", QT_TRANSLATE_NOOP("VORNE", "operação não permitida")},
        {"Connection refused", QT_TRANSLATE_NOOP("VORNE", "conexão recusada")},
        {"Connection timed out", QT_TRANSLATE_NOOP("VORNE", "o tempo de conexão se esgotou")},
        {"Broken pipe", QT_TRANSLATE_NOOP("VORNE", "a comunicação foi interrompida")},
        {"Unknown error", QT_TRANSLATE_NOOP("VORNE", "erro desconhecido")},
    };
    QString result = text;
    // Each pass works on the result of the one before, so table order matters: were "No such
    // device" tried before "No such device or address", the longer phrase would no longer match
    // and " or address" would stay in English. The table holds only the source texts; the
    // catalogue is asked on every call.
    for (const auto& [english, portuguese] : phrases)
        result.replace(QLatin1String(english), Catalogue::tr(portuguese));
    return result;
}

} // namespace vorne
