#pragma once
// A fresh ERP database in a temporary directory, and result rows as comparable text.
#include <QList>
#include <QFile>
#include <QDateTime>
#include <QDir>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

#include "core/Exception.h"
#include "erpdb/ErpDatabase.h"

// Readable values in test failure messages.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace vorne::erpdb::test {

inline const char* kTestRolePassword = "VorneTeste42";

// The role password as an installation would set it, for the life of the object.
class RolePasswordEnvironment {
public:
    RolePasswordEnvironment() : m_previous(qgetenv("VORNE_ROLE_PASSWORD"))
    {
        qputenv("VORNE_ROLE_PASSWORD", kTestRolePassword);
    }
    ~RolePasswordEnvironment()
    {
        if (m_previous.isEmpty())
            qunsetenv("VORNE_ROLE_PASSWORD");
        else
            qputenv("VORNE_ROLE_PASSWORD", m_previous);
    }

private:
    QByteArray m_previous;
};

// No role password anywhere, for the life of the object: not in the environment, an empty
// settings file of the user's own, and no system file.
class NoRolePasswordConfigured {
public:
    NoRolePasswordConfigured()
    {
        const QString settings = m_dir.filePath(QStringLiteral("vazio.conf"));
        QFile empty(settings);
        empty.open(QIODevice::WriteOnly);
        empty.close();
        empty.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        for (const char* name : {"VORNE_ROLE_PASSWORD", "VORNE_CONFIG", "VORNE_SYSTEM_CONFIG"})
            m_previous.append({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
        qunsetenv("VORNE_ROLE_PASSWORD");
        qputenv("VORNE_CONFIG", settings.toLocal8Bit());
        qputenv("VORNE_SYSTEM_CONFIG", m_dir.filePath(QStringLiteral("ausente.conf")).toLocal8Bit());
    }
    ~NoRolePasswordConfigured()
    {
        for (const Previous& p : m_previous) {
            if (p.set)
                qputenv(p.name, p.value);
            else
                qunsetenv(p.name);
        }
    }
    NoRolePasswordConfigured(const NoRolePasswordConfigured&) = delete;
    NoRolePasswordConfigured& operator=(const NoRolePasswordConfigured&) = delete;

private:
    struct Previous {
        const char* name;
        QByteArray value;
        bool set;
    };
    QTemporaryDir m_dir;
    QList<Previous> m_previous;
};

class ErpTestDatabase {
public:
    explicit ErpTestDatabase(bool demo = true)
    {
        createErpDatabase(path(), {demo});
    }
    QString path() const { return m_dir.filePath(QStringLiteral("erp.db")); }
    db::ConnectionPtr open(const QString& user = QStringLiteral("VORNE"), qint64 clockOffset = 0) const
    {
        return openErpConnection(path(), {user, clockOffset});
    }

private:
    RolePasswordEnvironment m_password;
    QTemporaryDir m_dir;
};

// A value as the expected rows write it: NULL, numbers as %g with 15 digits, dates ISO,
// blobs by size.
inline QString valueText(const QVariant& v)
{
    if (v.isNull())
        return QStringLiteral("NULL");
    switch (v.typeId()) {
    case QMetaType::Double:
        return QString::number(v.toDouble(), 'g', 15);
    case QMetaType::QDateTime:
        return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    case QMetaType::QByteArray:
        return QStringLiteral("BLOB(%1)").arg(v.toByteArray().size());
    default:
        return v.toString();
    }
}

// Every row of `sql` with `params` bound by position, each as its values joined by '|'.
inline QStringList rows(db::Connection& connection, const QString& sql, const QVariantList& params = {})
{
    auto st = connection.prepare(sql);
    for (int i = 0; i < params.size(); ++i)
        st->bind(i, params[i]);
    QStringList result;
    while (st->step()) {
        QStringList values;
        for (int c = 0; c < st->columnCount(); ++c)
            values << valueText(st->value(c));
        result << values.join(u'|');
    }
    return result;
}

inline QStringList lines(std::initializer_list<const char*> parts)
{
    QStringList out;
    for (const char* p : parts)
        out << QString::fromUtf8(p);
    return out;
}

// The message of the error a statement fails with; empty when it runs.
inline QString errorOf(db::Connection& connection, const QString& sql)
{
    try {
        connection.exec(sql);
    } catch (const Exception& e) {
        return e.message();
    }
    return {};
}

// Company and national-language settings belong to the connection that set them (both back ends).
inline void expectCompanyAndNlsPerConnection(db::Connection& first, db::Connection& second)
{
    first.exec(QStringLiteral("BEGIN VORNE.PKG_VORNE.SET_EMPRESA(2); VORNE.SET_NLS_PARAMETERS; END;"));
    const QString company = QStringLiteral("select VORNE.PKG_VORNE.Get_Empresa EMPRESA from dual");
    const QString nls = QStringLiteral("SELECT SYS.SYS_CONTEXT('USERENV', 'NLS_NUMERIC_CHARACTERS') N FROM DUAL");
    EXPECT_EQ(rows(first, company), QStringList{QStringLiteral("2")});
    EXPECT_EQ(rows(second, company), QStringList{QStringLiteral("NULL")});
    EXPECT_EQ(rows(first, nls), QStringList{QStringLiteral(",.")});
    EXPECT_EQ(rows(second, nls), QStringList{QStringLiteral("NULL")});
    EXPECT_EQ(rows(second, QStringLiteral("SELECT SYS.SYS_CONTEXT('USERENV', 'SESSION_USER') U FROM DUAL")),
              QStringList{QStringLiteral("VORNE")});
}

// Two hosts on one database handing their sessions over again and again (a language each time):
// each reads back only what it wrote, as the host writes and the plug-in reads and deletes it, and
// what a connection wrote goes with it (both back ends).
inline void expectHandOverPerConnection(db::Connection& first, db::Connection& second, const std::function<db::ConnectionPtr()>& open)
{
    const auto handOver = [](db::Connection& host, int language) {
        host.exec(QStringLiteral("delete vorne.vorne_session where name like '*BDE*%'"));
        auto insert = host.prepare(QStringLiteral("insert into vorne.vorne_session (name, c_value, n_value) values (:n, :v, :o)"));
        insert->bind(0, QStringLiteral("*BDE*LANGUAGE"));
        insert->bind(1, QString::number(language));
        insert->bind(2, 1);
        while (insert->step()) {
        }
    };
    const auto takeOver = [](db::Connection& plugin) {
        const QStringList read = rows(plugin, QStringLiteral("select c_value from vorne.vorne_session where name like '*BDE*%' order by n_value"));
        plugin.exec(QStringLiteral("delete vorne.vorne_session where name like '*BDE*%'"));
        return read;
    };
    for (int round = 0; round < 30; ++round) {
        const int mine = 1 + round % 3, theirs = 1 + (round + 1) % 3;
        handOver(first, mine);
        handOver(second, theirs);
        ASSERT_EQ(takeOver(first), QStringList{QString::number(mine)}) << "round " << round;
        handOver(first, theirs);
        ASSERT_EQ(takeOver(second), QStringList{QString::number(theirs)}) << "round " << round;
        ASSERT_EQ(takeOver(first), QStringList{QString::number(theirs)}) << "round " << round;
    }
    handOver(second, 3);
    const db::ConnectionPtr later = open();
    EXPECT_EQ(rows(*later, QStringLiteral("select count(*) from vorne.vorne_session")), QStringList{QStringLiteral("0")});
}

} // namespace vorne::erpdb::test
