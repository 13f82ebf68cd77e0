#pragma once
// A copy of the demo ERP database (made once per run) adopted by the data module's Database1
// ("Data_Base"), an application object with a scripted user, and helpers to set the session
// user's permission row and read the charge kinds back.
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

namespace framework_test {

class FrameworkFixture : public ::testing::Test {
protected:
    FrameworkFixture();
    ~FrameworkFixture() override;

    vorne::ui::ScriptedDialogs& dialogs() { return user.dialogs(); }

    // The session user's permission row; a negative value leaves the user without a row.
    void permissoes(int noInsert, int noUpdate, int noDelete);
    // Every row of `sql`, each as its values joined by '|'.
    QStringList rows(const QString& sql);
    void exec(const QString& sql);

    QTemporaryDir dir;
    vorne::db::ConnectionPtr connection;
    TDataModule_Library dataModule;
    vorne::ui::Application app;
    vorne::ui::ScriptedUser user;
};

} // namespace framework_test
