#pragma once
// The SQL the lookup dialogs write, kept apart from the dialogs so it can be checked without one.
// The caller's statement is the caller's; every column name or typed value a dialog adds goes
// through quoteIdentifier / quoteString.
#include <QString>
#include <QStringList>

namespace vorne::data {
class SqlStrings;
}

namespace vorne::lookup {

inline const QString kMarcaWhere = QStringLiteral("/* Clausula WHERE */");
inline const QString kMarcaOrdem = QStringLiteral("/* Clausula ORDER BY */");
// The direction texts of the first generation's title sort.
inline const QString kOrdemAsc = QStringLiteral(" ASC /* ORDER ASC */");
inline const QString kOrdemDesc = QStringLiteral(" DESC /* ORDER DESC */");

// The letter-case option of the search panels.
enum class CasoPesquisa { Maiusculas, Minusculas, Identico };

// The statement of the second and third generations: the caller's SQL as one line between
// "SELECT * FROM (" and ")", the two markers, and "ORDER BY" the quoted `campoOrdem` when given.
QStringList sqlPesquisa(const QString& sql, const QString& campoOrdem = {});
// The report lookup's statement: "SELECT T.*  FROM (", the SQL, ") T ", the two markers.
QStringList sqlPesquisaReport(const QString& sql);

// The condition for an operator of the lists ("Contendo", "Iniciado", "Finalizado" or a
// comparison) and the trimmed value as a string literal; ends with one blank. The value's own %
// and _ are matched literally (escaped, with an ESCAPE clause).
QString Predicado(const QString& operador, const QString& valor);
// "WHERE " + the condition on the quoted column. With "Maiúsculas" or "Minúsculas", "Contendo",
// "Iniciado" and "Finalizado" ignore letter case and accents ("cobranca" finds "Cobrança"), and a
// comparison puts the column in Upper( ) or Lower( ) and the value in that case; "Idêntico"
// compares the text as typed.
QString linhaWhere(const QString& campo, CasoPesquisa caso, const QString& operador, const QString& valor);
// Puts `linha` right after the last WHERE marker, replacing the WHERE line a previous search left
// there (everything between the marker and the ORDER BY marker that follows it).
void aplicaWhere(data::SqlStrings& sql, const QString& linha);
// Replaces everything from the last ORDER BY marker on by the marker and "ORDER BY" the quoted
// `campo` (always ascending; a text column, `texto`, in Portuguese order).
void ordenaPorCampo(data::SqlStrings& sql, const QString& campo, bool texto);

// The active/inactive filter line of the report lookup: " AND <flag> = 1 " with only the active
// rows asked for, " = 0 " with only the inactive ones, empty with both.
QString linhaAtivo(const QString& campoAtivo, bool ativos, bool inativos);

// The first generation's search parameter, for the caller's own `Upper(column) LIKE :WordSearch`:
// the text trimmed and upper-cased (fully, as the database's Upper turns the column), with "%"
// before and after (modo 1, "Conteúdo"), after (2, "Iniciado por") or before (3, "Finalizado por").
QString padraoWordSearch(const QString& texto, int modo);

// The first generation's narrowing as the user types: the caller's statement (kept whole, its
// ordering included) as a derived table X whose column `campo` (a text, or a number or date turned
// to text) is compared, ignoring letter case and accents, with the parameter kParametroEstreito.
inline const QString kParametroEstreito = QStringLiteral("PESQUISA_DIGITADA");
QString sqlEstreitado(const QString& sql, const QString& campo, bool campoTexto);
// The value of that parameter: the text trimmed, its % and _ escaped, with "%" as
// padraoWordSearch puts it for `modo`.
QString padraoEstreito(const QString& texto, int modo);

// The first generation's title sort of the whole statement text `texto` (lines ended by CR LF)
// by `campo`: the caller's WHERE kept, its ORDER BY replaced by the quoted column, ascending, or
// descending when that column was already ascending; an ORDER BY of exactly that quoted column is
// dropped instead. (Byte order: the caller's statement is not wrapped, so the column may be a
// result alias, which PostgreSQL accepts in an ORDER BY only alone, without a collation.)
QString ordenaPorTitulo(const QString& texto, const QString& campo);

} // namespace vorne::lookup
