// Many users on one PostgreSQL server: sessions (threads, a connection each) saving, changing and
// deleting payment conditions with the statements and transactions of the editor, and reading the
// freight-bill print run's rows, for a fixed number of operations. Conflicting changes: one wins,
// the other is refused with the conflict message; deadlocks and serialization failures are retried
// (at most three times) or reported; at the end every invariant holds and no change was lost.
//
// The ordinary suite runs a short load; a long one by hand, for instance:
//   VORNE_PG_LOAD_OPERATIONS=20000 VORNE_PG_LOAD_SECONDS=900 build/bin/postgres_tests --gtest_filter='PgLoad.*'
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include "ErpStatementCases.h"
#include "PgTestServer.h"
#include "data/Query.h"
#include "data/UpdateSql.h"
#include "payment_conditions/U_Condicao_Pagamento_Dados.h"

namespace vorne::erpdb::test {
namespace {

// An unset, non-numeric, zero or negative variable gives the fallback, so "0" can't switch a limit
// off: VORNE_PG_LOAD_SECONDS=0 still means 60 seconds.
int fromEnvironment(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : fallback;
}

// A row: upper-case column name -> value.
using Linha = QVariantMap;

// The statements of the list screen and of the editor, taken from the library's datasets.
struct Comandos {
    // `lista` reads the whole list of conditions; `parcelas` reads the installments of the one
    // given as SEQUENCIAL_CONDICAO.
    QString lista, parcelas;
    QStringList insereCondicao, alteraCondicao, excluiCondicao;
    QStringList insereParcela, alteraParcela, excluiParcela;
};

// The datasets are only configured, not opened, and their SQL is copied out, because the queries
// end with this function. The load therefore runs the library's own statements: a change made to
// them there is exercised here without touching this test.
Comandos comandosDaBiblioteca()
{
    Comandos c;
    data::Query condicoes, parcelas;
    data::UpdateSql updCondicoes, updParcelas;
    payment_conditions::configuraQ_Condicao_Pagamento(condicoes, updCondicoes);
    payment_conditions::configuraQ_Parcela_Condicao(parcelas, updParcelas);
    c.lista = condicoes.sql().text();
    c.parcelas = parcelas.sql().text();
    c.insereCondicao = updCondicoes.insertSql;
    c.alteraCondicao = updCondicoes.modifySql;
    c.excluiCondicao = updCondicoes.deleteSql;
    c.insereParcela = updParcelas.insertSql;
    c.alteraParcela = updParcelas.modifySql;
    c.excluiParcela = updParcelas.deleteSql;
    return c;
}

// Runs a query to its end and returns all of its rows, so no statement is still being read when
// the caller sends the next one. Parameters are looked up by upper-cased name, which means the
// keys of `parametros` must be upper case; a name absent from the map is bound as a null value,
// with no error.
std::vector<Linha> linhas(db::Connection& conexao, const QString& sql, const Linha& parametros = {})
{
    auto st = conexao.prepare(sql);
    const QStringList nomes = st->parameterNames();
    for (int i = 0; i < nomes.size(); ++i)
        st->bind(i, parametros.value(nomes[i].toUpper()));
    std::vector<Linha> out;
    while (st->step()) {
        // PostgreSQL folds unquoted names to lower case, so names are raised to upper case to make
        // one spelling serve all lookups. Two columns with the same name would leave only the last
        // in the map.
        Linha l;
        for (int c = 0; c < st->columnCount(); ++c)
            l.insert(st->columnName(c).toUpper(), st->value(c));
        out.push_back(std::move(l));
    }
    return out;
}

// Runs one of the editor's write statements for a row whose values were `antes` and are `depois`.
void grava(db::Connection& conexao, const QStringList& sql, data::UpdateKind tipo, const Linha& antes, const Linha& depois)
{
    // A fresh UpdateSql for each write carries just the one statement of this kind, so sessions
    // share the texts but no command object.
    data::UpdateSql comando;
    comando.sql(tipo) = sql;
    // The statement asks for each field either as it was read (`old`) or as it shall be. An insert
    // passes an empty `antes` and a delete an empty `depois`; a field missing from the chosen row
    // comes back as a null value.
    comando.apply(tipo, conexao, [&](const QString& campo, bool old) {
        return (old ? antes : depois).value(campo.toUpper());
    });
}

// The print run's rows: the bill list of the year and the rural property of each rural party.
qint64 linhasDaImpressao(db::Connection& conexao)
{
    // The bounds take in the whole of 2024, up to the last second of 31 December.
    const Linha filtro{{QStringLiteral("EMPRESA"), 1.0},
                       {QStringLiteral("PENDENTES"), QStringLiteral("P")},
                       {QStringLiteral("IMPRESSOS"), QStringLiteral("I")},
                       {QStringLiteral("CANCELADOS"), QStringLiteral("C")},
                       {QStringLiteral("DATA_INICIAL"), day(2024, 1, 1)},
                       {QStringLiteral("DATA_FINAL"), day(2024, 12, 31, 23, 59, 59)}};
    qint64 n = 0;
    // One query for the bills, then up to two more for each of them, as sender and recipient are
    // looked up separately. A bill whose sender alone is rural, with one property row, adds 2 to
    // the total: itself and that row.
    for (const Linha& conhecimento : linhas(conexao, kBillList, filtro)) {
        ++n;
        for (const char* parte : {"REMETENTE", "DESTINATARIO"})
            if (conhecimento.value(QStringLiteral("PROPRIEDADE_RURAL_%1").arg(QLatin1String(parte))).toInt() == 1)
                n += qint64(linhas(conexao, kRuralProperty,
                                   {{QStringLiteral("PROPRIEDADE"),
                                     conhecimento.value(QStringLiteral("ID_PROPRIEDADE_%1").arg(QLatin1String(parte)))}})
                                .size());
    }
    return n;
}

// Looked for as a part of the error message, so it must stay word for word what the conflict error
// says; otherwise conflicts would be counted as other errors and fail the test.
const QString kConflito = QStringLiteral("o registro foi alterado ou excluído por outro usuário");

// The order matters: executa uses the value as an index into its table of names, so a new result
// needs a name at the same position there.
enum class Resultado { Feita, Conflito, Impasse, Serializacao, Vazia, Outro, EmUso };

// What every session shares: the statements, the successful changes per condition, the counts.
struct Carga {
    // This and the expected print count are set before the threads start and only read afterwards,
    // which is why they are used without the mutex. The maps, the set and the error list below are
    // changed by the sessions while they hold it.
    Comandos comandos;
    qint64 linhasImpressas = 0;
    std::mutex mutex;
    std::map<qint64, int> alteracoes; // load conditions alive -> changes committed
    std::set<qint64> excluidas;
    std::map<QString, int> contagem;  // operations and failures by kind
    QStringList outrosErros;
};

// One simulated user: it draws an operation, runs it on its own connection and records the outcome
// in the shared Carga. A session is used by one thread only, so its connection and random
// generator need no lock.
class Sessao {
public:
    // A fixed seed makes a session draw the same numbers on every run; how the sessions interleave
    // on the server still varies.
    Sessao(Carga& carga, db::Connection& conexao, quint32 semente) : m_carga(carga), m_conexao(conexao), m_sorte(semente) {}

    void operacaoQualquer()
    {
        // The draw is 0 to 99, which gives 15 % inserts, 40 % changes, 15 % deletes and 30 % print
        // runs.
        const quint32 r = m_sorte.bounded(100);
        if (r < 15)
            executa("inclusão", [this] { return insere(); });
        else if (r < 55)
            executa("alteração", [this] { return altera(); });
        else if (r < 70)
            executa("exclusão", [this] { return exclui(); });
        else
            executa("impressão", [this] { return imprime(); });
    }

    Resultado insere()
    {
        // The header and its installments are committed together, so no other session ever sees a
        // condition with only some of its percentages.
        m_conexao.begin();
        const QVariant chave = proximo(QStringLiteral("VORNE_VEN.SQ_CONDICAO_PAGAMENTO"));
        // The "L" in front of the code marks the rows of the load: escolhe picks only such rows,
        // and the final count selects them by it. LIMITE_DIAS starts at 0 because altera uses it
        // as a counter of saves.
        const Linha condicao{{QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"), chave},
                             {QStringLiteral("CODIGO_CONDICAO_PAGAMENTO"), QStringLiteral("L%1").arg(chave.toLongLong())},
                             {QStringLiteral("DESCRICAO"), QStringLiteral("Carga %1").arg(chave.toLongLong())},
                             {QStringLiteral("DESTINO"), QStringLiteral("T")},
                             {QStringLiteral("ID_ESPECIE_COBRANCA"), 1.0},
                             {QStringLiteral("VENCIMENTO_PROGRAMADO"), 0.0},
                             {QStringLiteral("LIMITE_DIAS"), 0.0},
                             {QStringLiteral("TIPO_PAGAMENTO"), QStringLiteral("V")},
                             {QStringLiteral("TIPO_CONDICAO"), 1.0}};
        grava(m_conexao, m_carga.comandos.insereCondicao, data::UpdateKind::Insert, {}, condicao);
        // At least one installment, at most four.
        const int partes = 1 + int(m_sorte.bounded(4));
        for (int i = 0; i < partes; ++i) {
            // Whole percentages, with the last installment taking what is left over: three parts
            // give 33, 33 and 34, four give 25 each. The total is exactly 100 from the start.
            const double parte = std::floor(100.0 / partes);
            const Linha parcela{{QStringLiteral("SEQUENCIAL_PARCELA_CONDICAO"), proximo(QStringLiteral("vorne_ven.sq_parcela_condicao"))},
                                {QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"), chave},
                                {QStringLiteral("QUANTIDADE_DIAS"), 30.0 * (i + 1)},
                                {QStringLiteral("PERCENTUAL"), i + 1 < partes ? parte : 100.0 - parte * (partes - 1)},
                                {QStringLiteral("DIA_SEMANA"), 0.0},
                                {QStringLiteral("DIA_MES"), 0.0},
                                {QStringLiteral("LIMITE_DIAS"), 0.0},
                                {QStringLiteral("MES_VENCIMENTO"), QStringLiteral("P")}};
            grava(m_conexao, m_carga.comandos.insereParcela, data::UpdateKind::Insert, {}, parcela);
        }
        m_conexao.commit();
        std::lock_guard lock(m_carga.mutex);
        m_carga.alteracoes[chave.toLongLong()] = 0;
        return Resultado::Feita;
    }

    // The editor's save of a condition read from the list: its limit counts the saves, and a
    // share of one installment's percentage moves to another (the total stays 100).
    Resultado altera()
    {
        Linha condicao;
        if (!escolhe(condicao))
            return Resultado::Vazia;
        // The row and its installments are read before the transaction begins, as when a clerk has
        // the editor open. Other sessions can change them in between, and that is what produces
        // the conflicts.
        const QVariant chave = condicao.value(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"));
        const auto parcelas = linhas(m_conexao, m_carga.comandos.parcelas, {{QStringLiteral("SEQUENCIAL_CONDICAO"), chave}});
        Linha nova = condicao;
        // Computed from the value read, not by the server. If two sessions both read 4, both want
        // to write 5; were both accepted, two saves would have raised the limit by one and the
        // check at the end would show the loss.
        nova[QStringLiteral("LIMITE_DIAS")] = condicao.value(QStringLiteral("LIMITE_DIAS")).toDouble() + 1;
        nova[QStringLiteral("DESCRICAO")] = QStringLiteral("Alterada %1").arg(m_sorte.bounded(1000));
        m_conexao.begin();
        // The header goes first, so two saves of one condition meet on its row, and the second
        // waits there before touching any installment. exclui takes the rows in the opposite
        // order, so a save and a delete can deadlock.
        grava(m_conexao, m_carga.comandos.alteraCondicao, data::UpdateKind::Modify, condicao, nova);
        // With a single installment there is nowhere to move a share to, and only the header is
        // saved.
        if (parcelas.size() >= 2) {
            const size_t de = m_sorte.bounded(quint32(parcelas.size()));
            // Picks an installment other than `de`: the step is between 1 and size - 1. With three
            // installments and `de` = 2, the sums 3 and 4 wrap round to 0 and 1.
            const size_t para = (de + 1 + m_sorte.bounded(quint32(parcelas.size() - 1))) % parcelas.size();
            const QString percentual = QStringLiteral("PERCENTUAL");
            // Never more than the installment has, so no percentage goes below zero: from 33 it
            // takes 1.5, from 0.5 only 0.5, and from 0 nothing.
            const double parte = std::min(1.5, parcelas[de].value(percentual).toDouble());
            Linha menos = parcelas[de], mais = parcelas[para];
            // Both sides move by the same amount and are rounded to four decimals: 33 and 34
            // become 31.5 and 35.5, still 67 together.
            menos[percentual] = std::round((menos.value(percentual).toDouble() - parte) * 10000) / 10000;
            mais[percentual] = std::round((mais.value(percentual).toDouble() + parte) * 10000) / 10000;
            grava(m_conexao, m_carga.comandos.alteraParcela, data::UpdateKind::Modify, parcelas[de], menos);
            grava(m_conexao, m_carga.comandos.alteraParcela, data::UpdateKind::Modify, parcelas[para], mais);
        }
        m_conexao.commit();
        std::lock_guard lock(m_carga.mutex);
        ++m_carga.alteracoes[chave.toLongLong()];
        return Resultado::Feita;
    }

    // A condition deleted with its installments, each matched as read.
    Resultado exclui()
    {
        Linha condicao;
        if (!escolhe(condicao))
            return Resultado::Vazia;
        const QVariant chave = condicao.value(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"));
        const auto parcelas = linhas(m_conexao, m_carga.comandos.parcelas, {{QStringLiteral("SEQUENCIAL_CONDICAO"), chave}});
        m_conexao.begin();
        // Installments first, header last. If any of them no longer matches what was read, the
        // exception leaves before the commit, and executa rolls back the deletes already made.
        for (const Linha& parcela : parcelas)
            grava(m_conexao, m_carga.comandos.excluiParcela, data::UpdateKind::Delete, parcela, {});
        grava(m_conexao, m_carga.comandos.excluiCondicao, data::UpdateKind::Delete, condicao, {});
        m_conexao.commit();
        std::lock_guard lock(m_carga.mutex);
        m_carga.alteracoes.erase(chave.toLongLong());
        m_carga.excluidas.insert(chave.toLongLong());
        return Resultado::Feita;
    }

    Resultado imprime()
    {
        const qint64 n = linhasDaImpressao(m_conexao);
        // The load writes only payment conditions, so the bills must give the same count as before
        // it began. The exception thrown here matches none of the known kinds; it is recorded as
        // another error, is not retried and fails the test.
        if (n != m_carga.linhasImpressas)
            throw Exception(QStringLiteral("A impressão leu %1 linhas em vez de %2").arg(n).arg(m_carga.linhasImpressas));
        return Resultado::Feita;
    }

private:
    QVariant proximo(const QString& sequencia)
    {
        // The alias names the column, so the value can be fetched by that name whichever sequence
        // is read.
        return linhas(m_conexao, QStringLiteral("SELECT %1.NEXTVAL SEQUENCIAL FROM DUAL").arg(sequencia)).at(0).value(
            QStringLiteral("SEQUENCIAL"));
    }

    // A condition of the load, as the list shows it now.
    bool escolhe(Linha& condicao)
    {
        std::vector<Linha> daCarga;
        for (Linha& l : linhas(m_conexao, m_carga.comandos.lista))
            if (l.value(QStringLiteral("CODIGO_CONDICAO_PAGAMENTO")).toString().startsWith(u'L'))
                daCarga.push_back(std::move(l));
        // Tested before an index is drawn, since there is nothing to draw from in an empty list.
        // `condicao` is filled only when the result is true.
        if (daCarga.empty())
            return false;
        condicao = daCarga[m_sorte.bounded(quint32(daCarga.size()))];
        return true;
    }

    static Resultado tipoDoErro(const Exception& e)
    {
        // The first match decides, so the specific kinds come before the general "in use". `erro`
        // is null for an exception that is not a database error; such a one can be recognised by
        // its text alone.
        const QString m = e.message();
        const auto* erro = dynamic_cast<const db::DatabaseError*>(&e);
        if (m.contains(kConflito))
            return Resultado::Conflito;
        if (m.contains(QLatin1String("deadlock"), Qt::CaseInsensitive))
            return Resultado::Impasse;
        // 40001 is the standard SQLSTATE for a serialization failure; the text covers an error
        // that arrives without that code.
        if ((erro && erro->code() == 40001) || m.contains(QLatin1String("could not serialize")))
            return Resultado::Serializacao;
        // A row held past the sessions' 5 s lock wait: the clerk is told "em uso" and tries again.
        if (erro && erro->busy())
            return Resultado::EmUso;
        return Resultado::Outro;
    }

    template <typename F>
    void executa(const char* nome, F operacao)
    {
        // Each try calls the operation from the beginning, with fresh reads and fresh draws, so a
        // retried change may well fall on another condition.
        for (int tentativa = 1;; ++tentativa) {
            Resultado r;
            QString mensagem;
            try {
                r = operacao();
            } catch (const Exception& e) {
                r = tipoDoErro(e);
                mensagem = e.message();
                // The failure is what counts; a rollback the server already did adds nothing.
                try {
                    // An open transaction has to end here, or the next operation on this
                    // connection would start inside the failed one.
                    if (m_conexao.inTransaction())
                        m_conexao.rollback();
                } catch (const Exception&) {
                }
            }
            static const char* const nomes[] = {"", "conflito", "impasse", "serialização", "sem condição", "outro erro", "em uso"};
            // Held only to the end of this pass of the loop. The operations lock the same mutex
            // themselves, and it is not recursive, so it must be free again before the next try.
            std::lock_guard lock(m_carga.mutex);
            // Every try is counted, not every operation: two deadlocks followed by a successful
            // change add 2 to "impasse" and 1 to "alteração".
            if (r == Resultado::Feita)
                ++m_carga.contagem[QString::fromUtf8(nome)];
            else
                ++m_carga.contagem[QString::fromUtf8(nomes[int(r)])];
            if (r == Resultado::Outro)
                m_carga.outrosErros << QStringLiteral("%1: %2").arg(QString::fromUtf8(nome), mensagem);
            // Only deadlocks, serialization failures and busy rows are tried again. After the
            // third such failure the operation is given up, which shows in the counts but does not
            // fail the test.
            if ((r != Resultado::Impasse && r != Resultado::Serializacao && r != Resultado::EmUso) || tentativa == 3)
                return;
        }
    }

    Carga& m_carga;
    db::Connection& m_conexao;
    QRandomGenerator m_sorte;
};

qint64 inteiro(db::Connection& conexao, const QString& sql)
{
    // Meant for queries of one row and one column: `first` takes the first column by name, not by
    // position in the SELECT.
    return linhas(conexao, sql).at(0).first().toLongLong();
}

TEST(PgLoad, ManySessionsSaveChangeDeleteAndPrint)
{
    VORNE_REQUIRE_POSTGRES();
    const int sessoes = fromEnvironment("VORNE_PG_LOAD_SESSIONS", 20);
    const int operacoes = fromEnvironment("VORNE_PG_LOAD_OPERATIONS", 300);
    const int segundos = fromEnvironment("VORNE_PG_LOAD_SECONDS", 60);
    PgTestDatabase database;
    // Prepares the data and runs the final checks; the threads never use this connection.
    auto principal = database.open();

    Carga carga;
    carga.comandos = comandosDaBiblioteca();
    carga.linhasImpressas = linhasDaImpressao(*principal);
    // With no bills to read, every print run would match and prove nothing.
    ASSERT_GT(carga.linhasImpressas, 0);
    {
        // A few conditions to start with, so that the sessions meet on the same rows.
        Sessao inicio(carga, *principal, 1);
        // Called directly instead of through executa, so there is no retry and these ten inserts
        // are absent from the printed counts.
        for (int i = 0; i < 10; ++i)
            ASSERT_EQ(inicio.insere(), Resultado::Feita);
    }
    // The database may already hold conditions without installments, so the end compares with this
    // number instead of zero.
    const qint64 semParcelasAntes = inteiro(*principal, QStringLiteral(
        "SELECT COUNT(*) FROM VORNE_VEN.CONDICAO_PAGAMENTO C WHERE NOT EXISTS (SELECT 1 FROM VORNE_VEN.PARCELA_CONDICAO P "
        "WHERE P.SEQUENCIAL_CONDICAO_PAGAMENTO = C.SEQUENCIAL_CONDICAO_PAGAMENTO)"));

    // One pool for all sessions, so a fast one does more of the work. fetch_sub returns the value
    // before the subtraction: with 300, the values 300 down to 1 each run an operation, and a
    // session that gets 0 or less stops.
    std::atomic<int> restantes(operacoes);
    std::atomic<bool> esgotado(false);
    std::mutex abertura;
    QElapsedTimer relogio;
    // Started before the connections are opened, so opening them counts towards the time limit and
    // the rate.
    relogio.start();
    std::vector<std::thread> threads;
    for (int s = 0; s < sessoes; ++s) {
        // `s` is copied because the loop goes on changing it; everything else is captured by
        // reference and stays alive until the joins below.
        threads.emplace_back([&, s] {
            db::ConnectionPtr conexao;
            try {
                // Connections are opened one at a time.
                std::lock_guard lock(abertura);
                conexao = database.open();
            } catch (const Exception& e) {
                std::lock_guard lock(carga.mutex);
                // A session that can't connect ends here and the others take over its share, but
                // the recorded error still fails the test.
                carga.outrosErros << QStringLiteral("conexão: ") + e.message();
                return;
            }
            Sessao sessao(carga, *conexao, quint32(1000 + s));
            while (restantes.fetch_sub(1) > 0) {
                // Checked between operations only: one already running is finished, so the run can
                // last somewhat longer than the limit.
                if (relogio.elapsed() > segundos * 1000) {
                    esgotado = true;
                    break;
                }
                sessao.operacaoQualquer();
            }
        });
    }
    // Once all threads have ended, `carga` is read without its mutex.
    for (std::thread& t : threads)
        t.join();
    const double duracao = relogio.elapsed() / 1000.0;

    QStringList contagem;
    int feitas = 0;
    for (const auto& [nome, n] : carga.contagem) {
        contagem << QStringLiteral("%1 %2").arg(nome).arg(n);
        // Adds up successes and failures alike, retries included, so the printed total can exceed
        // the number of operations asked for.
        feitas += n;
    }
    std::printf("carga: %d sessões, %d operações em %.2f s (%.0f op/s): %s\n", sessoes, feitas, duracao,
                feitas / std::max(duracao, 0.001), qPrintable(contagem.join(QStringLiteral(", "))));
    std::fflush(stdout);

    EXPECT_FALSE(esgotado) << "o tempo de " << segundos << " s acabou antes das operações";
    EXPECT_TRUE(carga.outrosErros.isEmpty()) << carga.outrosErros.mid(0, 5).join(u'\n').toStdString();
    // A run in which no change succeeded would leave the checks below with little to prove.
    EXPECT_GT(carga.contagem[QStringLiteral("alteração")], 0);

    // Every change committed is in the database: the limit of each condition counts its saves.
    for (const auto& [chave, alteracoes] : carga.alteracoes) {
        // A condition without installments gives a null TOTAL, which reads as 0 and fails the
        // check for 100.
        const auto l = linhas(*principal,
                              QStringLiteral("SELECT LIMITE_DIAS, (SELECT SUM(PERCENTUAL) FROM VORNE_VEN.PARCELA_CONDICAO P "
                                             "WHERE P.SEQUENCIAL_CONDICAO_PAGAMENTO = C.SEQUENCIAL_CONDICAO_PAGAMENTO) TOTAL "
                                             "FROM VORNE_VEN.CONDICAO_PAGAMENTO C WHERE SEQUENCIAL_CONDICAO_PAGAMENTO = :1"),
                              {{QStringLiteral("1"), chave}});
        ASSERT_EQ(l.size(), 1u) << "condição " << chave << " sumiu";
        EXPECT_EQ(l[0].value(QStringLiteral("LIMITE_DIAS")).toInt(), alteracoes) << "condição " << chave;
        EXPECT_NEAR(l[0].value(QStringLiteral("TOTAL")).toDouble(), 100.0, 1e-9) << "condição " << chave;
    }
    // The two counts are added, so 0 means that neither the header nor any installment of the
    // deleted condition is left.
    for (const qint64 chave : carga.excluidas)
        EXPECT_EQ(inteiro(*principal, QStringLiteral("SELECT (SELECT COUNT(*) FROM VORNE_VEN.CONDICAO_PAGAMENTO WHERE "
                                                     "SEQUENCIAL_CONDICAO_PAGAMENTO = %1) + (SELECT COUNT(*) FROM "
                                                     "VORNE_VEN.PARCELA_CONDICAO WHERE SEQUENCIAL_CONDICAO_PAGAMENTO = %1) "
                                                     "FROM DUAL")
                                          .arg(chave)),
                  0);
    // Looks from the other side: the table must hold exactly as many load conditions as were
    // recorded alive, so an extra row shows up too.
    EXPECT_EQ(inteiro(*principal, QStringLiteral("SELECT COUNT(*) FROM VORNE_VEN.CONDICAO_PAGAMENTO WHERE "
                                                 "CODIGO_CONDICAO_PAGAMENTO LIKE 'L%'")),
              qint64(carga.alteracoes.size()));
    EXPECT_EQ(inteiro(*principal, QStringLiteral(
                  "SELECT COUNT(*) FROM VORNE_VEN.CONDICAO_PAGAMENTO C WHERE NOT EXISTS (SELECT 1 FROM "
                  "VORNE_VEN.PARCELA_CONDICAO P WHERE P.SEQUENCIAL_CONDICAO_PAGAMENTO = C.SEQUENCIAL_CONDICAO_PAGAMENTO)")),
              semParcelasAntes);
    // No installment may be left without its header, whichever condition it belonged to.
    EXPECT_EQ(inteiro(*principal, QStringLiteral(
                  "SELECT COUNT(*) FROM VORNE_VEN.PARCELA_CONDICAO P WHERE NOT EXISTS (SELECT 1 FROM "
                  "VORNE_VEN.CONDICAO_PAGAMENTO C WHERE C.SEQUENCIAL_CONDICAO_PAGAMENTO = P.SEQUENCIAL_CONDICAO_PAGAMENTO)")),
              0);
}

} // namespace
} // namespace vorne::erpdb::test
