/*
 * Judges whether a payment condition's installments are complete, once in C++ for a single
 * condition with the reasons, and once as an SQL expression for a whole list. The C++ path reads
 * the stored rows with parcelasGravadas, passes them to situacaoCondicao, which fills a list of
 * faults, and textoSituacao turns the result into one line of text. colunaSituacao states the same
 * rules in SQL, so a change to a rule has to be made in both places or the list and the editor
 * will disagree. Nothing is kept between calls.
 */
#include "payment_conditions/SituacaoCondicao.h"

#include "core/Catalogue.h"
#include "core/FormatSettings.h"
#include "data/Query.h"
#include "data/SqlText.h"
#include "datamodule/SharedServices.h"
#include "payment_conditions/RegrasCondicaoPagamento.h"

namespace vorne::payment_conditions {

namespace {

QString faixa(int de, int ate)
{
    return de == ate ? Catalogue::tr("dia %1").arg(de) : Catalogue::tr("dias %1 a %2").arg(de).arg(ate);
}

// Runs of consecutive days of 1..31 for which `cond` holds, as "dia 5" / "dias 21 a 25".
template <typename Cond>
QStringList faixas(const int (&vezes)[32], Cond cond)
{
    // `inicio` holds the first day of the open run, or 0 when none is open. The loop goes one day
    // past the month because a run is only written when a day outside it is met: at 32 `dentro` is
    // false without reading vezes[32], which closes a run that reaches 31.
    QStringList out;
    int inicio = 0;
    for (int dia = 1; dia <= 32; ++dia) {
        const bool dentro = dia <= 31 && cond(vezes[dia]);
        if (dentro && inicio == 0)
            inicio = dia;
        if (!dentro && inicio != 0) {
            out << faixa(inicio, dia - 1);
            inicio = 0;
        }
    }
    return out;
}

// A period's day as a number from 1 to 31, or 0 when diaValido refuses the text; callers must test
// for 0 before using it as an index.
int diaDoPeriodo(const QString& texto)
{
    const int dia = diaValido(texto);
    return dia == 99 ? 31 : dia;
}

} // namespace

SituacaoCondicao situacaoCondicao(const QString& tipoPagamento, double tipoCondicao,
                                  const QList<ParcelaSituacao>& parcelas)
{
    SituacaoCondicao s;
    if (tipoPagamento == u"V" || tipoPagamento == u"F") {
        if (tipoPagamento == u"V" && tipoCondicao == 9) {
            s.completa = true;
            return s;
        }
        // With no installments the total stays 0 and the condition lacks 100 %.
        double total = 0;
        for (const ParcelaSituacao& p : parcelas)
            total += p.percentual;
        // At the column's four decimals: 99,999 is not complete, and float noise never hides 100.
        total = naEscalaDaColuna(total);
        // The difference is rounded again because the subtraction brings back float noise: for
        // 86.67 it must give 13.33, not 13.3299999.
        if (total < 100)
            s.faltas << Catalogue::tr("faltam %1 %").arg(formatFloat(kFormatoPercentual, naEscalaDaColuna(100 - total)));
        else if (total > 100)
            s.faltas << Catalogue::tr("excedem %1 %").arg(formatFloat(kFormatoPercentual, naEscalaDaColuna(total - 100)));
        s.completa = s.faltas.isEmpty();
        return s;
    }
    // Any type other than V or F is judged by billing periods. vezes[d] counts the periods holding
    // day d; index 0 is unused.
    int vezes[32] = {};
    QStringList invalidos;
    for (const ParcelaSituacao& p : parcelas) {
        const int inicio = diaDoPeriodo(p.emissaoInicial);
        const int fim = diaDoPeriodo(p.emissaoFinal);
        // An invalid period, such as 25 to 5, is reported and counts for no day, so the days it
        // was meant to cover can also appear as lacking a period.
        if (inicio == 0 || fim == 0 || inicio > fim) {
            invalidos << Catalogue::tr("período \"%1 à %2\" inválido").arg(p.emissaoInicial, p.emissaoFinal);
            continue;
        }
        for (int dia = inicio; dia <= fim; ++dia)
            ++vezes[dia];
    }
    // Example: periods 1 to 10, 10 to 20 and 26 to 99 leave days 21 to 25 at 0 and day 10 at 2,
    // which gives one fault for each.
    const QStringList semPeriodo = faixas(vezes, [](int n) { return n == 0; });
    const QStringList repetidos = faixas(vezes, [](int n) { return n > 1; });
    if (!semPeriodo.isEmpty())
        s.faltas << semPeriodo.join(QStringLiteral(", ")) + u' ' + Catalogue::tr("sem período");
    if (!repetidos.isEmpty())
        s.faltas << repetidos.join(QStringLiteral(", ")) + u' ' + Catalogue::tr("em mais de um período");
    s.faltas << invalidos;
    s.completa = s.faltas.isEmpty();
    return s;
}

QString textoSituacao(const SituacaoCondicao& situacao)
{
    if (situacao.completa)
        return Catalogue::tr("Situação:") + u' ' + Catalogue::translated(kCompleta);
    return Catalogue::tr("Situação:") + u' '
           + QStringLiteral("%1 (%2)").arg(Catalogue::translated(kIncompleta),
                                           situacao.faltas.join(QStringLiteral("; ")));
}

// Rows come in no fixed order; the sum and the day counts do not depend on it, only the order of
// the invalid period phrases does.
QList<ParcelaSituacao> parcelasGravadas(qint64 sequencialCondicao)
{
    data::Query q;
    q.setDatabaseName(datamodule::kDataBase);
    q.sql().add(QStringLiteral("SELECT PERCENTUAL, EMISSAO_INICIAL, EMISSAO_FINAL FROM VORNE_VEN.PARCELA_CONDICAO"));
    q.sql().add(QStringLiteral(" WHERE SEQUENCIAL_CONDICAO_PAGAMENTO = :CONDICAO AND SEQUENCIAL_PARCELA_CONDICAO > 0"));
    q.paramByName(QStringLiteral("CONDICAO")).setAsInteger(sequencialCondicao);
    q.open();
    QList<ParcelaSituacao> out;
    for (q.first(); !q.eof(); q.next())
        out.append({q.fieldByName(QStringLiteral("PERCENTUAL"))->asFloat(),
                    q.fieldByName(QStringLiteral("EMISSAO_INICIAL"))->asString(),
                    q.fieldByName(QStringLiteral("EMISSAO_FINAL"))->asString()});
    return out;
}

QString colunaSituacao()
{
    // A billing period's days as numbers, "99" (last day) as 31.
    const QString inicio = QStringLiteral("DECODE(P.EMISSAO_INICIAL, '99', 31, TO_NUMBER(P.EMISSAO_INICIAL))");
    const QString fim = QStringLiteral("DECODE(P.EMISSAO_FINAL, '99', 31, TO_NUMBER(P.EMISSAO_FINAL))");
    // The same two expressions for the second row, Q, of the overlap test.
    const QString inicioQ = QString(inicio).replace(QStringLiteral("P."), QStringLiteral("Q."));
    const QString fimQ = QString(fim).replace(QStringLiteral("P."), QStringLiteral("Q."));
    // Shared tail of each subquery. It ends inside its WHERE, so a use can add conditions with
    // AND, and it ties the rows to the outer alias C, which the calling statement must provide.
    const QString dasParcelas = QStringLiteral(
        " FROM VORNE_VEN.PARCELA_CONDICAO P"
        " WHERE P.SEQUENCIAL_CONDICAO_PAGAMENTO = C.SEQUENCIAL_CONDICAO_PAGAMENTO AND P.SEQUENCIAL_PARCELA_CONDICAO > 0");
    // Periods that are all valid, never overlap and together last 31 days cover 1 to 31 exactly.
    return QStringLiteral(
               "CASE WHEN C.TIPO_PAGAMENTO = 'V' AND C.TIPO_CONDICAO = 9 THEN %6"
               " WHEN C.TIPO_PAGAMENTO IN ('V', 'F') THEN"
               "  CASE WHEN ROUND(NVL((SELECT SUM(P.PERCENTUAL)%1), 0), 4) = 100 THEN %6 ELSE %7 END"
               " WHEN NOT EXISTS (SELECT 1%1 AND (P.EMISSAO_INICIAL IS NULL OR P.EMISSAO_FINAL IS NULL"
               "                  OR %2 < 1 OR %3 > 31 OR %2 > %3))"
               "  AND NOT EXISTS (SELECT 1%1 AND EXISTS (SELECT 1 FROM VORNE_VEN.PARCELA_CONDICAO Q"
               "                  WHERE Q.SEQUENCIAL_CONDICAO_PAGAMENTO = P.SEQUENCIAL_CONDICAO_PAGAMENTO"
               "                    AND Q.SEQUENCIAL_PARCELA_CONDICAO > 0"
               "                    AND Q.SEQUENCIAL_PARCELA_CONDICAO <> P.SEQUENCIAL_PARCELA_CONDICAO"
               "                    AND %4 <= %3 AND %2 <= %5))"
               "  AND (SELECT SUM(%3 - %2 + 1)%1) = 31 THEN %6"
               " ELSE %7 END")
        .arg(dasParcelas, inicio, fim, inicioQ, fimQ, data::quoteString(kCompleta), data::quoteString(kIncompleta));
}

} // namespace vorne::payment_conditions
