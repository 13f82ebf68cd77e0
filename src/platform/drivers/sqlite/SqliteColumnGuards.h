#pragma once
// Oracle and PostgreSQL refuse a text longer than its VARCHAR2(n)/CHAR(n) and a number whose
// whole part has more digits than its NUMBER(p,s) allows; SQLite would keep either. The guards
// refuse those writes on the embedded engine too, with Oracle's error codes:
//   ORA-12899: valor grande demais para a coluna "VORNE_VEN"."CONDICAO_PAGAMENTO"."DESCRICAO" (máximo: 60)
//   ORA-01438: valor maior que a precisão da coluna "VORNE_VEN"."CONDICAO_PAGAMENTO_GRUPO"."ACRESCIMO_FINANCEIRO" (NUMBER(7,2))
// They are temporary triggers made from the declared types of every table: they live with the
// connection and are never written to the file, so every database file is guarded as it stands,
// one made before the guards included, and a schema change is followed by new guards. Values
// stored before are left alone: an update is refused only for a column it changes. Decimals
// beyond a NUMBER's scale are not refused (the servers round them).
#include <QString>
#include <QStringList>

struct sqlite3;

namespace vorne::db::sqlite {

// The statements (DROP of the old guards, CREATE of the new) for the tables of `db`'s main schema.
QStringList columnGuardStatements(sqlite3* db);

} // namespace vorne::db::sqlite
