/*
 * Checks the type registry and the interface registry with descriptors built by hand inside each
 * test. Descriptors go in by reference and lookups are compared by address, so the tests can tell
 * which of two equal registrations answered. The order of calls is the main subject: what a
 * repeated registration does, what happens to details given before their owner is registered, and
 * what is left after unregistering.
 */
#include "soap/InvokableRegistry.h"
#include "soap/RemotableTypeRegistry.h"
#include <gtest/gtest.h>

using namespace vorne::soap;

// Two descriptors may share one namespace and name. The lookup by name answers with the earlier
// one, but the later one stays registered behind it.
TEST(RemotableTypeRegistry, FirstRegisteredWinsOnSameNamespaceAndName)
{
    RemotableTypeRegistry registry;
    RemotableClass typeClass(QStringLiteral("Carga2"));
    RemotableClass elementClass(QStringLiteral("Carga"), &typeClass);
    // The two enums have equal contents on purpose: only their addresses show which registration
    // was found.
    EnumTypeInfo firstCopy(QStringLiteral("TipoPessoa"), {QStringLiteral("Fisica"), QStringLiteral("Juridica")});
    EnumTypeInfo secondCopy(QStringLiteral("TipoPessoa"), {QStringLiteral("Fisica"), QStringLiteral("Juridica")});
    registry.registerXSClass(typeClass, QStringLiteral("urn:a"), QStringLiteral("Carga"), QStringLiteral("Carga"));
    registry.registerXSClass(elementClass, QStringLiteral("urn:a"), QStringLiteral("Carga"));
    registry.registerXSInfo(firstCopy, QStringLiteral("urn:e"), QStringLiteral("TipoPessoa"));
    registry.registerXSInfo(secondCopy, QStringLiteral("urn:e"), QStringLiteral("TipoPessoa"));

    EXPECT_EQ(registry.find(QStringLiteral("urn:a"), QStringLiteral("Carga"))->type, &typeClass);
    EXPECT_EQ(registry.find(QStringLiteral("urn:e"), QStringLiteral("TipoPessoa"))->type, &firstCopy);
    // A lookup by descriptor still reaches the class that the lookup by name hides.
    EXPECT_EQ(registry.find(elementClass)->type, &elementClass);
    EXPECT_FALSE(registry.find(QStringLiteral("urn:b"), QStringLiteral("Carga")));
    // Two classes and two enums: the repeated names add entries instead of replacing or dropping
    // them.
    EXPECT_EQ(registry.count(), 4);

    // Removing the first of each pair lets the second answer for the same name.
    registry.unregisterTypes({&typeClass, &firstCopy});
    EXPECT_EQ(registry.find(QStringLiteral("urn:a"), QStringLiteral("Carga"))->type, &elementClass);
    EXPECT_EQ(registry.find(QStringLiteral("urn:e"), QStringLiteral("TipoPessoa"))->type, &secondCopy);
}

TEST(RemotableTypeRegistry, PropertyNamesOfUnknownClassAreIgnoredAndEachCallAdds)
{
    RemotableTypeRegistry registry;
    RemotableClass known(QStringLiteral("A")), unknown(QStringLiteral("B"));
    // The class is not registered yet, so this call must leave no entry behind; the lookup of
    // unknown below checks that.
    registry.registerExternalPropName(unknown, QStringLiteral("x"), QStringLiteral("[ArrayItemName=\"int\"]"));
    registry.registerXSClass(known, QStringLiteral("urn:a"), QStringLiteral("A"));
    registry.registerExternalPropName(known, QStringLiteral("x"), QStringLiteral("[ArrayItemName=\"int\"]"));
    // The same property name again gives a second record, not an overwrite, and propertyOptions
    // answers from the later one: "long", not "int".
    registry.registerExternalPropName(known, QStringLiteral("x"), QStringLiteral("[ArrayItemName=\"long\"]"));
    EXPECT_FALSE(registry.find(unknown));
    EXPECT_EQ(registry.find(known)->propNames.size(), 2u);
    EXPECT_EQ(registry.find(known)->propertyOptions(QStringLiteral("x")), QStringLiteral("[ArrayItemName=\"long\"]"));
}

TEST(InvokableRegistry, InformationForUnregisteredInterfaceIsIgnored)
{
    InvokableRegistry registry;
    InterfaceInfo iface(QStringLiteral("IA"), QUuid::createUuid());
    // Details given before registerInterface are dropped without an error and create no entry,
    // hence the count of 0.
    registry.registerMethodInfo(iface, QStringLiteral("Op"), {}, {}, 5);
    registry.registerParamInfo(iface, QStringLiteral("Op"), QStringLiteral("p"), {}, {}, 4);
    registry.registerDefaultSoapAction(iface, QStringLiteral("x"));
    EXPECT_EQ(registry.count(), 0);

    registry.registerInterface(iface, QStringLiteral("urn:i"), QStringLiteral("utf-8"));
    // %operationName% is filled in when the action is asked for: for Op the result is urn:i/IA/Op.
    registry.registerDefaultSoapAction(iface, QStringLiteral("urn:i/IA/%operationName%"));
    registry.registerInvokeOptions(iface, InvokeOption::Document);
    registry.registerMethodInfo(iface, QStringLiteral("Op"), {}, QStringLiteral("[ReturnName=\"OpResult\"]"), 5);
    registry.registerParamInfo(iface, QStringLiteral("Op"), QStringLiteral("p"), {}, {}, 4);
    const auto entry = registry.find(QStringLiteral("urn:i"), QStringLiteral("IA"));
    // Stops the test here if nothing was found, since the lines below dereference the entry.
    ASSERT_TRUE(entry);
    EXPECT_TRUE(entry->document);
    EXPECT_EQ(entry->soapAction(QStringLiteral("Op")), QStringLiteral("urn:i/IA/Op"));
    ASSERT_EQ(entry->methods.size(), 1u);
    EXPECT_EQ(entry->methods[0].params.size(), 1u);
    EXPECT_TRUE(registry.find(iface.guid()));

    registry.unregisterInterfaces({&iface});
    EXPECT_FALSE(registry.entry(iface));
}
