/*
 * Runs the small database reads that screens share: session parameters, server date, current
 * company, its name and logo, single-value lookups and sequence numbers. Each of these fills a
 * local TempQuery, opens it and copies the result out before the query is destroyed. The functions
 * that only build SQL text are separate from those that send it. RegistroAlterado sends nothing
 * and just inspects the data set it is given.
 */
#include "datamodule/SharedServices.h"

#include "core/Catalogue.h"
#include "core/Exception.h"
#include "data/DataSet.h"
#include "data/Query.h"
#include "drivers/DatabaseError.h"

namespace vorne::datamodule {

using data::Query;

namespace {
// A temporary query on the library's database, freed when it leaves scope.
struct TempQuery : Query {
    TempQuery() { setDatabaseName(kDataBase); }
};
} // namespace

// Shifts only the 26 plain letters, whatever the locale: "São" becomes "SãO".
QString asciiUpperCase(const QString& text)
{
    QString out = text;
    for (QChar& c : out)
        if (c >= 'a' && c <= 'z')
            c = QChar(c.unicode() - 'a' + 'A');
    return out;
}

QString LeParametrosSessao()
{
    TempQuery q;
    q.sql().add(kSQLLeSessao.toString());
    q.open();
    QString text;
    for (; !q.eof(); q.next()) {
        QString name = q.fieldByName(QStringLiteral("name"))->asString();
        // The marker is cut from the name, so a row named "*BDE*USER NAME" gives a line starting
        // "USER NAME=".
        name.remove(QStringLiteral("*BDE*"), Qt::CaseSensitive);
        text += name + '=' + q.fieldByName(QStringLiteral("c_value"))->asString() + QStringLiteral("\r\n");
    }
    q.close();
    // The same query object is reused, and since add appends to the text, the old statement must
    // be cleared first. The delete comes after the loop because the rows have to be copied before
    // they go.
    q.sql().clear();
    q.sql().add(kSQLApagaSessao.toString());
    q.execSql();
    return text;
}

QDateTime DataHoraServidor()
{
    TempQuery q;
    q.sql().add(kSQLDataHoraServidor.toString());
    q.open();
    return q.fieldByName(QStringLiteral("Data"))->asDateTime();
}

QVariant EmpresaAtual()
{
    TempQuery q;
    q.sql().add(kSQLEmpresaAtual.toString());
    q.open();
    return QVariant(int(q.fieldByName(QStringLiteral("EMPRESA"))->asInteger()));
}

QString NomeEmpresa(double Codigo)
{
    if (Codigo <= 0)
        return Catalogue::tr("<Todas>");
    TempQuery q;
    q.sql().add(kSQLNomeEmpresa.toString());
    q.paramByName(QStringLiteral("empresa")).setAsFloat(Codigo);
    q.open();
    return asciiUpperCase(q.fieldByName(QStringLiteral("NOME"))->asString());
}

std::optional<QImage> LogotipoEmpresa()
{
    try {
        TempQuery q;
        q.sql().setText(kSQLLogotipoEmpresa.toString());
        q.open();
        if (q.isEmpty() || q.fieldByName(QStringLiteral("LOGOTIPO"))->isNull())
            return std::nullopt;
        // Bytes that Qt cannot decode give a null image, which is reported just like a missing
        // logo.
        QImage image = QImage::fromData(q.fieldByName(QStringLiteral("LOGOTIPO"))->asBytes());
        if (image.isNull())
            return std::nullopt;
        return image;
    } catch (const std::exception&) {
        // A missing logo never stops a report: it prints without it.
        return std::nullopt;
    }
}

// Names cannot be bound in SQL, so they are joined in as given and only the key is a parameter.
// Table T, column NOME, key COD and filter "A=1 OR B=2" give "SELECT NOME FROM T WHERE COD = :1",
// then "AND (A=1 OR B=2)" on the next line. Without the parentheses the OR would let in rows with
// another key.
QString SQLBuscaValor(const QString& Tabela, const QString& Campo, const QString& CampoChave, const QString& Filtro)
{
    QString sql = QStringLiteral("SELECT ") + Campo + QStringLiteral(" FROM ") + Tabela + QStringLiteral(" WHERE ") + CampoChave
                  + QStringLiteral(" = :1");
    if (!Filtro.isEmpty())
        sql += QStringLiteral("\r\nAND (") + Filtro + ')';
    return sql;
}

QString SQLValorConfiguracao(const QString& Campo)
{
    return QStringLiteral("SELECT ") + Campo + QStringLiteral(" FROM VORNE.CONFIG_VORNE");
}

QString SQLProximoSequencial(const QString& Nome)
{
    return QStringLiteral("SELECT ") + Nome + QStringLiteral(".NEXTVAL SEQUENCIAL FROM DUAL");
}

QVariant BuscaValor(const QString& Tabela, const QString& Campo, const QString& CampoChave, const QVariant& Chave,
                    const QString& Filtro)
{
    TempQuery q;
    q.sql().setText(SQLBuscaValor(Tabela, Campo, CampoChave, Filtro));
    QString key = Chave.toString();
    // Fifteen significant digits drop binary rounding noise: 0.1 + 0.2 is sent as "0.3", not
    // "0.30000000000000004". Whatever its type, the key is bound as text.
    if (Chave.typeId() == QMetaType::Double)
        key = QString::number(Chave.toDouble(), 'g', 15);
    q.paramByName(QStringLiteral("1")).setAsString(key);
    q.open();
    if (q.isEmpty())
        return {};
    return q.field(0)->value();
}

QVariant ValorConfiguracao(const QString& Campo)
{
    TempQuery q;
    q.sql().add(SQLValorConfiguracao(Campo));
    q.open();
    if (q.isEmpty())
        return {};
    return q.fieldByName(Campo)->value();
}

double ProximoSequencial(const QString& Nome)
{
    const QString name = Nome.trimmed();
    try {
        TempQuery q;
        q.sql().add(SQLProximoSequencial(name));
        q.open();
        return q.fieldByName(QStringLiteral("SEQUENCIAL"))->asFloat();
    } catch (const db::DatabaseError& e) {
        // A sequence held by another writer's transaction exists: the clerk is told it is in use.
        if (e.busy())
            throw;
        // A database error that is not a busy one gets the same message as the other failures
        // below, so the original error text does not reach the caller.
        throw Exception(Catalogue::tr("Sequence %1 não existe!").arg(name));
    } catch (const std::exception&) {
        throw Exception(Catalogue::tr("Sequence %1 não existe!").arg(name));
    }
}

// Blobs are judged by their modified flag in any state. For other fields, an edit compares old and
// new values as text, so a value typed back to what it was counts as unchanged; an insert counts
// as changed once one field is not null, even if code filled it in. In other states only a
// modified blob gives true.
bool RegistroAlterado(const data::DataSet* Q)
{
    if (!Q || !Q->active() || Q->isEmpty())
        return false;
    const auto state = Q->state();
    for (int i = 0; i < Q->fieldCount(); ++i) {
        const data::Field* f = Q->field(i);
        if (f->isBlob()) {
            if (f->blobModified())
                return true;
        } else if (state == data::DataSetState::Edit) {
            if (f->textOf(f->newValue()) != f->textOf(f->oldValue()))
                return true;
        } else if (state == data::DataSetState::Insert) {
            if (!f->isNull())
                return true;
        }
    }
    return false;
}

} // namespace vorne::datamodule
