#pragma once
// The five datasets of the payment conditions: their statements, parameters, update statements
// and key sequences, in one place so that the list screen and the editor, which each own their
// query and update object, send exactly the same SQL.
//
// Each configura<Name> function fills a query and update object that the caller owns (usually
// components of its form made with Form::own): database "Data_Base", the SQL lines, cached
// updates on, the update object attached and its insert/modify/delete statements. It does not
// open the query and attaches no event handler: the list screen attaches its own and the editor
// attaches the rules of RegrasCondicaoPagamento.h. Call it before the first open.
// The modify and delete statements match the row as read, not only its key: a row another user
// changed or deleted in the meantime makes the write fail (and its transaction roll back) with
// "Falha na atualização: o registro foi alterado ou excluído por outro usuário." instead of
// overwriting that user's change.
//
//   Q_Condicao_Pagamento / Upd_Condicao_Pagamento   list screen; no parameter
//   Q_Parcela_Condicao / Upd_Parcela_Condicao       parameter "sequencial_condicao" (integer)
//   Q_Tipo_Entidade / Upd_TipoEntidade              parameter "SEQUENCIAL" (float)
//   Q_GruposPermitidos / Upd_GruposPermitidos       parameter "sequencial_condicao_pagamento" (integer)
//   Q_EspecieCobrancaPermitidas / UPD_EspecieCobrancaPermitidas
//                                                   parameter "sequencial_condicao_pagamento" (float)
//
// Fields the screens use (names as they come back; fieldByName ignores case):
//   Q_Condicao_Pagamento: SEQUENCIAL_CONDICAO_PAGAMENTO, CODIGO_CONDICAO_PAGAMENTO, DESCRICAO,
//     DESTINO, ID_ESPECIE_COBRANCA (from the joined charge kind), DESCRICAO_ESPECIE_COBRANCA,
//     VENCIMENTO_PROGRAMADO, LIMITE_DIAS, TIPO_PAGAMENTO, TIPO_CONDICAO, SITUACAO ("Completa" or
//     "Incompleta", read only).
//   Q_Parcela_Condicao: NUMERO_PARCELA (1..n in the list's order; the key stays behind), the
//     twelve stored columns (EMISSAO_INICIAL, EMISSAO_FINAL and
//     DIA_VENCIMENTO read "99 - último dia mês" for "99"), desc_emissao_inicial,
//     desc_emissao_final, desc_dia_vencimento, desc_mes_vencimento, desc_periodo_faturamento,
//     desc_periodo_vencimento, SOMA_PERCENTUAL (total of the rows read, on every row).
//   Q_Tipo_Entidade: ID_CONDICAO_PAGAMENTO_ENTIDADE, SEQUENCIAL_CONDICAO_PAGAMENTO,
//     ID_TIPO_ENTIDADE, CODIGO_TIPO_ENTIDADE, DESCRICAO.
//   Q_GruposPermitidos: id_condicao_pagamento_grupo, sequencial_condicao_pagamento,
//     "Código Familia", "Nome Familia", "Código Grupo", "Nome grupo", "Acrescimo"; and, for the
//     write statements only, CODIGO_FAMILIA, CODIGO_GRUPO, ACRESCIMO_FINANCEIRO. A statement
//     parameter cannot carry a blank or an accent, so the rule Q_GruposPermitidosBeforePost
//     copies the three display fields into these before every write (grids show only the
//     display fields).
//   Q_EspecieCobrancaPermitidas: ID_ESPECIE_COBRANCA, DESCRICAO, DESCRICAO_TIPO, CODIGO_BANCO,
//     COBRANCA_ELETRONICA, id_condicao_pagamento_esp_cob, sequencial_condicao_pagamento.
#include <QString>

namespace vorne::data {
class Query;
class UpdateSql;
} // namespace vorne::data

namespace vorne::payment_conditions {

// The key sequences, for ProximoSequencial.
inline const QString kSqCondicaoPagamento = QStringLiteral("VORNE_VEN.SQ_CONDICAO_PAGAMENTO");
inline const QString kSqParcelaCondicao = QStringLiteral("vorne_ven.sq_parcela_condicao");
inline const QString kSqCondicaoPagamentoEntidade = QStringLiteral("Vorne_Ven.Sq_Condicao_Pagamento_Entidade");
inline const QString kSqCondicaoPagamentoGrupo = QStringLiteral("Vorne_Ven.sq_condicao_pagamento_grupo");
inline const QString kSqCondicaoPagamentoEspCob = QStringLiteral("vorne_ven.sq_condicao_pagamento_esp_cob");

// How a day column shows and offers "99".
inline const QString kUltimoDiaMes = QStringLiteral("99 - último dia mês");
inline const QString kMesAtual = QStringLiteral("Mês Atual");
inline const QString kProximoMes = QStringLiteral("Próximo Mês");

// The lookups' statements, by name, so that the statement tests of every back end run the very
// text sent: entity types, families, the groups of a family (parameter "familia"), and the
// charge kinds not yet allowed for a condition (its key written as a text literal; a number of
// ours, never typed text).
inline const QString kSQLPesquisaTipoEntidade =
    QStringLiteral("SELECT Descricao \"Descrição\", Codigo_Tipo_Entidade \"Código\" FROM VORNE_VEN.Tipo_Entidade");
inline const QString kSQLPesquisaFamilia = QStringLiteral("SELECT Nome \"Descrição\", Codigo_Familia \"Código\" FROM VORNE_Mat.Familia");
inline const QString kSQLPesquisaGrupo = QStringLiteral("SELECT Nome \"Descrição\", Codigo_Grupo \"Código\" FROM VORNE_Mat.Grupo\r\n"
                                                        "WHERE codigo_familia = :familia");
QString SQLEspeciesNaoPermitidas(double sequencialCondicao);

void configuraQ_Condicao_Pagamento(data::Query& Q_Condicao_Pagamento, data::UpdateSql& Upd_Condicao_Pagamento);
void configuraQ_Parcela_Condicao(data::Query& Q_Parcela_Condicao, data::UpdateSql& Upd_Parcela_Condicao);
void configuraQ_Tipo_Entidade(data::Query& Q_Tipo_Entidade, data::UpdateSql& Upd_TipoEntidade);
void configuraQ_GruposPermitidos(data::Query& Q_GruposPermitidos, data::UpdateSql& Upd_GruposPermitidos);
void configuraQ_EspecieCobrancaPermitidas(data::Query& Q_EspecieCobrancaPermitidas,
                                          data::UpdateSql& UPD_EspecieCobrancaPermitidas);

} // namespace vorne::payment_conditions
