#include "payment_conditions/SimulaVencimentos.h"

#include <algorithm>
#include <cmath>

#include "core/Catalogue.h"
#include "core/FormatSettings.h"
#include "data/Query.h"
#include "datamodule/SharedServices.h"
#include "payment_conditions/RegrasCondicaoPagamento.h"

namespace vorne::payment_conditions {

namespace {

// Day `dia` of the month of `mes`, or the month's last day when it is shorter (99 = last day).
QDate diaNoMes(const QDate& mes, int dia)
{
    return QDate(mes.year(), mes.month(), std::min(dia, mes.daysInMonth()));
}

// The stored weekday (1 Sunday .. 7 Saturday) as Qt counts it (1 Monday .. 7 Sunday).
int diaDaSemanaQt(int diaSemana)
{
    return diaSemana == 1 ? 7 : diaSemana - 1;
}

QDate vencimentoVariavel(const RegraVencimento& r, const QDate& emissao)
{
    QDate data = r.data.isValid() ? r.data : emissao.addDays(r.quantidadeDias);
    if (r.diaSemana >= 1 && r.diaSemana <= 7)
        data = data.addDays((diaDaSemanaQt(r.diaSemana) - data.dayOfWeek() + 7) % 7);
    return data;
}

QDate vencimentoDiaFixo(const RegraVencimento& r, const QDate& emissao)
{
    const QDate minimo = emissao.addDays(std::max(0, r.limiteDias));
    QDate mes(minimo.year(), minimo.month(), 1);
    QDate data = diaNoMes(mes, r.diaMes);
    if (data < minimo)
        data = diaNoMes(mes.addMonths(1), r.diaMes);
    return data;
}

// A period's first and last day in the invoice's month: 99 is the month's last day, and a period
// ending beyond a short month's end ends on its last day; one starting beyond it does not occur.
int inicioDoPeriodo(const QString& texto, const QDate& mes)
{
    const int dia = diaValido(texto);
    return dia == 99 ? mes.daysInMonth() : dia;
}

int fimDoPeriodo(const QString& texto, const QDate& mes)
{
    return std::min(diaValido(texto), mes.daysInMonth());
}

} // namespace

Simulacao simulaVencimentos(const QString& tipoPagamento, const QList<RegraVencimento>& regras,
                            const QDate& emissao, qint64 centavos)
{
    Simulacao s;
    if (!emissao.isValid()) {
        s.aviso = Catalogue::tr("Informe a data de emissão.");
        return s;
    }
    if (regras.isEmpty()) {
        s.aviso = Catalogue::tr("A condição não tem parcelas.");
        return s;
    }
    if (tipoPagamento != u"V" && tipoPagamento != u"F") {
        for (const RegraVencimento& r : regras) {
            const int inicio = inicioDoPeriodo(r.emissaoInicial, emissao);
            const int fim = fimDoPeriodo(r.emissaoFinal, emissao);
            if (inicio == 0 || fim == 0 || emissao.day() < inicio || emissao.day() > fim)
                continue;
            const int dia = diaValido(r.diaVencimento);
            if (dia == 0)
                break;
            const QDate mes = r.mesVencimento.trimmed() == u"P" ? emissao.addMonths(1) : emissao;
            s.vencimentos.append({1, diaNoMes(mes, dia), centavos, 100});
            return s;
        }
        s.aviso = Catalogue::tr("Nenhum período de faturamento da condição vale para o dia %1.").arg(emissao.day());
        return s;
    }

    // A fixed date before the issue cannot be when this invoice falls due: the condition does not
    // serve it, as a billing period that does not hold the issue day does not.
    if (tipoPagamento == u"V")
        for (const RegraVencimento& r : regras)
            if (r.data.isValid() && r.data < emissao) {
                s.aviso = Catalogue::tr("A parcela com data fixa %1 vence antes da emissão (%2): a condição não vale "
                                        "para esta data de emissão.")
                              .arg(r.data.toString(QStringLiteral("dd/MM/yyyy")), emissao.toString(QStringLiteral("dd/MM/yyyy")));
                return s;
            }
    double total = 0;
    for (const RegraVencimento& r : regras) {
        const QDate data = tipoPagamento == u"V" ? vencimentoVariavel(r, emissao) : vencimentoDiaFixo(r, emissao);
        s.vencimentos.append({0, data, 0, r.percentual});
        total += r.percentual;
    }
    std::stable_sort(s.vencimentos.begin(), s.vencimentos.end(),
                     [](const Vencimento& a, const Vencimento& b) { return a.data < b.data; });
    // What the installments must add up to: the amount itself when they total 100 % at the
    // column's four decimals; otherwise their share of it, and the warning says why.
    total = naEscalaDaColuna(total);
    const qint64 alvo = total == 100 ? centavos : std::llround(static_cast<long double>(centavos) * total / 100.0L);
    qint64 distribuido = 0;
    for (int i = 0; i < s.vencimentos.size(); ++i) {
        Vencimento& v = s.vencimentos[i];
        v.parcela = i + 1;
        v.centavos = i + 1 < s.vencimentos.size()
                         ? std::llround(static_cast<long double>(centavos) * v.percentual / 100.0L)
                         : alvo - distribuido;
        distribuido += v.centavos;
    }
    if (total != 100)
        s.aviso = Catalogue::tr("As parcelas somam %1: os valores não completam o total.").arg(textoPercentual(total));
    return s;
}

QList<RegraVencimento> regrasDeVencimento(qint64 sequencialCondicao)
{
    data::Query q;
    q.setDatabaseName(datamodule::kDataBase);
    q.sql().add(QStringLiteral("SELECT QUANTIDADE_DIAS, PERCENTUAL, DATA, DIA_SEMANA, DIA_MES, LIMITE_DIAS,"));
    q.sql().add(QStringLiteral("       EMISSAO_INICIAL, EMISSAO_FINAL, DIA_VENCIMENTO, MES_VENCIMENTO"));
    q.sql().add(QStringLiteral("  FROM VORNE_VEN.PARCELA_CONDICAO"));
    q.sql().add(QStringLiteral(" WHERE SEQUENCIAL_CONDICAO_PAGAMENTO = :CONDICAO AND SEQUENCIAL_PARCELA_CONDICAO > 0"));
    q.sql().add(QStringLiteral(" ORDER BY QUANTIDADE_DIAS, DIA_MES, EMISSAO_INICIAL, SEQUENCIAL_PARCELA_CONDICAO"));
    q.paramByName(QStringLiteral("CONDICAO")).setAsInteger(sequencialCondicao);
    q.open();
    QList<RegraVencimento> out;
    const auto texto = [&q](const char* nome) { return q.fieldByName(QLatin1String(nome))->asString(); };
    const auto inteiro = [&q](const char* nome) { return int(q.fieldByName(QLatin1String(nome))->asInteger()); };
    for (q.first(); !q.eof(); q.next()) {
        RegraVencimento r;
        r.quantidadeDias = inteiro("QUANTIDADE_DIAS");
        r.percentual = q.fieldByName(QStringLiteral("PERCENTUAL"))->asFloat();
        data::Field* data = q.fieldByName(QStringLiteral("DATA"));
        if (!data->isNull())
            r.data = data->asDateTime().date();
        r.diaSemana = inteiro("DIA_SEMANA");
        r.diaMes = inteiro("DIA_MES");
        r.limiteDias = inteiro("LIMITE_DIAS");
        r.emissaoInicial = texto("EMISSAO_INICIAL");
        r.emissaoFinal = texto("EMISSAO_FINAL");
        r.diaVencimento = texto("DIA_VENCIMENTO");
        r.mesVencimento = texto("MES_VENCIMENTO");
        out.append(r);
    }
    return out;
}

} // namespace vorne::payment_conditions
