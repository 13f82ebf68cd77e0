/*
 * Holds the rules that run while a payment condition's installments, entity types and permitted
 * groups are edited. The functions at the end hook the handlers onto the three queries, and the
 * handlers take the condition's key, its payment type and the dialogs from the editor. A refusal
 * shows a message and then aborts, so the post never reaches the database. Posting an installment
 * locks the condition, then normalises the typed texts and checks them in a fixed order.
 * Percentages are compared after rounding to four decimals, both per row and for the whole
 * condition.
 */
#include "payment_conditions/RegrasCondicaoPagamento.h"

#include <cmath>

#include "core/Catalogue.h"
#include "core/Exception.h"
#include "core/FormatSettings.h"
#include "data/Query.h"
#include "datamodule/SharedServices.h"
#include "payment_conditions/SimulaVencimentos.h"
#include "payment_conditions/SituacaoCondicao.h"
#include "payment_conditions/U_Condicao_Pagamento_Dados.h"
#include "ui/Application.h"

namespace vorne::payment_conditions {

using data::DataSet;
using data::DataSetState;
using data::Field;

namespace {

// Decodes UTF-8 because some field names carry accents, such as "Código Familia". Callers spell
// one field in different cases ("mes_vencimento", "MES_VENCIMENTO") and so depend on a lookup that
// ignores case.
Field* campo(const DataSet& ds, const char* nome)
{
    return ds.fieldByName(QString::fromUtf8(nome));
}

// Never returns, so the rules below can go on after a call as if the condition had been met,
// without an else or a return.
[[noreturn]] void recusa(EditorCondicao& editor, const QString& mensagem,
                         ui::MessageIcon icone = ui::MessageIcon::Warning)
{
    editor.aplicacao().dialogs().messageBox(mensagem, icone, ui::MessageButtons::Ok);
    abortSilently();
}

qint64 chaveCondicao(EditorCondicao& editor)
{
    // Taken from the condition being edited and not from the child row, so it is also there before
    // a child row exists.
    return editor.condicaoEditada().fieldByName(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"))->asInteger();
}

// A day text of an issue-date row: its number, 99 for the last day, 0 when empty or no integer.
int diaDe(const QString& texto)
{
    if (texto == kUltimoDiaMes)
        return 99;
    // No range check here: "45" gives 45. Judging the day is left to diaValido.
    bool ok = false;
    const int dia = texto.trimmed().toInt(&ok);
    return ok ? dia : 0;
}

// Empty counts as zero, so rows of payment types without an issue period can still be bound as
// numbers. Other text that is no number throws an exception instead of opening a dialog.
double numeroOuZero(const QString& texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return 0;
    double valor = 0;
    if (!tryStrToFloat(t, valor))
        throw Exception(Catalogue::tr("'%1' não é um valor numérico válido").arg(t));
    return valor;
}

QString tipoPagamento(EditorCondicao& editor)
{
    return editor.condicaoEditada().fieldByName(QStringLiteral("TIPO_PAGAMENTO"))->asString();
}

bool mesmoValor(const QVariant& a, const QVariant& b)
{
    // Null differs from zero although both convert to 0, and two nulls are equal. Text that is no
    // number would also convert to 0, so this suits numeric fields only.
    return a.isNull() == b.isNull() && a.toDouble() == b.toDouble();
}

// The database the posted row is written to: its checks read there, inside the save's transaction.
QString bancoDe(const DataSet& ds)
{
    // A dataset that is not a Query has no database name to offer and falls back to "Data_Base".
    const auto* q = dynamic_cast<const data::Query*>(&ds);
    return q ? q->databaseName() : QString(datamodule::kDataBase);
}

double totalGravado(const QString& banco, qint64 sequencialCondicao, qint64 excetoParcela)
{
    data::Query q;
    q.setDatabaseName(banco);
    q.sql().setText(kSQLTotalPercentual);
    q.paramByName(QStringLiteral("SEQUENCIAL_CONDICAO")).setAsInteger(sequencialCondicao);
    q.paramByName(QStringLiteral("EXCETO_PARCELA")).setAsInteger(excetoParcela);
    q.open();
    // Rounded so that leftovers of binary fractions in the sum do not reach the comparisons with
    // 100.
    return naEscalaDaColuna(q.fieldByName(QStringLiteral("TOTAL_PERCENTUAL"))->asFloat());
}

// Two clerks adding installments to one condition at once would each check the total without the
// other's row and both save. The condition's row is locked until the save's transaction ends, so
// the second check waits for the first save and counts its row.
void travaCondicao(const QString& banco, qint64 condicao)
{
    // The result is not read; opening the query is what takes the lock. It runs on the posted
    // row's own database so that the lock belongs to the save's transaction.
    data::Query q;
    q.setDatabaseName(banco);
    q.sql().setText(kSQLTravaCondicao);
    q.paramByName(QStringLiteral("CONDICAO")).setAsInteger(condicao);
    q.open();
}

// The installment's share, against what the condition's other installments hold in the database:
// the row's own stored value never counts, so a row saved again unchanged is never refused, and a
// changed one is judged by its new value only.
void regraPercentual(EditorCondicao& editor, DataSet& ds)
{
    Field* percentual = campo(ds, "PERCENTUAL");
    // An edit that leaves the share as it was skips all checks below, the one on the total
    // included.
    if (ds.state() == DataSetState::Edit) {
        if (mesmoValor(percentual->oldValue(), percentual->value()))
            return;
    } else if (ds.state() != DataSetState::Insert) {
        return;
    }
    const double P = percentual->asFloat();
    if (P < 0)
        recusa(editor, kMsgPercentualNegativo);
    // Only type "V" needs a share above zero. Other types keep the 0 that a new row is given.
    if (P == 0 && tipoPagamento(editor) == u"V")
        recusa(editor, kMsgPercentualZero);
    // An edited row is left out of the sum by the key it has in the database. An inserted one uses
    // its newly drawn key.
    const QVariant chave = ds.state() == DataSetState::Edit
                               ? campo(ds, "SEQUENCIAL_PARCELA_CONDICAO")->oldValue()
                               : campo(ds, "SEQUENCIAL_PARCELA_CONDICAO")->value();
    // With 60 held by the others, 40 gives exactly 100 and passes, while 40.0001 gives 100.0001
    // and is refused.
    const double outras = totalGravado(bancoDe(ds), chaveCondicao(editor), chave.toLongLong());
    // At the column's four decimals: rounding to two would let 99,999 + 0,004 pass as 100,00.
    if (naEscalaDaColuna(outras + P) > 100)
        recusa(editor, kMsgPorcentagemAcima);
}

// Turns the last-day text into the stored "99" and keeps the readable text in the matching desc_
// field. It has to run before regraDias, which accepts only whole numbers as days.
void textosDosDias(DataSet& ds)
{
    const std::pair<const char*, const char*> dias[] = {{"emissao_inicial", "desc_emissao_inicial"},
                                                        {"emissao_final", "desc_emissao_final"},
                                                        {"dia_vencimento", "desc_dia_vencimento"}};
    for (const auto& [nome, descricao] : dias) {
        Field* dia = campo(ds, nome);
        if (dia->asString() == kUltimoDiaMes) {
            dia->setAsString(QStringLiteral("99"));
            campo(ds, descricao)->setAsString(kUltimoDiaMes);
        } else {
            campo(ds, descricao)->setValue(dia->value());
        }
    }
}

// The month letter from the month text. Rows without a month text (variable and fixed-day
// installments, whose dialogs do not show it) keep the letter they have, "A" when none.
void letraDoMes(EditorCondicao& editor, DataSet& ds)
{
    const QString texto = campo(ds, "desc_mes_vencimento")->asString().trimmed();
    Field* letra = campo(ds, "mes_vencimento");
    // The text wins over a letter already in the row. validaVencimento reads the letter
    // afterwards, so it has to be settled before that.
    if (texto.compare(kMesAtual, Qt::CaseInsensitive) == 0)
        letra->setAsString(QStringLiteral("A"));
    else if (texto.compare(kProximoMes, Qt::CaseInsensitive) == 0)
        letra->setAsString(QStringLiteral("P"));
    else if (tipoPagamento(editor) != u"V" && tipoPagamento(editor) != u"F")
        recusa(editor, kMsgMesVazio);
    else if (letra->asString().trimmed().isEmpty())
        letra->setAsString(QStringLiteral("A"));
}

// Each payment type has its own fields to check: a number of days for "V", a day of the month and
// a limit for "F", and an issue period with a due day for the rest.
void regraDias(EditorCondicao& editor, DataSet& ds)
{
    const QString tipo = tipoPagamento(editor);
    if (tipo == u"V") {
        if (campo(ds, "QUANTIDADE_DIAS")->asFloat() < 0)
            recusa(editor, kMsgDiasNegativos);
        return;
    }
    if (tipo == u"F") {
        const double dia = campo(ds, "DIA_MES")->asFloat();
        // The comparison with floor refuses fractions, so 15 passes and 15.5 does not.
        if (dia < 1 || dia > 31 || dia != std::floor(dia))
            recusa(editor, kMsgDiaMes);
        if (campo(ds, "LIMITE_DIAS")->asFloat() < 0)
            recusa(editor, kMsgLimiteDias);
        return;
    }
    const QString inicial = campo(ds, "EMISSAO_INICIAL")->asString().trimmed();
    const QString final_ = campo(ds, "EMISSAO_FINAL")->asString().trimmed();
    const QString vencimento = campo(ds, "DIA_VENCIMENTO")->asString().trimmed();
    if (inicial.isEmpty() || final_.isEmpty())
        recusa(editor, kMsgPeriodoVazio);
    if (vencimento.isEmpty())
        recusa(editor, kMsgVencimentoVazio);
    // diaValido gives 0 for a bad day, so "32" or "abc" is refused by name while "99" passes.
    for (const QString& dia : {inicial, final_, vencimento})
        if (diaValido(dia) == 0)
            recusa(editor, Catalogue::translated(kMsgDiaInvalido).arg(dia));
    // Because 99 is larger than 31, a period from 21 to the last day is in order and one from 99
    // to 10 is not. Equal days are allowed and make a period of one day.
    if (diaValido(inicial) > diaValido(final_))
        recusa(editor, Catalogue::translated(kMsgPeriodoInvertido).arg(inicial, final_));
}

void regraTipoCondicao(EditorCondicao& editor, DataSet& ds)
{
    // Only the three fields that contradicaoTipoCondicao looks at are filled in.
    RegraVencimento parcela;
    parcela.quantidadeDias = int(campo(ds, "QUANTIDADE_DIAS")->asInteger());
    // A null field leaves the date invalid, which the rule reads as no date given.
    if (!campo(ds, "DATA")->isNull())
        parcela.data = campo(ds, "DATA")->asDateTime().date();
    parcela.diaSemana = int(campo(ds, "DIA_SEMANA")->asInteger());
    const QString recusada = contradicaoTipoCondicao(
        tipoPagamento(editor), editor.condicaoEditada().fieldByName(QStringLiteral("TIPO_CONDICAO"))->asFloat(), parcela);
    if (!recusada.isEmpty())
        recusa(editor, recusada);
}

// Runs after regraDias, so the days of an issue-date row are known to be valid by now. The row's
// own key goes along with the period, and a row coming back means refusal.
void regraPeriodoSobreposto(EditorCondicao& editor, DataSet& ds)
{
    data::Query q;
    q.setDatabaseName(bancoDe(ds));
    q.sql().setText(kSQLPeriodoSobreposto);
    q.paramByName(QStringLiteral("SEQUENCIAL_CONDICAO"))
        .setAsFloat(campo(ds, "SEQUENCIAL_CONDICAO_PAGAMENTO")->asFloat());
    q.paramByName(QStringLiteral("SEQUENCIAL_PARCELA")).setAsFloat(campo(ds, "SEQUENCIAL_PARCELA_CONDICAO")->asFloat());
    // Bound as numbers because text order would put "9" after "10".
    q.paramByName(QStringLiteral("INICIAL")).setAsFloat(numeroOuZero(campo(ds, "EMISSAO_INICIAL")->asString()));
    q.paramByName(QStringLiteral("FINAL")).setAsFloat(numeroOuZero(campo(ds, "EMISSAO_FINAL")->asString()));
    q.open();
    if (!q.isEmpty())
        recusa(editor, kMsgPeriodoExistente);
}

// Whether another row of the condition in `tabela` (key column `chave`, this row's key `esta`)
// holds the same values in `colunas`. Table and column names are ours, never typed text.
bool outraLinhaCom(const QString& tabela, const QString& chave, const QVariant& esta, qint64 condicao,
                   std::initializer_list<std::pair<QString, QVariant>> colunas)
{
    data::Query q;
    q.setDatabaseName(datamodule::kDataBase);
    q.sql().add(QStringLiteral("SELECT 1 FROM %1").arg(tabela));
    q.sql().add(QStringLiteral(" WHERE SEQUENCIAL_CONDICAO_PAGAMENTO = :CONDICAO"));
    // Leaves out the row being posted, so saving it again unchanged does not count as a duplicate.
    q.sql().add(QStringLiteral("   AND %1 <> :ESTA").arg(chave));
    // The placeholders are numbered by position, so for a group the text becomes CODIGO_FAMILIA =
    // :V0 and CODIGO_GRUPO = :V1. The second loop must walk the list in the same order and start
    // again from 0.
    int n = 0;
    for (const auto& [coluna, valor] : colunas)
        q.sql().add(QStringLiteral("   AND %1 = :V%2").arg(coluna).arg(n++));
    q.paramByName(QStringLiteral("CONDICAO")).setAsInteger(condicao);
    q.paramByName(QStringLiteral("ESTA")).setAsFloat(esta.toDouble());
    n = 0;
    // Values are bound as numbers, so the columns passed in have to be numeric.
    for (const auto& [coluna, valor] : colunas)
        q.paramByName(QStringLiteral("V%1").arg(n++)).setAsFloat(valor.toDouble());
    q.open();
    return !q.isEmpty();
}

} // namespace

// Gives the message to show, or an empty string when installment and condition agree. Both
// directions use it: an installment posted under a condition, and a condition whose type changes
// over saved installments.
QString contradicaoTipoCondicao(const QString& tipoPagamento, double tipoCondicao, const RegraVencimento& parcela)
{
    // Type 9 accepts no installment at all, whatever its values or the payment type.
    if (tipoCondicao == 9)
        return Catalogue::translated(kMsgSemPagamentoComParcelas);
    // Type 0 with "V" leaves no room for a delay: 30 days, a fixed date or a weekday each
    // contradict it. Zero days without date or weekday pass, which is how a new row starts.
    if (tipoCondicao == 0 && tipoPagamento == u"V"
        && (parcela.quantidadeDias != 0 || parcela.data.isValid() || parcela.diaSemana != 0))
        return Catalogue::translated(kMsgAVistaComPrazo);
    return {};
}

QString contradicaoCondicaoGravada(const DataSet& condicao)
{
    // Only an edit that changes the type goes on to read the saved installments; an inserted
    // condition returns empty.
    const Field* tipoCondicao = condicao.fieldByName(QStringLiteral("TIPO_CONDICAO"));
    // A condition that keeps its payment type is judged by its installments as they are saved.
    if (condicao.state() != DataSetState::Edit || mesmoValor(tipoCondicao->oldValue(), tipoCondicao->value()))
        return {};
    const QString tipo = condicao.fieldByName(QStringLiteral("TIPO_PAGAMENTO"))->asString();
    // Stops at the first installment that contradicts the new type. A condition without
    // installments passes, even when changed to type 9.
    for (const RegraVencimento& parcela :
         regrasDeVencimento(condicao.fieldByName(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"))->asInteger()))
        if (QString recusada = contradicaoTipoCondicao(tipo, tipoCondicao->asFloat(), parcela); !recusada.isEmpty())
            return recusada;
    return {};
}

double naEscalaDaColuna(double soma)
{
    // For example, 100.00004 becomes 1000000.4, rounds to 1000000 and returns as 100, while
    // 99.9999 stays below 100.
    return std::round(soma * 10000.0) / 10000.0;
}

QString textoPercentual(double valor)
{
    return formatFloat(kFormatoPercentual, naEscalaDaColuna(valor)) + QStringLiteral(" %");
}

// Returns the day itself, or 0 for anything else, which works as a flag because 0 is no valid day:
// " 7 " gives 7, "99" gives 99, "32" gives 0.
int diaValido(const QString& texto)
{
    bool ok = false;
    const int dia = texto.trimmed().toInt(&ok);
    return ok && ((dia >= 1 && dia <= 31) || dia == 99) ? dia : 0;
}

double totalPercentualGravado(qint64 sequencialCondicao, qint64 excetoParcela)
{
    // Reads "Data_Base" directly, for callers that have no dataset at hand to name the database.
    return totalGravado(datamodule::kDataBase, sequencialCondicao, excetoParcela);
}

void Q_Parcela_CondicaoBeforeOpen(EditorCondicao& editor, DataSet& DataSet)
{
    // The cast holds because ligaQ_Parcela_Condicao attaches this handler to a data::Query only.
    // The key has to be bound before the query runs, or it would not select this condition's rows.
    static_cast<data::Query&>(DataSet).paramByName(QStringLiteral("sequencial_condicao")).setAsInteger(chaveCondicao(editor));
}

void Q_Parcela_CondicaoAfterOpen(EditorCondicao& editor, DataSet& DataSet)
{
    campo(DataSet, "PERCENTUAL")->setDisplayFormat(kFormatoPercentual);
    campo(DataSet, "QUANTIDADE_DIAS")->setDisplayFormat(QStringLiteral("###,###,##0"));
    const QString tipo = tipoPagamento(editor);
    const bool variavel = tipo == u"V";
    // Stays empty for types other than "V", for which the editor is told not to show a total.
    QString total;
    if (variavel)
        total = textoPercentual(campo(DataSet, "SOMA_PERCENTUAL")->asFloat());
    editor.mostraTotal(variavel, total);
    // The situation is worked out from the installments read again by key, not from the rows of
    // the dataset just opened.
    editor.mostraSituacao(textoSituacao(situacaoCondicao(
        tipo, editor.condicaoEditada().fieldByName(QStringLiteral("TIPO_CONDICAO"))->asFloat(),
        parcelasGravadas(chaveCondicao(editor)))));
}

void Q_Parcela_CondicaoNewRecord(DataSet& DataSet)
{
    // Letter and text are set together because letraDoMes derives the letter from the text again
    // when the row is posted.
    campo(DataSet, "MES_VENCIMENTO")->setAsString(QStringLiteral("A"));
    // The month list shows the default a new row is given.
    campo(DataSet, "desc_mes_vencimento")->setAsString(kMesAtual);
}

void Q_Parcela_CondicaoAfterInsert(EditorCondicao& editor, DataSet& DataSet)
{
    // The key is drawn at insert and not at post, since the checks before the post already use it
    // to tell this row from the others.
    campo(DataSet, "sequencial_parcela_condicao")->setAsFloat(datamodule::ProximoSequencial(kSqParcelaCondicao));
    campo(DataSet, "sequencial_condicao_pagamento")->setAsInteger(chaveCondicao(editor));
    // Zero stands for "not given" in contradicaoTipoCondicao, so an untouched row contradicts
    // nothing there. For type "V" the share still has to be changed, as regraPercentual refuses 0.
    for (const char* nome : {"QUANTIDADE_DIAS", "DIA_SEMANA", "DIA_MES", "LIMITE_DIAS", "PERCENTUAL"})
        campo(DataSet, nome)->setAsInteger(0);
    // The number the row will have in the list (the new row is already counted).
    campo(DataSet, "NUMERO_PARCELA")->setAsInteger(DataSet.recordCount());
}

void Q_Parcela_CondicaoBeforePost(EditorCondicao& editor, DataSet& DataSet)
{
    // The order matters. The lock comes before the total is read, the day texts and the month
    // letter are settled before the rules that read them, and the overlap query comes last, once
    // the days are known to be usable.
    travaCondicao(bancoDe(DataSet), chaveCondicao(editor));
    regraPercentual(editor, DataSet);
    textosDosDias(DataSet);
    letraDoMes(editor, DataSet);
    regraDias(editor, DataSet);
    regraTipoCondicao(editor, DataSet);
    // The message has already been shown by then, so all that is left is to stop the post.
    if (!validaVencimento(editor, DataSet))
        abortSilently();
    regraPeriodoSobreposto(editor, DataSet);
}

bool validaVencimento(EditorCondicao& editor, DataSet& Q_Parcela_Condicao)
{
    // With letter "A", a period ending on day 20 and a due day of 10 is refused; with "P" the same
    // days pass. The last day counts as 99, so a due day of 31 is refused when the period ends on
    // the last day. Rows with both days empty compare 0 with 0 and pass.
    const int E = diaDe(campo(Q_Parcela_Condicao, "emissao_final")->asString());
    const int V = diaDe(campo(Q_Parcela_Condicao, "DIA_VENCIMENTO")->asString());
    if (campo(Q_Parcela_Condicao, "mes_vencimento")->asString() == u"A" && V < E) {
        editor.aplicacao().dialogs().messageBox(kMsgVencimentoAntesEmissao, ui::MessageIcon::Warning,
                                               ui::MessageButtons::Ok);
        return false;
    }
    return true;
}

void validaTotalParcelas(EditorCondicao& editor, DataSet& Q_Parcela_Condicao,
                         const QString& TipoPagamento, double TipoCondicao)
{
    // Only an open, non-empty list of type "V" under condition type 0 or 1 has to add up; in all
    // other cases the function returns without a check.
    if (!Q_Parcela_Condicao.active() || Q_Parcela_Condicao.isEmpty() || TipoPagamento != u"V"
        || (TipoCondicao != 0 && TipoCondicao != 1))
        return;
    // Only a total that is too low is refused here; regraPercentual guards the upper limit as each
    // row is posted.
    if (naEscalaDaColuna(campo(Q_Parcela_Condicao, "SOMA_PERCENTUAL")->asFloat()) < 100)
        recusa(editor, kMsgTotalizeParcelas);
}

void validaPorcentagem(EditorCondicao& editor)
{
    // The exact comparison works because the total comes back rounded to four decimals, which
    // makes a full total exactly 100.
    if (totalPercentualGravado(chaveCondicao(editor)) == 100)
        return;
    editor.aplicacao().dialogs().messageBox(kMsgSomaParcelas, ui::MessageIcon::Warning, ui::MessageButtons::Ok);
    DataSet& condicao = editor.condicaoEditada();
    // The condition is put back into edit mode before the abort, unless it is already being edited
    // or inserted, so it stays open for correction.
    if (condicao.state() != DataSetState::Edit && condicao.state() != DataSetState::Insert)
        condicao.edit();
    abortSilently();
}

void Q_Tipo_EntidadeAfterInsert(EditorCondicao& editor, DataSet& DataSet)
{
    // Drawn now because the duplicate check before the post leaves this row out by its key.
    campo(DataSet, "Id_Condicao_Pagamento_Entidade")->setAsFloat(datamodule::ProximoSequencial(kSqCondicaoPagamentoEntidade));
    campo(DataSet, "sequencial_condicao_pagamento")->setAsInteger(chaveCondicao(editor));
}

void Q_Tipo_EntidadeBeforePost(EditorCondicao& editor, DataSet& DataSet)
{
    const QString codigo = campo(DataSet, "Codigo_Tipo_Entidade")->asString().trimmed();
    if (codigo.isEmpty())
        recusa(editor, kMsgEntidadeVazia);
    // The user works with the code, but the row refers to the entity type by its id. A null answer
    // means that no such code exists.
    const QVariant id = datamodule::BuscaValor(QStringLiteral("VORNE_VEN.TIPO_ENTIDADE"), QStringLiteral("Id_Tipo_Entidade"),
                                            QStringLiteral("Codigo_Tipo_Entidade"), codigo, QString());
    if (id.isNull())
        recusa(editor, Catalogue::translated(kMsgEntidadeInexistente).arg(codigo));
    campo(DataSet, "Id_Tipo_Entidade")->setValue(id);
    // Compares the resolved id, so the check does not depend on how the code was typed.
    if (outraLinhaCom(QStringLiteral("VORNE_VEN.CONDICAO_PAGAMENTO_ENTIDADE"),
                      QStringLiteral("ID_CONDICAO_PAGAMENTO_ENTIDADE"),
                      campo(DataSet, "ID_CONDICAO_PAGAMENTO_ENTIDADE")->value(), chaveCondicao(editor),
                      {{QStringLiteral("ID_TIPO_ENTIDADE"), id}}))
        recusa(editor, kMsgEntidadeRepetida);
}

void Q_GruposPermitidosAfterInsert(EditorCondicao& editor, DataSet& DataSet)
{
    campo(DataSet, "Id_Condicao_pagamento_grupo")->setAsFloat(datamodule::ProximoSequencial(kSqCondicaoPagamentoGrupo));
    campo(DataSet, "Sequencial_condicao_pagamento")->setAsInteger(chaveCondicao(editor));
}

void Q_GruposPermitidosAfterOpen(DataSet& DataSet)
{
    campo(DataSet, "Acrescimo")->setDisplayFormat(QStringLiteral("##,###,##0.00"));
}

void Q_GruposPermitidosBeforePost(EditorCondicao& editor, DataSet& DataSet)
{
    {
        // The group must belong to the family chosen. recusa is not used here because the editor
        // has to be told through grupoRecusado between the message and the abort.
        data::Query grupo;
        grupo.setDatabaseName(datamodule::kDataBase);
        grupo.sql().setText(kSQLGrupoDaFamilia);
        grupo.paramByName(QStringLiteral("FAMILIA")).setValue(campo(DataSet, "Código Familia")->value());
        grupo.paramByName(QStringLiteral("GRUPO")).setValue(campo(DataSet, "Código Grupo")->value());
        grupo.open();
        if (grupo.isEmpty()) {
            editor.aplicacao().dialogs().messageBox(kMsgGrupoFamilia, ui::MessageIcon::Error, ui::MessageButtons::Ok);
            editor.grupoRecusado();
            abortSilently();
        }
    }
    // Family and group count as a pair: group 5 may appear under family 1 and again under family
    // 2, but not twice under the same one.
    if (outraLinhaCom(QStringLiteral("VORNE_VEN.CONDICAO_PAGAMENTO_GRUPO"), QStringLiteral("ID_CONDICAO_PAGAMENTO_GRUPO"),
                      campo(DataSet, "ID_CONDICAO_PAGAMENTO_GRUPO")->value(), chaveCondicao(editor),
                      {{QStringLiteral("CODIGO_FAMILIA"), campo(DataSet, "Código Familia")->value()},
                       {QStringLiteral("CODIGO_GRUPO"), campo(DataSet, "Código Grupo")->value()}}))
        recusa(editor, kMsgGrupoRepetido);
    // The write statements bind the stored names (see U_Condicao_Pagamento_Dados.h).
    campo(DataSet, "CODIGO_FAMILIA")->setValue(campo(DataSet, "Código Familia")->value());
    campo(DataSet, "CODIGO_GRUPO")->setValue(campo(DataSet, "Código Grupo")->value());
    campo(DataSet, "ACRESCIMO_FINANCEIRO")->setValue(campo(DataSet, "Acrescimo")->value());
}

// To be called before the query is opened, as beforeOpen supplies its parameter. The handlers hold
// the editor by reference, so it has to outlive their use by the query.
void ligaQ_Parcela_Condicao(data::Query& Q_Parcela_Condicao, EditorCondicao& editor)
{
    Q_Parcela_Condicao.beforeOpen = [&editor](DataSet& ds) { Q_Parcela_CondicaoBeforeOpen(editor, ds); };
    Q_Parcela_Condicao.afterOpen = [&editor](DataSet& ds) { Q_Parcela_CondicaoAfterOpen(editor, ds); };
    Q_Parcela_Condicao.onNewRecord = [](DataSet& ds) { Q_Parcela_CondicaoNewRecord(ds); };
    Q_Parcela_Condicao.afterInsert = [&editor](DataSet& ds) { Q_Parcela_CondicaoAfterInsert(editor, ds); };
    Q_Parcela_Condicao.beforePost = [&editor](DataSet& ds) { Q_Parcela_CondicaoBeforePost(editor, ds); };
}

void ligaQ_Tipo_Entidade(data::Query& Q_Tipo_Entidade, EditorCondicao& editor)
{
    Q_Tipo_Entidade.afterInsert = [&editor](DataSet& ds) { Q_Tipo_EntidadeAfterInsert(editor, ds); };
    Q_Tipo_Entidade.beforePost = [&editor](DataSet& ds) { Q_Tipo_EntidadeBeforePost(editor, ds); };
}

// As with the other two, the editor is captured by reference. The afterOpen handler only sets a
// display format and needs no editor.
void ligaQ_GruposPermitidos(data::Query& Q_GruposPermitidos, EditorCondicao& editor)
{
    Q_GruposPermitidos.afterInsert = [&editor](DataSet& ds) { Q_GruposPermitidosAfterInsert(editor, ds); };
    Q_GruposPermitidos.afterOpen = [](DataSet& ds) { Q_GruposPermitidosAfterOpen(ds); };
    Q_GruposPermitidos.beforePost = [&editor](DataSet& ds) { Q_GruposPermitidosBeforePost(editor, ds); };
}

} // namespace vorne::payment_conditions
