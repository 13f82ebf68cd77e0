-- Rows every ERP database starts with, demo or not: PostgreSQL's version of ../base.sql.

INSERT INTO VORNE.CONFIG_VORNE (CALCULO_FATURAMENTO, UTILIZA_DESTINO_CONDICAO_PGTO)
VALUES ('METODO_H', 1);

-- Raw messages come from the routines and the dialect ("ORA-nnnnn: ...") or from the server itself
-- (its first message line, in the server's language: these patterns cover English, lc_messages C;
-- on a server answering in another language the raw message is shown).
-- Application errors (ORA-20000 to ORA-20999) already carry the user's text after the code.
INSERT INTO VORNE.MENSAGEM_ERRO (ORDEM, PADRAO, MENSAGEM) VALUES
 (10, 'ORA-20[0-9]{3}: *(.*)', '\1'),
 (20, 'duplicate key value violates unique constraint "([^"]+)"',
      'Registro duplicado: já existe um registro com o mesmo valor (\1).'),
 (21, 'ORA-00001', 'Registro duplicado: já existe um registro com o mesmo valor.'),
 (30, 'ORA-02292|^update or delete on table .* violates foreign key constraint',
      'Operação não permitida: o registro está relacionado a outros registros.'),
 (40, 'ORA-02291|^insert or update on table .* violates foreign key constraint',
      'Operação não permitida: registro relacionado não encontrado.'),
 (50, 'null value in column "([A-Za-z0-9_]+)"', 'O campo \1 é de preenchimento obrigatório.'),
 (51, 'ORA-01400: [^(]*\(.*\."?([A-Za-z0-9_]+)"?\)',
      'O campo \1 é de preenchimento obrigatório.'),
 (60, 'ORA-01979', 'Senha inválida para o papel de acesso ao banco de dados. Verifique a configuração da instalação.'),
 (61, 'ORA-01919: [^'']*''?([A-Za-z0-9_]+)', 'O papel de acesso \1 não existe no banco de dados.'),
 (70, 'ORA-02289.*: *([A-Za-z0-9_.]+)$', 'A sequência \1 não existe.'),
 (80, 'relation "([^"]+)" does not exist', 'Tabela ou visão inexistente: \1.'),
 (81, 'ORA-00942', 'Tabela ou visão inexistente.'),
 (90, 'ORA-01017|password authentication failed', 'Usuário ou senha inválidos.'),
 (100, 'could not obtain lock|lock timeout|deadlock detected|ORA-00054', 'O registro está em uso por outro usuário. Tente novamente em instantes.'),
 (110, 'violates check constraint', 'Valor inválido para o campo.');
