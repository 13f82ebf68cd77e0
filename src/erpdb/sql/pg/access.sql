-- The PostgreSQL role behind VORNE_USER: what a session may do once SET ROLE VORNE_USER has been
-- opened with the role password (sys.set_role). Roles belong to the whole server: created once.
DO $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'vorne_user') THEN
        CREATE ROLE vorne_user NOLOGIN;
    END IF;
END $$;

GRANT USAGE ON SCHEMA vorne, vorne_ven, vorne_fin, vorne_mat, vorne_fis, sys TO vorne_user;
GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA vorne, vorne_ven, vorne_fin, vorne_mat, vorne_fis
    TO vorne_user;
GRANT USAGE, SELECT, UPDATE ON ALL SEQUENCES IN SCHEMA vorne, vorne_ven, vorne_fin, vorne_mat, vorne_fis
    TO vorne_user;
GRANT SELECT, UPDATE ON sys.dual TO vorne_user;
-- The role statement (sys.set_role) runs with the caller's rights: the role's members may have the
-- password checked, by the owner's function that alone reads the hashes.
GRANT EXECUTE ON FUNCTION sys.role_refusal(text, text) TO vorne_user;
REVOKE ALL ON sys.roles FROM PUBLIC;
