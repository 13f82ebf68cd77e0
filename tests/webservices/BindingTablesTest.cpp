// The units the build compiled into tables against the same data files parsed at run time: the
// same descriptors and, call by call, the same registrations.
#include "webservices/Bindings.h"
#include <QDir>
#include <gtest/gtest.h>

using namespace vorne::soap;
using namespace vorne::webservices;

namespace {

// Renders a type reference as the kind's number, a colon and the descriptor's name, with nothing
// after the colon when the reference has no descriptor. The two units own different descriptor
// objects, so comparing addresses would fail even for equal units.
QString typeText(const XsTypeRef& t)
{
    return QString::number(int(t.kind)) + QLatin1Char(':') + (t.info ? t.info->name() : QString());
}

// Every descriptor of a unit written out, pointers replaced by names.
QStringList describe(const BindingUnit& unit)
{
    QStringList out;
    for (const InterfaceInfo* i : unit.interfaces()) {
        out << i->name() + i->guid().toString();
        // An operation without a result gets "-", which keeps it apart from one whose result type
        // has no descriptor name.
        for (const OperationDecl& op : i->operations()) {
            out << QStringLiteral("op ") + op.name + (op.result ? typeText(*op.result) : QStringLiteral("-"));
            for (const ParamDecl& p : op.params)
                out << QStringLiteral("  ") + p.name + typeText(p.type) + QString::number(int(p.direction));
        }
    }
    // Local registries start empty on both calls, so the lines below hold what this unit alone
    // registered, in the order the registries return it. A registration made in another order
    // therefore shows up as a difference.
    InvokableRegistry interfaces;
    RemotableTypeRegistry types;
    unit.registerWith(interfaces, types);
    for (const InterfaceInfo* i : interfaces.interfaces()) {
        // Dereferenced unchecked because the descriptor was just listed by the same registry.
        const InterfaceEntry e = *interfaces.entry(*i);
        out << QStringList{e.ns, e.encoding, e.documentation, e.externalName, e.soapActionTemplate,
                           QString::number(e.document)}.join(QLatin1Char('|'));
        for (const MethodEntry& m : e.methods) {
            out << QStringList{m.name, m.externalName, m.returnOptions, QString::number(m.resultElementOptions)}.join(QLatin1Char('|'));
            for (const ParamEntry& p : m.params)
                out << QStringList{p.name, p.externalName, p.options, QString::number(p.elementOptions)}.join(QLatin1Char('|'));
        }
    }
    for (const RemotableTypeEntry& e : types.entries()) {
        out << QStringList{e.type->name(), QString::number(int(e.type->kind())), e.ns, e.name, e.externalName,
                           QString::number(e.isClass), QString::number(e.isScalar)}.join(QLatin1Char('|'));
        for (const ExternalPropName& p : e.propNames)
            out << QStringLiteral("  prop ") + p.property + p.options;
        // The kind decides which descriptor class the static_cast may assume, so these tests have
        // to come before the casts.
        if (e.type->kind() == XsKind::Enum)
            out << static_cast<const EnumTypeInfo*>(e.type)->members().join(QLatin1Char(','));
        if (e.type->kind() == XsKind::Array)
            out << typeText(static_cast<const ArrayTypeInfo*>(e.type)->item());
        if (e.type->kind() == XsKind::Alias)
            out << QString::number(int(static_cast<const AliasTypeInfo*>(e.type)->underlying()));
        if (e.isClass) {
            const auto* cls = static_cast<const RemotableClass*>(e.type);
            out << QStringLiteral("base ") + (cls->base() ? cls->base()->name() : QString())
                       + QString::number(cls->ownPropertyCount());
            // The position indexOf gives is written beside the property itself, so a wrong name
            // lookup in a compiled table differs from the parsed one even when the property order
            // is right.
            for (const PropertyInfo& p : cls->properties())
                out << QStringList{p.name, typeText(p.type), QString::number(p.options), p.arrayItemName,
                                   p.declaredBy->name(), QString::number(cls->indexOf(p.name))}.join(QLatin1Char('|'));
        }
    }
    return out;
}

} // namespace

TEST(BindingTables, EveryCompiledUnitEqualsItsParsedDataFile)
{
    const QDir dir(QStringLiteral(VORNE_BINDINGS_DIR));
    // The loop below walks the compiled units, so a data file without a compiled unit would go
    // unnoticed there. Comparing the two counts first catches it.
    ASSERT_EQ(bindingUnits().size(), dir.entryList({QStringLiteral("*.txt")}, QDir::Files).size());
    for (const auto& compiled : bindingUnits()) {
        SCOPED_TRACE(qPrintable(compiled->name()));
        // The unit's name is also the file's base name: WSCTe is read from WSCTe.txt.
        const auto parsed = BindingUnit::load(dir.filePath(compiled->name() + QStringLiteral(".txt")));
        const QStringList expected = describe(*parsed);
        const QStringList actual = describe(*compiled);
        // Stops the test on a length difference, because the loop indexes both lists up to the
        // expected size.
        ASSERT_EQ(actual.size(), expected.size());
        for (qsizetype i = 0; i < expected.size(); ++i)
            ASSERT_EQ(actual[i], expected[i]) << "linha " << i;
    }
}
