#pragma once
// A copy of the demo ERP database (made once per run) adopted by the data module's Database1
// ("Data_Base"), an application object with a scripted user, and one of each lookup dialog.
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "datamodule/U_Datamodule_Library.h"
#include "drivers/Connection.h"
#include "lookup/TF_PesquisaGlobal.h"
#include "lookup/TF_PesquisaGlobal2.h"
#include "lookup/TF_PesquisaGlobal5.h"
#include "lookup/TF_PesquisaGlobal5Report.h"
#include "ui/Application.h"
#include "ui/ScriptedDialogs.h"
#include "ui/ScriptedUser.h"

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace lookup_test {

class LookupFixture : public ::testing::Test {
protected:
    LookupFixture();
    ~LookupFixture() override;

    vorne::ui::ScriptedDialogs& dialogs() { return user.dialogs(); }
    void exec(const QString& sql);
    // The values of field `campo` of every row of the dialog's query, in order.
    static QStringList coluna(vorne::data::Query& query, const QString& campo);

    QTemporaryDir dir;
    vorne::db::ConnectionPtr connection;
    TDataModule_Library dataModule;
    vorne::ui::Application app;
    vorne::ui::ScriptedUser user;
    TF_PesquisaGlobal* pesquisa1;
    TF_PesquisaGlobal2* pesquisa2;
    TF_PesquisaGlobal5* pesquisa5;
    TF_PesquisaGlobal5Report* report;
};

} // namespace lookup_test
