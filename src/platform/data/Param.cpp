/*
 * Keeps the values given to a statement's parameters while its SQL changes. Query calls parse when
 * its text is edited, and before each run looks up every name here to bind its value. All lookups
 * share one case-insensitive scan, and the pointers and references they return last only until the
 * list is next rebuilt.
 */
#include "data/Param.h"

#include "core/Catalogue.h"
#include "core/Exception.h"

namespace vorne::data {

void Param::setValue(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::QString:
        m_type = ParamType::String;
        break;
    case QMetaType::Double:
        m_type = ParamType::Float;
        break;
    case QMetaType::Int:
    case QMetaType::LongLong:
        m_type = ParamType::Integer;
        break;
    case QMetaType::QDateTime:
    case QMetaType::QDate:
        m_type = ParamType::DateTime;
        break;
    case QMetaType::QByteArray:
        m_type = ParamType::Blob;
        break;
    // An untyped null or a type not listed leaves m_type alone, so a type set earlier by
    // setDataType survives.
    default:
        break;
    }
    m_value = value;
    m_bound = true;
}

Param* Params::findParam(const QString& name)
{
    for (auto& p : m_items)
        if (p.name().compare(name, Qt::CaseInsensitive) == 0)
            return &p;
    return nullptr;
}

const Param* Params::findParam(const QString& name) const
{
    return const_cast<Params*>(this)->findParam(name);
}

Param& Params::paramByName(const QString& name)
{
    Param* p = findParam(name);
    if (!p)
        throw Exception(Catalogue::tr("Parâmetro '%1' não encontrado").arg(name));
    return *p;
}

void Params::parse(const QStringList& namesInOrder)
{
    std::vector<Param> items;
    for (const QString& name : namesInOrder) {
        bool seen = false;
        for (const auto& p : items)
            seen = seen || p.name().compare(name, Qt::CaseInsensitive) == 0;
        if (seen)
            continue;
        // The copy carries over type, value, bound flag and the old spelling of the name, so
        // m_items must stay intact until the loop ends.
        if (const Param* old = findParam(name))
            items.push_back(*old);
        else
            items.emplace_back(name);
    }
    m_items = std::move(items);
}

} // namespace vorne::data
