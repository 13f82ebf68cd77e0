#pragma once
// Due dates and values of a payment condition's installments for one invoice ("Simular
// vencimentos"). One pure function over the condition's stored rows:
//
//   "V" variable: the invoice date plus the row's days, or the row's own date when it has one;
//       with a weekday (1 Sunday .. 7 Saturday) the date moves forward to that weekday.
//   "F" fixed day: the first date on the row's day of the month (the month's last day when the
//       month is shorter) that is not before the invoice date plus the row's day limit.
//   "D" by billing period: the row whose period holds the invoice's day (99 = the month's last
//       day) gives the due day (99 = last day; a day beyond a short month's end falls on its
//       last day) in the invoice's month ("A") or the next ("P"); it carries the whole amount.
//
// Values are in cents. Each installment gets its percentage of the amount, rounded to the cent,
// and the last one takes what rounding left over, so that installments totalling 100 % add up
// to the amount exactly. Installments are numbered 1..n in due-date order.
#include <QDate>
#include <QList>
#include <QString>

namespace vorne::payment_conditions {

struct RegraVencimento {
    int quantidadeDias = 0;
    double percentual = 0;
    QDate data;
    int diaSemana = 0;
    int diaMes = 0;
    int limiteDias = 0;
    QString emissaoInicial;
    QString emissaoFinal;
    QString diaVencimento;
    QString mesVencimento; // "A" or "P"; empty reads as "A"
};

struct Vencimento {
    int parcela = 0;
    QDate data;
    qint64 centavos = 0;
    double percentual = 0;
};

struct Simulacao {
    QList<Vencimento> vencimentos;
    QString aviso; // why the list is empty or does not add up to the amount; empty when all is well
};

Simulacao simulaVencimentos(const QString& tipoPagamento, const QList<RegraVencimento>& regras,
                            const QDate& emissao, qint64 centavos);

// The condition's stored rows (keys above 0), in the installment list's order.
QList<RegraVencimento> regrasDeVencimento(qint64 sequencialCondicao);

} // namespace vorne::payment_conditions
