// The SQL the lookup dialogs and the filter builder write around typed names and values: a value
// always stays one string literal and a name one quoted name (or a plain word it reads as).
#include "FuzzCheck.h"
#include "data/SqlText.h"
#include "drivers/DatabaseError.h"
#include "drivers/oracle/SqlTokenizer.h"
#include "lookup/FiltroSql.h"
#include "lookup/PesquisaSql.h"

using namespace vorne;
using db::oracle::SqlToken;
using db::oracle::SqlTokenizer;

namespace {

// Builds a WHERE line and an ORDER BY list from tab-separated input, then reads the SQL back with
// the Oracle tokenizer and checks the tokens. Looking at tokens instead of raw text shows whether
// a quote in the input ended its name or literal early. SQL that the tokenizer rejects also fails
// the run.
std::vector<SqlToken> tokens(const QString& sql)
{
    try {
        return SqlTokenizer::tokenize(sql);
    } catch (const db::DatabaseError& e) {
        fuzz::fail("o texto escrito é lido pelo tokenizador", sql + QStringLiteral("\n") + e.message());
    }
}

// Drops the outer quotes, then turns each doubled quote into one: 'a''b' gives a'b.
QString literalValue(const SqlToken& t) { return t.text.mid(1, t.text.size() - 2).replace(QLatin1String("''"), QLatin1String("'")); }

void checkWhere(const QString& campo, const QString& valor, uint8_t choice)
{
    static const char* const operadores[] = {"Contendo", "Iniciado", "Finalizado", "=", "<>", ">=", "<="};
    const QString operador = QString::fromLatin1(operadores[choice % 7]);
    // One byte drives both choices: 10 gives operator 10 % 7 = 3, which is "=", and case 10 / 7 =
    // 1.
    const auto caso = static_cast<lookup::CasoPesquisa>((choice / 7) % 3);
    const QString linha = lookup::linhaWhere(campo, caso, operador, valor);
    // Relies on the three pattern operators standing first in the array.
    const bool like = (choice % 7) < 3;
    QString esperado;
    if (like) {
        // The typed value's own wildcards stay literal: escaped, under one ESCAPE clause.
        esperado = data::escapeLike(valor.trimmed());
        // The wildcards are added after escaping, so they alone act as such: "a" becomes %a% here,
        // a% for Iniciado and %a for Finalizado.
        if (operador == QLatin1String("Contendo"))
            esperado = u'%' + esperado + u'%';
        else if (operador == QLatin1String("Iniciado"))
            esperado += u'%';
        else
            esperado.prepend(u'%');
    } else {
        // Case folding is expected only for the comparison operators; the pattern branch keeps the
        // case as typed.
        esperado = caso == lookup::CasoPesquisa::Maiusculas   ? valor.toUpper().trimmed()
                   : caso == lookup::CasoPesquisa::Minusculas ? valor.toLower().trimmed()
                                                              : valor.trimmed();
    }
    int names = 0, literals = 0;
    for (const SqlToken& t : tokens(linha)) {
        if (t.kind == SqlToken::QuotedName) {
            ++names;
            fuzz::check(t.name() == campo, "o nome é um só nome entre aspas", linha);
        } else if (t.kind == SqlToken::String) {
            ++literals;
            // The first literal has to be the value; a later one can only be the backslash of the
            // ESCAPE clause.
            fuzz::check(literalValue(t) == (literals == 1 ? esperado : QStringLiteral("\\")), "o valor é um só literal", linha);
        } else {
            // A colon from the input that got outside its quotes could show up as a parameter.
            fuzz::check(t.kind != SqlToken::Parameter, "nenhum parâmetro aparece do nada", linha);
        }
    }
    fuzz::check(names == 1 && literals == (like ? 2 : 1), "um nome e um literal (e o do ESCAPE)", linha);
}

void checkOrder(const QStringList& itens)
{
    const QString ordem = lookup::ordemFiltro(itens);
    // Starts with one group and opens another at each comma token. A comma inside a quoted name
    // belongs to that name's token and does not split it.
    std::vector<std::vector<SqlToken>> groups(1);
    for (const SqlToken& t : tokens(ordem)) {
        if (t.isSymbol(","))
            groups.emplace_back();
        else
            groups.back().push_back(t);
    }
    fuzz::check(groups.size() == size_t(itens.size()), "um item da ordem por nome", ordem);
    for (qsizetype i = 0; i < itens.size(); ++i) {
        const std::vector<SqlToken>& g = groups[size_t(i)];
        const bool desc = itens[i].endsWith(QLatin1String(" desc"), Qt::CaseInsensitive);
        // Cuts the five characters of " desc", so "nome DESC" leaves "nome".
        const QString nome = desc ? itens[i].left(itens[i].size() - 5) : itens[i];
        // This count also guards the front() and back() calls below against an empty group.
        fuzz::check(g.size() == (desc ? 2u : 1u), "nome e direção apenas", ordem);
        const SqlToken& t = g.front();
        fuzz::check((t.kind == SqlToken::QuotedName && t.name() == nome) || (t.kind == SqlToken::Word && t.text == nome),
                    "o nome é um só nome", ordem);
        fuzz::check(!desc || g.back().isWord("DESC"), "direção descendente", ordem);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const QString text = fuzz::text(data + 1, size - 1);
    const qsizetype cut = text.indexOf(u'\t');
    // Only the first tab separates name from value: "a\tb\tc" gives "a" and "b\tc", while the
    // order check gets three items. Without a tab the value is empty.
    checkWhere(cut < 0 ? text : text.left(cut), cut < 0 ? QString() : text.mid(cut + 1), data[0]);
    QStringList itens = text.split(u'\t');
    itens.removeIf([](const QString& item) { return item.isEmpty(); });
    if (!itens.isEmpty())
        checkOrder(itens);
    return 0;
}
