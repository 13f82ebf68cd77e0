#pragma once
// Deleting and copying a whole payment condition: the header with its own child rows
// (installments, entity types, groups and charge kinds), each in one transaction on "Data_Base".
#include <QString>
#include <QStringList>

namespace vorne::payment_conditions {

// What a condition holds, as the delete confirmation names it: "possui 3 parcelas e 2 tipos de
// entidade"; empty when it holds nothing.
QString resumoDaCondicao(qint64 sequencialCondicao);

// Tables of the ERP other than the condition's own child tables that hold rows referring to the
// condition (found through the database's foreign keys), by name.
QStringList tabelasQueUsam(qint64 sequencialCondicao);

// Deletes the condition and its own child rows in one transaction; rolled back on any error,
// and when another user deleted the condition first.
void excluiCondicao(qint64 sequencialCondicao);

// A copy of the condition with all its child rows, in one transaction, every key drawn from its
// sequence; the new condition's key. Refuses (Exception with a Portuguese message) an empty or
// already used code.
qint64 copiaCondicao(qint64 origem, const QString& codigo, const QString& descricao);

} // namespace vorne::payment_conditions
