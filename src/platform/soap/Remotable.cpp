/*
 * Stores the property values of one object in slots that run parallel to its class's property
 * list. Each access turns the property name into an index, the typed accessors also check the
 * property's kind, and the value then lives in the slot member for that kind. Writers finish all
 * checks before they change the slot and set its specified flag, so a call rejected by a check
 * leaves the object as it was. isStored combines that flag with the property's optional bit.
 */
#include "soap/Remotable.h"

#include "core/Catalogue.h"
#include "core/Exception.h"

namespace vorne::soap {

// Enumerations start at ordinal 0. Kinds not listed, such as variants, objects, decimals and
// date-times, get an invalid QVariant.
QVariant defaultValue(const XsTypeRef& type)
{
    switch (type.kind) {
    case XsKind::String: case XsKind::WideString: case XsKind::XmlDocument: case XsKind::Alias:
        return QString();
    case XsKind::Int: case XsKind::Short: case XsKind::Enum: return 0;
    case XsKind::Long: return qlonglong(0);
    case XsKind::UnsignedByte: return uint(0);
    case XsKind::Boolean: return false;
    case XsKind::Double: return 0.0;
    case XsKind::Array: return QVariantList();
    default: return {};
    }
}

// The slot count is fixed here, so the class must have all its properties, and any rebase() done,
// before its first object is created. Defaults go straight into the slot, not through setValue, so
// that the specified flags stay false.
Remotable::Remotable(const RemotableClass& cls) : m_class(&cls), m_slots(cls.properties().size())
{
    for (size_t i = 0; i < m_slots.size(); ++i) {
        const auto& type = cls.properties()[i].type;
        if (isSimpleKind(type.kind) || (type.kind == XsKind::Array && !static_cast<const ArrayTypeInfo*>(type.info)->holdsObjects()))
            m_slots[i].value = defaultValue(type);
    }
}

Remotable::~Remotable()
{
    // The handler runs while all properties still hold their values.
    if (m_onDestroy)
        m_onDestroy(*this);
    // Spelled out because the language does not fix the order in which a vector destroys its
    // elements.
    for (Slot& slot : m_slots) {
        slot.object.reset();
        slot.decimal.reset();
        slot.dateTime.reset();
        for (auto& item : slot.objects)
            item.reset();
        slot.objects.clear();
    }
}

// Throws for an unknown name instead of returning -1, so callers can index m_slots with the result
// directly.
int Remotable::indexOf(const QString& property) const
{
    const int index = m_class->indexOf(property);
    if (index < 0)
        throw Exception(Catalogue::tr("%1 não tem a propriedade %2").arg(m_class->name(), property));
    return index;
}

// The callers' static_casts of the type information rely on this kind check.
int Remotable::checkedIndex(const QString& property, std::initializer_list<XsKind> kinds) const
{
    const int index = indexOf(property);
    const XsKind kind = propertyAt(index).type.kind;
    for (XsKind k : kinds)
        if (k == kind)
            return index;
    throw Exception(Catalogue::tr("Tipo incompatível para a propriedade %1 de %2").arg(property, m_class->name()));
}

void Remotable::markWritten(int index)
{
    m_slots[size_t(index)].specified = true;
}

static bool isSimpleArray(const XsTypeRef& t)
{
    return t.kind == XsKind::Array && !static_cast<const ArrayTypeInfo*>(t.info)->holdsObjects();
}

void Remotable::setValue(const QString& property, const QVariant& value)
{
    const int index = indexOf(property);
    const PropertyInfo& p = propertyAt(index);
    if (!isSimpleKind(p.type.kind) && !isSimpleArray(p.type))
        throw Exception(Catalogue::tr("Tipo incompatível para a propriedade %1 de %2").arg(property, m_class->name()));
    // Only a QString given for an enumeration is converted, from member name to ordinal; an
    // unknown name throws. Any other value is stored as given, without a check against the
    // declared type.
    QVariant stored = value;
    if (p.type.kind == XsKind::Enum && value.typeId() == QMetaType::QString) {
        const int ordinal = static_cast<const EnumTypeInfo*>(p.type.info)->ordinalOf(value.toString());
        if (ordinal < 0)
            throw Exception(Catalogue::tr("Valor \"%1\" inválido para %2").arg(value.toString(), p.type.info->name()));
        stored = ordinal;
    }
    m_slots[size_t(index)].value = stored;
    markWritten(index);
}

QVariant Remotable::value(const QString& property) const
{
    return m_slots[size_t(indexOf(property))].value;
}

// Clears every member of the slot, whatever the kind, so no kind check is needed. Owned objects
// are destroyed here, and pointers obtained earlier from object(), decimal() or dateTime() become
// invalid.
void Remotable::setNull(const QString& property)
{
    Slot& slot = m_slots[size_t(indexOf(property))];
    slot.value = QVariant();
    slot.object.reset();
    slot.decimal.reset();
    slot.dateTime.reset();
    slot.objects.clear();
}

void Remotable::setObject(const QString& property, std::unique_ptr<Remotable> object)
{
    const int index = checkedIndex(property, {XsKind::Object});
    const auto* declared = static_cast<const RemotableClass*>(propertyAt(index).type.info);
    // An object of a derived class is accepted, and so is null, which empties the property but
    // still counts as a write. When this throws, the rejected object is destroyed with the
    // parameter.
    if (object && !object->remotableClass().inheritsFrom(*declared))
        throw Exception(Catalogue::tr("%1 não é um %2").arg(object->remotableClass().name(), declared->name()));
    m_slots[size_t(index)].object = std::move(object);
    markWritten(index);
}

Remotable* Remotable::object(const QString& property) const
{
    return m_slots[size_t(checkedIndex(property, {XsKind::Object}))].object.get();
}

// Ownership passes to the caller and the property becomes null. The specified flag stays, so an
// optional property written before still counts as stored.
std::unique_ptr<Remotable> Remotable::takeObject(const QString& property)
{
    return std::move(m_slots[size_t(checkedIndex(property, {XsKind::Object}))].object);
}

void Remotable::setDecimal(const QString& property, std::unique_ptr<XSDecimal> value)
{
    const int index = checkedIndex(property, {XsKind::Decimal});
    m_slots[size_t(index)].decimal = std::move(value);
    markWritten(index);
}

XSDecimal* Remotable::decimal(const QString& property) const
{
    return m_slots[size_t(checkedIndex(property, {XsKind::Decimal}))].decimal.get();
}

void Remotable::setDateTime(const QString& property, std::unique_ptr<XSDateTime> value)
{
    const int index = checkedIndex(property, {XsKind::DateTime});
    m_slots[size_t(index)].dateTime = std::move(value);
    markWritten(index);
}

XSDateTime* Remotable::dateTime(const QString& property) const
{
    return m_slots[size_t(checkedIndex(property, {XsKind::DateTime}))].dateTime.get();
}

const RemotableClass& Remotable::itemClass(int index) const
{
    const auto* array = static_cast<const ArrayTypeInfo*>(propertyAt(index).type.info);
    // Without this test the cast below would treat the type information of a simple item as a
    // class.
    if (!array->holdsObjects())
        throw Exception(Catalogue::tr("Tipo incompatível para a propriedade %1 de %2").arg(propertyAt(index).name, m_class->name()));
    return *static_cast<const RemotableClass*>(array->item().info);
}

static void checkItem(const Remotable* item, const RemotableClass& itemClass)
{
    if (item && !item->remotableClass().inheritsFrom(itemClass))
        throw Exception(Catalogue::tr("%1 não é um %2").arg(item->remotableClass().name(), itemClass.name()));
}

void Remotable::setObjects(const QString& property, std::vector<std::unique_ptr<Remotable>> items)
{
    const int index = checkedIndex(property, {XsKind::Array});
    const RemotableClass& cls = itemClass(index);
    // All items are checked before the move, so one wrong item leaves the old array in place. Null
    // items pass.
    for (const auto& item : items)
        checkItem(item.get(), cls);
    m_slots[size_t(index)].objects = std::move(items);
    markWritten(index);
}

void Remotable::appendObject(const QString& property, std::unique_ptr<Remotable> item)
{
    const int index = checkedIndex(property, {XsKind::Array});
    checkItem(item.get(), itemClass(index));
    m_slots[size_t(index)].objects.push_back(std::move(item));
    markWritten(index);
}

// An array of simple values passes the kind check but gives an empty vector, since its items live
// in value().
const std::vector<std::unique_ptr<Remotable>>& Remotable::objects(const QString& property) const
{
    return m_slots[size_t(checkedIndex(property, {XsKind::Array}))].objects;
}

bool Remotable::isStored(const QString& property) const
{
    const int index = indexOf(property);
    // An optional property is stored only after a write; a property that is not optional is stored
    // even if never touched.
    return !propertyAt(index).isOptional() || m_slots[size_t(index)].specified;
}

} // namespace vorne::soap
