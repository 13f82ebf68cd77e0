/*
 * Fills each payment-condition query and its update object with the SQL they run, without opening
 * anything. Each configuring function first hands its SELECT to preparaConsulta, which resets the
 * query and links the two objects, then sets parameter types and display conversions where it has
 * them, and last builds the insert, modify and delete statements. The modify and delete statements
 * share one list of extra WHERE lines comparing the stored columns with the values read, so the
 * two detect a concurrent change in the same way. The objects belong to the caller, and the only
 * state kept here is constant text. Column names tie the parts together: a column renamed in a
 * SELECT must also be renamed in the :NAME and :OLD_NAME parameters that use it.
 */
#include "payment_conditions/U_Condicao_Pagamento_Dados.h"

#include <initializer_list>

#include "core/Catalogue.h"
#include "data/Query.h"
#include "data/UpdateSql.h"
#include "datamodule/SharedServices.h"
#include "payment_conditions/SituacaoCondicao.h"

namespace vorne::payment_conditions {

namespace {

// Common first step of the configuring functions. The query receives the address of the update
// object, so the caller must keep both alive together. The write statements are not touched here;
// each caller assigns them afterwards.
void preparaConsulta(data::Query& query, data::UpdateSql& update, std::initializer_list<const char*> linhas)
{
    // Closed before its database and text are replaced, so that no result of the former statement
    // stays open under the new one.
    query.close();
    query.setDatabaseName(datamodule::kDataBase);
    // Emptying the text first lets a second configuration replace the statement instead of
    // appending to it.
    query.sql().clear();
    // The SQL lines carry accented aliases and words such as "Código" and "último", so they must
    // be decoded as UTF-8; reading them as Latin-1 would change the field names and the compared
    // labels.
    for (const char* linha : linhas)
        query.sql().add(QString::fromUtf8(linha));
    // With cached updates an edit is held in the dataset until it is applied, and it is then
    // written through the update object attached next. A joined SELECT needs that object, since
    // the statement alone does not say which table to write.
    query.setCachedUpdates(true);
    query.setUpdateObject(&update);
}

// Turns source literals into the list form the update statements use, one element per SQL line.
// Because the result is a list, the shared WHERE lines can be appended to it without rebuilding
// the text.
QStringList linhas(std::initializer_list<const char*> texto)
{
    QStringList out;
    for (const char* linha : texto)
        out.append(QString::fromUtf8(linha));
    return out;
}

// The rest of a modify or delete statement's WHERE: every stored column still holds the value
// read (DECODE finds NULL equal to NULL on every back end), so a row another user changed since
// is not overwritten and the write fails with "alterado ou excluído por outro usuário".
QStringList mesmosValores(std::initializer_list<const char*> colunas)
{
    // For DESCRICAO the line built is "AND DECODE(DESCRICAO, :OLD_DESCRICAO, 1, 0) = 1": 1 when
    // both are equal or both NULL, 0 otherwise. A plain "=" would never match a NULL column, and
    // an unchanged row would be reported as changed. Each line starts with AND, so it can only
    // follow a WHERE that already has a condition.
    QStringList out;
    for (const char* coluna : colunas)
        out.append(QStringLiteral("  AND DECODE(%1, :OLD_%1, 1, 0) = 1").arg(QLatin1String(coluna)));
    return out;
}

// A day column of an installment: read as "99 - último dia mês" where "99" is stored.
QString mesmoDia(const char* coluna)
{
    // The inner DECODE turns the label back into the stored code before comparing. If the row
    // holds '99', the old value is the label, becomes '99' and matches; an old value of '15'
    // passes through unchanged. Comparing the label directly with the column would reject every
    // row that holds '99'.
    return QStringLiteral("  AND DECODE(%1, DECODE(:OLD_%1, '%2', '99', :OLD_%1), 1, 0) = 1")
        .arg(QLatin1String(coluna), kUltimoDiaMes);
}

// A billing period ("16 a Último dia Mês") or due day ("25 / Mês Atual") as read, shown in the
// language in force: its words translated, its days as they are.
QString periodoNoIdioma(const QString& texto)
{
    // The blanks around the separators matter: they keep the search from stopping at a letter "a"
    // inside a word such as "dia". In "16 a Último dia Mês" the match is at 2, so the left part is
    // "16" and the right part starts at 5, after the three characters of the separator.
    static const QString a = QStringLiteral(" a ");
    static const QString barra = QStringLiteral(" / ");
    if (const qsizetype i = texto.indexOf(a); i >= 0)
        return Catalogue::tr("%1 a %2").arg(Catalogue::translated(texto.left(i)),
                                             Catalogue::translated(texto.mid(i + a.size())));
    // Reached only when there is no " a ". "25 / Mês Atual" splits into "25" and "Mês Atual"; text
    // with neither separator, including the empty text of an installment without a period, goes to
    // the catalogue whole.
    if (const qsizetype i = texto.indexOf(barra); i >= 0)
        return Catalogue::translated(texto.left(i)) + barra + Catalogue::translated(texto.mid(i + barra.size()));
    return Catalogue::translated(texto);
}

} // namespace

// Lists the charge kinds that have no link row for this condition; a condition without links gets
// them all.
QString SQLEspeciesNaoPermitidas(double sequencialCondicao)
{
    // Fifteen significant digits keep a large key in plain digits: 1234567 stays "1234567",
    // whereas the default precision of six would give "1.23457e+06", which is not the text of the
    // key.
    return QStringLiteral("SELECT E.id_especie_cobranca \"Código\", E.descricao \"Descrição\"\n"
                          "  FROM VORNE_FIN.ESPECIE_COBRANCA E\n"
                          " WHERE NOT EXISTS (SELECT 1 FROM VORNE_VEN.CONDICAO_PAGAMENTO_ESP_COB C\n"
                          "                    WHERE C.ID_ESPECIE_COBRANCA = E.ID_ESPECIE_COBRANCA\n"
                          "                      AND C.SEQUENCIAL_CONDICAO_PAGAMENTO = '%1')")
        .arg(QString::number(sequencialCondicao, 'g', 15));
}

// The SELECT is not complete when first loaded: its third column line ends in a comma, and the
// SITUACAO column is then inserted at index 4, just before FROM. Adding or removing a line above
// FROM therefore means changing that index too. The outer join keeps conditions whose charge kind
// is empty or unknown in the list.
void configuraQ_Condicao_Pagamento(data::Query& Q_Condicao_Pagamento, data::UpdateSql& Upd_Condicao_Pagamento)
{
    // Wrapped once more so that the list's filter and title sort can wrap it again; the charge
    // kind comes from the joined row, so an unknown one reads (and is saved back) as empty.
    preparaConsulta(Q_Condicao_Pagamento, Upd_Condicao_Pagamento,
                    {"select t.* from (",
                     "SELECT C.SEQUENCIAL_CONDICAO_PAGAMENTO, C.CODIGO_CONDICAO_PAGAMENTO, C.DESCRICAO, C.DESTINO,",
                     "       E.ID_ESPECIE_COBRANCA, E.DESCRICAO DESCRICAO_ESPECIE_COBRANCA,",
                     "       C.VENCIMENTO_PROGRAMADO, C.LIMITE_DIAS, C.TIPO_PAGAMENTO, C.TIPO_CONDICAO,",
                     "  FROM VORNE_VEN.CONDICAO_PAGAMENTO C",
                     "  LEFT OUTER JOIN VORNE_FIN.ESPECIE_COBRANCA E ON (E.ID_ESPECIE_COBRANCA = C.ID_ESPECIE_COBRANCA)",
                     " ORDER BY C.CODIGO_CONDICAO_PAGAMENTO",
                     ")t"});
    // Complete or not, for every condition in the one statement (never written back).
    Q_Condicao_Pagamento.sql().insert(4, "       " + colunaSituacao() + " SITUACAO");
    // Only the displayed text is translated; the field keeps the constant as read, so code that
    // tests the situation should compare with kCompleta or kIncompleta and not with what the grid
    // shows.
    data::FieldOptions& situacao = Q_Condicao_Pagamento.fieldOptions(QStringLiteral("SITUACAO"));
    situacao.displayValue = Catalogue::translated;
    situacao.storedValues = {kCompleta, kIncompleta};
    // The charge kind's description and SITUACAO are left out because they are derived by the
    // SELECT and are not columns of this table's insert. The key is an ordinary parameter, so it
    // must be filled in before the row is applied.
    Upd_Condicao_Pagamento.insertSql = linhas(
        {"INSERT INTO VORNE_VEN.CONDICAO_PAGAMENTO",
         "  (SEQUENCIAL_CONDICAO_PAGAMENTO, CODIGO_CONDICAO_PAGAMENTO, DESCRICAO, DESTINO, ID_ESPECIE_COBRANCA,",
         "   VENCIMENTO_PROGRAMADO, LIMITE_DIAS, TIPO_PAGAMENTO, TIPO_CONDICAO)",
         "VALUES",
         "  (:SEQUENCIAL_CONDICAO_PAGAMENTO, :CODIGO_CONDICAO_PAGAMENTO, :DESCRICAO, :DESTINO, :ID_ESPECIE_COBRANCA,",
         "   :VENCIMENTO_PROGRAMADO, :LIMITE_DIAS, :TIPO_PAGAMENTO, :TIPO_CONDICAO)"});
    // The key is not among the columns set, so an edit cannot renumber a condition that child rows
    // refer to. The WHERE comes last because the comparison lines are appended to it.
    Upd_Condicao_Pagamento.modifySql = linhas(
        {"UPDATE VORNE_VEN.CONDICAO_PAGAMENTO SET",
         "  CODIGO_CONDICAO_PAGAMENTO = :CODIGO_CONDICAO_PAGAMENTO, DESCRICAO = :DESCRICAO, DESTINO = :DESTINO,",
         "  ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA, VENCIMENTO_PROGRAMADO = :VENCIMENTO_PROGRAMADO,",
         "  LIMITE_DIAS = :LIMITE_DIAS, TIPO_PAGAMENTO = :TIPO_PAGAMENTO, TIPO_CONDICAO = :TIPO_CONDICAO",
         "WHERE SEQUENCIAL_CONDICAO_PAGAMENTO = :OLD_SEQUENCIAL_CONDICAO_PAGAMENTO"});
    // The charge kind is read from the join: an unknown one reads as empty. Its NULL test goes
    // through TO_NUMBER so the parameter has a type where it stands alone (over ODBC every marker
    // is a parameter of its own, and PostgreSQL cannot type a bare "? IS NULL").
    const QStringList comoLido =
        mesmosValores({"CODIGO_CONDICAO_PAGAMENTO", "DESCRICAO", "DESTINO", "VENCIMENTO_PROGRAMADO", "LIMITE_DIAS",
                       "TIPO_PAGAMENTO", "TIPO_CONDICAO"})
        + linhas({"  AND (DECODE(ID_ESPECIE_COBRANCA, :OLD_ID_ESPECIE_COBRANCA, 1, 0) = 1",
                  "       OR TO_NUMBER(:OLD_ID_ESPECIE_COBRANCA) IS NULL",
                  "          AND ID_ESPECIE_COBRANCA NOT IN (SELECT E.ID_ESPECIE_COBRANCA FROM VORNE_FIN.ESPECIE_COBRANCA E))"});
    // AND binds tighter than OR, so the charge kind passes if it is unchanged, or if it was read
    // as NULL and the stored one is still unknown. With a stored 7 that has no charge kind row,
    // the first test fails and the second passes. If another user has meanwhile set an existing
    // kind, both fail and the write is refused.
    Upd_Condicao_Pagamento.modifySql += comoLido;
    Upd_Condicao_Pagamento.deleteSql = linhas({"DELETE VORNE_VEN.CONDICAO_PAGAMENTO",
                                               "WHERE SEQUENCIAL_CONDICAO_PAGAMENTO = :OLD_SEQUENCIAL_CONDICAO_PAGAMENTO"})
                                       + comoLido;
}

// Loads the installments of one condition together with values the database derives for display:
// position, labels, periods and the percentage total. These reflect the rows as read, so they do
// not follow pending edits until the query is read again.
void configuraQ_Parcela_Condicao(data::Query& Q_Parcela_Condicao, data::UpdateSql& Upd_Parcela_Condicao)
{
    // Read whole: a new installment is numbered by the count of the condition's installments.
    Q_Parcela_Condicao.setFetchBlock(0);
    // ROW_NUMBER and the final ORDER BY use the same columns and must change together, or the
    // numbers would no longer run 1..n down the list; the key at the end settles ties. Days '16'
    // and '99' give "16 a Último dia Mês"; due day '25' with a NULL month gives "25 / Mês Atual",
    // since NULL counts as 'A'. Percentages 30, 30 and 40 put 100 on all three rows, a NULL
    // counting as 0.
    preparaConsulta(
        Q_Parcela_Condicao, Upd_Parcela_Condicao,
        {"SELECT ROW_NUMBER() OVER (ORDER BY P.QUANTIDADE_DIAS, P.DIA_MES, P.EMISSAO_INICIAL,",
         "                           P.SEQUENCIAL_PARCELA_CONDICAO) NUMERO_PARCELA,",
         "       P.SEQUENCIAL_PARCELA_CONDICAO, P.SEQUENCIAL_CONDICAO_PAGAMENTO, P.QUANTIDADE_DIAS, P.PERCENTUAL,",
         "       P.DATA, P.DIA_SEMANA, P.DIA_MES, P.LIMITE_DIAS, P.Mes_vencimento,",
         "       DECODE(P.EMISSAO_INICIAL, '99', '99 - último dia mês', P.EMISSAO_INICIAL) EMISSAO_INICIAL,",
         "       DECODE(P.EMISSAO_FINAL, '99', '99 - último dia mês', P.EMISSAO_FINAL) EMISSAO_FINAL,",
         "       DECODE(P.DIA_VENCIMENTO, '99', '99 - último dia mês', P.DIA_VENCIMENTO) DIA_VENCIMENTO,",
         "       DECODE(P.EMISSAO_INICIAL, '99', '99 - último dia mês', P.EMISSAO_INICIAL) desc_emissao_inicial,",
         "       DECODE(P.EMISSAO_FINAL, '99', '99 - último dia mês', P.EMISSAO_FINAL) desc_emissao_final,",
         "       DECODE(P.DIA_VENCIMENTO, '99', '99 - último dia mês', P.DIA_VENCIMENTO) desc_dia_vencimento,",
         "       DECODE(NVL(P.MES_VENCIMENTO, 'A'), 'A', 'Mês Atual', 'Próximo Mês') desc_mes_vencimento,",
         "       CASE WHEN TO_NUMBER(P.EMISSAO_INICIAL) > 0",
         "            THEN DECODE(P.EMISSAO_INICIAL, '99', 'Último dia Mês', P.EMISSAO_INICIAL) || ' a ' ||",
         "                 DECODE(P.EMISSAO_FINAL, '99', 'Último dia Mês', P.EMISSAO_FINAL)",
         "            ELSE '' END desc_periodo_faturamento,",
         "       CASE WHEN TO_NUMBER(P.DIA_VENCIMENTO) > 0",
         "            THEN DECODE(P.DIA_VENCIMENTO, '99', 'Último dia', P.DIA_VENCIMENTO) || ' / ' ||",
         "                 DECODE(NVL(P.MES_VENCIMENTO, 'A'), 'A', 'Mês Atual', 'Próximo Mês')",
         "            ELSE '' END desc_periodo_vencimento,",
         "       SUM(NVL(P.PERCENTUAL, 0)) OVER () SOMA_PERCENTUAL",
         "  FROM VORNE_VEN.PARCELA_CONDICAO P",
         " WHERE P.SEQUENCIAL_PARCELA_CONDICAO > 0",
         "   AND P.Sequencial_Condicao_Pagamento = :sequencial_condicao",
         " ORDER BY P.QUANTIDADE_DIAS, P.DIA_MES, P.EMISSAO_INICIAL, P.SEQUENCIAL_PARCELA_CONDICAO"});
    Q_Parcela_Condicao.paramByName(QStringLiteral("sequencial_condicao")).setDataType(data::ParamType::Integer);
    // These two columns mix days with Portuguese words, so a lookup of the whole text would need
    // an entry for each combination; the converter translates the parts separately.
    for (const char* coluna : {"desc_periodo_faturamento", "desc_periodo_vencimento"})
        Q_Parcela_Condicao.fieldOptions(QLatin1String(coluna)).displayValue = periodoNoIdioma;
    // The number, the desc_ columns and the total are computed by the SELECT and have no place
    // here. TRUNC drops the time of day, so an installment date is stored as a day only.
    Upd_Parcela_Condicao.insertSql = linhas(
        {"INSERT INTO VORNE_VEN.PARCELA_CONDICAO",
         "  (SEQUENCIAL_PARCELA_CONDICAO, SEQUENCIAL_CONDICAO_PAGAMENTO, QUANTIDADE_DIAS, PERCENTUAL, DATA,",
         "   DIA_SEMANA, DIA_MES, LIMITE_DIAS, EMISSAO_INICIAL, EMISSAO_FINAL, DIA_VENCIMENTO, MES_VENCIMENTO)",
         "VALUES",
         "  (:SEQUENCIAL_PARCELA_CONDICAO, :SEQUENCIAL_CONDICAO_PAGAMENTO, :QUANTIDADE_DIAS, :PERCENTUAL, TRUNC(:DATA),",
         "   :DIA_SEMANA, :DIA_MES, :LIMITE_DIAS, :EMISSAO_INICIAL, :EMISSAO_FINAL, :DIA_VENCIMENTO, :MES_VENCIMENTO)"});
    // The key is also set, from its current value, while the WHERE looks for the old one; using
    // the new value in both places would miss the row if the key had changed.
    Upd_Parcela_Condicao.modifySql = linhas(
        {"UPDATE VORNE_VEN.PARCELA_CONDICAO SET",
         "  SEQUENCIAL_PARCELA_CONDICAO = :SEQUENCIAL_PARCELA_CONDICAO,",
         "  SEQUENCIAL_CONDICAO_PAGAMENTO = :SEQUENCIAL_CONDICAO_PAGAMENTO, QUANTIDADE_DIAS = :QUANTIDADE_DIAS,",
         "  PERCENTUAL = :PERCENTUAL, DATA = TRUNC(:DATA), DIA_SEMANA = :DIA_SEMANA, DIA_MES = :DIA_MES,",
         "  LIMITE_DIAS = :LIMITE_DIAS, EMISSAO_INICIAL = :EMISSAO_INICIAL, EMISSAO_FINAL = :EMISSAO_FINAL,",
         "  DIA_VENCIMENTO = :DIA_VENCIMENTO, MES_VENCIMENTO = :MES_VENCIMENTO",
         "WHERE SEQUENCIAL_PARCELA_CONDICAO = :OLD_SEQUENCIAL_PARCELA_CONDICAO"});
    // The date is written truncated to the day: a row saved and not read again holds the typed
    // date's day.
    const QStringList comoLida = mesmosValores({"SEQUENCIAL_CONDICAO_PAGAMENTO", "QUANTIDADE_DIAS", "PERCENTUAL",
                                                "DIA_SEMANA", "DIA_MES", "LIMITE_DIAS", "MES_VENCIMENTO"})
                                 + QStringList{QStringLiteral("  AND (DECODE(DATA, :OLD_DATA, 1, 0) = 1 OR DATA = TRUNC(:OLD_DATA))"),
                                               mesmoDia("EMISSAO_INICIAL"), mesmoDia("EMISSAO_FINAL"),
                                               mesmoDia("DIA_VENCIMENTO")};
    // The date has two accepted forms. One typed with the time 14:30 is stored at midnight while
    // the old value still says 14:30, so the first comparison fails and the truncated one matches.
    // Without it, a second save of the same row would look like another user's change.
    Upd_Parcela_Condicao.modifySql += comoLida;
    Upd_Parcela_Condicao.deleteSql = linhas({"DELETE VORNE_VEN.PARCELA_CONDICAO",
                                             "WHERE SEQUENCIAL_PARCELA_CONDICAO = :OLD_SEQUENCIAL_PARCELA_CONDICAO"})
                                     + comoLida;
}

// Reads the entity types linked to one condition. The inner join supplies their code and
// description, and a link without a matching type is not returned. There is no ORDER BY, so
// callers cannot rely on the order of the rows.
void configuraQ_Tipo_Entidade(data::Query& Q_Tipo_Entidade, data::UpdateSql& Upd_TipoEntidade)
{
    preparaConsulta(Q_Tipo_Entidade, Upd_TipoEntidade,
                    {"SELECT E.ID_CONDICAO_PAGAMENTO_ENTIDADE, E.SEQUENCIAL_CONDICAO_PAGAMENTO, E.ID_TIPO_ENTIDADE,",
                     "       T.CODIGO_TIPO_ENTIDADE, T.DESCRICAO",
                     "  FROM VORNE_VEN.CONDICAO_PAGAMENTO_ENTIDADE E, VORNE_VEN.TIPO_ENTIDADE T",
                     " WHERE T.ID_TIPO_ENTIDADE = E.ID_TIPO_ENTIDADE",
                     "   AND E.SEQUENCIAL_CONDICAO_PAGAMENTO = :SEQUENCIAL"});
    Q_Tipo_Entidade.paramByName(QStringLiteral("SEQUENCIAL")).setDataType(data::ParamType::Float);
    // Only the link row is written; the code and description belong to TIPO_ENTIDADE and are just
    // read.
    Upd_TipoEntidade.insertSql = linhas(
        {"INSERT INTO VORNE_VEN.CONDICAO_PAGAMENTO_ENTIDADE",
         "  (ID_CONDICAO_PAGAMENTO_ENTIDADE, SEQUENCIAL_CONDICAO_PAGAMENTO, ID_TIPO_ENTIDADE)",
         "VALUES (:ID_CONDICAO_PAGAMENTO_ENTIDADE, :SEQUENCIAL_CONDICAO_PAGAMENTO, :ID_TIPO_ENTIDADE)"});
    Upd_TipoEntidade.modifySql = linhas(
        {"UPDATE VORNE_VEN.CONDICAO_PAGAMENTO_ENTIDADE SET",
         "  SEQUENCIAL_CONDICAO_PAGAMENTO = :SEQUENCIAL_CONDICAO_PAGAMENTO, ID_TIPO_ENTIDADE = :ID_TIPO_ENTIDADE",
         "WHERE ID_CONDICAO_PAGAMENTO_ENTIDADE = :OLD_ID_CONDICAO_PAGAMENTO_ENTIDADE"});
    // The check covers the link's own columns and not the joined ones, so renaming an entity type
    // elsewhere does not block a change or removal of the link.
    const QStringList comoLida = mesmosValores({"SEQUENCIAL_CONDICAO_PAGAMENTO", "ID_TIPO_ENTIDADE"});
    Upd_TipoEntidade.modifySql += comoLida;
    Upd_TipoEntidade.deleteSql = linhas({"DELETE VORNE_VEN.CONDICAO_PAGAMENTO_ENTIDADE",
                                         "WHERE ID_CONDICAO_PAGAMENTO_ENTIDADE = :OLD_ID_CONDICAO_PAGAMENTO_ENTIDADE"})
                                 + comoLida;
}

// Reads the product groups linked to one condition, with the financial surcharge of each. Groups
// are matched on family and group code together, because the same group code may occur in several
// families; joining on the group code alone could repeat rows. Sorting is by family only, which
// leaves the order of groups inside a family open.
void configuraQ_GruposPermitidos(data::Query& Q_GruposPermitidos, data::UpdateSql& Upd_GruposPermitidos)
{
    preparaConsulta(
        Q_GruposPermitidos, Upd_GruposPermitidos,
        {"SELECT CG.id_condicao_pagamento_grupo, CG.sequencial_condicao_pagamento,",
         "       CG.CODIGO_FAMILIA \"Código Familia\", F.NOME \"Nome Familia\",",
         "       CG.CODIGO_GRUPO \"Código Grupo\", G.NOME \"Nome grupo\", CG.ACRESCIMO_FINANCEIRO \"Acrescimo\",",
         "       CG.CODIGO_FAMILIA, CG.CODIGO_GRUPO, CG.ACRESCIMO_FINANCEIRO",
         "  FROM VORNE_VEN.CONDICAO_PAGAMENTO_GRUPO CG",
         "  JOIN VORNE_MAT.FAMILIA F ON (F.CODIGO_FAMILIA = CG.CODIGO_FAMILIA)",
         "  JOIN VORNE_MAT.GRUPO G ON (G.CODIGO_FAMILIA = CG.CODIGO_FAMILIA AND G.CODIGO_GRUPO = CG.CODIGO_GRUPO)",
         " WHERE CG.SEQUENCIAL_CONDICAO_PAGAMENTO = :sequencial_condicao_pagamento",
         " ORDER BY CG.CODIGO_FAMILIA"});
    Q_GruposPermitidos.paramByName(QStringLiteral("sequencial_condicao_pagamento")).setDataType(data::ParamType::Integer);
    // The parameters bind to the plain-named columns, not to the display aliases. A value changed
    // only in "Acrescimo" would not reach the table until it is copied to ACRESCIMO_FINANCEIRO.
    Upd_GruposPermitidos.insertSql = linhas(
        {"INSERT INTO VORNE_VEN.CONDICAO_PAGAMENTO_GRUPO",
         "  (ID_CONDICAO_PAGAMENTO_GRUPO, SEQUENCIAL_CONDICAO_PAGAMENTO, CODIGO_FAMILIA, CODIGO_GRUPO, ACRESCIMO_FINANCEIRO)",
         "VALUES (:ID_CONDICAO_PAGAMENTO_GRUPO, :SEQUENCIAL_CONDICAO_PAGAMENTO, :CODIGO_FAMILIA, :CODIGO_GRUPO,",
         "        :ACRESCIMO_FINANCEIRO)"});
    Upd_GruposPermitidos.modifySql = linhas(
        {"UPDATE VORNE_VEN.CONDICAO_PAGAMENTO_GRUPO SET",
         "  SEQUENCIAL_CONDICAO_PAGAMENTO = :SEQUENCIAL_CONDICAO_PAGAMENTO, CODIGO_FAMILIA = :CODIGO_FAMILIA,",
         "  CODIGO_GRUPO = :CODIGO_GRUPO, ACRESCIMO_FINANCEIRO = :ACRESCIMO_FINANCEIRO",
         "WHERE ID_CONDICAO_PAGAMENTO_GRUPO = :OLD_ID_CONDICAO_PAGAMENTO_GRUPO"});
    // These compare the old values of the plain-named columns too, so those columns must stay in
    // the SELECT even though grids do not show them.
    const QStringList comoLido =
        mesmosValores({"SEQUENCIAL_CONDICAO_PAGAMENTO", "CODIGO_FAMILIA", "CODIGO_GRUPO", "ACRESCIMO_FINANCEIRO"});
    Upd_GruposPermitidos.modifySql += comoLido;
    Upd_GruposPermitidos.deleteSql = linhas({"DELETE VORNE_VEN.CONDICAO_PAGAMENTO_GRUPO",
                                             "WHERE ID_CONDICAO_PAGAMENTO_GRUPO = :OLD_ID_CONDICAO_PAGAMENTO_GRUPO"})
                                     + comoLido;
}

// Reads the charge kinds allowed for one condition through their link rows. Any TIPO other than
// the four listed, NULL included, falls to the DECODE default and reads "Cartão". The outer SELECT
// gives the statement a single level that can be wrapped or filtered by column name.
void configuraQ_EspecieCobrancaPermitidas(data::Query& Q_EspecieCobrancaPermitidas,
                                          data::UpdateSql& UPD_EspecieCobrancaPermitidas)
{
    preparaConsulta(Q_EspecieCobrancaPermitidas, UPD_EspecieCobrancaPermitidas,
                    {"SELECT T.* FROM (",
                     "SELECT E.ID_ESPECIE_COBRANCA, E.DESCRICAO,",
                     "       DECODE(E.TIPO, 'CO', 'Cobrança', 'CA', 'Carteira', 'CH', 'Cheque-Pré', 'AV', 'À Vista',",
                     "              'Cartão') DESCRICAO_TIPO,",
                     "       E.CODIGO_BANCO, E.COBRANCA_ELETRONICA,",
                     "       P.id_condicao_pagamento_esp_cob, P.sequencial_condicao_pagamento",
                     "  FROM VORNE_VEN.CONDICAO_PAGAMENTO_ESP_COB P, VORNE_FIN.ESPECIE_COBRANCA E",
                     " WHERE E.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA",
                     "   AND P.SEQUENCIAL_CONDICAO_PAGAMENTO = :sequencial_condicao_pagamento",
                     " ORDER BY E.ID_ESPECIE_COBRANCA",
                     ") T"});
    Q_EspecieCobrancaPermitidas.paramByName(QStringLiteral("sequencial_condicao_pagamento"))
        .setDataType(data::ParamType::Float);
    // The kind's word is read in Portuguese and shown in the language in force.
    data::FieldOptions& tipo = Q_EspecieCobrancaPermitidas.fieldOptions(QStringLiteral("DESCRICAO_TIPO"));
    // The words listed as stored values must match the DECODE results letter for letter; a kind
    // added to the SELECT needs its word here as well. QT_TRANSLATE_NOOP leaves the text as it is
    // and only marks it for the translation files.
    tipo.displayValue = Catalogue::translated;
    tipo.storedValues = {QStringLiteral(QT_TRANSLATE_NOOP("VORNE", "Cobrança")),
                         QStringLiteral(QT_TRANSLATE_NOOP("VORNE", "Carteira")),
                         QStringLiteral(QT_TRANSLATE_NOOP("VORNE", "Cheque-Pré")),
                         QStringLiteral(QT_TRANSLATE_NOOP("VORNE", "À Vista")),
                         QStringLiteral(QT_TRANSLATE_NOOP("VORNE", "Cartão"))};
    // Of the columns read, only the link's key and its two references are written; the
    // description, type and bank data stay with ESPECIE_COBRANCA.
    UPD_EspecieCobrancaPermitidas.insertSql = linhas(
        {"INSERT INTO VORNE_VEN.CONDICAO_PAGAMENTO_ESP_COB",
         "  (ID_CONDICAO_PAGAMENTO_ESP_COB, SEQUENCIAL_CONDICAO_PAGAMENTO, ID_ESPECIE_COBRANCA)",
         "VALUES (:ID_CONDICAO_PAGAMENTO_ESP_COB, :SEQUENCIAL_CONDICAO_PAGAMENTO, :ID_ESPECIE_COBRANCA)"});
    // As with installments, the link's key may be set, so the row is found by the old key.
    UPD_EspecieCobrancaPermitidas.modifySql = linhas(
        {"UPDATE VORNE_VEN.CONDICAO_PAGAMENTO_ESP_COB SET",
         "  ID_CONDICAO_PAGAMENTO_ESP_COB = :ID_CONDICAO_PAGAMENTO_ESP_COB,",
         "  SEQUENCIAL_CONDICAO_PAGAMENTO = :SEQUENCIAL_CONDICAO_PAGAMENTO, ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA",
         "WHERE ID_CONDICAO_PAGAMENTO_ESP_COB = :OLD_ID_CONDICAO_PAGAMENTO_ESP_COB"});
    // With only the two references compared, edits to the charge kind itself do not make the link
    // look changed. The same lines end the delete, so a link that was redirected to another kind
    // since it was read is not removed.
    const QStringList comoLida = mesmosValores({"SEQUENCIAL_CONDICAO_PAGAMENTO", "ID_ESPECIE_COBRANCA"});
    UPD_EspecieCobrancaPermitidas.modifySql += comoLida;
    UPD_EspecieCobrancaPermitidas.deleteSql = linhas(
        {"DELETE VORNE_VEN.CONDICAO_PAGAMENTO_ESP_COB",
         "WHERE ID_CONDICAO_PAGAMENTO_ESP_COB = :OLD_ID_CONDICAO_PAGAMENTO_ESP_COB"})
                                            + comoLida;
}

} // namespace vorne::payment_conditions
