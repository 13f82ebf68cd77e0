/*
 * Summarises, deletes and copies a payment condition together with the rows of its child tables.
 * One list of table descriptions drives the three operations, so a child table added there is
 * counted, deleted and copied without further code. Both writes run through one transaction
 * wrapper, which commits only when the whole job has returned. A separate path asks the database
 * for the foreign keys aimed at the condition and counts the rows behind them, which shows what
 * outside the child tables still refers to it.
 */
#include "payment_conditions/ManutencaoCondicao.h"

#include "core/Catalogue.h"
#include "core/Exception.h"
#include "data/Database.h"
#include "data/Query.h"
#include "datamodule/SharedServices.h"
#include "drivers/Connection.h"
#include "payment_conditions/U_Condicao_Pagamento_Dados.h"

namespace vorne::payment_conditions {

namespace {

// Spliced into the SQL texts. The foreign key queries in referencias() spell the same name as
// literals, so a rename has to reach those too.
const QString kCondicao = QStringLiteral("VORNE_VEN.CONDICAO_PAGAMENTO");
// Only marked for translation here; the lookup happens through Catalogue::tr when the exception is
// built.
constexpr const char* kSemBase = QT_TRANSLATE_NOOP("VORNE", "A base de dados \"%1\" não está conectada.");

// What the shared loops need to know of one child table: its key column, the sequence that feeds
// it, the count texts and the columns to copy. The key and SEQUENCIAL_CONDICAO_PAGAMENTO stay out
// of `colunas` because copiaCondicao writes them itself. A column missing from `colunas` is not
// carried over to a copy.
struct TabelaFilha {
    QString tabela;
    QString chave;
    QString sequencia;
    const char* singular; // catalogue texts, the count as %1
    const char* plural;
    QStringList colunas; // copied as they are
};

const QList<TabelaFilha>& tabelasFilhas()
{
    // Built once, on the first call. The order here is also the order of the parts in the summary
    // and of the deletes and copies.
    static const QList<TabelaFilha> filhas = {
        {QStringLiteral("VORNE_VEN.PARCELA_CONDICAO"), QStringLiteral("SEQUENCIAL_PARCELA_CONDICAO"), kSqParcelaCondicao,
         QT_TRANSLATE_NOOP("VORNE", "%1 parcela"), QT_TRANSLATE_NOOP("VORNE", "%1 parcelas"),
         {QStringLiteral("QUANTIDADE_DIAS"), QStringLiteral("PERCENTUAL"), QStringLiteral("DATA"),
          QStringLiteral("DIA_SEMANA"), QStringLiteral("DIA_MES"), QStringLiteral("LIMITE_DIAS"),
          QStringLiteral("EMISSAO_INICIAL"), QStringLiteral("EMISSAO_FINAL"), QStringLiteral("DIA_VENCIMENTO"),
          QStringLiteral("MES_VENCIMENTO")}},
        {QStringLiteral("VORNE_VEN.CONDICAO_PAGAMENTO_ENTIDADE"), QStringLiteral("ID_CONDICAO_PAGAMENTO_ENTIDADE"),
         kSqCondicaoPagamentoEntidade, QT_TRANSLATE_NOOP("VORNE", "%1 tipo de entidade"),
         QT_TRANSLATE_NOOP("VORNE", "%1 tipos de entidade"),
         {QStringLiteral("ID_TIPO_ENTIDADE")}},
        {QStringLiteral("VORNE_VEN.CONDICAO_PAGAMENTO_GRUPO"), QStringLiteral("ID_CONDICAO_PAGAMENTO_GRUPO"),
         kSqCondicaoPagamentoGrupo, QT_TRANSLATE_NOOP("VORNE", "%1 grupo permitido"),
         QT_TRANSLATE_NOOP("VORNE", "%1 grupos permitidos"),
         {QStringLiteral("CODIGO_FAMILIA"), QStringLiteral("CODIGO_GRUPO"), QStringLiteral("ACRESCIMO_FINANCEIRO")}},
        {QStringLiteral("VORNE_VEN.CONDICAO_PAGAMENTO_ESP_COB"), QStringLiteral("ID_CONDICAO_PAGAMENTO_ESP_COB"),
         kSqCondicaoPagamentoEspCob, QT_TRANSLATE_NOOP("VORNE", "%1 espécie de cobrança"),
         QT_TRANSLATE_NOOP("VORNE", "%1 espécies de cobrança"),
         {QStringLiteral("ID_ESPECIE_COBRANCA")}},
    };
    return filhas;
}

// Compares without regard to case because the names come from the database's catalogue and need
// not be spelt like the ones in the list.
bool ehFilha(const QString& tabela)
{
    for (const TabelaFilha& f : tabelasFilhas())
        if (f.tabela.compare(tabela, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// A query on "Data_Base" with `sql` and the condition's key in :CONDICAO.
std::unique_ptr<data::Query> consulta(const QString& sql, qint64 condicao)
{
    auto q = std::make_unique<data::Query>();
    q->setDatabaseName(datamodule::kDataBase);
    q->sql().setText(sql);
    // The row copy in copiaCondicao selects by :CHAVE and has no :CONDICAO, so there is nothing to
    // bind for it.
    if (sql.contains(QStringLiteral(":CONDICAO")))
        q->paramByName(QStringLiteral("CONDICAO")).setAsInteger(condicao);
    return q;
}

qint64 contagem(const QString& tabela, const QString& coluna, qint64 condicao)
{
    // Table and column are spliced in because SQL parameters can stand for values only; the key
    // itself is bound.
    auto q = consulta(QStringLiteral("SELECT COUNT(*) QUANTOS FROM %1 WHERE %2 = :CONDICAO").arg(tabela, coluna), condicao);
    q->open();
    return q->fieldByName(QStringLiteral("QUANTOS"))->asInteger();
}

data::Database& baseDeDados()
{
    data::Database* db = data::Database::find(datamodule::kDataBase);
    // Both cases are refused here, a database that is not found and one without a handle, so
    // callers can use the reference and its handle without checking again.
    if (!db || !db->handle())
        throw Exception(Catalogue::tr(kSemBase).arg(datamodule::kDataBase));
    return *db;
}

// Runs `trabalho` in a transaction of its own: committed when it returns, rolled back when it throws.
template <typename F>
void emTransacao(F trabalho)
{
    data::Database& db = baseDeDados();
    // An open transaction belongs to some other save. Committing or rolling back here would take
    // its changes along, so the job is refused before it starts.
    if (db.inTransaction())
        throw Exception(Catalogue::tr("Há uma gravação em andamento; conclua-a antes de continuar."));
    db.startTransaction();
    try {
        trabalho();
        db.commit();
    } catch (...) {
        // A failure may already have ended the transaction, in which case there is nothing to roll
        // back. The original exception goes on to the caller either way.
        if (db.inTransaction())
            db.rollback();
        throw;
    }
}

// Foreign keys that point at the condition's key: (table, column) as the database names them.
QList<QPair<QString, QString>> referencias()
{
    db::Connection* conexao = baseDeDados().handle();
    QString sql;
    if (conexao->driverName() == u"postgresql")
        sql = QStringLiteral(
            "SELECT UPPER(k.table_schema || '.' || k.table_name), UPPER(k.column_name)"
            "  FROM information_schema.referential_constraints r"
            "  JOIN information_schema.key_column_usage k"
            "    ON k.constraint_schema = r.constraint_schema AND k.constraint_name = r.constraint_name"
            "  JOIN information_schema.table_constraints u"
            "    ON u.constraint_schema = r.unique_constraint_schema AND u.constraint_name = r.unique_constraint_name"
            " WHERE UPPER(u.table_schema || '.' || u.table_name) = 'VORNE_VEN.CONDICAO_PAGAMENTO'");
    else if (conexao->driverName() == u"sqlite")
        sql = QStringLiteral("SELECT UPPER(m.name), UPPER(f.\"from\") FROM sqlite_master m, pragma_foreign_key_list(m.name) f"
                             " WHERE m.type = 'table' AND UPPER(f.\"table\") = 'VORNE_VEN.CONDICAO_PAGAMENTO'");
    else
        sql = QStringLiteral(
            "SELECT c.OWNER || '.' || c.TABLE_NAME, k.COLUMN_NAME FROM ALL_CONSTRAINTS c"
            "  JOIN ALL_CONS_COLUMNS k ON k.OWNER = c.OWNER AND k.CONSTRAINT_NAME = c.CONSTRAINT_NAME"
            "  JOIN ALL_CONSTRAINTS p ON p.OWNER = c.R_OWNER AND p.CONSTRAINT_NAME = c.R_CONSTRAINT_NAME"
            " WHERE c.CONSTRAINT_TYPE = 'R' AND p.OWNER = 'VORNE_VEN' AND p.TABLE_NAME = 'CONDICAO_PAGAMENTO'");
    // A table with two foreign keys to the condition appears twice, once per column.
    QList<QPair<QString, QString>> out;
    auto st = conexao->prepare(sql);
    while (st->step())
        out.append({st->value(0).toString(), st->value(1).toString()});
    return out;
}

} // namespace

QString resumoDaCondicao(qint64 sequencialCondicao)
{
    QStringList partes;
    for (const TabelaFilha& f : tabelasFilhas()) {
        // Installments with a key of zero or less are not counted, just as copiaCondicao does not
        // copy them; excluiCondicao has no such filter and removes them too.
        const QString filtro = f.tabela.endsWith(QStringLiteral("PARCELA_CONDICAO"))
                                   ? QStringLiteral(" AND SEQUENCIAL_PARCELA_CONDICAO > 0")
                                   : QString();
        auto q = consulta(QStringLiteral("SELECT COUNT(*) QUANTOS FROM %1 WHERE SEQUENCIAL_CONDICAO_PAGAMENTO = :CONDICAO%2")
                              .arg(f.tabela, filtro),
                          sequencialCondicao);
        q->open();
        const qint64 n = q->fieldByName(QStringLiteral("QUANTOS"))->asInteger();
        // A table without rows adds no part, so the sentence never says "0 parcelas".
        if (n > 0)
            partes << Catalogue::tr(n == 1 ? f.singular : f.plural).arg(n);
    }
    if (partes.isEmpty())
        return {};
    // The last part is joined with "e" and the ones before it with commas: 3, 2 and 1 rows give
    // "possui 3 parcelas, 2 tipos de entidade e 1 grupo permitido". A single part stands alone.
    const QString ultima = partes.takeLast();
    return Catalogue::tr("possui %1")
        .arg(partes.isEmpty() ? ultima : Catalogue::tr("%1 e %2").arg(partes.join(QStringLiteral(", ")), ultima));
}

QStringList tabelasQueUsam(qint64 sequencialCondicao)
{
    QStringList tabelas;
    for (const auto& [tabela, coluna] : referencias()) {
        // A table is skipped once it is listed, but one whose first column counted zero is tried
        // again with its next column.
        if (ehFilha(tabela) || tabelas.contains(tabela))
            continue;
        // Names as the database's own catalogue gives them, never typed text.
        if (contagem(tabela, coluna, sequencialCondicao) > 0)
            tabelas << tabela;
    }
    return tabelas;
}

void excluiCondicao(qint64 sequencialCondicao)
{
    // Child rows go first, since a foreign key would otherwise hold the condition back. Other
    // tables are not touched: if one of them still refers to the condition and the database
    // refuses the delete, the error undoes the child deletes as well.
    emTransacao([&] {
        for (const TabelaFilha& f : tabelasFilhas())
            consulta(QStringLiteral("DELETE FROM %1 WHERE SEQUENCIAL_CONDICAO_PAGAMENTO = :CONDICAO").arg(f.tabela),
                     sequencialCondicao)
                ->execSql();
        auto condicao = consulta(QStringLiteral("DELETE FROM %1 WHERE SEQUENCIAL_CONDICAO_PAGAMENTO = :CONDICAO").arg(kCondicao),
                                 sequencialCondicao);
        condicao->execSql();
        // Another user deleted it since the list was read: say so rather than report a deletion.
        if (condicao->rowsAffected() == 0)
            throw Exception(Catalogue::tr("Falha na atualização: o registro foi alterado ou excluído por outro usuário."));
    });
}

qint64 copiaCondicao(qint64 origem, const QString& codigo, const QString& descricao)
{
    // Trimmed before the checks, so " 10 " is looked up and stored as "10".
    const QString novoCodigo = codigo.trimmed();
    if (novoCodigo.isEmpty() || novoCodigo == u"0")
        throw Exception(Catalogue::tr("Informe o código da nova condição de pagamento."));
    // Null means the code is free. The lookup comes before the transaction, so a refused code
    // draws no sequence number.
    if (!datamodule::BuscaValor(kCondicao, QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"),
                             QStringLiteral("CODIGO_CONDICAO_PAGAMENTO"), novoCodigo, QString())
             .isNull())
        throw Exception(Catalogue::tr("Já existe uma condição de pagamento com o código \"%1\".").arg(novoCodigo));
    // Declared outside the job so that the key outlives it; it is returned only after the commit,
    // because emTransacao throws otherwise.
    qint64 nova = 0;
    emTransacao([&] {
        nova = qint64(datamodule::ProximoSequencial(kSqCondicaoPagamento));
        // The database copies the header columns itself; only key, code and description are
        // replaced. A further column has to be named in both lists, in the same position. The
        // header goes in before the children, which refer to its key.
        auto cabecalho = consulta(
            QStringLiteral("INSERT INTO %1 (SEQUENCIAL_CONDICAO_PAGAMENTO, CODIGO_CONDICAO_PAGAMENTO, DESCRICAO, DESTINO,"
                           " ID_ESPECIE_COBRANCA, VENCIMENTO_PROGRAMADO, LIMITE_DIAS, TIPO_PAGAMENTO, TIPO_CONDICAO)"
                           " SELECT :NOVA, :CODIGO, :DESCRICAO, DESTINO, ID_ESPECIE_COBRANCA, VENCIMENTO_PROGRAMADO,"
                           " LIMITE_DIAS, TIPO_PAGAMENTO, TIPO_CONDICAO FROM %1 WHERE SEQUENCIAL_CONDICAO_PAGAMENTO = :CONDICAO")
                .arg(kCondicao),
            origem);
        cabecalho->paramByName(QStringLiteral("NOVA")).setAsInteger(nova);
        cabecalho->paramByName(QStringLiteral("CODIGO")).setAsString(novoCodigo);
        cabecalho->paramByName(QStringLiteral("DESCRICAO")).setAsString(descricao.trimmed());
        cabecalho->execSql();
        for (const TabelaFilha& f : tabelasFilhas()) {
            // The keys are listed first because each copied row needs a number of its own: source
            // rows 12, 15 and 19 take three draws from the sequence, in that order.
            auto chaves = consulta(QStringLiteral("SELECT %1 CHAVE FROM %2 WHERE SEQUENCIAL_CONDICAO_PAGAMENTO = :CONDICAO"
                                                  " AND %1 > 0 ORDER BY %1")
                                       .arg(f.chave, f.tabela),
                                   origem);
            chaves->open();
            const QString colunas = f.colunas.join(QStringLiteral(", "));
            for (chaves->first(); !chaves->eof(); chaves->next()) {
                // The same column text stands on both sides, so each value lands in the column it
                // came from.
                auto copia = consulta(QStringLiteral("INSERT INTO %1 (%2, SEQUENCIAL_CONDICAO_PAGAMENTO, %3)"
                                                     " SELECT :NOVA_CHAVE, :NOVA, %3 FROM %1 WHERE %2 = :CHAVE")
                                          .arg(f.tabela, f.chave, colunas),
                                      origem);
                copia->paramByName(QStringLiteral("NOVA_CHAVE")).setAsInteger(qint64(datamodule::ProximoSequencial(f.sequencia)));
                copia->paramByName(QStringLiteral("NOVA")).setAsInteger(nova);
                copia->paramByName(QStringLiteral("CHAVE")).setAsInteger(chaves->fieldByName(QStringLiteral("CHAVE"))->asInteger());
                copia->execSql();
            }
        }
    });
    return nova;
}

} // namespace vorne::payment_conditions
