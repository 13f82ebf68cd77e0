// Building a binding unit from its compiled tables, in the order the parser builds it: types
// first (arrays after the others, since their items may be any type), then class properties in
// declaration order (a class takes its base's properties again before adding its own), then the
// interfaces with their operations.
#include "webservices/BindingTables.h"
#include "webservices/BindingUnit.h"

namespace vorne::webservices {

using namespace vorne::soap;

// Works on positions in the unit's type table: m_types[i] is the descriptor made from t.types[i],
// and a type, base or item reference in the tables is such an index. The pointers in m_types are
// borrowed; the unit's m_owned holds the objects. A reader serves one run() on a fresh unit.
class BindingUnit::TableReader {
public:
    TableReader(BindingUnit& unit, const tables::Unit& table) : u(unit), t(table) {}

    void run()
    {
        u.m_name = text(t.name);
        // Sized in full beforehand, since create() stores by index and not in sequence; a slot
        // stays null until its type is made.
        m_types.resize(t.typeCount);
        u.m_owned.reserve(t.typeCount);
        u.m_types.reserve(qsizetype(t.typeCount));
        // ref() and classAt() copy the pointer found in m_types at that moment. With a single
        // pass, an array at index 0 with items of type 3 would keep a null item. For the same
        // reason a base class must stand at a lower index than its derived class, and an array
        // used as an item before the array that holds it.
        for (std::size_t i = 0; i < t.typeCount; ++i)
            if (t.types[i].form != tables::TypeForm::Array)
                create(i);
        for (std::size_t i = 0; i < t.typeCount; ++i)
            if (t.types[i].form == tables::TypeForm::Array)
                create(i);
        u.m_order.reserve(t.typeCount);
        // Properties wait for this pass because they may refer to any type, including arrays and
        // classes further down. It runs in table order, so m_order keeps the declared order
        // although arrays were created last.
        for (std::size_t i = 0; i < t.typeCount; ++i) {
            const tables::Type& type = t.types[i];
            if (type.form == tables::TypeForm::Class)
                fill(static_cast<RemotableClass&>(*m_types[i]), type);
            u.m_order.push_back(TypeDecl{m_types[i], text(type.ns), text(type.xmlName), type.form == tables::TypeForm::Class});
        }
        u.m_interfaces.reserve(t.interfaceCount);
        for (std::size_t i = 0; i < t.interfaceCount; ++i)
            addInterface(t.interfaces[i]);
    }

private:
    // The texts stay in the module's constant data, as the descriptors built from them do.
    QString text(tables::Text range) const
    {
        // An empty range gives a null QString and never forms a pointer into the pool.
        if (range.length == 0)
            return {};
        // fromRawData copies nothing: the string points into the pool, so the pool must outlive
        // every descriptor holding it. The length counts QChars, not bytes.
        return QString::fromRawData(reinterpret_cast<const QChar*>(t.pool + range.offset), qsizetype(range.length));
    }

    XsTypeRef ref(tables::TypeRef r) const
    {
        // A negative index means that the kind has no descriptor of its own.
        return XsTypeRef{XsKind(r.kind), r.type < 0 ? nullptr : m_types[std::size_t(r.type)]};
    }

    const RemotableClass* classAt(std::int32_t index) const
    {
        // A negative index stands for a class without a base. The cast is unchecked, so any other
        // index must name an entry of class form.
        return index < 0 ? nullptr : static_cast<const RemotableClass*>(m_types[std::size_t(index)]);
    }

    void create(std::size_t i)
    {
        const tables::Type& type = t.types[i];
        const QString name = text(type.name);
        std::unique_ptr<XSTypeInfo> info;
        switch (type.form) {
        case tables::TypeForm::Enum: {
            QStringList members;
            members.reserve(qsizetype(type.count));
            // A type's members are a slice of one shared table: first 10 and count 3 read entries
            // 10, 11 and 12.
            for (std::uint32_t m = 0; m < type.count; ++m)
                members.append(text(t.members[type.first + m]));
            info = std::make_unique<EnumTypeInfo>(name, std::move(members));
            break;
        }
        case tables::TypeForm::Array:
            info = std::make_unique<ArrayTypeInfo>(name, ref(type.item));
            break;
        case tables::TypeForm::Alias:
            info = std::make_unique<AliasTypeInfo>(name, XsKind(type.aliasKind));
            break;
        case tables::TypeForm::Class:
            info = std::make_unique<RemotableClass>(name, classAt(type.related));
            break;
        }
        // The raw pointer stays valid after the move below, because moving a unique_ptr hands over
        // ownership without relocating the object.
        m_types[i] = info.get();
        u.m_types.insert(name, info.get());
        u.m_owned.push_back(std::move(info));
    }

    void fill(RemotableClass& cls, const tables::Type& type) const
    {
        // The base had no properties yet when create() linked it. By now it has been filled, as it
        // precedes this class in the table, so its properties can be taken over.
        cls.rebase();
        for (std::uint32_t p = 0; p < type.count; ++p) {
            const tables::Property& prop = t.properties[type.first + p];
            cls.addProperty(text(prop.name), ref(prop.type), prop.options, text(prop.arrayItemName));
        }
    }

    // Builds the operations as two parallel lists: the descriptor's own and decl.operations with
    // the extra decorations. Position o must mean the same operation in both, and position p the
    // same parameter.
    void addInterface(const tables::Interface& i)
    {
        InterfaceDecl decl;
        const QUuid guid(i.guid1, i.guid2, i.guid3, i.guid4[0], i.guid4[1], i.guid4[2], i.guid4[3], i.guid4[4],
                         i.guid4[5], i.guid4[6], i.guid4[7]);
        decl.info = std::make_unique<InterfaceInfo>(text(i.name), guid);
        decl.ns = text(i.ns);
        decl.encoding = text(i.encoding);
        decl.action = text(i.action);
        decl.document = i.document;
        decl.returns = text(i.returns);
        decl.operations.reserve(i.operationCount);
        for (std::uint32_t o = 0; o < i.operationCount; ++o) {
            const tables::Operation& top = t.operations[i.firstOperation + o];
            OperationDecl op{text(top.name), {}, std::nullopt};
            OperationDeco deco;
            op.params.reserve(top.paramCount);
            deco.params.reserve(top.paramCount);
            for (std::uint32_t p = 0; p < top.paramCount; ++p) {
                const tables::Param& tp = t.params[top.firstParam + p];
                op.params.push_back(ParamDecl{text(tp.name), ref(tp.type), ParamDirection(tp.direction)});
                deco.params.push_back(ParamDeco{text(tp.itemName), tp.explicitOptions, tp.nillable});
            }
            // Without a result the optional stays empty, which is how an operation returning
            // nothing is told apart.
            if (top.hasResult)
                op.result = ref(top.result);
            deco.resultItemName = text(top.resultItemName);
            decl.info->addOperation(std::move(op));
            decl.operations.push_back(std::move(deco));
        }
        u.m_interfaces.push_back(std::move(decl));
    }

    BindingUnit& u;
    const tables::Unit& t;
    std::vector<XSTypeInfo*> m_types;
};

std::unique_ptr<BindingUnit> BindingUnit::fromTable(const tables::Unit& table)
{
    // The constructor is private, so std::make_unique could not call it.
    std::unique_ptr<BindingUnit> unit(new BindingUnit);
    TableReader(*unit, table).run();
    return unit;
}

} // namespace vorne::webservices
