-- The ERP's stored routines in PL/pgSQL, with the behaviour of the embedded engine's (ErpRoutines).
-- Oracle's package.routine is written package__routine (see PgTranslator); procedures return void.
-- Per-session state (company, NLS, role, pending accounting notes) lives in sys.session_get/_set,
-- which the driver keeps across rollbacks, as package state. The session user is the login user.

CREATE FUNCTION vorne.set_nls_parameters() RETURNS void LANGUAGE sql AS $$
    SELECT sys.session_set('NLS_LANGUAGE', to_jsonb('BRAZILIAN PORTUGUESE'::text));
    SELECT sys.session_set('NLS_TERRITORY', to_jsonb('BRAZIL'::text));
    SELECT sys.session_set('NLS_DATE_FORMAT', to_jsonb('DD/MM/YYYY'::text));
    SELECT sys.session_set('NLS_NUMERIC_CHARACTERS', to_jsonb(',.'::text));
$$;

-- ---------------------------------------------------------------- PKG_VORNE
CREATE FUNCTION vorne.pkg_vorne__set_empresa(empresa numeric) RETURNS void LANGUAGE sql AS $$
    SELECT sys.session_set('EMPRESA', to_jsonb(empresa));
$$;

CREATE FUNCTION vorne.pkg_vorne__get_empresa() RETURNS numeric LANGUAGE sql VOLATILE AS $$
    SELECT sys.session_get('EMPRESA')::numeric;
$$;

-- The session user's row of VORNE.PERMISSAO_USUARIO; null without a row (everything allowed).
CREATE FUNCTION vorne.pkg_vorne__get_no_insert() RETURNS numeric LANGUAGE sql STABLE AS $$
    SELECT p.no_insert FROM vorne.permissao_usuario p WHERE p.usuario = upper(session_user);
$$;
CREATE FUNCTION vorne.pkg_vorne__get_no_update() RETURNS numeric LANGUAGE sql STABLE AS $$
    SELECT p.no_update FROM vorne.permissao_usuario p WHERE p.usuario = upper(session_user);
$$;
CREATE FUNCTION vorne.pkg_vorne__get_no_delete() RETURNS numeric LANGUAGE sql STABLE AS $$
    SELECT p.no_delete FROM vorne.permissao_usuario p WHERE p.usuario = upper(session_user);
$$;

-- ---------------------------------------------------------------- PKG_ERRO
-- Wording of `texto` from the first matching pattern of VORNE.MENSAGEM_ERRO (by ORDEM); \1..\9
-- take the pattern's captures; the raw text when no pattern matches or the wording comes out empty.
-- In `idioma` 2 Spanish, 3 English, otherwise Portuguese; the Portuguese where a translation is missing.
CREATE FUNCTION vorne.pkg_erro__mensagem_erro(texto text, idioma numeric DEFAULT 1) RETURNS text
LANGUAGE plpgsql STABLE AS $$
DECLARE
    padrao record;
    capturas text[];
    resultado text;
BEGIN
    IF texto IS NULL THEN
        RETURN NULL;
    END IF;
    FOR padrao IN SELECT m.padrao AS expressao,
                         CASE coalesce(idioma, 1) WHEN 2 THEN coalesce(m.mensagem_es, m.mensagem)
                                                  WHEN 3 THEN coalesce(m.mensagem_en, m.mensagem)
                                                  ELSE m.mensagem END AS texto_usuario
                    FROM vorne.mensagem_erro m ORDER BY m.ordem LOOP
        BEGIN
            capturas := regexp_match(texto, padrao.expressao);
        EXCEPTION WHEN invalid_regular_expression THEN
            CONTINUE; -- a broken pattern row must not stand in the way of the error being worded
        END;
        IF capturas IS NULL THEN
            CONTINUE;
        END IF;
        resultado := padrao.texto_usuario;
        FOR i IN 1..9 LOOP
            resultado := replace(resultado, '\' || i, coalesce(capturas[i], ''));
        END LOOP;
        resultado := btrim(resultado);
        RETURN CASE WHEN resultado = '' THEN texto ELSE resultado END;
    END LOOP;
    RETURN texto;
END $$;

-- ---------------------------------------------------------------- PKG_INCONSISTENCIA_CONTABIL
-- The online check's notes of problems, kept in the session until recorded or reset.
CREATE FUNCTION vorne_fis.pkg_inconsistencia_contabil__registra_inconsistencia(
    empresa numeric, data timestamp, chave numeric, especie text, documento text, descricao text)
RETURNS void LANGUAGE sql AS $$
    SELECT sys.session_set('CTB_PENDENTES',
        coalesce(sys.session_get('CTB_PENDENTES')::jsonb, '[]'::jsonb)
        || jsonb_build_array(jsonb_build_array(empresa, data, chave, especie, documento, descricao)));
$$;

CREATE FUNCTION vorne_fis.pkg_inconsistencia_contabil__verifica_inconsistencia() RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
    pendentes integer := coalesce(jsonb_array_length(sys.session_get('CTB_PENDENTES')::jsonb), 0);
BEGIN
    IF pendentes > 0 THEN
        RAISE EXCEPTION 'ORA-20500: CTB_ONLINE - A contabilização online recusou a operação: % inconsistência(s) contábil(eis).',
            pendentes;
    END IF;
END $$;

CREATE FUNCTION vorne_fis.pkg_inconsistencia_contabil__grava_inconsistencia() RETURNS void LANGUAGE sql AS $$
    INSERT INTO vorne_fis.inconsistencia_contabilizacao
           (codigo_empresa, data, chave, especie, documento, descricao_erro)
    SELECT (n ->> 0)::numeric, (n ->> 1)::timestamp, (n ->> 2)::numeric, n ->> 3, n ->> 4, n ->> 5
      FROM jsonb_array_elements(coalesce(sys.session_get('CTB_PENDENTES')::jsonb, '[]'::jsonb))
           WITH ORDINALITY AS e(n, ordem)
     ORDER BY ordem;
$$;

CREATE FUNCTION vorne_fis.pkg_inconsistencia_contabil__zera_inconsistencia() RETURNS void LANGUAGE sql AS $$
    SELECT sys.session_set('CTB_PENDENTES', NULL);
$$;

-- ---------------------------------------------------------------- roles
-- PBKDF2-HMAC-SHA256, one block: the same hash RolePasswordHash makes.
CREATE FUNCTION sys.pbkdf2_sha256(password bytea, salt bytea, iterations integer) RETURNS bytea
LANGUAGE plpgsql IMMUTABLE STRICT AS $$
DECLARE
    k bytea := password;
    ipad bytea;
    opad bytea;
    u bytea;
    t bit(256);
    result bytea := decode(repeat('00', 32), 'hex');
BEGIN
    IF length(k) > 64 THEN
        k := sha256(k);
    END IF;
    k := k || decode(repeat('00', 64 - length(k)), 'hex');
    ipad := k;
    opad := k;
    FOR i IN 0..63 LOOP
        ipad := set_byte(ipad, i, get_byte(k, i) # 54);
        opad := set_byte(opad, i, get_byte(k, i) # 92);
    END LOOP;
    u := sha256(opad || sha256(ipad || salt || '\x00000001'::bytea));
    t := ('x' || encode(u, 'hex'))::bit(256);
    FOR i IN 2..iterations LOOP
        u := sha256(opad || sha256(ipad || u));
        t := t # ('x' || encode(u, 'hex'))::bit(256);
    END LOOP;
    FOR i IN 0..31 LOOP
        result := set_byte(result, i, substring(t FROM i * 8 + 1 FOR 8)::integer);
    END LOOP;
    RETURN result;
END $$;

-- Null when `password` opens `role_name`, else the refusal. Runs with the owner's rights: the
-- hashes of sys.roles are not readable by the users.
CREATE FUNCTION sys.role_refusal(role_name text, password text) RETURNS text
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = pg_catalog AS $$
DECLARE
    stored record;
BEGIN
    SELECT r.salt, r.iterations, r.password_hash INTO stored FROM sys.roles r WHERE r.role_name = upper($1);
    IF NOT FOUND THEN
        RETURN format('ORA-01919: role ''%s'' does not exist', upper($1));
    END IF;
    IF $2 IS NULL OR sys.pbkdf2_sha256(convert_to($2, 'UTF8'), decode(stored.salt, 'hex'), stored.iterations::integer)
                      <> decode(stored.password_hash, 'hex') THEN
        RETURN format('ORA-01979: missing or invalid password for role ''%s''', upper($1));
    END IF;
    RETURN NULL;
END $$;
REVOKE ALL ON FUNCTION sys.role_refusal(text, text) FROM PUBLIC;

-- SET ROLE r IDENTIFIED BY p: the refusal as text (the driver raises it, so a wrong password never
-- becomes a server error whose statement the server would log). When the password opens the role,
-- the session takes the PostgreSQL role of that name if it exists and the user is a member.
CREATE FUNCTION sys.set_role(role_name text, password text) RETURNS text LANGUAGE plpgsql AS $$
DECLARE
    refusal text := sys.role_refusal(role_name, password);
BEGIN
    IF refusal IS NOT NULL THEN
        RETURN refusal;
    END IF;
    PERFORM sys.session_set('ROLE', to_jsonb(upper(role_name)));
    IF EXISTS (SELECT 1 FROM pg_roles WHERE rolname = lower(role_name))
       AND pg_has_role(session_user, lower(role_name), 'MEMBER') THEN
        EXECUTE format('SET ROLE %I', lower(role_name));
    END IF;
    RETURN NULL;
END $$;

CREATE FUNCTION sys.sys_context(namespace text, parameter text) RETURNS text LANGUAGE sql VOLATILE AS $$
    SELECT CASE
        WHEN upper(namespace) <> 'USERENV' THEN NULL
        WHEN upper(parameter) IN ('SESSION_USER', 'CURRENT_USER') THEN upper(session_user)
        WHEN upper(parameter) = 'CURRENT_SCHEMA' THEN 'VORNE'
        WHEN upper(parameter) LIKE 'NLS\_%' THEN sys.session_get(upper(parameter))
    END;
$$;
