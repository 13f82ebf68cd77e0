-- Demo data: three companies of a meat-processing and transport group in the south of Brazil,
-- their payment conditions, parties, receivables and about fifty freight bills.
-- Logos are added by the program (pictures are drawn, not typed).

INSERT INTO "VORNE_FIS.EMPRESA" (CODIGO_EMPRESA, RAZAO_SOCIAL, NOME_FANTASIA, CNPJ, ENDERECO, CIDADE, UF, TELEFONE) VALUES
 (1, 'Frigorífico Vale do Taquari Ltda', 'Vale do Taquari', '87.654.321/0001-10', 'Rod. BR-386, km 345', 'Lajeado', 'RS', '(51) 3714-2200'),
 (2, 'TRANSPORTES SERRA AZUL LTDA', 'Serra Azul', '76.543.210/0001-29', 'Rua Treze de Maio, 1550', 'Caxias do Sul', 'RS', '(54) 3221-4400'),
 (3, 'DISTRIBUIDORA PAMPA ALIMENTOS S/A', 'Pampa', '65.432.109/0001-38', 'Av. Presidente Vargas, 2010', 'Santa Maria', 'RS', '(55) 3222-7100');

INSERT INTO "VORNE.PERMISSAO_USUARIO" (USUARIO, NO_INSERT, NO_UPDATE, NO_DELETE) VALUES
 ('CONSULTA', 1, 1, 1),
 ('VENDAS', 0, 0, 1);

INSERT INTO "VORNE_VEN.TIPO_ENTIDADE" (ID_TIPO_ENTIDADE, CODIGO_TIPO_ENTIDADE, DESCRICAO) VALUES
 (1, 'CLI', 'Cliente'),
 (2, 'FOR', 'Fornecedor'),
 (3, 'PRO', 'Produtor Rural'),
 (4, 'TRA', 'Transportador'),
 (5, 'COO', 'Cooperado'),
 (6, 'REP', 'Representante Comercial'),
 (7, 'FUN', 'Funcionário'),
 (8, 'VAR', 'Varejo');

-- Every TIPO: CO Cobrança, CA Carteira, CH Cheque-Pré, AV À Vista, and others (cards, Pix,
-- deposit, none, and a legacy lower-case "av" that is not cash for the freight-bill forms).
INSERT INTO "VORNE_FIN.ESPECIE_COBRANCA" (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO, CODIGO_BANCO, COBRANCA_ELETRONICA) VALUES
 (1, 'Cobrança Banco do Brasil', 'CO', 1, 1),
 (2, 'Cobrança Sicredi', 'CO', 748, 1),
 (3, 'Carteira', 'CA', NULL, 0),
 (4, 'Cheque Pré-datado', 'CH', NULL, 0),
 (5, 'Dinheiro', 'AV', NULL, 0),
 (6, 'Cartão de Crédito', 'CC', NULL, 0),
 (7, 'Cartão de Débito', 'CD', NULL, 0),
 (8, 'Pix', 'PX', NULL, 0),
 (9, 'Depósito em Conta Caixa', 'DE', 104, 0),
 (10, 'Vale Alimentação', NULL, NULL, 0),
 (11, 'Recebimento no Balcão (legado)', 'av', NULL, 0);

INSERT INTO "VORNE_MAT.FAMILIA" (CODIGO_FAMILIA, NOME) VALUES
 (1, 'Bovinos'), (2, 'Suínos'), (3, 'Aves'), (4, 'Industrializados'), (5, 'Subprodutos');

INSERT INTO "VORNE_MAT.GRUPO" (CODIGO_FAMILIA, CODIGO_GRUPO, NOME) VALUES
 (1, 1, 'Cortes Traseiros'), (1, 2, 'Cortes Dianteiros'), (1, 3, 'Miúdos Bovinos'),
 (2, 1, 'Cortes Suínos'), (2, 2, 'Embutidos Frescos'),
 (3, 1, 'Frango Inteiro'), (3, 2, 'Cortes de Frango'),
 (4, 1, 'Salsichas'), (4, 2, 'Hambúrgueres'), (4, 3, 'Defumados'),
 (5, 1, 'Couro'), (5, 2, 'Sebo');

-- Payment conditions of the three kinds: V variable installments (totalling 100 %), F fixed day
-- of the month, D due day by billing period (periods never overlap; a due day in the issue month
-- never comes before the period's end).
INSERT INTO "VORNE_VEN.CONDICAO_PAGAMENTO" (SEQUENCIAL_CONDICAO_PAGAMENTO, CODIGO_CONDICAO_PAGAMENTO, DESCRICAO, DESTINO, ID_ESPECIE_COBRANCA, VENCIMENTO_PROGRAMADO, LIMITE_DIAS, TIPO_PAGAMENTO, TIPO_CONDICAO) VALUES
 (1, '001', 'À Vista', 'V', 5, 0, 0, 'V', 0),
 (2, '007', '7 dias', 'T', 1, 0, 0, 'V', 1),
 (3, '014', '14 dias', 'T', 1, 0, 0, 'V', 1),
 (4, '021', '21 dias', 'T', 2, 0, 0, 'V', 1),
 (5, '028', '28 dias com vencimento programado', 'T', 1, 1, 5, 'V', 1),
 (6, '030', '30 dias', 'T', 1, 0, 0, 'V', 1),
 (7, '3060', '30/60 dias', 'T', 2, 0, 0, 'V', 1),
 (8, '306090', '30/60/90 dias', 'T', 1, 0, 0, 'V', 1),
 (9, '2842', '28/42 dias', 'T', 3, 0, 0, 'V', 1),
 (10, 'CHP30', 'Cheque pré 30 dias', 'P', 4, 0, 0, 'V', 1),
 (11, 'ENT30', 'Entrada + 30 dias', 'T', 1, 0, 0, 'V', 1),
 (12, 'SEXTA', 'Vencimento na sexta-feira', 'T', 3, 0, 0, 'V', 1),
 (13, 'FOLHA', 'Desconto em folha de pagamento', 'F', NULL, 0, 0, 'V', 1),
 (14, 'DM10', 'Dia 10 do mês', 'T', 1, 0, 0, 'F', 0),
 (15, 'DM1025', 'Dias 10 e 25 do mês', 'T', 2, 0, 0, 'F', 0),
 (16, 'DM05', 'Dia 5 - conta corrente representante', 'R', 3, 0, 0, 'F', 0),
 (17, 'QUINZ', 'Quinzenal conforme faturamento', 'T', 1, 0, 0, 'D', 1),
 (18, 'DECEN', 'Decendial conforme faturamento', 'T', 2, 0, 0, 'D', 1),
 (19, 'MENSAL', 'Mensal: dia 15 do mês seguinte', 'T', 1, 0, 0, 'D', 1),
 (20, 'SP', 'Sem pagamento (bonificação)', 'A', NULL, 0, 0, 'V', 9),
 (21, 'COOP', 'Conta corrente cooperado', 'O', 3, 0, 0, 'V', 1),
 (22, 'CARRET', 'Conta corrente carreteiro', 'C', 3, 0, 0, 'V', 0);

INSERT INTO "VORNE_VEN.PARCELA_CONDICAO" (SEQUENCIAL_PARCELA_CONDICAO, SEQUENCIAL_CONDICAO_PAGAMENTO, QUANTIDADE_DIAS, PERCENTUAL, DATA, DIA_SEMANA, DIA_MES, LIMITE_DIAS, EMISSAO_INICIAL, EMISSAO_FINAL, DIA_VENCIMENTO, MES_VENCIMENTO) VALUES
 (1, 1, 0, 100, NULL, 0, 0, 0, NULL, NULL, NULL, 'P'),
 (2, 2, 7, 100, NULL, 0, 0, 0, NULL, NULL, NULL, 'P'),
 (3, 3, 14, 100, NULL, 0, 0, 0, NULL, NULL, NULL, 'P'),
 (4, 4, 21, 100, NULL, 0, 0, 0, NULL, NULL, NULL, 'P'),
 (5, 5, 28, 100, NULL, 0, 0, 0, NULL, NULL, NULL, 'P'),
 (6, 6, 30, 100, NULL, 0, 0, 0, NULL, NULL, NULL, 'P'),
 (7, 7, 30, 50, NULL, 0, 0, 0, NULL, NULL, NULL, 'P'),
 (8, 7, 60, 50, NULL, 0, 0, 0, NULL, NULL, NULL, 'P'),
 (9, 8, 30, 33.33, NULL, 0, 0, 0, NULL, NULL, NULL, 'P'),
 (10, 8, 60, 33.33, NULL, 0, 0, 0, NULL, NULL, NULL, 'P'),
 (11, 8, 90, 33.34, NULL, 0, 0, 0, NULL, NULL, NULL, 'P'),
 (12, 9, 28, 40, NULL, 0, 0, 0, NULL, NULL, NULL, 'P'),
 (13, 9, 42, 60, NULL, 0, 0, 0, NULL, NULL, NULL, 'P'),
 (14, 10, 30, 100, '2024-12-20 00:00:00', 0, 0, 0, NULL, NULL, NULL, 'P'),
 (15, 11, 0, 30, NULL, 0, 0, 0, NULL, NULL, NULL, 'P'),
 (16, 11, 30, 70, NULL, 0, 0, 0, NULL, NULL, NULL, 'P'),
 (17, 12, 0, 100, NULL, 6, 0, 0, NULL, NULL, NULL, 'P'),
 (18, 13, 30, 100, NULL, 0, 0, 0, NULL, NULL, NULL, 'P'),
 (19, 14, 0, 100, NULL, 0, 10, 5, NULL, NULL, NULL, 'P'),
 (20, 15, 0, 50, NULL, 0, 10, 3, NULL, NULL, NULL, 'P'),
 (21, 15, 0, 50, NULL, 0, 25, 3, NULL, NULL, NULL, 'P'),
 (22, 16, 0, 100, NULL, 0, 5, 0, NULL, NULL, NULL, 'P'),
 (23, 17, 0, 0, NULL, 0, 0, 0, '1', '15', '25', 'A'),
 (24, 17, 0, 0, NULL, 0, 0, 0, '16', '99', '10', 'P'),
 (25, 18, 0, 0, NULL, 0, 0, 0, '1', '10', '20', 'A'),
 (26, 18, 0, 0, NULL, 0, 0, 0, '11', '20', '30', 'A'),
 (27, 18, 0, 0, NULL, 0, 0, 0, '21', '99', '10', 'P'),
 (28, 19, 0, 0, NULL, 0, 0, 0, '1', '99', '15', 'P'),
 (29, 21, 30, 100, NULL, 0, 0, 0, NULL, NULL, NULL, 'P'),
 (30, 22, 0, 100, NULL, 0, 0, 0, NULL, NULL, NULL, 'P');

INSERT INTO "VORNE_VEN.CONDICAO_PAGAMENTO_ENTIDADE" (ID_CONDICAO_PAGAMENTO_ENTIDADE, SEQUENCIAL_CONDICAO_PAGAMENTO, ID_TIPO_ENTIDADE) VALUES
 (1, 1, 1), (2, 1, 8), (3, 6, 1), (4, 7, 1), (5, 8, 1), (6, 13, 7), (7, 16, 6),
 (8, 17, 1), (9, 18, 1), (10, 19, 1), (11, 21, 5), (12, 22, 4);

INSERT INTO "VORNE_VEN.CONDICAO_PAGAMENTO_GRUPO" (ID_CONDICAO_PAGAMENTO_GRUPO, SEQUENCIAL_CONDICAO_PAGAMENTO, CODIGO_FAMILIA, CODIGO_GRUPO, ACRESCIMO_FINANCEIRO) VALUES
 (1, 7, 1, 1, 1.5), (2, 7, 1, 2, 1.5), (3, 8, 1, 1, 2.25), (4, 8, 2, 1, 2.25),
 (5, 9, 3, 1, 1.8), (6, 9, 3, 2, 1.8), (7, 17, 4, 1, 0), (8, 17, 4, 2, 0), (9, 18, 4, 3, 0.75);

INSERT INTO "VORNE_VEN.CONDICAO_PAGAMENTO_ESP_COB" (ID_CONDICAO_PAGAMENTO_ESP_COB, SEQUENCIAL_CONDICAO_PAGAMENTO, ID_ESPECIE_COBRANCA) VALUES
 (1, 1, 5), (2, 1, 6), (3, 1, 7), (4, 1, 8), (5, 6, 1), (6, 6, 2), (7, 10, 4), (8, 17, 1), (9, 18, 2);

-- ---------------------------------------------------------------- parties
INSERT INTO "VORNE.CEP" (CEP, CIDADE, UF) VALUES
 ('95880000', 'Estrela', 'RS'), ('95890000', 'Teutônia', 'RS'), ('95940000', 'Arroio do Meio', 'RS'),
 ('95900000', 'Lajeado', 'RS'), ('95960000', 'Encantado', 'RS');

INSERT INTO "VORNE_VEN.ENTIDADE" (CODIGO_ENTIDADE, NOME, ENDERECO, CIDADE, UF, CPF_CNPJ, RG_INSCRICAO, ID_TIPO_ENTIDADE) VALUES
 (1, 'Frigorífico Bom Corte Ltda', 'Rua das Indústrias, 450', 'Lajeado', 'RS', '12.345.678/0001-90', '096/1234567', 1),
 (2, 'Supermercados Rede Sul S/A', 'Av. Brasil, 1200', 'Porto Alegre', 'RS', '23.456.789/0001-80', '096/2345678', 1),
 (3, 'Açougue Boi Gordo', 'Rua Sete de Setembro, 88', 'Santa Cruz do Sul', 'RS', '34.567.890/0001-70', '096/3456789', 8),
 (4, 'João Carlos Schneider', 'Linha São João, s/n', 'Estrela', 'RS', '123.456.789-09', '1012345678', 3),
 (5, 'Maria Helena Weber', 'Linha Harmonia, s/n', 'Teutônia', 'RS', '234.567.890-92', '2023456789', 3),
 (6, 'Cooperativa Agroindustrial Vale Verde', 'Rod. RS-130, km 12', 'Encantado', 'RS', '45.678.901/0001-60', '096/4567890', 5),
 (7, 'Distribuidora Central de Carnes Ltda', 'Rua Voluntários da Pátria, 2300', 'Caxias do Sul', 'RS', '56.789.012/0001-50', '096/5678901', 1),
 (8, 'Mercado Popular Irmãos Rossi', 'Av. Júlio de Castilhos, 515', 'Bento Gonçalves', 'RS', '67.890.123/0001-40', '096/6789012', 8),
 (9, 'Atacadão Catarinense Ltda', 'Rua XV de Novembro, 900', 'Chapecó', 'SC', '78.901.234/0001-30', '254.123.456', 1),
 (10, 'Pedro Antônio Kunz', 'Linha Bonita, s/n', 'Arroio do Meio', 'RS', '345.678.901-75', '3034567890', 3),
 (11, 'Restaurante Sabor Gaúcho', 'Rua Pinheiro Machado, 77', 'Passo Fundo', 'RS', '89.012.345/0001-20', '096/7890123', 1),
 (12, 'Comercial Paranaense de Alimentos S/A', 'Av. Sete de Setembro, 3100', 'Curitiba', 'PR', '90.123.456/0001-10', '9012345-67', 1);

INSERT INTO "VORNE_VEN.PROPRIEDADE_RURAL" (ID_PROPRIEDADE, CODIGO_ENTIDADE, DESCRICAO, CEP, CNPJ, INSCRICAO_PRODUTOR) VALUES
 (1, 4, 'Sítio Boa Esperança', '95880000', NULL, '0961234567'),
 (2, 5, 'Granja Weber', '95890000', '11.222.333/0001-44', '0962345678'),
 (3, 10, 'Fazenda Santa Clara', '95940000', NULL, '0963456789'),
 (4, 4, 'Chácara Schneider', '95960000', NULL, '0961234568');

INSERT INTO "VORNE_FIS.MOTORISTA" (CODIGO_MOTORISTA, NOME, CNH, CPF, RG, FONE) VALUES
 (1, 'Valdir Antônio Bressan', '01234567890', '456.789.012-34', '4012345678', '(51) 99871-2233'),
 (2, 'Cláudio Roberto Fontana', '02345678901', '567.890.123-45', '5023456789', '(54) 99912-3344'),
 (3, 'Sérgio Luís Mattiello', '03456789012', '678.901.234-56', '6034567890', '(51) 99733-4455'),
 (4, 'Ademir José Zanella', '04567890123', '789.012.345-67', '7045678901', '(55) 99654-5566');

INSERT INTO "VORNE_FIS.VEICULO" (PLACA, CIDADE_PLACA) VALUES
 ('IOK-4521', 'Lajeado'), ('IPZ-7F83', 'Caxias do Sul'), ('IRS-2B10', 'Santa Maria'), ('IVA-9935', 'Estrela');

-- ---------------------------------------------------------------- freight bills
-- Fifty bills n = 1..50 spread over the three companies, January to March 2024 and the three
-- situations (P pending, I printed, C cancelled); senders 4 and 5 ship from their rural
-- properties, receiver 10 receives at his; some bills carry a typed receiver address or city,
-- a consignee, remarks over two lines.
WITH RECURSIVE N(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM N WHERE n < 50),
B AS (
  SELECT n,
         CASE n % 6 WHEN 0 THEN 1 WHEN 1 THEN 4 WHEN 2 THEN 6 WHEN 3 THEN 5 WHEN 4 THEN 7 ELSE 1 END AS remetente,
         CASE WHEN n % 7 = 0 THEN 10
              ELSE CASE n % 5 WHEN 0 THEN 2 WHEN 1 THEN 3 WHEN 2 THEN 8 WHEN 3 THEN 9 ELSE 11 END END AS destinatario,
         500 + (n * 137) % 9000 + 0.5 * (n % 2) AS peso,
         CASE n % 3 WHEN 0 THEN 12 WHEN 1 THEN 7 ELSE 0 END AS aliquota
    FROM N),
V AS (
  SELECT B.*,
         ROUND(peso * 0.12, 2) AS subtotal,
         CASE n % 2 WHEN 0 THEN 2.3 ELSE 0 END AS sec_cat,
         CASE n % 5 WHEN 0 THEN 15 ELSE 0 END AS despesas,
         (n % 4) * 8.5 AS pedagio,
         CASE n % 7 WHEN 3 THEN 5 ELSE 0 END AS outros
    FROM B)
INSERT INTO "VORNE_VEN.NOTA_SAIDA" (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NUMERO_NOTA, SERIE, DATA_EMISSAO, CODIGO_ENTIDADE, VALOR_TOTAL)
SELECT 1000 + n, 1, 3000 + n, '1', date('2024-01-02', '+' || ((n * 3) % 90) || ' days') || ' 00:00:00', remetente, ROUND(peso * 14.9, 2)
  FROM V WHERE n % 3 = 1
UNION ALL
SELECT 5000 + n, 1 + (n - 1) % 3, 20000 + n, 'U', date('2024-01-02', '+' || ((n * 3) % 90) || ' days') || ' 00:00:00', remetente,
       ROUND(subtotal + sec_cat + despesas + pedagio + outros, 2)
  FROM V WHERE n % 10 <> 0;

WITH RECURSIVE N(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM N WHERE n < 50),
B AS (
  SELECT n,
         CASE n % 6 WHEN 0 THEN 1 WHEN 1 THEN 4 WHEN 2 THEN 6 WHEN 3 THEN 5 WHEN 4 THEN 7 ELSE 1 END AS remetente,
         CASE WHEN n % 7 = 0 THEN 10
              ELSE CASE n % 5 WHEN 0 THEN 2 WHEN 1 THEN 3 WHEN 2 THEN 8 WHEN 3 THEN 9 ELSE 11 END END AS destinatario,
         500 + (n * 137) % 9000 + 0.5 * (n % 2) AS peso,
         CASE n % 3 WHEN 0 THEN 12 WHEN 1 THEN 7 ELSE 0 END AS aliquota
    FROM N),
V AS (
  SELECT B.*,
         ROUND(peso * 0.12, 2) AS subtotal,
         CASE n % 2 WHEN 0 THEN 2.3 ELSE 0 END AS sec_cat,
         CASE n % 5 WHEN 0 THEN 15 ELSE 0 END AS despesas,
         (n % 4) * 8.5 AS pedagio,
         CASE n % 7 WHEN 3 THEN 5 ELSE 0 END AS outros
    FROM B),
T AS (SELECT V.*, ROUND(subtotal + sec_cat + despesas + pedagio + outros, 2) AS total FROM V)
INSERT INTO "VORNE_FIS.CONHECIMENTO_FRETE" (
    SEQUENCIAL_CONHECIMENTO, CODIGO_EMPRESA, NUMERO_CTRC, SITUACAO, CODIGO_NATUREZA_OPERACAO, DATA_EMISSAO,
    CODIGO_REMETENTE, PROPRIEDADE_RURAL_REMETENTE, ID_PROPRIEDADE_REMETENTE,
    CODIGO_DESTINATARIO, PROPRIEDADE_RURAL_DESTINATARIO, ID_PROPRIEDADE_DESTINATARIO,
    ENDERECO_DESTINATARIO, CIDADE_DESTINATARIO, UF_DESTINATARIO,
    CODIGO_CONSIGNATARIO, ENDERECO_CONSIGNATARIO, CIDADE_CONSIGNATARIO, UF_CONSIGNATARIO,
    QUEMPAGA, DESCRICAO_NATUREZA, QTDE_VOLUMES, ESPECIE, PESO_FATURA, M3_LITROS, TOTAL_FATURA,
    NUMERO_NOTA_TRANSPORTADA, SEQUENCIAL_NOTA_TRANSPORTADA,
    PESO_FRETE, VALOR_SUBTOTAL, VALOR_SEC_CAT, VALOR_DESPESAS, VALOR_PEDAGIO, VALOR_OUTROS, VALOR_TOTAL,
    BASE_CALCULO, ALIQUOTA, VALOR_ICMS,
    CODIGO_MOTORISTA, PLACA, PLACA_CARRETA, OBSERVACAO, SEQUENCIAL_NOTA_SAIDA_FRETE)
SELECT n, 1 + (n - 1) % 3, 1000 + n,
       CASE n % 5 WHEN 0 THEN 'C' WHEN 1 THEN 'I' WHEN 2 THEN 'I' ELSE 'P' END,
       CASE n % 4 WHEN 0 THEN '6353' WHEN 1 THEN '5353' WHEN 2 THEN '5932' ELSE '6932' END,
       date('2024-01-02', '+' || ((n * 3) % 90) || ' days') || ' 00:00:00',
       remetente,
       CASE WHEN remetente IN (4, 5) THEN 1 ELSE 0 END,
       CASE remetente WHEN 4 THEN CASE n % 2 WHEN 0 THEN 4 ELSE 1 END WHEN 5 THEN 2 END,
       destinatario,
       CASE WHEN destinatario = 10 THEN 1 ELSE 0 END,
       CASE WHEN destinatario = 10 THEN 3 END,
       CASE WHEN n % 9 = 0 THEN 'Rua do Porto, ' || n END,
       CASE WHEN n % 9 IN (0, 4) THEN 'Estrela' END,
       CASE WHEN n % 9 = 0 THEN 'RS' END,
       CASE WHEN n % 4 = 0 THEN 12 END,
       CASE WHEN n % 4 = 0 THEN 'Rua João Negrão, ' || (100 + n) END,
       CASE WHEN n % 4 = 0 THEN 'Curitiba' END,
       CASE WHEN n % 4 = 0 THEN 'PR' END,
       CASE n % 3 WHEN 0 THEN 0 WHEN 1 THEN 1 ELSE 3 END,
       CASE n % 5 WHEN 0 THEN 'Carne bovina resfriada' WHEN 1 THEN 'Carne suína congelada'
                  WHEN 2 THEN 'Frango congelado' WHEN 3 THEN 'Embutidos' ELSE 'Miúdos bovinos' END,
       10 + (n * 7) % 90,
       CASE n % 3 WHEN 0 THEN 'Caixas' WHEN 1 THEN 'Paletes' ELSE 'Peças' END,
       peso,
       CASE WHEN n % 4 = 0 THEN NULL ELSE (n * 13) % 40 + 0.25 END,
       ROUND(peso * 14.9, 2),
       CASE WHEN n % 3 = 0 THEN 4500 + n END,
       CASE WHEN n % 3 = 1 THEN 1000 + n END,
       peso, subtotal, sec_cat, despesas, pedagio, outros, total,
       CASE WHEN aliquota = 0 THEN 0 ELSE total END, aliquota, ROUND(total * aliquota / 100.0, 2),
       1 + n % 4,
       CASE n % 4 WHEN 0 THEN 'IOK-4521' WHEN 1 THEN 'IPZ-7F83' WHEN 2 THEN 'IRS-2B10' ELSE 'IVA-9935' END,
       CASE WHEN n % 2 = 0 THEN 'IXC-' || (3000 + n) END,
       CASE n % 6 WHEN 0 THEN 'Entregar no período da manhã.' || char(13) || char(10) || 'Carga refrigerada a 0 °C.'
                  WHEN 3 THEN '  Conferir lacre nº ' || (70000 + n) || '  ' END,
       CASE WHEN n % 10 <> 0 THEN 5000 + n END
  FROM T;

-- Receivables of the freight invoices: one per invoice of several kinds, a second one (another
-- kind) on some, none on every fourth (those bills are paid in cash).
WITH RECURSIVE N(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM N WHERE n < 50)
INSERT INTO "VORNE_FIN.TITULO_RECEBER" (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, NUMERO_TITULO, ID_ESPECIE_COBRANCA, CODIGO_ENTIDADE, DATA_EMISSAO, DATA_VENCIMENTO, VALOR, SITUACAO)
SELECT 7000 + n, S.CODIGO_EMPRESA, S.NUMERO_NOTA || '/1',
       CASE n % 5 WHEN 0 THEN 1 WHEN 1 THEN 3 WHEN 2 THEN 4 WHEN 3 THEN 5 ELSE 6 END,
       S.CODIGO_ENTIDADE, S.DATA_EMISSAO, datetime(S.DATA_EMISSAO, '+30 days'),
       CASE WHEN n % 8 = 1 THEN ROUND(S.VALOR_TOTAL / 2, 2) ELSE S.VALOR_TOTAL END,
       CASE WHEN n < 20 THEN 'L' ELSE 'A' END
  FROM N JOIN "VORNE_VEN.NOTA_SAIDA" S ON S.SEQUENCIAL_NOTA_SAIDA = 5000 + n
 WHERE n % 4 <> 2
UNION ALL
SELECT 8000 + n, S.CODIGO_EMPRESA, S.NUMERO_NOTA || '/2',
       CASE WHEN n % 16 = 1 THEN 11 ELSE 2 END,
       S.CODIGO_ENTIDADE, S.DATA_EMISSAO, datetime(S.DATA_EMISSAO, '+60 days'),
       S.VALOR_TOTAL - ROUND(S.VALOR_TOTAL / 2, 2), 'A'
  FROM N JOIN "VORNE_VEN.NOTA_SAIDA" S ON S.SEQUENCIAL_NOTA_SAIDA = 5000 + n
 WHERE n % 8 = 1;

INSERT INTO "VORNE_FIN.RELACIONAMENTO_TITULO_RECEBER" (SEQUENCIAL_RELACIONAMENTO, SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA)
SELECT SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_TITULO_RECEBER, 5000 + SEQUENCIAL_TITULO_RECEBER % 1000
  FROM "VORNE_FIN.TITULO_RECEBER";
