#pragma once
// The ERP database's stored routines, as C++ functions of the embedded engine.
//
// Per connection (the routine session): the current company, the user, the NLS parameters, the
// enabled role and the accounting inconsistencies found by the online check and not yet recorded.
//  - VORNE.SET_NLS_PARAMETERS: Brazilian date and number formats for the session.
//  - VORNE.PKG_VORNE.SET_EMPRESA(n) / GET_EMPRESA: the session's company (null until set).
//  - VORNE.PKG_VORNE.GET_NO_INSERT / GET_NO_UPDATE / GET_NO_DELETE: the session user's row of
//    VORNE.PERMISSAO_USUARIO (null without a row: everything allowed).
//  - VORNE.PKG_ERRO.MENSAGEM_ERRO(text [, language]): the first pattern of VORNE.MENSAGEM_ERRO (by ORDEM)
//    that matches the raw message gives the wording, in Portuguese or in the language (2 Spanish,
//    3 English); the raw message when none matches.
//  - VORNE_FIS.PKG_INCONSISTENCIA_CONTABIL: REGISTRA_INCONSISTENCIA(empresa, data, chave,
//    especie, documento, descricao) is the online check's note of a problem (session memory, so
//    it survives the rollback of the refused operation); VERIFICA_INCONSISTENCIA refuses with a
//    CTB_ONLINE error while notes are pending; GRAVA_INCONSISTENCIA copies the notes into
//    VORNE_FIS.INCONSISTENCIA_CONTABILIZACAO; ZERA_INCONSISTENCIA forgets them.
//  - SYS.SET_ROLE(role, password) (SET ROLE ... IDENTIFIED BY ...): checks the password against
//    the salted hash in SYS.ROLES; ORA-01979 when wrong, ORA-01919 for an unknown role.
//  - SYS.SYS_CONTEXT('USERENV', name): SESSION_USER, CURRENT_SCHEMA and the NLS_* parameters.
#include "drivers/sqlite/SqliteRoutines.h"

namespace vorne::erpdb {

// Keys of the routine session.
inline const QString kSessionUser = QStringLiteral("USER");

db::sqlite::RoutineRegistryPtr erpRoutines();

} // namespace vorne::erpdb
