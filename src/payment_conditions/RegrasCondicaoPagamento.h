#pragma once
// The rules that guard a payment condition's child rows: keys and defaults of new rows, the
// refusals at post (percentage total, overlapping billing periods, due day before the period's
// end, group outside its family), the installment list's formats and total label, and the checks
// the editor runs before it lets the user leave (validaTotalParcelas) or on request
// (validaPorcentagem).
//
// The rules do not know the editor's class: they reach what they need of it through the
// EditorCondicao interface, which the editor implements and hands to the liga* functions; those
// attach every handler to its query (the editor outlives the queries it owns):
//
//   liga Q_Parcela_Condicao: beforeOpen, afterOpen, onNewRecord, afterInsert, beforePost
//   liga Q_Tipo_Entidade:    afterInsert, beforePost
//   liga Q_GruposPermitidos: afterInsert, afterOpen, beforePost
//
// Percentage rules compare the other installments' stored total plus the row being posted, so
// a row saved again with its own percentage is never counted twice. They read on the posted
// query's own database, after locking the condition's row until the save's transaction ends, so
// two clerks saving installments of one condition at once are checked one after the other and
// the second sees the first's row. Day values, billing periods,
// the due month and the codes of entity types and groups are checked before anything is
// written, and an entity type or group is allowed at most once per condition.
//
// A refusal shows its message through the application's dialogs (OK button, icon as named) and
// then throws vorne::Abort, so the save of the detail base rolls back and the dialog stays open
// with the user's values. Errors of the queries, of ProximoSequencial and conversions propagate.
// Every temporary query lives for one call.
//
// The editor's private methods validaTotalParcelas / validaVencimento and its published
// validaPorcentagem simply call the functions of the same name below.
#include <QCoreApplication>
#include <QString>

#include "payment_conditions/EditorCondicao.h"

namespace vorne::data {
class DataSet;
class Query;
} // namespace vorne::data

namespace vorne::payment_conditions {

struct RegraVencimento;

// The statements the rules send, by name, so that the statement tests of every back end run the
// very text sent: another billing period of the condition that meets the one being posted, the
// percentage total of the condition's other installments, the condition's row locked until the
// save's transaction ends, the group of a family.
inline const QString kSQLPeriodoSobreposto = QStringLiteral(
    "SELECT SEQUENCIAL_PARCELA_CONDICAO FROM VORNE_VEN.PARCELA_CONDICAO\r\n"
    " WHERE SEQUENCIAL_CONDICAO_PAGAMENTO = :SEQUENCIAL_CONDICAO\r\n"
    "   AND SEQUENCIAL_PARCELA_CONDICAO <> :SEQUENCIAL_PARCELA\r\n"
    "   AND ((:INICIAL BETWEEN TO_NUMBER(EMISSAO_INICIAL) AND TO_NUMBER(EMISSAO_FINAL))\r\n"
    "     OR (:FINAL BETWEEN TO_NUMBER(EMISSAO_INICIAL) AND TO_NUMBER(EMISSAO_FINAL))\r\n"
    "     OR (:INICIAL < TO_NUMBER(EMISSAO_INICIAL) AND TO_NUMBER(EMISSAO_FINAL) < :FINAL))");
inline const QString kSQLTotalPercentual = QStringLiteral(
    "SELECT SUM(PERCENTUAL) TOTAL_PERCENTUAL FROM VORNE_VEN.V_PARCELA_CONDICAO \r\n"
    "WHERE (Sequencial_Condicao_Pagamento = :sequencial_condicao) \r\n"
    " AND Sequencial_Parcela_Condicao > 0 \r\n"
    " AND Sequencial_Parcela_Condicao <> :exceto_parcela ");
inline const QString kSQLTravaCondicao = QStringLiteral(
    "SELECT SEQUENCIAL_CONDICAO_PAGAMENTO FROM VORNE_VEN.CONDICAO_PAGAMENTO\r\n"
    " WHERE SEQUENCIAL_CONDICAO_PAGAMENTO = :CONDICAO FOR UPDATE");
inline const QString kSQLGrupoDaFamilia = QStringLiteral(
    "SELECT * FROM VORNE_MAT.GRUPO\r\n"
    " WHERE CODIGO_FAMILIA = :FAMILIA\r\n"
    "   AND CODIGO_GRUPO = :GRUPO");

inline const QString kMsgPercentualZero =
    QStringLiteral(QT_TRANSLATE_NOOP("VORNE", "Operação não permitida! Percentual igual a zero. Por favor verifique."));
inline const QString kMsgPorcentagemAcima = QStringLiteral(QT_TRANSLATE_NOOP("VORNE", "Porcentagem não deve ultrapassar a 100%!"));
inline const QString kMsgPeriodoExistente = QStringLiteral(QT_TRANSLATE_NOOP("VORNE",
    "Operação não permitida! Já Existe uma Parcela Cadastrada Para este Período. Por favor verifique."));
inline const QString kMsgVencimentoAntesEmissao =
    QStringLiteral(QT_TRANSLATE_NOOP("VORNE", "Data de Vencimento Não pode ser Inferior a Data de Emissão. \rO Dia de Vencimento está Menor, "
                   "que o Dia Final de Emissão. Por Favor Verifique!"));
inline const QString kMsgTotalizeParcelas =
    QStringLiteral(QT_TRANSLATE_NOOP("VORNE", "Por favor, Totalize o valor para o Percentual de 100% na aba \"Parcelas\""));
inline const QString kMsgSomaParcelas = QStringLiteral(QT_TRANSLATE_NOOP("VORNE", "A Soma das Parcelas Deve Ser Igual a 100%"));
inline const QString kMsgGrupoFamilia = QStringLiteral(QT_TRANSLATE_NOOP("VORNE", "Esse Grupo não é dessa Família!"));
inline const QString kMsgPercentualNegativo =
    QStringLiteral(QT_TRANSLATE_NOOP("VORNE", "Operação não permitida! Percentual negativo. Por favor verifique."));
inline const QString kMsgDiasNegativos =
    QStringLiteral(QT_TRANSLATE_NOOP("VORNE", "Operação não permitida! Quantidade de dias negativa. Por favor verifique."));
inline const QString kMsgDiaMes =
    QStringLiteral(QT_TRANSLATE_NOOP("VORNE", "Operação não permitida! O Dia do Mês deve estar entre 1 e 31. Por favor verifique."));
inline const QString kMsgLimiteDias =
    QStringLiteral(QT_TRANSLATE_NOOP("VORNE", "Operação não permitida! Limite de dias negativo. Por favor verifique."));
inline const QString kMsgPeriodoVazio =
    QStringLiteral(QT_TRANSLATE_NOOP("VORNE", "Operação não permitida! Informe o início e o fim do Período Faturamento. Por favor verifique."));
inline const QString kMsgDiaInvalido = QStringLiteral(QT_TRANSLATE_NOOP("VORNE",
    "Operação não permitida! O dia \"%1\" não existe: informe de 1 a 31 ou 99 - último dia mês. Por favor verifique."));
inline const QString kMsgPeriodoInvertido = QStringLiteral(QT_TRANSLATE_NOOP("VORNE",
    "Operação não permitida! O Período Faturamento \"%1 à %2\" termina antes de começar. Por favor verifique."));
inline const QString kMsgVencimentoVazio =
    QStringLiteral(QT_TRANSLATE_NOOP("VORNE", "Operação não permitida! Informe o Dia Vencimento. Por favor verifique."));
inline const QString kMsgMesVazio =
    QStringLiteral(QT_TRANSLATE_NOOP("VORNE", "Operação não permitida! Informe o mês do vencimento (Mês Atual ou Próximo Mês). Por favor verifique."));
inline const QString kMsgEntidadeVazia = QStringLiteral(QT_TRANSLATE_NOOP("VORNE", "Informe o Tipo de Entidade! Por favor verifique."));
inline const QString kMsgEntidadeInexistente =
    QStringLiteral(QT_TRANSLATE_NOOP("VORNE", "Tipo de Entidade \"%1\" não cadastrado! Por favor verifique."));
inline const QString kMsgEntidadeRepetida =
    QStringLiteral(QT_TRANSLATE_NOOP("VORNE", "Este Tipo de Entidade já é permitido nesta condição! Por favor verifique."));
inline const QString kMsgAVistaComPrazo = QStringLiteral(QT_TRANSLATE_NOOP("VORNE",
    "Operação não permitida! Numa condição à vista a parcela vence na emissão: 0 dias, sem data e sem dia da semana. "
    "Para vender a prazo, mude o Tipo de Pagamento. Por favor verifique."));
inline const QString kMsgSemPagamentoComParcelas = QStringLiteral(QT_TRANSLATE_NOOP("VORNE",
    "Operação não permitida! Uma condição sem pagamento não tem parcelas. Exclua as parcelas ou mude o Tipo de "
    "Pagamento. Por favor verifique."));
inline const QString kMsgGrupoRepetido =
    QStringLiteral(QT_TRANSLATE_NOOP("VORNE", "Este Grupo já é permitido nesta condição! Por favor verifique."));

void ligaQ_Parcela_Condicao(data::Query& Q_Parcela_Condicao, EditorCondicao& editor);
void ligaQ_Tipo_Entidade(data::Query& Q_Tipo_Entidade, EditorCondicao& editor);
void ligaQ_GruposPermitidos(data::Query& Q_GruposPermitidos, EditorCondicao& editor);

// The handlers one by one, as liga* attaches them.
void Q_Parcela_CondicaoBeforeOpen(EditorCondicao& editor, data::DataSet& DataSet);
void Q_Parcela_CondicaoAfterOpen(EditorCondicao& editor, data::DataSet& DataSet);
void Q_Parcela_CondicaoNewRecord(data::DataSet& DataSet);
void Q_Parcela_CondicaoAfterInsert(EditorCondicao& editor, data::DataSet& DataSet);
void Q_Parcela_CondicaoBeforePost(EditorCondicao& editor, data::DataSet& DataSet);
void Q_Tipo_EntidadeAfterInsert(EditorCondicao& editor, data::DataSet& DataSet);
void Q_Tipo_EntidadeBeforePost(EditorCondicao& editor, data::DataSet& DataSet);
void Q_GruposPermitidosAfterInsert(EditorCondicao& editor, data::DataSet& DataSet);
void Q_GruposPermitidosAfterOpen(data::DataSet& DataSet);
void Q_GruposPermitidosBeforePost(EditorCondicao& editor, data::DataSet& DataSet);

// The due day of an issue-date row may not come before its period's last day when it falls in
// the issue month. Shows the message and returns false when it does.
bool validaVencimento(EditorCondicao& editor, data::DataSet& Q_Parcela_Condicao);
// Before leaving a kind-V condition of "À Vista" or "À Prazo": its installments as last read must
// total at least 100. Refuses (message, then Abort) otherwise.
void validaTotalParcelas(EditorCondicao& editor, data::DataSet& Q_Parcela_Condicao,
                         const QString& TipoPagamento, double TipoCondicao);
// The stored installments must total exactly 100; otherwise the message, the condition back in
// edit mode and Abort.
void validaPorcentagem(EditorCondicao& editor);

// What the condition's payment type (TIPO_CONDICAO) allows of an installment: "Sem Pagamento"
// (9) none at all; a variable (V) "À Vista" (0) only one due on the issue day. The refusal, or
// empty. Fixed-day conditions are "À Vista" by default and are left as they are.
QString contradicaoTipoCondicao(const QString& tipoPagamento, double tipoCondicao, const RegraVencimento& parcela);
// The same for the condition row `condicao` against its stored installments, when its payment
// type is being changed (the list's before-post); empty when nothing contradicts it.
QString contradicaoCondicaoGravada(const data::DataSet& condicao);

// PERCENTUAL holds four decimals: shown with two at least and every one that is stored, so that
// 33,333 never reads as 33,33.
inline const QString kFormatoPercentual = QStringLiteral("##,###,##0.00##");
// A sum of stored percentages at the column's scale (four decimals): binary floats add 33.33 +
// 33.33 + 33.34 to not quite 100, and 99.999 must stay 99.999.
double naEscalaDaColuna(double soma);
// A percentage as the screens write it, with its stored decimals: "33,333 %".
QString textoPercentual(double valor);

// The stored total of a condition's installments (keys above 0) other than `excetoParcela`,
// null read as 0.
double totalPercentualGravado(qint64 sequencialCondicao, qint64 excetoParcela = 0);
// A stored day text: 1 to 31, or 99 for the last day of the month; 0 when it is none of these.
int diaValido(const QString& texto);

} // namespace vorne::payment_conditions
