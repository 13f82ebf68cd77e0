/*
 * Checks objects whose properties are described at run time: which properties count as set, what
 * XML follows from that, in what order owned objects are destroyed, and which assignments are
 * refused. Each test makes its own Fixture first and then builds objects from its descriptors, so
 * the descriptors outlive the objects. XML is obtained through the fixture's write, and
 * destruction is followed through callbacks that add names to a list owned by the test.
 */
#include "core/Exception.h"
#include "webservices/XmlValueCodec.h"
#include <gtest/gtest.h>

using namespace vorne::soap;
using vorne::webservices::XmlValueCodec;

namespace {
// A holder with every kind of owned property, options as the transport platform sets them.
struct Fixture {
    RemotableClass child{QStringLiteral("Filho2")};
    // The array type is handed the address of child, and the holder's properties the addresses of
    // child and children, so these descriptors have to stay where they are while the fixture is in
    // use.
    ArrayTypeInfo children{QStringLiteral("ArrayOfFilho"), XsTypeRef{XsKind::Object, &child}};
    RemotableClass holder{QStringLiteral("Pai2")};
    RemotableTypeRegistry types;

    Fixture()
    {
        child.addProperty(QStringLiteral("Nome"), {XsKind::String}, ElementOption::Optional | ElementOption::Nillable);
        // The order of these calls is the property order that the destruction test expects: A,
        // then Itens, then B, with plain values in between.
        holder.addProperty(QStringLiteral("A"), {XsKind::Object, &child}, ElementOption::Optional | ElementOption::Nillable);
        holder.addProperty(QStringLiteral("Codigo"), {XsKind::Int}, ElementOption::Optional);
        holder.addProperty(QStringLiteral("Itens"), {XsKind::Array, &children}, ElementOption::Optional | ElementOption::Nillable, QStringLiteral("Filho"));
        holder.addProperty(QStringLiteral("Valor"), {XsKind::Decimal}, ElementOption::Optional);
        holder.addProperty(QStringLiteral("B"), {XsKind::Object, &child}, ElementOption::Optional | ElementOption::Nillable);
        // Without the Optional flag the property counts as stored even when nobody has set it.
        holder.addProperty(QStringLiteral("Obrigatorio"), {XsKind::String}, 0);
        types.registerXSClass(child, QStringLiteral("urn:t"), QStringLiteral("Filho"));
        types.registerXSClass(holder, QStringLiteral("urn:t"), QStringLiteral("Pai"));
    }

    // The list is kept as a plain pointer until the child dies, so the caller must declare it
    // before whatever will own the child.
    std::unique_ptr<Remotable> namedChild(const QString& name, std::vector<QString>* destroyed)
    {
        auto c = std::make_unique<Remotable>(child);
        c->setValue(QStringLiteral("Nome"), name);
        // The name is captured by copy because the callback runs long after the referenced
        // argument may be gone.
        c->setOnDestroy([destroyed, name](const Remotable&) { destroyed->push_back(name); });
        return c;
    }

    // The codec writes only the properties, so the enclosing element is opened and closed here. No
    // prefix is declared for urn:t, so QXmlStreamWriter makes one up, which is where the n1 in the
    // expected text comes from.
    QString write(const Remotable& object) const
    {
        QString xml;
        QXmlStreamWriter w(&xml);
        w.writeStartElement(QStringLiteral("urn:t"), QStringLiteral("Pai"));
        XmlValueCodec(types).writeProperties(w, object);
        w.writeEndElement();
        return xml;
    }
};
} // namespace

TEST(Remotable, WritesSetTheSpecifiedFlagAndReadsNever)
{
    Fixture f;
    Remotable r(f.holder);
    EXPECT_FALSE(r.isStored(QStringLiteral("Codigo")));
    // Reading an unset number gives 0 and must not mark it as set, which the repeated isStored
    // check confirms.
    EXPECT_EQ(r.value(QStringLiteral("Codigo")).toInt(), 0);
    EXPECT_FALSE(r.isStored(QStringLiteral("Codigo")));
    EXPECT_TRUE(r.isStored(QStringLiteral("Obrigatorio")));
    // Writing the value it already appears to have still counts as setting it: the flag follows
    // the call, not a change of value.
    r.setValue(QStringLiteral("Codigo"), 0);
    EXPECT_TRUE(r.isStored(QStringLiteral("Codigo")));
}

TEST(Remotable, OptionalElementsAreWrittenOnlyWhenSet)
{
    Fixture f;
    Remotable r(f.holder);
    const QString unset = f.write(r);
    EXPECT_FALSE(unset.contains(QLatin1String("Codigo")));
    EXPECT_FALSE(unset.contains(QLatin1String("<n1:A")));
    EXPECT_TRUE(unset.contains(QLatin1String("Obrigatorio")));  // not optional: always written

    r.setValue(QStringLiteral("Codigo"), 0);                      // set to zero: written
    // Assigning a null object differs from never assigning: the element is then written with
    // nil="true" instead of being left out.
    r.setObject(QStringLiteral("A"), nullptr);                    // set to nothing: nil
    const QString set = f.write(r);
    EXPECT_TRUE(set.contains(QLatin1String(":Codigo>0</"))) << qPrintable(set);
    EXPECT_TRUE(set.contains(QLatin1String("nil=\"true\""))) << qPrintable(set);
}

TEST(Remotable, DestroysOwnedObjectsInPropertyOrder)
{
    Fixture f;
    std::vector<QString> destroyed;
    {
        Remotable r(f.holder);
        // The properties are filled as B, Itens, A, the reverse of their declaration, so that the
        // expected order cannot come from the order of assignment.
        r.setObject(QStringLiteral("B"), f.namedChild(QStringLiteral("b"), &destroyed));
        std::vector<std::unique_ptr<Remotable>> items;
        items.push_back(f.namedChild(QStringLiteral("item0"), &destroyed));
        items.push_back(f.namedChild(QStringLiteral("item1"), &destroyed));
        r.setObjects(QStringLiteral("Itens"), std::move(items));
        r.setObject(QStringLiteral("A"), f.namedChild(QStringLiteral("a"), &destroyed));
        r.setOnDestroy([&destroyed](const Remotable&) { destroyed.push_back(QStringLiteral("holder")); });
    }
    // The holder's own callback runs first, while its children still exist; then the children go
    // in property order, and the array items by index.
    EXPECT_EQ(destroyed, (std::vector<QString>{QStringLiteral("holder"), QStringLiteral("a"), QStringLiteral("item0"),
                                               QStringLiteral("item1"), QStringLiteral("b")}));
}

TEST(Remotable, DestroyingUnsetObjectFreesNothingElse)
{
    Fixture f;
    std::vector<QString> destroyed;
    // This child is never handed to the holder, so its name must not be in the list when the
    // holder dies. It is destroyed at the end of the test, after the check, and the list declared
    // before it is still there for its callback.
    auto kept = f.namedChild(QStringLiteral("kept"), &destroyed);
    {
        Remotable r(f.holder);
        r.setOnDestroy([&destroyed](const Remotable&) { destroyed.push_back(QStringLiteral("holder")); });
    }
    EXPECT_EQ(destroyed, std::vector<QString>{QStringLiteral("holder")});
}

TEST(Remotable, RefusesWrongKindsAndClasses)
{
    Fixture f;
    Remotable r(f.holder);
    // A holds an object of the child class: a plain number is refused, and so is an object of the
    // holder's class. A name the class does not have is refused even for reading.
    EXPECT_THROW(r.setValue(QStringLiteral("A"), 1), vorne::Exception);
    EXPECT_THROW(r.setObject(QStringLiteral("A"), std::make_unique<Remotable>(f.holder)), vorne::Exception);
    EXPECT_THROW(r.value(QStringLiteral("Inexistente")), vorne::Exception);
}
