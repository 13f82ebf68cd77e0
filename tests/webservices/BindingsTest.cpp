/*
 * Checks the binding units against fixed expectations: counts, spelling, namespaces, option values
 * and registration order. Descriptors are taken from the units and looked up by address in
 * registries that registered() fills once and the tests then share, so the two sides have to hold
 * the same objects. The process-wide registries are used by one test, which undoes its
 * registration before it ends. The last two tests parse short unit texts of their own and expect
 * malformed ones to be refused.
 */
#include "RegisteredBindings.h"
#include "core/Exception.h"
#include "soap/Remotable.h"
#include "webservices/Bindings.h"
#include <QSet>
#include <QTextStream>
#include <gtest/gtest.h>

using namespace vorne::soap;
using namespace vorne::webservices;

namespace {
const QString dc = QStringLiteral("http://schemas.datacontract.org/2004/07/");
const QString ov = dc + QStringLiteral("Dominio.ObjetosDeValor.");

// The bindings registered once into fresh registries shared by the tests of this file.
test::RegisteredBindings& registered()
{
    // Built on the first call and kept until the process ends. Tests share this one object, so
    // they must just read from it; a change made in one would reach the others.
    static test::RegisteredBindings r;
    return r;
}

// Finds the first unit that declares the interface, then that interface's registered method. An
// unknown interface or operation throws with its name, so a typo in a test fails with a clear
// message instead of dereferencing null.
const MethodEntry& method(const QString& iface, const QString& op)
{
    for (const auto& unit : bindingUnits())
        if (const InterfaceInfo* info = unit->interfaceInfo(iface)) {
            // The returned reference points into this entry, so the entry has to outlive the call.
            // The next call overwrites it: finish with one MethodEntry before asking for another.
            static std::optional<InterfaceEntry> entry;
            entry = registered().interfaces.entry(*info);
            const MethodEntry* m = entry->method(op);
            if (!m)
                throw vorne::Exception(op);
            return *m;
        }
    throw vorne::Exception(iface);
}

// One row of expected numbers per unit. The total in the count test uses the same struct as an
// accumulator.
struct UnitCounts {
    const char* unit;
    // The arrays number is just reported, while arraysNamed is what the unit must really hold.
    // WSCargas has 89 array types in its contract and 57 of them are expected to be registered.
    int interfaces, operations, classes, enumerations, arrays;
    // Array types whose names the contracts give: through a parameter, result, listed member,
    // paged list or result envelope, a numbered class name (which implies the unnumbered one), or
    // the simple-value arrays. The transport platform's other array types belong to members its
    // contracts do not list, so they cannot be declared without inventing them.
    int arraysNamed;
};
// Per unit: interfaces, operations, classes, enumerations and array types of the service contracts.
const UnitCounts expected[] = {
    {"WSCargas", 1, 101, 468, 91, 89, 57}, {"WSCTe", 1, 42, 238, 62, 49, 29}, {"WSNFe", 1, 34, 174, 50, 30, 13},
    {"WSMDFe", 1, 11, 94, 32, 17, 8}, {"ApisulLog", 1, 12, 88, 0, 19, 19}, {"WSIntegracaoRavex", 3, 49, 35, 0, 16, 16},
    {"WS_PamCard", 1, 1, 2, 0, 1, 1}, {"U_AverbacaoSeguroATM", 1, 7, 0, 0, 0, 0}, {"WS_CEP", 1, 9, 1, 0, 1, 1},
    {"WS_MDE", 1, 9, 1, 0, 1, 1}, {"InvoiceCareServices1", 1, 2, 0, 0, 0, 0},
    {"WSIntegracaoSafeTrace", 1, 1, 0, 0, 0, 0}, {"U_RoterizacaoVisilogWS", 1, 3, 0, 0, 0, 0}};
} // namespace

TEST(Bindings, CountsPerUnitMatchTheServiceContracts)
{
    QTextStream out(stdout);
    UnitCounts total{"total", 0, 0, 0, 0, 0, 0};
    int arraysRegistered = 0;
    // Goes by the rows of the table, not by the units. An extra unit that declares an interface
    // but has no row still shows up, as a mismatch in the registry totals after the loop.
    for (const UnitCounts& e : expected) {
        const BindingUnit& unit = bindingUnit(QString::fromLatin1(e.unit));
        SCOPED_TRACE(e.unit);
        // EXPECT rather than ASSERT, so one wrong number doesn't hide the remaining units of the
        // report.
        EXPECT_EQ(unit.interfaces().size(), e.interfaces);
        EXPECT_EQ(unit.operationCount(), e.operations);
        EXPECT_EQ(unit.classCount(), e.classes);
        EXPECT_EQ(unit.enumerationCount(), e.enumerations);
        EXPECT_EQ(unit.arrayCount(), e.arraysNamed);
        // Prints the found numbers next to the contract's array count, whether or not the checks
        // above passed. The negative width pads the unit name on the right to 24 characters.
        out << QStringLiteral("%1 interfaces %2 operations %3 classes %4 enumerations %5 arrays %6 of %7\n")
                   .arg(QString::fromLatin1(e.unit), -24).arg(unit.interfaces().size()).arg(unit.operationCount())
                   .arg(unit.classCount()).arg(unit.enumerationCount()).arg(unit.arrayCount()).arg(e.arrays);
        total.interfaces += e.interfaces;
        total.operations += e.operations;
        total.classes += e.classes;
        total.enumerations += e.enumerations;
        total.arrays += e.arrays;
        // Adds what the units really hold, not the table's number, so that the type total below
        // tests the registry against the units.
        arraysRegistered += unit.arrayCount();
    }
    const int typeEntries = registered().types.count();
    // The rows add up to 15 interfaces: twelve units with one and WSIntegracaoRavex with three.
    EXPECT_EQ(registered().interfaces.count(), total.interfaces);
    // With the table's numbers this is 1101 classes + 235 enumerations + 145 arrays + 2 = 1483. A
    // type registered twice, or dropped because another unit has the same XML name, would change
    // the sum.
    EXPECT_EQ(typeEntries, total.classes + total.enumerations + arraysRegistered + 2);  // + the two string aliases
    out << QStringLiteral("registry: %1 interfaces, %2 operations, %3 classes, %4 enumerations, %5 of %6 arrays, %7 type entries\n")
               .arg(registered().interfaces.count()).arg(total.operations).arg(total.classes).arg(total.enumerations)
               .arg(arraysRegistered).arg(total.arrays).arg(typeEntries);
    out.flush();
}

TEST(Bindings, TypeClassIsRegisteredBeforeItsElementClass)
{
    const auto entries = registered().types.entries();
    // Maps a descriptor's address to its place in the registry's list, so two classes can be
    // compared by registration order.
    QHash<const XSTypeInfo*, int> index;
    for (int i = 0; i < int(entries.size()); ++i)
        index.insert(entries[size_t(i)].type, i);
    int pairs = 0;
    for (int i = 0; i < int(entries.size()); ++i) {
        const auto& e = entries[size_t(i)];
        if (!e.isClass)
            continue;
        const auto* cls = static_cast<const RemotableClass*>(e.type);
        // A pair is a class that adds no property of its own and is registered under the same XML
        // name as its base. The base's entry is dereferenced unchecked, which relies on base
        // classes being registered as well.
        if (cls->base() && cls->ownPropertyCount() == 0 && registered().types.find(*cls->base())->name == e.name) {
            ++pairs;
            EXPECT_LT(index.value(cls->base()), i) << qPrintable(cls->name());
        }
    }
    // The fixed number keeps the loop honest: if the condition matched nothing, no order would be
    // compared and the test would otherwise pass.
    EXPECT_EQ(pairs, 535);
    // Looking up the namespace and XML name has to give the numbered class, not one with the plain
    // name.
    const auto found = registered().types.find(ov + QStringLiteral("WebService.Carga"), QStringLiteral("CargaIntegracao"));
    EXPECT_EQ(found->type->name(), QStringLiteral("CargaIntegracao2"));
}

TEST(Bindings, NumberedClassNameImpliesThePlainOne)
{
    // A class, enumeration or array type gets a number only when its XML name is already taken in
    // the unit, so the plain name belongs to a type of the same XML name.
    const auto entries = registered().types.entries();
    for (const auto& unit : bindingUnits()) {
        // The key is the XML name without its namespace, because numbers are given across the
        // whole unit. Equal names from two namespaces belong in the same group.
        QHash<QString, QSet<QString>> byXmlName;
        // The registry mixes the types of several units. Asking this unit for the name and
        // comparing addresses keeps its own descriptors and drops a namesake from another unit.
        for (const auto& e : entries)
            if (unit->type(e.type->name()) == e.type)
                byXmlName[e.name].insert(e.type->name());
        // The XML name itself must be among the type names of its group. For an XML name A, the
        // group {A, A2} passes, while {A2, A3} fails because nothing holds the plain name.
        for (auto it = byXmlName.cbegin(); it != byXmlName.cend(); ++it)
            EXPECT_TRUE(it->contains(it.key())) << qPrintable(unit->name() + QLatin1Char(' ') + it.key());
    }
}

// Splits arrays by their items. Items with a descriptor decide the array's namespace; built-in
// items have no descriptor, so those arrays are checked by name when they lie in the shared
// serialization namespace.
TEST(Bindings, ArrayTypesLiveInTheirItemsNamespace)
{
    const QString wcfArrays = QStringLiteral("http://schemas.microsoft.com/2003/10/Serialization/Arrays");
    int simpleArrays = 0;
    for (const auto& e : registered().types.entries()) {
        if (e.type->kind() != XsKind::Array)
            continue;
        const XsTypeRef& item = static_cast<const ArrayTypeInfo*>(e.type)->item();
        if (item.info) {
            // Converted to std::string so that a failure prints readable text.
            EXPECT_EQ(e.ns.toStdString(), registered().types.find(*item.info)->ns.toStdString()) << qPrintable(e.type->name());
        } else if (e.ns == wcfArrays) {
            // Built-in item arrays in other namespaces belong to services with their own
            // conventions and are neither counted nor checked here.
            ++simpleArrays;
            EXPECT_TRUE(e.name == QLatin1String("ArrayOfstring") || e.name == QLatin1String("ArrayOfint")
                        || (e.name == QLatin1String("ArrayOfanyType") && item.kind == XsKind::Variant))
                << qPrintable(e.name);
        }
    }
    // string in all four transport units, int in three, anyType in the cargo service only.
    EXPECT_EQ(simpleArrays, 8);
    EXPECT_TRUE(bindingUnit(QStringLiteral("WSCargas")).type(QStringLiteral("ArrayOfanyType")));
}

TEST(Bindings, SharedEnumerationResolvesToTheFirstUnitsCopyWithSameMembers)
{
    // Four units declare this enumeration, and each has its own descriptor. The registry lookup by
    // XML name has to give the copy from WSCargas.
    const auto first = registered().types.find(dc + QStringLiteral("Dominio.Enumeradores"), QStringLiteral("TipoPessoa"));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->type, bindingUnit(QStringLiteral("WSCargas")).type(QStringLiteral("TipoPessoa")));
    for (const char* unit : {"WSCTe", "WSNFe", "WSMDFe"}) {
        const auto* copy = static_cast<const EnumTypeInfo*>(bindingUnit(QString::fromLatin1(unit)).type(QStringLiteral("TipoPessoa")));
        // Different objects with equal members in equal order. As an ordinal is a position in that
        // list, a number read through the shared copy means the same member in the other units.
        EXPECT_NE(copy, first->type);
        EXPECT_EQ(copy->members(), static_cast<const EnumTypeInfo*>(first->type)->members());
    }
}

TEST(Bindings, NamesKeepTheirExactLetters)
{
    // The ordinal is the member's zero-based position. The spellings are expected exactly as they
    // stand, odd letters and accents included; tidying one up here or in the data breaks the
    // match.
    struct Case { const char* unit; const char* type; int ordinal; QString member; };
    const Case cases[] = {
        {"WSCargas", "TipoPagamento", 1, QStringLiteral("A_Pagar")},
        {"WSCargas", "TipoPropostaMultimodal", 6, QStringLiteral("TAkePayCabotagem")},
        {"WSMDFe", "TipoContaBanco", 2, QStringLiteral("Poupança")},
        {"WSCTe", "TipoEmbarcacao", 50, QStringLiteral("LançamentoDeLinhas")},
        {"WSCTe", "StatusTitulo", 2, QStringLiteral("Atrazada")},
        {"WSNFe", "SituacaoFilial", 0, QStringLiteral("SemSitaucao")},
        {"WSNFe", "SituacaoDigitalizacaoCanhoto", 2, QStringLiteral("AgAprovocao")},
        {"WSCTe", "UnidadeMedida2", 6, QStringLiteral("M3_ST")},
    };
    for (const Case& c : cases) {
        const auto* e = static_cast<const EnumTypeInfo*>(bindingUnit(QString::fromLatin1(c.unit)).type(QString::fromLatin1(c.type)));
        ASSERT_TRUE(e) << c.type;
        // value() gives an empty string when the ordinal is past the end, so a list that is too
        // short fails the comparison instead of reading out of range.
        EXPECT_EQ(e->members().value(c.ordinal), c.member) << c.type;
    }
    const InterfaceInfo* cargas = bindingUnit(QStringLiteral("WSCargas")).interfaceInfo(QStringLiteral("ICargas"));
    // Operations and parameters are addressed by position here, so inserting or reordering one in
    // the data also breaks these checks.
    EXPECT_EQ(cargas->operations()[1].name, QStringLiteral("AtualizarPLPeObejtoPostalCorreios"));
    EXPECT_EQ(cargas->operation(QStringLiteral("InformarSinitroAvariaCarga"))->params[4].name, QStringLiteral("numeroOrgemServico"));
    EXPECT_EQ(cargas->operation(QStringLiteral("AgruparCargas"))->params[0].name, QStringLiteral("ProtocoloCargas"));
    const InterfaceInfo* cte = bindingUnit(QStringLiteral("WSCTe")).interfaceInfo(QStringLiteral("ICTe"));
    EXPECT_EQ(cte->operation(QStringLiteral("AnularCTe"))->params[2].name, QStringLiteral("valorCTeSustituicao"));
    int withoutParameters = 0;
    // The bool from empty() adds 0 or 1, which counts the operations without parameters.
    for (const auto& op : cargas->operations())
        withoutParameters += op.params.empty();
    EXPECT_EQ(withoutParameters, 4);
}

TEST(Bindings, TransportPlatformRegistrationsFollowTheConventions)
{
    const InterfaceInfo* cargas = bindingUnit(QStringLiteral("WSCargas")).interfaceInfo(QStringLiteral("ICargas"));
    const auto entry = registered().interfaces.entry(*cargas);
    EXPECT_EQ(entry->ns, QStringLiteral("http://tempuri.org/"));
    EXPECT_EQ(entry->encoding, QStringLiteral("utf-8"));
    EXPECT_TRUE(entry->document);
    // The entry stores a template, and soapAction() puts the operation name in it. Here the result
    // is namespace, interface and operation joined by slashes.
    EXPECT_EQ(entry->soapAction(QStringLiteral("GerarEncaixeRetira")), QStringLiteral("http://tempuri.org/ICargas/GerarEncaixeRetira"));
    // The same 101 as the unit's operation count: this interface has method information for each
    // of its operations.
    EXPECT_EQ(entry->methods.size(), 101u);
    EXPECT_EQ(entry->methods[0].name, QStringLiteral("GerarEncaixeRetira"));

    // Each tuple holds a parameter's name, its option text and its element options. The result
    // comes last, as a further parameter named after the operation with "Result" added, so
    // CriarFaixaTemperatura with two inputs has three entries.
    struct Case { const char* iface; const char* op; std::vector<std::tuple<QString, QString, int>> params; };
    // Option text of the result parameter, the same in all these cases.
    const QString sgt = QStringLiteral("[Namespace=\"%1SGT.WebService\"]").arg(dc);
    // The element options are 4 except for the two parameters whose namespace ends in
    // Enumeradores, which have 0. Parameters without a namespace of their own have an empty option
    // text. AgruparCargas covers an array of a built-in type, which needs both the serialization
    // namespace and the item's element name.
    const Case cases[] = {
        {"ICargas", "GerarEncaixeRetira",
         {{QStringLiteral("carregamentoIntegracao"), QStringLiteral("[Namespace=\"%1WebService.Carregamento.EncaixeRetira\"]").arg(ov), 4},
          {QStringLiteral("GerarEncaixeRetiraResult"), sgt, 4}}},
        {"ICargas", "CriarFaixaTemperatura",
         {{QStringLiteral("codigoIntegracao"), QString(), 4}, {QStringLiteral("descricao"), QString(), 4},
          {QStringLiteral("CriarFaixaTemperaturaResult"), sgt, 4}}},
        {"ICargas", "AtualizarFaixaTemperatura",
         {{QStringLiteral("codigoIntegracao"), QString(), 4}, {QStringLiteral("descricao"), QString(), 4},
          {QStringLiteral("faixaInicial"), QString(), 4}, {QStringLiteral("faixaFinal"), QString(), 4},
          {QStringLiteral("AtualizarFaixaTemperaturaResult"), sgt, 4}}},
        {"ICargas", "AgruparCargas",
         {{QStringLiteral("ProtocoloCargas"),
           QStringLiteral("[Namespace=\"http://schemas.microsoft.com/2003/10/Serialization/Arrays\", ArrayItemName=\"int\"]"), 4},
          {QStringLiteral("AgruparCargasResult"), sgt, 4}}},
        {"ICTe", "BuscarCTePorProtocolo",
         {{QStringLiteral("tipoDocumentoRetorno"), QStringLiteral("[Namespace=\"%1Embarcador.Enumeradores\"]").arg(ov), 0},
          {QStringLiteral("BuscarCTePorProtocoloResult"), sgt, 4}}},
        {"IMDFe", "AtualizarSituacaoMDFeAquaviario",
         {{QStringLiteral("chaveMDFe"), QString(), 4},
          {QStringLiteral("statusMDFe"), QStringLiteral("[Namespace=\"%1Dominio.Enumeradores\"]").arg(dc), 0},
          {QStringLiteral("protocolo"), QString(), 4}, {QStringLiteral("mensagemRetornoSefaz"), QString(), 4},
          {QStringLiteral("motivo"), QString(), 4}, {QStringLiteral("AtualizarSituacaoMDFeAquaviarioResult"), sgt, 4}}},
        {"INFe", "EnviarImagemCanhoto",
         {{QStringLiteral("latitude"), QString(), 4}, {QStringLiteral("longitude"), QString(), 4},
          {QStringLiteral("tokenImagem"), QString(), 4}, {QStringLiteral("dataEntregaNotaCliente"), QString(), 4},
          {QStringLiteral("chaveNFe"), QString(), 4}, {QStringLiteral("cnpjCpfEmissor"), QString(), 4},
          {QStringLiteral("EnviarImagemCanhotoResult"), sgt, 4}}},
    };
    for (const Case& c : cases) {
        // This reference is good until method() is called again, so each case must be finished
        // within its own pass.
        const MethodEntry& m = method(QString::fromLatin1(c.iface), QString::fromLatin1(c.op));
        SCOPED_TRACE(c.op);
        // Built from the operation name: AgruparCargas gives [ReturnName="AgruparCargasResult"].
        EXPECT_EQ(m.returnOptions, QStringLiteral("[ReturnName=\"%1Result\"]").arg(QString::fromLatin1(c.op)));
        EXPECT_EQ(m.resultElementOptions, 5);
        // Has to stop the test when the sizes differ, because the loop below indexes both lists.
        ASSERT_EQ(m.params.size(), c.params.size());
        for (size_t i = 0; i < c.params.size(); ++i) {
            EXPECT_EQ(m.params[i].name, std::get<0>(c.params[i]));
            EXPECT_EQ(m.params[i].options, std::get<1>(c.params[i]));
            EXPECT_EQ(m.params[i].elementOptions, std::get<2>(c.params[i]));
        }
    }
}

TEST(Bindings, ResultEnvelopeOfValuePayloadIsNotNillable)
{
    const BindingUnit& cargas = bindingUnit(QStringLiteral("WSCargas"));
    struct Case { const char* cls; int objetoOptions; };
    // The numbers differ by 4, which is missing where the payload is a plain value such as a
    // boolean and present for a class or an array of strings.
    for (const Case& c : {Case{"RetornoOfboolean2", 1}, Case{"RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2", 1},
                          Case{"RetornoOfCargaVQbIXuKl2", 5}, Case{"RetornoOfArrayOfstringuHEDJ7Dj2", 5}}) {
        const RemotableClass* cls = cargas.remotableClass(QString::fromLatin1(c.cls));
        ASSERT_TRUE(cls) << c.cls;
        // Guarantees that index 3 exists before it is read below.
        ASSERT_EQ(cls->properties().size(), 5u);
        EXPECT_EQ(cls->properties()[3].name, QStringLiteral("Objeto"));
        EXPECT_EQ(cls->properties()[3].options, c.objetoOptions) << c.cls;
    }
    EXPECT_EQ(cargas.remotableClass(QStringLiteral("CargaIntegracao2"))->properties().size(), 269u);
}

TEST(Bindings, SameXmlNameInOtherNamespaceNeverSubstitutes)
{
    const BindingUnit& cte = bindingUnit(QStringLiteral("WSCTe"));
    // The two classes differ in their number of properties, 127 against 67, which proves that the
    // test really holds two different types before it tries to swap them.
    const RemotableClass* webService = cte.remotableClass(QStringLiteral("CTe4"));
    const RemotableClass* embarcador = cte.remotableClass(QStringLiteral("CTe3"));
    EXPECT_EQ(webService->properties().size(), 127u);
    EXPECT_EQ(embarcador->properties().size(), 67u);
    const RemotableClass* retorno = cte.remotableClass(QStringLiteral("RetornoOfCTepIzbOyUQ2"));
    Remotable result(*retorno);
    // setObject compares the object's class with the one the property declares, so the other CTe
    // is refused when it is set and not later when the envelope is written.
    EXPECT_THROW(result.setObject(QStringLiteral("Objeto"), std::make_unique<Remotable>(*embarcador)), vorne::Exception);
    // Needs no assertion: an exception here would fail the test. It shows that the refusal above
    // came from the class and not from the property.
    result.setObject(QStringLiteral("Objeto"), std::make_unique<Remotable>(*webService));
}

TEST(Bindings, OtherServicesEdgeCases)
{
    const InterfaceInfo* isdm = bindingUnit(QStringLiteral("WS_MDE")).interfaceInfo(QStringLiteral("ISDM"));
    EXPECT_EQ(isdm->operation(QStringLiteral("XmlArmazenado"))->result->kind, XsKind::UnsignedByte);
    EXPECT_EQ(isdm->operation(QStringLiteral("AS_ApplyUpdates"))->params[4].direction, ParamDirection::Out);
    EXPECT_EQ(registered().interfaces.entry(*isdm)->methods.size(), 0u);  // RPC: no method information

    const BindingUnit& pamcard = bindingUnit(QStringLiteral("WS_PamCard"));
    const RemotableClass* request = pamcard.remotableClass(QStringLiteral("requestTO"));
    // Found by name, so the test doesn't depend on where the property stands in the class.
    const PropertyInfo& fields = request->properties()[size_t(request->indexOf(QStringLiteral("fields")))];
    EXPECT_EQ(fields.options, 15);
    // The option text comes from the registry entry, while the number checked above comes from the
    // class itself.
    EXPECT_EQ(registered().types.find(*request)->propertyOptions(QStringLiteral("fields")), QStringLiteral("[ArrayItemName=\"fields\"]"));
    const MethodEntry& execute = method(QStringLiteral("WSTransacional"), QStringLiteral("execute"));
    // The result's name is given by the contract here and isn't derived from the operation's name.
    EXPECT_EQ(execute.returnOptions, QStringLiteral("[ReturnName=\"return\"]"));
    EXPECT_EQ(execute.resultElementOptions, 9);
    // One input and the result, which again is stored as the last parameter. Both are read by
    // index below.
    ASSERT_EQ(execute.params.size(), 2u);
    EXPECT_EQ(execute.params[0].elementOptions, 8);
    EXPECT_EQ(execute.params[1].options, QStringLiteral("[ArrayItemName=\"fields\"]"));

    const BindingUnit& ravex = bindingUnit(QStringLiteral("WSIntegracaoRavex"));
    const auto& table = ravex.remotableClass(QStringLiteral("Table1"))->properties();
    // Position of a property by name. When the name is missing, find_if stops at the end and the
    // result equals the table's size.
    const auto at = [&](const char* name) {
        return std::find_if(table.begin(), table.end(), [&](const PropertyInfo& p) { return p.name == QLatin1String(name); }) - table.begin();
    };
    // 6 comes directly after 4, and 5 doesn't exist: its position is the size of the table. The
    // gap belongs to the contract and must not be closed by renumbering.
    EXPECT_EQ(at("NRCONTROLEPROGRAMACAO6"), at("NRCONTROLEPROGRAMACAO4") + 1);
    EXPECT_EQ(at("NRCONTROLEPROGRAMACAO5"), long(table.size()));
    const InterfaceInfo* soapIface = ravex.interfaceInfo(QStringLiteral("SiviraFullWebServiceSoap"));
    const InterfaceInfo* getIface = ravex.interfaceInfo(QStringLiteral("SiviraFullWebServiceHttpGet"));
    // Both interfaces declare CancelarViagem, but with different types: the third parameter is a
    // number in one and text in the other, and the results are different classes. An operation
    // must therefore be looked up through its interface, not by name across the unit.
    const auto& soapCancel = *soapIface->operation(QStringLiteral("CancelarViagem"));
    const auto& getCancel = *getIface->operation(QStringLiteral("CancelarViagem"));
    EXPECT_EQ(soapCancel.params[2].type.kind, XsKind::Int);
    EXPECT_EQ(getCancel.params[2].type.kind, XsKind::String);
    EXPECT_EQ(soapCancel.result->info->name(), QStringLiteral("Retorno2"));
    EXPECT_EQ(getCancel.result->info->name(), QStringLiteral("Retorno"));
    // This interface is registered like the others, but has no document style and no action
    // template.
    EXPECT_FALSE(registered().interfaces.entry(*getIface)->document);
    EXPECT_TRUE(registered().interfaces.entry(*getIface)->soapActionTemplate.isEmpty());

    // Looks the entry up by namespace and name, the way that doesn't need a descriptor in hand.
    const auto atm = registered().interfaces.find(QStringLiteral("urn:ATMWebSvr"), QStringLiteral("ATMWebSvrPortType"));
    ASSERT_TRUE(atm);
    EXPECT_EQ(atm->encoding, QStringLiteral("ISO-8859-1"));
    // This template joins namespace and operation with "#" and leaves the interface name out.
    EXPECT_EQ(atm->soapAction(QStringLiteral("averbaCTe20")), QStringLiteral("urn:ATMWebSvr#averbaCTe20"));
    EXPECT_EQ(atm->info->operation(QStringLiteral("averbaATM"))->params.size(), 49u);
}

TEST(Bindings, ProcessWideRegistrationHappensOnceAndCanBeUndone)
{
    // Measured rather than taken as zero, so interfaces registered earlier in the same process
    // don't disturb the comparison.
    const int before = InvokableRegistry::instance().count();
    registerBindings();
    // The second call must change nothing. The 15 below are the interfaces of the thirteen units,
    // so registering twice would show as 30.
    registerBindings();
    EXPECT_EQ(InvokableRegistry::instance().count(), before + 15);
    // One call undoes both registrations above; the calls aren't counted against each other.
    unregisterBindings();
    EXPECT_EQ(InvokableRegistry::instance().count(), before);
    // An absolute zero, unlike the interface count: the test assumes that nothing else in the
    // process has left types registered.
    EXPECT_EQ(RemotableTypeRegistry::instance().count(), 0);
}

TEST(BindingUnit, MalformedDeclarationNamesItsLine)
{
    const QString text = QStringLiteral("unit X\noptions wcf\nns a urn:a\nclass A a\n  Campo Inexistente\n");
    try {
        BindingUnit::parse(text);
        // Reached when parse() accepts the text, which would otherwise let the test pass without
        // checking a message.
        FAIL();
    } catch (const vorne::Exception& e) {
        EXPECT_TRUE(e.message().contains(QLatin1String("linha 5"))) << qPrintable(e.message());
    }
}

// A namespace alias the file never declared is a typo in the data: the unit refuses to load.
TEST(Bindings, UndeclaredNamespaceAliasIsRefused)
{
    // The array uses svx, while the file declares svc.
    const QString unit = "unit Teste\nns svc http://t.local/\narray lista svx string\n";
    EXPECT_THROW(vorne::webservices::BindingUnit::parse(unit), vorne::Exception);
    // The same text with just the alias corrected has to load, so the refusal above can't come
    // from anything else in it.
    EXPECT_NO_THROW(vorne::webservices::BindingUnit::parse(QString(unit).replace("svx", "svc")));
}
