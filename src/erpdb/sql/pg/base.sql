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
 (110, 'violates check constraint', 'Valor inválido para o campo.'),
 (120, 'column "([^"]+)" does not exist', 'O campo \1 não existe nesta consulta. Confira o nome no critério digitado; se o erro continuar, avise o suporte.'),
 (121, 'ORA-00904', 'Campo inexistente nesta consulta. Confira o nome no critério digitado; se o erro continuar, avise o suporte.'),
 (130, 'operator does not exist: .*record|must be type boolean, not type record',
      'Comando inválido: há uma lista de valores onde se espera um só (um número digitado com vírgula num critério SQL, por exemplo). Confira o critério digitado.'),
 (131, 'subquery must return only one column|more than one row returned by a subquery|ORA-01427',
      'A consulta devolveu mais de um valor onde se espera um só. Confira o critério digitado.'),
 (140, 'syntax error at or near "(.*)"',
      'Erro de sintaxe no comando, perto de \1. Confira o critério digitado (textos entre apóstrofos, datas com TO_DATE); se o erro continuar, avise o suporte.'),
 (141, 'syntax error|unterminated quoted string|ORA-0090[07]|ORA-0093[36]|ORA-01756',
      'Erro de sintaxe no comando. Confira o critério digitado (textos entre apóstrofos, datas com TO_DATE); se o erro continuar, avise o suporte.'),
 (150, 'function ([^ ]+) does not exist', 'A função \1 não existe no banco de dados. Avise o suporte.'),
 (160, 'invalid input syntax for type [a-z ]+: "(.*)"', 'O valor "\1" não é do tipo do campo. Confira o valor digitado.'),
 (161, 'value too long for type', 'Texto longo demais para o campo. Abrevie o texto digitado.'),
 (162, 'numeric field overflow|out of range', 'Valor fora dos limites do campo. Confira o valor digitado.'),
 (170, 'division by zero|ORA-01476', 'Divisão por zero no cálculo. Confira os valores informados.'),
 (180, 'read-only transaction|read-only',
      'O banco de dados está somente para leitura: nada foi gravado. Avise o suporte.'),
 (190, 'could not extend file|No space left on device',
      'Não há espaço livre no disco do servidor: nada foi gravado. Avise o suporte.'),
 (200, 'could not (read|write) (block|to file)|Input/output error',
      'Erro de leitura ou gravação no disco do servidor. Tente novamente; se o erro continuar, avise o suporte.'),
 (220, 'could not open file|No such file or directory',
      'Arquivo não encontrado ou inacessível. Verifique se o caminho está certo e se o arquivo existe.'),
 (229, 'permission denied for [a-z ]+ ([^ ]+)',
      'Permissão negada para \1: este usuário não tem acesso. Peça o acesso ao administrador do sistema.'),
 (230, 'Permission denied|permission denied',
      'Permissão negada: este usuário não tem acesso ao arquivo ou objeto. Peça o acesso ao administrador do sistema.'),
 (240, 'server closed the connection|terminating connection|no connection to the server|could not connect to server|connection to server .*failed|Connection refused|ORA-0311[34]|ORA-12541',
      'A conexão com o servidor do banco de dados foi perdida. Verifique a rede e entre novamente no sistema; o que não foi gravado precisa ser refeito.');
