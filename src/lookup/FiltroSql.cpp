/*
 * Composes the filter's SQL texts from the base statement, the typed criterion and the chosen
 * ordering. condicaoFiltro and ordemFiltro prepare the condition and the ORDER BY list, and
 * comandoFiltro and comandoTesteFiltro put both around the same wrapped base. The other functions
 * turn a typed value into a literal or a LIKE fragment and pick the refusal message for a
 * criterion. The functions keep no state between calls.
 */
#include "lookup/FiltroSql.h"

#include "core/Catalogue.h"
#include "core/Exception.h"
#include "core/FormatSettings.h"
#include "data/Field.h"
#include "data/SqlText.h"

namespace vorne::lookup {

const char* const kDataInvalida = QT_TRANSLATE_NOOP("VORNE", "Data Inválida!\n\rEstilo válido : DD/MM/AAAA");
const char* const kCriterioIncompleto = QT_TRANSLATE_NOOP(
    "VORNE", "O critério de seleção está incompleto: cada E, OU e comparação precisa dos dois lados, e cada "
             "parêntese aberto precisa ser fechado.");
const char* const kCriterioComSequencia = QT_TRANSLATE_NOOP(
    "VORNE", "O critério de seleção não pode usar sequências (NEXTVAL, CURRVAL).");

namespace {

const QString kDesc = QStringLiteral(" desc");

bool isPlainIdentifier(const QString& name)
{
    if (name.isEmpty())
        return false;
    // Plain means an ASCII letter first, then letters, digits, _, $ or #. "CODE_1" passes;
    // "1CODE", "_X" and a name with an accent or a blank do not and get quoted.
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name[i].unicode();
        const bool letter = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
        const bool other = (c >= u'0' && c <= u'9') || c == u'_' || c == u'$' || c == u'#';
        if (!letter && (i == 0 || !other))
            return false;
    }
    return true;
}

QString wrapped(const QString& sqlBase)
{
    // As a derived table, the base can have its own WHERE or joins, and the added condition and
    // ordering refer to its result columns.
    return QStringLiteral("SELECT * FROM ( ") + sqlBase + QStringLiteral(") X");
}

QString withOrder(QString sql, const QString& ordem)
{
    if (!ordem.isEmpty())
        sql += QStringLiteral("/* Clausula ORDER BY */") + QStringLiteral(" order by ") + ordem;
    return sql;
}

} // namespace

QString condicaoFiltro(const QString& criterio, const QString& condicaoExtra)
{
    const bool temCriterio = !criterio.trimmed().isEmpty();
    const bool temExtra = !condicaoExtra.trimmed().isEmpty();
    // The parentheses keep an OR inside either part from reaching across the AND: "A or B" with
    // "C" must give "(A or B) AND (C)".
    if (temCriterio && temExtra)
        return QStringLiteral("(") + criterio + QStringLiteral(") AND (") + condicaoExtra + QStringLiteral(")");
    if (temCriterio)
        return QStringLiteral("(") + criterio + QStringLiteral(")");
    if (temExtra)
        return QStringLiteral("(") + condicaoExtra + QStringLiteral(")");
    return {};
}

QString ordemFiltro(const QStringList& itens)
{
    QStringList partes;
    for (const QString& item : itens) {
        QString nome = item;
        QString direcao;
        // "NOME desc" is split into the name "NOME" and the direction " desc", so the quotes close
        // around the name alone. The suffix is found in either letter case and written back as it
        // came.
        if (item.endsWith(kDesc, Qt::CaseInsensitive)) {
            nome = item.left(item.size() - kDesc.size());
            direcao = item.right(kDesc.size());
        }
        // A descending name is always quoted, as the remembered comma text quotes it.
        partes.append((direcao.isEmpty() && isPlainIdentifier(nome) ? nome : data::quoteIdentifier(nome)) + direcao);
    }
    return partes.join(QLatin1Char(','));
}

QString comandoFiltro(const QString& sqlBase, const QString& condicao, const QString& ordem)
{
    QString sql = wrapped(sqlBase);
    if (!condicao.trimmed().isEmpty())
        sql += QStringLiteral(" where ") + condicao.trimmed();
    return withOrder(sql, ordem);
}

QString comandoTesteFiltro(const QString& sqlBase, const QString& condicao, const QString& ordem)
{
    QString sql = wrapped(sqlBase);
    // "and 1 = 0" is added without parentheses of its own, so `condicao` must come already
    // parenthesised, as condicaoFiltro gives it. A bare "A or B" would become "A or (B and 1 = 0)"
    // and still fetch the rows of A.
    if (!condicao.trimmed().isEmpty())
        sql += QStringLiteral(" where ") + condicao.trimmed() + QStringLiteral(" and 1 = 0");
    else
        sql += QStringLiteral(" where 1 = 0");
    return withOrder(sql, ordem);
}

QString expressaoLikeFiltro(const QString& campo, int opcao, const QString& valor)
{
    // Escaping comes before the wildcards are added; the other way round, the added % would be
    // escaped too.
    const QString v = data::escapeLike(valor.trimmed());
    // An `opcao` other than 1 or 2 gives the "Finalizado por" pattern, so the range has to be
    // checked by the caller.
    const QString padrao = opcao == 1 ? v + QStringLiteral("%")
                         : opcao == 2 ? QStringLiteral("%") + v + QStringLiteral("%")
                                      : QStringLiteral("%") + v;
    // The leading blank keeps the fragment apart from the criterion text it is appended to.
    return QStringLiteral(" ") + data::searchCondition(data::quoteIdentifier(campo), data::quoteString(padrao));
}

QString criterioRecusado(const QString& criterio)
{
    switch (data::conditionFault(criterio)) {
    case data::ConditionFault::None:
        return {};
    case data::ConditionFault::Incomplete:
        return Catalogue::tr(kCriterioIncompleto);
    case data::ConditionFault::Sequence:
        return Catalogue::tr(kCriterioComSequencia);
    }
    return {};
}

QString literalFiltro(const data::Field* field, const QString& valor)
{
    if (field && field->isString())
        return data::quoteString(field->storedValueOf(valor));
    if (field && field->isDateTime()) {
        QDateTime lido;
        // A value with a time is tried first and its time dropped; otherwise it is read as a plain
        // date. The validity of `data` then decides, not the second reader's result.
        QDate data;
        if (tryStrToDateTime(valor, lido))
            data = lido.date();
        else
            tryStrToDate(valor, data);
        if (!data.isValid())
            throw Exception(Catalogue::tr(kDataInvalida));
        return QStringLiteral("TO_DATE(") + data::quoteString(data.toString(QStringLiteral("dd/MM/yyyy")))
               + QStringLiteral(", 'DD-MM-YYYY')");
    }
    if (field && field->isNumeric()) {
        // "1,5" typed on a Brazilian workstation is the SQL number 1.5, never the list "1,5".
        if (valor.trimmed().isEmpty()) // an empty bound is left for the database's test to judge
            return valor;
        double numero = 0;
        if (!tryStrToFloat(valor, numero))
            throw Exception(invalidNumberMessage(valor));
        // The number is written anew from the value read, so the workstation's separators do not
        // reach the SQL text.
        return sqlNumber(numero);
    }
    // Without a field, or for a column of another class, the value goes into the SQL unquoted,
    // exactly as typed.
    return valor;
}

} // namespace vorne::lookup
