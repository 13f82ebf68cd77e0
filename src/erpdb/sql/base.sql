-- Rows every ERP database starts with, demo or not.

INSERT INTO "VORNE.CONFIG_VORNE" (CALCULO_FATURAMENTO, UTILIZA_DESTINO_CONDICAO_PGTO)
VALUES ('METODO_H', 1);

-- Raw messages come from the Oracle-dialect layer ("ORA-nnnnn: ...") or from the engine itself.
-- Application errors (ORA-20000 to ORA-20999) already carry the user's text after the code.
INSERT INTO "VORNE.MENSAGEM_ERRO" (ORDEM, PADRAO, MENSAGEM) VALUES
 (10, 'ORA-20[0-9]{3}: *(.*)', '\1'),
 (20, 'UNIQUE constraint failed: ([^ ,]+)',
      'Registro duplicado: já existe um registro com o mesmo valor em \1.'),
 (21, 'ORA-00001', 'Registro duplicado: já existe um registro com o mesmo valor.'),
 (30, 'ORA-02292|FOREIGN KEY constraint failed',
      'Operação não permitida: o registro está relacionado a outros registros.'),
 (40, 'ORA-02291', 'Operação não permitida: registro relacionado não encontrado.'),
 (50, 'NOT NULL constraint failed: .*\.([A-Za-z0-9_]+)',
      'O campo \1 é de preenchimento obrigatório.'),
 (51, 'ORA-01400: [^(]*\(.*\."?([A-Za-z0-9_]+)"?\)',
      'O campo \1 é de preenchimento obrigatório.'),
 (60, 'ORA-01979', 'Senha inválida para o papel de acesso ao banco de dados. Verifique a configuração da instalação.'),
 (61, 'ORA-01919: [^'']*''?([A-Za-z0-9_]+)', 'O papel de acesso \1 não existe no banco de dados.'),
 (70, 'ORA-02289.*: *([A-Za-z0-9_.]+)$', 'A sequência \1 não existe.'),
 (80, 'no such table: ([^ ]+)', 'Tabela ou visão inexistente: \1.'),
 (81, 'ORA-00942', 'Tabela ou visão inexistente.'),
 (90, 'ORA-01017', 'Usuário ou senha inválidos.'),
 (100, 'database is locked|ORA-00054', 'O registro está em uso por outro usuário. Tente novamente em instantes.'),
 (110, 'CHECK constraint failed', 'Valor inválido para o campo.');
