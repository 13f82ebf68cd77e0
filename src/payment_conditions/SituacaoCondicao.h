#pragma once
// Whether a payment condition is complete, and what it lacks: variable and fixed-day
// installments must total 100 % (a variable "Sem Pagamento" condition needs nothing), billing
// periods must cover the days 1 to 31 once each ("99", the last day, counts as 31).
//
// The list computes the same state in SQL, for every condition at once (colunaSituacao); the
// editor shows the detail ("faltam 13,33 %", "dias 21 a 25 sem período") on its state line.
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

namespace vorne::payment_conditions {

// Stored as written here (the list's column, filters on it) and shown in the language in force.
inline const QString kCompleta = QStringLiteral(QT_TRANSLATE_NOOP("VORNE", "Completa"));
inline const QString kIncompleta = QStringLiteral(QT_TRANSLATE_NOOP("VORNE", "Incompleta"));

struct ParcelaSituacao {
    double percentual = 0;
    QString emissaoInicial; // stored day texts ("1" to "31", "99")
    QString emissaoFinal;
};

struct SituacaoCondicao {
    bool completa = false;
    QStringList faltas; // what is missing or wrong, each a short Portuguese phrase
};

SituacaoCondicao situacaoCondicao(const QString& tipoPagamento, double tipoCondicao,
                                  const QList<ParcelaSituacao>& parcelas);

// "Situação: Completa", or "Situação: Incompleta (faltam 13,33 %)" (numbers in the user's format).
QString textoSituacao(const SituacaoCondicao& situacao);

// The stored rows of a condition (keys above 0), read from the database.
QList<ParcelaSituacao> parcelasGravadas(qint64 sequencialCondicao);

// A select-list expression giving "Completa" or "Incompleta" for the condition row aliased `C`
// of VORNE_VEN.CONDICAO_PAGAMENTO, by the same rules.
QString colunaSituacao();

} // namespace vorne::payment_conditions
