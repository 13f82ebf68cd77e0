// The Oracle-to-SQLite translator on any text (see TranslatorProperties.h).
#include "TranslatorProperties.h"
#include "drivers/sqlite/OracleTranslator.h"

using namespace vorne;
using namespace vorne::db::sqlite;

namespace {
const OracleTranslator& translator()
{
    // The registry is filled once, and this shared pointer stays static because the translator
    // below is handed only the raw address from get().
    static const auto routines = [] {
        auto registry = std::make_shared<RoutineRegistry>();
        for (const char* name : {"VORNE.PKG_VORNE.GET_EMPRESA", "VORNE.PKG_VORNE.GET_NO_INSERT", "VORNE.PKG_ERRO.MENSAGEM_ERRO"})
            registry->add({QString::fromLatin1(name), 0, 1, false, {}});
        for (const char* name : {"VORNE.PKG_VORNE.SET_EMPRESA", "VORNE.SET_NLS_PARAMETERS", "SYS.SET_ROLE"})
            registry->add({QString::fromLatin1(name), 0, 2, true, {}});
        return registry;
    }();
    // The predicate answers true for just these two names, compared with exact case.
    static const OracleTranslator t({routines.get(), [](const QString& name) {
                                         return name == QLatin1String("VORNE_FIS.EMPRESA") || name == QLatin1String("VORNE_VEN.CONDICAO_PAGAMENTO");
                                     }});
    return t;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::checkTranslator(fuzz::text(data, size), [](const QString& sql) {
        const Translation t = translator().translate(sql);
        // The role flag starts false and, once one statement contains the set-role function name,
        // stays true for the rest. checkTranslator then skips the parameter and literal
        // comparisons for the whole text but still makes its password checks.
        fuzz::TranslatedText out{t.parameterNames, {}, t.shownSql, false};
        for (const QByteArray& statement : t.statements) {
            out.statements.append(QString::fromUtf8(statement));
            out.role = out.role || statement.contains(OracleTranslator::functionName(kSetRoleRoutine));
        }
        return out;
    });
    return 0;
}
