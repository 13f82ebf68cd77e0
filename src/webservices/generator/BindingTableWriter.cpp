// vorne_binding_tables OUTPUT.cpp UNIT.txt...
// Build step: parses the binding data files with the library's own parser and writes them as the
// constant tables of BindingTables.h, units in the order given. A malformed file stops the build
// with the parser's message (file and line).
#include "core/Exception.h"
#include "webservices/BindingTables.h"
#include "webservices/BindingUnit.h"

#include <QHash>
#include <QSaveFile>
#include <QTextStream>

#include <cstdio>

namespace vorne::webservices {

using namespace vorne::soap;

class TableWriter {
public:
    explicit TableWriter(QTextStream& out) : m_out(out) {}

    void write(const BindingUnit& unit, int number)
    {
        m_pool.clear();
        m_poolIndex.clear();
        const QString id = QStringLiteral("u%1").arg(number);
        QHash<const XSTypeInfo*, int> typeIndex;
        for (size_t i = 0; i < unit.m_order.size(); ++i)
            typeIndex.insert(unit.m_order[i].type, int(i));
        const auto typeRef = [&](const XsTypeRef& r) {
            const int index = r.info ? typeIndex.value(r.info, -1) : -1;
            if (r.info && index < 0)
                throw Exception(QStringLiteral("%1: tipo fora da unidade: %2").arg(unit.m_name, r.info->name()));
            return QStringLiteral("{%1, %2}").arg(int(r.kind)).arg(index);
        };

        QStringList types, properties, members;
        for (const auto& d : unit.m_order) {
            const XSTypeInfo& type = *d.type;
            QString form = QStringLiteral("Alias");
            int aliasKind = 0, related = -1;
            QString item = QStringLiteral("{0, -1}");
            qsizetype first = 0, count = 0;
            switch (type.kind()) {
            case XsKind::Enum: {
                form = QStringLiteral("Enum");
                const auto& list = static_cast<const EnumTypeInfo&>(type).members();
                first = members.size();
                count = list.size();
                for (const QString& m : list)
                    members << text(m);
                break;
            }
            case XsKind::Array:
                form = QStringLiteral("Array");
                item = typeRef(static_cast<const ArrayTypeInfo&>(type).item());
                break;
            case XsKind::Object: {
                // An element class is a class whose base is its type class and that adds nothing.
                const auto& cls = static_cast<const RemotableClass&>(type);
                form = QStringLiteral("Class");
                related = cls.base() ? int(typeIndex.value(cls.base(), -1)) : -1;
                first = properties.size();
                const auto& props = cls.properties();
                for (size_t p = props.size() - size_t(cls.ownPropertyCount()); p < props.size(); ++p) {
                    const PropertyInfo& prop = props[p];
                    properties << QStringLiteral("{%1, %2, %3, %4}")
                                      .arg(text(prop.name), typeRef(prop.type))
                                      .arg(prop.options)
                                      .arg(text(prop.arrayItemName));
                }
                count = properties.size() - first;
                break;
            }
            default:
                aliasKind = int(static_cast<const AliasTypeInfo&>(type).underlying());
                break;
            }
            types << QStringLiteral("{TypeForm::%1, %2, %3, %4, %5, %6, %7, %8, %9}")
                         .arg(form, text(type.name()), text(d.ns), text(d.xmlName))
                         .arg(aliasKind)
                         .arg(related)
                         .arg(item)
                         .arg(first)
                         .arg(count);
        }

        QStringList interfaces, operations, params;
        for (const auto& iface : unit.m_interfaces) {
            const qsizetype firstOp = operations.size();
            const auto& ops = iface.info->operations();
            for (size_t o = 0; o < ops.size(); ++o) {
                const OperationDecl& op = ops[o];
                const auto& deco = iface.operations[o];
                const qsizetype firstParam = params.size();
                for (size_t p = 0; p < op.params.size(); ++p) {
                    const ParamDecl& param = op.params[p];
                    const auto& pd = deco.params[p];
                    params << QStringLiteral("{%1, %2, %3, %4, %5, %6}")
                                  .arg(text(param.name), typeRef(param.type))
                                  .arg(int(param.direction))
                                  .arg(text(pd.itemName))
                                  .arg(pd.explicitOptions)
                                  .arg(pd.nillable ? QStringLiteral("true") : QStringLiteral("false"));
                }
                operations << QStringLiteral("{%1, %2, %3, %4, %5, %6}")
                                  .arg(text(op.name))
                                  .arg(firstParam)
                                  .arg(op.params.size())
                                  .arg(op.result ? QStringLiteral("true") : QStringLiteral("false"))
                                  .arg(op.result ? typeRef(*op.result) : QStringLiteral("{0, -1}"))
                                  .arg(text(deco.resultItemName));
            }
            const QUuid& g = iface.info->guid();
            QStringList bytes;
            for (uchar b : {g.data4[0], g.data4[1], g.data4[2], g.data4[3], g.data4[4], g.data4[5], g.data4[6], g.data4[7]})
                bytes << QString::number(b);
            interfaces << QStringLiteral("{%1, %2u, %3, %4, {%5}, %6, %7, %8, %9, ")
                              .arg(text(iface.info->name()))
                              .arg(g.data1)
                              .arg(g.data2)
                              .arg(g.data3)
                              .arg(bytes.join(QStringLiteral(", ")), text(iface.ns), text(iface.encoding),
                                   text(iface.action), iface.document ? QStringLiteral("true") : QStringLiteral("false"))
                              + QStringLiteral("%1, %2, %3}").arg(text(iface.returns)).arg(firstOp).arg(operations.size() - firstOp);
        }

        const QString name = text(unit.m_name);
        m_out << "\n// " << unit.m_name << "\n";
        const QString typesArray = array(QStringLiteral("Type"), id + QStringLiteral("Types"), types);
        const QString propertiesArray = array(QStringLiteral("Property"), id + QStringLiteral("Properties"), properties);
        const QString membersArray = array(QStringLiteral("Text"), id + QStringLiteral("Members"), members);
        const QString paramsArray = array(QStringLiteral("Param"), id + QStringLiteral("Params"), params);
        const QString operationsArray = array(QStringLiteral("Operation"), id + QStringLiteral("Operations"), operations);
        const QString interfacesArray = array(QStringLiteral("Interface"), id + QStringLiteral("Interfaces"), interfaces);
        m_out << "const char16_t " << id << "Pool[] =";
        for (qsizetype at = 0; at < m_pool.size() || at == 0; at += 100) {
            m_out << "\n    u\"" << escaped(m_pool.mid(at, 100)) << '"';
            if (m_pool.isEmpty())
                break;
        }
        m_out << ";\n";
        m_units << QStringLiteral("{%1Pool, %2, %3, %4, %5, %6, %7, %8, %9, %10}")
                       .arg(id, name, interfacesArray)
                       .arg(interfaces.size())
                       .arg(operationsArray, paramsArray, typesArray)
                       .arg(types.size())
                       .arg(propertiesArray, membersArray);
    }

    void finish()
    {
        m_out << "\n} // namespace\n\nconst Unit units[] = {\n    " << m_units.join(QStringLiteral(",\n    "))
              << "};\nconst std::size_t unitCount = " << m_units.size() << ";\n\n"
              << "} // namespace vorne::webservices::tables\n";
    }

private:
    QString text(const QString& s)
    {
        if (s.isEmpty())
            return QStringLiteral("{0, 0}");
        auto it = m_poolIndex.constFind(s);
        if (it == m_poolIndex.cend()) {
            it = m_poolIndex.insert(s, int(m_pool.size()));
            m_pool += s;
        }
        return QStringLiteral("{%1, %2}").arg(*it).arg(s.size());
    }

    QString array(const QString& type, const QString& name, const QStringList& rows)
    {
        if (rows.isEmpty())
            return QStringLiteral("nullptr");
        m_out << "const " << type << ' ' << name << "[] = {\n    " << rows.join(QStringLiteral(",\n    ")) << "};\n";
        return name;
    }

    static QString escaped(const QString& s)
    {
        QString result;
        for (QChar c : s) {
            if (c == QLatin1Char('"') || c == QLatin1Char('\\')) {
                result += QLatin1Char('\\');
                result += c;
            } else if (c.unicode() < 0x20 || c.unicode() > 0x7e) {
                // A hex escape takes every hex digit after it: the literal is closed right after.
                result += QStringLiteral("\\x%1\" u\"").arg(int(c.unicode()), 4, 16, QLatin1Char('0'));
            } else {
                result += c;
            }
        }
        return result;
    }

    QTextStream& m_out;
    QString m_pool;
    QHash<QString, int> m_poolIndex;
    QStringList m_units;
};

} // namespace vorne::webservices

int main(int argc, char** argv)
{
    using namespace vorne::webservices;
    if (argc < 3) {
        std::fprintf(stderr, "uso: vorne_binding_tables SAIDA.cpp UNIDADE.txt...\n");
        return 2;
    }
    QSaveFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        std::fprintf(stderr, "Não foi possível gravar %s\n", argv[1]);
        return 1;
    }
    QTextStream out(&file);
    out << "// Generated by vorne_binding_tables from src/webservices/bindings: do not edit.\n"
           "#include \"webservices/BindingTables.h\"\n\n"
           "namespace vorne::webservices::tables {\n\nnamespace {\n";
    TableWriter writer(out);
    try {
        for (int i = 2; i < argc; ++i) {
            const auto unit = BindingUnit::load(QString::fromLocal8Bit(argv[i]));
            writer.write(*unit, i - 2);
        }
    } catch (const vorne::Exception& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    }
    writer.finish();
    out.flush();
    return file.commit() ? 0 : 1;
}
