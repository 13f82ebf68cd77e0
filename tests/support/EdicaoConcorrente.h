#pragma once
// Two users changing the same payment condition at once, each through a Database of its own on a
// connection of its own, with the datasets and statements of the screens: the first save stays,
// the second fails with the conflict message and leaves nothing of its own behind. The same
// table runs on the embedded database (two connections to one file) and on PostgreSQL.
#include <QStringList>
#include <QThread>
#include <QVariant>
#include <atomic>
#include <functional>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

#include "StatementRows.h"
#include "core/Exception.h"
#include "data/Database.h"
#include "data/Field.h"
#include "data/Query.h"
#include "data/UpdateSql.h"
#include "drivers/Connection.h"
#include "payment_conditions/RegrasCondicaoPagamento.h"
#include "payment_conditions/U_Condicao_Pagamento_Dados.h"
#include "ui/Application.h"
#include "ui/ScriptedDialogs.h"
#include "ui/ScriptedUser.h"

namespace pagamento_test {

inline const QString kConflito = QStringLiteral("o registro foi alterado ou excluído por outro usuário");

// One user's window on condition `condicao`: its header (the list's row) and its installments.
class SessaoUsuario {
public:
    SessaoUsuario(const QString& nome, vorne::db::Connection& conexao, qint64 condicao)
    {
        using namespace vorne::payment_conditions;
        db.setDatabaseName(nome);
        db.setHandle(&conexao);
        configuraQ_Condicao_Pagamento(cabecalho, updCabecalho);
        configuraQ_Parcela_Condicao(parcelas, updParcelas);
        configuraQ_GruposPermitidos(grupos, updGrupos);
        for (vorne::data::Query* q : {&cabecalho, &parcelas, &grupos})
            q->setDatabaseName(nome);
        parcelas.paramByName(QStringLiteral("sequencial_condicao")).setValue(condicao);
        grupos.paramByName(QStringLiteral("sequencial_condicao_pagamento")).setValue(condicao);
        cabecalho.open();
        EXPECT_TRUE(cabecalho.locate(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"), condicao));
        parcelas.open();
        grupos.open();
    }
    ~SessaoUsuario()
    {
        for (vorne::data::Query* q : {&cabecalho, &parcelas, &grupos})
            q->close();
        db.setHandle(nullptr);
    }
    SessaoUsuario(const SessaoUsuario&) = delete;
    SessaoUsuario& operator=(const SessaoUsuario&) = delete;

    // Sets `campo` of the current row, or deletes the row when `valor` is invalid.
    static void muda(vorne::data::Query& q, const char* campo, const QVariant& valor)
    {
        if (!valor.isValid()) {
            q.deleteRecord();
            return;
        }
        q.edit();
        q.fieldByName(QLatin1String(campo))->setValue(valor);
        q.post();
    }
    // Writes every pending change in one transaction, as the editor does; the error's message,
    // empty when saved.
    QString grava()
    {
        try {
            db.applyUpdates({&cabecalho, &parcelas, &grupos});
            return {};
        } catch (const vorne::Exception& e) {
            return e.message();
        }
    }

    vorne::data::Database db;
    vorne::data::Query cabecalho, parcelas, grupos;
    vorne::data::UpdateSql updCabecalho, updParcelas, updGrupos;
};

// A change: of the header (linha 0) or of the condition's installment number `linha`.
struct Mudanca {
    int linha;
    const char* campo;
    QVariant valor; // invalid: the row is deleted
};

struct CasoConcorrencia {
    const char* nome;
    std::vector<Mudanca> primeiro, segundo;
    bool conflito;
};

inline void PrintTo(const CasoConcorrencia& caso, std::ostream* os)
{
    *os << caso.nome;
}

// On demo condition 8 (three installments).
inline std::vector<CasoConcorrencia> casosConcorrencia()
{
    const QVariant exclui;
    return {
        {"same_header", {{0, "DESCRICAO", QStringLiteral("Alterada por A")}}, {{0, "LIMITE_DIAS", 9}}, true},
        {"same_header_field", {{0, "DESCRICAO", QStringLiteral("Por A")}}, {{0, "DESCRICAO", QStringLiteral("Por B")}}, true},
        {"same_installment", {{1, "PERCENTUAL", 40.0}}, {{1, "QUANTIDADE_DIAS", 45}}, true},
        {"installment_deleted_then_changed", {{1, "", exclui}}, {{1, "PERCENTUAL", 20.0}}, true},
        {"installment_changed_then_deleted", {{1, "PERCENTUAL", 20.0}}, {{1, "", exclui}}, true},
        // The header change of the second user is rolled back with its failed installment.
        {"nothing_half_saved", {{2, "QUANTIDADE_DIAS", 61}},
         {{0, "DESCRICAO", QStringLiteral("Só de B")}, {2, "PERCENTUAL", 10.0}}, true},
        {"other_installments", {{1, "PERCENTUAL", 30.0}}, {{3, "PERCENTUAL", 36.67}}, false},
        {"header_and_installment", {{0, "DESCRICAO", QStringLiteral("Cabeçalho de A")}}, {{2, "QUANTIDADE_DIAS", 75}}, false},
    };
}

// Every stored value of the condition and its installments, as text.
inline QStringList estadoDaCondicao(vorne::db::Connection& conexao, qint64 condicao)
{
    QStringList linhas;
    for (const QString& sql : {QStringLiteral("SELECT * FROM VORNE_VEN.CONDICAO_PAGAMENTO WHERE SEQUENCIAL_CONDICAO_PAGAMENTO = :1"),
                               QStringLiteral("SELECT * FROM VORNE_VEN.PARCELA_CONDICAO WHERE SEQUENCIAL_CONDICAO_PAGAMENTO = :1 "
                                              "ORDER BY SEQUENCIAL_PARCELA_CONDICAO")}) {
        auto st = conexao.prepare(sql);
        st->bind(0, condicao);
        linhas << vorne::test::statementRows(*st);
    }
    return linhas;
}

inline void aplica(SessaoUsuario& sessao, const std::vector<Mudanca>& mudancas, const std::vector<qint64>& chaves)
{
    for (const Mudanca& m : mudancas) {
        vorne::data::Query& q = m.linha == 0 ? sessao.cabecalho : sessao.parcelas;
        if (m.linha > 0) {
            ASSERT_TRUE(q.locate(QStringLiteral("SEQUENCIAL_PARCELA_CONDICAO"), chaves.at(size_t(m.linha - 1))));
        }
        SessaoUsuario::muda(q, m.campo, m.valor);
    }
}

// Both users read condition 8, the first saves, then the second.
inline void executaCaso(const CasoConcorrencia& caso, vorne::db::Connection& a, vorne::db::Connection& b)
{
    constexpr qint64 condicao = 8;
    SessaoUsuario primeiro(QStringLiteral("Usuario_A"), a, condicao);
    SessaoUsuario segundo(QStringLiteral("Usuario_B"), b, condicao);
    std::vector<qint64> chaves;
    for (primeiro.parcelas.first(); !primeiro.parcelas.eof(); primeiro.parcelas.next())
        chaves.push_back(primeiro.parcelas.fieldByName(QStringLiteral("SEQUENCIAL_PARCELA_CONDICAO"))->asInteger());
    ASSERT_EQ(chaves.size(), 3u);

    aplica(primeiro, caso.primeiro, chaves);
    ASSERT_EQ(primeiro.grava(), QString());
    const QStringList depoisDoPrimeiro = estadoDaCondicao(a, condicao);

    aplica(segundo, caso.segundo, chaves);
    const QString erro = segundo.grava();
    EXPECT_FALSE(b.inTransaction());
    if (caso.conflito) {
        EXPECT_TRUE(erro.contains(kConflito)) << erro.toStdString();
        // The first user's change stays, nothing of the second's is written.
        EXPECT_EQ(estadoDaCondicao(b, condicao), depoisDoPrimeiro);
    } else {
        EXPECT_EQ(erro, QString());
        // Both changes are stored: the state after both is the second's on top of the first's.
        SessaoUsuario releitura(QStringLiteral("Usuario_C"), a, condicao);
        const QStringList depois = estadoDaCondicao(a, condicao);
        EXPECT_NE(depois, depoisDoPrimeiro);
        for (const Mudanca& m : caso.primeiro) {
            vorne::data::Query& q = m.linha == 0 ? releitura.cabecalho : releitura.parcelas;
            if (m.linha > 0) {
                ASSERT_TRUE(q.locate(QStringLiteral("SEQUENCIAL_PARCELA_CONDICAO"), chaves.at(size_t(m.linha - 1))));
            }
            EXPECT_EQ(q.fieldByName(QLatin1String(m.campo))->value().toString(), m.valor.toString()) << m.campo;
        }
    }
}

// One user saving the same rows again and again without reading them anew (the editor's short
// saves): the values it wrote are what it matches, whatever the column stores them as (the last
// day of the month, dates, the unknown charge kind read as empty, numbers at the column's scale).
inline void gravaVariasVezes(vorne::db::Connection& conexao)
{
    conexao.exec(QStringLiteral("UPDATE VORNE_VEN.CONDICAO_PAGAMENTO SET ID_ESPECIE_COBRANCA = 999 "
                                "WHERE SEQUENCIAL_CONDICAO_PAGAMENTO IN (10, 18)"));
    for (const qint64 condicao : {qint64(10), qint64(18), qint64(8)}) {
        SessaoUsuario sessao(QStringLiteral("Usuario_A"), conexao, condicao);
        for (int vez = 1; vez <= 3; ++vez) {
            SessaoUsuario::muda(sessao.cabecalho, "DESCRICAO", QStringLiteral("Gravação %1").arg(vez));
            SessaoUsuario::muda(sessao.cabecalho, "LIMITE_DIAS", vez);
            for (sessao.parcelas.first(); !sessao.parcelas.eof(); sessao.parcelas.next()) {
                sessao.parcelas.edit();
                sessao.parcelas.fieldByName(QStringLiteral("LIMITE_DIAS"))->setValue(vez);
                // What the installment rules do before every write: the last day is stored as "99".
                for (const char* dia : {"EMISSAO_INICIAL", "EMISSAO_FINAL", "DIA_VENCIMENTO"}) {
                    vorne::data::Field* campo = sessao.parcelas.fieldByName(QLatin1String(dia));
                    if (campo->asString() == vorne::payment_conditions::kUltimoDiaMes)
                        campo->setAsString(QStringLiteral("99"));
                }
                sessao.parcelas.post();
            }
            for (sessao.grupos.first(); !sessao.grupos.eof(); sessao.grupos.next())
                SessaoUsuario::muda(sessao.grupos, "ACRESCIMO_FINANCEIRO", 1.25 * vez);
            ASSERT_EQ(sessao.grava(), QString()) << "condição " << condicao << ", gravação " << vez;
        }
    }
}

// The installment rules as a user's window runs them: messages through `app`, the condition being
// the session's header; no labels to show.
class RegrasDaSessao final : public vorne::payment_conditions::EditorCondicao {
public:
    RegrasDaSessao(vorne::ui::Application& app, SessaoUsuario& sessao) : sessao(sessao), m_app(app) {}
    vorne::ui::Application& aplicacao() override { return m_app; }
    vorne::data::DataSet& condicaoEditada() override { return sessao.cabecalho; }
    void mostraTotal(bool, const QString&) override {}
    void mostraSituacao(const QString&) override {}
    void grupoRecusado() override {}

    SessaoUsuario& sessao;

private:
    vorne::ui::Application& m_app;
};

// Two users each adding an installment of 30 % to a condition whose installments hold 60 %, the
// second saving while the first user's save is still open, each the way the installment dialog
// saves (the post's checks inside the save's transaction, then the write). The second check waits
// for the first save, counts its row and refuses with the message one user alone would get; the
// condition keeps 90 % and nothing of the second user's.
inline void parcelasAoMesmoTempo(vorne::db::Connection& a, vorne::db::Connection& b)
{
    using namespace vorne::payment_conditions;
    constexpr qint64 condicao = 600;
    a.exec(QStringLiteral("INSERT INTO VORNE_VEN.CONDICAO_PAGAMENTO (SEQUENCIAL_CONDICAO_PAGAMENTO, CODIGO_CONDICAO_PAGAMENTO, "
                          "DESCRICAO, TIPO_PAGAMENTO, TIPO_CONDICAO) VALUES (600, 'DISPUTA', 'Disputada', 'V', 1)"));
    a.exec(QStringLiteral("INSERT INTO VORNE_VEN.PARCELA_CONDICAO (SEQUENCIAL_PARCELA_CONDICAO, SEQUENCIAL_CONDICAO_PAGAMENTO, "
                          "QUANTIDADE_DIAS, PERCENTUAL, MES_VENCIMENTO) VALUES (600, 600, 30, 60, 'A')"));
    vorne::ui::Application app;
    vorne::ui::ScriptedUser user(app);
    SessaoUsuario primeiro(QStringLiteral("Usuario_A"), a, condicao);
    SessaoUsuario segundo(QStringLiteral("Usuario_B"), b, condicao);
    RegrasDaSessao regrasPrimeiro(app, primeiro);
    RegrasDaSessao regrasSegundo(app, segundo);
    qint64 chave = 601;
    for (RegrasDaSessao* regras : {&regrasPrimeiro, &regrasSegundo}) {
        SessaoUsuario* s = &regras->sessao;
        s->parcelas.beforePost = [regras](vorne::data::DataSet& ds) { Q_Parcela_CondicaoBeforePost(*regras, ds); };
        s->parcelas.append();
        const std::pair<const char*, QVariant> valores[] = {
            {"SEQUENCIAL_PARCELA_CONDICAO", chave++}, {"SEQUENCIAL_CONDICAO_PAGAMENTO", condicao},
            {"QUANTIDADE_DIAS", 30 * int(chave - 600)}, {"PERCENTUAL", 30.0}, {"DIA_SEMANA", 0}, {"DIA_MES", 0},
            {"LIMITE_DIAS", 0}};
        for (const auto& [campo, valor] : valores)
            s->parcelas.fieldByName(QLatin1String(campo))->setValue(valor);
    }

    primeiro.db.startTransaction();
    primeiro.parcelas.post();
    primeiro.parcelas.applyUpdates();
    QString erro;
    bool recusada = false;
    std::atomic<bool> gravando = false;
    std::thread outro([&] {
        try {
            gravando = true;
            vorne::data::TransactionGuard transacao(segundo.db);
            segundo.parcelas.post();
            segundo.parcelas.applyUpdates();
            transacao.commit();
        } catch (const vorne::Abort&) {
            recusada = true;
        } catch (const vorne::Exception& e) {
            erro = e.message();
        }
    });
    // The second save has started and, unless it waits for the first, has had time to end.
    while (!gravando)
        std::this_thread::yield();
    QThread::msleep(300);
    primeiro.db.commit();
    primeiro.parcelas.commitUpdates();
    outro.join();

    EXPECT_TRUE(recusada) << erro.toStdString();
    EXPECT_EQ(user.dialogs().messages(), QStringList{kMsgPorcentagemAcima});
    EXPECT_FALSE(b.inTransaction());
    auto total = b.prepare(QStringLiteral("SELECT COUNT(*), SUM(PERCENTUAL) FROM VORNE_VEN.PARCELA_CONDICAO "
                                          "WHERE SEQUENCIAL_CONDICAO_PAGAMENTO = 600"));
    EXPECT_EQ(vorne::test::statementRows(*total), QStringList{QStringLiteral("2|90")});
}

} // namespace pagamento_test
