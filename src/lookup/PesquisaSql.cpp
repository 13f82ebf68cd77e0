/*
 * Builds and edits the lookup statements. The later dialogs keep the statement as a list of lines
 * in which two marker comments hold the places of WHERE and ORDER BY; aplicaWhere and
 * ordenaPorCampo find those markers and replace the lines there, so a search can be repeated. The
 * first generation has no markers: sqlEstreitado wraps the caller's statement and ordenaPorTitulo
 * cuts and rejoins its text. Predicado, linhaWhere and the pattern helpers write the conditions.
 */
#include "lookup/PesquisaSql.h"

#include "data/SqlStrings.h"
#include "data/SqlText.h"

#include <algorithm>

namespace vorne::lookup {

namespace {

// The last line containing `marca`; -1 when none does.
int ultimaLinhaCom(const data::SqlStrings& sql, const QString& marca)
{
    // Searching from the end finds the dialog's own marker even when the caller's SQL above it
    // contains the same text.
    for (int i = sql.count() - 1; i >= 0; --i)
        if (sql.at(i).contains(marca))
            return i;
    return -1;
}

// `texto` from `inicio` up to `fim` (exclusive); empty when the range is empty.
QString trecho(const QString& texto, qsizetype inicio, qsizetype fim)
{
    return fim > inicio ? texto.mid(inicio, fim - inicio) : QString();
}

bool comparaTexto(const QString& operador)
{
    // These three words become LIKE patterns. Any other operator is copied into the SQL as it
    // stands, so it has to be a real comparison sign.
    return operador == QLatin1String("Contendo") || operador == QLatin1String("Iniciado")
           || operador == QLatin1String("Finalizado");
}

// The LIKE pattern of a text operator for the trimmed value, its own % and _ escaped.
QString padraoLike(const QString& operador, const QString& valor)
{
    // The value is escaped first, so the % added below are the pattern's only wildcards.
    const QString v = data::escapeLike(valor.trimmed());
    const QString p = QStringLiteral("%");
    if (operador == QLatin1String("Contendo"))
        return p + v + p;
    if (operador == QLatin1String("Iniciado"))
        return v + p;
    return p + v;
}

// "%" before and after `t` (modo 1, "Conteúdo"), after (2, "Iniciado por") or before (3).
QString comCuringas(const QString& t, int modo)
{
    const QString p = QStringLiteral("%");
    return modo == 1 ? p + t + p : modo == 2 ? t + p : p + t;
}

} // namespace

QStringList sqlPesquisa(const QString& sql, const QString& campoOrdem)
{
    // Each marker needs a line to itself, because aplicaWhere and ordenaPorCampo remove whole
    // lines.
    QStringList linhas{QStringLiteral("SELECT * FROM ("), sql, QStringLiteral(")"), kMarcaWhere, kMarcaOrdem};
    if (!campoOrdem.isEmpty())
        linhas.append(QStringLiteral("ORDER BY ") + data::quoteIdentifier(campoOrdem.trimmed()));
    return linhas;
}

QStringList sqlPesquisaReport(const QString& sql)
{
    return {QStringLiteral("SELECT T.*  FROM ("), sql, QStringLiteral(") T "), kMarcaWhere, kMarcaOrdem};
}

QString Predicado(const QString& operador, const QString& valor)
{
    const QString fim = QStringLiteral(" ");
    if (comparaTexto(operador))
        return QStringLiteral("LIKE ") + data::quoteString(padraoLike(operador, valor)) + data::likeEscapeClause() + fim;
    return operador + QStringLiteral(" ") + data::quoteString(valor.trimmed()) + fim;
}

QString linhaWhere(const QString& campo, CasoPesquisa caso, const QString& operador, const QString& valor)
{
    const QString coluna = data::quoteIdentifier(campo);
    const QString where = QStringLiteral("WHERE ");
    switch (caso) {
    case CasoPesquisa::Maiusculas:
    case CasoPesquisa::Minusculas:
        // For a text operator both options give the same condition, as searchCondition already
        // ignores letter case.
        if (comparaTexto(operador))
            return where + data::searchCondition(coluna, data::quoteString(padraoLike(operador, valor))) + u' ';
        // Column and value must be brought to the same case: NOME, ">=" and "ana" give WHERE
        // Upper("NOME") >= 'ANA'.
        if (caso == CasoPesquisa::Maiusculas)
            return where + QStringLiteral("Upper(") + coluna + QStringLiteral(") ") + Predicado(operador, valor.toUpper());
        return where + QStringLiteral("Lower(") + coluna + QStringLiteral(") ") + Predicado(operador, valor.toLower());
    case CasoPesquisa::Identico:
        break;
    }
    return where + coluna + u' ' + Predicado(operador, valor);
}

void aplicaWhere(data::SqlStrings& sql, const QString& linha)
{
    const int w = std::max(ultimaLinhaCom(sql, kMarcaWhere), 0);
    const int o = std::max(ultimaLinhaCom(sql, kMarcaOrdem), 0);
    for (int i = w; i < o; ++i)
        sql.removeAt(w);
    sql.insert(w, kMarcaWhere);
    sql.insert(w + 1, linha);
}

void ordenaPorCampo(data::SqlStrings& sql, const QString& campo, bool texto)
{
    // The old marker goes together with the lines below it and is added again; without one, both
    // lines are simply put at the end.
    const int o = ultimaLinhaCom(sql, kMarcaOrdem);
    if (o >= 0)
        while (sql.count() > o)
            sql.removeAt(o);
    sql.add(kMarcaOrdem);
    sql.add(QStringLiteral("ORDER BY ") + data::titleSortItem(data::quoteIdentifier(campo), texto));
}

QString linhaAtivo(const QString& campoAtivo, bool ativos, bool inativos)
{
    // Asking for neither kind filters nothing, just as asking for both does.
    if (ativos == inativos)
        return {};
    return QStringLiteral(" AND ") + data::quoteIdentifier(campoAtivo) + (ativos ? QStringLiteral(" = 1 ")
                                                                                 : QStringLiteral(" = 0 "));
}

QString padraoWordSearch(const QString& texto, int modo)
{
    // For example, " ana " gives "%ANA%" with modo 1, "ANA%" with 2 and "%ANA" with 3.
    return comCuringas(texto.trimmed().toUpper(), modo);
}

QString sqlEstreitado(const QString& sql, const QString& campo, bool campoTexto)
{
    const QString coluna = QStringLiteral("X.") + data::quoteIdentifier(campo);
    // A number or date column is turned into text first, since the parameter is a text pattern.
    const QString comoTexto = campoTexto ? coluna : QStringLiteral("TO_CHAR(") + coluna + QStringLiteral(")");
    QString interno = sql;
    // Line breaks at the end are dropped, because exactly one is written before the closing
    // parenthesis.
    while (interno.endsWith(QLatin1Char('\n')) || interno.endsWith(QLatin1Char('\r')))
        interno.chop(1);
    // The caller's statement may end in a line comment: the closing parenthesis gets a line of its own.
    return QStringLiteral("SELECT * FROM (\r\n") + interno + QStringLiteral("\r\n) X WHERE ")
           + data::searchCondition(comoTexto, QStringLiteral(":") + kParametroEstreito) + QStringLiteral("\r\n");
}

QString padraoEstreito(const QString& texto, int modo)
{
    return comCuringas(data::escapeLike(texto.trimmed()), modo);
}

QString ordenaPorTitulo(const QString& texto, const QString& campo)
{
    // The lower-case copy serves only to find the keywords; the pieces are cut from `texto`, so
    // names and literals keep their letter case.
    const QString minusculo = texto.toLower();
    const qsizetype w = minusculo.indexOf(QLatin1String("where"));
    // An ORDER BY ahead of the WHERE belongs to a sub-query: only one after it counts, so the
    // caller's condition is never cut off.
    const qsizetype o = minusculo.indexOf(QLatin1String("order by"), std::max<qsizetype>(w, 0));
    // `texto` must end in CR LF: two characters are taken off without a look at them.
    const qsizetype fimTexto = texto.size() - 2; // the final line break
    QString cabeca = texto;
    QString parteWhere;
    QString parteOrdem;
    if (w >= 0) {
        cabeca = texto.left(w);
        // 6 is "where" and the blank after it, and the 9 used further down is "order by" and its
        // blank.
        parteWhere = trecho(texto, w + 6, o >= 0 ? o : fimTexto);
    } else if (o >= 0) {
        cabeca = texto.left(o);
    }
    if (o >= 0)
        parteOrdem = trecho(texto, o + 9, fimTexto);

    QString novo = cabeca;
    if (!parteWhere.trimmed().isEmpty())
        novo += QStringLiteral(" where ") + parteWhere.trimmed();
    const QString q = data::quoteIdentifier(campo);
    const QString direcao = texto.contains(QStringLiteral(" order by ") + q + kOrdemAsc) ? kOrdemDesc : kOrdemAsc;
    // True only when the old ordering was the bare quoted column, with no direction; the statement
    // then comes back without an ORDER BY.
    if (parteOrdem != q)
        novo += QStringLiteral(" order by ") + q + direcao;
    return novo;
}

} // namespace vorne::lookup
