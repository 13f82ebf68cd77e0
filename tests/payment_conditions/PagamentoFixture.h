#pragma once
// A copy of the demo ERP database adopted by the data module's Database1 ("Data_Base"), an
// application object with a scripted user, and helpers to read and write rows directly.
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "datamodule/U_Datamodule_Library.h"
#include "drivers/Connection.h"
#include "ui/Application.h"
#include "ui/ScriptedDialogs.h"
#include "ui/ScriptedUser.h"

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace pagamento_test {

class PagamentoFixture : public ::testing::Test {
protected:
    PagamentoFixture();
    ~PagamentoFixture() override;

    vorne::ui::ScriptedDialogs& dialogs() { return user.dialogs(); }

    // Every row of `sql`, each as its values joined by '|' (NULL for null).
    QStringList rows(const QString& sql);
    QString scalar(const QString& sql);
    void exec(const QString& sql);

    QTemporaryDir dir;
    vorne::db::ConnectionPtr connection;
    TDataModule_Library dataModule;
    vorne::ui::Application app;
    vorne::ui::ScriptedUser user;
};

} // namespace pagamento_test
