/*
 * Fills an existing database with a fixed, repeatable set of rows by running one SQL script in a
 * single call. The script first inserts the few shared rows by hand, then generates the numbered
 * ones from a counting series. One number n ties a bill to its invoice, its receivable and the
 * link between them, so a query can follow a bill across the tables by equal keys. The variety
 * among bills comes from remainders of n, so a given count gives the same data on each run.
 */
#pragma once
// The freight bills of the print benchmarks: one company, four entities (two of them rural
// properties' owners), a driver, a vehicle, and BILLS bills of March 2024 with their freight
// invoices; three bills in four raised a receivable, of kind "CO" or "AV". Every fifth bill has a
// rural sender, every seventh a rural receiver, every third a receiver city typed on the bill.
#include <sqlite3.h>

#include <QByteArray>
#include <QtGlobal>

namespace vorne::bench {

// The tables must exist beforehand, since the script only inserts. A count of 0 or less still
// loads one bill, because the series emits 1 before it tests the limit. The first failing
// statement stops the script and ends the process through qFatal with the engine's message.
inline void loadFreightBills(sqlite3* db, int bills)
{
    // Order matters near the end: the link rows are selected from the receivables table, so they
    // must follow its inserts. Bill 15, for example, has sender 3 with property 1 (15 % 5 is 0),
    // receiver 2 (15 % 7 is 1), the typed city Canoas, the date 2024-03-16 and an odd number,
    // hence a receivable of kind 5, "AV". Bill 16 gets no receivable, as 16 % 4 is 0. The day, 1 +
    // n % 28, stays within 1 to 28, so each date is valid.
    static const char* const data = R"SQL(
INSERT INTO "VORNE_FIS.EMPRESA" (CODIGO_EMPRESA, RAZAO_SOCIAL, ENDERECO, CIDADE, UF, CNPJ, TELEFONE)
VALUES (1, 'Transportes Serra Azul Ltda', 'Rua Treze de Maio, 1550', 'Caxias do Sul', 'RS', '76.543.210/0001-29',
        '(54) 3221-4400');
INSERT INTO "VORNE_VEN.ENTIDADE" (CODIGO_ENTIDADE, NOME, ENDERECO, CIDADE, UF, CPF_CNPJ, RG_INSCRICAO) VALUES
 (1, 'Frigorífico Bom Corte Ltda', 'Rua das Indústrias, 450', 'Lajeado', 'RS', '12.345.678/0001-90', '096/1234567'),
 (2, 'Supermercados Rede Sul S/A', 'Av. Brasil, 1200', 'Porto Alegre', 'RS', '23.456.789/0001-80', '096/2345678'),
 (3, 'João Carlos Schneider', 'Linha São João, s/n', 'Estrela', 'RS', '123.456.789-09', '1012345678'),
 (4, 'Pedro Antônio Kunz', 'Linha Bonita, s/n', 'Lajeado', 'RS', '345.678.901-75', '3034567890');
INSERT INTO "VORNE.CEP" (CEP, CIDADE, UF) VALUES ('95880000', 'Estrela', 'RS'), ('95940000', 'Arroio do Meio', 'RS');
INSERT INTO "VORNE_VEN.PROPRIEDADE_RURAL" (ID_PROPRIEDADE, CODIGO_ENTIDADE, DESCRICAO, CEP, CNPJ, INSCRICAO_PRODUTOR)
VALUES (1, 3, 'Sítio Boa Esperança', '95880000', NULL, '0961234567'),
       (2, 4, 'Fazenda Santa Clara', '95940000', '11.222.333/0001-44', '0963456789');
INSERT INTO "VORNE_FIS.MOTORISTA" (CODIGO_MOTORISTA, NOME, CNH, CPF, RG, FONE)
VALUES (1, 'Valdir Antônio Bressan', '01234567890', '456.789.012-34', '4012345678', '(51) 99871-2233');
INSERT INTO "VORNE_FIS.VEICULO" (PLACA, CIDADE_PLACA) VALUES ('IOK-4521', 'Lajeado');
INSERT INTO "VORNE_FIN.ESPECIE_COBRANCA" (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO) VALUES (1, 'Cobrança', 'CO'), (5, 'Dinheiro', 'AV');
WITH RECURSIVE N(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM N WHERE n < :BILLS)
INSERT INTO "VORNE_VEN.NOTA_SAIDA" (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NUMERO_NOTA, DATA_EMISSAO, VALOR_TOTAL)
SELECT n, 1, 20000 + n, '2024-03-05 00:00:00', 100 FROM N;
WITH RECURSIVE N(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM N WHERE n < :BILLS)
INSERT INTO "VORNE_FIN.TITULO_RECEBER" (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, NUMERO_TITULO, ID_ESPECIE_COBRANCA,
                                        DATA_EMISSAO, DATA_VENCIMENTO, VALOR)
SELECT n, 1, n, CASE n % 2 WHEN 0 THEN 1 ELSE 5 END, '2024-03-05 00:00:00', '2024-04-05 00:00:00', 100
  FROM N WHERE n % 4 <> 0;
INSERT INTO "VORNE_FIN.RELACIONAMENTO_TITULO_RECEBER" (SEQUENCIAL_RELACIONAMENTO, SEQUENCIAL_TITULO_RECEBER,
                                                       SEQUENCIAL_NOTA_SAIDA)
SELECT SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_TITULO_RECEBER FROM "VORNE_FIN.TITULO_RECEBER";
WITH RECURSIVE N(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM N WHERE n < :BILLS)
INSERT INTO "VORNE_FIS.CONHECIMENTO_FRETE" (
    SEQUENCIAL_CONHECIMENTO, CODIGO_EMPRESA, NUMERO_CTRC, SITUACAO, CODIGO_NATUREZA_OPERACAO, DATA_EMISSAO,
    CODIGO_REMETENTE, PROPRIEDADE_RURAL_REMETENTE, ID_PROPRIEDADE_REMETENTE,
    CODIGO_DESTINATARIO, PROPRIEDADE_RURAL_DESTINATARIO, ID_PROPRIEDADE_DESTINATARIO, CIDADE_DESTINATARIO,
    QUEMPAGA, DESCRICAO_NATUREZA, QTDE_VOLUMES, ESPECIE, PESO_FATURA, M3_LITROS, TOTAL_FATURA,
    NUMERO_NOTA_TRANSPORTADA, PESO_FRETE, VALOR_SUBTOTAL, VALOR_SEC_CAT, VALOR_DESPESAS, VALOR_PEDAGIO,
    VALOR_OUTROS, VALOR_TOTAL, BASE_CALCULO, ALIQUOTA, VALOR_ICMS, CODIGO_MOTORISTA, PLACA, PLACA_CARRETA,
    OBSERVACAO, SEQUENCIAL_NOTA_SAIDA_FRETE)
SELECT n, 1, n, 'P', '5353', '2024-03-' || printf('%02d', 1 + n % 28) || ' 00:00:00',
       CASE WHEN n % 5 = 0 THEN 3 ELSE 1 END, CASE WHEN n % 5 = 0 THEN 1 ELSE 0 END, CASE WHEN n % 5 = 0 THEN 1 END,
       CASE WHEN n % 7 = 0 THEN 4 ELSE 2 END, CASE WHEN n % 7 = 0 THEN 1 ELSE 0 END, CASE WHEN n % 7 = 0 THEN 2 END,
       CASE WHEN n % 3 = 0 THEN 'Canoas' END,
       n % 3, 'Carne bovina resfriada', 10 + n % 90, 'Caixas', 500 + n * 0.5, 12.25, 7450.5 + n,
       4000 + n, 500 + n * 0.5, 148.14, 2.3, 15, 8.5, 5, 178.94, 178.94, 12, 21.47, 1, 'IOK-4521', 'IXC-3002',
       'Entregar pela manhã.' || char(13) || char(10) || 'Carga refrigerada.', n
  FROM N;
)SQL";
    QByteArray statements(data);
    // The count goes in as text because sqlite3_exec offers no way to bind parameters. A
    // placeholder left behind would read as NULL, and its series would stop after the first row.
    statements.replace(":BILLS", QByteArray::number(bills));
    char* error = nullptr;
    if (sqlite3_exec(db, statements.constData(), nullptr, nullptr, &error) != SQLITE_OK)
        qFatal("bench data: %s", error);
}

} // namespace vorne::bench
