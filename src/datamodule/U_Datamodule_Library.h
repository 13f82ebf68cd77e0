#pragma once
// The shared data module: the library's one database connection `Database1` ("Data_Base"), the
// language dispatcher every translated window follows, and the grid localizer.
#include <QObject>
#include <QStringView>

#include "data/Database.h"
#include "lang/LanguageDispatcher.h"
#include "ui/GridLocalizer.h"

class TDataModule_Library : public QObject {
    Q_OBJECT
public:
    explicit TDataModule_Library(QObject* owner = nullptr);
    ~TDataModule_Library() override;

    vorne::lang::LanguageDispatcher siLangDispatcher_Main;
    vorne::data::Database Database1;
    vorne::ui::GridLocalizer cxLocalizer;

    // Runs when Database1 logs in by itself (never when it adopts the host's connection).
    void Database1AfterConnect(vorne::data::Database& Sender);
    void DataModuleCreate(QObject* Sender);
    void SetEmpresa(double Codigo);

    // Design-time parameter list: no server, user or password of any installation.
    static QStringList designTimeParams();
};

namespace vorne::datamodule {

// The statements run as Database1 logs in and as the company changes (constant-initialised: the
// data module is made while the module loads).
inline constexpr QStringView kSQLParametrosNls = u"BEGIN VORNE.SET_NLS_PARAMETERS; END;";
inline constexpr QStringView kSQLSetEmpresa = u"BEGIN VORNE.PKG_VORNE.SET_EMPRESA(:empresa); END;";
// The role statement with `senha` as Oracle reads a password: a plain word as it stands, anything
// else as a quoted name; throws on a password neither form can carry.
QString SQLDefinePapel(const QString& senha);

// Numeric value of a parameter line, or `fallback` when missing or not a number.
double numericParam(const data::Database& database, const QString& name, double fallback);

} // namespace vorne::datamodule
