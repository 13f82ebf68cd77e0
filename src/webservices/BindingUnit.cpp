/*
 * Reads a line-based description of SOAP types and interfaces into descriptor objects, then enters
 * them in the invokable and remotable registries. The Parser goes over the text twice: declare()
 * creates the types and notes their namespaces and XML names, then define() adds properties,
 * interfaces and operations, which may refer to types further down. Results are kept in the unit:
 * an owning list, an index by name, the types in file order, and the interfaces with their extra
 * settings. registerWith() walks these to fill the registries, and unregisterFrom() takes the same
 * objects out again by their addresses, so both must be called on the same unit.
 */
#include "webservices/BindingUnit.h"

#include "core/Exception.h"
#include "soap/OptionsText.h"
#include <QFile>
#include <QRegularExpression>
#include <QSet>

namespace vorne::webservices {

using namespace vorne::soap;

namespace {

const QHash<QString, XsKind>& simpleKinds()
{
    // typeRef() looks here before it looks at the unit's own types, so a declared type with one of
    // these names could not be reached from a property or parameter.
    static const QHash<QString, XsKind> kinds{
        {QStringLiteral("string"), XsKind::String}, {QStringLiteral("int"), XsKind::Int},
        {QStringLiteral("short"), XsKind::Short}, {QStringLiteral("long"), XsKind::Long},
        {QStringLiteral("unsignedByte"), XsKind::UnsignedByte}, {QStringLiteral("boolean"), XsKind::Boolean},
        {QStringLiteral("double"), XsKind::Double}, {QStringLiteral("decimal"), XsKind::Decimal},
        {QStringLiteral("dateTime"), XsKind::DateTime}, {QStringLiteral("anyType"), XsKind::Variant},
        {QStringLiteral("schema"), XsKind::XmlDocument}};
    return kinds;
}

// Element options of a property: WCF data contracts mark departures from their defaults; the other
// services spell every option out.
int propertyOptions(bool wcfDefaults, XsKind kind, const QStringList& marks)
{
    int options = 0;
    if (wcfDefaults) {
        const bool reference = kind == XsKind::String || kind == XsKind::WideString || kind == XsKind::Object
                               || kind == XsKind::Array || kind == XsKind::Alias || kind == XsKind::Variant;
        // With these defaults a string starts as Optional and Nillable, an int as Optional only.
        // Enumerations are not in the reference list and so start without Nillable.
        options = ElementOption::Optional | (reference ? ElementOption::Nillable : 0);
    }
    // Marks are applied left to right and a later one can undo an earlier one: "required optional"
    // ends as Optional. A string under WCF defaults marked "required" keeps only Nillable.
    for (const QString& mark : marks) {
        if (mark == QLatin1String("required")) options &= ~ElementOption::Optional;
        else if (mark == QLatin1String("not-nillable")) options &= ~ElementOption::Nillable;
        else if (mark == QLatin1String("optional")) options |= ElementOption::Optional;
        else if (mark == QLatin1String("unbounded")) options |= ElementOption::Unbounded;
        else if (mark == QLatin1String("nillable")) options |= ElementOption::Nillable;
        else if (mark == QLatin1String("unqualified")) options |= ElementOption::Unqualified;
        else if (mark == QLatin1String("reference")) options |= ElementOption::Reference;
        else throw Exception(QStringLiteral("Opção de elemento desconhecida: %1").arg(mark));
    }
    return options;
}

} // namespace

// Holds what is needed only while the text is read. One Parser serves one run() on a fresh unit,
// since its lists and counters are never reset.
class BindingUnit::Parser {
public:
    explicit Parser(BindingUnit& unit) : u(unit) {}

    void run(const QString& text)
    {
        const QStringList lines = text.split(QLatin1Char('\n'));
        // First pass: every type exists before any refers to it (classes refer to each other).
        for (int i = 0; i < lines.size(); ++i)
            guarded(i, lines[i], [&](const QStringList& t, bool indented) { declare(t, indented, i); });
        // Arrays wait until the first pass is over because their item type may be declared further
        // down. They are built in file order, so an array whose items are another array must come
        // after it.
        for (const ArrayItem& item : m_arrayItems)
            guarded(item.line, lines[item.line], [&](const QStringList&, bool) {
                auto array = std::make_unique<ArrayTypeInfo>(item.array, typeRef(item.item));
                adopt(std::move(array));
            });
        m_current = nullptr;
        for (int i = 0; i < lines.size(); ++i)
            guarded(i, lines[i], [&](const QStringList& t, bool indented) { define(t, indented); });
        // Error messages quote the unit's name, so its line should stand before the others; errors
        // found earlier would show an empty name.
        if (u.m_name.isEmpty())
            throw Exception(QStringLiteral("Arquivo de ligação sem unidade"));
    }

private:
    // Runs one step on a line and adds the unit and the line number, counted from 1, to any error.
    // Blank lines and comments are dropped here, so a step can rely on t[0] being there.
    template <typename F>
    void guarded(int line, const QString& raw, F&& step)
    {
        if (raw.trimmed().isEmpty() || raw.trimmed().startsWith(QLatin1Char('#')))
            return;
        // Only a space indents a line, and only spaces separate its tokens; a tab does neither.
        const bool indented = raw.startsWith(QLatin1Char(' '));
        try {
            step(raw.split(QLatin1Char(' '), Qt::SkipEmptyParts), indented);
        } catch (const Exception& e) {
            throw Exception(QStringLiteral("%1, linha %2: %3").arg(u.m_name).arg(line + 1).arg(e.message()));
        }
    }

    static QHash<QString, QString> keywords(const QStringList& tokens, int from)
    {
        QHash<QString, QString> result;
        for (int i = from; i < tokens.size(); ++i) {
            // The split is at the first '=', so a value may hold more of them: "action=a=b" gives
            // "a=b". Tokens without a key are ignored, and a repeated key keeps its last value.
            const int eq = tokens[i].indexOf(QLatin1Char('='));
            if (eq > 0)
                result.insert(tokens[i].left(eq), tokens[i].mid(eq + 1));
        }
        return result;
    }

    // A namespace is written out (it holds ':') or named by an alias the file declared; an
    // unknown alias is a typo in the data, not a namespace.
    QString uri(const QString& alias) const
    {
        const auto it = m_namespaces.constFind(alias);
        if (it != m_namespaces.cend())
            return *it;
        if (alias.isEmpty() || alias.contains(QLatin1Char(':')))
            return alias;
        throw Exception(QStringLiteral("Namespace não declarado: %1").arg(alias));
    }

    QString expand(QString value) const
    {
        static const QRegularExpression ref(QStringLiteral("\\{([^}]+)\\}"));
        QRegularExpressionMatch m;
        // Each round searches from the start again, so a reference inside an alias's own text is
        // expanded too. With s declared as urn:x, "{s}/Op" becomes "urn:x/Op".
        while ((m = ref.match(value)).hasMatch())
            value.replace(m.capturedStart(), m.capturedLength(), uri(m.captured(1)));
        return value;
    }

    void adopt(std::unique_ptr<XSTypeInfo> type)
    {
        // Checked before inserting: QHash would silently replace the earlier entry, and references
        // by name would then reach the wrong type.
        if (u.m_types.contains(type->name()))
            throw Exception(QStringLiteral("Tipo declarado duas vezes: %1").arg(type->name()));
        // The index holds a plain pointer and m_owned the ownership, so the pointer has to be
        // taken before the move.
        u.m_types.insert(type->name(), type.get());
        u.m_owned.push_back(std::move(type));
    }

    void record(const QString& cls, const QString& ns, const QHash<QString, QString>& kw, bool isClass)
    {
        // Exactly one entry is added per type line, in file order, because define() takes them
        // back by position. The namespace is resolved at once, so its "ns" line must stand above
        // the type.
        m_pendingOrder.push_back({cls, uri(ns), kw.value(QStringLiteral("xml"), cls), isClass});
    }

    void declare(const QStringList& t, bool indented, int line)
    {
        // Property lines are left to the second pass, when the types they name exist.
        if (indented)
            return;
        const QString& what = t[0];
        if (what == QLatin1String("unit")) {
            u.m_name = t.value(1);
        } else if (what == QLatin1String("options")) {
            m_wcf = t.value(1) == QLatin1String("wcf");
        } else if (what == QLatin1String("ns")) {
            m_namespaces.insert(t.value(1), t.value(2));
        } else if (what == QLatin1String("enum")) {
            // The members follow a ':' standing alone between spaces. In "enum Cor ns : A B" it is
            // token 3 and the members are A and B; an index below 3 means that it, the name or the
            // namespace is absent.
            const int colon = t.indexOf(QStringLiteral(":"));
            if (colon < 3)
                throw Exception(QStringLiteral("Enumeração sem membros"));
            adopt(std::make_unique<EnumTypeInfo>(t[1], t.mid(colon + 1)));
            record(t[1], t[2], keywords(t.mid(0, colon), 3), false);
        } else if (what == QLatin1String("array")) {
            // Only noted for now, with the line number for later errors; the entry in the pending
            // order still keeps the array's place in the file.
            m_arrayItems.push_back({t.value(1), t.value(3), line});
            record(t[1], t[2], keywords(t, 4), false);
        } else if (what == QLatin1String("alias")) {
            const auto kind = simpleKinds().value(t.value(3), XsKind::Alias);
            adopt(std::make_unique<AliasTypeInfo>(t.value(1), kind));
            record(t[1], t[2], keywords(t, 4), false);
        } else if (what == QLatin1String("class")) {
            const auto kw = keywords(t, 3);
            // The base is looked up immediately, so it must be declared above the class that names
            // it. It has no properties yet at this point.
            const RemotableClass* base = nullptr;
            if (kw.contains(QStringLiteral("base")) && !(base = u.remotableClass(kw.value(QStringLiteral("base")))))
                throw Exception(QStringLiteral("Classe base desconhecida: %1").arg(kw.value(QStringLiteral("base"))));
            adopt(std::make_unique<RemotableClass>(t.value(1), base));
            record(t[1], t[2], kw, true);
        } else if (what == QLatin1String("element")) {
            const RemotableClass* typeClass = u.remotableClass(t.value(2));
            // An element takes the namespace and XML name of its type class, which must stand
            // above it. Elements are recorded as classes too, so one may be based on another.
            const auto of = std::find_if(m_pendingOrder.begin(), m_pendingOrder.end(),
                                         [&](const Pending& p) { return p.cls == t.value(2) && p.isClass; });
            if (!typeClass || of == m_pendingOrder.end())
                throw Exception(QStringLiteral("Classe de tipo desconhecida: %1").arg(t.value(2)));
            adopt(std::make_unique<RemotableClass>(t.value(1), typeClass));
            // Copied into a value first, because push_back may move the vector's storage and leave
            // `of` dangling.
            const Pending element{t.value(1), of->ns, of->xml, true};
            m_pendingOrder.push_back(element);
        } else if (what != QLatin1String("interface") && what != QLatin1String("op")) {
            throw Exception(QStringLiteral("Declaração desconhecida: %1").arg(what));
        }
    }

    XsTypeRef typeRef(const QString& name) const
    {
        const auto simple = simpleKinds().constFind(name);
        // Built-in types carry no descriptor; typeNamespace() later relies on that null pointer to
        // give them no namespace.
        if (simple != simpleKinds().cend())
            return XsTypeRef{*simple, nullptr};
        const XSTypeInfo* info = u.m_types.value(name);
        if (!info)
            throw Exception(QStringLiteral("Tipo desconhecido: %1").arg(name));
        return XsTypeRef{info->kind(), info};
    }

    // The second pass: indented lines add a property to the class opened last, and the others open
    // something new. For "  Nome string required" t[0] is the property's name, t[1] its type and
    // the rest are marks.
    void define(const QStringList& t, bool indented)
    {
        if (indented) {
            if (!m_current)
                throw Exception(QStringLiteral("Propriedade fora de uma classe"));
            const XsTypeRef type = typeRef(t.value(1));
            QStringList marks;
            QString item;
            for (int i = 2; i < t.size(); ++i) {
                if (t[i].startsWith(QLatin1String("item=")))
                    item = t[i].mid(5);
                else
                    marks << t[i];
            }
            m_current->addProperty(t[0], type, propertyOptions(m_wcf, type.kind, marks), item);
            return;
        }
        // Any unindented line closes the class before it, so a property line under an interface or
        // operation is refused.
        m_current = nullptr;
        const QString& what = t[0];
        if (what == QLatin1String("interface")) {
            defineInterface(t);
        } else if (what == QLatin1String("op")) {
            defineOperation(t);
        } else if (what == QLatin1String("class") || what == QLatin1String("element")) {
            // The cast is allowed because adopt() received the object as non-const; only the
            // lookup returns it as const.
            m_current = const_cast<RemotableClass*>(u.remotableClass(t[1]));
            // Has to come before the class's own properties are added. Bases stand higher up in
            // the file, so their property lines have been handled by now.
            m_current->rebase();
            // An element adds no property of its own, so an indented line under it is an error.
            if (what == QLatin1String("element"))
                m_current = nullptr;
        }
        if (what == QLatin1String("enum") || what == QLatin1String("array") || what == QLatin1String("alias")
            || what == QLatin1String("class") || what == QLatin1String("element")) {
            // Steps through the pending entries in parallel with the file. The keywords tested
            // above must be the same ones for which declare() calls record(), or every later type
            // would get another's names. Arrays exist by now, so the lookup finds them too.
            const auto& p = m_pendingOrder[size_t(m_nextOrder++)];
            u.m_order.push_back(TypeDecl{u.m_types.value(p.cls), p.ns, p.xml, p.isClass});
        }
    }

    void defineInterface(const QStringList& t)
    {
        const auto kw = keywords(t, 3);
        InterfaceDecl decl;
        const QUuid guid(t.value(2));
        if (guid.isNull())
            throw Exception(QStringLiteral("GUID inválido: %1").arg(t.value(2)));
        decl.info = std::make_unique<InterfaceInfo>(t.value(1), guid);
        // Resolved in the second pass, so unlike a type line, an interface may use a namespace
        // declared below it.
        decl.ns = uri(kw.value(QStringLiteral("ns")));
        decl.encoding = kw.value(QStringLiteral("encoding"));
        decl.action = expand(kw.value(QStringLiteral("action")));
        decl.document = kw.value(QStringLiteral("style")) == QLatin1String("document");
        // Either "none", "suffix" or a fixed name with options after a colon; registerWith()
        // interprets it.
        decl.returns = kw.value(QStringLiteral("returns"), QStringLiteral("none"));
        u.m_interfaces.push_back(std::move(decl));
    }

    void defineOperation(const QStringList& t)
    {
        if (u.m_interfaces.empty())
            throw Exception(QStringLiteral("Operação fora de uma interface"));
        // An operation belongs to the nearest interface line above it.
        InterfaceDecl& iface = u.m_interfaces.back();
        const int arrow = t.indexOf(QStringLiteral("->"));
        // Tokens 0 and 1 are the keyword and the name, so an arrow at 2 means no parameters.
        // Something must follow it, even if only "-".
        if (arrow < 2 || arrow + 1 >= t.size())
            throw Exception(QStringLiteral("Operação sem resultado"));
        // The groups are direction, name, type, item name, and then either "!" or "@" with a
        // number. "out:Lista:ArrayOfItem/Item@2" is an Out parameter Lista with item name Item and
        // explicit options 2; "Nome:string!" is an In parameter marked nillable.
        static const QRegularExpression param(
            QStringLiteral("^(?:(var|out):)?(\\w+):(\\w+)(?:/(\\w+))?(!|@(\\d+))?$"));
        OperationDecl op{t[1], {}, std::nullopt};
        OperationDeco deco;
        for (int i = 2; i < arrow; ++i) {
            const auto m = param.match(t[i]);
            if (!m.hasMatch())
                throw Exception(QStringLiteral("Parâmetro malformado: %1").arg(t[i]));
            const auto direction = m.captured(1) == QLatin1String("var") ? ParamDirection::InOut
                                   : m.captured(1) == QLatin1String("out") ? ParamDirection::Out : ParamDirection::In;
            // The declaration and its extra settings go into two parallel lists; registerWith()
            // reads both with one index, so each parameter must add to both.
            op.params.push_back(ParamDecl{m.captured(2), typeRef(m.captured(3)), direction});
            deco.params.push_back(ParamDeco{m.captured(4), m.captured(6).isEmpty() ? -1 : m.captured(6).toInt(),
                                            m.captured(5) == QLatin1String("!")});
        }
        const QString result = t[arrow + 1];
        if (result != QLatin1String("-")) {
            // "ArrayOfItem/Item" gives the type before the slash and the item name after it.
            const int slash = result.indexOf(QLatin1Char('/'));
            op.result = typeRef(slash < 0 ? result : result.left(slash));
            if (slash >= 0)
                deco.resultItemName = result.mid(slash + 1);
        }
        // Also a parallel pair: the operation and its settings must end up at the same index.
        iface.info->addOperation(std::move(op));
        iface.operations.push_back(std::move(deco));
    }

    // What a type line said about naming, kept by name because an array's descriptor does not
    // exist yet when its line is read.
    struct Pending {
        QString cls;
        QString ns;
        QString xml;
        bool isClass;
    };
    struct ArrayItem {
        QString array;
        QString item;
        int line;
    };

    BindingUnit& u;
    // Set in the first pass and used in the second, so the option governs all properties wherever
    // its line stands; the last such line counts.
    bool m_wcf = false;
    QHash<QString, QString> m_namespaces;
    std::vector<Pending> m_pendingOrder;
    std::vector<ArrayItem> m_arrayItems;
    // Index of the next pending entry that define() will take.
    int m_nextOrder = 0;
    // The class whose property lines are being read, null outside one. The unit owns it.
    RemotableClass* m_current = nullptr;
};

BindingUnit::~BindingUnit() = default;

std::unique_ptr<BindingUnit> BindingUnit::parse(const QString& text)
{
    std::unique_ptr<BindingUnit> unit(new BindingUnit);
    // If parsing throws, the half-built unit is freed on the way out, so callers get a complete
    // unit or an exception.
    Parser(*unit).run(text);
    return unit;
}

std::unique_ptr<BindingUnit> BindingUnit::load(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Não foi possível ler %1").arg(path));
    return parse(QString::fromUtf8(file.readAll()));
}

const RemotableClass* BindingUnit::remotableClass(const QString& className) const
{
    const XSTypeInfo* t = m_types.value(className);
    // The static_cast rests on the kind test, so Object must be reported by RemotableClass alone.
    // A name of another kind gives null, just like an unknown one.
    return t && t->kind() == XsKind::Object ? static_cast<const RemotableClass*>(t) : nullptr;
}

QList<const InterfaceInfo*> BindingUnit::interfaces() const
{
    // The pointers belong to the unit and are valid only as long as it lives.
    QList<const InterfaceInfo*> result;
    for (const auto& i : m_interfaces)
        result << i.info.get();
    return result;
}

const InterfaceInfo* BindingUnit::interfaceInfo(const QString& name) const
{
    for (const auto& i : m_interfaces)
        if (i.info->name() == name)
            return i.info.get();
    return nullptr;
}

int BindingUnit::operationCount() const
{
    int n = 0;
    for (const auto& i : m_interfaces)
        n += int(i.info->operations().size());
    return n;
}

int BindingUnit::classCount() const
{
    // Element classes are counted too, since they are recorded with isClass set.
    return int(std::count_if(m_order.begin(), m_order.end(), [](const TypeDecl& d) { return d.isClass; }));
}

int BindingUnit::enumerationCount() const
{
    return int(std::count_if(m_order.begin(), m_order.end(), [](const TypeDecl& d) { return d.type->kind() == XsKind::Enum; }));
}

int BindingUnit::arrayCount() const
{
    return int(std::count_if(m_order.begin(), m_order.end(), [](const TypeDecl& d) { return d.type->kind() == XsKind::Array; }));
}

QString BindingUnit::typeNamespace(const XsTypeRef& type) const
{
    if (!type.info)
        return {};
    // Types are matched by address, not by name.
    for (const auto& d : m_order)
        if (d.type == type.info)
            return d.ns;
    return {};
}

QString BindingUnit::paramOptionsText(const InterfaceDecl& iface, const XsTypeRef& type, const QString& itemName) const
{
    OptionsList options;
    const QString ns = typeNamespace(type);
    // The namespace is mentioned only when it differs from the interface's own; a type in the same
    // namespace adds nothing.
    if (!ns.isEmpty() && ns != iface.ns)
        options.append({QStringLiteral("Namespace"), ns});
    if (!itemName.isEmpty())
        options.append({QStringLiteral("ArrayItemName"), itemName});
    return formatOptions(options);
}

// The registries are handed references to this unit's own descriptors. Interfaces go in first,
// then their method and parameter details, then the types in file order.
void BindingUnit::registerWith(InvokableRegistry& interfaces, RemotableTypeRegistry& types) const
{
    for (const auto& iface : m_interfaces) {
        interfaces.registerInterface(*iface.info, iface.ns, iface.encoding, QString(), QString());
        interfaces.registerDefaultSoapAction(*iface.info, iface.action);
        if (iface.document)
            interfaces.registerInvokeOptions(*iface.info, InvokeOption::Document);
    }
    for (const auto& iface : m_interfaces) {
        // With "none" the parameters are skipped as well as the return name, so item names and
        // options given in the operation lines are not registered.
        if (iface.returns == QLatin1String("none"))
            continue;
        const bool suffixed = iface.returns == QLatin1String("suffix");
        const QString fixedName = iface.returns.section(QLatin1Char(':'), 0, 0);
        // "return:2" gives the name "return" and options 2; without a colon the options are 0.
        const int fixedOptions = iface.returns.section(QLatin1Char(':'), 1, 1).toInt();
        const auto& ops = iface.info->operations();
        for (size_t o = 0; o < ops.size(); ++o) {
            const OperationDecl& op = ops[o];
            const OperationDeco& deco = iface.operations[o];
            // With "suffix", an operation Consultar returns ConsultarResult.
            const QString resultName = suffixed ? op.name + QStringLiteral("Result") : fixedName;
            const int methodOptions = suffixed ? ElementOption::Optional | ElementOption::Nillable : fixedOptions;
            interfaces.registerMethodInfo(*iface.info, op.name, QString(),
                                          formatOptions({{QStringLiteral("ReturnName"), resultName}}), methodOptions);
            for (size_t p = 0; p < op.params.size(); ++p) {
                const ParamDecl& param = op.params[p];
                const ParamDeco& pd = deco.params[p];
                const XsKind kind = param.type.kind;
                // -1 means that there is nothing to register. Options written in the file win,
                // even 0; an enumeration is registered with 0 so that its namespace is still
                // passed on, while a plain int without marks is left out.
                int options = -1;
                if (pd.explicitOptions >= 0)
                    options = pd.explicitOptions;
                else if (kind == XsKind::String || kind == XsKind::Object || kind == XsKind::Array || kind == XsKind::Alias || pd.nillable)
                    options = ElementOption::Nillable;
                else if (kind == XsKind::Enum)
                    options = 0;
                if (options < 0)
                    continue;
                interfaces.registerParamInfo(*iface.info, op.name, param.name, QString(),
                                             paramOptionsText(iface, param.type, pd.itemName), options);
            }
            // The result is registered like a parameter, under the return name given to
            // registerMethodInfo above.
            if (op.result)
                interfaces.registerParamInfo(*iface.info, op.name, resultName, QString(),
                                             paramOptionsText(iface, *op.result, deco.resultItemName),
                                             suffixed ? ElementOption::Nillable : fixedOptions);
        }
    }
    for (const TypeDecl& d : m_order) {
        // The external name is passed only when it differs from the type's: TItem with xml=Item
        // passes "Item", without it an empty text.
        const QString external = d.type->name() == d.xmlName ? QString() : d.xmlName;
        if (!d.isClass) {
            types.registerXSInfo(*d.type, d.ns, d.xmlName, external);
            continue;
        }
        // isClass is set only on lines where a RemotableClass was adopted, which makes this cast
        // valid.
        const auto& cls = static_cast<const RemotableClass&>(*d.type);
        types.registerXSClass(cls, d.ns, d.xmlName, external, false, MultiRefMode::Default);
        const auto& props = cls.properties();
        // A class's own properties stand at the end of the list: with 5 in all and 2 of its own,
        // the loop starts at 3. Inherited ones are dealt with when their base is registered.
        for (size_t i = props.size() - size_t(cls.ownPropertyCount()); i < props.size(); ++i)
            if (props[i].type.kind == XsKind::Array && !props[i].arrayItemName.isEmpty())
                types.registerExternalPropName(cls, props[i].name,
                                               formatOptions({{QStringLiteral("ArrayItemName"), props[i].arrayItemName}}));
    }
}

// Collects the addresses of all descriptors the unit owns, so it must run while the unit is still
// alive; entries from other units are not in the sets.
void BindingUnit::unregisterFrom(InvokableRegistry& interfaces, RemotableTypeRegistry& types) const
{
    QSet<const InterfaceInfo*> ifaces;
    for (const auto& i : m_interfaces)
        ifaces.insert(i.info.get());
    interfaces.unregisterInterfaces(ifaces);
    QSet<const XSTypeInfo*> owned;
    for (const auto& t : m_owned)
        owned.insert(t.get());
    types.unregisterTypes(owned);
}

} // namespace vorne::webservices
