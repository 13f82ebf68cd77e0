#pragma once
// Properties both translators must keep for any text, checked by their fuzz targets:
//  - the parameters the dataset finds in a statement are the ones the driver binds, in order;
//  - a role password never shows in the text kept for reports or in an error, whatever precedes
//    or separates the words of the statement or wraps it;
//  - what a translator writes reads back through the tokenizer, and every literal of the
//    statement is still one literal of the output.
#include <QSet>

#include "FuzzCheck.h"
#include "data/SqlText.h"
#include "drivers/DatabaseError.h"
#include "drivers/oracle/OracleStatementShape.h"
#include "drivers/oracle/SqlTokenizer.h"

namespace vorne::fuzz {

struct TranslatedText {
    QStringList parameterNames;
    QStringList statements;
    QString shownSql;
    bool role = false;
};

// The placeholders of the output (`?3`, `$3`) as dialect parameters (`:p3`), outside quotes.
inline QString asDialectParameters(const QString& out)
{
    QString text;
    QChar quote;
    for (qsizetype i = 0; i < out.size(); ++i) {
        const QChar c = out[i];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'\'' || c == u'"') {
            quote = c;
        } else if ((c == u'?' || c == u'$') && i + 1 < out.size() && out[i + 1].isDigit()) {
            text += QStringLiteral(":p");
            continue;
        }
        text += c;
    }
    return text;
}

template <class Translate>
void checkTranslator(const QString& sql, Translate&& translate)
{
    using db::oracle::SqlToken;
    using db::oracle::SqlTokenizer;
    try {
        const TranslatedText t = translate(sql);
        if (!t.role) {
            QStringList expected;
            for (const QString& name : data::parameterNamesIn(sql))
                if (!expected.contains(name.toUpper()))
                    expected.append(name.toUpper());
            check(expected == t.parameterNames, "parâmetros lidos iguais pelo conjunto de dados e pelo driver",
                  sql + QStringLiteral("\n") + expected.join(u',') + QStringLiteral(" / ") + t.parameterNames.join(u','));

            QSet<QString> written;
            for (const QString& statement : t.statements) {
                try {
                    for (const SqlToken& token : SqlTokenizer::tokenize(asDialectParameters(statement)))
                        if (token.kind == SqlToken::String)
                            written.insert(token.text);
                } catch (const db::DatabaseError& e) {
                    fail("a saída do tradutor é lida de novo pelo tokenizador", statement + QStringLiteral("\n") + e.message());
                }
            }
            for (const SqlToken& token : SqlTokenizer::tokenize(sql))
                if (token.kind == SqlToken::String && token.text != QLatin1String("''"))
                    check(written.contains(token.text), "cada literal continua um literal", sql + QStringLiteral("\n") + token.text);
        }
    } catch (const db::DatabaseError&) {
        // Refusing a statement is a fine answer to most of what a fuzzer writes.
    }

    // The same text around a role statement: nothing of the password may show. The gap between
    // the words is any run of blanks and symbols the text starts with, but no comment starter
    // (a statement that is all comment runs nothing and hides nothing).
    QString gap;
    for (QChar c : sql.left(12))
        if (!c.isLetterOrNumber() && c != u'_' && c != u'$' && c != u'#' && c != u'\'' && c != u'"' && c != u'-' && c != u'/')
            gap += c;
    if (gap.isEmpty())
        gap = QStringLiteral(" ");
    // Wrapped in parentheses, in a block or after the text, it is masked all the same.
    const QString secret = QStringLiteral("ZqSegredo9");
    const QString setRole = gap + QStringLiteral("SET") + gap + QStringLiteral("ROLE") + gap + QStringLiteral("VORNE_USER") + gap
                            + QStringLiteral("IDENTIFIED BY ") + secret;
    for (const QString& role : {setRole + sql, QStringLiteral("(") + setRole + QStringLiteral(")") + sql,
                                sql + QStringLiteral("\nBEGIN ") + setRole + QStringLiteral("; END;")}) {
        check(!db::oracle::shownSql(role).contains(secret), "senha mascarada no texto mostrado", role);
        try {
            const TranslatedText t = translate(role);
            check(!t.shownSql.contains(secret), "senha mascarada na tradução", role);
        } catch (const db::DatabaseError& e) {
            check(!e.sql().contains(secret) && !e.message().contains(secret), "senha mascarada no erro", role);
        }
    }
}

} // namespace vorne::fuzz
