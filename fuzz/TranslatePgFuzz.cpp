// The Oracle-to-PostgreSQL translator on any text (see TranslatorProperties.h).
#include "TranslatorProperties.h"
#include "drivers/qtsql/PgTranslator.h"

using namespace vorne;
using namespace vorne::db::qtsql;

namespace {
const PgTranslator& translator()
{
    // Both objects are static, so the routine list is built on the first input and reused for
    // later ones. The translator receives the catalogue's address, and the catalogue has to live
    // at least as long as it does; as the first one constructed, it is also destroyed last.
    static const PgRoutineCatalog routines = {
        {QStringLiteral("VORNE.PKG_VORNE.GET_NO_INSERT"), {QStringLiteral("vorne.pkg_vorne__get_no_insert"), false}},
        {QStringLiteral("VORNE.PKG_VORNE.GET_EMPRESA"), {QStringLiteral("vorne.pkg_vorne__get_empresa"), false}},
        {QStringLiteral("VORNE.PKG_VORNE.SET_EMPRESA"), {QStringLiteral("vorne.pkg_vorne__set_empresa"), true}},
        {QStringLiteral("VORNE.SET_NLS_PARAMETERS"), {QStringLiteral("vorne.set_nls_parameters"), true}},
        {QStringLiteral("VORNE.PKG_ERRO.MENSAGEM_ERRO"), {QStringLiteral("vorne.pkg_erro__mensagem_erro"), false}},
    };
    static const PgTranslator t(&routines);
    return t;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A result marked as a refusal goes in as the role flag, which skips the comparison of
    // parameters and literals.
    fuzz::checkTranslator(fuzz::text(data, size), [](const QString& sql) {
        const PgTranslation t = translator().translate(sql);
        return fuzz::TranslatedText{t.parameterNames, t.statements, t.shownSql, t.resultIsRefusal};
    });
    return 0;
}
